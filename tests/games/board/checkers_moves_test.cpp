// Move generation of Checkers against a counter written here on its own board, which is first
// checked against the published counts of English draughts.
#include "checkers_test_boards.h"
#include "games/board/draughts/draughts_moves.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using checkers::Board;
using checkers::CheckersRules;
using checkers::test::BoardOf;

// --- the independent counter: a plain 8 x 8 grid of characters and a recursive jump walk.
struct Grid {
  // Row 0 is White's home row and '.' an empty square. The default fill is the null character, not
  // '.', so a grid must be filled by GridOf before it is counted.
  std::array<std::array<char, 8>, 8> at{};
  bool whiteToMove = true;
};

bool Inside(int r, int c) { return r >= 0 && r < 8 && c >= 0 && c < 8; }
bool IsWhite(char p) { return p == 'w' || p == 'W'; }
bool IsBlack(char p) { return p == 'b' || p == 'B'; }
// Neither Mine nor Theirs accepts '.' or the mark 'x', which is why a taken piece can't be jumped
// again.
bool Mine(char p, bool white) { return white ? IsWhite(p) : IsBlack(p); }
bool Theirs(char p, bool white) { return white ? IsBlack(p) : IsWhite(p); }
bool King(char p) { return p == 'W' || p == 'B'; }

Grid GridOf(const std::array<const char*, 8>& rows, bool whiteToMove) {
  Grid g;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) g.at[r][c] = rows[r][c];
  g.whiteToMove = whiteToMove;
  return g;
}

// Declared ahead because Jumps and CountGrid call each other.
std::uint64_t CountGrid(Grid g, int depth);

// Walks every jump sequence of the piece now standing at (r, c); taken pieces are marked 'x'
// (they still block, and cannot be taken again) and the first square keeps the piece.
void Jumps(Grid& g, int fromR, int fromC, int r, int c, char piece, int depth, bool& any, std::uint64_t& total) {
  bool further = false;
  const int forward = IsWhite(piece) ? 1 : -1;
  // A man that lands on its far row ends its chain there: from (5, 2) over (6, 3) to (7, 4) it may
  // not go on backward over (6, 5). `piece` stays a man until the finished chain is recorded.
  const bool onFarRow = !King(piece) && r == (IsWhite(piece) ? 7 : 0) && (r != fromR || c != fromC);
  for (int dr : {-1, 1})
    for (int dc : {-1, 1}) {
      if (onFarRow || (!King(piece) && dr != forward)) continue;
      const int jr = r + dr, jc = c + dc, lr = r + 2 * dr, lc = c + 2 * dc;
      // The landing square is tested first; if it is on the board, so is the square jumped over.
      // The first square still holds the piece, so a king that started on (2, 1) can't close a
      // ring by landing there again.
      if (!Inside(lr, lc) || !Theirs(g.at[jr][jc], IsWhite(piece)) || g.at[lr][lc] != '.') continue;
      further = true;
      const char taken = g.at[jr][jc];
      g.at[jr][jc] = 'x';
      Jumps(g, fromR, fromC, lr, lc, piece, depth, any, total);
      // Put back so that the other directions, and the caller's grid, see the piece again.
      g.at[jr][jc] = taken;
    }
  // Only chains that can't be extended count, and standing on the first square means that no jump
  // was made.
  if (further || (r == fromR && c == fromC)) return;
  any = true;
  Grid next = g;
  // Taken pieces leave the board only now, on the copy; g keeps its marks for the branches still
  // to be walked.
  for (auto& row : next.at)
    for (char& p : row)
      if (p == 'x') p = '.';
  next.at[fromR][fromC] = '.';
  const bool crowned = !King(piece) && r == (IsWhite(piece) ? 7 : 0);
  next.at[r][c] = crowned ? (IsWhite(piece) ? 'W' : 'B') : piece;
  next.whiteToMove = !g.whiteToMove;
  total += CountGrid(next, depth - 1);
}

std::uint64_t CountGrid(Grid g, int depth) {
  // Each line of play of full depth counts once. A side without a move earlier adds 0, as the
  // total then stays empty.
  if (depth == 0) return 1;
  bool any = false;
  std::uint64_t total = 0;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if (Mine(g.at[r][c], g.whiteToMove)) Jumps(g, r, c, r, c, g.at[r][c], depth, any, total);
  // Captures are compulsory: one jump by any piece rules out every plain move.
  if (any) return total;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      const char piece = g.at[r][c];
      if (!Mine(piece, g.whiteToMove)) continue;
      for (int dr : {-1, 1})
        for (int dc : {-1, 1}) {
          if (!King(piece) && dr != (IsWhite(piece) ? 1 : -1)) continue;
          if (!Inside(r + dr, c + dc) || g.at[r + dr][c + dc] != '.') continue;
          Grid next = g;
          next.at[r][c] = '.';
          const bool crowned = !King(piece) && r + dr == (IsWhite(piece) ? 7 : 0);
          next.at[r + dr][c + dc] = crowned ? (IsWhite(piece) ? 'W' : 'B') : piece;
          next.whiteToMove = !g.whiteToMove;
          total += CountGrid(next, depth - 1);
        }
    }
  return total;
}

// --- the game's own generator.
std::uint64_t CountRules(const CheckersRules& rules, Board& board, int side, int depth) {
  if (depth == 0) return 1;
  std::uint64_t total = 0;
  for (const draughts::Path& move : draughts::LegalMoves(rules, board, side)) {
    // The code the piece will have on its last cell is worked out first, so a man that reaches its
    // far row is put down as a king.
    draughts::PlayPath(board, move, rules.codeAfterMove(move.front().value, move.back().cell(), side));
    total += CountRules(rules, board, 1 - side, depth - 1);
    // All depths share one board, so each move must be undone before the next is tried.
    draughts::TakeBack(board, move);
  }
  return total;
}

constexpr std::array<const char*, 8> kStart = {".w.w.w.w", "w.w.w.w.", ".w.w.w.w", "........",
                                               "........", "b.b.b.b.", ".b.b.b.b", "b.b.b.b."};

TEST(CheckersMoves, StartPositionCountsMatchAnIndependentCounter) {
  // Entry depth - 1 belongs to each depth. The first is 7 because White's front men on columns 1,
  // 3 and 5 have two steps each and the one on column 7 has one.
  const std::uint64_t published[] = {7, 49, 302, 1469, 7361};
  const CheckersRules rules;
  Board board = rules.startPosition();
  EXPECT_EQ(board, BoardOf(kStart));
  for (int depth = 1; depth <= 5; ++depth) {
    SCOPED_TRACE(depth);
    const std::uint64_t counted = CountGrid(GridOf(kStart, true), depth);
    // Stops the test on a mismatch, so the game's generator is only compared with a count that has
    // been confirmed.
    ASSERT_EQ(counted, published[depth - 1]) << "the independent counter itself";
    EXPECT_EQ(CountRules(rules, board, draughts::kWhite, depth), counted);
    // Shows that every PlayPath was fully reversed by its TakeBack.
    EXPECT_EQ(board, rules.startPosition());
  }
}

// Positions with kings, long chains, crowning by a capture and blocked men, where the two
// generators must still agree.
TEST(CheckersMoves, PositionsWithKingsAndChainsMatchTheIndependentCounter) {
  struct Case {
    const char* name;
    std::array<const char*, 8> rows;
    bool whiteToMove;
    int depth;
  };
  const Case cases[] = {
      {"king ring", {"........", "..b.b...", ".W......", "..b.b...", "........", "....b.b.", "........", "......B."},
       true, 4},
      {"crown by capture", {"........", "....b...", "........", "..w.....", "........", "..w.....", ".b.b.b..", "........"},
       true, 4},
      {"kings both sides", {".W......", "..b.....", ".....w..", "....B...", "...w....", "..b.....", ".....W..", "...B...."},
       false, 4},
      {"middle game", {".w.w...w", "w...w.w.", ".w...w..", "..b.w...", ".b...b..", "..b.b.b.", ".b...b.b", "b.b....."},
       true, 5},
  };
  const CheckersRules rules;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board = BoardOf(c.rows);
    const int side = c.whiteToMove ? draughts::kWhite : draughts::kBlack;
    // Both counters get the same rows, side and depth; these totals have no published figure and
    // rest on agreement alone.
    EXPECT_EQ(CountRules(rules, board, side, c.depth), CountGrid(GridOf(c.rows, c.whiteToMove), c.depth));
    EXPECT_EQ(board, BoardOf(c.rows));
  }
}

}  // namespace
