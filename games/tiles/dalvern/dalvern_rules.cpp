/*
 * Runs the memory game as a small state machine. press() turns a card or works an arrow and, where
 * a pause is due, leaves phase_ set; step() then ends the pause, judging the attempt or covering
 * the line again. Values, open flags and labels share one cell index, so shift() moves all three
 * together and takes the red arrow's cell along. The rules draw nothing: they return effects, and
 * the window reads the state.
 */
#include "games/tiles/dalvern/dalvern_rules.h"

#include <algorithm>

namespace dalvern {
namespace {

// The deal lays the arrows first, in this order: two of each one-way arrow, then the two-way ones.
constexpr std::int16_t kDealtArrows[] = {kArrowLeft,  kArrowRight, kArrowUp,  kArrowDown,  kArrowLeft,
                                         kArrowRight, kArrowUp,    kArrowDown, kRowReveal, kColumnReveal};

// Cells count row by row, so the remainder is the column and the quotient the row: arrow 23 and
// cell 73 share column 3.
bool InLineOf(int arrowCell, bool column, int cell) {
  return column ? cell % kSide == arrowCell % kSide : cell / kSide == arrowCell / kSide;
}

}  // namespace

// Expects a one-way arrow; any other value falls through to Down, so callers test the value or
// hold a valid red_ first.
tiles::ShiftDirection OneWayDirection(std::int16_t arrow) {
  switch (arrow) {
    case kArrowLeft: return tiles::ShiftDirection::Left;
    case kArrowRight: return tiles::ShiftDirection::Right;
    case kArrowUp: return tiles::ShiftDirection::Up;
    default: return tiles::ShiftDirection::Down;
  }
}

DalvernGame::DalvernGame(shell::RandomSource& random) : random_(&random) {}

void DalvernGame::place(std::int16_t value) {
  // The random cell is only where the search starts; the test tells it which cells are taken. A
  // negative result drops the value.
  const int cell =
      tiles::FirstFreeFrom(random_->below(kCells), kCells, [this](int c) { return board_.values[c] != kFree; });
  if (cell >= 0) board_.values[cell] = value;
}

Effects DalvernGame::newGame() {
  board_.values.fill(kFree);
  board_.open.fill(0);
  for (int cell = 0; cell < kCells; ++cell) board_.labels[cell] = static_cast<std::int16_t>(cell);
  turned_.clear();
  red_ = revealed_ = -1;
  found_ = 0;
  over_ = started_ = false;
  phase_ = Phase::Idle;
  for (std::int16_t arrow : kDealtArrows) place(invisibleArrows_ ? kHiddenArrow : arrow);
  // This must run between the two dealing loops: only arrows are on the board now, so only they
  // are marked open.
  for (int cell = 0; cell < kCells; ++cell)
    if (board_.values[cell] != kFree) board_.open[cell] = 1;
  // Pairs lay 2 x 45 and triples 3 x 30 images; either way 90 cards and ten arrows fill the 100
  // cells and no kFree is left.
  for (int copy = 0; copy < groupSize(); ++copy)
    for (int image = 0; image < groupCount(); ++image) place(static_cast<std::int16_t>(image));
  chooseRedArrow();
  return {shell::CaptionEffect("")};
}

void DalvernGame::chooseRedArrow() {
  red_ = -1;
  if (invisibleArrows_) return;
  // Counts down over the one-way arrows in cell order: a draw of 2 makes wanted 3 and picks the
  // third. If a board laid by hand has fewer, red_ can stay -1.
  int wanted = random_->below(kOneWayArrows) + 1;
  for (int cell = 0; cell < kCells; ++cell)
    if (IsOneWayArrow(board_.values[cell]) && --wanted == 0) {
      red_ = cell;
      return;
    }
}

void DalvernGame::shift(int cell) {
  // Direction and line are read before anything moves, because afterwards the cell may hold
  // something else.
  const tiles::ShiftDirection direction = OneWayDirection(board_.values[cell]);
  const int line = tiles::ShiftsColumn(direction) ? cell % kSide : cell / kSide;
  // Where each cell's content came from, so that the red arrow can follow its arrow.
  std::array<std::int16_t, kCells> from{};
  for (int c = 0; c < kCells; ++c) from[c] = static_cast<std::int16_t>(c);
  for (auto* layer : {&board_.values, &board_.open, &board_.labels, &from})
    tiles::ShiftLine(*layer, kSide, direction, line);
  // After the shift, from[c] names the old cell of what now lies at c. With the red arrow at 23
  // and row 2 moved right, from[24] is 23 and red_ becomes 24.
  if (red_ >= 0) red_ = static_cast<int>(std::find(from.begin(), from.end(), red_) - from.begin());
}

Effects DalvernGame::press(int cell) {
  if (busy() || over_ || cell < 0 || cell >= kCells) return {};
  const std::int16_t value = board_.values[cell];
  // Leaves before started_ is set, so a click on a hidden arrow does not close the options.
  if (value == kHiddenArrow) return {};
  started_ = true;
  const bool arrow = IsArrow(value);
  // Arrows are always marked open, so the open test applies to cards alone.
  if ((!arrow && board_.open[cell] != 0) || turned(cell) || static_cast<int>(turned_.size()) >= groupSize())
    return {};
  // Arrows work only before the first card of an attempt: turned_ holds cell numbers, and a shift
  // would leave them pointing at other cards.
  if (arrow) return turned_.empty() ? pressArrow(cell) : Effects{};
  turned_.push_back(cell);
  // The last card of the group makes busy() true, which refuses further presses until step() has
  // judged the attempt.
  if (static_cast<int>(turned_.size()) == groupSize()) phase_ = Phase::Turned;
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

Effects DalvernGame::pressArrow(int cell) {
  if (disabledArrows_) return {shell::WaitingSoundEffect(shell::SND_O_NO)};
  if (IsOneWayArrow(board_.values[cell])) {
    shift(cell);
    chooseRedArrow();
  } else {
    revealed_ = cell;
    phase_ = Phase::Revealing;
  }
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

Effects DalvernGame::endOfAttempt() {
  phase_ = Phase::Idle;
  // The attempt is taken out of turned_ before anything shifts, so no stale cell stays turned.
  const std::vector<int> turned = std::move(turned_);
  turned_.clear();
  const bool same = std::all_of(turned.begin(), turned.end(),
                                [&](int c) { return board_.values[c] == board_.values[turned.front()]; });
  if (same) {
    for (int c : turned) board_.open[c] = 1;
    Effects effects{shell::WaitingSoundEffect(shell::SND_BOTTLE)};
    if (++found_ == groupCount()) {
      over_ = true;
      effects.push_back(shell::CaptionEffect(":-)"));
      effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
    }
    return effects;
  }
  // Disabled arrows are not exempt here: that option stops clicks, while a miss still shifts the
  // red arrow's line.
  if (invisibleArrows_ || red_ < 0) return {};
  shift(red_);
  chooseRedArrow();
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

Effects DalvernGame::step() {
  switch (phase_) {
    case Phase::Turned: return endOfAttempt();
    case Phase::Revealing:
      revealed_ = -1;
      phase_ = Phase::Idle;
      return {};
    case Phase::Idle: break;
  }
  return {};
}

// The effects of step() are dropped, so the sounds and the closing caption do not reach the
// caller.
void DalvernGame::settle() {
  while (busy()) step();
}

bool DalvernGame::turned(int cell) const { return std::find(turned_.begin(), turned_.end(), cell) != turned_.end(); }

bool DalvernGame::faceUp(int cell) const {
  if (cell < 0 || cell >= kCells || !IsImage(board_.values[cell]) || board_.open[cell] != 0) return false;
  if (turned(cell)) return true;
  // revealed_ is only set for a two-way arrow, so a value other than kColumnReveal means its row.
  return revealed_ >= 0 && InLineOf(revealed_, board_.values[revealed_] == kColumnReveal, cell);
}

bool DalvernGame::labelShown(int cell) const {
  return cell >= 0 && cell < kCells && IsImage(board_.values[cell]) && board_.open[cell] == 0 && !faceUp(cell);
}

void DalvernGame::setBoard(const Board& board, int redArrow) {
  board_ = board;
  // A cell off the board or without a one-way arrow gives no red arrow, which keeps shift() from
  // getting another value.
  red_ = redArrow >= 0 && redArrow < kCells && IsOneWayArrow(board_.values[redArrow]) ? redArrow : -1;
  turned_.clear();
  revealed_ = -1;
  phase_ = Phase::Idle;
  int open = 0;
  for (int cell = 0; cell < kCells; ++cell) open += IsImage(board_.values[cell]) && board_.open[cell] != 0;
  // Rounds down, so 7 open cards count as 3 pairs. The variant must be set before the board is
  // laid out.
  found_ = open / groupSize();
  over_ = false;
}

}  // namespace dalvern
