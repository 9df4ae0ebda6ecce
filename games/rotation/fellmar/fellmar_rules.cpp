/*
 * Keeps the row of pieces and moves them. SetupRow makes or restores a start, ClickPiece moves one
 * piece to where TargetOf sends it, and both end in DrawFields, which tests for the win. That test
 * sets the lock, so a solved row takes no clicks until the next SetupRow.
 */
#include "games/rotation/fellmar/fellmar_rules.h"

#include <cmath>

namespace fellmar {
namespace {

// 2, 3 or 4, from a draw rounded to the nearest whole number, halves to even.
int PieceCount(shell::RandomSource& random) {
  // A draw of 0.125 gives 12.5, rounds to 12, leaves remainder 0 and so means 2 pieces.
  return int(std::nearbyint(double(random.rnd()) * 100.0)) % 3 + 2;
}

}  // namespace

Row StartRow(int whites, int blacks) {
  Row row{};
  // Fills outwards from the middle, so StartRow(2, 3) puts whites on 3 and 2 and blacks on 5, 6
  // and 7. Pieces beyond four a side are dropped.
  for (int i = kMiddle - 1; i >= 0 && whites > 0; --i, --whites) row[std::size_t(i)] = kWhite;
  for (int i = kMiddle + 1; i < fieldCount && blacks > 0; ++i, --blacks) row[std::size_t(i)] = kBlack;
  return row;
}

bool IsFreeField(const Row& row, int position) {
  return position >= 0 && position < fieldCount && row[std::size_t(position)] == kEmpty;
}

bool RowSwapped(const Row& row) {
  // These starting values make a row that lacks either colour count as swapped.
  int lastBlack = -1, firstWhite = fieldCount;
  for (int i = 0; i < fieldCount; ++i) {
    if (row[std::size_t(i)] == kBlack) lastBlack = i;
    if (row[std::size_t(i)] == kWhite && firstWhite == fieldCount) firstWhite = i;
  }
  return lastBlack < firstWhite;
}

int TargetOf(const Row& row, int field) {
  if (field < 0 || field >= fieldCount || row[std::size_t(field)] == kEmpty) return -1;
  const int ahead = row[std::size_t(field)] == kWhite ? 1 : -1;
  if (IsFreeField(row, field + ahead)) return field + ahead;
  // Reached only when the next field is taken or off the row. IsFreeField checks the range, so
  // looking past an end is harmless.
  if (IsFreeField(row, field + 2 * ahead)) return field + 2 * ahead;
  return -1;
}

FellmarGame::FellmarGame() = default;

Effects FellmarGame::SetupRow(bool newStart, shell::RandomSource& random) {
  locked_ = true;
  if (newStart) {
    // Two separate statements fix the order of the draws, which function arguments would leave
    // open.
    const int whites = PieceCount(random);
    const int blacks = PieceCount(random);
    startState_ = StartRow(whites, blacks);
  }
  fieldState_ = startState_;
  locked_ = false;
  moveCount_ = 0;
  Effects effects{shell::CaptionEffect("")};
  for (const auto& e : DrawFields()) effects.push_back(e);
  return effects;
}

Effects FellmarGame::ClickPiece(int field) {
  if (locked_) return {};
  const int target = TargetOf(fieldState_, field);
  if (target < 0) return {};
  fieldState_[std::size_t(target)] = fieldState_[std::size_t(field)];
  fieldState_[std::size_t(field)] = kEmpty;
  ++moveCount_;
  Effects effects = DrawFields();
  // DrawFields has just updated the lock, so a winning move gets the ovation without the click
  // sound.
  if (!locked_) effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  return effects;
}

Effects FellmarGame::DrawFields() {
  locked_ = RowSwapped(fieldState_);
  if (!locked_) return {};
  return {shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

}  // namespace fellmar
