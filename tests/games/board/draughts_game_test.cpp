// A game of Checkers on the draughts frame, entered click by click as a person would: forced
// captures, cancelling, multiple jumps, crowning, the record behind undo and redo, the draw
// limit and the set-up the options choose.
#include "checkers_test_boards.h"
#include "games/board/draughts/draughts_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using checkers::Board;
using checkers::CheckersRules;
using checkers::test::BoardOf;
using draughts::Cell;
using draughts::DraughtsGame;
using draughts::kBlack;
using draughts::kWhite;
using Click = DraughtsGame::Click;
using Mark = DraughtsGame::Mark;

int Count(const shell::Effects& effects, const shell::Effect& e) {
  return static_cast<int>(std::count(effects.begin(), effects.end(), e));
}

// Squares are (row, column), counted from the top left of the drawn boards. In the codes White is
// negative and Black positive: -1 is a white man, -2 a white king, 1 a black man. White's men move
// down the rows, Black's up.
class DraughtsGameTest : public ::testing::Test {
 protected:
  Click click(Cell c) {
    DraughtsGame::ClickResult r = game.EnterMoveStep(c);
    last = r.effects;
    return r.kind;
  }
  // A plain move or a capture, click by click.
  void play(std::initializer_list<Cell> cells) {
    for (Cell c : cells) ASSERT_NE(click(c), Click::Ignored) << c.row << "," << c.col;
  }

  CheckersRules rules;
  DraughtsGame game{rules};
  // Effects of the latest click only; each click replaces them, and undo, redo and playback leave
  // them alone.
  shell::Effects last;
};

TEST_F(DraughtsGameTest, ForcedCaptureCancelAndAMultipleJump) {
  const Board start = BoardOf({"........", "w.......", "...w....", "....b...", "........", "....b...", "........",
                               "......b."});
  // White's man on (2, 3) can take (3, 4) and (5, 4) by way of (4, 5), landing on (6, 3). The man
  // on (1, 0) can only step. Black's man on (7, 6) is not taken, so the game goes on after the
  // double jump.
  game.setPosition(start, kWhite);
  EXPECT_EQ(game.status(), draughts::kCapture);
  EXPECT_EQ(click({1, 0}), Click::Ignored) << "a piece that can only step is not taken while a capture exists";
  EXPECT_EQ(click({2, 3}), Click::Chosen);
  EXPECT_EQ(game.mark({2, 3}), Mark::Moving);
  EXPECT_EQ(click({3, 2}), Click::Ignored) << "a step while capturing";
  EXPECT_EQ(click({4, 5}), Click::Jumped);
  // The piece shows on its landing square; the board itself waits for the whole move.
  EXPECT_EQ(game.shownCode({4, 5}), -1);
  EXPECT_EQ(game.shownCode({2, 3}), 0);
  EXPECT_EQ(game.mark({4, 5}), Mark::Moving);
  EXPECT_EQ(game.mark({3, 4}), Mark::Jumped);
  // Only a complete move reaches the board, so dropping the path needs nothing put back.
  EXPECT_EQ(game.board(), start);
  EXPECT_EQ(click({2, 3}), Click::Dropped) << "a re-click on the chosen piece cancels the whole path";
  EXPECT_TRUE(game.path().empty());
  EXPECT_EQ(game.shownCode({2, 3}), -1);
  EXPECT_EQ(game.shownCode({4, 5}), 0);

  play({{2, 3}, {4, 5}});
  // No further capture leads on from (6, 3), so this click completes the move, with one sound for
  // its last click.
  EXPECT_EQ(click({6, 3}), Click::Complete);
  EXPECT_EQ(Count(last, shell::WaitingSoundEffect(shell::SND_CLICK)), 1);
  EXPECT_EQ(last.back(), shell::CaptionEffect("Black's turn "));
  EXPECT_EQ(game.board(), BoardOf({"........", "w.......", "........", "........", "........", "........",
                                   "...w....", "......b."}));
  EXPECT_EQ(game.ply(), 1);
  EXPECT_EQ(game.sideToMove(), kBlack);
}

TEST_F(DraughtsGameTest, AManCrownedByACaptureEndsTheMoveAndThenJumpsBackward) {
  game.setPosition(BoardOf({"........", "........", "........", "........", "........", "..w.....", "...b.b..",
                            "b......."}),
                   kWhite);
  play({{5, 2}});
  // The man jumps (6, 3) and is crowned on (7, 4). As a king it could go on over (6, 5) to (5, 6),
  // yet the move is complete: jumping backward has to wait for a later turn.
  EXPECT_EQ(click({7, 4}), Click::Complete);
  EXPECT_EQ(game.board().at(7, 4), -2);
  EXPECT_EQ(rules.pieceStatus(game.board(), kWhite, {7, 4}), draughts::kCapture);
}

TEST_F(DraughtsGameTest, UndoAndRedoKeepLaterPliesOnlyAfterTheSameMove) {
  game.SetupGame({.humanOpponent = true, .level = 3, .whoGoesFirst = draughts::kYouFirst, .userSide = kWhite},
             shell::SharedRandom());
  play({{2, 1}, {3, 2}});
  play({{5, 6}, {4, 7}});
  play({{2, 3}, {3, 4}});
  const Board third = game.board();
  // redoLimit is the ply the record reaches, not the number of moves left to redo.
  EXPECT_EQ(game.redoLimit(), 3);
  EXPECT_TRUE(game.RedoMove().empty()) << "nothing recorded after the last ply";

  EXPECT_EQ(game.UndoMove(), shell::Effects{shell::CaptionEffect("White's turn ")});
  game.UndoMove();
  EXPECT_EQ(game.ply(), 1);
  game.RedoMove();
  game.RedoMove();
  EXPECT_EQ(game.ply(), 3);
  EXPECT_EQ(game.board(), third);

  game.UndoMove();
  game.UndoMove();
  play({{5, 6}, {4, 7}});  // the same move again: the ply after it stays recorded
  EXPECT_EQ(game.redoLimit(), 3);
  game.RedoMove();
  EXPECT_EQ(game.board(), third);

  game.UndoMove();
  game.UndoMove();
  play({{5, 6}, {4, 5}});  // another move: nothing after it any more
  // The different move at ply 2 replaces the record from there on: the limit drops from 3 to 2,
  // the present ply.
  EXPECT_EQ(game.redoLimit(), 2);
  EXPECT_TRUE(game.RedoMove().empty());
  EXPECT_EQ(game.ply(), 2);

  while (game.ply() > 0) game.UndoMove();
  EXPECT_EQ(game.board(), rules.startPosition());
  EXPECT_TRUE(game.UndoMove().empty());
}

TEST_F(DraughtsGameTest, PlyFiveHundredDrawsUnlessTheMoveWins) {
  const Board kings = BoardOf({"........", "..W.....", "........", "........", "........", "........", ".....B..",
                               "........"});
  // Starts one ply short of the limit, so White's next move reaches it.
  game.setPosition(kings, kWhite, checkers::kDrawLimit - 1);
  play({{1, 2}, {2, 3}});
  EXPECT_EQ(game.ply(), checkers::kDrawLimit);
  EXPECT_TRUE(game.gameOver());
  EXPECT_EQ(game.status(), draughts::kNoMove);
  EXPECT_EQ(last, (shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("Draw"),
                                  shell::WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_EQ(click({6, 5}), Click::Ignored);
  EXPECT_EQ(game.UndoMove(), shell::Effects{shell::CaptionEffect("White's turn ")});
  EXPECT_FALSE(game.gameOver());

  // Shutting in Black's last man on that same ply wins.
  game.setPosition(BoardOf({"........", "b.W.....", "........", "........", "........", "........", "........",
                            "........"}),
                   kWhite, checkers::kDrawLimit - 1);
  // Black's man on (1, 0) can only step up to (0, 1), where the king now stands with no square
  // beyond it to jump to. The win takes precedence over the draw limit.
  play({{1, 2}, {0, 1}});
  EXPECT_TRUE(game.gameOver());
  EXPECT_EQ(last, (shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("White won"),
                                  shell::WaitingSoundEffect(shell::SND_OVER)}));
}

TEST_F(DraughtsGameTest, SetUpFollowsTheOptions) {
  struct Case {
    draughts::GameSetup setup;
    // With kYouFirst the user's side begins, with kOpponentFirst the other one: a user on Black
    // with the opponent first gives White.
    int firstSide;
    bool whiteHuman, blackHuman;
  };
  const Case cases[] = {
      {{.humanOpponent = false, .level = 2, .whoGoesFirst = draughts::kYouFirst, .userSide = kWhite}, kWhite, true,
       false},
      {{.humanOpponent = false, .level = 1, .whoGoesFirst = draughts::kYouFirst, .userSide = kBlack}, kBlack, false,
       true},
      {{.humanOpponent = false, .level = 3, .whoGoesFirst = draughts::kOpponentFirst, .userSide = kBlack}, kWhite,
       false, true},
      {{.humanOpponent = true, .level = 3, .whoGoesFirst = draughts::kOpponentFirst, .userSide = kWhite}, kBlack,
       true, true},
  };
  shell::RandomSource random(4);
  for (const Case& c : cases) {
    game.SetupGame(c.setup, random);
    EXPECT_EQ(game.sideToMove(), c.firstSide);
    EXPECT_EQ(game.human(kWhite), c.whiteHuman);
    EXPECT_EQ(game.human(kBlack), c.blackHuman);
    EXPECT_EQ(game.depth(kWhite), c.setup.level);
    EXPECT_EQ(game.computerToMove(), !(c.firstSide == kWhite ? c.whiteHuman : c.blackHuman));
    EXPECT_EQ(game.board(), rules.startPosition());
  }
  // The computer's turn: a click is not the person's to make.
  game.SetupGame(cases[2].setup, random);
  // White begins in this case and is the computer's, so the man on (2, 1), which could step, is
  // not taken up.
  EXPECT_EQ(click({2, 1}), Click::Ignored);

  // "Random" draws the first side from the generator it is given.
  std::array<int, 2> firsts{};
  // Forty draws from one seeded generator: the sequence is the same on each run, and a side that
  // never came up would leave its count at 0.
  for (int k = 0; k < 40; ++k) {
    game.SetupGame({.whoGoesFirst = draughts::kRandomFirst}, random);
    ++firsts[static_cast<std::size_t>(game.sideToMove())];
  }
  EXPECT_GT(firsts[0], 0);
  EXPECT_GT(firsts[1], 0);
}

TEST_F(DraughtsGameTest, PlaybackShowsTheComputersMoveStepByStep) {
  const Board start = BoardOf({"........", "w.......", "...w....", "....b...", "........", "....b...", "........",
                               "......b."});
  game.setPosition(start, kWhite);
  // Each step is row, column and the code that stood there before the move: the moving man -1, a
  // captured man 1, a landing square 0. After the start, jumped and landing squares alternate, so
  // these five steps are two jumps.
  game.startPlayback({{2, 3, -1}, {3, 4, 1}, {4, 5, 0}, {5, 4, 1}, {6, 3, 0}});
  EXPECT_EQ(click({2, 3}), Click::Ignored);
  EXPECT_EQ(game.shownCode({2, 3}), -1);
  // Each true answer shows the next landing, here (4, 5) and then (6, 3); the third call finds
  // none left and returns false without finishing the move.
  ASSERT_TRUE(game.playbackStep());
  EXPECT_EQ(game.shownCode({4, 5}), -1);
  EXPECT_EQ(game.shownCode({2, 3}), 0);
  EXPECT_EQ(game.UndoMove(), shell::Effects{}) << "no undo while a move is played back";
  ASSERT_TRUE(game.playbackStep());
  EXPECT_EQ(game.shownCode({6, 3}), -1);
  EXPECT_EQ(game.shownCode({5, 4}), 1) << "captured pieces stay until the move is complete";
  EXPECT_FALSE(game.playbackStep());
  EXPECT_EQ(game.board(), start);
  // Playing back changes only what is shown; FinishMove puts the move on the board and takes off
  // the captured men.
  game.FinishMove();
  EXPECT_FALSE(game.playingBack());
  EXPECT_EQ(game.board().at(5, 4), 0);
  EXPECT_EQ(game.board().at(6, 3), -1);
}

}  // namespace
