// Mondrav: the octagon's sticks and boxes, a stick that closes two boxes at once, the end of
// the game with its count, and the computer for Yellow: it takes every box it can, then
// draws a stick that gives nothing away, ties drawn at random.
#include "games/lineup/mondrav/mondrav_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace mondrav {

namespace {

// Every stick of the octagon drawn but the ones listed.
Sticks AllDrawnBut(std::initializer_list<int> free) {
  // Starts from the real octagon, so sticks outside it stay Absent and only existing ones are
  // marked Drawn. The listed sticks are freed last, as the loop would otherwise draw them again.
  Sticks sticks = StartSticks();
  for (Stick& s : sticks)
    if (s != Stick::Absent) s = Stick::Drawn;
  for (int f : free) sticks[std::size_t(f)] = Stick::Free;
  return sticks;
}

// The scores are given, not counted from the sticks, so a caller near the end of a game has to
// choose numbers that fit: with two boxes still open they must add up to 74 of the 76.
MondravGame Playing(const Sticks& sticks, int player, int blue, int yellow, Opponent opponent) {
  MondravGame game;
  game.opponent = opponent;
  game.sticksForTests() = sticks;
  game.StartFrom(player, blue, yellow);
  return game;
}

// Looks for the caption anywhere among the effects, because a last move brings sounds as well. The
// text has to match exactly.
bool Says(const Effects& effects, const std::string& caption) {
  for (const auto& e : effects)
    if (e.kind == shell::Effect::Kind::Caption && e.text == caption) return true;
  return false;
}

TEST(MondravRules, TheOctagonHas76BoxesEachWithFourSticksAndNoneClosedAtTheStart) {
  const Sticks sticks = StartSticks();
  int boxes = 0;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) {
      if (!BoxExists(r, c)) continue;
      ++boxes;
      // The four sides of a box are its top, bottom, left and right. Both functions take the grid
      // line first, so a vertical stick is named by column and then row, the other way round from
      // the box.
      for (int s : {HorizontalStick(r, c), HorizontalStick(r + 1, c), VerticalStick(c, r), VerticalStick(c + 1, r)})
        EXPECT_NE(sticks[std::size_t(s)], Stick::Absent) << r << "," << c;
    }
  EXPECT_EQ(boxes, kBoxes);
  // The 76 boxes have 304 sides. 132 sticks lie between two boxes and count twice, 40 form the
  // outline and count once: 264 + 40 = 304 sides, and 132 + 40 = 172 sticks.
  EXPECT_EQ(std::count_if(sticks.begin(), sticks.end(), [](Stick s) { return s != Stick::Absent; }), 172);
  for (int s = 0; s < kSticks; ++s)
    if (sticks[std::size_t(s)] == Stick::Free) {
      // No single stick may close a box on the first move, even in the corners, where the outline
      // already supplies two sides.
      EXPECT_EQ(ClosedBoxes(sticks, s).count, 0) << s;
    }
  EXPECT_EQ(sticks[std::size_t(HorizontalStick(0, 3))], Stick::Drawn) << "the outline";
  EXPECT_EQ(sticks[std::size_t(HorizontalStick(1, 3))], Stick::Free);
}

TEST(MondravRules, AStickBetweenTwoThreeSidedBoxesTakesBothAndTheMoverGoesOn) {
  Sticks sticks = StartSticks();
  // Draws top, bottom and left of box (4, 4) and top, bottom and right of box (4, 5). The one side
  // missing from both is the stick they share, VerticalStick(5, 4).
  for (int s : {HorizontalStick(4, 4), HorizontalStick(5, 4), VerticalStick(4, 4), HorizontalStick(4, 5),
                HorizontalStick(5, 5), VerticalStick(6, 4)})
    sticks[std::size_t(s)] = Stick::Drawn;
  MondravGame game = Playing(sticks, kBlue, 0, 0, Opponent::Human);
  const Effects effects = game.ClickStick(VerticalStick(5, 4));
  EXPECT_EQ(effects, (Effects{shell::WaitingSoundEffect(shell::SND_BOTTLE)}));
  EXPECT_EQ(game.score(kBlue), 2);
  EXPECT_EQ(game.box(4, 4), kBlue);
  EXPECT_EQ(game.box(4, 5), kBlue);
  EXPECT_EQ(game.toMove(), kBlue);
  EXPECT_EQ(game.highlighted(), VerticalStick(5, 4)) << "red between two people";
  // The last stick drawn is marked differently but is still taken, so clicking it again only beeps
  // and Blue keeps the turn.
  EXPECT_EQ(game.ClickStick(VerticalStick(5, 4)), (Effects{shell::BeepEffect()}));
  // This stick closes no box, so it sounds the plain click and the turn goes to Yellow.
  EXPECT_EQ(game.ClickStick(HorizontalStick(2, 4)), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
  EXPECT_EQ(game.toMove(), kYellow);
  EXPECT_EQ(game.sticks()[std::size_t(VerticalStick(5, 4))], Stick::Drawn) << "no longer the last move";
}

TEST(MondravRules, TheLastBoxEndsTheGameWithTheCount) {
  struct Case {
    int blueBefore, yellow;  // Blue's last stick takes two boxes
    const char* result;
  };
  // The two scores always leave two boxes for Blue's stick, which closes (4, 5) above it and (5,
  // 5) below. So 36 becomes 38 against 38, 37 becomes 39 against 37, and 29 becomes 31 against 45.
  for (const Case& c : {Case{36, 38, "Draw"}, Case{37, 37, "Blue won"}, Case{29, 45, "Yellow won"}}) {
    SCOPED_TRACE(c.result);
    MondravGame game = Playing(AllDrawnBut({HorizontalStick(5, 5)}), kBlue, c.blueBefore, c.yellow, Opponent::Human);
    const Effects effects = game.ClickStick(HorizontalStick(5, 5));
    EXPECT_TRUE(Says(effects, c.result));
    EXPECT_EQ(effects.back(), shell::WaitingSoundEffect(shell::SND_OVER));
    EXPECT_FALSE(game.turnShown());
  }
}

// Two three-sided boxes apart: the computer takes both, then draws a stick that gives Blue
// nothing to take.
TEST(MondravComputer, TakesEveryClosableBoxThenTheStickThatGivesLeastAway) {
  Sticks sticks = StartSticks();
  // Boxes (4, 4) and (6, 6) each lack only their right side and share no stick, so taking both
  // needs two separate steps.
  for (int s : {HorizontalStick(4, 4), HorizontalStick(5, 4), VerticalStick(4, 4), HorizontalStick(6, 6),
                HorizontalStick(7, 6), VerticalStick(6, 6)})
    sticks[std::size_t(s)] = Stick::Drawn;
  for (unsigned seed = 1; seed <= 3; ++seed) {
    MondravGame game = Playing(sticks, kYellow, 0, 0, Opponent::Computer);
    shell::RandomSource random(seed);
    int steps = 0;
    // One step draws one stick. The limit of 10 keeps a computer that never finishes its turn from
    // hanging the test.
    while (game.computerBusy() && steps < 10) {
      game.ComputerStep(random);
      ++steps;
    }
    EXPECT_EQ(steps, 3) << "two takes and the stick given";
    EXPECT_EQ(game.score(kYellow), 2);
    EXPECT_EQ(game.box(4, 4), kYellow);
    EXPECT_EQ(game.box(6, 6), kYellow);
    EXPECT_EQ(game.toMove(), kBlue);
    // The index is -1 when no stick is highlighted, so this has to stop the test before the index
    // is used.
    ASSERT_GE(game.highlighted(), 0);
    EXPECT_EQ(game.sticks()[std::size_t(game.highlighted())], Stick::Last);
    // Judges the position Blue will face: on a copy the computer's last stick becomes an ordinary
    // drawn one, and then no free stick may close a box.
    Sticks after = game.sticks();
    after[std::size_t(game.highlighted())] = Stick::Drawn;
    for (int s = 0; s < kSticks; ++s)
      if (after[std::size_t(s)] == Stick::Free) {
        EXPECT_EQ(ClosedBoxes(after, s).count, 0) << "gives away " << s;
      }
  }
}

TEST(MondravComputer, TakingTheLastBoxLeavesNothingToGiveAndShowsTheResultOnce) {
  // The free stick lies between the last two open boxes, so Yellow goes from 37 to 39 and wins
  // against 37.
  MondravGame game = Playing(AllDrawnBut({VerticalStick(5, 4)}), kYellow, 37, 37, Opponent::Computer);
  shell::RandomSource random;
  const Effects take = game.ComputerStep(random);
  EXPECT_EQ(take, (Effects{shell::WaitingSoundEffect(shell::SND_BOTTLE)}));
  // The taking step brings only its own sound. The result waits for the next step, which finds no
  // stick left to give and ends the turn.
  const Effects end = game.ComputerStep(random);
  EXPECT_EQ(end, (Effects{shell::CaptionEffect("Yellow won"), shell::WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_FALSE(game.computerBusy());
  EXPECT_EQ(game.highlighted(), -1);
}

TEST(MondravComputer, TiedSticksAreDrawnAtRandom) {
  std::set<int> chosen;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    shell::RandomSource random(seed);
    // The set keeps each stick once, so its size tells how many different ones the 20 seeds chose.
    // A fixed choice among the ties would leave it at 1.
    chosen.insert(LeastGiveaway(StartSticks(), random));
  }
  EXPECT_GT(chosen.size(), 5u);
  shell::RandomSource random;
  // With every stick drawn there is nothing to choose, and -1 says so. A caller must check for it
  // before using the result as an index.
  EXPECT_EQ(LeastGiveaway(AllDrawnBut({}), random), -1);
}

}  // namespace

}  // namespace mondrav
