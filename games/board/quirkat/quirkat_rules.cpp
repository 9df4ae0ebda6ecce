/*
 * Finds Quirkat's steps and jumps on the grid and scores positions for the search. CanCapture is
 * the one test of a jump, shared by pieceStatus and nextCaptureDir, so the two agree on what a
 * capture is. A chain of jumps is built one direction at a time, with nextCaptureDir reading the
 * piece's colour from the chain's first entry and its place from the last.
 */
#include "games/board/quirkat/quirkat_rules.h"

#include <algorithm>
#include <cmath>

namespace quirkat {
namespace {

using draughts::MoveStatus;

Cell Beside(Cell p, Step d, int times = 1) { return {p.row + times * d.dr, p.col + times * d.dc}; }

// Checking the line at the start is enough: a diagonal step keeps row + column even, so the line
// goes on through the jumped point. Coordinates are not range-checked here, so sign and empty must
// cope with points off the board.
bool CanCapture(const Board& board, Cell at, Step d, int own) {
  const Cell over = Beside(at, d), landing = Beside(at, d, 2);
  return OnLine(at, d) && board.sign(over.row, over.col) == -own && board.empty(landing.row, landing.col);
}

// A direction's place in the grid's order.
int Order(Step d) { return 3 * d.dr + d.dc; }

}  // namespace

Board QuirkatRules::startPosition() const {
  Board board(kSize);
  // In reading order: twelve White points, the empty centre, twelve Black points.
  for (int i = 0; i < kSize * kSize; ++i) board.set(i / kSize, i % kSize, i < 12 ? -1 : (i == 12 ? 0 : 1));
  return board;
}

MoveStatus QuirkatRules::pieceStatus(const Board& board, int side, Cell cell) const {
  const int own = draughts::SideSign(side);
  if (board.sign(cell.row, cell.col) != own) return draughts::kNoMove;
  // A free neighbour is only noted, because a later direction may still hold a capture, which
  // takes precedence.
  bool steps = false;
  for (Step d : kDirections) {
    if (!OnLine(cell, d)) continue;
    if (CanCapture(board, cell, d, own)) return draughts::kCapture;
    const Cell to = Beside(cell, d);
    steps = steps || board.empty(to.row, to.col);
  }
  return steps ? draughts::kPlainMoves : draughts::kNoMove;
}

// Lists steps for a piece of either colour and ignores captures, so the duty to capture has to be
// applied elsewhere, through the statuses.
std::vector<Cell> QuirkatRules::plainTargets(const Board& board, Cell from) const {
  std::vector<Cell> targets;
  if (board.empty(from.row, from.col)) return targets;
  for (Step d : kDirections) {
    const Cell to = Beside(from, d);
    if (OnLine(from, d) && board.empty(to.row, to.col)) targets.push_back(to);
  }
  return targets;
}

std::optional<Step> QuirkatRules::nextCaptureDir(const Board& board, const Path& chain,
                                                 std::optional<Step> after) const {
  if (chain.empty()) return std::nullopt;
  const int own = chain.front().value < 0 ? -1 : 1;
  const Cell at = chain.back().cell();
  for (Step d : kDirections) {
    // Passing the last answer as after resumes the search behind it. Order rises from -4 to 4
    // along kDirections: after (0, -1), which is -1, the next one tried is (0, 1), which is 1.
    if (after && Order(d) <= Order(*after)) continue;
    // Jumped keeps a chain from taking the same piece twice.
    if (CanCapture(board, at, d, own) && !draughts::Jumped(chain, Beside(at, d))) return d;
  }
  return std::nullopt;
}

double QuirkatRules::evaluate(const Board& board, int side, shell::RandomSource& random) const {
  int white = 0, black = 0;
  double whiteRows = 0, whiteCols = 0, blackRows = 0, blackCols = 0;
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c) {
      const int sign = board.sign(r, c);
      if (sign == 0) continue;
      (sign < 0 ? white : black) += 1;
      (sign < 0 ? whiteRows : blackRows) += r;
      (sign < 0 ? whiteCols : blackCols) += c;
    }
  double e = 25.0 * draughts::SideSign(side) * (black - white);
  // Both counts must be above zero for the averages below, and unequal so that the sign of e tells
  // who is ahead. Average rows and columns differ by at most 4 each, so this part shifts e by at
  // most 8, less than one piece's 25.
  if (white + black < 5 && white > 0 && black > 0 && white != black) {
    const double rows = std::abs(whiteRows / white - blackRows / black);
    const double cols = std::abs(whiteCols / white - blackCols / black);
    // In a thin ending the side ahead gains by closing the rows between the sides (and by
    // spreading along the columns), the side behind by keeping away.
    e += e > 0 ? cols - rows : rows + cols;
    e += 4.0 * random.rnd() - 2;
  }
  e += random.rnd();
  // The divisor makes a lead weigh more as the board empties: before noise, 8 against 6 gives 50 /
  // 19, about 2.6, and 12 against 10 gives 50 / 27, about 1.9. The added 5 keeps it above zero.
  return e / (white + black + 5);
}

}  // namespace quirkat
