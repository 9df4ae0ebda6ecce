/*
 * Chooses the computer's move by trying moves on the caller's board and scoring the positions they
 * lead to. ChooseMove sets the members ReversiSearch depends on, takes depth and mode from
 * PlanSearch, and starts the recursion. Each level plays a move, searches the reply and restores a
 * saved copy. Leaves are scored for the side whose turn it is there, so every return value is
 * negated one level up.
 */
#include "games/lineup/reversi/reversi_player.h"

#include <utility>

namespace reversi {
namespace {

// Opens the root window, so it has to exceed any score a leaf can return; then the first move
// searched already raises alpha and BestMove gets set.
constexpr int kInfinite = 5000;

bool IsCorner(int column, int row) { return (column == 1 || column == kSide) && (row == 1 || row == kSide); }
bool IsEdge(int column, int row) { return column == 1 || column == kSide || row == 1 || row == kSide; }

// The corner a square touches: beside it on an edge (2, 9 for corner 1, ...) or diagonally
// (10 for corner 1, ...); unset for every other square.
struct CornerTouch {
  Square corner;
  bool diagonal = false;
};
CornerTouch TouchedCorner(int column, int row) {
  // Zero means two or more squares from both ends. (7, 7) gives corner (8, 8), diagonal; (2, 1)
  // gives corner (1, 1), not diagonal; (3, 1) gives no corner.
  const int cornerColumn = column <= 2 ? 1 : column >= kSide - 1 ? kSide : 0;
  const int cornerRow = row <= 2 ? 1 : row >= kSide - 1 ? kSide : 0;
  if (cornerColumn == 0 || cornerRow == 0 || (column == cornerColumn && row == cornerRow)) return {};
  return {{cornerColumn, cornerRow}, column != cornerColumn && row != cornerRow};
}

int EmptyNeighbours(const ReversiBoard& board, int column, int row) {
  int empty = 0;
  for (const Direction& d : kDirections) {
    const int c = column + d.dColumn, r = row + d.dRow;
    if (ReversiBoard::OnBoard(c, r) && board.At(c, r) == kEmpty) ++empty;
  }
  return empty;
}

// numerator / denominator to the nearest whole number, halves to the even one.
int RoundHalfEven(int numerator, int denominator) {
  // Division truncates toward zero, so a negative remainder is shifted to make the quotient the
  // floor. For -50 / 20, -2 remainder -10 becomes -3 remainder 10; that is a tie on an odd
  // quotient, so the result is -2. The denominator must be positive.
  int quotient = numerator / denominator;
  int remainder = numerator % denominator;
  if (remainder < 0) {
    remainder += denominator;
    --quotient;
  }
  if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0)) ++quotient;
  return quotient;
}

// The worth of a disc on its square, for the colour on it.
int DiscWorth(const ReversiBoard& board, int column, int row, int emptySquares) {
  if (IsCorner(column, row)) return 250;
  const CornerTouch touch = TouchedCorner(column, row);
  if (touch.corner.isSet()) {
    const int corner = board.At(touch.corner);
    const int disc = board.At(column, row);
    if (corner == kEmpty) return touch.diagonal ? -120 : -30;
    if (corner == disc) return touch.diagonal ? 5 : 15;
    return 0;
  }
  if (IsEdge(column, row)) return 15;
  // An inner disc costs more the more empty squares it touches and the emptier the board is: 2
  // neighbours with 10 squares empty give -(2 + 3) * 10 / 20, rounded to -2. A disc with no empty
  // neighbour costs nothing.
  const int e = EmptyNeighbours(board, column, row);
  const int sign = e > 0 ? 1 : 0;
  return RoundHalfEven(-(e + 3 * sign) * emptySquares, 20);
}

// The key a square gives a move in the ordering.
int OrderKey(const ReversiBoard& board, int column, int row) {
  int key = 0;
  const CornerTouch touch = TouchedCorner(column, row);
  if (IsCorner(column, row)) key = 250;
  else if (touch.corner.isSet()) key = touch.diagonal ? -40 : -30;
  else if (IsEdge(column, row)) key = 15;
  const int e = EmptyNeighbours(board, column, row);
  if (e > 0) key -= e + 8;
  return key;
}

}  // namespace

SearchPlan PlanSearch(int levelDepth, int empties) {
  // At depth 6, 11 empty squares give the exact search and 12 the ordinary one. Passes use up
  // plies too, so the exact depth has to be larger than the number of empty squares.
  if (empties < 2 * levelDepth) return {true, kExactDepth};
  return {false, levelDepth};
}

int EvaluateReversi(const ReversiBoard& board, int side) {
  const bool whiteMoves = board.HasLegalMove(kWhite);
  const bool blackMoves = board.HasLegalMove(kBlack);
  // The sum is kept from White's view throughout and turned round for Black only at the end.
  int a = 0;
  if (!whiteMoves && !blackMoves) {
    if (board.WhiteCount() > board.BlackCount()) a = kGameOverScore;
    if (board.BlackCount() > board.WhiteCount()) a = -kGameOverScore;
  } else {
    const int emptySquares = board.Empties();
    for (int column = 1; column <= kSide; ++column) {
      for (int row = 1; row <= kSide; ++row) {
        const int disc = board.At(column, row);
        if (disc == kEmpty) {
          const bool corner = IsCorner(column, row);
          // An open corner counts 168 for the side to move, which can take it at once, but 28 for
          // the other side. If both can play there and White is to move, the corner adds 168 - 28
          // = 140.
          if (board.IsLegalMove(kWhite, column, row)) a += corner ? (side == kWhite ? 168 : 28) : 18;
          if (board.IsLegalMove(kBlack, column, row)) a -= corner ? (side == kBlack ? 168 : 28) : 18;
          continue;
        }
        const int worth = DiscWorth(board, column, row, emptySquares);
        a += disc == kWhite ? worth : -worth;
      }
    }
  }
  return side == kWhite ? a : -a;
}

int DiscDifference(const ReversiBoard& board, int side) {
  const int white = board.WhiteCount() - board.BlackCount();
  return side == kWhite ? white : -white;
}

void OrderMoves(const ReversiBoard& board, int side, MoveList& list) {
  std::array<int, kSquares> keys{};
  for (int i = 0; i < list.count; ++i) {
    // The last square of the move's own square and the discs it turns, direction by direction
    // and from the nearest outwards, gives the move its key.
    const Square move = list.moves[i];
    // With two discs turned to the right of (3, 4), the key is taken from (5, 4), on the board as
    // it stands before the move.
    Square last = move;
    for (const Direction& d : kDirections) {
      const int turned = board.Enclosed(side, move.column, move.row, d);
      if (turned > 0) last = {move.column + turned * d.dColumn, move.row + turned * d.dRow};
    }
    keys[i] = OrderKey(board, last.column, last.row);
  }
  for (int i = 0; i < list.count; ++i) {
    int best = i;
    for (int j = i + 1; j < list.count; ++j)
      if (keys[j] > keys[best]) best = j;
    // Keys travel with their moves, or later passes would compare the wrong ones.
    std::swap(list.moves[i], list.moves[best]);
    std::swap(keys[i], keys[best]);
  }
}

Square ReversiPlayer::ChooseMove(ReversiBoard& board, int side, int levelDepth, const lineup::SearchHooks& hooks) {
  board_ = &board;
  hooks_ = &hooks;
  rootSide_ = side;
  stopped_ = false;
  nodes_ = 0;
  BestMove = {};
  bestScore_ = 0;
  const double start = hooks.Clock().Seconds();
  const SearchPlan plan = PlanSearch(levelDepth, board.Empties());
  ExactMode_ = plan.exact;
  RootDepth_ = plan.depth;
  // Without a legal move the search is skipped, leaving BestMove unset and the score 0.
  if (board.HasLegalMove(side)) bestScore_ = ReversiSearch(RootDepth_, -kInfinite, kInfinite);
  secondsTaken_ = hooks.Clock().Seconds() - start;
  // A stopped search may have set BestMove after only some of the root moves, so it is discarded.
  if (stopped_) return {};
  return BestMove;
}

int ReversiPlayer::ReversiSearch(int depth, int alpha, int beta) {
  ++nodes_;
  if (stopped_ || hooks_->Stopped()) {
    stopped_ = true;
    return 0;
  }
  ReversiBoard& board = *board_;
  // The side follows from the parity of the plies played, which holds because a pass uses a ply as
  // well.
  const int side = (RootDepth_ - depth) % 2 == 0 ? rootSide_ : Opponent(rootSide_);
  if (depth == 0) return ExactMode_ ? DiscDifference(board, side) : EvaluateReversi(board, side);
  MoveList moves = board.ListMoves(side);
  // A pass searches the same board for the other side. When neither can move, the passes run on
  // down to depth 0, which ends the recursion.
  if (moves.count == 0) return -ReversiSearch(depth - 1, -beta, -alpha);
  if (depth != 1) OrderMoves(board, side, moves);
  for (const Square& move : moves) {
    const ReversiBoard kept = board;
    board.ApplyReversiMove(side, move.column, move.row);
    hooks_->Yield();
    const int d = -ReversiSearch(depth - 1, -beta, -alpha);
    // Restoring comes before the stop test, so the caller's board is intact even when the search
    // is abandoned.
    board = kept;
    if (stopped_) return 0;
    if (d >= beta) return beta;
    // Only a strictly better score replaces the best move, so among equals the first in the
    // ordering stays.
    if (d > alpha) {
      alpha = d;
      if (depth == RootDepth_) BestMove = move;
    }
  }
  return alpha;
}

}  // namespace reversi
