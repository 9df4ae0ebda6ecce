#include "games/board/ruvik/ruvik_board_view.h"

namespace ruvik {
namespace {

QColor Shade(QColor c, int percent) { return percent >= 0 ? c.lighter(100 + percent) : c.darker(100 - percent); }

// A flat colour lit a little from the upper left.
chessboard::SquareShades Lit(QColor base) {
  const QColor lit = Shade(base, 5), shaded = Shade(base, -7);
  const QColor mid((lit.red() + shaded.red()) / 2, (lit.green() + shaded.green()) / 2,
                   (lit.blue() + shaded.blue()) / 2);
  return {lit, mid, mid, shaded};
}

}  // namespace

chessboard::BoardStyle RuvikBoardStyle() {
  chessboard::BoardStyle style;
  style.light = Lit({255, 255, 192});
  style.dark = Lit({192, 64, 0});
  return style;
}

}  // namespace ruvik
