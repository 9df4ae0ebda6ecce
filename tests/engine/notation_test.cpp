// Move texts written and read by the engine.
#include "engine/chess/movegen.h"
#include "engine/chess/notation.h"

#include <gtest/gtest.h>

namespace {

using namespace chess;

// Picks the legal move whose coordinate text matches exactly, so a promotion needs its piece
// letter, as in "e7e8q". The expected move is found without the short-notation reader that these
// tests check. Gives kNoMove when no legal move matches.
Move Find(Position& pos, const char* coordinates) {
  MoveList moves;
  GenerateLegal(pos, moves);
  for (Move m : moves)
    if (MoveToCoordinates(m) == coordinates) return m;
  return kNoMove;
}

// Each move is written as text and that text read back, so writer and reader must agree. The
// knight cases fix how the origin is named: the file if it is enough (b1 and f3 give Nbd2), else
// the rank (b1 and b3 give N1d2), else both. With knights on b1, b3 and f1, the file is shared
// with b3 and the rank with f1, hence Nb1d2.
TEST(Notation, WritesShortAlgebraicText) {
  const struct {
    const char* fen;
    const char* move;
    const char* san;
  } cases[] = {
      {kStartFen, "g1f3", "Nf3"},
      {kStartFen, "e2e4", "e4"},
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "Nbd2"},
      {"4k3/8/8/8/8/1N6/8/1N2K3 w - - 0 1", "b1d2", "N1d2"},
      {"4k3/8/8/8/8/1N6/8/1N2KN2 w - - 0 1", "b1d2", "Nb1d2"},
      {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "b1d2", "Nbd2"},
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", "exd5"},
      {"3r2k1/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8q", "e8=Q+"},
      {"3r2k1/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8n", "exd8=N"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "O-O"},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "O-O-O"},
      {"4k3/8/8/8/8/8/4q3/4K3 w - - 0 1", "e1e2", "Kxe2"},
      {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1a8", "Ra8#"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6"},
  };
  for (const auto& c : cases) {
    Position pos;
    ASSERT_TRUE(pos.SetFromFen(c.fen)) << c.fen;
    const Move m = Find(pos, c.move);
    // Stops here if the table names a move that is not legal, before kNoMove reaches the writer.
    ASSERT_NE(m, kNoMove) << c.fen << " " << c.move;
    EXPECT_EQ(MoveToSan(pos, m), c.san) << c.fen;
    EXPECT_EQ(ParseMoveText(pos, c.san), m) << c.san;
  }
}

// The reader is looser than the writer: check and comment marks, hyphens, a missing capture sign,
// and zeros or small letters for castling are accepted. Text that fits two legal moves, or none,
// gives kNoMove rather than a guess.
TEST(Notation, ReadsTheFormsOthersWrite) {
  const struct {
    const char* fen;
    const char* text;
    const char* move;  // nullptr: no move
  } cases[] = {
      {kStartFen, "Nf3+", "g1f3"},
      {kStartFen, "Nf3!?", "g1f3"},
      {kStartFen, "Ng1-f3", "g1f3"},
      {kStartFen, "e2e4", "e2e4"},
      {kStartFen, "e2-e4", "e2e4"},
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "ed5", "e4d5"},
      {"3r2k1/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8q", "e7e8q"},
      {"3r2k1/4P3/8/8/8/8/8/4K3 w - - 0 1", "exd8=N", "e7d8n"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "O-O+", "e1g1"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "0-0-0", "e1c1"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "o-o", "e1g1"},
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "Nd2", nullptr},  // two knights reach d2
      {kStartFen, "e5", nullptr},
      {kStartFen, "Ke2", nullptr},
      {kStartFen, "", nullptr},
      {kStartFen, "hello world", nullptr},
  };
  for (const auto& c : cases) {
    Position pos;
    ASSERT_TRUE(pos.SetFromFen(c.fen));
    const Move m = ParseMoveText(pos, c.text);
    if (c.move) EXPECT_EQ(m, Find(pos, c.move)) << c.text;
    else EXPECT_EQ(m, kNoMove) << c.text;
  }
}

TEST(Notation, PositionTextsRoundTripAndBadOnesAreRefused) {
  for (const char* fen : {kStartFen, "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
                          "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1"}) {
    Position pos;
    ASSERT_TRUE(pos.SetFromFen(fen));
    EXPECT_EQ(pos.ToFen(), fen);
  }
  for (const char* bad : {"", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1",
                          "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                          "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
                          "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQz - 0 1",
                          "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9 0 1",
                          "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQRBNR w KQkq - 0 1",  // no king
                          "4k3/8/8/8/8/8/8/P3K3 w - - 0 1",        // pawn on the first rank
                          "4k3/8/8/8/8/8/8/4R1K1 w - - 0 1"}) {  // Black, not to move, in check
    Position pos;
    // Taken before the attempt, to show that a refused text leaves the position as it was.
    const std::string before = pos.ToFen();
    EXPECT_FALSE(pos.SetFromFen(bad)) << bad;
    EXPECT_EQ(pos.ToFen(), before);
  }
  // Rights without their king or rook, and an en-passant square no push explains, drop.
  Position pos;
  // Only K survives: the white king is on e1 and a rook on h1, but a1 is empty and Black has no
  // rooks. Square e6 goes because no black pawn stands on e5. The text is still accepted.
  ASSERT_TRUE(pos.SetFromFen("4k3/8/8/8/8/8/8/4K2R w KQkq e6 0 1"));
  EXPECT_EQ(pos.ToFen(), "4k3/8/8/8/8/8/8/4K2R w K - 0 1");
}

}  // namespace
