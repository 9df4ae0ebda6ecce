// Koppel's rules without a window: the deal of each size, steps and jumps in all eight
// directions and the drops that are refused, the win with one piece left, and every dealt
// board played down to one piece.
#include "games/tiles/koppel/koppel_rules.h"

#include "koppel_test_boards.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace koppel {
namespace {

// Holds for boards seven cells wide only; At(3, 5) is 26. Tests on 4 x 4 boards write the cell
// number directly, as row * 4 + column.
constexpr int At(int row, int column) { return row * 7 + column; }

using test::BoardOf;
using test::kDirections;

Effects Sound(int n) { return {shell::WaitingSoundEffect(n)}; }

TEST(KoppelDeal, EachSizeIsDealtHalfFullWithTheOddCellAPiece) {
  for (int side = kSmallestSide; side <= kLargestSide; ++side)
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      shell::RandomSource random(seed);
      const Board board = DealBoard(side, random);
      EXPECT_EQ(board.side, side);
      // Rounds up on odd sides: a 7 x 7 board gets 25 pieces and 24 empty cells, a 4 x 4 board
      // gets 8 of each.
      EXPECT_EQ(board.pieces(), (side * side + 1) / 2) << side;
      for (int cell = 0; cell < side * side; ++cell) ASSERT_TRUE(board.at(cell) == kPiece || board.at(cell) == kEmpty);
    }
  shell::RandomSource a(5), b(6);
  EXPECT_NE(DealBoard(7, a).cells, DealBoard(7, b).cells) << "the pieces lie at random";
}

TEST(KoppelMoves, APieceStepsAndJumpsInAllEightDirections) {
  for (const auto& [dr, dc] : kDirections) {
    SCOPED_TRACE(testing::Message() << "direction " << dr << "," << dc);
    KoppelGame game;
    // From the centre, two cells in any direction still lie on the board. The piece in the corner
    // is out of reach of these moves and keeps the jump from leaving a single piece, which would
    // win and add further effects.
    Board board = BoardOf({".......", ".......", ".......", "...o...", ".......", ".......", "......o"});
    game.setBoard(board);
    EXPECT_EQ(game.move(At(3, 3), At(3 + dr, 3 + dc)), Sound(shell::SND_CLICK)) << "a king's step";
    EXPECT_EQ(game.board().at(At(3, 3)), kEmpty);
    EXPECT_EQ(game.board().at(At(3 + dr, 3 + dc)), kPiece);
    EXPECT_EQ(game.moves(), 1);

    // The local board still has its piece on (3, 3), as the step was made in the game. Adding the
    // neighbour sets up the jump with three pieces, of which two remain.
    board.cells[static_cast<std::size_t>(At(3 + dr, 3 + dc))] = kPiece;
    game.setBoard(board);
    const Effects jumped = game.move(At(3, 3), At(3 + 2 * dr, 3 + 2 * dc));
    EXPECT_EQ(jumped, Sound(shell::SND_CLICK)) << "a jump over the piece beside";
    EXPECT_EQ(game.board().at(At(3 + dr, 3 + dc)), kEmpty) << "the piece jumped over is taken";
    EXPECT_EQ(game.board().at(At(3 + 2 * dr, 3 + 2 * dc)), kPiece);
    EXPECT_EQ(game.board().pieces(), 2);
  }
}

TEST(KoppelMoves, DropsThatAreNoStepAndNoJumpAreRefusedAndNotCounted) {
  struct Case {
    int to;
    const char* why;
  };
  const Case refused[] = {
      {At(3, 5), "two cells over an empty cell"},
      {At(5, 5), "two cells diagonally over an empty cell"},
      {At(4, 5), "a knight's move"},
      {At(3, 0), "three cells along the row"},
      {At(2, 3), "onto a piece"},
      {At(0, 0), "far away"},
  };
  for (const Case& c : refused) {
    // A new game for each case, because a refused drop closes Options and the next case must find
    // them open.
    KoppelGame game;
    game.setBoard(BoardOf({".......", ".......", "...o...", "...o...", ".......", ".......", "......o"}));
    ASSERT_TRUE(game.optionsEnabled());
    EXPECT_EQ(game.move(At(3, 3), c.to), Sound(shell::SND_O_NO)) << c.why;
    EXPECT_EQ(game.moves(), 0) << c.why;
    EXPECT_EQ(game.board().pieces(), 3) << c.why;
    EXPECT_FALSE(game.optionsEnabled()) << "a refused drop closes Options too: " << c.why;
  }
  KoppelGame game;
  game.setBoard(BoardOf({"o...", "....", "....", "...o"}));
  EXPECT_TRUE(game.move(0, 0).empty()) << "dropped where it began: no move and no sound";
  // These two drops do not count as attempts, so unlike a refused one they leave Options open.
  EXPECT_TRUE(game.move(1, 2).empty()) << "an empty cell is not dragged";
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_EQ(Classify(game.board(), 0, 2), MoveKind::Refused) << "a jump needs a piece between";
}

TEST(KoppelPlay, TheLastJumpLeavingOnePieceWinsAndClosesTheBoard) {
  KoppelGame game;
  // Pieces lie on 0, 1 and 15. The last walks to 10 and 5, where 0 jumps over it to 10; then 1
  // steps to 6 and 10 jumps over it to 2. That makes five counted moves, the number in the winning
  // caption, as the refused drop adds none.
  game.setBoard(BoardOf({"oo..", "....", "....", "...o"}));
  EXPECT_EQ(game.move(15, 10), Sound(shell::SND_CLICK));
  EXPECT_EQ(game.move(10, 5), Sound(shell::SND_CLICK));
  EXPECT_EQ(game.move(0, 10), Sound(shell::SND_CLICK)) << "a diagonal jump over the piece on (1, 1)";
  EXPECT_EQ(game.move(1, 9), Sound(shell::SND_O_NO)) << "a refused drop is not counted";
  EXPECT_EQ(game.move(1, 6), Sound(shell::SND_CLICK));
  EXPECT_EQ(game.move(10, 2), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("M 5 :-)"),
                                       shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.won());
  EXPECT_EQ(game.board().pieces(), 1);
  EXPECT_FALSE(game.draggable(2));
  // A step to the empty cell beside it would be legal in a running game; after the win it gives
  // neither a move nor a sound.
  EXPECT_TRUE(game.move(2, 3).empty());
}

TEST(KoppelPlay, EveryDealtBoardIsPlayedDownToOnePiece) {
  for (int side = kSmallestSide; side <= kLargestSide; ++side)
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      // Mixes the side into the seed, so the sizes do not all start from the same random sequence.
      shell::RandomSource random(seed * 7919u + static_cast<std::uint32_t>(side));
      KoppelGame game(random);
      game.setSide(side);
      EXPECT_EQ(game.newGame().front(), shell::CaptionEffect(""));
      EXPECT_EQ(game.moves(), 0);
      // The bound ends the loop if the proposed drops never lead to a win, at 147 rounds for a 7 x
      // 7 board. Running out of rounds then fails the check for a win below.
      for (int round = 0; round < 3 * side * side && !game.won(); ++round) {
        const std::vector<test::Drop> drops = test::NextDrops(game.board());
        ASSERT_FALSE(drops.empty()) << side << "x" << side << " seed " << seed << ": stuck with "
                                    << game.board().pieces() << " pieces";
        for (const test::Drop& d : drops)
          ASSERT_EQ(game.move(d.from, d.to).front(), shell::WaitingSoundEffect(shell::SND_CLICK));
      }
      EXPECT_TRUE(game.won()) << side << "x" << side << " seed " << seed;
      EXPECT_EQ(game.board().pieces(), 1);
    }
}

}  // namespace
}  // namespace koppel
