/*
 * Deals a board that is known to be solvable, swaps its cells and judges its rows.
 * GenerateSolution builds one row for each combination, Shuffle scatters the cells, and setBoard
 * resets the state for the new deal. Both setBoard and swap end in check, which refreshes the row
 * flags, counts the move and closes the board once every row holds. The empty value depends on the
 * number of kinds, so a change of kinds has to be followed by a new deal.
 */
#include "games/tiles/sarrevi/sarrevi_rules.h"

#include <algorithm>
#include <string>

namespace sarrevi {
namespace {

// Redraws that wait for a different kind or a free slot give up after this many tries and
// take the next one in turn, so that no deal can hang on an unlucky generator.
constexpr int kMostTries = 1000;

std::int16_t RandomKind(int kinds, shell::RandomSource& random) {
  return static_cast<std::int16_t>(random.below(kinds) + 1);
}

std::int16_t KindOtherThan(std::int16_t avoid, int kinds, shell::RandomSource& random) {
  for (int tries = 0; tries < kMostTries; ++tries) {
    const std::int16_t kind = RandomKind(kinds, random);
    if (kind != avoid) return kind;
  }
  // The next kind in turn, wrapping from the last to the first: with 7 kinds, 3 gives 4 and 7
  // gives 1, so the result differs from the avoided kind.
  return static_cast<std::int16_t>(avoid % kinds + 1);
}

void Fill(Board& board, int row, int first, int last, std::int16_t value) {
  for (int column = first; column <= last; ++column) board[static_cast<std::size_t>(row * kColumns + column)] = value;
}

}  // namespace

Row RowOf(const Board& board, int row) {
  Row cells{};
  std::copy_n(board.begin() + row * kColumns, kColumns, cells.begin());
  return cells;
}

// Counts the cells of each kind and judges by the counts alone, which is why order does not
// matter. The row 2 2 2 5 5 has a highest count of 3 and two kinds with at least 2, so it passes
// as pair, triple, two pairs and full, but not as poker.
bool RowHolds(int combination, const Row& cells, int kinds) {
  std::array<int, kMostKinds + 1> count{};
  int empty = 0;
  for (std::int16_t v : cells) {
    if (v >= 1 && v <= kinds && v <= kMostKinds) {
      ++count[static_cast<std::size_t>(v)];
    } else {
      ++empty;
    }
  }
  const int most = *std::max_element(count.begin(), count.end());
  const auto kindsWithAtLeast = [&count](int n) {
    return static_cast<int>(std::count_if(count.begin(), count.end(), [n](int c) { return c >= n; }));
  };
  switch (combination) {
    case 0: return most >= 2;
    case 1: return most >= 3;
    // Two different kinds are needed, so four equal pieces are not two pairs.
    case 2: return kindsWithAtLeast(2) >= 2;
    case 3: return most >= 3 && kindsWithAtLeast(2) >= 2;  // five cells hold at most one kind of three
    // A highest count of 1 alone would also let through a row of different pieces with gaps, hence
    // the test for empty cells.
    case 4: return empty == 0 && most == 1;
    case 5: return most >= 4;
    case 6: return most >= 5;
    default: return false;
  }
}

Board GenerateSolution(int kinds, shell::RandomSource& random) {
  kinds = std::clamp(kinds, kFewestKinds, kMostKinds);
  const auto empty = static_cast<std::int16_t>(kinds + 1);
  Board board{};
  board.fill(empty);
  Fill(board, 0, 0, 1, RandomKind(kinds, random));
  Fill(board, 1, 0, 2, RandomKind(kinds, random));
  std::int16_t d = RandomKind(kinds, random);
  Fill(board, 2, 0, 1, d);
  Fill(board, 2, 2, 3, KindOtherThan(d, kinds, random));
  d = RandomKind(kinds, random);
  Fill(board, 3, 0, 1, d);
  Fill(board, 3, 2, 4, KindOtherThan(d, kinds, random));
  // Picks the start of a run of five successive kinds that must stay within the range: with 6
  // kinds c is 0 or 1, giving 1 to 5 or 2 to 6, and with 8 kinds c reaches 3, giving 4 to 8.
  const int c = random.below(kinds - 4);
  for (int column = 0; column < kColumns; ++column)
    board[static_cast<std::size_t>(4 * kColumns + column)] = static_cast<std::int16_t>(c + 1 + column);
  const std::int16_t poker = RandomKind(kinds, random);
  Fill(board, 5, 0, 3, poker);
  Fill(board, 6, 0, 4, KindOtherThan(poker, kinds, random));
  return board;
}

Board Shuffle(const Board& board, shell::RandomSource& random) {
  std::array<bool, kCells> used{};
  Board shuffled{};
  for (int cell = 0; cell < kCells; ++cell) {
    // After the random tries run out, the walk below steps on to the next free slot, wrapping at
    // the end. It always finds one, since at most 34 of the 35 slots are taken when a cell is
    // placed.
    int slot = random.below(kCells);
    for (int tries = 1; used[static_cast<std::size_t>(slot)] && tries < kMostTries; ++tries)
      slot = random.below(kCells);
    while (used[static_cast<std::size_t>(slot)]) slot = (slot + 1) % kCells;
    used[static_cast<std::size_t>(slot)] = true;
    shuffled[static_cast<std::size_t>(slot)] = board[static_cast<std::size_t>(cell)];
  }
  return shuffled;
}

SarreviGame::SarreviGame(shell::RandomSource& random) : random_(&random) {}

// Changes emptyValue at once but leaves the board as it is. Going from 7 to 8 kinds, the old empty
// value 8 would read as a piece until newGame deals again.
void SarreviGame::setKinds(int kinds) { kinds_ = std::clamp(kinds, kFewestKinds, kMostKinds); }

Effects SarreviGame::newGame() {
  const Board solution = GenerateSolution(kinds_, *random_);
  const Board shuffled = Shuffle(solution, *random_);
  Effects effects = setBoard(shuffled);
  // Has to come after setBoard, which records the shuffled board as its own solution.
  solution_ = solution;
  return effects;
}

Effects SarreviGame::setBoard(const Board& board) {
  board_ = solution_ = board;
  holds_.fill(false);
  // The check below adds one, so a fresh deal starts at 0 moves and the first swap makes it 1.
  moves_ = -1;
  solved_ = solutionShown_ = false;
  optionsEnabled_ = true;
  Effects effects{shell::CaptionEffect("")};
  for (const shell::Effect& e : check()) effects.push_back(e);
  return effects;
}

bool SarreviGame::draggable(int cell) const {
  return cell >= 0 && cell < kCells && board_[static_cast<std::size_t>(cell)] != emptyValue();
}

bool SarreviGame::holdsAll() const { return std::all_of(holds_.begin(), holds_.end(), [](bool h) { return h; }); }

Effects SarreviGame::swap(int from, int to) {
  if (!boardOpen() || from == to || !draggable(from) || to < 0 || to >= kCells) return {};
  // The first swap that goes through locks the options until the next deal.
  optionsEnabled_ = false;
  std::swap(board_[static_cast<std::size_t>(from)], board_[static_cast<std::size_t>(to)]);
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  for (const shell::Effect& e : check()) effects.push_back(e);
  return effects;
}

Effects SarreviGame::check() {
  // The row number doubles as the combination number, so RowHolds must keep the order of
  // kCombinations.
  for (int row = 0; row < kRows; ++row)
    holds_[static_cast<std::size_t>(row)] = RowHolds(row, RowOf(board_, row), kinds_);
  ++moves_;
  if (!holdsAll()) return {};
  solved_ = true;
  return {shell::CaptionEffect("M " + std::to_string(moves_) + " :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

// Leaves the row flags as they were before; solutionShown_ closes the board, so no later swap
// works on them.
Effects SarreviGame::showSolution() {
  optionsEnabled_ = false;
  solutionShown_ = true;
  board_ = solution_;
  return {shell::CaptionEffect("Solution")};
}

}  // namespace sarrevi
