#pragma once
// The Omble Chess board picture: the chess windows' board in Omble's colours (squares shaded
// by four corners, warm light squares and burnt dark ones), its six buttons and the resize
// handle, and the scene the game shows, a sliding or dragged piece included.
#include "games/board/chessboard/chess_board_view.h"
#include "games/board/chessboard/chess_slide.h"
#include "games/board/omble/omble_rules.h"

#include <vector>

namespace omblechess {

chessboard::BoardStyle OmbleBoardStyle();

// The buttons shown, bit i for button i.
unsigned ButtonMask(const OmbleGame& game);

// The pieces a move slides: the piece on its origin, or a castling's king and rook.
struct PieceSlide {
  std::uint8_t code = 0;
  Square from, to;
  std::vector<chessboard::BoardPoint> frames;  // the piece's corner after each frame
};
std::vector<PieceSlide> SlidesOfMove(const EnginePosition& before, const EngineMove& move, bool turned);

// A move sliding: the position before it and how far the pieces are.
struct MoveSlide {
  EnginePosition before{};
  std::vector<PieceSlide> pieces;
  std::size_t frame = 0;
  std::size_t frames = 0;
};

// What the board shows now; dragPoint is the dragged piece's centre in the 100 % board.
chessboard::BoardScene SceneOf(const OmbleGame& game, const MoveSlide* slide, QPointF dragPoint);

}  // namespace omblechess
