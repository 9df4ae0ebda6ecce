#pragma once
// The computer's Jeskel player for Black: greedy over one move. A field is worth the White
// pieces in its row and column, unless the move would leave exactly one empty field in one of
// its lines while the other keeps at least one (White would take that line back at once);
// among equal worths a later field wins now and then. With nothing to take it plays a random
// empty field.
#include "games/lineup/jeskel/jeskel_board.h"
#include "games/lineup/lineup_search.h"
#include "shell/core/random.h"

namespace jeskel {

inline constexpr int kNoField = -1;
inline constexpr int kRandomTries = 100;

// What the field is worth to Black now.
int FieldGain(const JeskelBoard& board, int cell);

struct JeskelChoice {
  int cell = kNoField;  // kNoField: no empty field, or the scan was stopped
  bool stopped = false;
};

JeskelChoice ChooseJeskelField(const JeskelBoard& board, shell::RandomSource& random,
                               const lineup::SearchHooks& hooks = {});

}  // namespace jeskel
