/*
 * Draws the Mabbren board and its colour queue and turns left clicks into cell clicks for the game
 * model. formLoad gets the ball pictures ready and then starts the first level. boardMouse finds
 * the cell under the pointer through CellAt and passes it to the game, whose effects go back to
 * the base window. redraw repaints the whole surface, but only when the game's change count
 * differs from the one last drawn.
 */
#include "games/levels/mabbren/mabbren_window.h"

#include "shell/art/art.h"
#include "shell/art/art_snakes_hero.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace mabbren {
namespace {

constexpr const char* kHelpText =
    "Find the way out through a maze of colored balls reaching the jewel at the end. You start at the bottom line of "
    "the level. Click the matching nearby object, i.e. the working color or color changer or jewel. Nearby object can "
    "be in any of 8 directions. The working color is the first color in a color sequence presented by the 'Next'. "
    "Change the ball color by clicking the color changer (green present) thus shifting the color sequence to the "
    "left.";

constexpr QColor kFrameDark{64, 128, 10}, kFrameLight{64, 248, 10};

// A cell or queue box shows through the circle inside its square, one pixel in from each side.
QPainterPath Circle(const QRect& box) {
  QPainterPath circle;
  circle.addEllipse(QRectF(box).adjusted(1, 1, -1, -1));
  return circle;
}

}  // namespace

frmMabbren::frmMabbren(QWidget* parent, const LevelTable& levels)
    : LevelMouseWindow(parent, MabbrenLevelVariant(), kSize), game_(shell::SharedRandom(), levels) {
  picBoard()->setBackColor(Qt::black);
  QLabel* next = shell::TextLabel(this, QStringLiteral("lblZero"), QStringLiteral("Next:"), QRect(424, 360, 41, 18), 11.25);
  next->setStyleSheet(QStringLiteral("color: #d8f0c0;"));
  // Clicks on the label go through to the widget beneath it.
  next->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void frmMabbren::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  BuildColorBoard();
  // -1 stands for nothing drawn yet, so the next redraw does not mistake an old count for a
  // current picture.
  drawnChanges_ = -1;
  startFirstLevel();
}

void frmMabbren::BuildColorBoard() {
  // Code n has its picture in slot n - 1. The ball files count from 0, so colour 1 is file 0.
  for (int colour = 0; colour < 7; ++colour) picB_[colour] = shell::ArtPicture(QStringLiteral("main/kuglica32/%1").arg(colour));
  picB_[kChanger - 1] = shell::ArtPicture(QStringLiteral("tandry/joker"));
  picB_[kJewel - 1] = shell::ArtPicture(QString::fromLatin1(shell::kSnakesHeroArt));
}

int frmMabbren::CellAt(double x, double y) {
  const int column = static_cast<int>((x - 10) / kCellStep), row = static_cast<int>((y - 11) / kCellStep);
  // The cast rounds towards zero, so x = 5 would also give column 0; points left of or above the
  // cells are turned away by their own coordinates. A point in the square but off the circle
  // misses too: (80, 50) falls in column 2, row 1, whose circle has centre (92, 60) and radius 15,
  // and lies about 15.6 away.
  if (x < 10 || y < 11 || column >= kColumns || row >= kRows) return -1;
  const int index = IndexOf(row, column);
  return Circle(CellRect(index)).contains(QPointF(x, y)) ? index : -1;
}

Effects frmMabbren::boardMouse(const shell::LevelMouse& mouse) {
  if (mouse.kind != shell::LevelMouse::Kind::Down || mouse.button != Qt::LeftButton) return {};
  const int index = CellAt(mouse.x, mouse.y);
  return index < 0 ? Effects{} : game_.ClickCell(index);
}

void frmMabbren::DrawColorQueue() {
  shell::PictureSurface& board = *picBoard();
  for (int box = 0; box < kQueueBoxes; ++box) {
    const QRect place = QueueRect(box);
    // Cleared before the colour is looked at, so a box with colour 0 turns black instead of
    // keeping its old ball.
    board.fillRect(place, Qt::black);
    const int colour = game_.QueueColour(box);
    if (colour == 0) continue;
    board.paintWith(
        [&](QPainter& p) {
          p.setRenderHint(QPainter::Antialiasing);
          p.setRenderHint(QPainter::SmoothPixmapTransform);
          p.setClipPath(Circle(place));
          p.drawImage(place, picB_[colour - 1]);
        },
        place);
  }
}

void frmMabbren::redraw() {
  if (game_.changes() == drawnChanges_) return;
  drawnChanges_ = game_.changes();
  shell::PictureSurface& board = *picBoard();
  board.fillRect(QRect(QPoint(0, 0), kSize), Qt::black);
  board.drawRectOutline(QRect(QPoint(4, 5), QPoint(640, 345)), kFrameDark);
  board.drawRectOutline(QRect(QPoint(5, 6), QPoint(639, 344)), kFrameLight);
  board.drawRectOutline(QRect(QPoint(6, 7), QPoint(638, 343)), kFrameDark);
  const QImage& ring = shell::ArtPicture(QStringLiteral("main/iconSelect"));
  const bool headShown = game_.pathStarted();
  board.paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < kCells; ++index) {
      const int code = game_.code(index);
      const bool head = headShown && index == game_.curCell();
      // The head may stand on an empty cell and still needs its ring. An empty cell that is not
      // the head must be skipped here, because code - 1 below is an index into the pictures.
      if (code == kEmpty && !head) continue;
      const QRect cell = CellRect(index);
      p.save();
      p.setClipPath(Circle(cell));
      p.drawImage(cell.topLeft(), head ? ring : picB_[code - 1]);
      p.restore();
    }
  });
  DrawColorQueue();
  board.refresh();
}

}  // namespace mabbren
