// GoMoku without a window: the centre-first order, the running line score, the end test on
// every variant, the computer completing and blocking lines and leaving its board as it found
// it, and whole games through the game's turns.
#include "games/lineup/gomoku/gomoku_player.h"
#include "games/lineup/gomoku/gomoku_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace gomoku {

namespace {

// Checks the GoMoku rules and the computer's play without a window. Positions are written out for
// FromRows, where W, B and a dot stand for White, Black and an empty point, or are built stone by
// stone. The board tests compare scores and lines with counts done by hand. The player tests go
// through ChooseMove, which searches on the very board it is handed. The game tests feed stones to
// GomokuGame and compare the effects it returns, whose order counts.
constexpr Variant kTic = kVariants[0];
constexpr Variant kEight = kVariants[1];
constexpr Variant kTwelve = kVariants[2];

int Cell(Variant v, int row, int column) { return row * v.size + column; }

// The random source and the player are new on each call, so nothing carries over from one choice
// to the next and a failing seed can be run again alone. The board is taken by reference because
// callers check what the search leaves on it.
GoChoice Choose(GomokuBoard& board, std::uint32_t seed = 7, const lineup::SearchHooks& hooks = {}) {
  shell::RandomSource random(seed);
  GomokuPlayer player;
  return player.ChooseMove(board, kBlackSide, random, hooks);
}

bool HasEffect(const shell::Effects& effects, const shell::Effect& wanted) {
  return std::find(effects.begin(), effects.end(), wanted) != effects.end();
}

TEST(GomokuBoardTest, CentreFirstOrderAndLineWeights) {
  const GomokuBoard tic(kTic);
  // The key grows with the distance along each axis multiplied: the edges' middles come
  // before the corners.
  EXPECT_EQ(tic.CellOrder(), (std::vector<int>{4, 1, 3, 5, 7, 0, 2, 6, 8}));
  const GomokuBoard twelve(kTwelve);
  EXPECT_EQ(twelve.CellOrder().front(), Cell(kTwelve, 5, 5));
  EXPECT_EQ(twelve.CellOrder().size(), 144u);
  EXPECT_EQ(twelve.CellOrder().back(), Cell(kTwelve, 11, 11));
  // Each weight is ten times the one before plus one, so a window with one stone more outweighs
  // ten windows with one fewer: 111 against 110.
  for (int stones = 0; stones <= 5; ++stones)
    EXPECT_EQ(twelve.LineWeight(stones), (std::vector<int>{0, 1, 11, 111, 1111, 11111})[stones]);
  EXPECT_EQ(GomokuBoard(kEight).CellOrder().front(), Cell(kEight, 3, 3));
}

TEST(GomokuBoardTest, RunningScoreGainsOpenWindowsAndBlocksTheOpponents) {
  GomokuBoard board(kTic);
  board.Place(4, kWhiteSide);
  EXPECT_EQ(board.RunningScore(), 4) << "the centre lies in four open windows";
  board.Place(0, kBlackSide);
  // The score counts for White, so Black's gain is subtracted: row 0 and column 0 give 2, and
  // blocking the diagonal through the centre takes away White's 1, which makes 4 - 3 = 1.
  EXPECT_EQ(board.RunningScore(), 4 - 3) << "two open windows, one diagonal taken from White";
  board.Place(8, kWhiteSide);
  // Row and column open (1 each), the diagonal holds Black: nothing.
  EXPECT_EQ(board.RunningScore(), 1 + 2);
  // TakeBack is handed the old score by its caller, so the score has to be read before the stone
  // is placed.
  const std::int32_t before = board.RunningScore();
  board.Place(1, kWhiteSide);
  board.TakeBack(1, before);
  EXPECT_EQ(board, GomokuBoard::FromRows(kTic, "B.. .W. ..W")) << "a stone taken back leaves no trace";
  board.Place(2, kBlackSide);
  board.Place(1, kBlackSide);
  EXPECT_EQ(board.RunningScore(), -kLineScore);
  EXPECT_EQ(board.FindGoLine(), kBlackSide);
}

// The long runs settle two rules: six in a row win as five do, and four with a fifth stone beyond
// a gap do not. The full tic tac toe board shows that a full board without a line has no winner.
TEST(GomokuBoardTest, FindGoLineInEveryDirectionAndLongerRuns) {
  struct Case {
    Variant variant;
    const char* rows;
    int winner;
  } const cases[] = {
      {kTic, "W.. .W. ..W", kWhiteSide},
      {kTic, "..B .B. B..", kBlackSide},
      {kTic, "WBW BWB BWB", kNoSide},
      {kEight, "........ ...B.... ...B.... ...B.... ...B.... ........ ........ ........", kBlackSide},
      {kEight, "........ ...B.... ...B.... ...B.... ...W.... ........ ........ ........", kNoSide},
      {kTwelve,
       "............ ............ ............ ............ ............ ............ "
       "............ ...WWWWWW... ............ ............ ............ ............",
       kWhiteSide},
      {kTwelve,
       "............ ............ ............ ............ ............ ............ "
       "............ ...WWWW.W... ............ ............ ............ ............",
       kNoSide},
  };
  for (const Case& c : cases) EXPECT_EQ(GomokuBoard::FromRows(c.variant, c.rows).FindGoLine(), c.winner) << c.rows;
}

// Each position has one point, or two equal ones, that must be played. In the first, both sides
// have four with open ends, yet only Black's own ends, 2 * 12 + 0 = 24 and 2 * 12 + 5 = 29, are
// accepted. In the split four, a White stone in the gap at 76 would join columns 2 to 6 into five.
TEST(GomokuPlayerTest, CompletesItsLineAndBlocksAFourLeavingTheBoardUntouched) {
  struct Case {
    const char* what;
    Variant variant;
    const char* rows;
    std::vector<int> answers;
  } const cases[] = {
      {"completes five before blocking", kTwelve,
       "............ ............ .BBBB....... ............ .WWWW....... ............ "
       "............ ............ ............ ............ ............ ............",
       {Cell(kTwelve, 2, 0), Cell(kTwelve, 2, 5)}},
      {"blocks the four's open end", kTwelve,
       "............ ............ ............ ............ .......B.... ............ "
       "BWWWW....... ............ ............ ...B........ ............ ............",
       {Cell(kTwelve, 6, 5)}},
      {"blocks the gap in a split four", kTwelve,
       "............ ............ ............ ............ .........B.. ............ "
       "..WW.WW..... ............ ...B........ ............ ............ ............",
       {Cell(kTwelve, 6, 4)}},
      {"blocks the three on the eight board", kEight,
       "........ ........ ..W..... ...W.... ....W... .....B.. .B...... ........",
       {Cell(kEight, 1, 1)}},
      {"wins the tic tac toe row", kTic, "BB. WW. W..", {Cell(kTic, 0, 2)}},
      {"blocks the tic tac toe diagonal", kTic, "W.B .W. ...", {Cell(kTic, 2, 2)}},
  };
  for (const Case& c : cases) {
    GomokuBoard board = GomokuBoard::FromRows(c.variant, c.rows);
    const GomokuBoard before = board;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      const GoChoice choice = Choose(board, seed);
      EXPECT_NE(std::find(c.answers.begin(), c.answers.end(), choice.cell), c.answers.end())
          << c.what << ": played " << choice.cell;
      EXPECT_FALSE(choice.stopped);
      // Finding the move must not play it: the stone is placed afterwards by ComputerStone.
      EXPECT_EQ(board, before) << c.what;
    }
  }
}

TEST(GomokuPlayerTest, AStoppedSearchTakesItsStoneBackAndPlaysNothing) {
  // The stops fall at different depths of the work, from the first yield to the 900th. If the
  // search yielded fewer times, the flag would never be set and the check on stopped would fail,
  // so this position has to need at least 900 yields.
  for (int yieldsBeforeStop : {1, 7, 150, 900}) {
    GomokuBoard board = GomokuBoard::FromRows(kTwelve, "............ ............ ............ ............ ............ "
                                                       ".....W...... ......B..... ............");
    const GomokuBoard before = board;
    bool stop = false;
    int yields = 0;
    lineup::SearchHooks hooks;
    hooks.yield = [&] {
      if (++yields == yieldsBeforeStop) stop = true;
    };
    hooks.stop = &stop;
    const GoChoice choice = Choose(board, 5, hooks);
    EXPECT_TRUE(choice.stopped) << yieldsBeforeStop;
    EXPECT_EQ(choice.cell, kNoPoint);
    EXPECT_EQ(board, before) << "stopped after " << yieldsBeforeStop << " yields";
  }
}

// Four in a row win on the eight board. White's two threes have both ends free, which makes four
// winning points, (1, 0), (1, 4), (4, 3) and (4, 7), and one Black stone covers only one of them.
// The player must still name an empty point instead of giving up.
TEST(GomokuPlayerTest, PlaysAPointWhenEveryPointLosesAndReportsAFullBoard) {
  // White has two fours Black cannot both block: every Black stone scores White's line.
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    GomokuBoard board =
        GomokuBoard::FromRows(kEight, "........ .WWW.... ........ ........ ....WWW. ........ B....... .B......");
    const GoChoice choice = Choose(board, seed);
    ASSERT_GE(choice.cell, 0) << seed;
    EXPECT_EQ(board.AtCell(choice.cell), kNoSide) << seed;
  }
  GomokuBoard full = GomokuBoard::FromRows(kTic, "WBW BWB BWB");
  const GoChoice none = Choose(full);
  // kNoPoint is also the answer of a stopped search, so only the stopped flag tells a full board
  // from an interrupted turn.
  EXPECT_EQ(none.cell, kNoPoint);
  EXPECT_FALSE(none.stopped);
}

// Every game White can play against the computer on 3 x 3, White moving first or second.
void PlayEveryTicGame(GomokuGame game, std::uint32_t& seed, std::vector<std::string>& losses, std::string path) {
  // The game comes by value, so each branch of the recursion goes on from its own position. At
  // Black's turn there is one branch, the computer's choice; at White's there is one for each
  // empty point. The path spells out the moves, as in W4B0, and names a lost game in the failure
  // message.
  if (game.GameOver()) return;
  if (game.ComputerToMove()) {
    GomokuBoard copy = game.board();
    // The seed is shared by reference and raised at each computer move, so the tree is walked with
    // many seeds, yet with the same ones on each run.
    shell::RandomSource random(++seed);
    GomokuPlayer player;
    const GoChoice choice = player.ChooseMove(copy, kBlackSide, random);
    ASSERT_GE(choice.cell, 0);
    const shell::Effects effects = game.ComputerStone(choice.cell);
    if (HasEffect(effects, shell::CaptionEffect("White won"))) losses.push_back(path);
    PlayEveryTicGame(game, seed, losses, path + "B" + std::to_string(choice.cell));
    return;
  }
  for (int cell = 0; cell < 9; ++cell) {
    if (game.board().AtCell(cell) != kNoSide) continue;
    GomokuGame next = game;
    const shell::Effects effects = next.PlayerStone(cell);
    if (HasEffect(effects, shell::CaptionEffect("White won"))) losses.push_back(path + "W" + std::to_string(cell));
    PlayEveryTicGame(next, seed, losses, path + "W" + std::to_string(cell));
  }
}

TEST(GomokuPlayerTest, OnTicTacToeOpensInTheCentreAndNeverLoses) {
  GomokuBoard empty(kTic);
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) EXPECT_EQ(Choose(empty, seed).cell, 4);
  for (lineup::FirstPlayer first : {lineup::FirstPlayer::White, lineup::FirstPlayer::Black}) {
    GomokuGame game;
    game.SetVariant(0);
    game.first = first;
    shell::RandomSource random(1);
    game.Continue(random);
    std::uint32_t seed = 0;
    std::vector<std::string> losses;
    PlayEveryTicGame(game, seed, losses, {});
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(losses.empty()) << losses.size() << " lost, first " << losses.front();
  }
}

TEST(GomokuGameTest, TurnsCaptionsAndEnds) {
  GomokuGame game;
  EXPECT_EQ(game.board().BoardSize(), 12);
  EXPECT_TRUE(game.continueShown());
  EXPECT_FALSE(game.Accepting()) << "the board waits for Continue";
  game.opponent = lineup::BlackPlayer::Human;
  game.first = lineup::FirstPlayer::Black;
  EXPECT_EQ(game.SetVariant(0), shell::Effects{shell::CaptionEffect({})});
  shell::RandomSource random(3);
  EXPECT_EQ(game.Continue(random), shell::Effects{shell::CaptionEffect("Black's turn ")});
  EXPECT_FALSE(game.optionsEnabled());
  EXPECT_EQ(game.PlayerStone(4), (shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK),
                                                 shell::CaptionEffect("White's turn ")}));
  EXPECT_EQ(game.lastMove(), 4);
  EXPECT_EQ(game.PlayerStone(4), shell::Effects{shell::BeepEffect()}) << "a taken point";
  EXPECT_EQ(game.SideToMove(), kWhiteSide);
  EXPECT_EQ(game.lastMove(), 4);

  // The last empty point makes a line: a win, not a draw.
  game.SetUpPlay(GomokuBoard::FromRows(kTic, "WBW BWB B.W"), kWhiteSide);
  // After this stone the board is full and also holds White's line, so the line has to be tested
  // before the draw.
  EXPECT_EQ(game.PlayerStone(7), (shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK),
                                                 shell::CaptionEffect("White won"),
                                                 shell::WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_TRUE(game.GameOver());
  // Point 8 is taken and would beep during play; the empty list shows that the end of the game is
  // tested first.
  EXPECT_EQ(game.PlayerStone(8), shell::Effects{}) << "nothing after the end";

  game.SetUpPlay(GomokuBoard::FromRows(kTic, "WBW WBB BW."), kWhiteSide);
  EXPECT_EQ(game.PlayerStone(8), (shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK),
                                                 shell::CaptionEffect("Draw"),
                                                 shell::WaitingSoundEffect(shell::SND_OVER)}));
  game.NewGame();
  EXPECT_EQ(game.board().EmptyCount(), 9) << "the variant stays";
  EXPECT_TRUE(game.optionsEnabled());
}

TEST(GomokuGameTest, TheComputerAnswersOnlyAsBlack) {
  GomokuGame game;
  game.first = lineup::FirstPlayer::White;
  shell::RandomSource random(3);
  game.Continue(random);
  EXPECT_FALSE(game.ComputerToMove());
  EXPECT_EQ(game.ComputerStone(0), shell::Effects{});
  game.PlayerStone(Cell(kTwelve, 5, 5));
  EXPECT_TRUE(game.ComputerToMove());
  EXPECT_FALSE(game.Accepting()) << "no clicks while the computer is to move";
  EXPECT_EQ(game.PlayerStone(0), shell::Effects{});
  // A taken point gives the computer no beep, unlike the player, and the turn stays with Black,
  // since the next stone is accepted.
  EXPECT_EQ(game.ComputerStone(Cell(kTwelve, 5, 5)), shell::Effects{}) << "a taken point";
  EXPECT_EQ(game.ComputerStone(Cell(kTwelve, 6, 6)).back(), shell::CaptionEffect("White's turn "));
  EXPECT_EQ(game.lastMove(), Cell(kTwelve, 6, 6));
}

}  // namespace

}  // namespace gomoku
