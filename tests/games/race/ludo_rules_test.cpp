// Ludo's rules played through the window's commands: rolls, bring-outs, moves a field a tick,
// captures, home, the turn pass and its skips, refusals, and many random games.
#include "games/race/ludo/ludo_computer.h"
#include "games/race/ludo/ludo_rules.h"
#include "ludo_positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace ludo;
using namespace ludo_test;
using shell::Effect;

namespace {

// Ticks while a seed moves; the fields it stood on, and the effects of the move.
std::vector<int> Walk(LudoGame& game, Effects* effects = nullptr) {
  std::vector<int> path;
  // The bound of 20 ticks ends the loop even if the seed never stops moving.
  for (int tick = 0; tick < 20 && game.moving(); ++tick) {
    // The next field is worked out before the tick, because the tick itself changes movingField.
    // Home is left out of the path, so a seed going home from its last field gives an empty one.
    const int next = NextField(game.mover(), game.movingField());
    if (next != kPlayerTable[game.mover()].homeNumber) path.push_back(next);
    const Effects e = game.Tick();
    if (effects) effects->insert(effects->end(), e.begin(), e.end());
  }
  return path;
}

// Runs a waiting pass to its end. It does nothing when no pass waits, so callers check passing()
// themselves where that matters.
void Pass(LudoGame& game) {
  for (int tick = 0; tick < kPassTicks && game.passing(); ++tick) game.Tick();
}

// Keeps the messages in the order they were raised, which the tests on finishing a game rely on.
std::vector<std::string> Messages(const Effects& effects) {
  std::vector<std::string> texts;
  for (const Effect& e : effects)
    if (e.kind == Effect::Kind::Message) texts.push_back(e.text);
  return texts;
}

// A sound counts whether or not the game waits for it to end.
bool Sounded(const Effects& effects, int sound) {
  return std::any_of(effects.begin(), effects.end(), [sound](const Effect& e) {
    return (e.kind == Effect::Kind::Sound || e.kind == Effect::Kind::SoundAndWait) && e.value == sound;
  });
}

TEST(LudoRules, NoSixWithNothingOutPassesTheTurn2600msLater) {
  LudoGame game = Started(2);
  game.setDice(3, 4);
  EXPECT_EQ(game.label3(), "You need a 6 to move out a seed");
  // Starting at 1 gives one tick fewer than the full wait, so the turn must still be player 1's
  // here and change on exactly the next tick.
  for (int tick = 1; tick < kPassTicks; ++tick) game.Tick();
  EXPECT_EQ(game.curPlayer(), 1) << "the turn waits 2600 ms";
  game.Tick();
  EXPECT_EQ(game.curPlayer(), 2);
  EXPECT_EQ(game.label3(), "Your turn to roll the dice");
  EXPECT_TRUE(game.rollEnabled());
  EXPECT_EQ(game.dieA(), 0);

  // The 6 is the second die this time; either die may bring a seed out.
  game.setDice(2, 6);
  EXPECT_EQ(game.label3(), "You can move out a seed");
  EXPECT_FALSE(game.passing());
}

TEST(LudoRules, ASingleSixBringsASeedOutAndOnByTheOtherDie) {
  LudoGame game = Started(2);
  // The 6 puts the seed on field 0 and the 2 carries it on to field 2. Both dice are spent by the
  // one click, so the roll is already over while the seed is still walking.
  game.setDice(2, 6);
  const Effects effects = game.ClickPrison(1, 0);
  EXPECT_TRUE(Sounded(effects, shell::SND_YAHOO));
  EXPECT_FALSE(game.inPrison(1, 0));
  EXPECT_FALSE(game.rolled()) << "the roll is used";
  EXPECT_TRUE(game.crossed(0) && game.crossed(1));
  EXPECT_EQ(Walk(game), (std::vector<int>{1, 2}));
  EXPECT_EQ(game.field(2).owner, 1);
  EXPECT_EQ(game.field(0).seeds, 0);
  EXPECT_TRUE(game.passing());
}

TEST(LudoRules, TwoSixesBringOutTwoSeedsAndGiveAFreeRoll) {
  LudoGame game = Started(2);
  game.setDice(6, 6);
  game.ClickPrison(1, 0);
  EXPECT_FALSE(game.moving()) << "the first seed stays on the start field";
  EXPECT_EQ(game.field(0).seeds, 1);
  EXPECT_TRUE(game.rolled());
  // Picture 1 belongs to the first die and picture 0 to the second, so using the first 6 crosses
  // out picture 1.
  EXPECT_TRUE(game.crossed(1));
  EXPECT_FALSE(game.crossed(0));
  game.ClickPrison(1, 1);
  EXPECT_EQ(game.field(0).seeds, 2);
  EXPECT_FALSE(game.rolled());
  // The pass wait also runs before a free roll; it ends with the same player to move.
  Pass(game);
  EXPECT_EQ(game.curPlayer(), 1);
  EXPECT_EQ(game.label3(), "You have a free roll");
}

TEST(LudoRules, SeedsOnOneFieldKeepTheSixForTheSecondMove) {
  LudoGame game = Started(2);
  Place(game, 1, 5, 2);
  game.setDice(6, 2);
  game.ClickField(5);
  // The seed goes two fields, not six: the 2 is played although the 6 is the first die, which
  // leaves the 6 to bring out another seed.
  EXPECT_EQ(Walk(game), (std::vector<int>{6, 7}));
  EXPECT_EQ(game.moveDie(), 6);
  // Place took images 0 and 1 out of the prison for the two seeds on field 5, so image 2 is the
  // first one still there.
  game.ClickPrison(1, 2);
  EXPECT_EQ(game.field(0).owner, 1);
  EXPECT_FALSE(game.rolled());
}

TEST(LudoRules, TheRingLeadsEachPlayerIntoItsOwnHomeRun) {
  struct Case {
    int player, from, die;
    std::vector<int> path;
  };
  // The ring is fields 0 to 51. Player 1 turns off after 50 and never stands on 51, while player 2
  // goes on from 51 to 0. Player 2 leaves the ring after 11 for 57, and player 4 after 37 for 67.
  const Case cases[] = {
      {1, 50, 3, {52, 53, 54}},
      {2, 50, 3, {51, 0, 1}},
      {2, 10, 4, {11, 57, 58, 59}},
      {4, 36, 4, {37, 67, 68, 69}},
  };
  for (const Case& c : cases) {
    LudoGame game = Started(4);
    game.setTurn(c.player);
    Place(game, c.player, c.from, 1);
    game.setDice(c.die, 1);
    game.ClickField(c.from);
    EXPECT_EQ(Walk(game), c.path) << "player " << c.player << " from " << c.from;
    EXPECT_EQ(game.field(c.path.back()).owner, c.player);
  }
}

TEST(LudoRules, TheLastHomeRunFieldGoesHomeWithAnyDie) {
  LudoGame game = Started(2);
  Place(game, 1, 56, 1);
  // The second seed gives the remaining 1 something to move; without it the turn would pass by
  // itself and the roll would be over.
  Place(game, 1, 20, 1);
  game.setDice(5, 1);
  game.ClickField(56);
  Walk(game);
  EXPECT_EQ(game.homeCount(1), 1);
  EXPECT_EQ(game.field(56).seeds, 0);
  // Field 57 is the start of player 2's home run, so a seed that kept walking by number would turn
  // up there.
  EXPECT_EQ(game.field(57).seeds, 0) << "the rest of the die is lost";
  EXPECT_TRUE(game.rolled()) << "the second die is still to play";
  EXPECT_EQ(game.moveDie(), 1);
}

TEST(LudoRules, LandingOnTwoSeedsSendsBothToPrisonWithOneMessage) {
  LudoGame game = Started(2);
  Place(game, 2, 5, 2);
  Place(game, 2, 3, 1);
  Place(game, 1, 1, 1);
  Place(game, 1, 40, 1);
  // The 4 takes the seed from 1 to 5, over the single seed on 3 and onto the pair.
  game.setDice(4, 2);
  game.ClickField(1);
  Effects effects;
  EXPECT_EQ(Walk(game, &effects), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(game.field(3).owner, 2) << "passing over leaves a seed";
  EXPECT_EQ(game.field(5).owner, 1);
  EXPECT_EQ(game.field(5).seeds, 1);
  // Three of Bob's four seeds were placed on the board, which left one in prison; the captured
  // pair makes it three.
  EXPECT_EQ(game.prisonCount(2), 3);
  EXPECT_EQ(Messages(effects), std::vector<std::string>{"Ann has captured Bob's seed."});
  EXPECT_TRUE(Sounded(effects, shell::SND_BOTTLE));
  EXPECT_FALSE(Sounded(effects, shell::SND_CLICK)) << "the message stands for the click";
}

TEST(LudoRules, ACaptureAtTheFirstBringOutSendsTheVictimHomeAtOnce) {
  LudoGame game = Started(2);
  // Three seeds home and the last one on field 0 leave player 2's prison empty, so the count of 1
  // below can only be the captured seed.
  GoHome(game, 2, 3);
  Place(game, 2, 0, 1);
  game.setDice(6, 2);
  const Effects effects = game.ClickPrison(1, 0);
  EXPECT_EQ(Messages(effects), std::vector<std::string>{"Seed has been captured by Ann."});
  EXPECT_EQ(game.prisonCount(2), 1) << "back in prison at once";
  Walk(game);
  Pass(game);
  // With three seeds home and none on the board, player 2 must not be taken for finished and
  // skipped.
  EXPECT_EQ(game.curPlayer(), 2) << "the victim still plays";
  EXPECT_EQ(game.turnStartRepairs(), 0);
}

TEST(LudoRules, WithThreePlayersTheGameEndsWhenTwoHaveFinished) {
  LudoGame game = Started(3);
  GoHome(game, 1, 3);
  Place(game, 1, 56, 1);
  // Fields 56 and 61 are the last home-run fields of players 1 and 2, so one move by any die
  // finishes either of them.
  GoHome(game, 2, 3);
  Place(game, 2, 61, 1);
  game.setDice(1, 2);
  game.ClickField(56);
  Effects effects;
  Walk(game, &effects);
  ASSERT_EQ(Messages(effects).size(), 2u);
  EXPECT_EQ(Messages(effects)[0], "Ann completed it's course.");
  EXPECT_EQ(Messages(effects)[1], "Hot list of 1/3 players:\r\n1. Ann\r\n\r\nGame is not over yet!");
  EXPECT_FALSE(game.gameOver());
  // Ann can use no die now and her turn passes by itself; Bob and Cid pass by hand, and Ann
  // is skipped.
  EXPECT_TRUE(game.passing());
  Pass(game);
  EXPECT_EQ(game.curPlayer(), 2);
  // The forced pass only starts the wait; the turn changes when Pass has run it out.
  game.ForcedPass();
  Pass(game);
  EXPECT_EQ(game.curPlayer(), 3);
  game.ForcedPass();
  Pass(game);
  EXPECT_EQ(game.curPlayer(), 2) << "a finished player is skipped";
  game.setDice(3, 3);
  game.ClickField(61);
  effects.clear();
  Walk(game, &effects);
  EXPECT_TRUE(game.gameOver());
  EXPECT_EQ(Messages(effects).back(), "Hot list of 2/3 players:\r\n1. Ann\r\n2. Bob\r\n\r\nGame is over!");
  EXPECT_TRUE(Sounded(effects, shell::SND_OVER));
  EXPECT_FALSE(game.ticking());
  // Once the game is over, commands give a beep and nothing else.
  EXPECT_EQ(game.Roll(), Effects{shell::BeepEffect()});
  EXPECT_EQ(game.ForcedPass(), Effects{shell::BeepEffect()});
}

// Positions in which the player, a person or the computer, can use no die of the roll, at the
// roll or with one die left after the last seed out went home: the turn passes by itself
// 2600 ms later, with the reason in the status line, and the menu's pass is not needed.
TEST(LudoRules, NoLegalMovePassesTheTurnByItself) {
  struct Case {
    int seedsHome;    // the rest in prison; with one seed on the last home-run field
    const char* text;
  };
  // With two home, the seed on field 56 makes three and the fourth is still in prison, so a 6 is
  // needed. With three home, that same seed is the last, and the text changes to say so.
  const Case cases[] = {{0, "You need a 6 to move out a seed"},
                        {2, "You need a 6 to move out a seed"},
                        {3, "All your seeds are home"}};
  for (const int type : {kPerson, kComputer})
    for (const Case& c : cases)
      for (int first = 1; first <= 5; ++first)
        for (int left = 1; left <= 5; ++left) {
          SCOPED_TRACE(testing::Message() << (type == kPerson ? "person" : "computer") << ", " << c.seedsHome
                                          << " home, dice " << first << " " << left);
          LudoGame game = Started(3, {0, type, kPerson, kPerson, kPerson});
          shell::RandomSource draws(first * 10 + left);
          LudoComputer computer(draws);
          computer.PlayFor(game);
          const bool atTheRoll = c.seedsHome == 0;  // nothing out, no 6
          if (!atTheRoll) {
            GoHome(game, 1, c.seedsHome);
            Place(game, 1, 56, 1);
          }
          game.setTurn(1);
          game.setDice(first, left);
          // A person has to click the seed home; the computer does it by itself during the ticks
          // that follow.
          if (!atTheRoll && type == kPerson) game.ClickField(56);
          for (int tick = 0; tick < 30 && !game.passing(); ++tick) game.Tick();
          ASSERT_TRUE(game.passing()) << "the turn waits";
          EXPECT_EQ(game.homeCount(1), atTheRoll ? 0 : c.seedsHome + 1);
          EXPECT_EQ(game.label3(), c.text);
          if (!atTheRoll) {
            EXPECT_FALSE(game.rolled()) << "nothing more is played while the pass waits";
            // The seed has left field 56 and the roll is closed, so the click must be turned down
            // for the missing roll and not for the empty field.
            game.ClickField(56);
            EXPECT_EQ(game.label2(), "Roll the dice");
          }
          Pass(game);
          EXPECT_EQ(game.curPlayer(), 2);
          EXPECT_TRUE(game.rollEnabled());
        }
}

// A refused click sets its text and changes nothing else.
TEST(LudoRules, RefusedClicksChangeNothing) {
  struct Case {
    const char* what;
    // setUp builds the position and may start a move; only click is the refused command, and text
    // is what label2 must show after it.
    std::function<void(LudoGame&)> setUp;
    std::function<Effects(LudoGame&)> click;
    const char* text;
  };
  // One seed each for both players, so that a case can click its own seed or the other's. The
  // person is player 1 and the computer player 2.
  const auto twoTurns = [](LudoGame& g) {
    Place(g, 1, 10, 1);
    Place(g, 2, 20, 1);
  };
  const Case cases[] = {
      {"prison before the roll", twoTurns, [](LudoGame& g) { return g.ClickPrison(1, 3); }, "Roll the dice"},
      {"field before the roll", twoTurns, [](LudoGame& g) { return g.ClickField(10); }, "Roll the dice"},
      {"another's prison", [&](LudoGame& g) { twoTurns(g); g.setDice(6, 6); },
       [](LudoGame& g) { return g.ClickPrison(2, 3); }, "Not turn yet, click on right seed"},
      {"no six", [&](LudoGame& g) { twoTurns(g); g.setDice(5, 3); }, [](LudoGame& g) { return g.ClickPrison(1, 3); },
       "Can't move this seed with a roll of 5"},
      {"empty field", [&](LudoGame& g) { twoTurns(g); g.setDice(5, 3); }, [](LudoGame& g) { return g.ClickField(30); },
       "Click on a seed"},
      {"another's field", [&](LudoGame& g) { twoTurns(g); g.setDice(5, 3); },
       [](LudoGame& g) { return g.ClickField(20); }, "Not turn yet"},
      {"field while moving", [&](LudoGame& g) { twoTurns(g); Place(g, 1, 30, 1); g.setDice(5, 3); g.ClickField(10); },
       [](LudoGame& g) { return g.ClickField(30); }, "Waiting"},
      {"prison while moving", [&](LudoGame& g) { twoTurns(g); g.setDice(5, 6); g.ClickField(10); },
       [](LudoGame& g) { return g.ClickPrison(1, 1); }, "Waiting"},
      {"roll while moving", [&](LudoGame& g) { twoTurns(g); g.setDice(5, 3); g.ClickField(10); },
       [](LudoGame& g) { return g.Roll(); }, "Waiting"},
      {"the computer's seed", [&](LudoGame& g) { twoTurns(g); g.setTurn(2); g.setDice(5, 3); },
       [](LudoGame& g) { return g.ClickField(20); }, "That's computer's seed"},
      {"the computer's prison", [&](LudoGame& g) { twoTurns(g); g.setTurn(2); g.setDice(6, 3); },
       [](LudoGame& g) { return g.ClickPrison(2, 1); }, "That's computer's seed"},
      {"outside the board", [&](LudoGame& g) { twoTurns(g); g.setDice(5, 3); },
       [](LudoGame& g) {
         // Fields run from 0 to 71, so -1 and 72 are the nearest numbers outside. The effects of
         // all three clicks are joined, so that a single one would fail the check for none.
         Effects all = g.ClickField(kNoField);
         for (int f : {-1, 72}) {
           const Effects more = g.ClickField(f);
           all.insert(all.end(), more.begin(), more.end());
         }
         return all;
       }, ""},
  };
  for (const Case& c : cases) {
    LudoGame game = Started(2, {0, kPerson, kComputer, kPerson, kPerson});
    c.setUp(game);
    // Copied after setUp and before the click, so the comparison covers the click alone, even in
    // cases where a seed is already moving.
    const LudoGame before = game;
    EXPECT_TRUE(c.click(game).empty()) << c.what;
    EXPECT_EQ(game.label2(), c.text) << c.what;
    for (int f = 0; f < kFields; ++f) EXPECT_EQ(game.field(f).seeds, before.field(f).seeds) << c.what;
    for (int p = 1; p <= 2; ++p) EXPECT_EQ(game.prisonCount(p), before.prisonCount(p)) << c.what;
    EXPECT_EQ(game.moveDie(), before.moveDie()) << c.what;
    EXPECT_EQ(game.diceUsed(), before.diceUsed()) << c.what;
    EXPECT_EQ(game.rolled(), before.rolled()) << c.what;
    EXPECT_EQ(game.movingField(), before.movingField()) << c.what;
  }
}

TEST(LudoRules, TheComputerPlaysItsRollASecondAfterIt) {
  LudoGame game = Started(2, {0, kPerson, kComputer, kPerson, kPerson});
  Place(game, 2, 20, 1);
  game.setTurn(2);
  int calls = 0;
  game.setComputerPlayer([&calls](LudoGame& g) {
    // The first call moves the seed on 20; a later call would click no field and so play nothing.
    // The dice come from a real roll, which is no matter, as that seed can move by any die.
    ++calls;
    // The same ClickField refuses a person but takes this click; computerActing is what tells them
    // apart.
    EXPECT_TRUE(g.computerActing());
    return g.ClickField(calls == 1 ? 20 : kNoField);
  });
  game.Roll();
  EXPECT_EQ(game.ClickField(20), Effects{});
  EXPECT_EQ(game.label2(), "That's computer's seed") << "a person's click is refused during the pause";
  for (int tick = 1; tick < kComputerPauseTicks; ++tick) game.Tick();
  EXPECT_EQ(calls, 0);
  game.Tick();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(game.moving()) << "its click was taken";
}

// A player that makes random legal clicks; it is never left without one, since a turn with no
// legal move passes by itself.
void PlayRandomGame(std::uint32_t seed) {
  shell::RandomSource dice(seed);
  // Choices have their own source, so the clicks tried do not shift the dice of a given seed.
  shell::RandomSource choice(seed * 7919u + 1u);
  LudoGame game(dice);
  // The seed also sets the number of players: seed 1 gives three, seed 2 four and seed 3 two.
  const int players = 2 + int(seed % 3);
  game.StartGame(players, kNames, {0, kPerson, kPerson, kPerson, kPerson});
  int turns = 0, lastPlayer = 1;
  const auto seedsRight = [&] {
    // A failed ASSERT leaves only this lambda, not the game loop; the caller of PlayRandomGame
    // sees the failure once the game has returned.
    for (int p = 1; p <= players; ++p)
      ASSERT_EQ(game.onBoard(p) + game.prisonCount(p) + game.homeCount(p), kSeeds) << "seed " << seed;
  };
  while (!game.gameOver()) {
    ASSERT_LT(turns, 2000) << "seed " << seed;
    // Ticks come first, since moves and waiting passes must run out before a roll or a click is
    // accepted.
    if (game.ticking()) {
      game.Tick();
    } else if (game.rollEnabled()) {
      game.Roll();
    } else {
      // Fields 0 to 71, and prison image i as -1 - i.
      std::vector<int> clicks;
      for (int f = 0; f < kFields; ++f)
        if (game.field(f).owner == game.curPlayer()) clicks.push_back(f);
      // Image 0 becomes -1 and image 3 becomes -4; taking -1 - click again gives the image back,
      // and the sign tells prison from field.
      for (int i = 0; i < kSeeds; ++i)
        if (game.inPrison(game.curPlayer(), i)) clicks.push_back(-1 - i);
      // About one turn in four tries a random die first, so games also go through swapped dice.
      if (choice.below(4) == 0) game.ChooseDie(choice.below(2));
      ShuffleEntries(clicks.begin(), int(clicks.size()), choice);
      bool taken = false;
      for (const int click : clicks) {
        const int used = game.diceUsed();
        const bool rolled = game.rolled();
        if (click >= 0)
          game.ClickField(click);
        else
          game.ClickPrison(game.curPlayer(), -1 - click);
        // A refused click changes neither value. Using a die raises the count or, with the last
        // one, closes the roll, so either change shows that the click was taken.
        if (game.diceUsed() != used || game.rolled() != rolled) {
          taken = true;
          break;
        }
      }
      // Tried only while both dice are unused, as there is no other die to choose after that.
      // Picture 0 selects the second die, so it is picked when the first is in use.
      if (!taken && game.diceUsed() == 0) {
        // A 6 of the die not chosen may still bring a seed out.
        game.ChooseDie(game.moveDie() == game.dieA() ? 0 : 1);
        for (int i = 0; i < kSeeds && !taken; ++i)
          if (game.inPrison(game.curPlayer(), i)) {
            game.ClickPrison(game.curPlayer(), i);
            taken = game.diceUsed() != 0 || !game.rolled();
          }
      }
      ASSERT_TRUE(taken) << "no click is taken and the turn waits, seed " << seed;
    }
    for (int f = 0; f < kFields; ++f)
      if (game.field(f).seeds > kSeeds) FAIL() << "five seeds on field " << f << ", seed " << seed;
    if (game.curPlayer() != lastPlayer || game.label3() == "You have a free roll") {
      lastPlayer = game.curPlayer();
      ++turns;
      // Seeds are counted at rest only, with no move or pass running and no roll open.
      if (!game.ticking() && !game.rolled()) seedsRight();
    }
  }
  seedsRight();
  // The game stops when a single player is left, so all but one have finished.
  EXPECT_EQ(game.finishedCount(), players - 1);
  EXPECT_EQ(game.turnStartRepairs(), 0) << "seed " << seed;
}

TEST(LudoRules, RandomGamesKeepFourSeedsEachAndEnd) {
  for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
    PlayRandomGame(seed);
    // A fatal failure inside PlayRandomGame ends only that function; without this check the
    // remaining seeds would still be played.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
