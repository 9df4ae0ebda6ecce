/*
 * Keeps a square board of attackers, defenders and a king, lists and checks straight-line moves,
 * and plays them with their captures. Cells are read through CellAt, whose off-board code ends the
 * slides and neighbour checks at the edge without separate bounds tests. PlayMove does not check
 * legality, so a move should come from LegalMoves or pass IsLegalMove first. It also keeps
 * board.king in step with the cells, which LegalMoves needs to find the king's moves.
 */
#include "games/board/tavrolin/tavrolin_board.h"

#include <cstdlib>

namespace tavrolin {
namespace {

struct Step {
  int dx, dy;
};
// The order moves are tried in, and CanReach looks.
constexpr Step kSlides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// The order a move's captures are looked for.
constexpr Step kCaptureOrder[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};

// Gives 0 for equal coordinates, so a straight path moves along one axis only.
int StepTowards(int from, int to) { return to > from ? 1 : to < from ? -1 : 0; }

}  // namespace

int SignOf(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

int Board::CellAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= n || y >= n) return kOffBoard;
  return cells[x + kGrid * y];
}

int Board::SquareKind(int x, int y) const {
  if (x < 0 || y < 0 || x >= n || y >= n) return kPlainSquare;
  const int last = n - 1;
  if ((x == 0 || x == last) && (y == 0 || y == last)) return kCorner;
  if (x == centre() && y == centre()) return kThrone;
  return kPlainSquare;
}

bool Board::PathClear(int x1, int y1, int x2, int y2) const {
  // Slanted and zero-length moves are refused here; the endless loop below relies on it, since
  // only a straight path is sure to meet its target.
  if ((x1 != x2 && y1 != y2) || (x1 == x2 && y1 == y2)) return false;
  const int dx = StepTowards(x1, x2), dy = StepTowards(y1, y2);
  for (int x = x1 + dx, y = y1 + dy;; x += dx, y += dy) {
    if (CellAt(x, y) != kEmpty) return false;
    if (x == x2 && y == y2) return true;
  }
}

// Looks outwards from the square in the four directions and judges the first piece met in each, as
// anything further on is blocked by it.
bool Board::CanReach(int x, int y, int side) const {
  for (const Step s : kSlides) {
    int cx = x + s.dx, cy = y + s.dy;
    while (CellAt(cx, cy) == kEmpty) {
      cx += s.dx;
      cy += s.dy;
    }
    const int met = CellAt(cx, cy);
    if (met != kOffBoard && SignOf(met) == side) return true;
  }
  return false;
}

// A piece is threatened when one neighbour is already hostile, by a piece of side or a special
// square, and side can slide a piece onto the empty square opposite. With an enemy at (4, 3) and
// (2, 3) empty and reachable, a piece on (3, 3) is threatened.
bool Board::IsThreatened(int x, int y, int side) const {
  const auto hostile = [&](int hx, int hy) {
    const int v = CellAt(hx, hy);
    return isSpecial(hx, hy) || (v >= 0 && SignOf(v) == side);
  };
  // Each pair: the hostile side, then the empty side the taker would arrive on.
  const Square pairs[4][2] = {{{x + 1, y}, {x - 1, y}},
                              {{x - 1, y}, {x + 1, y}},
                              {{x, y + 1}, {x, y - 1}},
                              {{x, y - 1}, {x, y + 1}}};
  for (const auto& pair : pairs) {
    const Square h = pair[0], e = pair[1];
    if (hostile(h.x, h.y) && CellAt(e.x, e.y) == kEmpty && CanReach(e.x, e.y, side)) return true;
  }
  return false;
}

int Board::count(int code) const {
  int found = 0;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) found += CellAt(x, y) == code ? 1 : 0;
  return found;
}

Board StartBoard(int n, int layout) {
  Board board;
  board.n = n;
  // On the 9 board each edge gets 3 attackers and one in front, 16 in all; on the 11 board 5 and
  // one, 24 in all.
  const int c = board.centre(), h = n == 9 ? 1 : 2;
  for (int i = c - h; i <= c + h; ++i) {
    board.set(0, i, kAttacker);
    board.set(n - 1, i, kAttacker);
    board.set(i, 0, kAttacker);
    board.set(i, n - 1, kAttacker);
  }
  board.set(1, c, kAttacker);
  board.set(n - 2, c, kAttacker);
  board.set(c, 1, kAttacker);
  board.set(c, n - 2, kAttacker);
  if (n == 11) {
    if (layout == 0) {
      for (int x = c - 1; x <= c + 1; ++x)
        for (int y = c - 1; y <= c + 1; ++y) board.set(x, y, kDefender);
    } else {
      board.set(c - 3, c, kDefender);
      board.set(c + 3, c, kDefender);
      board.set(c, c - 3, kDefender);
      board.set(c, c + 3, kDefender);
    }
  }
  // This cross adds the last defenders: 8 on the 9 board, and 12 in all with either layout of the
  // 11 board. Its middle is overwritten by the king, so the king must be placed last.
  for (int i = c - 2; i <= c + 2; ++i) {
    board.set(i, c, kDefender);
    board.set(c, i, kDefender);
  }
  board.set(c, c, kKing);
  board.king = {c, c};
  return board;
}

namespace {

// The special-square test skips a stop but doesn't end the slide, so ordinary pieces may pass over
// an empty throne without resting on it. The king may stop on any special square.
void AddSlides(const Board& board, Square from, bool king, std::vector<Move>& moves) {
  for (const Step s : kSlides)
    for (int x = from.x + s.dx, y = from.y + s.dy; board.CellAt(x, y) == kEmpty; x += s.dx, y += s.dy)
      if (king || !board.isSpecial(x, y)) moves.push_back({from, {x, y}});
}

}  // namespace

std::vector<Move> LegalMoves(const Board& board, int side) {
  std::vector<Move> moves;
  const int own = side == kBlack ? kAttacker : kDefender;
  for (int x = 0; x < board.n; ++x)
    for (int y = 0; y < board.n; ++y)
      if (board.CellAt(x, y) == own) AddSlides(board, {x, y}, false, moves);
  if (side == kWhite && board.CellAt(board.king.x, board.king.y) == kKing) AddSlides(board, board.king, true, moves);
  return moves;
}

bool IsLegalMove(const Board& board, int side, const Move& move) {
  const int code = board.CellAt(move.from.x, move.from.y);
  if (code < 0 || SignOf(code) != side) return false;
  if (!board.PathClear(move.from.x, move.from.y, move.to.x, move.to.y)) return false;
  // PathClear has already made sure that the target is empty, so what is left is the ban on
  // special squares for all but the king.
  return code == kKing || !board.isSpecial(move.to.x, move.to.y);
}

MoveResult PlayMove(Board& board, const Move& move) {
  MoveResult result;
  const int code = board.CellAt(move.from.x, move.from.y);
  // The target is filled before the start is emptied, so a move to its own square would erase the
  // piece.
  board.set(move.to.x, move.to.y, code);
  board.set(move.from.x, move.from.y, kEmpty);
  if (code == kKing) board.king = move.to;
  const auto take = [&](Square at, int taken) {
    board.set(at.x, at.y, kEmpty);
    // The piece leaves the board even when the list of captures has no room to record it.
    if (result.captureCount < static_cast<int>(result.captures.size()))
      result.captures[static_cast<std::size_t>(result.captureCount++)] = {at, taken};
  };
  const int c = board.centre();
  // Only neighbours of the moved piece can be taken, so a piece may move in between two enemies
  // unharmed.
  for (const Step s : kCaptureOrder) {
    const Square next{move.to.x + s.dx, move.to.y + s.dy}, beyond{next.x + s.dx, next.y + s.dy};
    const int victim = board.CellAt(next.x, next.y), behind = board.CellAt(beyond.x, beyond.y);
    if (code == kAttacker) {
      if (victim != kDefender && victim != kKing) continue;
      const bool anvil = board.isSpecial(beyond.x, beyond.y) || behind == kAttacker;
      // True on the throne and on the four squares beside it, where two attackers in line are not
      // enough to take the king.
      const bool nearThrone = victim == kKing && std::abs(next.x - c) + std::abs(next.y - c) <= 1;
      if (!nearThrone) {
        if (!anvil) continue;
        if (victim == kDefender) take(next, kDefender);
        else result.kingCaptured = true;
        // A captured king stays on the board; the result's flag alone reports it.
        continue;
      }
      bool shutIn = true;
      for (const Step around : kCaptureOrder) {
        const int ax = next.x + around.dx, ay = next.y + around.dy;
        // Each side must hold an attacker or be the throne. With the throne at (5, 5), a king on
        // (5, 6) is shut in by attackers on (4, 6), (6, 6) and (5, 7), the one just moved
        // included.
        shutIn = shutIn && (board.CellAt(ax, ay) == kAttacker || board.SquareKind(ax, ay) == kThrone);
      }
      result.kingCaptured = result.kingCaptured || shutIn;
    } else if (victim == kAttacker) {
      // This branch serves the king as well as the defenders, so a moving king can take attackers
      // too.
      if (board.isSpecial(beyond.x, beyond.y) || (behind >= 0 && SignOf(behind) == 1)) take(next, kAttacker);
    }
  }
  result.kingEscaped = code == kKing && board.SquareKind(move.to.x, move.to.y) == kCorner;
  return result;
}

}  // namespace tavrolin
