#include "games/tiles/mahjong/mahjong_window.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <algorithm>
#include <cmath>

#include "games/tiles/mahjong/mahjong_levels.h"
#include "games/tiles/mahjong/mahjong_tileset_viewer.h"
#include "shell/art/art.h"
#include "shell/window/caption_status.h"
#include "shell/window/game_registry.h"
#include "shell/window/globals.h"
#include "shell/media/pack_sounds.h"
#include "shell/store/pack_store.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/media/xpbox.h"

namespace mahjong {
namespace {

constexpr const char* kSettings = "Settings";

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

QSize Enlarged(QSize design) {
  return {static_cast<int>(std::lround(design.width() * 1.05)), static_cast<int>(std::lround(design.height() * 1.05))};
}

}  // namespace

frmMahjong::frmMahjong(QWidget* parent, std::vector<std::string> levels)
    : GameWindow(QStringLiteral("frmMahjong"), parent),
      game_(levels.empty() ? FillLevelTable() : std::move(levels)),
      picMain_(new shell::PictureSurface(this, kDesignWindowSize)),
      picWork_(new shell::PictureSurface(this, kDesignBoardSize)),
      picView_(new TileSetViewer(this)) {
  picMain_->setObjectName(QStringLiteral("picMain"));
  picMain_->setMouseTracking(true);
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

QAction* frmMahjong::addCommand(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& keys,
                                Effects (MahjongGame::*command)(), bool startsLevel) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  if (!keys.isEmpty()) {
    action->setShortcut(keys);
    addAction(action);  // so that the shortcut works while the menu is closed
  }
  connect(action, &QAction::triggered, this, [this, command, startsLevel] {
    run([this, command] { return (game_.*command)(); }, startsLevel);
  });
  return action;
}

void frmMahjong::buildMenu() {
  QMenu* game = mnuGame();
  QMenu* levels = game->addMenu(QStringLiteral("Go to level"));
  levels->setObjectName(QStringLiteral("dede"));
  for (int item = 0; item <= 10; ++item) {
    QAction* lv = levels->addAction(QStringLiteral("Level %1").arg(item * 10 + 1));
    lv->setObjectName(QStringLiteral("lv%1").arg(item));
    connect(lv, &QAction::triggered, this, [this, item] { run([this, item] { return game_.goToLevel(item); }, true); });
  }
  addCommand(game, "mnuTryNext", "Try the next level", QKeySequence(Qt::CTRL | Qt::Key_N), &MahjongGame::tryNextLevel, true);
  addCommand(game, "mnuTryRandom", "Try the random level", {}, &MahjongGame::tryRandomLevel, true);
  addCommand(game, "mnuRetry", "Retry the same level, the same positions", QKeySequence(Qt::CTRL | Qt::Key_R),
             &MahjongGame::retrySamePositions, true);
  addCommand(game, "mnuRetryDP", "Retry the same level, the different positions", {},
             &MahjongGame::retryDifferentPositions, true);
  game->addSeparator();
  mnuUndo_ = addCommand(game, "mnuUndo", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), &MahjongGame::undo, false);
  mnuHint_ = addCommand(game, "mnuHint", "Hint", QKeySequence(Qt::CTRL | Qt::Key_H), &MahjongGame::hint, false);
  mnuFind_ = addCommand(game, "mnuFind", "Find another same free tile", QKeySequence(Qt::CTRL | Qt::Key_F),
                        &MahjongGame::findSameFreeTile, false);
  QAction* view = game->addAction(QStringLiteral("View the current tileset"));
  view->setObjectName(QStringLiteral("mnuViewTileset"));
  connect(view, &QAction::triggered, this, &frmMahjong::viewTileSet);
  game->addSeparator();

  QMenu* options = addOptionsMenu();
  QMenu* sets = options->addMenu(QStringLiteral("Tileset"));
  auto* group = new QActionGroup(this);
  for (int i = 0; i < 2; ++i) {
    QAction* set = sets->addAction(QString::fromLatin1(kTileSetNames[i]));
    set->setObjectName(QStringLiteral("mnuSelectTileSet%1").arg(i));
    set->setCheckable(true);
    group->addAction(set);
    mnuSelectTileSet_[static_cast<std::size_t>(i)] = set;
    connect(set, &QAction::triggered, this, [this, i] {
      SelectTileSet(i);
      shell::SavePackSetting(kOwner, kSettings, "TileSet", i);
    });
  }
  const auto check = [&](const char* name, const char* caption) {
    QAction* a = options->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    return a;
  };
  wooden_ = check("wooden", "Wooden background");
  mnuNL_ = check("mnuNL", "Show the numbers and letters on tiles");
  mnuAF_ = check("mnuAF", "Automatically find the same free tile");
  mnuSo_ = check("mnuSo", "Sound for no useful findings");
  connect(wooden_, &QAction::toggled, this, [this](bool on) {
    PaintBackground();
    shell::SavePackSetting(kOwner, kSettings, "Wooden", on);
  });
  connect(mnuNL_, &QAction::toggled, this, [this] { RefreshBoard(); });
  connect(mnuAF_, &QAction::toggled, this, [this](bool on) { game_.autoFind = on; });
  connect(mnuSo_, &QAction::toggled, this, [this](bool on) { game_.soundForNoFindings = on; });
  connect(game, &QMenu::aboutToShow, this, &frmMahjong::updateMenuStates);
}

void frmMahjong::formLoad() {
  if (shell::SkipGameLoad(objectName())) return;
  {
    const QSignalBlocker quiet(wooden_);
    wooden_->setChecked(shell::GetPackSetting(kOwner, kSettings, "Wooden", true));
  }
  const QSize board = Enlarged(kDesignBoardSize), window = Enlarged(kDesignWindowSize);
  picWork_->setSurfaceSize(board);
  resize(window);
  picMain_->setGeometry(QRect(QPoint(0, 0), window));
  picMain_->setSurfaceSize(window);
  PaintBackground();
  shell::gHelpText = HelpText();
  SelectTileSet(std::clamp(shell::GetPackSetting(kOwner, kSettings, "TileSet", 0), 0, 1));
  run([this] { return game_.tryRandomLevel(); }, true);
}

void frmMahjong::exitGame() { picView_->hide(); }

bool frmMahjong::wooden() const { return wooden_->isChecked(); }

void frmMahjong::SelectTileSet(int index) {
  picView_->hide();
  tileSetIndex_ = index == 1 ? 1 : 0;
  mnuSelectTileSet_[static_cast<std::size_t>(tileSetIndex_)]->setChecked(true);
  RefreshBoard();
}

void frmMahjong::PaintBackground() {
  if (wooden()) {
    picClean_ = QImage(picWork_->pixelWidth(), picWork_->pixelHeight(), shell::kSurfaceFormat);
    QPainter p(&picClean_);
    p.fillRect(picClean_.rect(), QBrush(shell::ArtPicture(QStringLiteral("main/imgWood/0"))));
  } else {
    shell::TileDiscPic(*picWork_, 50, 40, false);
    picClean_ = picWork_->image();
  }
  RefreshBoard();
}

void frmMahjong::DrawBoard() {
  const BoardPictures pictures{&TileSetPicture(static_cast<TileSet>(tileSetIndex_)), mnuNL_->isChecked()};
  ComposeBoard(*picWork_, picClean_, game_.tilesToDraw(), pictures);
  ShowBoard(*picMain_, *picWork_);
}

void frmMahjong::RefreshBoard() {
  if (commandRunning_ || picClean_.isNull()) return;
  DrawBoard();
}

void frmMahjong::RebuildHotspots() { hotspots_ = PlaceHotspots(game_.board()); }

void frmMahjong::updateMenuStates() {
  mnuUndo_->setEnabled(game_.canUndo());
  mnuHint_->setEnabled(!game_.levelCleared());
  mnuFind_->setEnabled(!game_.levelCleared());
}

// Every command runs under its own flag and a busy scope: its message boxes wait in the event
// loop, and no click, hover or second command may get in meanwhile. (The shell's busy count
// alone will not do: the shell holds it too while the window loads.)
void frmMahjong::run(const std::function<Effects()>& command, bool startsLevel) {
  if (commandRunning_) return;
  BusyScope busy(this);
  commandRunning_ = true;
  const struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{commandRunning_};
  const Effects effects = command();
  if (startsLevel) RebuildHotspots();
  DrawBoard();
  updateMenuStates();
  apply(effects);
}

void frmMahjong::apply(const Effects& effects) {
  for (const Effect& e : effects) {
    if (isRetired()) return;
    switch (e.kind) {
      case Effect::Kind::Sound: shell::PlayPackSound(e.sound, false); break;
      case Effect::Kind::Message: shell::ShowGameMsg(QString::fromStdString(e.text)); break;
      case Effect::Kind::Caption: shell::SetCaptionStatus(QString::fromStdString(e.text)); break;
    }
  }
}

void frmMahjong::viewTileSet() {
  picView_->fillFrom(TileSetPicture(static_cast<TileSet>(tileSetIndex_)));
  picView_->move((width() - picView_->width()) / 2, (height() - picView_->height()) / 2);
  picView_->raise();
  picView_->show();
}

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
  pressed_.reset();
  if (button != Qt::LeftButton || commandRunning_) return;
  pressed_ = HotspotAt(hotspots_, game_, QPoint(static_cast<int>(x), static_cast<int>(y)));
}

// A click is a press and a release on the same tile.
void frmMahjong::onMouseUp(Qt::MouseButton button, double x, double y) {
  const std::optional<TilePos> pressed = pressed_;
  pressed_.reset();
  if (button != Qt::LeftButton || !pressed) return;
  if (HotspotAt(hotspots_, game_, QPoint(static_cast<int>(x), static_cast<int>(y))) != pressed) return;
  run([this, pos = *pressed] { return game_.clickTile(pos); });
}

void frmMahjong::onMouseMove(double x, double y) {
  if (commandRunning_) return;
  if (game_.setHover(HotspotAt(hotspots_, game_, QPoint(static_cast<int>(x), static_cast<int>(y))))) DrawBoard();
}

void RegisterMahjongWindow() {
  shell::RegisterGameWindow(QStringLiteral("frmMahjong"), [](QWidget* parent) { return new frmMahjong(parent); });
}

}  // namespace mahjong
