/*
 * Lays out and paints the 8 x 8 board and gives the shared window its options. Shown places run
 * from the top left of the screen; boxShownAt maps them to the game's boxes, and painting and
 * clicks both use that mapping, so they agree when the board is turned.
 */
#include "games/board/kestrin/kestrin_window.h"

#include <QLinearGradient>
#include <QPainter>

#include "shell/art/picture_surface.h"

namespace kestrin {
namespace {

using hunt::OptionGroup;

// The number that ends each group is the index chosen at first: black pieces, the computer, and a
// random start.
const hunt::HuntDesign kDesign{
    frmKestrin::kSize,
    OptionGroup{"dededee", "Your piece(s)", "wp", {"White piece", "Black pieces"}, 1},
    true,
    OptionGroup{"edrfrfrfgr", "Your opponent", "bp", {"Human", "Computer"}, 1},
    OptionGroup{"deededfr", "Who goes first", "wgf", {"You", "Opponent", "Random"}, 2},
    QRect(91, 123, 89, 24),
    kHelpText,
};

constexpr QColor kLightSquare(224, 224, 224);
constexpr QColor kGridLine(96, 96, 96);

// A light square, lit from the upper left.
void PaintLightSquare(shell::PictureSurface& board, QRect square) {
  board.paintWith(
      [&](QPainter& p) {
        QLinearGradient light(square.topLeft(), square.bottomRight());
        light.setColorAt(0, kLightSquare.lighter(106));
        light.setColorAt(1, kLightSquare.darker(106));
        p.fillRect(square, light);
      },
      square);
}

}  // namespace

frmKestrin::frmKestrin(QWidget* parent) : HuntWindow(parent, std::make_unique<KestrinGame>(), kDesign) {}

QRect frmKestrin::shownPlace(int shown) const {
  return {kPitch * (shown % kestrin::kSize), kPitch * (shown / kestrin::kSize), kPitch, kPitch};
}

// A half turn: shown place 0 is box 63 when turned. Applying it twice gives the start value, and
// light squares stay light.
int frmKestrin::boxShownAt(int shown) const { return turned() ? kestrin::kSize * kestrin::kSize - 1 - shown : shown; }

// The pieces stand on the felt of the dark squares; the light squares are never used.
void frmKestrin::paintBoard() {
  const KestrinGame& g = game();
  const Board& board = g.board();
  for (int shown = 0; shown < boxCount(); ++shown) {
    const QRect place = shownPlace(shown);
    const int box = boxShownAt(shown), x = box % kestrin::kSize, y = box / kestrin::kSize;
    // The whole 34-pixel square gets the line colour, and the 32-pixel content drawn inside leaves
    // a one-pixel border.
    picBoard()->fillRect(place, kGridLine);
    const QPoint inside = place.topLeft() + QPoint(1, 1);
    // Pieces live where x + y is odd, such as White's start on (3, 0).
    if ((x + y) % 2 == 0) {
      PaintLightSquare(*picBoard(), QRect(inside, QSize(kPitch - 2, kPitch - 2)));
      continue;
    }
    const int code = board.CellAt(x, y);
    // selectionMarked is tested before the index is used, because selected() may be -1.
    const bool selected = code >= 0 && g.selectionMarked() && board.pieces[g.selected()] == Square{x, y};
    paintDisc(inside, code < 0 ? hunt::kFeltDisc : code, selected);
  }
}

}  // namespace kestrin
