#pragma once
// Checkers on 8 x 8 squares: men step and jump diagonally forward, kings both ways, one square
// at a time; capturing is compulsory and goes on while the same piece can jump; a man that ends
// its move on the far row is crowned. Codes: -1 White man, -2 White king, 1 Black man, 2 Black
// king; White starts on rows 0 to 2 and moves towards row 7.
#include "games/board/draughts/draughts_rules.h"

namespace checkers {

using draughts::Board;
using draughts::Cell;
using draughts::Code;
using draughts::Path;
using draughts::Step;

inline constexpr int kSize = 8;
inline constexpr int kDrawLimit = 500;

class CheckersRules final : public draughts::DraughtsRules {
 public:
  int boardSize() const override { return kSize; }
  Board startPosition() const override;
  int drawLimit() const override { return kDrawLimit; }

  draughts::MoveStatus pieceStatus(const Board& board, int side, Cell cell) const override;
  std::vector<Cell> plainTargets(const Board& board, Cell from) const override;
  std::optional<Step> nextCaptureDir(const Board& board, const Path& chain,
                                     std::optional<Step> after) const override;
  Code codeAfterMove(Code code, Cell to, int side) const override;
  double evaluate(const Board& board, int side, shell::RandomSource& random) const override;
};

// The directions a piece of that code moves in, in the order it tries them: a king up-left,
// up-right, down-right, down-left; a man its two forward directions, the lower column first.
std::vector<Step> PieceDirections(Code code);
// The far row of a side, where its men are crowned.
constexpr int FarRow(int side) { return 7 - 7 * side; }

}  // namespace checkers
