/*
 * Turns a level's texts into a board and a colour queue, and plays the player's clicks on them.
 * layOut empties the pairs' cells in the game's own copy of the texts, builds the board from the
 * rows and resets the queue and the path. ClickCell then asks refused whether the cell may be
 * taken, makes the whole change, and returns the sounds and any level end as effects. CheckLevel
 * uses the same steps on a copy to test a level's data.
 */
#include "games/levels/mabbren/mabbren_rules.h"

#include <algorithm>
#include <cstdlib>

namespace mabbren {
namespace {

// True for an empty text too, so callers test the length or emptiness themselves.
bool AllDigits(const std::string& text, char from, char to) {
  return std::all_of(text.begin(), text.end(), [&](char ch) { return ch >= from && ch <= to; });
}

}  // namespace

const std::string& LevelText(const LevelTexts& level, int k) {
  // Static, so that the reference returned for a missing text stays valid after the call.
  static const std::string none;
  return k >= 0 && k < static_cast<int>(level.size()) ? level[static_cast<std::size_t>(k)] : none;
}

int PairNumber(const std::string& text) {
  int value = 0;
  for (const char ch : text) {
    // Stops at the first character that is not a digit, and before the number can overflow: "12x"
    // gives 12, and "99999" stops at 9999, which is still far off the board.
    if (ch < '0' || ch > '9' || value > 1000) break;
    value = 10 * value + (ch - '0');
  }
  return value;
}

// In level 1 the pair "5", "4" turns the 4 at column 5 of row 4 into 0. Its other pairs are "0",
// "0" and name the top-left cell, which is empty already.
void ApplyPairs(LevelTexts& level) {
  for (int k = 0; k < kPairs; ++k) {
    const int column = PairNumber(LevelText(level, kFirstPairText + 2 * k));
    const int row = PairNumber(LevelText(level, kFirstPairText + 2 * k + 1));
    // The kRows test keeps a pair from writing into the sequence or the pair texts that follow the
    // rows.
    if (row >= kRows || row >= static_cast<int>(level.size())) continue;
    std::string& text = level[static_cast<std::size_t>(row)];
    if (column < static_cast<int>(text.size())) text[static_cast<std::size_t>(column)] = '0';
  }
}

ColourBoard BoardOf(const LevelTexts& level) {
  ColourBoard board{};
  for (int r = 0; r < kRows; ++r) {
    const std::string& text = LevelText(level, r);
    for (int c = 0; c < kColumns && c < static_cast<int>(text.size()); ++c) {
      const char ch = text[static_cast<std::size_t>(c)];
      board[static_cast<std::size_t>(IndexOf(r, c))] = static_cast<std::int8_t>(ch >= '0' && ch <= '9' ? ch - '0' : 0);
    }
  }
  return board;
}

std::string CheckLevel(const LevelTexts& level, int number) {
  // Must come first: the checks below index the texts directly.
  if (level.size() != static_cast<std::size_t>(kLevelTexts)) return std::to_string(level.size()) + " texts, not 21";
  for (int r = 0; r < kRows; ++r) {
    const std::string& row = level[static_cast<std::size_t>(r)];
    if (row.size() != static_cast<std::size_t>(kColumns) || !AllDigits(row, '0', '9'))
      return "row " + std::to_string(r) + " is not 19 digits";
  }
  const std::string& sequence = level[kSequenceText];
  if (sequence.size() != 20 || !AllDigits(sequence, '1', '7')) return "the sequence is not 20 digits from 1 to 7";
  for (int k = 0; k < kPairs; ++k) {
    const std::string& column = level[static_cast<std::size_t>(kFirstPairText + 2 * k)];
    const std::string& row = level[static_cast<std::size_t>(kFirstPairText + 2 * k + 1)];
    if (column.empty() || row.empty() || !AllDigits(column, '0', '9') || !AllDigits(row, '0', '9') ||
        PairNumber(column) >= kColumns || PairNumber(row) >= kRows)
      return "pair " + std::to_string(k) + " is off the board";
    // A pair of zeros serves as an unused pair, which holds only while the top-left cell is empty
    // anyway.
    if (PairNumber(column) == 0 && PairNumber(row) == 0 && level[0][0] != '0')
      return "pair " + std::to_string(k) + " empties the top-left cell, which holds something";
  }
  // Jewels are counted after the pairs are applied, since a pair may take one off the board.
  LevelTexts started = level;
  ApplyPairs(started);
  const ColourBoard board = BoardOf(started);
  const int jewels = static_cast<int>(std::count(board.begin(), board.end(), kJewel));
  const int wanted = number == 19 ? 6 : 1;
  if (jewels != wanted) return std::to_string(jewels) + " jewels, not " + std::to_string(wanted);
  if (number == 19 && std::count(board.begin(), board.begin() + kColumns, kJewel) != wanted)
    return "a jewel outside the top row";
  return {};
}

const shell::LevelVariant& MabbrenLevelVariant() { return shell::LevelVariantOf(shell::LevelPuzzle::Mabbren); }

MabbrenGame::MabbrenGame(shell::RandomSource& random, const LevelTable& levels)
    : LevelGame(MabbrenLevelVariant(), random), levels_(levels) {}

const LevelTexts& MabbrenGame::levelTexts(int level) const {
  static const LevelTexts none;
  // Level 0 wraps to a huge index, so the one comparison below covers both ends of the range.
  const std::size_t index = static_cast<std::size_t>(level - 1);
  return index < levels_.size() ? levels_[index] : none;
}

void MabbrenGame::layOut(int level) {
  const std::size_t index = static_cast<std::size_t>(level - 1);
  // The pairs empty their cells in the stored texts, so a second start changes nothing more.
  if (index < levels_.size()) ApplyPairs(levels_[index]);
  const LevelTexts& texts = levelTexts(level);
  colorSeq_ = LevelText(texts, kSequenceText);
  seqPos_ = 1;
  board_ = BoardOf(texts);
  pathStarted_ = false;
  // Means nothing until pathStarted_ is set; refused does not look at it before then.
  curCell_ = 0;
  ++changes_;
}

int MabbrenGame::QueueColour(int box) const {
  // Positions count from 1. With seqPos_ at 11, box 2 shows position 13 and box 3 is blank, though
  // the sequence text runs on to 20 digits.
  const int position = seqPos_ + box;
  if (position > kUsableColours || position > static_cast<int>(colorSeq_.size())) return 0;
  const char ch = colorSeq_[static_cast<std::size_t>(position - 1)];
  return ch >= '1' && ch <= '7' ? ch - '0' : 0;
}

// The first cell must lie in the bottom row, index 171 or more, and each later one must touch the
// cell taken last.
bool MabbrenGame::refused(int index, int cellCode) const {
  if (!pathStarted_ && index < kBottomRowStart) return true;
  if (pathStarted_ && !Neighbours(index, curCell_)) return true;
  return cellCode != workingColour() && cellCode != kChanger && cellCode != kJewel;
}

Effects MabbrenGame::ClickCell(int index) {
  const int cellCode = code(index);
  // An index off the board reads as kEmpty and also ends here, so the write to board_ below stays
  // in range.
  if (ended() || cellCode == kEmpty) return {};
  if (refused(index, cellCode)) return {shell::SoundEffect(shell::SND_O_NO)};
  // The whole change comes before the first sound, which lets pending clicks in.
  bool usedUp = false;
  if (cellCode == kChanger) {
    ++seqPos_;
    // A changer taken at position 13 moves to 14: its own sound comes first, then the failed end.
    if (seqPos_ > kUsableColours) {
      seqPos_ = kUsableColours + 1;
      usedUp = true;
    }
  }
  board_[static_cast<std::size_t>(index)] = kEmpty;
  curCell_ = index;
  pathStarted_ = true;
  ++changes_;
  if (cellCode == kJewel) return solvedEnd();
  Effects effects = {shell::SoundEffect(cellCode == kChanger ? shell::SND_YAHOO : shell::SND_BOTTLE)};
  if (usedUp) {
    const Effects end = failedEnd();
    effects.insert(effects.end(), end.begin(), end.end());
  }
  return effects;
}

}  // namespace mabbren
