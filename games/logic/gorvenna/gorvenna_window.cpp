/*
 * Shows the Gorvenna board on one picture box that fills the window and turns left clicks into
 * moves of the game. A press is converted to a cell by CellAt() and handed through run() to the
 * game, which holds all the state. redraw() reads that state back and paints the board from
 * scratch, so nothing about signs or digits is kept here.
 */
#include "games/logic/gorvenna/gorvenna_window.h"

#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/art_digit_tokens.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace gorvenna {
namespace {

constexpr const char* kHelpText =
    "Toggle the plus or minus between digits by clicking. Sum of every row and column has to be equal to zero.";

constexpr QColor kSilver(192, 192, 192);
constexpr QColor kCellBorder(40, 40, 44);
// With the cell's one-pixel border gone, 20 pixels are left inside it: a margin of 3, the sign of
// 14 and 3 again, so the two constants must change together.
constexpr int kSignSize = 14;
constexpr int kSignPlace = 3;

// The plus and the horizontal bar of the Tandry window stand for plus and minus.
QString SignArt(int sign) { return sign == kPlus ? QStringLiteral("tandry/way/2") : QStringLiteral("tandry/way/0"); }

}  // namespace

frmGorvenna::frmGorvenna(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kSize));
  connect(picForm_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button != Qt::LeftButton) return;
            // The cell is worked out at the press and captured by value, so a click that has to
            // wait still acts on the cell it was aimed at.
            const QPoint cell = CellAt(QPoint(static_cast<int>(x), static_cast<int>(y)));
            // A click that comes while the last one's sound still plays (or its pause, with
            // sound off) is taken as soon as that ends: a quick double click turns a sign twice.
            whenIdle([this, cell] { run([this, cell] { return game_.click(cell.x(), cell.y()); }); });
          });
  buildMenu();
}

void frmGorvenna::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  menu.command(QStringLiteral("shoo"), QStringLiteral("Solution"), {},
               [this] { run([this] { return game_.showSolution(); }); });
}

void frmGorvenna::formLoad() {
  if (SkipGameLoad()) return;
  picForm_->setPicture(
      shell::ArtPicture("main/picGrad4Sides").scaled(kSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  picForm_->clear();
  picForm_->refresh();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  run([this] { return game_.newGame(); });
}

QPoint frmGorvenna::CellCentre(int x, int y) { return {kPitch * x + kCell / 2, kPitch * y + kCell / 2}; }

// The last two pixels of each 24-pixel pitch are gap. For example, (50, 30) leaves remainders 2
// and 6 and gives cell (2, 1), while x = 46 leaves 22 and gives (-1, -1). There is no upper bound
// check.
QPoint frmGorvenna::CellAt(QPoint at) {
  if (at.x() < 0 || at.y() < 0 || at.x() % kPitch >= kCell || at.y() % kPitch >= kCell) return {-1, -1};
  return {at.x() / kPitch, at.y() / kPitch};
}

void frmGorvenna::redraw() {
  const Digits& d = game_.digits();
  picForm_->clear();
  picForm_->paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int x = 0; x < kSide; ++x)
      for (int y = 0; y < kSide; ++y) {
        const CellKind kind = KindAt(x, y);
        // Corners and gaps are not painted, so they show whatever clear() left there.
        if (kind == CellKind::Corner || kind == CellKind::Gap) continue;
        const QRect frame(kPitch * x, kPitch * y, kCell, kCell);
        p.fillRect(frame, kCellBorder);
        const QRect inside = frame.adjusted(1, 1, -1, -1);
        p.fillRect(inside, kSilver);
        if (kind == CellKind::SmallDigit || kind == CellKind::LargeDigit) {
          // Both digit grids are interleaved on the one board, hence the halving: cell (3, 5)
          // reads small[1][2] and cell (4, 2) reads large[2][1].
          const int digit = kind == CellKind::SmallDigit ? d.small[(x - 1) / 2][(y - 1) / 2] : d.large[x / 2][y / 2];
          p.drawImage(inside.topLeft(), shell::ArtPicture(shell::DigitTokenName(digit)));
          continue;
        }
        const QRect sign(inside.topLeft() + QPoint(kSignPlace, kSignPlace), QSize(kSignSize, kSignSize));
        const int value = game_.signAt(x, y);
        if (value == kNoSign) p.fillRect(sign, Qt::white);
        else p.drawImage(sign, shell::ArtPicture(SignArt(value)));
      }
  });
  picForm_->refresh();
}

}  // namespace gorvenna
