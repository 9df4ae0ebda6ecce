/*
 * Turns menu choices and pointer events into commands on game_ and shows the board they leave.
 * Level commands go through startLevel, which also lays the hotspots afresh; pointer positions are
 * looked up in hotspots_ to find the tile meant. Drawing takes two steps: the tiles are composed
 * over the picClean_ brush on the hidden picWork_, and the result is shown on picMain_. formLoad
 * prepares the background and starts the first level, so it comes before any play.
 */
#include "games/tiles/mahjong/mahjong_window.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

#include <algorithm>

#include "games/tiles/mahjong/mahjong_levels.h"
#include "games/tiles/mahjong/mahjong_tileset_viewer.h"
#include "shell/art/art.h"
#include "shell/window/globals.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"

namespace mahjong {
namespace {

// The parts are joined with nothing between them, so each must bring its own spaces: the fourth
// ends without one and the fifth therefore begins with one.
constexpr std::array<const char*, 6> kHelpParts{
    "Match the pairs of tiles, and remove them all, in 3D, by clicking. Both tiles must be free, no tiles on "
    "them, no tiles on their left or no tiles on their right side. ",
    "Tiles must be the same, except if they belong to a Flower or a Season family. In the last case, they have "
    "to be from the same family. More information about the current tileset and its families in 'Game' "
    "submenu, 'View the current tileset'. There are 101 levels. ",
    "The hints are randomly chosen pairs showing you only the possible moves and do not necessarily lead you "
    "towards the solution. ",
    "In order to find another same free tile, first you have to select the first free tile, by clicking.",
    " There could be more than 2 matching free tiles, but you choose only 2 of them. ",
    "If there are no useful hints or no useful findings you can try alone also searching for a Flower or a "
    "Season family."};

QString HelpText() {
  QString text;
  for (const char* part : kHelpParts) text += QString::fromLatin1(part);
  return text;
}

}  // namespace

// Enlarged rounds to the nearest pixel: 746 * 105 + 50 = 78380 gives a width of 783, so picMain_
// is 783 x 568 and picWork_ 980 x 711.
frmMahjong::frmMahjong(QWidget* parent, std::vector<std::string> levels)
    : GameWindow(parent),
      game_(levels.empty() ? FillLevelTable() : std::move(levels)),
      // Made at the sizes the board is shown and composed at: growing them copies every pixel.
      picMain_(new shell::PictureSurface(this, kSize)),
      picWork_(new shell::PictureSurface(this, Enlarged(kDesignBoardSize))),
      picView_(new TileSetViewer(this)) {
  picMain_->setObjectName(QStringLiteral("picMain"));
  // Without tracking, Qt reports moves only while a button is held, and the hover mark would not
  // follow a free pointer.
  picMain_->setMouseTracking(true);
  picMain_->installEventFilter(this);
  picWork_->setObjectName(QStringLiteral("PicWork"));
  picWork_->hide();
  resize(kDesignWindowSize);
  buildMenu();
  connect(picMain_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) { onMouseDown(b, x, y); });
  connect(picMain_, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) { onMouseUp(b, x, y); });
  connect(picMain_, &shell::PictureSurface::mouseMove, this,
          [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) { onMouseMove(x, y); });
}

void frmMahjong::startLevel(const std::function<Effects()>& command) {
  // The hotspots are rebuilt inside the command, right after the board has changed, so that no
  // lookup meets the old level's places. command is captured by reference, which relies on run
  // calling this lambda before it returns.
  run([this, &command] {
    Effects effects = command();
    RebuildHotspots();
    return effects;
  });
}

void frmMahjong::buildMenu() {
  using Standard = shell::GameMenu::Standard;
  shell::GameMenu& menu = gameMenu();
  std::vector<shell::GameMenu::LevelItem> levelItems;
  // Eleven entries in steps of ten levels: item 3 reads "Level 31" but carries the value 3, not
  // the level number.
  for (int item = 0; item <= 10; ++item)
    levelItems.push_back({QStringLiteral("Level %1").arg(item * 10 + 1), QStringLiteral("lv%1").arg(item), item});
  menu.levelMenu(QStringLiteral("dede"), {{QString(), QString(), levelItems}},
                 [this](int item) { startLevel([this, item] { return game_.goToLevel(item); }); });
  menu.standard(Standard::TryNextLevel, [this] { startLevel([this] { return game_.tryNextLevel(); }); });
  menu.standard(Standard::TryRandomLevel, [this] { startLevel([this] { return game_.tryRandomLevel(); }); });
  menu.command("mnuRetry", "Retry the same level, the same positions", QKeySequence(Qt::CTRL | Qt::Key_R),
               [this] { startLevel([this] { return game_.retrySamePositions(); }); });
  menu.command("mnuRetryDP", "Retry the same level, the different positions", {},
               [this] { startLevel([this] { return game_.retryDifferentPositions(); }); });
  menu.separator();
  QAction* undo = menu.standard(Standard::Undo, [this] { run([this] { return game_.undo(); }); });
  QAction* hint = menu.standard(Standard::Hint, [this] { run([this] { return game_.hint(); }); });
  QAction* find = menu.command("mnuFind", "Find another same free tile", QKeySequence(Qt::CTRL | Qt::Key_F),
                               [this] { run([this] { return game_.findSameFreeTile(); }); });
  menu.enableWhen(undo, [this] { return game_.canUndo(); });
  menu.enableWhen(hint, [this] { return !game_.levelCleared(); });
  menu.enableWhen(find, [this] { return !game_.levelCleared(); });
  menu.command("mnuViewTileset", "View the current tileset", {}, [this] { viewTileSet(); });
  menu.separator();

  QMenu* options = addOptionsMenu();
  QMenu* sets = menu.submenu(QStringLiteral("mnuTileset"), QStringLiteral("Tileset"), options);
  tileSets_ = &menu.choice(sets,
                           {{0, QString::fromLatin1(kTileSetNames[0]), QStringLiteral("mnuSelectTileSet0")},
                            {1, QString::fromLatin1(kTileSetNames[1]), QStringLiteral("mnuSelectTileSet1")}},
                           [this](int set) { SelectTileSet(set); }, {kOwner, QStringLiteral("TileSet"), 0});
  wooden_ = menu.toggle("wooden", "Wooden background", [this](bool) { PaintBackground(); },
                        {kOwner, QStringLiteral("Wooden"), true}, options);
  mnuNL_ = menu.toggle("mnuNL", "Show the numbers and letters on tiles", [this](bool) { RefreshBoard(); }, {}, options);
  menu.toggle("mnuAF", "Automatically find the same free tile", [this](bool on) { game_.autoFind = on; }, {}, options);
  menu.toggle("mnuSo", "Sound for no useful findings", [this](bool on) { game_.soundForNoFindings = on; }, {},
              options);
}

void frmMahjong::formLoad() {
  if (SkipGameLoad()) return;
  // The settings come first because CleanBackground reads the wooden option and UseTileSet the
  // stored choice. picWork_ must also have its size before the background is made, as the disc
  // pattern is drawn on it.
  gameMenu().restoreSettings();
  picWork_->setSurfaceSize(Enlarged(kDesignBoardSize));
  resize(kSize);
  picMain_->setGeometry(QRect(QPoint(0, 0), kSize));
  picMain_->setSurfaceSize(kSize);
  // The board is drawn once, with its first level: nothing is shown before that.
  picClean_ = CleanBackground();
  shell::gHelpText = HelpText();
  UseTileSet(tileSets_->value());
  startLevel([this] { return game_.tryRandomLevel(); });
}

void frmMahjong::exitGame() { picView_->hide(); }

bool frmMahjong::wooden() const { return wooden_->isChecked(); }

void frmMahjong::SelectTileSet(int index) {
  // The viewer holds strips cut from the previous set; viewTileSet fills it anew when it is next
  // opened.
  picView_->hide();
  UseTileSet(index);
  RefreshBoard();
}

void frmMahjong::UseTileSet(int index) {
  // Any index other than 1 falls back to set 0, and the menu is then given the corrected value.
  tileSetIndex_ = index == 1 ? 1 : 0;
  tileSets_->setValue(tileSetIndex_);
}

void frmMahjong::PaintBackground() {
  picClean_ = CleanBackground();
  RefreshBoard();
}

QBrush frmMahjong::CleanBackground() {
  if (wooden()) return QBrush(shell::ArtPicture(QStringLiteral("main/imgWood/0")));
  // This overwrites whatever board picWork_ held, so a redraw has to follow. The brush keeps its
  // own image value, so tiles composed on picWork_ later do not get into the background.
  shell::TileDiscPic(*picWork_, 50, 40, false);
  return QBrush(picWork_->image());
}

// Draws at once with no check of its own: RefreshBoard, onMouseMove and eventFilter each test
// commandRunning before they call it.
void frmMahjong::redraw() {
  const BoardPictures pictures{&TileSetPicture(static_cast<TileSet>(tileSetIndex_)), mnuNL_->isChecked()};
  ComposeBoard(*picWork_, picClean_, game_.tilesToDraw(), pictures);
  ShowBoard(*picMain_, *picWork_);
}

void frmMahjong::RefreshBoard() {
  // A default QBrush has the style NoBrush, so nothing is drawn until picClean_ has been made. A
  // refused request is dropped, not kept for later.
  if (commandRunning() || picClean_.style() == Qt::NoBrush) return;
  redraw();
}

void frmMahjong::RebuildHotspots() { hotspots_ = PlaceHotspots(game_.board()); }

void frmMahjong::viewTileSet() {
  picView_->fillFrom(TileSetPicture(static_cast<TileSet>(tileSetIndex_)));
  picView_->move((width() - picView_->width()) / 2, (height() - picView_->height()) / 2);
  picView_->raise();
  picView_->show();
}

// The centre is tried first, but another tile may take the click there. The scan then goes row by
// row and returns the first pixel that leads to this tile, or nullopt when none does. QRect's
// right and bottom lie inside the rectangle, hence the <= in both loops.
std::optional<QPoint> frmMahjong::clickPoint(const TilePos& pos) const {
  const QRect r = HotspotRect(pos);
  const QPoint centre = r.center();
  if (HotspotAt(hotspots_, game_, centre) == pos) return centre;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (HotspotAt(hotspots_, game_, {x, y}) == pos) return QPoint(x, y);
  return std::nullopt;
}

void frmMahjong::onMouseDown(Qt::MouseButton button, double x, double y) {
  // Cleared before the checks, so that a press of another button also cancels an earlier left
  // press.
  pressed_.reset();
  if (button != Qt::LeftButton || commandRunning()) return;
  pressed_ = HotspotAt(hotspots_, game_, QPoint(static_cast<int>(x), static_cast<int>(y)));
}

// A click is a press and a release on the same tile.
void frmMahjong::onMouseUp(Qt::MouseButton button, double x, double y) {
  // The press is used up by any release, even one that is refused below, so it cannot pair with a
  // later one.
  const std::optional<TilePos> pressed = pressed_;
  pressed_.reset();
  if (button != Qt::LeftButton || !pressed) return;
  if (HotspotAt(hotspots_, game_, QPoint(static_cast<int>(x), static_cast<int>(y))) != pressed) return;
  run([this, pos = *pressed] { return game_.clickTile(pos); });
}

void frmMahjong::onMouseMove(double x, double y) {
  if (commandRunning()) return;
  if (game_.setHover(HotspotAt(hotspots_, game_, QPoint(static_cast<int>(x), static_cast<int>(y))))) redraw();
}

// The pointer leaving the board takes the hover mark with it.
bool frmMahjong::eventFilter(QObject* watched, QEvent* event) {
  // setHover changes the game's state, so it stands last: while a command runs it is not reached
  // and the mark stays as it was.
  if (watched == picMain_ && event->type() == QEvent::Leave && !commandRunning() && game_.setHover(std::nullopt))
    redraw();
  return shell::GameWindow::eventFilter(watched, event);
}

}  // namespace mahjong
