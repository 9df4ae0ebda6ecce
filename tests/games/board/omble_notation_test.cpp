// Omble Chess's move texts both ways against the library's legal moves: disambiguation,
// captures, en passant, promotions and castling, the forms the engine and saved games write,
// and texts that name no move; the FEN the engine is given.
#include "games/board/omble/omble_notation.h"

#include <gtest/gtest.h>

#include "games/board/omble_test_engines.h"

namespace omblechess {
namespace {

using test::Fen;

// Turns a short text into a move and back into a long text, which is easier to compare than a move
// structure. The engine is needed because a short text is resolved among the legal moves of the
// position.
class OmbleNotation : public ::testing::Test {
 protected:
  // The long text of the move a short text names, or "-" for none.
  std::string resolved(const EnginePosition& pos, const char* san) {
    const std::optional<EngineMove> move = SanToMove(engine, pos, san);
    return move ? MoveToLong(pos, *move) : "-";
  }
  test::LinkedEngine engine;
};

// Knights that can reach d2: b1 and f3; b1 and b3 (same file); b1, b3 and f1 (same file and
// same rank); b1 and f1 (same rank only).
constexpr const char* kKnightsB1F3 = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
constexpr const char* kKnightsB1B3 = "4k3/8/8/8/8/1N6/8/1N2K3 w - - 0 1";
// The knight on b1 shares its file with b3 and its rank with f1, so neither letter nor digit alone
// names it and the text needs both: Nb1d2.
constexpr const char* kKnightsB1B3F1 = "4k3/8/8/8/8/1N6/8/1N2KN2 w - - 0 1";
// The file alone is enough here. To g3 no mark is needed at all, since b1 does not reach it.
constexpr const char* kKnightsB1F1 = "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1";

TEST_F(OmbleNotation, MovesReadTheirOwnShortTextBackBothWays) {
  struct Case {
    const char* fen;
    const char* longText;
    const char* san;
  };
  // Origin marks follow a fixed order: the file if it tells the pieces apart, else the rank, else
  // both. The queen on h4 shares its rank with b4 and its file with h1, so it needs h4; the queen
  // on h1 shares its file with h4 but is alone on its rank, which gives Q1e1. En passant is
  // written as a capture although the target square is empty.
  const Case cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2-e4", "e4"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "g1-f3", "Nf3"},
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "e7-e5", "e5"},
      {kKnightsB1F3, "b1-d2", "Nbd2"},
      {kKnightsB1F3, "f3-d2", "Nfd2"},
      {kKnightsB1B3, "b1-d2", "N1d2"},
      {kKnightsB1B3, "b3-d2", "N3d2"},
      {kKnightsB1B3F1, "b1-d2", "Nb1d2"},
      {kKnightsB1F1, "b1-d2", "Nbd2"},
      {kKnightsB1F1, "f1-g3", "Ng3"},
      // Queens on h4, b4 and h1 all reach e1.
      {"K3k3/8/8/8/1Q5Q/8/8/7Q w - - 0 1", "h4-e1", "Qh4e1"},
      {"K3k3/8/8/8/1Q5Q/8/8/4r2Q w - - 0 1", "h4xe1", "Qh4xe1"},
      {"K3k3/8/8/8/1Q5Q/8/8/7Q w - - 0 1", "h1-e1", "Q1e1"},
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4xd5", "exd5"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5xd6", "exd6"},
      {"4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1", "e4xd3", "exd3"},
      {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7-a8=Q", "a8=Q"},
      {"1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7xb8=N", "axb8=N"},
      {"4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2-a1=R", "a1=R"},
      {"4k3/8/8/8/8/8/8/4K2r w - - 0 1", "e1-e2", "Ke2"},
      {"4k3/8/8/8/8/8/8/4K2r w - - 0 1", "e1-f2", "Kf2"},
      {"4k3/8/8/8/8/8/5r2/4K3 w - - 0 1", "e1xf2", "Kxf2"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "o-o", "O-O"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "o-o-o", "O-O-O"},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "o-o", "O-O"},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "o-o-o", "O-O-O"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fen) + " " + c.longText);
    const EnginePosition pos = Fen(c.fen);
    // No check sign is added at this level: a7-a8=Q gives a8=Q here, while the game's list tells
    // the same move as a8=Q+.
    EXPECT_EQ(LongToSan(engine, pos, c.longText, pos.sideToMove), c.san);
    // The way back must end at the same long text, so a short text that fits two moves would show
    // up here.
    EXPECT_EQ(resolved(pos, c.san), c.longText);
  }
}

TEST_F(OmbleNotation, ShortTextsInEveryFormNameTheirMove) {
  const EnginePosition start = Fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  const EnginePosition open = Fen("4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1");
  const EnginePosition castle = Fen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  // With pawns on e7 and e6 the text e5 has to mean e6-e5: the rear pawn is blocked by the one in
  // front of it.
  const EnginePosition blackPawns = Fen("4k3/4p3/4p3/8/8/8/8/4K3 b - - 0 1");
  const EnginePosition knights = Fen(kKnightsB1F3);
  struct Case {
    const EnginePosition* pos;
    const char* san;
    const char* longText;
  };
  // Reading is more lenient than writing. Check and comment signs are skipped even when untrue, as
  // in Nf3# from the start position; needless origins, a leading P, a missing or a superfluous x,
  // and castling in mixed case are accepted.
  const Case cases[] = {
      {&start, "Nf3+", "g1-f3"},      {&start, "Nf3!?", "g1-f3"},    {&start, "Nf3#", "g1-f3"},
      {&start, "Ng1f3", "g1-f3"},     {&start, "Ngf3", "g1-f3"},     {&start, "e4", "e2-e4"},
      {&start, "e3", "e2-e3"},        {&start, "Pe4", "e2-e4"},      {&open, "ed5", "e4xd5"},
      {&open, "exd5+", "e4xd5"},      {&open, "Kd2", "e1-d2"},       {&castle, "O-O+", "o-o"},
      {&castle, "o-o", "o-o"},        {&castle, "O-o-O", "o-o-o"},   {&castle, "Rxa8", "a1xa8"},
      {&knights, "Nbxd2", "b1-d2"},   {&knights, "N3d2", "f3-d2"},   {&blackPawns, "e5", "e6-e5"},
      {&knights, "Nb1d2", "b1-d2"},   {&knights, "Nf3d2!", "f3-d2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.san);
    EXPECT_EQ(resolved(*c.pos, c.san), c.longText);
  }
  // A promotion letter in lower case still names the piece.
  EXPECT_EQ(resolved(Fen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1"), "a8=n"), "a7-a8=N");
  // A black pawn pushed from its first rank.
  EXPECT_EQ(resolved(Fen("4k3/4p3/8/8/8/8/8/4K3 b - - 0 1"), "e5"), "e7-e5");
}

TEST_F(OmbleNotation, TextsThatNameNoLegalMoveResolveToNone) {
  const EnginePosition start = Fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  const EnginePosition knights = Fen(kKnightsB1F3);
  const EnginePosition promotion = Fen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
  const EnginePosition noRights = Fen("r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1");
  struct Case {
    const EnginePosition* pos;
    const char* san;
  };
  // Several rows are well formed but fit no single legal move: Nd2 fits two knights, N2d2 none, a8
  // lacks its promotion piece, a king or pawn is no promotion, and castling fails without the
  // rights though the way is clear. Others are no short text, such as e2e4 or two moves in one.
  const Case cases[] = {
      {&start, ""},        {&start, "+"},        {&start, "e5"},      {&start, "e9"},      {&start, "z4"},
      {&start, "Nd4"},     {&start, "Ke2"},      {&start, "Qh5"},     {&start, "exd5"},    {&start, "O-O"},
      {&start, "xyz"},     {&start, "N"},        {&start, "Nf"},      {&start, "Nb1b2f3"}, {&start, "=Q"},
      {&start, "e2e4"},    {&knights, "Nd2"},    {&knights, "Nc2d2"}, {&knights, "N2d2"},  {&promotion, "a8"},
      {&promotion, "a8=K"}, {&promotion, "a8=P"}, {&noRights, "O-O"},  {&noRights, "O-O-O"},
      {&start, "Nf3 e5"},  {&start, "\x01\xff"}, {&noRights, "hh2"}, {&noRights, "hxh2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.san);
    EXPECT_EQ(resolved(*c.pos, c.san), "-");
  }
  // An unreadable text comes back stripped, marked as failed; one naming no move comes back
  // empty and unmarked.
  bool failed = false;
  // The two failures differ for the caller: z9 is no square, so the text itself is returned
  // without its sign, while Nd4 reads well and merely has no knight to play it.
  EXPECT_EQ(SanToLong(engine, start, "Nz9+", kWhiteToMove, &failed), "Nz9");
  EXPECT_TRUE(failed);
  EXPECT_EQ(SanToLong(engine, start, "Nd4", kWhiteToMove, &failed), "");
  // The flag was still true from the call before, so a call that reads its text must clear it and
  // not just leave it alone.
  EXPECT_FALSE(failed);
  // In the other direction a text that is no long move is handed back unchanged.
  EXPECT_EQ(LongToSan(engine, start, "nonsense", kWhiteToMove), "nonsense");
}

TEST_F(OmbleNotation, PositionsGoToTheEngineAsFen) {
  EnginePosition pos{};
  SetStartPosition(pos);
  EXPECT_EQ(PositionToFen(pos), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  // The value 3 means both castling rights of a side, matching KQkq in the text above.
  EXPECT_EQ(pos.whiteCastling, 3);
  EXPECT_EQ(pos.blackCastling, 3);
  const std::optional<EngineMove> e4 = SanToMove(engine, pos, "e4");
  ASSERT_TRUE(e4);
  engine.MakeMove(&pos, &*e4);
  // The side in the FEN is taken from this field, so the test passes the turn to Black itself. The
  // square e3 behind the pawn's double step must then appear as the en passant square.
  pos.sideToMove = kBlackToMove;
  EXPECT_EQ(PositionToFen(pos), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  const EnginePosition rights = Fen("r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1");
  EXPECT_EQ(PositionToFen(rights), "r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1");
  EXPECT_EQ(PositionToFen(Fen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1")), "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
  EXPECT_EQ(PositionToFen(Fen("8/8/8/8/8/8/8/K6k b - - 0 1")), "8/8/8/8/8/8/8/K6k b - - 0 1");
  // The bad texts are empty, have too few or too many ranks, a rank that counts more than eight
  // squares, by digit or by pieces, or an unknown letter.
  for (const char* bad : {"", "8/8/8", "9/8/8/8/8/8/8/8 w", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRR w",
                          "8/8/8/8/8/8/8/8/8 w", "x7/8/8/8/8/8/8/8 w"}) {
    // Works on a copy, which must still give the old FEN afterwards: a refused text changes
    // nothing, even when its first ranks were good.
    EnginePosition unchanged = pos;
    EXPECT_FALSE(SetPositionFromFen(unchanged, bad)) << bad;
    EXPECT_EQ(PositionToFen(unchanged), PositionToFen(pos));
  }
}

}  // namespace
}  // namespace omblechess
