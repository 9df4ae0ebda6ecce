// Brandel's rules without a window: the new boards of every kind and size, the pieces'
// patterns jumping over whatever stands between, matches and the drops it refuses, and every
// new board matched down to one piece or none.
#include "games/board/brandel/brandel_rules.h"

#include "brandel_test_boards.h"

#include <gtest/gtest.h>

namespace brandel {
namespace {

using test::BoardOf;

// Plays a board to its end by repeating the drops that test::NextDrops proposes, and fails when
// none is left or the rounds run out. A round is either one match or a walk that makes a match
// possible in the next round, so two rounds remove at least two pieces. On a 4 x 4 board 15 pieces
// need at most 14 rounds, well under the limit of 48. The tests below use it on generated boards,
// and check pairing, single moves and the final effects on small boards written as letters.
bool PlayDown(BrandelGame& game) {
  for (int round = 0; round < 3 * game.cellCount() && !game.solved(); ++round) {
    const std::vector<test::Drop> drops = test::NextDrops(game);
    if (drops.empty()) return false;
    for (const test::Drop& d : drops) game.move(d.from, d.to);
  }
  return game.solved();
}

// Kind 4, the bishop in BoardOf's numbering, is not among the single kinds: a bishop never leaves
// its field colour, so bishops alone may not pair off.
TEST(BrandelBoards, EveryKindAndSizeFillsTheBoardButOneFieldAndIsMatchedDown) {
  for (int kind : {1, 2, 3, 5, kMixture})
    for (int n = chesspuzzle::kSmallestSide; n <= chesspuzzle::kLargestSide; ++n)
      for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << ", " << n << "x" << n << ", seed " << seed);
        // A fixed seed makes a failing board repeatable from the trace message.
        shell::RandomSource random(seed);
        BrandelGame game(random);
        game.setSide(n);
        game.setPieceKind(kind);
        EXPECT_EQ(game.newGame(), Effects{shell::CaptionEffect("")});
        int white = 0, black = 0;
        for (int c = 0; c < n * n; ++c) {
          const std::int16_t code = game.at(c);
          if (code == kEmpty) continue;
          (chesspuzzle::IsBlackPiece(code) ? black : white) += 1;
          EXPECT_TRUE(kind == kMixture || chesspuzzle::KindOf(code) == kind) << c;
        }
        EXPECT_EQ(white + black, n * n - 1);
        // One field is empty, so side 4 has 15 pieces, 8 against 7, and side 5 has 24, 12 each; n
        // * n / 2 gives the larger count in both cases.
        EXPECT_EQ(std::max(white, black), n * n / 2);
        EXPECT_EQ(game.moves(), 0);
        EXPECT_TRUE(CanBePaired(n, game.cells()));
        EXPECT_TRUE(PlayDown(game));
        EXPECT_EQ(game.pieces(), 1 - n % 2) << "the odd piece of an even side stays";
      }
}

TEST(BrandelPairing, TwoBishopsOnFieldsOfDifferentColoursNeverMeet) {
  EXPECT_TRUE(CanBePaired(4, BoardOf({"B...", ".b..", "....", "...."})));
  EXPECT_FALSE(CanBePaired(4, BoardOf({"Bb..", "....", "....", "...."})));
  // Neither bishop can reach the other, but a knight changes field colour with each move and so
  // can meet either one.
  EXPECT_TRUE(CanBePaired(4, BoardOf({"Bb..", "nN..", "....", "...."}))) << "each bishop with a knight";
  EXPECT_FALSE(CanBePaired(4, BoardOf({"Bb..", "bB..", "....", "...."})));
}

TEST(BrandelMoves, PiecesMoveByTheirPatternsOverOthersAndMatchTheOtherColour) {
  struct Case {
    std::vector<std::string> board;
    int from, to;
    // Also stands for the outcome: SND_CLICK a move to an empty field, SND_BOTTLE a match,
    // SND_O_NO a refusal.
    int sound;
    const char* why;
  };
  // Cells count row by row from 0, so on side 4 cell 6 is row 1, column 2, a knight's move from
  // cell 0.
  const Case cases[] = {
      {{"RnN.", "....", "....", "...."}, 0, 3, shell::SND_CLICK, "a rook along its row over two pieces"},
      {{"RnNq", "....", "....", "...."}, 0, 3, shell::SND_BOTTLE, "a rook matches over pieces between"},
      {{"R...", "....", "....", ".q.."}, 0, 13, shell::SND_O_NO, "a rook to another row and column"},
      {{"B...", ".n..", "..N.", "...q"}, 0, 15, shell::SND_BOTTLE, "a bishop jumps the diagonal"},
      {{"B...", "....", "....", "..q."}, 0, 14, shell::SND_O_NO, "off the diagonal"},
      {{"N...", "..k.", "....", "...."}, 0, 6, shell::SND_BOTTLE, "a knight's move"},
      {{"N...", ".k..", "....", "...."}, 0, 5, shell::SND_O_NO, "no knight's move"},
      {{"K...", ".Q..", "....", "...."}, 0, 5, shell::SND_O_NO, "onto its own colour"},
      {{"K...", "....", "....", "...k"}, 0, 10, shell::SND_O_NO, "a king steps one field"},
      {{"q...", "....", "....", "...R"}, 0, 15, shell::SND_BOTTLE, "a queen along the diagonal"},
      {{"q...", "....", "...R", "...."}, 0, 11, shell::SND_O_NO, "but not like a knight"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    BrandelGame game;
    const chesspuzzle::Cells start = BoardOf(c.board);
    game.setBoard(4, start);
    const Effects effects = game.move(c.from, c.to);
    ASSERT_FALSE(effects.empty());
    EXPECT_EQ(effects.front(), shell::WaitingSoundEffect(c.sound));
    if (c.sound == shell::SND_O_NO) {
      // A refused drop must leave the whole board as it was.
      EXPECT_EQ(game.cells(), start);
      continue;
    }
    EXPECT_EQ(game.at(c.from), kEmpty);
    // A match empties both fields; a plain move carries the piece over unchanged.
    EXPECT_EQ(game.at(c.to), c.sound == shell::SND_BOTTLE ? kEmpty : start[static_cast<std::size_t>(c.from)]);
  }
}

TEST(BrandelSolved, TheLastMatchShowsTheMovesAndOnePieceLeftIsEnough) {
  BrandelGame game;
  game.setBoard(4, BoardOf({"Kk..", "....", "..Q.", "...."}));
  EXPECT_EQ(game.move(0, 1), (Effects{shell::WaitingSoundEffect(shell::SND_BOTTLE), shell::CaptionEffect("M 1 :-)"),
                              shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(game.pieces(), 1);
  // Cell 10 holds the remaining queen, which can't be picked up once the board is solved.
  EXPECT_FALSE(game.draggable(10));
}

}  // namespace
}  // namespace brandel
