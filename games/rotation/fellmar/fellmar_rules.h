#pragma once
// Fellmar 1D, a one-player side-swapping puzzle on a row of nine fields: two to four white
// pieces left of the empty middle field and two to four black ones right of it. White moves only
// right and black only left, one field onto an empty one or two by jumping over one piece.
// Solved when every black piece stands left of every white one.
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>

namespace fellmar {

using shell::Effects;

inline constexpr int fieldCount = 9;
inline constexpr int kMiddle = 4;
inline constexpr int kEmpty = 0;
inline constexpr int kWhite = 1;
inline constexpr int kBlack = 2;

using Row = std::array<int, fieldCount>;

// A start with that many whites and blacks next to the middle field.
Row StartRow(int whites, int blacks);
bool IsFreeField(const Row& row, int position);
// The last black piece stands left of the first white one.
bool RowSwapped(const Row& row);
// Where the piece on `field` goes: the next field ahead when free, else the one after it when
// free; -1 when it cannot move (or the field is empty).
int TargetOf(const Row& row, int field);

class FellmarGame {
 public:
  FellmarGame();

  const Row& fieldState() const { return fieldState_; }
  const Row& startState() const { return startState_; }
  int moveCount() const { return moveCount_; }
  bool locked() const { return locked_; }

  // A new start ("New Game") or the kept one ("Retry the same Game"); the caption cleared.
  Effects SetupRow(bool newStart, shell::RandomSource& random);
  Effects ClickPiece(int field);

  Row& rowForTests() { return fieldState_; }

 private:
  Effects DrawFields();

  Row fieldState_{};
  Row startState_ = StartRow(2, 2);
  int moveCount_ = 0;
  bool locked_ = true;
};

}  // namespace fellmar
