#pragma once
// The Omble Chess board picture: the chess boards' picture of the art module in Omble's
// colours (squares shaded by four corners, warm light squares and burnt dark ones) with its
// resize handle, the buttons the game shows, and the scene the game shows on it, a sliding or
// dragged piece included.
#include "games/board/omble/omble_rules.h"
#include "games/board/ruvik/ruvik_slide.h"
#include "shell/art/art_chess_board.h"

#include <QPointF>

#include <cstddef>
#include <vector>

namespace omblechess {

shell::ChessBoardStyle OmbleBoardStyle();

inline shell::ChessSquare OnBoard(Square s) { return {s.col, s.row}; }
inline Square OfBoard(shell::ChessSquare s) { return {s.col, s.row}; }

// The buttons shown, bit i for button i.
unsigned ButtonMask(const OmbleGame& game);

// A move sliding: the position before it and each piece it moves (the piece on its origin, or
// a castling's king and rook) with its corner after every frame, 8 pixels a frame as the
// pieces of Ruvik Chess slide.
struct MoveSlide {
  struct Piece {
    std::uint8_t code = 0;
    Square from;
    std::vector<ruvik::BoardPoint> frames;
  };
  EnginePosition before{};
  std::vector<Piece> pieces;
  std::size_t frame = 0;
  std::size_t frames = 0;
  bool running() const { return frame < frames; }
};
MoveSlide SlideOfMove(const EnginePosition& before, const EngineMove& move, bool turned);

// What the board shows now; dragPoint is the dragged piece's centre in the 100 % board.
shell::ChessBoardScene SceneOf(const OmbleGame& game, const MoveSlide* slide, QPointF dragPoint);

}  // namespace omblechess
