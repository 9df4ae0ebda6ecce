/*
 * Shows the Klotski board and passes mouse and menu commands to the game. The commands go through
 * run and set drawPending_; redraw does nothing unless that flag is set, and otherwise fits the
 * picture to the board before painting it. Destination marks are painted first, then brick faces,
 * then outlines. The drawing rests on the game's cell size, which is a face plus a gutter at its
 * right and bottom: a cell of 40 has a face of 32 and a gutter of 8.
 */
#include "games/sliding/klotski/klotski_window.h"

#include <QLinearGradient>
#include <QPainter>

#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace klotski {
namespace {

constexpr const char* kHelpText =
    "Find the way for your master brick (brown) to destination square by dragging with a clear path. Destination "
    "square is of the same shape and color such as of master brick. You can also move the green bricks. In order to "
    "remove non-moveable barrier brick you have to light it on completely by touching by master brick and clicking "
    "on it.";

const QColor kBackground(127, 127, 127);
// Indexed by kind code, kWall to kDestination; kEmpty has no entry, so it must not be looked up
// here.
const QColor brickColor[5] = {QColor(0, 0, 255), QColor(128, 0, 0), QColor(128, 128, 0), QColor(0, 150, 150),
                              QColor(128, 0, 0)};
const QColor kLitBarrier(0, 255, 255);
const QColor kRightShade(190, 190, 190);

}  // namespace

frmKlotski::frmKlotski(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(128, 128, 128));
  setPalette(grey);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(10, kBoardTop, 1, 1));
  picBoard_->setBackColor(kBackground);
  picBoard_->hide();
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            run([this, x, y] {
              Effects effects = game_.mouseDown(x, y);
              // A press that just picks up a group leaves the picture as it was; removing a
              // barrier is what asks for a redraw.
              drawPending_ = game_.boardChanged();
              return effects;
            }, {.beepWhenRefused = true});
          });
  // The pointer moves on its own; a drag while the solved sound plays is simply not taken.
  connect(picBoard_, &shell::PictureSurface::mouseMove, this,
          [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, double x, double y) {
            // Tested before run, so that pointer moves without a drag do not become commands.
            if (commandRunning() || !game_.dragging()) return;
            run([this, buttons, x, y] {
              // Equality, not a bit test: while a second button is held as well, the drag does not
              // step.
              Effects effects = game_.mouseMove(buttons == Qt::LeftButton, x, y);
              drawPending_ = game_.boardChanged();
              return effects;
            });
          });
  buildMenu();
}

void frmKlotski::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  const char* groupNames[] = {"deedd", "eeeer", "rfrfrf", "rfrrfrf"};
  const char* itemNames[] = {"lv", "lv2", "lv3", "lv4"};
  std::vector<shell::GameMenu::LevelGroup> groups;
  for (int g = 0; g < 4; ++g) {
    // The last group is cut off at the level count: for g = 3, first is 30 and last is min(39, 33)
    // = 33, shown as Levels 31-34.
    const int first = 10 * g, last = std::min(first + 9, kLevelCount - 1);
    shell::GameMenu::LevelGroup tens{QStringLiteral("Levels %1-%2").arg(first + 1).arg(last + 1),
                                     QString::fromLatin1(groupNames[g]), {}};
    for (int i = first; i <= last; ++i)
      tens.items.push_back({QStringLiteral("Level %1").arg(i + 1),
                            QString::fromLatin1(itemNames[g]) + QString::number(i), i});
    groups.push_back(tens);
  }
  menu.levelMenu(QStringLiteral("deed"), groups,
                 [this](int index) { level([this, index] { return game_.goToLevel(index); }); });
  menu.standard(shell::GameMenu::Standard::TryNextLevel, [this] { level([this] { return game_.nextLevel(); }); },
                QStringLiteral("mnuLoadLevel"));
  menu.standard(shell::GameMenu::Standard::TryRandomLevel, [this] { level([this] { return game_.randomLevel(); }); },
                QStringLiteral("trl"));
  menu.standard(shell::GameMenu::Standard::RetrySameLevel, [this] { level([this] { return game_.retrySameLevel(); }); },
                QStringLiteral("tts"));
}

void frmKlotski::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  // Comes before the level: with no board yet, this call just stores the room, and BuildLevel then
  // works out the cell size from it. Without it the cells would stay at their initial 10 pixels.
  game_.SizeBoard(kSize.width() - 20, kSize.height() - 2 * kBoardTop);
  level([this] { return game_.randomLevel(); });
}

// While the solved sound plays, a level command waits its turn with the beep.
void frmKlotski::level(const std::function<Effects()>& command) {
  run([this, command] {
    Effects effects = command();
    // Set whatever the command did, as a refused level also needs a redraw, to hide the old board.
    drawPending_ = true;
    return effects;
  }, {.beepWhenRefused = true});
}

QPoint frmKlotski::CellCentre(int column, int row) const {
  const int cell = game_.cellSize();
  return {column * cell + cell / 2, row * cell + cell / 2};
}

void frmKlotski::redraw() {
  if (!drawPending_) return;
  drawPending_ = false;
  // This asks boardReady and not gameActive, because a solved level is no longer active but stays
  // in view.
  if (!game_.boardReady()) {
    picBoard_->hide();
    return;
  }
  const QSize board(game_.boardWidth(), game_.boardHeight());
  if (picBoard_->size() != board) {
    picBoard_->setSurfaceSize(board);
    picBoard_->resize(board);
  }
  picBoard_->move((kSize.width() - board.width()) / 2, kBoardTop);
  DrawBoard();
  picBoard_->show();
}

void frmKlotski::DrawBoard() {
  const KlotskiBoard& b = game_.board();
  picBoard_->clear();
  picBoard_->paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    // A mark shows where the destination lies open; a brick standing on it gives the cell another
    // kind.
    for (const CBrick& t : b.targetBricks())
      if (b.GetCell(t.XCoord, t.YCoord).first == kDestination) DrawTargetMark(p, t.XCoord, t.YCoord);
    for (int g = 1; g <= b.groupCount(); ++g)
      for (const CBrick* brick : b.group(g)) DrawBrick(p, *brick);
    // Outlines wait until the faces of all groups are down, since the faces and gutters of a later
    // group could paint over them.
    for (int g = 1; g <= b.groupCount(); ++g) OutlineGroup(p, g);
  });
  picBoard_->refresh();
}

// A cell's face reaches over the gutter to its left and upper neighbours of the same group,
// so that a group reads as one brick.
void frmKlotski::DrawBrick(QPainter& p, const CBrick& brick) {
  const KlotskiBoard& b = game_.board();
  const int cell = game_.cellSize(), face = game_.faceSize(), gap = game_.gapSize();
  const int c = brick.XCoord, r = brick.YCoord, X = c * cell, Y = r * cell, g = brick.GroupID;
  const bool left = b.GetCell(c - 1, r).second == g, up = b.GetCell(c, r - 1).second == g,
             upLeft = b.GetCell(c - 1, r - 1).second == g;
  // A joined face starts one gutter early and is a full cell long. It hides the neighbour's gutter
  // only if that neighbour was painted first, so the order of a group's cells in the level
  // matters.
  if (left && up && upLeft) {
    DrawBrickFace(p, QRect(X - gap, Y - gap, cell, cell), brick);
  } else if (left && up) {
    // The upper left cell is not in the group, so two strips are used, which leave the corner
    // between them open.
    DrawBrickFace(p, QRect(X - gap, Y, cell, face), brick);
    DrawBrickFace(p, QRect(X, Y - gap, face, cell), brick);
  } else if (left) {
    DrawBrickFace(p, QRect(X - gap, Y, cell, face), brick);
  } else if (up) {
    DrawBrickFace(p, QRect(X, Y - gap, face, cell), brick);
  } else {
    DrawBrickFace(p, QRect(X, Y, face, face), brick);
  }
}

void frmKlotski::DrawBrickFace(QPainter& p, QRect face, const CBrick& brick) {
  const int gap = game_.gapSize();
  const QColor color = brick.BrickType == kBarrier && !brick.locked ? kLitBarrier : brickColor[brick.BrickType];
  const int left = face.x(), top = face.y(), right = left + face.width(), bottom = top + face.height();
  // Lit from the upper left: the face brightens towards that corner, the gutter below is in
  // shadow and the one at the right catches light.
  QLinearGradient light(QPointF(left, top), QPointF(right, bottom));
  light.setColorAt(0, color.lighter(135));
  light.setColorAt(1, color);
  p.fillRect(QRect(left, top, face.width(), face.height()), light);
  // The gutters' slanted edges are smoothed; faces and outlines keep to whole pixels.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygon({QPoint(left, bottom), QPoint(right, bottom), QPoint(right + gap - 1, bottom + gap - 1),
                          QPoint(left + gap - 1, bottom + gap - 1)}));
  p.setBrush(kRightShade);
  p.drawPolygon(QPolygon({QPoint(right, bottom), QPoint(right + gap - 1, bottom + gap - 1),
                          QPoint(right + gap - 1, top + gap - 1), QPoint(right, top)}));
  p.setRenderHint(QPainter::Antialiasing, false);
}

void frmKlotski::DrawTargetMark(QPainter& p, int column, int row) {
  const int cell = game_.cellSize(), face = game_.faceSize(), gap = game_.gapSize();
  // A face less one gutter, which centres the mark in the cell: for 40 and 32 the side is 24, with
  // 8 pixels free all round.
  const int side = 2 * face - cell;
  p.fillRect(QRect(column * cell + gap, row * cell + gap, side, side), brickColor[kDestination]);
}

void frmKlotski::OutlineGroup(QPainter& p, int group) {
  const KlotskiBoard& b = game_.board();
  const std::int16_t kind = b.groupKind(group);
  // Barriers go without an outline, and a group without cells has kind kEmpty and stops here too.
  if (kind != kWall && kind != kMaster && kind != kGreen) return;
  p.setPen(kind == kWall ? QColor(0, 255, 255) : QColor(255, 255, 0));
  const int cell = game_.cellSize(), face = game_.faceSize(), gap = game_.gapSize();
  // A line's last point is left out, as the board's lines are drawn.
  auto line = [&p](int x1, int y1, int x2, int y2) {
    const int sx = (x2 > x1) - (x2 < x1), sy = (y2 > y1) - (y2 < y1);
    // drawLine paints its end point, so the end is pulled back by one: 0 to 10 paints 0 to 9. A
    // line of no length is skipped.
    if (x1 != x2 || y1 != y2) p.drawLine(x1, y1, x2 - sx, y2 - sy);
  };
  for (const CBrick* brick : b.group(group)) {
    const int c = brick->XCoord, r = brick->YCoord, X = c * cell, Y = r * cell;
    auto same = [&](int dc, int dr) { return b.GetCell(c + dc, r + dr).second == group; };
    const bool L = same(-1, 0), R = same(1, 0), U = same(0, -1), D = same(0, 1);
    // A side is drawn where the group does not go on, and it crosses the gutters to joined cells
    // above and below: for 40 and 32 it runs from Y - 8 to Y + 40, against Y to Y + 32 for a lone
    // cell.
    if (!L) line(X, U ? Y - gap : Y, X, D ? Y + cell : Y + face);
    // Without a cell below, this side goes one pixel further than the left one, to fill the corner
    // that the bottom line leaves out.
    if (!R) line(X + face, U ? Y - gap : Y, X + face, D ? Y + cell : Y + face + 1);
    // The extra pixel closes the inner corner that arises when the right neighbour has a cell of
    // the group above it.
    if (!U) line(L ? X - gap : X, Y, R ? X + cell + 1 : X + face, Y);
    if (!D) line(L ? X - gap : X, Y + face, R ? X + cell : X + face, Y + face);
  }
}

}  // namespace klotski
