/*
 * Holds the state of both puzzle types and answers clicks with the effects to show and play.
 * newGame lays out the restored position and shows Continue; clickField refuses moves while it is
 * shown, and pressContinue mixes the board. A click that shifts a line goes on to afterMove, which
 * counts it and checks for the end. The mixing uses the player's own ShiftRow, ShiftColumn and
 * ShiftLine, so their refusals apply there too.
 */
#include "games/sliding/mallovik/mallovik_rules.h"

#include <string>

namespace mallovik {
namespace {

// A deal that keeps coming out solved is given up after this many tries and pushed off home.
constexpr int kMostDeals = 64;
// The type 2 scramble's passes until the board differs from the goal.
constexpr int kMostPasses = 64;

bool IsColumnPlunger(int item) { return (item >= 16 && item <= 19) || (item >= 24 && item <= 27); }
bool IsRowPlunger(int item) { return (item >= 20 && item <= 23) || (item >= 28 && item <= 31); }

// Moves the seven cells of a span one step: towards its last cell when its first is occupied,
// else towards its first. 1 when it moved towards the last cell, -1 otherwise.
int PushSpan(int* const cells[7]) {
  // A span holds six items and one gap at either end. With the first cell occupied the gap is the
  // last cell, so nothing is overwritten, and the next push of the same line takes it back.
  if (*cells[0] != kEmpty) {
    for (int i = 6; i >= 1; --i) *cells[i] = *cells[i - 1];
    *cells[0] = kEmpty;
    return 1;
  }
  for (int i = 0; i < 6; ++i) *cells[i] = *cells[i + 1];
  *cells[6] = kEmpty;
  return -1;
}

}  // namespace

MallovikGame::MallovikGame(shell::RandomSource& random) : random_(&random) { SetUpType1(); }

Effects MallovikGame::setVariant(int variant) {
  if (variant != kType1 && variant != kType2) return {};
  variant_ = variant;
  return newGame();
}

Effects MallovikGame::newGame() {
  locked_ = true;
  moveCount_ = 0;
  if (variant_ == kType1) {
    SetUpType1();
  } else {
    SetUpType2Goal();
  }
  continueShown_ = true;
  locked_ = false;
  return {shell::CaptionEffect("")};
}

Effects MallovikGame::pressContinue() {
  if (!continueShown_) return {};
  // Cleared before the scramble, because ShiftLine refuses every move while Continue is shown.
  continueShown_ = false;
  if (variant_ == kType1) {
    ShuffleType1();
  } else {
    ScrambleType2();
  }
  return {};
}

Effects MallovikGame::clickField(int k) {
  if (continueShown_ || locked_) return {};
  if (variant_ == kType1) {
    if (k < 0 || k >= kItems || shiftType1(k) == 0) return {};
    return afterMove(IsSolvedType1());
  }
  if (k < 0 || k >= gridSide * gridSide || ShiftLine(k / gridSide, k % gridSide) == 0) return {};
  return afterMove(IsGoalReached());
}

Effects MallovikGame::afterMove(bool solved) {
  ++moveCount_;
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  // A solved board stays locked, so clickField refuses further clicks until a new layout is set
  // up.
  locked_ = solved;
  if (solved) {
    effects.push_back(shell::CaptionEffect("M " + std::to_string(moveCount_) + " :-)"));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
  }
  return effects;
}

// --- type 1

void MallovikGame::SetUpType1() {
  slots_.fill(kEmpty);
  for (int i = 0; i < 4; ++i) {
    for (int r = 0; r < 4; ++r) at(r + 2, i + 2) = 4 * r + i;
    at(6, i + 2) = 16 + i;
    at(i + 2, 6) = 20 + i;
    at(1, i + 2) = 24 + i;
    at(i + 2, 1) = 28 + i;
  }
}

int MallovikGame::shiftType1(int item) {
  if (item >= 16 && item <= 19) return ShiftColumn(item - 16);
  if (item >= 20 && item <= 23) return ShiftRow(item - 20);
  if (item >= 24 && item <= 27) return ShiftColumn(item - 24);
  if (item >= 28 && item <= 31) return ShiftRow(item - 28);
  return 0;  // a block
}

int MallovikGame::ShiftRow(int fieldRow) {
  if (fieldRow < 0 || fieldRow > 3) return 0;
  // At home the plungers stand in grid columns 1 and 6. Even rows span columns 1 to 7 and leave
  // home to the right, odd rows 0 to 6 and to the left. In ShiftColumn even columns leave upwards,
  // odd ones downwards.
  const int row = fieldRow + 2, first = fieldRow % 2 == 0 ? 1 : 0;
  int* cells[7];
  for (int i = 0; i < 7; ++i) cells[i] = &at(row, first + i);
  // Column 0 pushed up brings its lower plunger into grid row 5 and so blocks field row 3. Cell 0
  // of the span lies outside the field columns and needs no test.
  for (int i = 1; i < 7; ++i)
    if (IsColumnPlunger(*cells[i])) return 0;
  return PushSpan(cells);
}

int MallovikGame::ShiftColumn(int fieldColumn) {
  if (fieldColumn < 0 || fieldColumn > 3) return 0;
  const int column = fieldColumn + 2, first = fieldColumn % 2 == 0 ? 0 : 1;
  int* cells[7];
  for (int i = 0; i < 7; ++i) cells[i] = &at(first + i, column);
  for (int i = 1; i < 7; ++i)
    if (IsRowPlunger(*cells[i])) return 0;
  return PushSpan(cells);
}

bool MallovikGame::IsSolvedType1() const {
  // A line off home has a plunger in the outer ring, so an empty ring means all eight lines are
  // home. The rows may show their digits in any order.
  for (int i = 2; i <= 5; ++i)
    if (slot(0, i) != kEmpty || slot(7, i) != kEmpty || slot(i, 0) != kEmpty || slot(i, 7) != kEmpty) return false;
  for (int r = 2; r <= 5; ++r)
    for (int c = 3; c <= 5; ++c) {
      if (!IsBlock(slot(r, c)) || !IsBlock(slot(r, 2))) return false;
      if (DigitOfItem(slot(r, c)) != DigitOfItem(slot(r, 2))) return false;
    }
  return true;
}

void MallovikGame::ShuffleType1() {
  redeals_ = 0;
  for (int deal = 0; deal < kMostDeals; ++deal) {
    std::array<int, 16> pool{};
    for (int b = 0; b < 16; ++b) pool[static_cast<std::size_t>(b)] = b;
    int size = 16;
    for (int& cell : slots_) {
      if (!IsBlock(cell)) continue;
      const int k = random_->below(size);
      cell = pool[static_cast<std::size_t>(k)];
      pool[static_cast<std::size_t>(k)] = pool[static_cast<std::size_t>(size - 1)];
      if (size > 1) --size;
    }
    for (int i = 0; i < 4; ++i) {
      if (random_->below(2) == 1) ShiftRow(i);
      if (random_->below(2) == 1) ShiftColumn(i);
    }
    // A solved field has every line home, so the next deal and the final push start from there.
    if (!IsSolvedType1()) return;
    ++redeals_;
  }
  ShiftRow(0);  // off home, so the field is not solved whatever the blocks show
}

void MallovikGame::setSlots(const Slots& slots) {
  slots_ = slots;
  variant_ = kType1;
  continueShown_ = false;
  locked_ = false;
  moveCount_ = 0;
}

// --- type 2

void MallovikGame::SetUpType2Goal() {
  layoutKind_ = random_->below(100) % 2;
  goal_.fill(0);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) goal_[static_cast<std::size_t>(r * gridSide + c)] = 1;
  // The reduced layouts drop the centre, leaving eight discs, or the corners, leaving a cross
  // where only the middle row and column hold the three discs a move needs.
  if (layoutKind_ == 1) {
    reducedKind_ = random_->below(100) % 2;
    if (reducedKind_ == 0) {
      goal_[2 * gridSide + 2] = 0;
    } else {
      for (int cell : {1 * gridSide + 1, 1 * gridSide + 3, 3 * gridSide + 1, 3 * gridSide + 3})
        goal_[static_cast<std::size_t>(cell)] = 0;
    }
  }
  int number = 0;
  for (int& value : goal_)
    if (value != 0) value = ++number;
  board_ = goal_;
}

int MallovikGame::ShiftLine(int row, int column) {
  if (continueShown_ || row < 0 || row >= gridSide || column < 0 || column >= gridSide) return 0;
  // The line moves towards the clicked cell, which must be empty or its disc would be overwritten.
  if (disc(row, column) != 0) return 0;
  const bool vertical = (row == 0 || row == 4) && column >= 1 && column <= 3;
  const bool horizontal = (column == 0 || column == 4) && row >= 1 && row <= 3;
  if (!vertical && !horizontal) return 0;  // a corner or a field cell
  int* line[gridSide];
  for (int i = 0; i < gridSide; ++i) line[i] = vertical ? &disc(i, column) : &disc(row, i);
  int discs = 0;
  for (int* cellOf : line) discs += *cellOf != 0;
  // In the full layout, column 1 moved up leaves row 3 with two discs, so that row is stuck until
  // the column comes back.
  if (discs != 3) return 0;
  if ((vertical ? row : column) == 0) {
    for (int i = 0; i < gridSide - 1; ++i) *line[i] = *line[i + 1];
    *line[gridSide - 1] = 0;
  } else {
    for (int i = gridSide - 1; i >= 1; --i) *line[i] = *line[i - 1];
    *line[0] = 0;
  }
  if (scrambling_) scrambleMoves_.push_back(row * gridSide + column);
  return -1;
}

// Moves a column and its crossing row out, then both back in the same order, which does not simply
// undo the moves. From the full goal with both flags false and v = w = 1, the top row becomes 4 1
// 3 and disc 2 starts the second row. The second half draws again and begins with the row.
// ShiftLine may refuse a step, so lines can end off home.
void MallovikGame::Cycle(bool upFirstWhenHigh, bool leftFirstWhenHigh) {
  const auto draw = [this] { return 1 + random_->below(100) % 3; };
  // The first direction of a line, and its way back: the top arrow moves a column up, the
  // left arrow a row left.
  const auto column = [&](int w, int v, bool back) {
    const bool up = upFirstWhenHigh ? v * 2 >= 5 : v * 2 < 5;
    ShiftLine(up != back ? 0 : 4, w);
  };
  const auto row = [&](int v, int w, bool back) {
    const bool left = leftFirstWhenHigh ? w * 2 >= 5 : w * 2 < 5;
    ShiftLine(v, left != back ? 0 : 4);
  };
  int v = draw(), w = draw();
  column(w, v, false);
  row(v, w, false);
  column(w, v, true);
  row(v, w, true);
  v = draw();
  w = draw();
  row(v, w, false);
  column(w, v, false);
  row(v, w, true);
  column(w, v, true);
}

void MallovikGame::ScramblePass() {
  if (layoutKind_ == 0)
    for (int i = 0; i < 29; ++i) Cycle(true, true);
  // Runs for every layout; the condition above covers only the first loop.
  for (int i = 0; i < 39; ++i) Cycle(false, false);
}

void MallovikGame::ScrambleType2() {
  scrambleMoves_.clear();
  scrambling_ = true;
  // The board equals the goal on entry, so at least one pass runs.
  for (int pass = 0; pass < kMostPasses && IsGoalReached(); ++pass) ScramblePass();
  // Still the goal: one legal move off it, from the first top arrow whose column can move.
  for (int column = 1; column <= 3 && IsGoalReached(); ++column) ShiftLine(0, column);
  scrambling_ = false;
}

void MallovikGame::setDiscs(const Discs& board, const Discs& goal) {
  board_ = board;
  goal_ = goal;
  variant_ = kType2;
  continueShown_ = false;
  locked_ = false;
  moveCount_ = 0;
}

}  // namespace mallovik
