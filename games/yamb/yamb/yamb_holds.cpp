/*
 * Turns a target cell into a set of held flags. ChooseDiceToHold counts the faces and picks a rule
 * by the cell's row: Min and Max judge each die against the sum of the dice, while the other rows
 * choose faces and mark them through HoldFace. HoldFace adds to the flags already set, so several
 * calls can build up one hold.
 */
#include "games/yamb/yamb/yamb_holds.h"

namespace yamb {

namespace {

// The face shown by the most dice; a tie goes to the higher face, or to the lower one.
int MostShown(const FaceCounts& faces, bool higherOnTie, int except = 0) {
  // While best is 0 the first allowed face is taken even if no die shows it, so the result is a
  // real face.
  int best = 0;
  for (int face = 1; face <= 6; ++face) {
    if (face == except) continue;
    if (best == 0 || faces[face] > faces[best] || (higherOnTie && faces[face] == faces[best])) best = face;
  }
  return best;
}

// Holds up to `count` free dice showing face, the first ones first.
void HoldFace(const YambGame& game, HeldDice& held, int face, int count) {
  for (int i = 0; i < game.DiceInPlay() && count > 0; ++i)
    if (game.dice[std::size_t(i)] == face && !held[std::size_t(i)]) {
      held[std::size_t(i)] = 1;
      --count;
    }
}

// At d = 0 the dice 1, 1, 2, 3, 4 sum to 11. With throws left the 4 is freed; the 3 is freed only
// in the free column, and there only if max - 11 is below 16.
void HoldMin(const YambGame& game, HeldDice& held, int column, int s, int d) {
  const bool throwsLeft = game.gYambThrow < game.throwsPerTurn;
  const int max = game.Value(CellOf(column, kMax));
  for (int i = 0; i < game.DiceInPlay(); ++i) {
    const int face = game.dice[std::size_t(i)];
    bool keep = true;
    if (face > 2 && (column == kFree || s >= 12 + d) && s >= 11 + d && max - s < 16) keep = false;
    if (throwsLeft && ((face > 3 && s >= 11 + d) || face == 6)) keep = false;
    held[std::size_t(i)] = keep ? 1 : 0;
  }
}

void HoldMax(const YambGame& game, HeldDice& held, int column, int s, int d) {
  const bool throwsLeft = game.gYambThrow < game.throwsPerTurn;
  const int min = game.Value(CellOf(column, kMin));
  for (int i = 0; i < game.DiceInPlay(); ++i) {
    const int face = game.dice[std::size_t(i)];
    // With d = 0, 3, 4, 5, 6, 6 sum to 24: outside the free column this keeps them all, and the
    // next line frees the 3 while throws are left.
    bool keep = face >= 5 || (s > 22 + d && column != kFree) || s > 25 + d || (s - min > 15 && min > 0);
    if (throwsLeft && (face == 1 || (face < 4 && s <= 25 + d))) keep = false;
    held[std::size_t(i)] = keep ? 1 : 0;
  }
}

// A Full cell of the top-down, bottom-up or free column that may still be written.
bool FullStillOpen(const YambGame& game) {
  for (int column : {kTopDown, kBottomUp, kFree}) {
    const int cell = CellOf(column, kFull);
    if (game.Writable(cell) && !game.Written(cell)) return true;
  }
  return false;
}

void HoldStraight(const YambGame& game, HeldDice& held, const FaceCounts& faces) {
  int low = 0;
  int high = 0;
  for (int face = 1; face <= 5; ++face) low += faces[face] > 0 ? 1 : 0;
  for (int face = 2; face <= 6; ++face) high += faces[face] > 0 ? 1 : 0;
  // A tie goes to 2 to 6: 2, 3, 4, 5, 5 scores four both ways, and the second 5 stays free.
  const int first = high < low ? 1 : 2;
  for (int face = first; face < first + 5; ++face) HoldFace(game, held, face, 1);
}

}  // namespace

HeldDice ChooseDiceToHold(const YambGame& game, int cell) {
  HeldDice held{};
  if (cell < 0 || cell >= kCells) return held;
  const FaceCounts faces = FaceCounts::Of(game.dice, game.DiceInPlay() - 1);
  const int d = game.SumAllowance();
  const int column = ColumnOf(cell);
  const int row = RowOf(cell);
  switch (row) {
    case kMin: HoldMin(game, held, column, faces.sum, d); break;
    case kMax: HoldMax(game, held, column, faces.sum, d); break;
    case kTriple: {
      const int face = MostShown(faces, true);
      const bool more = !FullStillOpen(game) && !game.wroteThisTurn;
      HoldFace(game, held, face, more ? kMaxDice : 3);
      break;
    }
    case kFull: {
      const int first = MostShown(faces, true);
      const int second = MostShown(faces, false, first);
      // A lone die of the second face is not held: 5, 5, 5, 2, 3 keeps just the 5s.
      if (faces[second] >= 2) HoldFace(game, held, second, 2);
      HoldFace(game, held, first, 3);
      break;
    }
    case kStraight: HoldStraight(game, held, faces); break;
    case kPoker: HoldFace(game, held, MostShown(faces, true), 4); break;
    case kYamb: HoldFace(game, held, MostShown(faces, true), 5); break;
    default: HoldFace(game, held, row + 1, kMaxDice); break;  // Ones to Sixes: every die of the face
  }
  return held;
}

}  // namespace yamb
