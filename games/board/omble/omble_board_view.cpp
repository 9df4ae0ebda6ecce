/*
 * Turns the state of an Omble game into a scene for the shared chess board picture. SlideOfMove
 * works out in advance the path of each piece a move shifts, and SceneOf draws either a frame of
 * that slide, the piece being dragged or the plain position. The caller owns the slide and
 * advances its frame; SceneOf just reads it.
 */
#include "games/board/omble/omble_board_view.h"

#include <algorithm>

namespace omblechess {
namespace {

ruvik::BoardPoint CornerOf(Square s, bool turned) {
  const QPointF corner = shell::ChessSquareCorner(OnBoard(s), turned);
  return {static_cast<int>(corner.x()), static_cast<int>(corner.y())};
}

void AddSlide(MoveSlide& slide, std::uint8_t code, Square from, Square to, bool turned) {
  const ruvik::BoardPoint a = CornerOf(from, turned), b = CornerOf(to, turned);
  const int squares = shell::kChessSquarePixels;
  const bool knight = code == 2 || code == 8;
  // The step comes from screen corners, not from files and rows, so it already follows a turned
  // board. Dividing by the square size gives whole squares.
  const ruvik::SlideStep step = ruvik::SlideStepFor((b.x - a.x) / squares, (b.y - a.y) / squares, knight);
  slide.pieces.push_back({code, from, ruvik::SlideFrames(a, b, step)});
  // The longest path sets the length of the slide: castling on the queen's side, the rook crosses
  // three squares and the king two.
  slide.frames = std::max(slide.frames, slide.pieces.back().frames.size());
}

}  // namespace

shell::ChessBoardStyle OmbleBoardStyle() {
  shell::ChessBoardStyle style;
  style.light = {{209, 160, 120}, {255, 192, 128}, {255, 192, 128}, {255, 255, 255}};
  style.dark = {{131, 66, 38}, {192, 64, 0}, {192, 64, 0}, {192, 117, 0}};
  style.resizeHandle = true;
  return style;
}

unsigned ButtonMask(const OmbleGame& game) {
  unsigned mask = 0;
  for (int b = 0; b < kButtonCount; ++b)
    if (game.buttonShown(b)) mask |= 1u << b;
  return mask;
}

MoveSlide SlideOfMove(const EnginePosition& before, const EngineMove& move, bool turned) {
  MoveSlide slide;
  slide.before = before;
  // For castling only the row is taken from the move; the files are fixed, king 5 to 7 with rook 8
  // to 6, or king 5 to 3 with rook 1 to 4. A value of 1 means the king's side, any other nonzero
  // value the queen's.
  if (move.castling) {
    const int row = move.fromRow;
    const bool kingSide = move.castling == 1;
    const Square king{5, row}, rook{kingSide ? 8 : 1, row};
    if (PieceAt(before, king)) AddSlide(slide, PieceAt(before, king), king, {kingSide ? 7 : 3, row}, turned);
    if (PieceAt(before, rook)) AddSlide(slide, PieceAt(before, rook), rook, {kingSide ? 6 : 4, row}, turned);
    return slide;
  }
  const Square from{move.fromFile, move.fromRow}, to{move.toFile, move.toRow};
  // A move without a piece or a real target yields a slide of no frames, so running() is false
  // from the start.
  if (from != to && PieceAt(before, from) && to.valid()) AddSlide(slide, PieceAt(before, from), from, to, turned);
  return slide;
}

shell::ChessBoardScene SceneOf(const OmbleGame& game, const MoveSlide* slide, QPointF dragPoint) {
  shell::ChessBoardScene s;
  s.turned = game.flipped();
  s.board = game.position().board;
  s.markFrom = OnBoard(game.selected());
  s.markTo = OnBoard(game.lastTarget());
  s.icons = ButtonMask(game);
  s.mate = game.mateShown();
  s.showMarker = !s.mate;
  s.userToMoveMarker = game.userToMove();
  s.markedKing = OnBoard(game.markedKing());
  s.status = QString::fromStdString(game.status());
  // A slide takes precedence over a drag. The board goes back to the position before the move, and
  // the marks are cleared because they belong to the game's current position.
  if (slide) {
    s.board = slide->before.board;
    s.markFrom = s.markTo = s.markedKing = {};
    for (const MoveSlide::Piece& piece : slide->pieces) {
      s.hidden.push_back(OnBoard(piece.from));
      QPointF corner = shell::ChessSquareCorner(OnBoard(piece.from), s.turned);
      if (slide->frame > 0 && !piece.frames.empty()) {
        // Frame 0 shows the piece on its origin and frame k uses entry k - 1. The min holds a
        // piece with a shorter path at its end while the other finishes.
        const ruvik::BoardPoint at = piece.frames[std::min(slide->frame, piece.frames.size()) - 1];
        corner = QPointF(at.x, at.y);
      }
      s.floating.push_back({piece.code, corner});
    }
  } else if (const int dragged = game.draggedPiece(); dragged && game.selected().valid()) {
    // The scene wants the top left corner, while dragPoint is the centre of the piece, hence half
    // a square less each way.
    const double half = shell::kChessSquarePixels / 2.0;
    s.hidden.push_back(OnBoard(game.selected()));
    s.floating.push_back({static_cast<std::uint8_t>(dragged), dragPoint - QPointF(half, half)});
  }
  return s;
}

}  // namespace omblechess
