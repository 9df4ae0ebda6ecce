// A game of Connect Four as the window plays it: New Game refused before the first Continue
// and on the computer's turn, who begins, a drop in its phases, a win that flashes its lines
// and a full board without one that is a draw.
#include "connect4_test_boards.h"
#include "games/lineup/connect4/connect4_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace connect4 {

namespace {

// The answer to a refused New Game. One that is accepted returns an empty list, so comparing the
// effects tells the two apart.
const shell::Effects kBeep{shell::BeepEffect()};
const shell::Effects kOver{shell::WaitingSoundEffect(shell::SND_OVER)};

// Drops into the column through every phase; the effects of its end.
shell::Effects Drop(Connect4Game& game, int column) {
  // A refused drop returns no effects, and so does a drop that leaves the game going. Tests that
  // need to know which it was look at the board or call StartDrop themselves.
  if (!game.StartDrop(column)) return {};
  while (game.falling()) game.FallStep();
  while (game.flashing()) game.FlashStep();
  // This comes last because it closes the drop: it passes the turn on, or gives the sound of the
  // game's end.
  return game.FinishDrop();
}

Connect4Game Started(Opponent opponent, FirstSide first) {
  Connect4Game game;
  // Opponent and first side are set before Continue, which starts the game with them.
  game.opponent = opponent;
  game.first = first;
  shell::RandomSource random;
  game.Continue(random);
  return game;
}

TEST(Connect4Game, NewGameIsRefusedBeforeTheFirstContinueAndOnTheComputersTurn) {
  Connect4Game game;
  EXPECT_TRUE(game.continueShown());
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_EQ(game.status(), "");
  EXPECT_EQ(game.NewGame(), kBeep);
  EXPECT_FALSE(game.CanDrop(4)) << "clicks wait for Continue";

  game.opponent = Opponent::Human;
  game.first = FirstSide::Yellow;
  shell::RandomSource random;
  EXPECT_EQ(game.Continue(random), shell::Effects{});
  EXPECT_FALSE(game.continueShown());
  EXPECT_FALSE(game.optionsEnabled());
  EXPECT_EQ(game.status(), "Yellow's turn");
  Drop(game, 4);
  EXPECT_EQ(game.status(), "Red's turn");
  EXPECT_EQ(game.NewGame(), shell::Effects{}) << "Red is a person";
  EXPECT_TRUE(game.continueShown());
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_EQ(game.board().PieceCount(), 0);
  // The game waits for Continue again here, yet New Game is accepted, unlike before the first one.
  EXPECT_EQ(game.NewGame(), shell::Effects{}) << "only the first Continue is waited for";

  game.opponent = Opponent::Computer;
  game.first = FirstSide::Red;
  game.Continue(random);
  EXPECT_EQ(game.status(), "Red's turn");
  // The computer plays Red, so when Red begins it is to move as soon as Continue returns.
  EXPECT_TRUE(game.ComputerToMove());
  EXPECT_FALSE(game.CanDrop(4)) << "the computer moves first";
  EXPECT_EQ(game.NewGame(), kBeep);
  // StartDrop accepts a disc on the computer's turn although CanDrop has just said no. CanDrop
  // answers for the person's clicks, while the test here plays the computer's disc itself.
  Drop(game, 4);
  EXPECT_EQ(game.status(), "Yellow's turn");
  EXPECT_TRUE(game.CanDrop(4));
  EXPECT_EQ(game.NewGame(), shell::Effects{});
}

TEST(Connect4Game, RandomFirstGivesBothColoursTheOpeningAboutEquallyOften) {
  // One seeded source runs through all the games, so the openings differ from game to game but are
  // the same at each run of the test.
  shell::RandomSource random(11);
  int red = 0;
  constexpr int kGames = 2000;
  for (int i = 0; i < kGames; ++i) {
    Connect4Game game;
    // `first` is left at its default, which draws the side that begins.
    game.opponent = Opponent::Human;
    game.Continue(random);
    if (game.SideToMove() == kRed) ++red;
  }
  // Red must open more than 900 and fewer than 1,100 of the 2,000 games. A fair draw has a
  // standard deviation of about 22, so the margin of 100 is some four and a half of them.
  EXPECT_GT(red, kGames * 45 / 100);
  EXPECT_LT(red, kGames * 55 / 100);
}

TEST(Connect4Game, ADiscFallsRowByRowLandsAndPassesTheTurn) {
  Connect4Game game = Started(Opponent::Human, FirstSide::Yellow);
  Drop(game, 3);
  ASSERT_TRUE(game.StartDrop(3));
  EXPECT_FALSE(game.Accepting());
  std::vector<int> rows;
  while (game.falling()) {
    // The row is read before the step, so the list holds the top row where the disc appears as
    // well as the row where it comes to rest.
    rows.push_back(game.falling()->row);
    EXPECT_EQ(game.falling()->side, kRed);
    game.FallStep();
  }
  // The first disc fills row 1, so the second appears in row 6 and lands in row 2. The fifth step
  // puts it on the board and ends the fall.
  EXPECT_EQ(rows, (std::vector<int>{6, 5, 4, 3, 2}));
  EXPECT_EQ(game.board().At(3, 2), kRed);
  EXPECT_FALSE(game.flashing());
  EXPECT_EQ(game.FinishDrop(), shell::Effects{});
  EXPECT_TRUE(game.Accepting());
  EXPECT_EQ(game.SideToMove(), kYellow);
  EXPECT_EQ(game.status(), "Yellow's turn");
}

TEST(Connect4Game, AFullColumnTakesNoDisc) {
  Connect4Game game = Started(Opponent::Human, FirstSide::Yellow);
  // The colours alternate up the column, so no line is made and the game is still on. The refusals
  // below therefore come from the full column, as CanDrop(4) confirms.
  for (int i = 0; i < kRows; ++i) Drop(game, 5);
  EXPECT_FALSE(game.CanDrop(5));
  EXPECT_FALSE(game.StartDrop(5));
  EXPECT_EQ(game.board().PieceCount(), kRows);
  EXPECT_TRUE(game.CanDrop(4));
  EXPECT_FALSE(game.CanDrop(0));
  EXPECT_FALSE(game.CanDrop(8));
}

TEST(Connect4Game, ALineFlashesFourTimesAndReadsAsTheMoversWin) {
  Connect4Game game = Started(Opponent::Human, FirstSide::Red);
  // Red begins, so Red gets three discs in column 1 and Yellow three in column 2. Red's next disc
  // in column 1 lands on row 4 and wins.
  for (int column : {1, 2, 1, 2, 1, 2}) Drop(game, column);
  ASSERT_TRUE(game.StartDrop(1));
  while (game.falling()) game.FallStep();
  // The game counts as over from the landing, before the flashing and FinishDrop. The status is
  // read only after both.
  EXPECT_TRUE(game.GameOver());
  EXPECT_EQ(game.flashCells(), (std::vector<Cell>{{1, 4}, {1, 3}, {1, 2}, {1, 1}}));
  std::string phases;
  while (game.flashing()) {
    // The phase is read before each step, so the first letter shows that flashing starts dark.
    // Eight steps make four pairs of dark and lit, and the line is left lit.
    phases += game.flashLit() ? 'L' : 'D';
    game.FlashStep();
  }
  EXPECT_EQ(phases, "DLDLDLDL");
  EXPECT_EQ(game.FinishDrop(), kOver);
  EXPECT_EQ(game.status(), "Red won");
  EXPECT_FALSE(game.CanDrop(3));
  EXPECT_FALSE(game.ComputerToMove());
  EXPECT_FALSE(game.optionsEnabled()) << "until New Game";
}

TEST(Connect4Game, TheFortySecondDiscIsADrawWithoutALineAndAWinWithOne) {
  struct Case {
    const char* moves;
    const char* result;
  };
  for (const Case& c : {Case{connect4_test::kDrawnGame, "Draw"}, Case{connect4_test::kWonByTheLastDisc, "Red won"}}) {
    SCOPED_TRACE(c.result);
    Connect4Game game = Started(Opponent::Human, FirstSide::Yellow);
    const std::string moves = c.moves;
    // The bound stops one short of the end, so this loop plays 41 discs and leaves the last one to
    // the check below.
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
      Drop(game, moves[i] - '0');
      ASSERT_FALSE(game.GameOver()) << "disc " << i + 1;
    }
    EXPECT_EQ(Drop(game, moves.back() - '0'), kOver);
    EXPECT_EQ(game.status(), c.result);
    EXPECT_EQ(game.board().PieceCount(), kCells);
  }
}

}  // namespace

}  // namespace connect4
