#pragma once
// Quirkat on the 25 points of a 5 x 5 grid joined by lines: every point to its row and column
// neighbours, and the points whose row + column is even also to their diagonal neighbours.
// Twelve White pieces (-1) face twelve Black (+1); a piece steps along a line to a free
// neighbour or jumps along a line over an opponent piece onto the free point behind it, in
// every direction. Capturing is compulsory and goes on while the same piece can jump; a side
// that cannot move has lost. Murrow, one White piece hunting twelve Black, plays on the same
// grid with the same steps and jumps (murrow_rules.h).
#include "games/board/draughts/draughts_rules.h"

#include <array>

namespace quirkat {

using draughts::Board;
using draughts::Cell;
using draughts::Code;
using draughts::Path;
using draughts::Step;

inline constexpr int kSize = 5;
inline constexpr int kDrawLimit = 490;

// A point joined to its diagonal neighbours too.
constexpr bool HasDiagonals(Cell p) { return (p.row + p.col) % 2 == 0; }
// The eight directions in the grid's order: row step first, then column step, each -1, 0, 1.
inline constexpr std::array<Step, 8> kDirections{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
// Whether a line runs from the point in that direction.
constexpr bool OnLine(Cell p, Step d) { return d.dr == 0 || d.dc == 0 || HasDiagonals(p); }

class QuirkatRules : public draughts::DraughtsRules {
 public:
  int boardSize() const override { return kSize; }
  Board startPosition() const override;
  int drawLimit() const override { return kDrawLimit; }

  draughts::MoveStatus pieceStatus(const Board& board, int side, Cell cell) const override;
  std::vector<Cell> plainTargets(const Board& board, Cell from) const override;
  std::optional<Step> nextCaptureDir(const Board& board, const Path& chain,
                                     std::optional<Step> after) const override;
  double evaluate(const Board& board, int side, shell::RandomSource& random) const override;
};

}  // namespace quirkat
