/*
 * Supplies the checkers rules for a draughts game: the start position, plain moves, capture steps,
 * crowning and a score for the search. Codes are signed, negative for White and positive for
 * Black, with 1 for a man and 2 for a king, so the sign gives the side and the size gives the
 * rank. Captures are found one jump at a time, with the caller holding the chain so far.
 */
#include "games/board/checkers/checkers_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace checkers {
namespace {

using draughts::MoveStatus;

bool Playable(int row, int col) { return (row + col) % 2 == 1; }
bool IsKing(Code code) { return std::abs(code) > 1; }
int SideOf(Code code) { return code < 0 ? draughts::kWhite : draughts::kBlack; }

// The neighbour must belong to the other side and the cell behind it must be empty. No bounds are
// checked here, so the board's own queries have to cope with cells off its edge.
bool CanCapture(const Board& board, Cell at, Step d, int own) {
  return board.sign(at.row + d.dr, at.col + d.dc) == -own && board.empty(at.row + 2 * d.dr, at.col + 2 * d.dc);
}

// The sum of the codes on the playable squares of rows and columns from..to.
double CentreSum(const Board& board, int from, int to) {
  double sum = 0;
  for (int r = from; r <= to; ++r)
    for (int c = from; c <= to; ++c)
      if (Playable(r, c)) sum += board.at(r, c);
  return sum;
}

}  // namespace

std::vector<Step> PieceDirections(Code code) {
  if (IsKing(code)) return {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  const int forward = -draughts::SideSign(SideOf(code));  // White men go down the rows' numbers
  return {{forward, -1}, {forward, 1}};
}

Board CheckersRules::startPosition() const {
  Board board(kSize);
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c)
      if (Playable(r, c) && (r <= 2 || r >= 5)) board.set(r, c, r <= 2 ? -1 : 1);
  return board;
}

// A capture in any direction returns at once, so kPlainMoves also tells the caller that this piece
// has nothing to capture.
MoveStatus CheckersRules::pieceStatus(const Board& board, int side, Cell cell) const {
  const int own = draughts::SideSign(side);
  if (board.sign(cell.row, cell.col) != own) return draughts::kNoMove;
  bool steps = false;
  for (Step d : PieceDirections(board.at(cell))) {
    if (CanCapture(board, cell, d, own)) return draughts::kCapture;
    steps = steps || board.empty(cell.row + d.dr, cell.col + d.dc);
  }
  return steps ? draughts::kPlainMoves : draughts::kNoMove;
}

// Lists steps to empty neighbours only and does not look for captures; pieceStatus reports those.
std::vector<Cell> CheckersRules::plainTargets(const Board& board, Cell from) const {
  std::vector<Cell> targets;
  if (board.empty(from.row, from.col)) return targets;
  // Forward before backward, the lower column first: the order the search tries them in.
  std::vector<Step> order = PieceDirections(board.at(from));
  // Four directions mean a king, whose list from PieceDirections runs round the circle and has to
  // be put into the search's order.
  if (order.size() == 4) {
    const int forward = -draughts::SideSign(SideOf(board.at(from)));
    order = {{forward, -1}, {forward, 1}, {-forward, -1}, {-forward, 1}};
  }
  for (Step d : order)
    if (board.empty(from.row + d.dr, from.col + d.dc)) targets.push_back({from.row + d.dr, from.col + d.dc});
  return targets;
}

// Steps through the captures that can continue the chain: without `after` it gives the first, and
// passing back the last result gives the next, until nothing is left.
std::optional<Step> CheckersRules::nextCaptureDir(const Board& board, const Path& chain,
                                                  std::optional<Step> after) const {
  if (chain.empty()) return std::nullopt;
  // The piece is read from the chain's first entry, so it keeps the rank it started with
  // throughout the capture.
  const Code code = chain.front().value;
  const int own = draughts::SideSign(SideOf(code));
  const Cell at = chain.back().cell();
  const std::vector<Step> order = PieceDirections(code);
  auto d = order.begin();
  if (after) {
    d = std::find(order.begin(), order.end(), *after);
    if (d == order.end()) return std::nullopt;
    ++d;
  }
  for (; d != order.end(); ++d)
    if (CanCapture(board, at, *d, own) && !draughts::Jumped(chain, {at.row + d->dr, at.col + d->dc})) return *d;
  return std::nullopt;
}

// Doubling keeps the sign: 1 becomes 2 and -1 becomes -2. A king is left alone, or it would double
// again.
Code CheckersRules::codeAfterMove(Code code, Cell to, int side) const {
  return !IsKing(code) && to.row == FarRow(side) ? static_cast<Code>(2 * code) : code;
}

// Adds everything up with Black positive, turns it to the given side's view, then adds some chance
// and divides by the material.
double CheckersRules::evaluate(const Board& board, int side, shell::RandomSource& random) const {
  const int own = draughts::SideSign(side);
  const double centre = CentreSum(board, 1, 6) / 8;
  double sum = 0;
  int material = 0;
  int ownKings = 0, otherKings = 0;
  double ownRows = 0, ownCols = 0, otherRows = 0, otherCols = 0;
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c) {
      const int v = board.at(r, c);
      if (v == 0) continue;
      // Each piece gives 10 times its code; a man gets 3 more below, so a man is worth about 13
      // and a king about 20.
      sum += 10.0 * v;
      if (!IsKing(static_cast<Code>(v))) {
        sum += 3.0 * v + (1 - 2.0 * c / 7) / 4;
        material += 1;
        continue;
      }
      // A king loses value with its distance from the long diagonal: on row 7, column 0 it loses 2
      // * 7 / 8 = 1.75.
      sum -= v * std::abs(r - c) / 8.0;
      material += 2;
      const bool mine = (v > 0) == (own > 0);
      (mine ? ownKings : otherKings) += 1;
      (mine ? ownRows : otherRows) += r;
      (mine ? ownCols : otherCols) += c;
    }
  double e = own * (centre + sum);
  // With kings on both sides and five at most, their places count. A larger d shrinks the score,
  // so the side ahead gains by closing in on the other's kings.
  if (otherKings > 0 && ownKings > 0 && otherKings + ownKings <= 5) {
    const double ro = otherRows / otherKings, co = otherCols / otherKings;
    const double rw = ownRows / ownKings, cw = ownCols / ownKings;
    double d = 0;
    // Average places near the corners (0, 0) and (7, 7). Other kings around (0, 1) have the sum 1
    // and lower d by 6, while own kings there raise it.
    if (ro + co < 2 || ro + co > 12) d -= 6;
    if (rw + cw < 2 || rw + cw > 12) d += 6;
    d += std::max(std::abs(ro - rw), std::abs(co - cw));
    double farthest = 0;
    for (int r = 0; r < kSize; ++r)
      for (int c = 0; c < kSize; ++c)
        if (IsKing(board.at(r, c)) && board.sign(r, c) == own)
          farthest = std::max(farthest, std::max(std::abs(r - ro), std::abs(c - co)));
    d += farthest;
    // d cannot fall below -6, so the divisor stays above 0.9 and the score keeps its sign.
    e /= 1 + d / 64;
    e += (random.rnd() - 0.5) * (otherKings + ownKings - 1);
  } else {
    // The middle counts for Black whoever is to move, so the two sides never score alike.
    e += CentreSum(board, 2, 5) / 8;
    e += 3.0 * random.rnd() - 1.5;
  }
  // Dividing makes a lead weigh more as pieces go: one man ahead is about 13 / 23 = 0.6 at 12
  // against 11, but 13 / 3 = 4.3 at 2 against 1. An empty board is not divided.
  return material > 0 ? e / material : e;
}

}  // namespace checkers
