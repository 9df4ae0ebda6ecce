/*
 * Shows a ZarrowGame on a picture surface and turns presses and menu choices into calls on it.
 * formLoad prepares every piece's picture in a dry and a wet colour and starts the first game;
 * redraw paints the cells from the board's codes and the flood's marks. Calls that change the game
 * are handed to run as functions returning effects. The board's box depends on its size, so redraw
 * calls LayoutCells when the size has changed.
 */
#include "games/logic/zarrow/zarrow_window.h"

#include <QMenu>
#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/dimension_menu.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace zarrow {
namespace {

constexpr const char* kHelpText =
    "Visually connect all the pipes by spinning. Left click spins a pipe to the left, right click to the right.";

constexpr int kPiece = 32;
constexpr QColor kCellLine(52, 56, 64);
constexpr QColor kDry(255, 255, 255);
constexpr QColor kWet(0, 255, 0);

// The shared pipe pictures of each code: the straights and bends, then the tees and ends.
QString PieceArt(int code) {
  // Entry 0 is filler, as EmptyPiece draws code 0. The pictures pair up crosswise: code 1 takes
  // picture 1, code 2 picture 0. Codes 7 to 14 take 0 to 7 of the other set.
  static const int kPipica[] = {0, 1, 0, 3, 2, 5, 4};
  return code <= 6 ? QStringLiteral("tandry/pipica/%1").arg(kPipica[code]) : QStringLiteral("tandry/si/%1").arg(code - 7);
}

// An empty cell: a bare plate with a drain where no pipe was laid.
QImage EmptyPiece() {
  QImage image(kPiece, kPiece, QImage::Format_RGB32);
  image.fill(kDry);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient drain(QPointF(14, 14), 9);
  drain.setColorAt(0, QColor(90, 96, 106));
  drain.setColorAt(1, QColor(200, 204, 210));
  p.setPen(QPen(QColor(150, 154, 162), 1));
  p.setBrush(drain);
  p.drawEllipse(QPointF(16, 16), 7, 7);
  return image;
}

// The picture with its grey plate tinted by the cell's colour, the blue pipe kept as it is:
// the plate stands for the white that lets the cell's colour through.
QImage Tinted(const QImage& piece, QColor back) {
  QImage image = piece.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QColor c(line[x]);
      // Strongly coloured pixels are the pipe and stay. A plate pixel of (200, 204, 210) falls
      // below the limit and becomes (0, 204, 0) on green, while white leaves it unchanged.
      if (c.hsvSaturation() > 70) continue;
      line[x] = qRgb(c.red() * back.red() / 255, c.green() * back.green() / 255, c.blue() * back.blue() / 255);
    }
  }
  return image;
}

// At size 7 the corner is (340 - 238) / 2 + 25 = 76 and the side 241; at size 10 the corner is 25.
int BoardCorner(int n) { return (340 - frmZarrow::kPitch * n) / 2 + 25; }
int BoardSide(int n) { return frmZarrow::kPitch * n + 3; }

}  // namespace

frmZarrow::frmZarrow(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kSize));
  picBoard_ = shell::PictureBox(picForm_, QStringLiteral("picBoard"), QRect(0, 0, 1, 1));
  picBoard_->setEnabled(false);
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) { press(button, x, y); });
  buildMenu();
}

void frmZarrow::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QAction* solution = menu.command(QStringLiteral("shoso"), QStringLiteral("Solution"), {},
                                   [this] { run([this] { return game_.ShowPipeSolution(); }); });
  menu.enableWhen(solution, [this] { return game_.solutionEnabled(); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  shell::AddDimensionMenu(menu, options, {kMinSize, kMaxSize, QStringLiteral("dimensions"), QStringLiteral("sp")},
                          [this](int n) { run([this, n] { return game_.setSize(n); }); }, [this] { return game_.size(); });
  // The game closes the options at the first turn, so this menu cannot change the size in
  // mid-play.
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmZarrow::formLoad() {
  if (SkipGameLoad()) return;
  // The pictures must be ready before the first game runs, because redraw only copies them from
  // p_.
  for (int wet = 0; wet < 2; ++wet) {
    p_[wet][kEmpty] = Tinted(EmptyPiece(), wet ? kWet : kDry);
    for (int code = 1; code < kPieceCodes; ++code) p_[wet][code] = Tinted(shell::ArtPicture(PieceArt(code)), wet ? kWet : kDry);
  }
  shell::PaintHoleForm(*picForm_);
  picForm_->refresh();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  run([this] { return game_.newGame(); });
}

QPoint frmZarrow::CellCentre(int row, int column) const {
  return {kPitch * (column - 1) + kPiece / 2, kPitch * (row - 1) + kPiece / 2};
}

void frmZarrow::press(Qt::MouseButton button, double x, double y) {
  // The cast below drops the fraction towards zero, so a slightly negative position would
  // otherwise land in row or column 1.
  if (x < 0 || y < 0) return;
  // The position (84, 50) gives column 3, row 2. The strip past the last cell gives n + 1, which
  // SpinPipe refuses.
  const int column = static_cast<int>(x) / kPitch + 1, row = static_cast<int>(y) / kPitch + 1;
  const int code = button == Qt::LeftButton ? kLeftButton : button == Qt::RightButton ? kRightButton : kMiddleButton;
  run([this, row, column, code] { return game_.SpinPipe(row, column, code); });
}

// The board's box for the size, centred on the window.
void frmZarrow::LayoutCells() {
  const int n = game_.size();
  picBoard_->setGeometry(QRect(BoardCorner(n), BoardCorner(n), BoardSide(n), BoardSide(n)));
  picBoard_->setSurfaceSize(BoardSide(n), BoardSide(n));
  picBoard_->setBackColor(kCellLine);
  laidOutFor_ = n;
}

void frmZarrow::redraw() {
  const int n = game_.size();
  // laidOutFor_ starts at 0, which is no board size, so the first redraw lays the board out.
  if (laidOutFor_ != n) LayoutCells();
  picBoard_->clear();
  picBoard_->paintWith([&](QPainter& p) {
    for (int row = 1; row <= n; ++row) {
      for (int column = 1; column <= n; ++column) {
        const bool wet = game_.reached(row, column);
        // The fill covers 33 of the 34 pixels each way; the one left over is the line between
        // cells.
        const QRect cell(kPitch * (column - 1), kPitch * (row - 1), kPitch - 1, kPitch - 1);
        p.fillRect(cell, wet ? kWet : kDry);
        const int code = game_.board()[row][column];
        if (code >= 0 && code < kPieceCodes) p.drawImage(cell.topLeft(), p_[wet][code]);
      }
    }
  });
  picBoard_->refresh();
  picBoard_->setEnabled(game_.boardEnabled());
}

}  // namespace zarrow
