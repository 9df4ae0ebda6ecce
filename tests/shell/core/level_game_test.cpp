// The rules' side of the level frame, on a stand-in puzzle: a retry lays the start out again
// after an end that locked the board, a refused command changes nothing, requests wait for
// the game's frame with a second "next" refused meanwhile, and each game's ends sound as its
// variant says.
#include "shell/core/level_game.h"

#include "support/level_stand_in.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using shell::CaptionEffect;
using shell::Effects;
using shell::LevelCommand;
using shell::LevelPuzzle;
using shell::LevelVariantOf;
using shell_test::StandInLevelGame;

TEST(LevelGame, AnEndLocksTheBoardUntilARetryLaysTheStartOutAgainWithoutTheSmiley) {
  shell::RandomSource random(1);
  // Each string is the start of one level, a row of cells: a dot is still to be filled and turns
  // into # when it is, while filling an x fails the level. Level 2, "x..", is therefore solved by
  // filling cells 1 and 2.
  StandInLevelGame game(LevelVariantOf(LevelPuzzle::Pellwick), random, {"..", "x.."});
  EXPECT_EQ(game.goToLevel(2), Effects{CaptionEffect("L 2")});
  // goToLevel takes the number shown in the caption, current() gives the game's own, so 2 becomes
  // 1 here.
  EXPECT_EQ(game.current(), 1) << "Pellwick counts its levels from 0";
  EXPECT_EQ(game.fill(1), Effects{shell::SoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(game.fill(0), (Effects{CaptionEffect("L 2 :-("), shell::WaitingSoundEffect(shell::SND_BOMB)}));
  EXPECT_TRUE(game.failed());
  // On a board still in play this fill would turn "x#." into "x##"; after the failure it gives no
  // effects at all.
  EXPECT_EQ(game.fill(2), Effects{});
  EXPECT_EQ(game.board(), "x#.") << "the ended board takes no moves";

  EXPECT_EQ(game.retry(), Effects{CaptionEffect("L 2")});
  EXPECT_EQ(game.board(), "x..");
  EXPECT_FALSE(game.ended());
  game.fill(1);
  EXPECT_EQ(game.fill(2), (Effects{CaptionEffect("L 2 :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(game.retry(), Effects{CaptionEffect("L 2")});
  EXPECT_EQ(game.board(), "x..") << "from the untouched level table, also after a solve";

  // startLevel takes the game's own number, unlike goToLevel, so 0 is captioned L 1. A number past
  // the last level falls back on the first one.
  EXPECT_EQ(game.startLevel(0), Effects{CaptionEffect("L 1")});
  EXPECT_EQ(game.startLevel(21), Effects{CaptionEffect("L 1")}) << "a level the game does not have";
}

TEST(LevelGame, ARefusedCommandChangesNeitherTheLevelNorTheBoard) {
  shell::RandomSource random(2);
  // A copy, so that turning the beep on leaves the shared Pellwick variant as it is for the other
  // tests.
  shell::LevelVariant beeping = LevelVariantOf(LevelPuzzle::Pellwick);
  beeping.refusalBeeps = true;
  // as_const gives both addresses the same pointer type; without it the braced list would hold two
  // different types and would not compile.
  for (const shell::LevelVariant* variant : {&LevelVariantOf(LevelPuzzle::Pellwick), &std::as_const(beeping)}) {
    StandInLevelGame game(*variant, random);
    game.goToLevel(3);
    // One cell is filled first so that a Retry that got through would show: the board would lose
    // its #.
    game.fill(0);
    const int starts = game.levelStarts();
    game.pulling = true;
    const Effects refusal = variant->refusalBeeps ? Effects{shell::BeepEffect()} : Effects{};
    // The 7 differs from the current level, so a GoTo that got through would show in level().
    // levelStarts() also catches a start that ends on the same level and board.
    for (LevelCommand command : {LevelCommand::GoTo, LevelCommand::Next, LevelCommand::Random, LevelCommand::Retry}) {
      EXPECT_EQ(game.command(command, 7), refusal);
      EXPECT_EQ(game.level(), 3);
      EXPECT_EQ(game.board(), "#..");
      EXPECT_EQ(game.levelStarts(), starts);
    }
    game.pulling = false;
    // The same kind of command works again as soon as pulling is off, so the refusals left nothing
    // pending behind them.
    EXPECT_EQ(game.nextLevel(), Effects{CaptionEffect("L 4")});
  }
}

TEST(LevelGame, RequestsWaitForTheFrameAndASecondNextIsRefusedUntilThen) {
  shell::RandomSource random(3);
  StandInLevelGame game(LevelVariantOf(LevelPuzzle::Varnisk), random);
  // startLevel acts at once, whereas nextLevel, goToLevel and retry only note a request for
  // Varnisk and return no effects until carryOutRequest runs.
  game.startLevel(22);
  EXPECT_EQ(game.nextLevel(), Effects{});
  // An accepted request and a refused one both return empty effects here. The difference shows
  // only at the frame: the caption is L 23, not L 24.
  EXPECT_EQ(game.nextLevel(), Effects{});
  EXPECT_EQ(game.level(), 22) << "the board stays until the frame";
  EXPECT_TRUE(game.requestPending());
  EXPECT_EQ(game.carryOutRequest(), Effects{CaptionEffect("L 23")}) << "one level on";
  // Carrying a request out uses it up, so a second frame has nothing to do.
  EXPECT_EQ(game.carryOutRequest(), Effects{});

  // From level 23 the first next is pending, the choice of 5 replaces it, and the last next is
  // refused because a request already waits. The result is level 5, neither 24 nor 6.
  game.nextLevel();
  game.goToLevel(5);
  game.nextLevel();
  EXPECT_EQ(game.carryOutRequest(), Effects{CaptionEffect("L 5")}) << "the chosen level replaces the next one";
  game.nextLevel();
  EXPECT_EQ(game.carryOutRequest(), Effects{CaptionEffect("L 6")});
  game.startLevel(23);
  game.retry();
  // The board is still in play while the retry waits, so this fill lands on the old board and is
  // gone once the level is laid out again.
  game.fill(0);
  EXPECT_EQ(game.carryOutRequest(), Effects{CaptionEffect("L 23")});
  EXPECT_EQ(game.board(), "...") << "a retry lays the level out afresh";
}

TEST(LevelGame, EachGameEndsWithTheSoundsOfItsVariant) {
  using shell::SoundEffect;
  using shell::WaitingSoundEffect;
  // waits and plays share the caption and the sound and differ only in the kind of sound effect,
  // which is what sets the variants apart on a solve.
  const Effects waits = {CaptionEffect("L 1 :-)"), WaitingSoundEffect(shell::SND_OVATION)};
  const Effects plays = {CaptionEffect("L 1 :-)"), SoundEffect(shell::SND_OVATION)};
  const Effects noSound = {CaptionEffect("L 1 :-(")};
  const Effects over = {CaptionEffect("L 1 :-("), SoundEffect(shell::SND_OVER)};
  // The failure lists keep the order of the effects too: Varnisk has its bomb before the caption,
  // Pellwick its caption before the bomb.
  const struct {
    LevelPuzzle puzzle;
    Effects solved, failed;
  } cases[] = {
      {LevelPuzzle::Sokoban, waits, noSound},
      {LevelPuzzle::Varnisk, plays, {SoundEffect(shell::SND_BOMB), CaptionEffect("L 1 :-(")}},
      {LevelPuzzle::Falvrin, plays, noSound},
      {LevelPuzzle::Hurlane, waits, noSound},
      {LevelPuzzle::Tomsvell, plays, noSound},
      {LevelPuzzle::Bruzzel, waits, noSound},
      {LevelPuzzle::Vessaro, waits, noSound},
      {LevelPuzzle::Mabbren, plays, over},
      {LevelPuzzle::Emberlin, plays, over},
      {LevelPuzzle::Corlith, plays, noSound},
      {LevelPuzzle::Pellwick, waits, {CaptionEffect("L 1 :-("), WaitingSoundEffect(shell::SND_BOMB)}},
      {LevelPuzzle::Noxwell, plays, noSound},
  };
  shell::RandomSource random(4);
  for (const auto& c : cases) {
    // In "x." one move reaches either end: cell 1 solves the level, cell 0 fails it.
    StandInLevelGame game(LevelVariantOf(c.puzzle), random, {"x."});
    SCOPED_TRACE(LevelVariantOf(c.puzzle).window);
    EXPECT_EQ(game.fill(1), c.solved);
    EXPECT_EQ(game.fill(0), Effects{}) << "an end is reported once";
    // The solved board is locked, so the level is started afresh for the failing half. Pellwick
    // counts from 0 and has no level 1 in this table of one, which takes it back to the first,
    // still captioned L 1.
    game.startLevel(1);
    EXPECT_EQ(game.fill(0), c.failed);
  }
}

}  // namespace
