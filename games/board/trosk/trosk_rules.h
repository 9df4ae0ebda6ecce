#pragma once
// Trosk: n white and n black knights on an n x n board among 2n coloured goal fields, n light
// blue ones for the white knights and n black ones for the black knights. Knights move as in
// chess onto empty fields and never eat. Solved when every white knight stands on a light blue
// field and every black knight on a black one. "Exchange positions" makes the knights' own
// starting fields the goals of the other colour; "Line up" asks the white knights into the
// bottom row and the black knights into the top row.
#include "games/board/chesspuzzle/chess_puzzle.h"

namespace trosk {

using shell::Effects;

inline constexpr std::int16_t kOutside = -1;
inline constexpr std::int16_t kEmpty = 0;
inline constexpr std::int16_t kWhiteKnight = 1;
inline constexpr std::int16_t kBlackKnight = 2;

// A field's goal: grey (no goal), light blue (a white knight's) or black (a black knight's).
enum class Goal : std::uint8_t { None, White, Black };
using Goals = std::array<Goal, chesspuzzle::kMostCells>;

enum class Variant { ExchangePositions, LineUp };

class TroskGame : public chesspuzzle::ChessPuzzle {
 public:
  explicit TroskGame(shell::RandomSource& random = shell::SharedRandom());

  void setVariant(Variant variant) { variant_ = variant; }
  Variant variant() const { return variant_; }

  const Goals& goals() const { return goals_; }
  Goal goal(int cell) const { return goals_[static_cast<std::size_t>(cell)]; }
  // The knights that stand on a field of their colour.
  int knightsHome() const;

  // Lays out a board and its goals by hand, as a new one.
  Effects setBoard(int side, const chesspuzzle::Cells& cells, const Goals& goals);

 private:
  void layOut(shell::RandomSource& random) override;
  bool holdsMovablePiece(int cell) const override;
  bool allows(int from, int to) const override;
  shell::PackSound make(int from, int to) override;
  bool settle() override;

  Variant variant_ = Variant::ExchangePositions;
  Goals goals_{};
};

}  // namespace trosk
