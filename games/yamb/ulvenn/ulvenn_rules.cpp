/*
 * Scores the colour combinations and keeps the state of one game. A turn opens with throwDice, may
 * be bound to one cell by an announcement in clickCell, and ends in write, which takes its points
 * from evaluateCell and so from UlvennValue. What follows from the chosen rows and columns is
 * rebuilt by applyColumns, so it must run after a change to written, columnSwitch or rowInPlay.
 * Refused clicks answer with a beep.
 */
#include "games/yamb/ulvenn/ulvenn_rules.h"

#include <algorithm>

namespace ulvenn {
namespace {

using yamb::CellOf;
using yamb::ColumnOf;
using yamb::kAnnounced;
using yamb::RowOf;

// Each row's test of the colours and its points before the bonus.
struct RowRule {
  bool (*made)(const ColourCounts&);
  int points;
};

// Counts the colours shown at least that many times, skipping index 0, which stands for no colour.
// Dice 2, 2, 2, 5, 5 give 2 for times = 2 and 1 for times = 3.
int ColoursShown(const ColourCounts& n, int times) {
  return int(std::count_if(n.begin() + 1, n.end(), [times](int k) { return k >= times; }));
}
int MostOfOne(const ColourCounts& n) { return *std::max_element(n.begin() + 1, n.end()); }

// A Full is three of one colour and two of another, so a colour shown three times and a second
// shown twice; five of one colour makes neither Two pairs nor Full.
const RowRule kRowRules[] = {
    {[](const ColourCounts& n) { return MostOfOne(n) >= 2; }, 10},
    {[](const ColourCounts& n) { return MostOfOne(n) >= 3; }, 20},
    {[](const ColourCounts& n) { return ColoursShown(n, 2) >= 2; }, 30},
    {[](const ColourCounts& n) { return MostOfOne(n) >= 3 && ColoursShown(n, 2) >= 2; }, 40},
    {[](const ColourCounts& n) { return ColoursShown(n, 1) == kDice; }, 50},
    {[](const ColourCounts& n) { return MostOfOne(n) >= 4; }, 60},
    {[](const ColourCounts& n) { return MostOfOne(n) == kDice; }, 70},
};

bool IsGameRow(int row) { return row >= kFirstRow && row < kRows; }

}  // namespace

ColourCounts CountColours(const std::array<int, kDice>& dice) {
  ColourCounts counts{};
  for (int colour : dice)
    if (colour >= 1 && colour <= kColours) ++counts[std::size_t(colour)];
  return counts;
}

int UlvennValue(int row, const ColourCounts& counts, int throwNumber) {
  if (!IsGameRow(row)) return 0;
  // The table is indexed from kFirstRow, so its entries must stay in row order; the check above
  // keeps the index within it.
  const RowRule& rule = kRowRules[row - kFirstRow];
  // The bonus shrinks with the throw: a Full gives 40 + 3 - 1 = 42 at throw 1, 41 at throw 2 and
  // 40 at throw 3.
  return rule.made(counts) ? rule.points + kThrowsPerTurn - throwNumber : 0;
}

UlvennGame::UlvennGame() {
  rowInPlay.fill(true);
  clearGame();
}

void UlvennGame::load(shell::RandomSource& random) {
  random.rnd();
  startGame();
  // Rows 0 to 5 belong to the Yamb grid the table is laid on, never to this game.
  for (int row = 0; row < kFirstRow; ++row) rowInPlay[std::size_t(row)] = false;
  // startGame built the table with the switches as they stood before the loop, so writable and the
  // row count are rebuilt here.
  applyColumns();
}

void UlvennGame::newGame() {
  newGameInProgress = true;
  rolledSinceNewGame = false;
  okEnabled = false;
  clearGame();
  startGame();
}

void UlvennGame::startGame() {
  diceShown = false;
  okShown = true;
  clearGame();
  tableDefinable = true;
  okEnabled = true;
}

void UlvennGame::clearGame() {
  totalShown = false;
  gameOver = stop = newGameInProgress = false;
  written.fill(false);
  value.fill(0);
  held.fill(false);
  columnTotal.fill(0);
  total = 0;
  announced = kNoCell;
  lastWritten = kNoCell;
  cellsWritten = 0;
  wroteThisTurn = false;
  panelsEnabled = true;
  throwNumber = 0;
  // Runs last because it reads written, cellsWritten and throwNumber, which must already be reset.
  applyColumns();
}

void UlvennGame::countRows() { rowsInPlay = int(std::count(rowInPlay.begin(), rowInPlay.end(), true)); }

int UlvennGame::cellsInPlay() const {
  return int(std::count(columnOn.begin(), columnOn.end(), true)) * rowsInPlay;
}

void UlvennGame::applyColumns() {
  columnOn = columnSwitch;
  // Switching off the last column turns all four back on, so at least one is in play.
  if (std::none_of(columnOn.begin(), columnOn.end(), [](bool on) { return on; })) {
    columnSwitch.fill(true);
    columnOn.fill(true);
  }
  countRows();
  writable = yamb::PlayableCells(written, columnOn, rowInPlay);
  lastWritten = kNoCell;
  refreshTotals();
  totalShown = cellsWritten > 0 || throwNumber > 0;
}

void UlvennGame::refreshTotals() {
  total = 0;
  for (int column = 0; column < kColumns; ++column) {
    int sum = 0;
    for (int row = kFirstRow; row < kRows; ++row) sum += value[std::size_t(CellOf(column, row))];
    columnTotal[std::size_t(column)] = sum;
    total += sum;
  }
}

shell::Effects UlvennGame::throwDice(shell::RandomSource& random) {
  rolledSinceNewGame = true;
  // The first press of OK fixes the rows and columns until startGame, even if the throw itself is
  // then refused.
  tableDefinable = false;
  countRows();
  if (cellsInPlay() == 0) return {shell::BeepEffect()};
  if (gameOver && !stop) return {shell::BeepEffect()};
  if (stop || newGameInProgress) {
    okEnabled = false;
    return {};
  }
  // After the third throw a cell has to be written before the dice can be thrown again.
  if (!wroteThisTurn && throwNumber >= kThrowsPerTurn) return {shell::BeepEffect()};
  // Runs 1, 2, 3 and back to 1. A write after throw 1 would leave 2 here, so wroteThisTurn below
  // forces the new turn to throw 1.
  throwNumber = throwNumber % kThrowsPerTurn + 1;
  if (wroteThisTurn || throwNumber == 1) {
    wroteThisTurn = false;
    throwNumber = 1;
    announced = kNoCell;
  }
  panelsEnabled = true;
  if (throwNumber == 1) applyColumns();
  for (int d = 0; d < kDice; ++d) {
    if (throwNumber == 1) held[std::size_t(d)] = false;
    // Held dice use no draws, so the dice that follow from a given random sequence depend on the
    // holds too.
    if (held[std::size_t(d)]) continue;
    for (int skip = random.below(2); skip > 0; --skip) random.rnd();
    dice[std::size_t(d)] = random.below(kColours) + 1;
  }
  diceShown = true;
  totalShown = true;
  okEnabled = true;
  okShown = !gameOver;
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

shell::Effects UlvennGame::clickDie(int die) {
  if (die < 0 || die >= kDice || wroteThisTurn || !okShown || !diceShown) return {shell::BeepEffect()};
  held[std::size_t(die)] = !held[std::size_t(die)];
  return {shell::WaitingSoundEffect(shell::SND_WOOSH)};
}

UlvennGame::Evaluation UlvennGame::evaluateCell(int cell) const {
  if (cell < 0 || cell >= kCells || !writable[std::size_t(cell)] || written[std::size_t(cell)]) return {};
  // A cell of the announced column needs its own announcement, and while one stands the other
  // columns are closed.
  if (ColumnOf(cell) == kAnnounced && announced != cell) return {};
  if (ColumnOf(cell) != kAnnounced && announced != kNoCell) return {};
  const int v = UlvennValue(RowOf(cell), CountColours(dice), throwNumber);
  // The lowest combination made is worth 10, so 0 can only mean a missing one.
  return {v, v != 0};
}

shell::Effects UlvennGame::clickCell(int cell, bool right, bool ctrl) {
  if (!rolledSinceNewGame || cell < 0 || cell >= kCells) return {shell::BeepEffect()};
  if (wroteThisTurn || !writable[std::size_t(cell)] || written[std::size_t(cell)]) return {shell::BeepEffect()};
  if (right) {
    // Announcing belongs to the first throw. A second right click on the same cell withdraws it;
    // on another cell it changes nothing.
    if (ColumnOf(cell) != kAnnounced || throwNumber != 1) return {shell::BeepEffect()};
    if (announced == kNoCell)
      announced = cell;
    else if (announced == cell)
      announced = kNoCell;
    return {shell::WaitingSoundEffect(shell::SND_CLICK)};
  }
  if (ctrl) {
    // Ctrl skips the test for a made combination but still cannot bypass a standing announcement.
    if (announced != kNoCell && announced != cell) return {shell::BeepEffect()};
  } else if (!evaluateCell(cell).writeFlag) {
    return {shell::BeepEffect()};
  }
  return write(cell);
}

// A forced write keeps what the evaluation gives: 0 for a missing combination, and always 0 in
// a cell of the announced column that was not announced.
shell::Effects UlvennGame::write(int cell) {
  // Evaluated before written is set, because evaluateCell gives 0 for a written cell.
  value[std::size_t(cell)] = std::int16_t(evaluateCell(cell).value);
  written[std::size_t(cell)] = true;
  applyColumns();
  // Set after applyColumns, which clears the mark.
  lastWritten = cell;
  wroteThisTurn = true;
  ++cellsWritten;
  shell::Effects effects{shell::WaitingSoundEffect(shell::SND_BOTTLE)};
  // With everything in play this is reached at 4 x 7 = 28 cells.
  if (cellsWritten == cellsInPlay()) {
    panelsEnabled = false;
    okShown = false;
    gameOver = true;
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVER));
  } else {
    okShown = true;
  }
  okEnabled = true;
  return effects;
}

shell::Effects UlvennGame::clickColumn(int column) {
  if (!tableDefinable || column < 0 || column >= kColumns) return {shell::BeepEffect()};
  columnSwitch[std::size_t(column)] = !columnSwitch[std::size_t(column)];
  applyColumns();
  return {};
}

shell::Effects UlvennGame::clickRowHeader(int row) {
  if (!tableDefinable || row < 0 || row >= kRows || written[0]) return {shell::BeepEffect()};
  rowInPlay[std::size_t(row)] = !rowInPlay[std::size_t(row)];
  applyColumns();
  return {};
}

}  // namespace ulvenn
