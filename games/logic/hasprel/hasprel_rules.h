#pragma once
// Hasprel: an 8 x 8 board of two-sided pieces. A move picks a piece and one of eight directions;
// that piece and every piece beyond it to the board's edge turn over. A game starts from an
// all-white board scrambled by 7 to 9 moves, and is won when the board is white again.
#include <array>
#include <string>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace hasprel {

using shell::Effects;

inline constexpr int kSide = 8;
inline constexpr int kWhite = 0;
inline constexpr int kDark = 1;
inline constexpr int kMaxDraws = 10000;  // draws of one scramble before it is drawn again
using Board = std::array<std::array<int, kSide>, kSide>;  // [y][x]

struct Move {
  int x, y, dx, dy;
  friend bool operator==(const Move&, const Move&) = default;
};

inline bool OnBoard(int x, int y) { return x >= 0 && y >= 0 && x < kSide && y < kSide; }
// Turns the piece at (x, y) and every one beyond it in (dx, dy) to the edge.
void ApplyMove(Board& board, const Move& move);
// True when the two moves run in the same or opposite directions along one line.
bool OnOneLine(const Move& a, const Move& b);

// The direction pad's eight hot squares, in the pad's pixels, bounds included.
struct HotSquare {
  int dx, dy, xFrom, xTo, yFrom, yTo;
};
inline constexpr std::array<HotSquare, 8> kPadSquares{{
    {0, -1, 33, 51, 0, 18},
    {-1, -1, 10, 28, 10, 28},
    {1, -1, 56, 74, 10, 28},
    {-1, 0, 0, 18, 35, 53},
    {1, 0, 66, 84, 35, 53},
    {-1, 1, 10, 28, 59, 77},
    {1, 1, 56, 74, 59, 77},
    {0, 1, 33, 51, 70, 88},
}};
// The hot square holding the pad's pixel (x, y), or null off them all.
const HotSquare* PadSquareAt(int x, int y);

class HasprelGame {
 public:
  explicit HasprelGame(shell::RandomSource& random = shell::SharedRandom()) : random_(random) {}

  // "New Game": a new scramble.
  Effects newGame();
  // "Retry the same Game": the same scramble again.
  Effects retry();
  // A press on the cell (x, y) selects its piece.
  Effects selectPiece(int x, int y);
  // A press on the direction pad: the ray from the selected piece.
  Effects applyDirection(int dx, int dy);

  const Board& board() const { return board_; }
  const std::vector<Move>& scramble() const { return scramble_; }
  int selX() const { return selX_; }
  int selY() const { return selY_; }
  int moves() const { return moves_; }
  bool gameOver() const { return gameOver_; }
  // The counter: the moves made, "/" and the scrambling moves.
  std::string counter() const;
  // How many draws the last scramble took, the rejected ones included.
  int lastDraws() const { return lastDraws_; }

 private:
  void drawScramble();
  Effects start();

  shell::RandomSource& random_;
  Board board_{};
  std::vector<Move> scramble_;
  int selX_ = -1;
  int selY_ = -1;
  int moves_ = 0;
  bool gameOver_ = true;
  int lastDraws_ = 0;
};

}  // namespace hasprel
