#include "games/board/omble/omble_board_view.h"

#include <algorithm>

namespace omblechess {
namespace {

using chessboard::kSquarePixels;
using chessboard::SquareCorner;

chessboard::BoardPoint CornerOf(Square s, bool turned) {
  const QPointF corner = SquareCorner(s, turned);
  return {static_cast<int>(corner.x()), static_cast<int>(corner.y())};
}

PieceSlide Slide(std::uint8_t code, Square from, Square to, bool turned) {
  const bool knight = code == 2 || code == 8;
  return {code, from, to, chessboard::SlideBetween(CornerOf(from, turned), CornerOf(to, turned), kSquarePixels, knight)};
}

}  // namespace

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

std::vector<PieceSlide> SlidesOfMove(const EnginePosition& before, const EngineMove& move, bool turned) {
  std::vector<PieceSlide> slides;
  if (move.castling) {
    const int row = move.fromRow;
    const bool kingSide = move.castling == 1;
    const Square king{5, row}, rook{kingSide ? 8 : 1, row};
    if (PieceAt(before, king)) slides.push_back(Slide(PieceAt(before, king), king, {kingSide ? 7 : 3, row}, turned));
    if (PieceAt(before, rook)) slides.push_back(Slide(PieceAt(before, rook), rook, {kingSide ? 6 : 4, row}, turned));
    return slides;
  }
  const Square from{move.fromFile, move.fromRow}, to{move.toFile, move.toRow};
  if (from == to || !PieceAt(before, from) || !to.valid()) return slides;
  slides.push_back(Slide(PieceAt(before, from), from, to, turned));
  return slides;
}

chessboard::BoardScene SceneOf(const OmbleGame& game, const MoveSlide* slide, QPointF dragPoint) {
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
    s.board = slide->before.board;
    s.markFrom = s.markTo = s.markedKing = {};
    for (const PieceSlide& piece : slide->pieces) {
      s.hidden.push_back(piece.from);
      QPointF corner = SquareCorner(piece.from, s.turned);
      if (slide->frame > 0 && !piece.frames.empty()) {
        const chessboard::BoardPoint at = piece.frames[std::min(slide->frame, piece.frames.size()) - 1];
        corner = QPointF(at.x, at.y);
      }
      s.floating.push_back({piece.code, corner});
    }
  } else if (const int dragged = game.draggedPiece(); dragged && game.selected().valid()) {
    s.hidden.push_back(game.selected());
    s.floating.push_back({static_cast<std::uint8_t>(dragged), dragPoint - QPointF(kSquarePixels / 2.0, kSquarePixels / 2.0)});
  }
  return s;
}

}  // namespace omblechess
