// Jeskel without a window: a move's captures and black fields, the computer's greedy choice
// with its one-empty rule and its random way out, and whole games through the game's turns.
#include "games/lineup/jeskel/jeskel_player.h"
#include "games/lineup/jeskel/jeskel_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace jeskel {

namespace {

// Each case plays one move on a 3x3 board written as text, and checks both the returned count and
// the whole board after it. In the third case White plays the centre field 4: Black's pieces at 3
// and 5 turn White, so the count is 2. White's own piece at 1 becomes a black field, and the black
// field at 7 stays one.
TEST(JeskelBoardTest, AMoveTakesTheOpponentsAndBlackensItsOwn) {
  struct Case {
    const char* before;
    int cell;
    int side;
    const char* after;
    // Counts only the opponent's pieces that changed side. In the first case two pieces change,
    // but the one that turns into a black field is left out, so the count is 1.
    int taken;
  } const cases[] = {
      {"W.B ... ...", 1, kBlackSide, "BB# ... ...", 1},  // between an opponent's and its own
      {"W.B ... ...", 1, kWhiteSide, "#WW ... ...", 1},
      {".W. B.B .#.", 4, kWhiteSide, ".#. WWW .#.", 2},
      {"W.. .B. ..W", 4, kWhiteSide, "W.. .W. ..W", 0},  // the diagonals stay as they are
  };
  for (const Case& c : cases) {
    JeskelBoard board = JeskelBoard::FromRows(3, c.before);
    EXPECT_EQ(board.ApplyJeskelMove(c.cell, c.side), c.taken) << c.before;
    EXPECT_EQ(board, JeskelBoard::FromRows(3, c.after)) << c.before;
  }
}

// The gain counts White pieces in the whole row and column of a field, whatever lies between, so
// the computer is playing Black here. In the first case field 3 sees White at 0 along its row and
// at 11 down its column, which makes 2. In the second, field 2 would leave only field 3 empty in
// its row, so its gain is 0 although two White pieces stand there. The last case leaves one empty
// field in the row but none in the column, and the gain of 2 still counts.
TEST(JeskelPlayerTest, TakesTheMostAndSkipsAMoveThatLeavesOneEmptyField) {
  struct Case {
    const char* what;
    int size;
    const char* rows;
    int cell;  // the field asked about
    int gain;
    std::vector<int> choices;
  } const cases[] = {
      {"the field between two White pieces", 4, "W... .... #..W ....", 3, 2, {3}},
      {"a move leaving one empty field in its row", 4, "WW.. .... .... ....", 2, 0, {4, 5, 8, 9, 12, 13}},
      {"a move leaving one empty field in its column", 4, "W... #... .... ....", 8, 0, {1, 2, 3}},
      {"one empty field left in the row, none in the column", 3, "WB. #.# .W.", 6, 2, {6}},
  };
  for (const Case& c : cases) {
    const JeskelBoard board = JeskelBoard::FromRows(c.size, c.rows);
    EXPECT_EQ(FieldGain(board, c.cell), c.gain) << c.what;
    // Equal gains are settled by the random source, so several seeds are tried and each choice has
    // to be in the list of best fields. In the second case six fields tie with one piece each.
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      shell::RandomSource random(seed);
      const int choice = ChooseJeskelField(board, random).cell;
      EXPECT_NE(std::find(c.choices.begin(), c.choices.end(), choice), c.choices.end()) << c.what << ": " << choice;
    }
  }
}

TEST(JeskelPlayerTest, WithNothingToTakeItPlaysAnEmptyFieldAndStopsWhenAsked) {
  // No pieces stand on this board, so neither empty field, 5 or 15, can gain anything and the
  // choice falls back to a random empty one.
  const JeskelBoard board = JeskelBoard::FromRows(4, "#### #.## #### ###.");
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    shell::RandomSource random(seed);
    const int cell = ChooseJeskelField(board, random).cell;
    EXPECT_TRUE(cell == 5 || cell == 15) << cell;
  }
  // The flag is already set when the search begins, so the choice must come back marked as stopped
  // and without a field, although two are empty.
  bool stop = true;
  lineup::SearchHooks hooks;
  hooks.stop = &stop;
  shell::RandomSource random(1);
  const JeskelChoice stopped = ChooseJeskelField(board, random, hooks);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(stopped.cell, kNoField);
  // A full board also yields kNoField, so a caller has to check the cell before playing it.
  const JeskelBoard full = JeskelBoard::FromRows(3, "### ### ###");
  EXPECT_EQ(ChooseJeskelField(full, random).cell, kNoField);
}

// Points add up with each capture and are not lost when the piece is taken back. Field 0 changes
// hands three times below, which leaves Black with 2 points and White with 1.
TEST(JeskelGameTest, ScoresTurnsAndTheResultByPointsNotPieces) {
  JeskelGame game;
  EXPECT_EQ(game.board().BoardSize(), 6);
  EXPECT_TRUE(game.continueShown());
  EXPECT_FALSE(game.Accepting());
  game.opponent = lineup::BlackPlayer::Human;
  game.first = lineup::FirstPlayer::White;
  // The size has to be chosen before Continue starts play. The field numbers below rely on it: on
  // a 3x3 board field 3 lies directly under field 0.
  game.SetBoardSize(3);
  shell::RandomSource random(2);
  game.Continue(random);
  EXPECT_EQ(game.status(), "White's turn");
  EXPECT_EQ(game.PlayerPiece(0), shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(game.status(), "Black's turn");
  // A refused click gives just the beep and keeps the turn, so the next call is still Black's
  // move.
  EXPECT_EQ(game.PlayerPiece(0), shell::Effects{shell::BeepEffect()}) << "a taken field";
  game.PlayerPiece(1);  // Black takes White's piece
  EXPECT_EQ(game.Score(kBlackSide), 1);
  EXPECT_EQ(game.board().At(0), kBlackSide);
  game.PlayerPiece(3);  // and White takes it back
  EXPECT_EQ(game.board().At(0), kWhiteSide);
  EXPECT_EQ(game.Score(kWhiteSide), 1);
  game.PlayerPiece(2);  // Black takes it once more, its own piece beside becoming a black field
  EXPECT_EQ(game.Score(kBlackSide), 2);
  EXPECT_EQ(game.board().At(0), kBlackSide);
  EXPECT_EQ(game.board().At(1), kBlackField);
  EXPECT_EQ(game.PlayerPiece(1), shell::Effects{shell::BeepEffect()}) << "a black field";
  EXPECT_EQ(game.SideToMove(), kWhiteSide);

  // The last empty field ends the game on that move; equal scores draw, whatever the pieces.
  game.SetUpPlay(JeskelBoard::FromRows(3, "### #W# #.#"), kBlackSide);
  // Black's piece at 7 takes White's at 4 and fills the board, so the move's own click comes first
  // and the end sound after it. The set-up began both scores at zero, so this one point decides
  // the game.
  EXPECT_EQ(game.PlayerPiece(7), (shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK),
                                                 shell::WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_TRUE(game.GameOver());
  EXPECT_EQ(game.status(), "Black won");
  game.SetUpPlay(JeskelBoard::FromRows(3, "W#W ### #.#"), kBlackSide);
  game.PlayerPiece(7);
  EXPECT_EQ(game.Score(kBlackSide), 0);
  EXPECT_EQ(game.status(), "Draw") << "two White pieces against one Black, no points either way";
  // Once the game is over a click gives no effect at all, not even the beep for a taken field.
  EXPECT_EQ(game.PlayerPiece(0), shell::Effects{});
  game.NewGame();
  EXPECT_EQ(game.board().EmptyCount(), 9) << "the size stays";
  EXPECT_EQ(game.status(), "");
}

TEST(JeskelGameTest, WholeGamesAgainstTheComputerEndWithAFullBoard) {
  for (int size = kSmallestBoard; size <= kLargestBoard; ++size) {
    JeskelGame game;
    game.SetBoardSize(size);
    shell::RandomSource random(static_cast<std::uint32_t>(size));
    game.Continue(random);
    // Each accepted move fills one empty field and captures never free one, so size * size moves
    // are enough. The bound also ends the loop if a move is refused.
    for (int moves = 0; moves < size * size && !game.GameOver(); ++moves) {
      if (game.ComputerToMove()) {
        ASSERT_FALSE(game.ComputerPiece(ChooseJeskelField(game.board(), random).cell).empty());
      } else {
        // The scan has no upper limit of its own. It relies on the game not being over, which
        // means that an empty field is left.
        int cell = 0;
        while (game.board().At(cell) != kNoSide) ++cell;
        game.PlayerPiece(cell);
      }
    }
    EXPECT_TRUE(game.GameOver()) << size;
    EXPECT_EQ(game.board().EmptyCount(), 0);
  }
}

}  // namespace

}  // namespace jeskel
