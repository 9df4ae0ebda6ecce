/*
 * Shows one of two kinds of maze on a pair of surfaces that share the same rectangle, and turns
 * menu choices and arrow keys into calls on game_. Every command goes through the base window's
 * run, the menu ones by way of play, and the Effects that game_ returns travel back along the same
 * path. Painting reads game_ afresh and keeps no copy of its state: redraw shows the surface of
 * the current type, then paints either the whole track or the wall maze cell by cell.
 */
#include "games/sliding/maze/maze_window.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRadialGradient>

#include "games/sliding/common/wall_maze_view.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"
#include "shell/window/window_parts.h"

namespace maze {
namespace {

constexpr int kMargin = 2;
constexpr QColor kTrailColor(0, 0, 255);
constexpr QColor kMarkerColor(255, 0, 0);
constexpr QColor kExitMark(0, 255, 255);
constexpr QColor kDotColor(0, 255, 0);
constexpr QColor kTrackColor(0, 0, 0);
// Both width tables are indexed by skill, 0 to 2, so a further skill needs an entry in each.
constexpr int kBandWidth[] = {20, 10, 7};
constexpr int kDotWidth[] = {12, 5, 3};

// The Type 2 generator serves the window's input at each new beginning of its walk.
const sliding::RestartHook kServeInput = [] { shell::DoEventsIfInput(); };

}  // namespace

frmMaze::frmMaze(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  setFocusPolicy(Qt::StrongFocus);
  picBoard1_ = shell::PictureBox(this, QStringLiteral("picBoard1"), QRect(QPoint(0, 0), kSize));
  picBoard1_->setBackColor(Qt::white);
  picBoard2_ = shell::PictureBox(this, QStringLiteral("picBoard2"), QRect(QPoint(0, 0), kSize));
  picBoard2_->setBackColor(Qt::black);
  // The boards cover the whole window, so a click lands on one of them; without focus of their own
  // they leave the keyboard with the window, whose keyPressEvent handles the arrows.
  for (shell::PictureSurface* board : {picBoard1_, picBoard2_}) board->setFocusPolicy(Qt::NoFocus);

  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame,
                [this] { play([this] { return game_.newGame(kServeInput); }); }, QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* types = menu.submenu(QStringLiteral("erfrf"), QStringLiteral("Maze type"), options);
  menu.choice(types, {{kType1, QStringLiteral("Type 1"), QStringLiteral("tip0")},
                      {kType2, QStringLiteral("Type 2"), QStringLiteral("tip1")}},
              [this](int type) { play([this, type] { return game_.setType(type, kServeInput); }); })
      .follow([this] { return game_.type(); });
  QMenu* skills = menu.submenu(QStringLiteral("deded"), QStringLiteral("Skill"), options);
  menu.choice(skills, {{0, QStringLiteral("Easy"), QStringLiteral("skill0")},
                       {1, QStringLiteral("Medium"), QStringLiteral("skill1")},
                       {2, QStringLiteral("Hard"), QStringLiteral("skill2")}},
              [this](int skill) { play([this, skill] { return game_.setSkill(skill, kServeInput); }); }, {}, 1)
      .follow([this] { return game_.skillIndex(); });
  QAction* mark = menu.toggle(QStringLiteral("mva"), QStringLiteral("Mark a visited path"),
                              [this](bool on) { play([this, on] {
                                // play expects Effects from its command and this setting yields
                                // none, hence the empty set.
                                game_.setMarkVisited(on);
                                return Effects{};
                              }); },
                              {}, options);
  mark->setChecked(true);
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmMaze::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QStringLiteral("Find the way out of maze using the arrow keys for moves.");
  play([this] { return game_.newGame(kServeInput); });
}

void frmMaze::play(const std::function<Effects()>& command) {
  run(command, {.beepWhenRefused = true, .waitPointer = true});
}

void frmMaze::keyPressEvent(QKeyEvent* event) {
  // Keys are ignored while a maze is laid, while a solution's sound plays and once solved.
  if (commandRunning() || game_.busy()) return;
  // Other keys are not filtered out here; whatever ArrowDirection returns for them is handed to
  // game_.key.
  const int direction = sliding::ArrowDirection(event->key());
  run([this, direction] { return game_.key(direction); });
}

// The whole-pixel side that fits between the two margins, or 0 before any rows exist, which avoids
// a division by zero. With a surface 425 pixels high and 20 rows, 421 / 20 gives 21, and the odd
// pixel stays unused at the bottom.
int frmMaze::cellSide() const {
  const int rows = game_.wallMaze().rows;
  return rows > 0 ? (picBoard2_->pixelHeight() - 2 * kMargin) / rows : 0;
}

QPoint frmMaze::wallCellCorner(int x, int y) const {
  const int side = cellSide();
  return {kMargin + (x - 1) * side, kMargin + (y - 1) * side};
}

// Cells are numbered row by row, and each is 10 units square with its middle at 5. With size 5 and
// a width of 425 a unit is 8.5 pixels, so cell 7 (column 2, row 1) has its centre at 25 and 15
// units, or (212.5, 127.5).
QPointF frmMaze::trackCentre(int cell) const {
  const int size = game_.track().mazeSize();
  const double unit = picBoard1_->pixelWidth() / (10.0 * size);
  return {(10 * (cell % size) + 5) * unit, (10 * (cell / size) + 5) * unit};
}

void frmMaze::redraw() {
  const bool type1 = game_.type() == kType1;
  picBoard1_->setVisible(type1);
  picBoard2_->setVisible(!type1);
  if (type1) DrawTrack();
  else DrawWallMazeAll();
}

void frmMaze::DrawTrack() {
  const sliding::TrackMaze& track = game_.track();
  const int size = track.mazeSize();
  // An empty track would make the unit below a division by zero.
  if (size == 0) return;
  const int skill = game_.skillIndex();
  const double unit = picBoard1_->pixelWidth() / (10.0 * size);
  picBoard1_->clear();
  picBoard1_->paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // The exit stub runs from the bottom edge up to the middle of the last row. It is drawn before
    // the passages so that the black track covers the end where they meet.
    const double exitX = (10 * track.exitColumn() + 5) * unit;
    p.setPen(QPen(kExitMark, kBandWidth[skill], Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(exitX, picBoard1_->pixelHeight()), QPointF(exitX, (10 * size - 5) * unit));
    p.setPen(QPen(kTrackColor, kBandWidth[skill], Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Each passage is a separate line between two cell centres; the round caps fill the corner
    // where two of them meet at an angle.
    for (const auto& [from, to] : track.passages()) p.drawLine(trackCentre(from), trackCentre(to));
    const double startX = (10 * track.startColumn() + 5) * unit;
    p.drawLine(QPointF(startX, 0), QPointF(startX, 5 * unit));
    p.setPen(QPen(kDotColor, kDotWidth[skill], Qt::SolidLine, Qt::RoundCap));
    for (int cell = 0; cell < track.cellCount(); ++cell)
      if (game_.dotted(cell)) p.drawPoint(trackCentre(cell));
    // The marker: a red ball with a white rim, lit from the upper left.
    const double radius = (skill == 0 ? 4.0 : skill == 1 ? 3.5 : 3.25) * unit / 2;
    const QPointF centre = trackCentre(game_.playerCell());
    // The gradient's centre is shifted up and left by a third of the radius. The far rim then lies
    // about 1.47 radii away, beyond the gradient's 1.3, and takes the darkest colour.
    QRadialGradient ball(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
    ball.setColorAt(0, QColor(255, 150, 150));
    ball.setColorAt(0.5, kMarkerColor);
    ball.setColorAt(1, QColor(150, 0, 0));
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(ball);
    p.drawEllipse(centre, radius, radius);
  });
  picBoard1_->refresh();
}

void frmMaze::DrawWallMazeAll() {
  picBoard2_->clear();
  const sliding::WallMaze& m = game_.wallMaze();
  if (!m.ready) return;
  for (int x = 1; x <= m.cols; ++x)
    for (int y = 1; y <= m.rows; ++y) DrawMazeCell(x, y);
  picBoard2_->refresh();
}

// The layers go down in a fixed order: trail, marker, walls. With a side of 21 the trail fills 20
// pixels from offset 1 and the marker 18 from offset 2, so a thin rim of trail stays visible
// around the player. When marking is off the visited cell is filled with black, the colour of the
// board itself.
void frmMaze::DrawMazeCell(int x, int y) {
  const sliding::WallMaze& m = game_.wallMaze();
  const int side = cellSide();
  const QPoint c = wallCellCorner(x, y);
  if (m.has(x, y, sliding::kWalkMark))
    picBoard2_->fillRect(QRect(c + QPoint(1, 1), QSize(side - 1, side - 1)), game_.markVisited() ? kTrailColor : Qt::black);
  if (x == m.curX && y == m.curY)
    picBoard2_->fillRect(QRect(c + QPoint(2, 2), QSize(side - 3, side - 3)), kMarkerColor);
  sliding::DrawCellWalls(*picBoard2_, m, x, y, c, side);
}

}  // namespace maze
