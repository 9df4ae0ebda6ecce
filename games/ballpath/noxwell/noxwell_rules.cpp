/*
 * Holds the levels of Noxwell, a check for them, and the play itself: a chosen ball slides until
 * something stops it or its home takes it in. ClickCell() selects a ball and then turns a click
 * elsewhere into a direction, making the first step at once; each further SlideStep() call moves
 * the ball by one cell. The state passes from Idle through Selected to Sliding and back, and
 * clicks are ignored during a slide. A ball that gets home is erased from the board, so the level
 * is solved when no ball is left.
 */
#include "games/ballpath/noxwell/noxwell_rules.h"

#include <cstdlib>
#include <vector>

namespace noxwell {
namespace {

// Level 1: a red ball under its home in the top wall, a blue one left of its home in the
// right wall.
Codes FirstLevel() {
  constexpr int kRows[6][6] = {{13, 13, 10, 13, 13, 13}, {13, 4, 0, 0, 0, 13}, {13, 0, 0, 0, 0, 9},
                               {13, 0, 0, 0, 0, 13},     {13, 13, 0, 3, 0, 13}, {0, 13, 13, 13, 13, 13}};
  Codes level{};
  // The small grid is set down 5 rows and 5 columns into the board, and the cells around it stay
  // 0. The blue home, 9 at row 2, column 5, lands at row 7, column 10.
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) level[static_cast<std::size_t>(IndexOf(r + 5, c + 5))] = static_cast<std::int16_t>(kRows[r][c]);
  return level;
}

// Levels 2 to 60, made by tools/noxwell_levels.
const Codes kMadeLevels[] = {
#include "data/noxwell/levels.inc"
};
// Stops the build if the included file does not hold exactly the levels that follow the first.
static_assert(std::size(kMadeLevels) == kLevelCount - 1);

bool OnView(int row, int column) { return row >= 1 && row <= 13 && column >= 1 && column <= 13; }

}  // namespace

// The longer distance decides, and a tie goes sideways. From (6, 6), a click on (9, 8) means down,
// as 3 > 2, while (8, 8) means right.
Step DirectionOf(Cell from, Cell to) {
  const int dr = to.row - from.row, dc = to.column - from.column;
  if (std::abs(dr) > std::abs(dc)) return to.row > from.row ? kDown : kUp;
  return to.column > from.column ? kRight : kLeft;
}

const std::array<Codes, kLevelCount>& LevelTable() {
  static const std::array<Codes, kLevelCount> table = [] {
    std::array<Codes, kLevelCount> t{};
    t[0] = FirstLevel();
    // Index n holds level n + 1, so the made levels are shifted by one.
    for (std::size_t n = 1; n < t.size(); ++n) t[n] = kMadeLevels[n - 1];
    return t;
  }();
  return table;
}

// Returns the first problem found as text, or an empty string for a good level.
std::string CheckLevel(const Codes& level) {
  int balls = 0;
  std::array<bool, kColourCount + 1> hasBall{}, hasHome{};
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column) {
      const int code = level[static_cast<std::size_t>(IndexOf(row, column))];
      const std::string where = " at " + std::to_string(row) + "," + std::to_string(column);
      // The range is tested first because the code is used as an array index below.
      if (code < 0 || code > kWall) return "code " + std::to_string(code) + where;
      if (code != 0 && !OnView(row, column)) return "a margin cell holds " + std::to_string(code) + where;
      if (IsBall(code)) ++balls, hasBall[static_cast<std::size_t>(code)] = true;
      if (IsHome(code)) hasHome[static_cast<std::size_t>(code - kColourCount)] = true;
    }
  if (balls < 2 || balls > 8) return std::to_string(balls) + " balls";
  // Only a ball without a home is an error; a home without balls is allowed.
  for (int colour = 1; colour <= kColourCount; ++colour)
    if (hasBall[static_cast<std::size_t>(colour)] && !hasHome[static_cast<std::size_t>(colour)])
      return "colour " + std::to_string(colour) + " has no home";
  // Every cell a ball could ever reach: empty and ball cells joined to a ball.
  std::array<bool, kCellCount> seen{};
  std::vector<int> todo;
  for (int i = 0; i < kCellCount; ++i)
    if (IsBall(level[static_cast<std::size_t>(i)])) seen[static_cast<std::size_t>(i)] = true, todo.push_back(i);
  while (!todo.empty()) {
    const int i = todo.back();
    todo.pop_back();
    const int row = i / kSide, column = i % kSide;
    // Tested before the neighbours are looked up, which keeps their rows and columns within 0 to
    // 14.
    if (!OnView(row, column)) return "a ball can leave the walls at " + std::to_string(row) + "," + std::to_string(column);
    for (const Step s : {kDown, kUp, kRight, kLeft}) {
      const int next = IndexOf(row + s.row, column + s.column);
      const int code = level[static_cast<std::size_t>(next)];
      if ((code == 0 || IsBall(code)) && !seen[static_cast<std::size_t>(next)])
        seen[static_cast<std::size_t>(next)] = true, todo.push_back(next);
    }
  }
  return {};
}

NoxwellGame::NoxwellGame(shell::RandomSource& random) : LevelGame(NoxwellLevelVariant(), random) {}

const shell::LevelVariant& NoxwellLevelVariant() { return shell::LevelVariantOf(shell::LevelPuzzle::Noxwell); }

// Selection and slide are dropped with the old board, since they point at cells whose contents
// have changed.
void NoxwellGame::setBoard(const Codes& codes) {
  board_ = codes;
  selected_ = moving_ = kNoCell;
  direction_ = kNoStep;
  state_ = SlideState::Idle;
}

// Keeps selected_ and state_ in step. When switching off, the cell passed in is not used.
void NoxwellGame::MarkCell(Cell cell, bool on) {
  selected_ = on ? cell : kNoCell;
  state_ = on ? SlideState::Selected : SlideState::Idle;
}

Effects NoxwellGame::ClickCell(int row, int column) {
  if (row < 0 || row >= kSide || column < 0 || column >= kSide) return {};
  const Cell clicked{row, column};
  switch (state_) {
    case SlideState::Sliding:
      return {};
    case SlideState::Selected:
      if (clicked == selected_) {
        MarkCell(selected_, false);
      } else if (IsBall(at(row, column))) {
        // A click on another ball moves the selection, so a ball cannot be sent off by clicking on
        // a second one.
        MarkCell(clicked, true);
      } else {
        // The order matters: direction and moving cell are read before MarkCell() clears the
        // selection, and Sliding is set after it, as it leaves the state at Idle.
        direction_ = DirectionOf(selected_, clicked);
        moving_ = selected_;
        MarkCell(selected_, false);
        state_ = SlideState::Sliding;
        return SlideStep();
      }
      return {};
    case SlideState::Idle:
      if (IsBall(at(row, column))) MarkCell(clicked, true);
      return {};
  }
  return {};
}

Effects NoxwellGame::EndSlide(int sound) {
  direction_ = kNoStep;
  moving_ = kNoCell;
  state_ = SlideState::Idle;
  if (sound == 0) return {};
  return {shell::SoundEffect(sound)};
}

Effects NoxwellGame::SlideStep() {
  if (state_ != SlideState::Sliding || direction_ == kNoStep) return {};
  const Cell next{moving_.row + direction_.row, moving_.column + direction_.column};
  if (next.row < 0 || next.row > kSide - 1 || next.column < 0 || next.column > kSide - 1) return EndSlide(0);
  const int ball = at(moving_.row, moving_.column), target = at(next.row, next.column);
  // Only the ball's own home takes it in; any other home stops it like a wall. For ball 4, cell 10
  // is home and 9 is an obstacle. The home stays on the board for further balls of its colour.
  if (target == HomeOf(ball)) {
    // The cell is emptied before EndSlide(), which forgets where the ball was, and before
    // AllBallsHome(), which would still find it.
    PutCell(moving_, 0);
    Effects effects = EndSlide(shell::SND_BOTTLE);
    if (AllBallsHome()) {
      const Effects solved = solvedEnd();
      effects.insert(effects.end(), solved.begin(), solved.end());
    }
    return effects;
  }
  if (target == 0) {
    PutCell(next, ball);
    PutCell(moving_, 0);
    moving_ = next;
    return {};
  }
  // Reached for a wall, another ball or a foreign home, also when the way is blocked from the
  // first step.
  return EndSlide(shell::SND_CLICK);
}

bool NoxwellGame::AllBallsHome() const {
  for (const std::int16_t code : board_)
    if (IsBall(code)) return false;
  return true;
}

}  // namespace noxwell
