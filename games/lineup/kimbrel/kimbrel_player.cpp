/*
 * Searches by changing one working copy of the position and undoing each change, so every
 * placement and gift must be restored before the next is tried. PlaceAndGive starts at the root of
 * KimbrelSearch, which leaves its answer in rootChoice_; GiftOnly runs the gift loop itself and
 * searches the opponent's replies.
 */
#include "games/lineup/kimbrel/kimbrel_player.h"

namespace kimbrel {
namespace {

// The empty fields in the order they are tried: column by column, each from the top row down.
template <class Visit>
bool ForEachEmptyField(const KimbrelBoard& board, Visit visit) {
  for (int column = 0; column < kSide; ++column)
    for (int row = 0; row < kSide; ++row)
      if (board.At(column, row) == kEmpty && visit(column, row)) return true;
  return false;
}

}  // namespace

int SearchDepth(int level, int turnCount) { return level >= 3 && turnCount < 6 ? 2 : level; }

// Noise differs by at most 107 between moves, too little to outweigh a win score of 1000 or more.
int KimbrelPlayer::Noise(bool atRoot) { return atRoot ? random_.below(1000) % 108 - 54 : 0; }

KimbrelChoice KimbrelPlayer::PlaceAndGive(const KimbrelBoard& board, int depth) {
  board_ = board;
  rootChoice_ = {};
  if (board_.Next() != kEmpty) KimbrelSearch(depth, depth, kRootBound);
  return rootChoice_;
}

KimbrelChoice KimbrelPlayer::GiftOnly(const KimbrelBoard& board, int depth) {
  board_ = board;
  rootChoice_ = {};
  int best = kNoMoveScore;
  KimbrelChoice choice;
  for (int slot = 0; slot < kPileSlots; ++slot) {
    const int piece = board_.Pile[slot];
    if (piece == kEmpty) continue;
    board_.Pile[slot] = kEmpty;
    board_.Pile[kNextSlot] = piece;
    const int noise = Noise(true);
    // A search below the root plays nothing; its root is one level further down.
    const int value = noise - KimbrelSearch(depth - 1, depth, noise - best);
    if (value > best) {
      best = value;
      choice.slot = slot;
    }
    board_.Pile[slot] = piece;
    board_.Pile[kNextSlot] = kEmpty;
  }
  return choice;
}

int KimbrelPlayer::KimbrelSearch(int depth, int rootDepth, int bound) {
  const bool atRoot = depth == rootDepth;
  const int next = board_.Next();
  int winField = -1;
  // All fields are tried for a win before any gift is considered. The piece is put down only for
  // the test, since LineThrough reads the board.
  ForEachEmptyField(board_, [&](int column, int row) {
    const int field = FieldOf(column, row);
    board_.Board[field] = next;
    const bool wins = board_.LineThrough(column, row);
    board_.Board[field] = kEmpty;
    if (wins) winField = field;
    return wins;
  });
  if (winField >= 0) {
    if (atRoot) rootChoice_ = {winField, -1};
    // Adding the remaining depth makes an earlier win worth more: 1003 at depth 3 against 1001 at
    // depth 1.
    return depth + kWinScore;
  }
  if (depth <= 0) return 0;

  int best = kNoMoveScore;
  KimbrelChoice choice;
  ForEachEmptyField(board_, [&](int column, int row) {
    const int field = FieldOf(column, row);
    // Keeps a field even when the pile is empty, so the last piece can still be placed, with slot
    // -1 for no gift.
    if (choice.field < 0) choice.field = field;
    board_.Board[field] = next;
    board_.Pile[kNextSlot] = kEmpty;
    bool cut = false;
    for (int slot = 0; slot < kPileSlots && !cut; ++slot) {
      const int piece = board_.Pile[slot];
      if (piece == kEmpty) continue;
      board_.Pile[slot] = kEmpty;
      board_.Pile[kNextSlot] = piece;
      const int noise = Noise(atRoot);
      const int value = depth > 1 ? noise - KimbrelSearch(depth - 1, rootDepth, noise - best) : noise;
      board_.Pile[slot] = piece;
      board_.Pile[kNextSlot] = kEmpty;
      // A cut leaves choice alone, which is harmless below the root. At the root kRootBound is
      // higher than any value, so no cut happens there.
      if (value >= bound) {
        best = value;
        cut = true;
      } else if (value > best) {
        best = value;
        choice = {field, slot};
      }
    }
    // Runs after a cut as well, so the caller gets the position back unchanged.
    board_.Board[field] = kEmpty;
    board_.Pile[kNextSlot] = next;
    return cut;
  });
  if (atRoot) rootChoice_ = choice;
  return best;
}

}  // namespace kimbrel
