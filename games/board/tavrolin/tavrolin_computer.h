#pragma once
// The computer's Tavrolin player. It looks one move ahead: every legal move of the side to
// move is made on a copy of the board and the position scored, and the best move is played.
// A move that wins at once (the king onto a corner, or Black closing round the king) scores
// about 1000; any other move is weighed by the king's routes to the edges and corners, the
// danger round the king, the pieces of both sides and the threats on them, the attackers on
// each line, and a penalty for going back and forth, with a random part below 1/4. Of equal
// moves the first found is kept.
#include <optional>

#include "games/board/tavrolin/tavrolin_board.h"
#include "games/board/tavrolin/tavrolin_history.h"
#include "shell/core/random.h"

namespace tavrolin {

inline constexpr double kWinScore = 1000;

// The score of side making move on board as move number ply of the game whose records are
// history; higher is better for side. The board stays as it was.
double ScoreMove(const Board& board, const Move& move, int side, const MoveHistory& history, int ply,
                 shell::RandomSource& noise);

// The best move of side, or none when side has no move.
std::optional<Move> PickBestMove(const Board& board, int side, const MoveHistory& history, int ply,
                                 shell::RandomSource& noise);

}  // namespace tavrolin
