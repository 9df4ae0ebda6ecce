#include "games/board/tavrolin/tavrolin_computer.h"

#include <cstdlib>

#include "shell/core/hunt_moves.h"

namespace tavrolin {
namespace {

// The squares round (x, y): right, left, below, above.
std::array<Square, 4> Around(Square at) {
  return {{{at.x + 1, at.y}, {at.x - 1, at.y}, {at.x, at.y + 1}, {at.x, at.y - 1}}};
}

int Distance(Square a, Square b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

struct Scorer {
  const Board& b;
  int s;  // the side that moved

  int reach(Square at) const { return b.CanReach(at.x, at.y, kBlack) ? 1 : 0; }
  int cell(Square at) const { return b.CellAt(at.x, at.y); }
  bool special(Square at) const { return b.isSpecial(at.x, at.y); }
  // What an open way for the king weighs: 90 after Black's move (which the king terms then
  // turn against Black), 5 after White's.
  double openWay() const { return 90 - 85 * s; }

  // The king's routes along its column to the top and bottom edges (across = 0), or along
  // its row to the left and right edges (across = 1), and what waits on those edges.
  double routes(bool alongRow) const {
    const int n = b.n;
    // A square given as (along the route, across it), and the king's place so.
    const auto at = [alongRow](int along, int across) { return alongRow ? Square{along, across} : Square{across, along}; };
    const int kingAlong = alongRow ? b.king.x : b.king.y, kingAcross = alongRow ? b.king.y : b.king.x;
    double a = 0;
    int blocked = 0;
    for (const int edge : {0, n - 1}) {
      const int first = edge == 0 ? 0 : kingAlong + 1, last = edge == 0 ? kingAlong - 1 : n - 1;
      bool open = true;
      for (int t = first; t <= last; ++t) open = open && cell(at(t, kingAcross)) == kEmpty;
      if (!open) {
        ++blocked;
        continue;
      }
      // On the edge the route reaches, the square beside the one next to a corner.
      for (const auto& [beside, next] : {std::pair{2, 1}, std::pair{n - 3, n - 2}}) {
        const int held = cell(at(edge, beside));
        if (kingAcross == next && held != kEmpty) a += held == kAttacker ? openWay() : 90;
      }
      const bool guarded = (kingAcross == 1 && reach(at(edge, 2))) || (kingAcross == n - 2 && reach(at(edge, n - 3)));
      const Square from = at(edge, 0), to = at(edge, n - 2);
      if (!guarded && b.PathClear(from.x, from.y, to.x, to.y)) a += openWay();
    }
    if (kingAcross == 0 || kingAcross == n - 1) {
      a += 1;
      if (blocked == 0) a += 100;
      if (blocked == 1) a += 1 + 99 * (1 - s);
    } else {
      a -= 2 * blocked;
    }
    return a;
  }

  double besideCorner() const {
    const int n = b.n, kx = b.king.x, ky = b.king.y;
    const auto edge = [n](int v) { return v == 0 || v == n - 1; };
    const auto nextToCorner = [n](int v) { return v == 1 || v == n - 2; };
    return (edge(kx) && nextToCorner(ky) ? 40 : 0) + (nextToCorner(kx) && edge(ky) ? 40 : 0);
  }

  // Attackers closing round the king.
  double danger() const {
    const std::array<Square, 4> around = Around(b.king);
    const double weight = 100 * (s + 0.05);
    double a = 0;
    if (Distance(b.king, {b.centre(), b.centre()}) <= 1) {
      int closed = 0;
      Square free{};
      for (const Square q : around) {
        if (b.SquareKind(q.x, q.y) == kThrone || cell(q) == kAttacker) ++closed;
        else free = q;
      }
      if (closed == 3 && cell(free) == kEmpty) a -= weight * reach(free);
      return a;
    }
    for (int pair = 0; pair < 4; pair += 2) {
      const Square one = around[static_cast<std::size_t>(pair)], other = around[static_cast<std::size_t>(pair + 1)];
      const bool oneClosed = special(one) || cell(one) == kAttacker;
      const bool otherClosed = special(other) || cell(other) == kAttacker;
      if (oneClosed != otherClosed) {
        const Square open = oneClosed ? other : one;
        if (cell(open) == kEmpty) a -= weight * reach(open);
      } else if (oneClosed && (special(one) || special(other))) {
        a += 200;
      }
    }
    return a;
  }

  double king() const {
    const double a = routes(false) + routes(true) + besideCorner() + danger();
    return s == kBlack ? -a / 2 : a;
  }

  double pieces() const {
    double a = 0;
    for (int x = 0; x < b.n; ++x)
      for (int y = 0; y < b.n; ++y) {
        const int v = b.CellAt(x, y);
        if (v == s) a += 10 - 3 * (b.IsThreatened(x, y, 1 - s) ? 1 : 0);
        else if (v == 1 - s) a += (b.IsThreatened(x, y, s) ? 1 : 0) - 10;
      }
    return a;
  }

  double lines() const {
    double a = 0;
    for (int alongRow = 0; alongRow < 2; ++alongRow)
      for (int i = 0; i < b.n; ++i) {
        int attackers = 0;
        for (int j = 0; j < b.n; ++j) attackers += (alongRow ? b.CellAt(j, i) : b.CellAt(i, j)) == kAttacker ? 1 : 0;
        a += attackers == 0 ? s : (1 - s) * (1 + attackers / 4.0);
      }
    return a;
  }
};

// Whether move goes back to where the side's move of four plies ago started, that piece having
// moved on from its target two plies ago, or repeats the side's move of eight plies ago.
bool Repeats(const Move& move, const MoveHistory& history, int ply) {
  if (ply <= 7) return false;
  const MoveRecord four = history.record(ply - 4), two = history.record(ply - 2), eight = history.record(ply - 8);
  const bool backAgain = four.count >= 4 && two.count >= 4 && move.from == four.move().from &&
                         two.move().from == four.move().to;
  return backAgain || (eight.count >= 4 && move == eight.move());
}

// The scores of a move that wins at once, found one ply deep.
double Win(shell::RandomSource& noise) { return kWinScore - noise.rnd() - 1; }

}  // namespace

double ScoreMove(const Board& board, const Move& move, int side, const MoveHistory& history, int ply,
                 shell::RandomSource& noise) {
  Board b = board;
  const int code = b.CellAt(move.from.x, move.from.y);
  if (code == kKing) {
    if (b.SquareKind(move.to.x, move.to.y) == kCorner) return Win(noise);
    b.king = move.to;
  }
  b.set(move.to.x, move.to.y, code);
  b.set(move.from.x, move.from.y, kEmpty);

  if (side == kBlack) {
    for (const Square k : Around(move.to)) {
      if (b.CellAt(k.x, k.y) != kKing) continue;
      int attackers = 0;
      for (const Square q : Around(k)) attackers += b.CellAt(q.x, q.y) == kAttacker ? 1 : 0;
      const int fromThrone = Distance(k, {b.centre(), b.centre()});
      if (fromThrone == 0 && attackers == 4) return Win(noise);
      if (fromThrone == 1 && attackers == 3) return kWinScore + noise.rnd() - 1;
      const Square beyond{2 * k.x - move.to.x, 2 * k.y - move.to.y};
      if (fromThrone > 1 && (b.isSpecial(beyond.x, beyond.y) || b.CellAt(beyond.x, beyond.y) == kAttacker))
        return Win(noise);
    }
  }

  for (const Square q : Around(move.to)) {
    if (b.CellAt(q.x, q.y) != 1 - side) continue;
    const Square beyond{2 * q.x - move.to.x, 2 * q.y - move.to.y};
    if (b.isSpecial(beyond.x, beyond.y) || SignOf(b.CellAt(beyond.x, beyond.y)) == side) b.set(q.x, q.y, kEmpty);
  }

  const Scorer scorer{b, side};
  double a = scorer.king() + scorer.pieces() + scorer.lines();
  if (Repeats(move, history, ply)) a -= 3;
  return a + noise.rnd() / 4;
}

std::optional<Move> PickBestMove(const Board& board, int side, const MoveHistory& history, int ply,
                                 shell::RandomSource& noise) {
  hunt::BestMove<Move> best;
  for (const Move& move : LegalMoves(board, side)) best.offer(ScoreMove(board, move, side, history, ply, noise), move);
  return best.move;
}

}  // namespace tavrolin
