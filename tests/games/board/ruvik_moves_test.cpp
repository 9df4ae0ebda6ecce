// Ruvik Chess move generation: counts from the start position checked against a counter of
// our own written apart on a plain 8 x 8 board in real chess coordinates, the computer's
// double-step rule, the attack maps and the castling rights and availability.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "games/board/ruvik/ruvik_castling.h"
#include "games/board/ruvik/ruvik_position.h"
#include "games/board/ruvik_test_boards.h"

namespace ruvik {
namespace {

// --- the independent counter: files a..h and ranks 1..8, "PNBRQK" White, "pnbrqk" Black.
struct RealBoard {
  std::array<std::array<char, 8>, 8> sq{};  // [rank - 1][file - 1], '.' empty
  char& at(int f, int r) { return sq[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(f - 1)]; }
  char at(int f, int r) const { return sq[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(f - 1)]; }
};

bool White(char c) { return c >= 'A' && c <= 'Z'; }
bool Inside(int f, int r) { return f >= 1 && f <= 8 && r >= 1 && r <= 8; }
bool Mine(char c, bool white) { return c != '.' && White(c) == white; }

RealBoard RealStart() {
  RealBoard b;
  const std::string back = "RNBQKBNR";
  for (int f = 1; f <= 8; ++f) {
    b.at(f, 1) = back[static_cast<std::size_t>(f - 1)];
    b.at(f, 2) = 'P';
    for (int r = 3; r <= 6; ++r) b.at(f, r) = '.';
    b.at(f, 7) = 'p';
    b.at(f, 8) = static_cast<char>(back[static_cast<std::size_t>(f - 1)] - 'A' + 'a');
  }
  return b;
}

bool Attacked(const RealBoard& b, int f, int r, bool byWhite) {
  const int pawnFrom = byWhite ? -1 : 1;
  for (int df : {-1, 1})
    if (Inside(f + df, r + pawnFrom) && b.at(f + df, r + pawnFrom) == (byWhite ? 'P' : 'p')) return true;
  const auto is = [&](int ff, int rr, char kind) {
    return Inside(ff, rr) && b.at(ff, rr) == (byWhite ? kind : static_cast<char>(kind - 'A' + 'a'));
  };
  for (auto [df, dr] : {std::pair{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}})
    if (is(f + df, r + dr, 'N')) return true;
  for (int df = -1; df <= 1; ++df)
    for (int dr = -1; dr <= 1; ++dr)
      if ((df || dr) && is(f + df, r + dr, 'K')) return true;
  for (int df = -1; df <= 1; ++df)
    for (int dr = -1; dr <= 1; ++dr) {
      if (!df && !dr) continue;
      const char slider = df && dr ? 'B' : 'R';
      for (int ff = f + df, rr = r + dr; Inside(ff, rr); ff += df, rr += dr) {
        if (b.at(ff, rr) == '.') continue;
        if (is(ff, rr, slider) || is(ff, rr, 'Q')) return true;
        break;
      }
    }
  return false;
}

// Legal moves without castling (none can happen in four plies from the start) and without
// en passant; the computer's pawn never double-steps beside a pawn of the user.
long long RealPerft(const RealBoard& b, bool whiteToMove, bool computerWhite, int depth) {
  if (depth == 0) return 1;
  long long count = 0;
  const auto tryMove = [&](int f, int r, int tf, int tr) {
    RealBoard next = b;
    char piece = next.at(f, r);
    if ((piece == 'P' && tr == 8) || (piece == 'p' && tr == 1)) piece = whiteToMove ? 'Q' : 'q';
    next.at(tf, tr) = piece;
    next.at(f, r) = '.';
    for (int kf = 1; kf <= 8; ++kf)
      for (int kr = 1; kr <= 8; ++kr)
        if (next.at(kf, kr) == (whiteToMove ? 'K' : 'k') && Attacked(next, kf, kr, !whiteToMove)) return;
    count += RealPerft(next, !whiteToMove, computerWhite, depth - 1);
  };
  for (int f = 1; f <= 8; ++f)
    for (int r = 1; r <= 8; ++r) {
      const char c = b.at(f, r);
      if (!Mine(c, whiteToMove)) continue;
      const auto target = [&](int tf, int tr) { return Inside(tf, tr) && !Mine(b.at(tf, tr), whiteToMove); };
      switch (c | 0x20) {
        case 'p': {
          const int ahead = whiteToMove ? 1 : -1, home = whiteToMove ? 2 : 7;
          if (Inside(f, r + ahead) && b.at(f, r + ahead) == '.') {
            tryMove(f, r, f, r + ahead);
            const int landing = r + 2 * ahead;
            const char userPawn = whiteToMove ? 'p' : 'P';
            const bool besideUserPawn = (Inside(f - 1, landing) && b.at(f - 1, landing) == userPawn) ||
                                        (Inside(f + 1, landing) && b.at(f + 1, landing) == userPawn);
            if (r == home && b.at(f, landing) == '.' && !(whiteToMove == computerWhite && besideUserPawn))
              tryMove(f, r, f, landing);
          }
          for (int df : {-1, 1})
            if (Inside(f + df, r + ahead) && Mine(b.at(f + df, r + ahead), !whiteToMove)) tryMove(f, r, f + df, r + ahead);
          break;
        }
        case 'n':
          for (auto [df, dr] : {std::pair{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}})
            if (target(f + df, r + dr)) tryMove(f, r, f + df, r + dr);
          break;
        case 'k':
          for (int df = -1; df <= 1; ++df)
            for (int dr = -1; dr <= 1; ++dr)
              if ((df || dr) && target(f + df, r + dr)) tryMove(f, r, f + df, r + dr);
          break;
        default:
          for (int df = -1; df <= 1; ++df)
            for (int dr = -1; dr <= 1; ++dr) {
              if (!df && !dr) continue;
              if ((c | 0x20) == 'b' && !(df && dr)) continue;
              if ((c | 0x20) == 'r' && df && dr) continue;
              for (int ff = f + df, rr = r + dr; target(ff, rr); ff += df, rr += dr) {
                tryMove(f, r, ff, rr);
                if (b.at(ff, rr) != '.') break;
              }
            }
      }
    }
  return count;
}

// --- the engine's own count, through its generators, castling flags and move maker.
long long EnginePerft(const ChessBoard& board, const CastleRights& rights, bool userWhite, Side side, int depth) {
  if (depth == 0) return 1;
  AttackMaps maps;
  const CastleFlags flags = UpdateCastlingRights(board, rights, userWhite, maps);
  long long count = 0;
  for (const Move& m : LegalMoves(board, flags, userWhite, side)) {
    ChessBoard next = board;
    MakeBoardMove(next, m, userWhite, -kQueen);
    CastleRights after = rights;
    after.noteMove(m, userWhite);
    count += EnginePerft(next, after, userWhite, Other(side), depth - 1);
  }
  return count;
}

// The real board of an engine board: the user's pieces are White's when the user plays White.
RealBoard RealOf(const ChessBoard& b, bool userWhite) {
  RealBoard real;
  const std::string text = PositionText(b);  // rows 8..1, columns 1..8
  for (int row = 8; row >= 1; --row)
    for (int col = 1; col <= 8; ++col) {
      char c = text[static_cast<std::size_t>((8 - row) * 8 + col - 1)];
      if (c == '0') c = '.';
      // The user's letters are upper case; Black's pieces are lower case in the real board.
      const bool user = c >= 'A' && c <= 'Z';
      const bool white = user == userWhite;
      if (c != '.') c = static_cast<char>(white ? (c & ~0x20) : (c | 0x20));
      const int file = userWhite ? col : 9 - col, rank = userWhite ? row : 9 - row;
      real.at(file, rank) = c;
    }
  return real;
}

TEST(RuvikMoves, StartPositionCountsForBothColours) {
  for (bool userWhite : {true, false}) {
    SCOPED_TRACE(userWhite ? "user White" : "user Black");
    const ChessBoard start = StartBoard(userWhite);
    const Side first = userWhite ? Side::User : Side::Computer;
    ASSERT_EQ(RealOf(start, userWhite).sq, RealStart().sq);
    const long long expected[] = {1, 20, 400, 8902};
    for (int depth = 1; depth <= 3; ++depth) {
      EXPECT_EQ(EnginePerft(start, {}, userWhite, first, depth), expected[depth]) << "depth " << depth;
      EXPECT_EQ(RealPerft(RealStart(), true, !userWhite, depth), expected[depth]) << "depth " << depth;
    }
    // At four plies the computer's double-step rule starts to count.
    EXPECT_EQ(EnginePerft(start, {}, userWhite, first, 4), RealPerft(RealStart(), true, !userWhite, 4));
  }
}

TEST(RuvikMoves, MiddleGameCountsAgreeWithTheIndependentCounter) {
  for (const TestPosition& p : MiddleGamePositions()) {
    SCOPED_TRACE(p.name);
    const ChessBoard board = Board(p.text);
    const bool whiteToMove = p.userToMove == p.userWhite;
    for (int depth = 1; depth <= 3; ++depth)
      EXPECT_EQ(EnginePerft(board, AllMoved(), p.userWhite, p.userToMove ? Side::User : Side::Computer, depth),
                RealPerft(RealOf(board, p.userWhite), whiteToMove, !p.userWhite, depth))
          << "depth " << depth;
  }
}

TEST(RuvikMoves, TheComputerNeverDoubleStepsBesideAUserPawnAndTheUserMay) {
  // User pawns on (3, 5) and (6, 4); computer pawns on (4, 7) and (5, 2)-free rows.
  const ChessBoard b = Board(
      "0000k000"
      "000p0p00"
      "00000000"
      "00P00000"
      "00000P00"
      "00000000"
      "0000p0P0"
      "0000K000");
  const auto targets = [&](int x, int y) {
    std::string found;
    PieceMoves(b, x, y, GenMode::List, [&](const Move& m) { found += m.text() + " "; });
    return found;
  };
  EXPECT_EQ(targets(4, 7), "4746 ");        // (4, 5) lies beside the user pawn on (3, 5)
  EXPECT_EQ(targets(6, 7), "6765 6766 ");   // nothing beside (6, 5)
  EXPECT_EQ(targets(7, 2), "7274 7273 ");   // the user's double step beside a computer pawn
}

// There is no en-passant capture: after the user's double step past the computer's pawn that
// pawn may only step on, and the computer's own double step never lands beside a user pawn.
TEST(RuvikMoves, NoPawnTakesEnPassant) {
  ChessBoard b = Board(
      "0000k000"
      "00000000"
      "00000000"
      "00000000"
      "000p0000"
      "00000000"
      "0000P000"
      "0000K000");
  MakeBoardMove(b, {5, 2, 5, 4}, true, -kQueen);
  std::string found;
  PieceMoves(b, 4, 4, GenMode::List, [&](const Move& m) { found += m.text() + " "; });
  EXPECT_EQ(found, "4443 ");
  AttackMaps maps;
  for (const Move& m : LegalMoves(b, UpdateCastlingRights(b, AllMoved(), true, maps), true, Side::Computer))
    EXPECT_FALSE(m.tx == 5 && m.ty == 3) << m.text();
}

TEST(RuvikMoves, PawnsAttackBothDiagonalsWhateverStandsThereAndNotTheirSteps) {
  const ChessBoard b = Board(
      "0000k000"
      "00000000"
      "00000000"
      "000p0000"
      "00000000"
      "00000000"
      "000P0000"
      "0000K000");
  AttackMaps maps;
  FillAttackMaps(b, maps);
  EXPECT_EQ(maps.computerAttacks(3, 4), 1);  // empty diagonals of the computer's pawn
  EXPECT_EQ(maps.computerAttacks(5, 4), 1);
  EXPECT_EQ(maps.computerAttacks(4, 4), 0);  // its step
  EXPECT_EQ(maps.userAttacks(3, 3), 1);
  EXPECT_EQ(maps.userAttacks(5, 3), 1);
  EXPECT_EQ(maps.userAttacks(4, 3), 0);
  EXPECT_EQ(maps.userAttacks(4, 4), 0);
  EXPECT_EQ(maps.userAttacks(5, 2), 1);  // the king's neighbours
  EXPECT_EQ(maps.computerAttacks(4, 8), 1);

  // The quick look-up from a square answers as the maps do.
  for (const TestPosition& p : MiddleGamePositions()) {
    const ChessBoard board = Board(p.text);
    FillAttackMaps(board, maps);
    for (int x = 1; x <= 8; ++x)
      for (int y = 1; y <= 8; ++y)
        for (Side side : {Side::User, Side::Computer})
          EXPECT_EQ(SquareAttacked(board, x, y, side), maps.attacksBy(side, x, y) > 0) << p.name << " " << x << y;
  }
}

TEST(RuvikMoves, CastlingMovesTheKingAndTheRookAsTheTableSays) {
  struct Case {
    bool userWhite;
    Castling code;
    int row, kingFrom, kingTo, rookFrom, rookTo;
  };
  const Case cases[] = {
      {true, Castling::Computer91, 8, 5, 7, 8, 6},  {true, Castling::Computer98, 8, 5, 3, 1, 4},
      {true, Castling::User01, 1, 5, 7, 8, 6},      {true, Castling::User08, 1, 5, 3, 1, 4},
      {false, Castling::Computer91, 8, 4, 6, 8, 5}, {false, Castling::Computer98, 8, 4, 2, 1, 3},
      {false, Castling::User01, 1, 4, 6, 8, 5},     {false, Castling::User08, 1, 4, 2, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CodeMove(c.code).text() + (c.userWhite ? " user White" : " user Black"));
    const Value sign = c.row == 1 ? -1 : 1;
    ChessBoard b;
    b.set(c.kingFrom, c.row, static_cast<Value>(sign * kKing));
    b.set(c.rookFrom, c.row, static_cast<Value>(sign * kRook));
    const ChessBoard before = b;
    const Undo undo = MakeBoardMove(b, CodeMove(c.code), c.userWhite, -kQueen);
    EXPECT_EQ(b.at(c.kingTo, c.row), sign * kKing);
    EXPECT_EQ(b.at(c.rookTo, c.row), sign * kRook);
    EXPECT_EQ(b.at(c.kingFrom, c.row), 0);
    EXPECT_EQ(b.at(c.rookFrom, c.row), 0);
    UnmakeBoardMove(b, undo, c.userWhite);
    EXPECT_EQ(b, before);
  }
  EXPECT_EQ(CodeMove(Castling::Computer98).text(), "9898");
  EXPECT_EQ(CodeMove(Castling::User01).text(), "0101");
}

TEST(RuvikMoves, RightsFollowTheKingsAndRooksThatMovedEvenWhenTheyCameBack) {
  const ChessBoard start = StartBoard(true);
  AttackMaps maps;
  CastleFlags flags = UpdateCastlingRights(start, {}, true, maps);
  EXPECT_EQ(flags, (CastleFlags{false, true, true, true, true, false, false, false, false}));

  CastleRights rights;
  rights.noteMove({8, 1, 8, 2}, true);  // the rook of column 8 goes and comes back
  rights.noteMove({8, 2, 8, 1}, true);
  flags = UpdateCastlingRights(start, rights, true, maps);
  EXPECT_FALSE(flags[2]);
  EXPECT_TRUE(flags[1]);
  rights.noteMove({5, 8, 5, 7}, true);  // the computer's king
  flags = UpdateCastlingRights(start, rights, true, maps);
  EXPECT_FALSE(flags[3]);
  EXPECT_FALSE(flags[4]);
  rights.noteMove({2, 2, 1, 8}, true);  // a capture on the computer's corner also ends a right
  EXPECT_TRUE(rights.rookMoved[1][0]);
}

// Every castling, for either colour of the user: never out of, through or into check, and
// possible whenever none of the king's squares is attacked.
TEST(RuvikMoves, CastlingIsRefusedWhenTheKingsSquaresAreAttacked) {
  for (bool userWhite : {true, false})
    for (Castling c : kCastlings) {
      const CastlingLayout l = LayoutOf(c, userWhite);
      SCOPED_TRACE(CodeMove(c).text() + (userWhite ? " user White" : " user Black"));
      const Value sign = l.side == Side::User ? -1 : 1;
      const auto possible = [&](const ChessBoard& b) {
        AttackMaps maps;
        return UpdateCastlingRights(b, {}, userWhite, maps)[static_cast<std::size_t>(FlagOf(c))];
      };
      ChessBoard b;
      b.set(l.kingFrom, l.row, static_cast<Value>(sign * kKing));
      b.set(l.rookFrom, l.row, static_cast<Value>(sign * kRook));
      b.set(l.kingFrom, l.row == 1 ? 8 : 1, static_cast<Value>(-sign * kKing));
      EXPECT_TRUE(possible(b));
      const int lo = std::min(l.kingFrom, l.kingTo), hi = std::max(l.kingFrom, l.kingTo);
      for (int x = 1; x <= 8; ++x) {
        ChessBoard attacked = b;
        attacked.set(x, l.row == 1 ? 4 : 5, static_cast<Value>(-sign * kRook));
        EXPECT_EQ(possible(attacked), x < lo || x > hi) << "a rook on column " << x;
      }
      // A pawn's diagonal counts though the square it hits is empty.
      const int crossed = (l.kingFrom + l.kingTo) / 2;
      ChessBoard byPawn = b;
      byPawn.set(crossed - 1, l.row == 1 ? 2 : 7, static_cast<Value>(-sign * kPawn));
      EXPECT_FALSE(possible(byPawn));
    }
}

}  // namespace
}  // namespace ruvik
