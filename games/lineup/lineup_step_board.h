#pragma once
// The board of the small line-up games whose pieces step along rows and columns (Three Men's
// Morris, Vormund): N x N cells holding -1 for empty or the player (0 White, 1 Black), and a
// table of each player's pieces with their places. A piece not yet on the board stands at
// (-1, -1), so that placing it is a step like any other: from (-1, -1) by (a + 1, b + 1).
// Nothing here has side effects.
#include <array>
#include <cstdint>
#include <vector>

#include "shell/core/hunt_game.h"

namespace lineup {

struct Spot {
  int a = -1;  // the first coordinate; -1 off the board
  int b = -1;
  bool onBoard() const { return a >= 0 && b >= 0; }
  friend bool operator==(const Spot&, const Spot&) = default;
};

struct StepMove {
  int piece = 0;       // index into the mover's pieces
  int da = 0, db = 0;  // the change of the piece's coordinates
  friend bool operator==(const StepMove&, const StepMove&) = default;
};

// The four steps along a row or a column, in the order the searches try them.
inline constexpr std::array<std::array<int, 2>, 4> kRowColumnSteps{{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};

template <int N, int P>
struct StepBoard {
  static constexpr int kSize = N;
  static constexpr int kPieces = P;

  std::array<std::array<std::int8_t, N>, N> cells;  // [a][b]
  std::array<std::array<Spot, P>, 2> pieces{};      // [side][piece]

  StepBoard() {
    for (auto& line : cells) line.fill(hunt::kEmpty);
  }

  // The code on (a, b): -1 empty, the player for a piece, -2 off the board.
  int CellAt(int a, int b) const {
    if (a < 0 || b < 0 || a >= N || b >= N) return hunt::kOffBoard;
    return cells[a][b];
  }
  int CellAt(Spot s) const { return CellAt(s.a, s.b); }
  // The piece of side on the spot, or -1.
  int pieceAt(int side, Spot s) const {
    for (int k = 0; k < P; ++k)
      if (s.onBoard() && pieces[side][k] == s) return k;
    return -1;
  }
  // The first piece of side not yet on the board, or -1.
  int pieceToPlace(int side) const {
    for (int k = 0; k < P; ++k)
      if (!pieces[side][k].onBoard()) return k;
    return -1;
  }
  bool hasFreeNeighbour(Spot s) const {
    for (const auto& [da, db] : kRowColumnSteps)
      if (CellAt(s.a + da, s.b + db) == hunt::kEmpty) return true;
    return false;
  }

  void play(int side, const StepMove& m) {
    Spot& s = pieces[side][m.piece];
    if (s.onBoard()) cells[s.a][s.b] = hunt::kEmpty;
    s.a += m.da;
    s.b += m.db;
    cells[s.a][s.b] = static_cast<std::int8_t>(side);
  }
  void undo(int side, const StepMove& m) {
    Spot& s = pieces[side][m.piece];
    cells[s.a][s.b] = hunt::kEmpty;
    s.a -= m.da;
    s.b -= m.db;
    if (s.onBoard()) cells[s.a][s.b] = static_cast<std::int8_t>(side);
  }
  friend bool operator==(const StepBoard&, const StepBoard&) = default;
};

// Every step of side's pieces on the board onto an empty neighbour along a row or a column:
// the pieces in order, each with the steps of kRowColumnSteps.
template <int N, int P>
std::vector<StepMove> RowColumnSteps(const StepBoard<N, P>& board, int side) {
  std::vector<StepMove> moves;
  for (int k = 0; k < P; ++k) {
    const Spot s = board.pieces[side][k];
    if (!s.onBoard()) continue;
    for (const auto& [da, db] : kRowColumnSteps)
      if (board.CellAt(s.a + da, s.b + db) == hunt::kEmpty) moves.push_back({k, da, db});
  }
  return moves;
}

}  // namespace lineup
