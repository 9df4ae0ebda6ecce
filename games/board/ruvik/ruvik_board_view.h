#pragma once
// The Ruvik Chess board picture: the chess windows' board in Ruvik's colours, cream and burnt
// orange squares, with the five replay buttons under it.
#include "games/board/chessboard/chess_board_view.h"
#include "games/board/ruvik/ruvik_rules.h"

namespace ruvik {

using chessboard::BoardScene;
using chessboard::FloatingPiece;
using chessboard::kBoardPixels;
using chessboard::SquareAtPoint;
using chessboard::ZoomedBoardPixels;

inline constexpr int kReplayButtons = 5;
inline constexpr unsigned kAllReplayButtons = (1u << kReplayButtons) - 1;

// The replay button under a point of the 100 % board, or -1.
inline int ButtonAtPoint(QPointF point) { return chessboard::ButtonAtPoint(point, kAllReplayButtons); }

chessboard::BoardStyle RuvikBoardStyle();

class BoardPainter : public chessboard::BoardPainter {
 public:
  BoardPainter() : chessboard::BoardPainter(RuvikBoardStyle()) {}
};

}  // namespace ruvik
