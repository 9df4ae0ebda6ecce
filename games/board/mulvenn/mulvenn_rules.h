#pragma once
// Mulvenn: an n x n board full of white knights but for one to three black knights (and, as an
// option, n less that many empty fields). Knights move as in chess: a black knight only onto a
// white knight, which it eats; a white knight only onto an empty field. Solved when no white
// knight is left. Every such board can be solved: while white knights are left, the knights
// reachable from one of them over empty fields meet a black knight somewhere, since the
// knight's moves join every field of a board of four or more.
#include "games/board/chesspuzzle/chess_puzzle.h"

namespace mulvenn {

using shell::Effects;

inline constexpr std::int16_t kOutside = -1;
inline constexpr std::int16_t kWhiteKnight = 1;
inline constexpr std::int16_t kBlackKnight = 2;
inline constexpr std::int16_t kEmpty = 3;

class MulvennGame : public chesspuzzle::ChessPuzzle {
 public:
  explicit MulvennGame(shell::RandomSource& random = shell::SharedRandom());

  // "Number of black knights", 1 to 3.
  void setBlackKnights(int count);
  int blackKnights() const { return blackKnights_; }
  // "Start also with empty fields".
  void setWithEmptyFields(bool on) { withEmptyFields_ = on; }
  bool withEmptyFields() const { return withEmptyFields_; }

  int count(std::int16_t code) const;

 private:
  void layOut(shell::RandomSource& random) override;
  bool holdsMovablePiece(int cell) const override;
  bool allows(int from, int to) const override;
  shell::PackSound make(int from, int to) override;
  bool settle() override;

  int blackKnights_ = 1;
  bool withEmptyFields_ = false;
};

}  // namespace mulvenn
