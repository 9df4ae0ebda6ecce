// Memory's rules without a window: the deal of every size and variant, attempts that match or
// miss, the single-player and two-player ends, the skip rule, and the computer player's
// memory, its sure matches and its probe, which always ends.
#include "games/tiles/memory/memory_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace memory {
namespace {

using shell::CaptionEffect;
using shell::WaitingSoundEffect;

// Plays Memory without a window or clock: cards are pressed by cell index, and step() moves the
// game on while it is busy. Press and step return effects, sounds and captions, and the tests
// compare these lists in order. Most tests replace the random deal with a known layout, in which
// equal images lie side by side, so the cells to press can be worked out. Fixed seeds make the
// random parts repeatable. The computer player is watched through the table's turned and known
// cards, and loops that might not end are mostly capped.
const shell::Effect kTurn = WaitingSoundEffect(shell::SND_CLICK);
const shell::Effect kMatch = WaitingSoundEffect(shell::SND_BOTTLE);

using Values = std::array<std::int16_t, kMostCells>;

// Cards in index order, group by group: the first g cells one image, the next g the next...
// and the cells past the last group without a card.
Values InOrder(int side, int g) {
  Values values;
  // Fills the whole array, so the places past a smaller board hold no card either.
  values.fill(kNoCard);
  // The integer division drops an incomplete group: for side 5 and pairs, 25 / 2 * 2 is 24, so
  // cell 24 stays empty. Cell 3 gets image 3 / 2 = 1.
  for (int cell = 0; cell < side * side / g * g; ++cell) values[cell] = static_cast<std::int16_t>(cell / g);
  return values;
}

// A game with a known layout, ready for the first press. The random source is declared before the
// game because members are built in that order and the game is constructed from it.
struct Played {
  shell::RandomSource random{11};
  MemoryGame game{random};
  Played(int side, int g, Opponent opponent = Opponent::None, int toMove = kYou) {
    game.setSide(side);
    game.setGroupSize(g);
    game.setOpponent(opponent);
    game.newGame();
    // Must follow newGame, which deals at random and waits for "Continue". Setting the cards
    // replaces that deal, names who is to move and lets presses through at once.
    game.setCards(InOrder(side, g), toMove);
  }
  // One of the player's attempts to its end (the computer's turns after it included).
  Effects attempt(std::initializer_list<int> cells) {
    // Collects the effects of the presses first and then those of the steps, so the list has the
    // order in which a player would notice them.
    Effects effects;
    for (int cell : cells)
      for (const shell::Effect& e : game.press(cell)) effects.push_back(e);
    return settled(effects);
  }
  Effects settled(Effects effects) {
    // Steps through the pause after an attempt and through the computer's turns. The cap turns a
    // game that stays busy into a failed test instead of a hanging one.
    for (int steps = 0; game.busy(); ++steps) {
      if (steps > 10000) {
        ADD_FAILURE() << "the game never settles";
        break;
      }
      for (const shell::Effect& e : game.step()) effects.push_back(e);
    }
    return effects;
  }
};

TEST(MemoryDeal, EverySizeAndVariantDealsEachImageGTimesAndLeavesTheRestWithoutACard) {
  struct Case {
    int side, g, images, empty;
  };
  // Side squared is images times group size plus the empty cells: 9 by 9 in fours is 81 = 20 * 4 +
  // 1.
  for (const Case& c : {Case{5, 2, 12, 1}, Case{4, 4, 4, 0}, Case{4, 3, 5, 1}, Case{6, 2, 18, 0}, Case{7, 3, 16, 1},
                        Case{9, 4, 20, 1}, Case{10, 3, 33, 1}, Case{10, 2, 50, 0}}) {
    SCOPED_TRACE(testing::Message() << c.side << "x" << c.side << " in groups of " << c.g);
    // A seed of its own for each case, 52 for side 5 in pairs, so a failure can be repeated.
    shell::RandomSource random(static_cast<std::uint32_t>(c.side * 10 + c.g));
    MemoryGame game(random);
    game.setSide(c.side);
    game.setGroupSize(c.g);
    EXPECT_EQ(game.newGame(), (Effects{CaptionEffect("")}));
    std::map<int, int> count;
    for (int cell = 0; cell < c.side * c.side; ++cell) {
      ++count[game.table().cards[cell].value];
      EXPECT_TRUE(game.table().cards[cell].covered);
      EXPECT_FALSE(game.table().cards[cell].known);
    }
    // The cells without a card count as one more value when there are any. This has to come before
    // the lookups below, since operator[] on a map adds missing keys and would change the size.
    EXPECT_EQ(static_cast<int>(count.size()), c.images + (c.empty > 0)) << "no other image";
    for (int image = 0; image < c.images; ++image) EXPECT_EQ(count[image], c.g) << image;
    EXPECT_EQ(count[kNoCard], c.empty);
    EXPECT_TRUE(game.continueShown());
    EXPECT_EQ(game.press(0), Effects{}) << "the board waits for \"Continue\"";
  }
}

TEST(MemorySinglePlayer, AttemptsMatchOrMissAndTheLastGroupShowsTheAttemptsWithTheSmiley) {
  // Cells 0 and 1 are a pair, 2 and 3 the next, and so on, so pressing 0 and 2 is a miss.
  Played p(5, 2);  // 12 pairs and cell 24 without a card
  EXPECT_EQ(p.game.press(0), (Effects{kTurn}));
  EXPECT_TRUE(p.game.faceUp(0));
  EXPECT_EQ(p.game.press(0), Effects{}) << "a turned card again does nothing";
  EXPECT_EQ(p.game.press(24), Effects{}) << "a cell without a card does nothing";
  EXPECT_EQ(p.game.press(2), (Effects{kTurn}));
  // The second card ends the attempt but both stay up for the pause. They are covered again by the
  // step that follows, which settled() runs.
  EXPECT_TRUE(p.game.busy());
  EXPECT_EQ(p.game.stepMs(), kPauseMs);
  EXPECT_EQ(p.game.press(4), Effects{}) << "no third card in a pair's attempt";
  EXPECT_EQ(p.settled({}), Effects{}) << "a miss";
  EXPECT_FALSE(p.game.faceUp(0));
  EXPECT_EQ(p.game.moves(), 1);
  EXPECT_EQ(p.attempt({0, 1}), (Effects{kTurn, kTurn, kMatch}));
  // Cell 0 is gone, so only 3 turns and the attempt stays open with one card. In the loop below, 2
  // completes it and the second press on 3 does nothing, so no extra move is counted.
  EXPECT_EQ(p.attempt({0, 3}), (Effects{kTurn})) << "a removed card takes no click";
  p.settled({});
  for (int pair = 1; pair < 11; ++pair) p.attempt({2 * pair, 2 * pair + 1});
  EXPECT_FALSE(p.game.gameOver());
  // One miss and twelve pairs make the 13 moves in the caption.
  EXPECT_EQ(p.attempt({22, 23}),
            (Effects{kTurn, kTurn, kMatch, CaptionEffect("M 13 :-)"), WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(p.game.gameOver());
  EXPECT_EQ(p.game.press(3), Effects{});
}

TEST(MemorySinglePlayer, FourSameImagesMatchOnlyWhenAllFourAreEqual) {
  Played p(4, 4);
  // Cell 4 holds image 1, the others image 0. The three equal cards are not judged early: the miss
  // is decided at the fourth, and the cards stay in play.
  EXPECT_EQ(p.attempt({0, 1, 2, 4}), (Effects{kTurn, kTurn, kTurn, kTurn}));
  EXPECT_TRUE(p.game.table().inPlay(0));
  EXPECT_EQ(p.attempt({0, 1, 2, 3}), (Effects{kTurn, kTurn, kTurn, kTurn, kMatch}));
  EXPECT_FALSE(p.game.table().inPlay(3));
}

TEST(MemoryTwoPlayers, ContinueChoosesTheFirstPlayerAndShowsTheTurn) {
  struct Case {
    FirstPlayer first;
    std::string caption;
  };
  for (const Case& c : {Case{FirstPlayer::You, "Your turn  0 : 0"}, Case{FirstPlayer::Opponent, "Oppo's turn  0 : 0"}}) {
    MemoryGame game;
    game.setOpponent(Opponent::Human);
    game.setFirstPlayer(c.first);
    game.newGame();
    EXPECT_TRUE(game.optionsEnabled());
    EXPECT_EQ(game.pressContinue(), (Effects{CaptionEffect(c.caption)}));
    EXPECT_FALSE(game.optionsEnabled());
    EXPECT_FALSE(game.busy());
  }
  std::map<int, int> firsts;
  // The first player is left at its default here. With twenty fixed seeds both players must come
  // up, and the result is the same on each run.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    shell::RandomSource random(seed);
    MemoryGame game(random);
    game.setOpponent(Opponent::Human);
    game.newGame();
    game.pressContinue();
    ++firsts[game.toMove()];
  }
  EXPECT_GT(firsts[kYou], 0) << "a coin decides";
  EXPECT_GT(firsts[kOpponent], 0);
  MemoryGame alone;
  alone.newGame();
  EXPECT_EQ(alone.pressContinue(), Effects{}) << "one player has no turns to show";
}

TEST(MemoryTwoPlayers, WithSkipAHitPlaysAgainWithoutItTheTurnPassesAfterEveryAttempt) {
  for (bool skip : {true, false}) {
    SCOPED_TRACE(skip);
    Played p(4, 2, Opponent::Human);
    p.game.setSkipOnHit(skip);
    const std::string afterHit = skip ? "Your turn  1 : 0" : "Oppo's turn  1 : 0";
    EXPECT_EQ(p.attempt({0, 1}), (Effects{kTurn, kTurn, kMatch, CaptionEffect(afterHit)}));
    if (skip) {
      // With the skip rule the hit kept the turn, so a miss is needed to hand it over: cells 2 and
      // 4 hold images 1 and 2. After that both variants have the opponent to move.
      EXPECT_EQ(p.attempt({2, 4}), (Effects{kTurn, kTurn, CaptionEffect("Oppo's turn  1 : 0")}));
    }
    EXPECT_EQ(p.game.toMove(), kOpponent);
    // The opponent's hit keeps the turn with the skip rule and passes it back without it.
    EXPECT_EQ(p.attempt({2, 3}).back(), CaptionEffect(skip ? "Oppo's turn  1 : 1" : "Your turn  1 : 1"));
    EXPECT_EQ(p.game.score(kOpponent), 1);
  }
}

TEST(MemoryTwoPlayers, TheLastGroupShowsTheResultAndSoundsTheEnd) {
  struct Case {
    std::array<int, 4> owners;  // who takes each group of four; a miss hands the turn over
    std::string result;
  };
  for (const Case& c : {Case{{kYou, kOpponent, kYou, kYou}, "You won  3 : 1"},
                        Case{{kYou, kOpponent, kOpponent, kOpponent}, "You lost  1 : 3"},
                        Case{{kYou, kYou, kOpponent, kOpponent}, "Draw  2 : 2"}}) {
    SCOPED_TRACE(c.result);
    Played p(4, 4, Opponent::Human);
    Effects last;
    for (int group = 0; group < 4; ++group) {
      // A hit keeps the turn, so a change of owner needs a deliberate miss: three cards of this
      // group and the first of the next. The last group has no next one, 4 * 3 + 4 being 16 on a
      // board of 16 cells, so a case must give its last two groups to the same player.
      if (p.game.toMove() != c.owners[group]) p.attempt({4 * group, 4 * group + 1, 4 * group + 2, 4 * group + 4});
      ASSERT_EQ(p.game.toMove(), c.owners[group]);
      last = p.attempt({4 * group, 4 * group + 1, 4 * group + 2, 4 * group + 3});
    }
    // The result takes the place of the turn caption after the last match.
    EXPECT_EQ(last, (Effects{kTurn, kTurn, kTurn, kTurn, kMatch, CaptionEffect(c.result),
                             WaitingSoundEffect(shell::SND_OVER)}));
    EXPECT_TRUE(p.game.gameOver());
  }
}

TEST(MemoryComputer, LevelsTwoAndThreeRememberEveryCardTurnedLevelOneAboutHalf) {
  for (Opponent level : {Opponent::Level1, Opponent::Level2, Opponent::Level3}) {
    SCOPED_TRACE(static_cast<int>(level));
    Played p(10, 2, level);
    // Without the skip rule a hit also passes the turn, so you and the computer alternate and the
    // rounds stay short.
    p.game.setSkipOnHit(false);
    std::set<int> seen;  // every card turned, by you or by the computer
    for (int round = 0; round < 12 && !p.game.gameOver(); ++round) {
      // You turn two covered cards of different images: a miss, and the computer plays.
      int a = -1, b = -1;
      // Takes the first covered card as a and the first covered card with another image as b. On
      // the untouched board these are cells 0 and 2, since 1 matches 0.
      for (int cell = 0; cell < 100 && b < 0; ++cell) {
        const Card& card = p.game.table().cards[cell];
        if (!p.game.table().inPlay(cell) || !card.covered) continue;
        if (a < 0) a = cell;
        else if (card.value != p.game.table().cards[a].value) b = cell;
      }
      ASSERT_GE(b, 0);
      p.game.press(a);
      p.game.press(b);
      seen.insert({a, b});
      // Stepped one at a time and not with settle(), because the cards the computer turns can be
      // seen only while they are in the table's turned list.
      while (p.game.busy()) {
        p.game.step();
        seen.insert(p.game.table().turned.begin(), p.game.table().turned.end());
      }
    }
    int known = 0, inPlay = 0;
    for (int cell : seen) {
      // Cards already taken say nothing about memory and are left out of both counts.
      if (!p.game.table().inPlay(cell)) continue;
      ++inPlay;
      known += p.game.table().cards[cell].known;
    }
    ASSERT_GT(inPlay, 10);
    // Wide bounds for a random memory: more than a fifth of the cards, but not all of them.
    if (level == Opponent::Level1) {
      EXPECT_GT(known, inPlay / 5);
      EXPECT_LT(known, inPlay) << "level 1 forgets some";
    } else {
      EXPECT_EQ(known, inPlay);
    }
  }
}

TEST(MemoryComputer, ProbesCompleteEveryPairItRemembersHalfOfAndASkipKeepsItPlaying) {
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    shell::RandomSource random(seed);
    MemoryGame game(random);
    game.setSide(4);
    game.setOpponent(Opponent::Level2);
    game.newGame();
    game.setCards(InOrder(4, 2), kOpponent);
    // One card of each pair is remembered. Whichever unknown card the computer turns, it knows the
    // partner, so each attempt is a hit.
    for (int cell = 0; cell < 16; cell += 2) game.remember(cell);
    // Runs to the end of the game, because each hit gives the computer another turn: eight pairs
    // in eight moves.
    game.settle();
    EXPECT_TRUE(game.gameOver());
    EXPECT_EQ(game.score(kOpponent), 8);
    EXPECT_EQ(game.moves(), 8) << "no miss";
  }
}

TEST(MemoryComputer, ARememberedGroupIsAlwaysTakenFirst) {
  for (Opponent level : {Opponent::Level2, Opponent::Level3}) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE(testing::Message() << "level " << static_cast<int>(level) << " seed " << seed);
      shell::RandomSource random(seed);
      MemoryGame game(random);
      game.setSide(6);
      game.setGroupSize(3);
      game.setOpponent(level);
      game.setSkipOnHit(false);
      game.newGame();
      Values values = InOrder(6, 3);
      game.setCards(values, kOpponent);
      for (int cell : {21, 22, 23}) game.remember(cell);  // image 7, all three
      std::vector<int> turnedByComputer;
      // Stops as soon as three cards are turned, before the match is carried out, and keeps a copy
      // because the list is emptied later. The busy check ends the loop if the turn is over
      // sooner.
      while (game.busy() && turnedByComputer.size() < 3) {
        game.step();
        if (!game.table().turned.empty()) turnedByComputer = game.table().turned;
      }
      EXPECT_EQ(turnedByComputer, (std::vector<int>{21, 22, 23}));
      game.settle();
      EXPECT_FALSE(game.table().inPlay(22));
      // Without the skip rule the computer gets one attempt, so it scores exactly this group.
      EXPECT_EQ(game.score(kOpponent), 1);
    }
  }
}

// A level-1 computer with one group of three left, whichever of its cards it remembers, ends
// its turn: it takes the group, or misses and hands the turn back, and never searches on for
// ever.
TEST(MemoryComputer, ALevelOneComputerWithThreeCardsLeftEndsItsTurn) {
  // The three bits choose which of the cells 3, 7 and 12 are remembered: 5, binary 101, means 3
  // and 12. The eight values cover each combination, from none to all.
  for (int known = 0; known < 8; ++known)
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(testing::Message() << "known " << known << " seed " << seed);
      shell::RandomSource random(seed);
      MemoryGame game(random);
      game.setSide(4);
      game.setGroupSize(3);
      game.setOpponent(Opponent::Level1);
      game.newGame();
      Values values;
      values.fill(kNoCard);
      values[3] = values[7] = values[12] = 0;  // the last group, beside 13 cells without a card
      game.setCards(values, kOpponent);
      for (int bit = 0; bit < 3; ++bit)
        if (known & (1 << bit)) game.remember(std::array{3, 7, 12}[bit]);
      int steps = 0;
      // Steps are counted here instead of calling settle(), so a turn that does not end fails the
      // check below and does not hang the test.
      while (game.busy() && steps < 50) {
        game.step();
        ++steps;
      }
      EXPECT_FALSE(game.busy()) << "the computer's turn ended";
      EXPECT_TRUE(game.gameOver()) << "three cards of one image are one group";
      EXPECT_EQ(game.score(kOpponent), 1);
    }
}

TEST(MemoryComputer, TheProbeTakesAnyCoveredCardWhenNoneItForgotLiesCoveredAndStopsWhenNoneIs) {
  Table table;
  table.side = 4;
  table.groupSize = 3;
  for (int cell : {3, 7, 12}) table.cards[cell].value = 0;
  for (int cell : {5, 9, 10}) table.cards[cell].value = 1;
  // The only card it forgot lies turned; the rest it remembers, and none completes a group.
  for (int cell : {7, 12, 5, 9, 10}) table.cards[cell].known = true;
  table.cards[3].covered = false;
  table.cards[5].covered = false;
  // The two turned cards differ, so the attempt is already lost but still lacks its third card.
  // The list and the covered flags are set by hand and must agree.
  table.turned = {3, 5};
  shell::RandomSource random(5);
  MemoryPlayer player(random);
  const int next = player.nextCard(table);
  EXPECT_TRUE(next == 7 || next == 12 || next == 9 || next == 10) << next;
  // nextCard names a cell without turning it, so the test uncovers the remaining four itself.
  for (int cell : {7, 12, 9, 10}) table.cards[cell].covered = false;
  EXPECT_EQ(player.nextCard(table), -1) << "no covered card: the attempt ends";
}

TEST(MemoryComputer, AGameAgainstTheComputerPlaysToItsEnd) {
  for (Opponent level : {Opponent::Level1, Opponent::Level3}) {
    SCOPED_TRACE(static_cast<int>(level));
    shell::RandomSource random(21);
    MemoryGame game(random);
    game.setSide(6);
    game.setOpponent(level);
    game.setFirstPlayer(FirstPlayer::Opponent);
    game.newGame();
    game.pressContinue();
    EXPECT_TRUE(game.computerThinking());
    int attempts = 0;
    while (!game.gameOver() && attempts < 2000) {
      // Finishes your previous attempt and then the computer's turn, up to your next move or the
      // end of the game. Hence the second check for the end before it is asked who is to move.
      game.settle();
      if (game.gameOver()) break;
      ASSERT_EQ(game.toMove(), kYou);
      // You turn the first two covered cards in index order.
      std::vector<int> covered;
      for (int cell = 0; cell < 36 && covered.size() < 2; ++cell)
        if (game.table().inPlay(cell) && game.table().cards[cell].covered) covered.push_back(cell);
      for (int cell : covered) game.press(cell);
      ++attempts;
    }
    EXPECT_TRUE(game.gameOver());
    // The board of 36 cells holds 18 pairs, and each is credited to one of the two players.
    EXPECT_EQ(game.score(kYou) + game.score(kOpponent), 18);
    EXPECT_FALSE(game.computerThinking());
  }
}

}  // namespace
}  // namespace memory
