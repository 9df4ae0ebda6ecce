/*
 * Deals, steps and judges the board. newGame scrambles a white board with the same ClickEffect
 * that press uses later, which is what keeps a deal solvable, and setBoard resets the move count
 * and the flags. press counts the click, tests the colours and, on a win, ignores further presses
 * until setBoard runs again.
 */
#include "games/tiles/wendrik/wendrik_rules.h"

#include <algorithm>
#include <string>

namespace wendrik {

Board WhiteBoard(int side) {
  Board board;
  board.side = std::clamp(side, kSmallestSide, kLargestSide);
  board.colours.fill(kWhite);
  board.marks.fill(false);
  return board;
}

void StepCell(Board& board, int cell) {
  const auto i = static_cast<std::size_t>(cell);
  if (!board.marks[i]) {
    board.marks[i] = true;
    return;
  }
  board.marks[i] = false;
  // Colours are 1 and 2, so 3 - colour swaps them; any other starting value would break the cycle
  // of four states.
  board.colours[i] = static_cast<std::int16_t>(3 - board.colours[i]);
}

void ClickEffect(Board& board, int cell, Variant variant) {
  const int n = board.side, row = cell / n, column = cell % n;
  const auto step = [&](int dr, int dc) {
    const int r = row + dr, c = column + dc;
    // Row and column are tested apart because the index alone would wrap: on a side of 7, the
    // right neighbour of cell 6 would come out as cell 7, the start of the next row.
    if (r >= 0 && r < n && c >= 0 && c < n) StepCell(board, r * n + c);
  };
  step(0, 1);
  step(0, -1);
  step(1, 0);
  step(-1, 0);
  if (variant == Variant::Square) {
    step(-1, -1);
    step(-1, 1);
    step(1, -1);
    step(1, 1);
  }
}

std::vector<int> Scramble(Board& board, Variant variant, shell::RandomSource& random) {
  const int n = board.side;
  std::vector<int> clicks;
  clicks.reserve(static_cast<std::size_t>((n - 1) * (n - 1) * (n - 1) + 1));
  for (int i = 0; i < (n - 1) * (n - 1) * (n - 1) + 1; ++i) {
    const int cell = random.below(n * n);
    ClickEffect(board, cell, variant);
    clicks.push_back(cell);
  }
  return clicks;
}

bool AllOneColour(const Board& board) {
  // The array holds 100 entries whatever the side. WhiteBoard leaves the unused ones white, and
  // counting them would spoil an all-black win.
  const auto end = board.colours.begin() + board.cells();
  return std::all_of(board.colours.begin(), end, [&board](std::int16_t c) { return c == board.colours[0]; });
}

WendrikGame::WendrikGame(shell::RandomSource& random) : random_(&random) {}

void WendrikGame::setSide(int side) { board_.side = std::clamp(side, kSmallestSide, kLargestSide); }

Effects WendrikGame::newGame() {
  Board board = WhiteBoard(board_.side);
  Scramble(board, variant_, *random_);
  setBoard(board);
  return {shell::CaptionEffect("")};
}

void WendrikGame::setBoard(const Board& board) {
  board_ = board;
  moves_ = 0;
  solved_ = false;
  optionsEnabled_ = true;
}

Effects WendrikGame::press(int cell) {
  if (solved_ || cell < 0 || cell >= board_.cells()) return {};
  optionsEnabled_ = false;
  ClickEffect(board_, cell, variant_);
  ++moves_;
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  if (!AllOneColour(board_)) return effects;
  solved_ = true;
  // Marks play no part in the win test, so some may still be set at this point.
  board_.marks.fill(false);
  effects.push_back(shell::CaptionEffect("M " + std::to_string(moves_) + " :-)"));
  effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
  return effects;
}

}  // namespace wendrik
