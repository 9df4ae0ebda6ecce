/*
 * Turns a level's digit text into a start square and steps, checks such a text, and runs play and
 * replay on one board array. layOut rebuilds the board from the parsed path; afterwards clicks and
 * replay ticks both change it through moveWhite, which keeps white_, the array and the change
 * count in step. A click is judged by the board alone, so play need not follow the stored path.
 * replayTick does nothing until showSolution has set replaying_.
 */
#include "games/levels/vessaro/vessaro_rules.h"

#include <cstdlib>
#include <set>

namespace vessaro {

Square StepBy(Square from, int digit) {
  // Halving maps the digits to moves of -2 to 2: 0 takes 2 from x, 6 adds 1 to x, 9 adds 2 to y. 4
  // and 5 come out as no move.
  if (digit % 2 == 0) return {from.x + digit / 2 - 2, from.y};
  return {from.x, from.y + (digit - 1) / 2 - 2};
}

bool OnBoard(Square s) { return s.x >= 0 && s.x < kBoardSize && s.y >= 0 && s.y < kBoardSize; }

PathLevel ReadPathLevel(std::string_view text) {
  std::vector<int> numbers;
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t comma = text.find(',', at);
    if (comma == std::string_view::npos) comma = text.size();
    const std::string field(text.substr(at, comma - at));
    // Reading stops at the first empty or non-digit field and keeps the numbers before it; with
    // fewer than two, the start stays (0, 0).
    if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos) break;
    numbers.push_back(std::atoi(field.c_str()));
    at = comma + 1;
  }
  PathLevel level;
  if (numbers.size() >= 2) level.start = {numbers[0], numbers[1]};
  if (numbers.size() > 2) level.steps.assign(numbers.begin() + 2, numbers.end());
  return level;
}

std::vector<Square> PathCells(const PathLevel& level) {
  std::vector<Square> cells;
  Square at = level.start;
  for (int d : level.steps) cells.push_back(at = StepBy(at, d));
  return cells;
}

std::string CheckPathLevel(std::string_view text) {
  const PathLevel level = ReadPathLevel(text);
  // n single digits and their commas take 2n - 1 characters, so 13 numbers need 25; a longer field
  // or an unread tail breaks the equality.
  if (text.size() != 2 * (level.steps.size() + 2) - 1) return "not single digits between commas";
  for (int d : level.steps)
    if (d == 4 || d == 5) return "a step of " + std::to_string(d);
  if (level.steps.size() < 11 || level.steps.size() > 35) return std::to_string(level.steps.size()) + " steps";
  if (!OnBoard(level.start)) return "the start is off the board";
  std::set<int> seen = {kBoardSize * level.start.y + level.start.x};
  const std::vector<Square> cells = PathCells(level);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const Square s = cells[k];
    // Tested before the key is made: off the board, (8, 0) would share key 8 with (0, 1).
    if (!OnBoard(s)) return "step " + std::to_string(k + 1) + " leaves the board";
    if (!seen.insert(kBoardSize * s.y + s.x).second) return "step " + std::to_string(k + 1) + " comes back to a cell";
  }
  return "";
}

const shell::LevelVariant& VessaroLevelVariant() { return shell::LevelVariantOf(shell::LevelPuzzle::Vessaro); }

VessaroGame::VessaroGame(shell::RandomSource& random, const LevelTable& levels)
    : LevelGame(VessaroLevelVariant(), random), levels_(levels) {}

void VessaroGame::layOut(int level) {
  path_ = ReadPathLevel(levels_[static_cast<std::size_t>(level - 1)]);
  board_.fill(kEmpty);
  white_ = path_.start;
  if (OnBoard(white_)) put(white_, kWhite);
  for (const Square s : PathCells(path_))
    if (OnBoard(s)) put(s, kBlack);
  replayed_ = false;
  ++changes_;
}

int VessaroGame::blackCount() const {
  int count = 0;
  for (int c : board_) count += c == kBlack;
  return count;
}

void VessaroGame::moveWhite(Square to) {
  if (OnBoard(white_)) put(white_, kEmpty);
  white_ = to;
  if (OnBoard(white_)) put(white_, kWhite);
  ++changes_;
}

Effects VessaroGame::click(int x, int y) {
  const Square to{x, y};
  if (!takesClicks() || !OnBoard(to) || at(x, y) != kBlack) return {};
  const int dx = std::abs(x - white_.x), dy = std::abs(y - white_.y);
  // A diagonal offset gives 0 and is refused below, as is any distance over 2.
  const int distance = dx == 0 ? dy : dy == 0 ? dx : 0;
  if (distance < 1 || distance > 2) return {};
  moveWhite(to);
  Effects effects = {shell::WaitingSoundEffect(shell::SND_CLICK)};
  if (blackCount() == 0) {
    const Effects solved = solvedEnd();
    effects.insert(effects.end(), solved.begin(), solved.end());
  }
  return effects;
}

Effects VessaroGame::showSolution() {
  if (replaying_) return {};
  Effects effects = startLevel(level());
  // Set after startLevel, because layOut clears replayed_.
  replaying_ = true;
  replayed_ = true;
  ticks_ = 0;
  return effects;
}

Effects VessaroGame::replayTick() {
  if (!replaying_) return {};
  // The first call gives -1 and the second 0; with 11 steps, calls 2 to 12 walk and call 13 ends
  // the replay.
  const int step = ticks_++ - 1;  // the first tick is the second half of the opening wait
  if (step < 0) return {};
  if (step >= static_cast<int>(path_.steps.size())) {
    replaying_ = false;
    return {};
  }
  moveWhite(StepBy(white_, path_.steps[static_cast<std::size_t>(step)]));
  return {};
}

}  // namespace vessaro
