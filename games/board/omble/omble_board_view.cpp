#include "games/board/omble/omble_board_view.h"

#include <algorithm>

namespace omblechess {

chessboard::BoardStyle OmbleBoardStyle() {
  chessboard::BoardStyle style;
  style.light = {{209, 160, 120}, {255, 192, 128}, {255, 192, 128}, {255, 255, 255}};
  style.dark = {{131, 66, 38}, {192, 64, 0}, {192, 64, 0}, {192, 117, 0}};
  // A king in check glows as its square turned inside out; a mated one in red.
  style.checkGlow = QColor(40, 120, 255);
  style.mateGlow = QColor(235, 20, 20);
  style.resizeHandle = true;
  return style;
}

unsigned ButtonMask(const OmbleGame& game) {
  unsigned mask = 0;
  for (int b = 0; b < kButtonCount; ++b)
    if (game.buttonShown(b)) mask |= 1u << b;
  return mask;
}

chessboard::MoveSlide SlideOfMove(const EnginePosition& before, const EngineMove& move, bool turned) {
  chessboard::MoveSlide slide;
  std::copy(std::begin(before.board), std::end(before.board), slide.before.begin());
  if (move.castling) {
    const int row = move.fromRow;
    const bool kingSide = move.castling == 1;
    const Square king{5, row}, rook{kingSide ? 8 : 1, row};
    if (PieceAt(before, king)) slide.add(PieceAt(before, king), king, {kingSide ? 7 : 3, row}, turned);
    if (PieceAt(before, rook)) slide.add(PieceAt(before, rook), rook, {kingSide ? 6 : 4, row}, turned);
    return slide;
  }
  const Square from{move.fromFile, move.fromRow}, to{move.toFile, move.toRow};
  if (from != to && PieceAt(before, from) && to.valid()) slide.add(PieceAt(before, from), from, to, turned);
  return slide;
}

chessboard::BoardScene SceneOf(const OmbleGame& game, const chessboard::MoveSlide* slide, QPointF dragPoint) {
  chessboard::BoardScene s;
  s.turned = game.flipped();
  s.board = game.position().board;
  s.markFrom = game.selected();
  s.markTo = game.lastTarget();
  s.buttons = ButtonMask(game);
  s.mate = game.mateShown();
  s.showMarker = !s.mate;
  s.userToMoveMarker = game.userToMove();
  s.markedKing = game.markedKing();
  s.status = QString::fromStdString(game.status());
  if (slide) {
    s.markFrom = s.markTo = s.markedKing = {};
    chessboard::ShowSlide(s, *slide);
  } else if (const int dragged = game.draggedPiece(); dragged && game.selected().valid()) {
    s.hidden.push_back(game.selected());
    const double half = chessboard::kSquarePixels / 2.0;
    s.floating.push_back({static_cast<std::uint8_t>(dragged), dragPoint - QPointF(half, half)});
  }
  return s;
}

}  // namespace omblechess
