#pragma once
// The Omble Chess board picture: the chess windows' board in Omble's colours (squares shaded
// by four corners, warm light squares and burnt dark ones), its six buttons and the resize
// handle, and the scene the game shows, a sliding or dragged piece included.
#include "games/board/chessboard/chess_board_view.h"
#include "games/board/omble/omble_rules.h"

namespace omblechess {

chessboard::BoardStyle OmbleBoardStyle();

// The buttons shown, bit i for button i.
unsigned ButtonMask(const OmbleGame& game);

// A move's slide: the piece on its origin, or a castling's king and rook.
chessboard::MoveSlide SlideOfMove(const EnginePosition& before, const EngineMove& move, bool turned);

// What the board shows now; dragPoint is the dragged piece's centre in the 100 % board.
chessboard::BoardScene SceneOf(const OmbleGame& game, const chessboard::MoveSlide* slide, QPointF dragPoint);

}  // namespace omblechess
