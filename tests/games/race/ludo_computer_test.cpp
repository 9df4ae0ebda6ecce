// Ludo's computer player: the clicks it makes for a roll and for the die its first move
// leaves, played by the game as a person's clicks are; a turn it cannot finish given up by
// itself; and whole games of four computer players.
#include "games/race/ludo/ludo_computer.h"
#include "ludo_positions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace ludo {
std::ostream& operator<<(std::ostream& out, const ComputerClick& click) {
  static const char* const kKinds[] = {"die", "prison", "field", "pass"};
  return out << kKinds[int(click.kind)] << ' ' << click.index;
}
}  // namespace ludo

using namespace ludo;
using namespace ludo_test;

namespace {

using Kind = ComputerClick::Kind;
constexpr ComputerClick OnField(int f) { return {Kind::Field, f}; }
constexpr ComputerClick FromPrison(int i) { return {Kind::Prison, i}; }
constexpr ComputerClick DiePicture(int picture) { return {Kind::Die, picture}; }

// What a decision must leave as it found it.
struct LudoSnapshot {
  std::array<Field, kFields> fields{};
  std::array<std::array<bool, kSeeds>, kMostPlayers + 1> prison{};
  std::array<int, 7> turn;
  std::string label2;

  explicit LudoSnapshot(const LudoGame& g) {
    for (int f = 0; f < kFields; ++f) fields[f] = g.field(f);
    for (int p = 1; p <= kMostPlayers; ++p)
      for (int i = 0; i < kSeeds; ++i) prison[p][i] = g.inPrison(p, i);
    turn = {g.curPlayer(), g.dieA(), g.dieB(), g.moveDie(), g.nextDie(), g.diceUsed(), int(g.rolled())};
    label2 = g.label2();
  }
  bool operator==(const LudoSnapshot& o) const {
    for (int f = 0; f < kFields; ++f)
      if (fields[f].owner != o.fields[f].owner || fields[f].seeds != o.fields[f].seeds) return false;
    return prison == o.prison && turn == o.turn && label2 == o.label2;
  }
};

// The computer plays game's computer players; every click it makes is noted, and every
// decision is checked to leave the game unchanged.
struct WatchedComputer {
  explicit WatchedComputer(LudoGame& game) {
    game.setComputerPlayer([this](LudoGame& g) {
      const LudoSnapshot before(g);
      const std::vector<ComputerClick> made = computer.Decide(g);
      EXPECT_TRUE(LudoSnapshot(g) == before) << "deciding changed the game";
      clicks.insert(clicks.end(), made.begin(), made.end());
      return g.PlayComputerClicks(made);
    });
  }
  shell::RandomSource random{7};
  LudoComputer computer{random};
  std::vector<ComputerClick> clicks;
};

// Ticks the game until nothing is left of the turn (a message box's text is not needed here).
void PlayOutTurn(LudoGame& game, int player) {
  for (int tick = 0; tick < 200 && game.ticking() && game.curPlayer() == player; ++tick) game.Tick();
}

struct SeedsAt {
  int player, field, count;
};

TEST(LudoComputer, PlaysTheRollAsItsRulesSay) {
  struct Case {
    const char* what;
    std::vector<SeedsAt> seeds;
    int home;  // seeds of player 2 already home
    int dieA, dieB;
    std::vector<ComputerClick> clicks;
    std::vector<SeedsAt> after;
  };
  // Player 2 is the computer; its start field is 13.
  const std::vector<Case> cases{
      {"nothing out and one 6: a seed comes out and goes on by the other die", {}, 0, 6, 3, {FromPrison(0)}, {{2, 16, 1}}},
      {"two 6s with nothing out bring out two seeds", {}, 0, 6, 6, {FromPrison(0), FromPrison(1)}, {{2, 13, 2}}},
      {"a 6 and a 3 with an opponent three after the start: out, and on to capture",
       {{2, 30, 1}, {1, 16, 1}}, 2, 6, 3, {FromPrison(1), OnField(13)}, {{2, 16, 1}, {2, 30, 1}}},
      {"an opponent on the start field: out capturing there, then the other die chosen",
       {{2, 30, 1}, {1, 13, 1}, {3, 40, 1}}, 2, 2, 6, {FromPrison(1), OnField(30)}, {{2, 13, 1}, {2, 32, 1}}},
      {"no 6, a capture for each die: both made, the first die's first",
       {{2, 20, 1}, {2, 30, 1}, {1, 23, 1}, {3, 35, 1}}, 0, 3, 5, {OnField(20), OnField(30)},
       {{2, 23, 1}, {2, 35, 1}}},
      {"one capture, with the second die: the dice are swapped for it", {{2, 20, 1}, {2, 40, 1}, {1, 25, 1}}, 0, 3,
       5, {DiePicture(0), OnField(20), OnField(40)}, {{2, 25, 1}, {2, 43, 1}}},
      {"the move that passes no opponent is preferred", {{2, 20, 1}, {2, 30, 1}, {1, 32, 1}}, 0, 4, 1,
       {OnField(20), OnField(30)}, {{2, 24, 1}, {2, 31, 1}, {1, 32, 1}}},
      {"a 6 captures with a seed on the board before any bring-out",
       {{2, 20, 1}, {2, 40, 1}, {3, 46, 1}}, 0, 6, 1, {OnField(40), OnField(46)}, {{2, 20, 1}, {2, 47, 1}}},
      {"the second capture was planned for the seed that moved: the other die is chosen again",
       {{2, 10, 1}, {2, 20, 1}, {1, 13, 1}, {3, 25, 1}, {4, 28, 1}}, 0, 3, 5, {OnField(20), OnField(20), OnField(23)},
       {{2, 10, 1}, {2, 28, 1}, {1, 13, 1}, {3, 25, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LudoGame game = Started(4, {0, kPerson, kComputer, kPerson, kPerson});
    WatchedComputer watched(game);
    GoHome(game, 2, c.home);
    for (const SeedsAt& s : c.seeds) Place(game, s.player, s.field, s.count);
    game.setTurn(2);
    game.setDice(c.dieA, c.dieB);
    PlayOutTurn(game, 2);
    EXPECT_EQ(watched.clicks, c.clicks);
    for (const SeedsAt& s : c.after) {
      EXPECT_EQ(game.field(s.field).owner, s.player) << "field " << s.field;
      EXPECT_EQ(game.field(s.field).seeds, s.count) << "field " << s.field;
    }
    EXPECT_EQ(game.onBoard(2) + game.prisonCount(2) + game.homeCount(2), kSeeds);
  }
}

TEST(LudoComputer, ATurnItCannotFinishPassesByItself) {
  // Its last seed out goes home with the 3; nothing is left for the 2.
  LudoGame game = Started(2, {0, kPerson, kComputer, kPerson, kPerson});
  WatchedComputer watched(game);
  GoHome(game, 2, 2);
  Place(game, 2, 61, 1);
  game.setTurn(2);
  game.setDice(3, 2);
  for (int tick = 0; tick < kComputerPauseTicks + 1; ++tick) game.Tick();
  EXPECT_EQ(game.homeCount(2), 3);
  EXPECT_EQ(watched.clicks, std::vector<ComputerClick>{OnField(61)}) << "the game passes for it";
  EXPECT_EQ(game.label3(), "You need a 6 to move out a seed");
  EXPECT_TRUE(game.passing());
  EXPECT_FALSE(game.rolled()) << "nothing more is played while the pass waits";
  game.ClickField(61);
  EXPECT_EQ(game.label2(), "Roll the dice");
  for (int tick = 1; tick < kPassTicks; ++tick) game.Tick();
  EXPECT_EQ(game.curPlayer(), 2);
  game.Tick();
  EXPECT_EQ(game.curPlayer(), 1) << "2600 ms after";
}

TEST(LudoComputer, FourComputerPlayersFinishTheirGames) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    shell::RandomSource dice(seed);
    LudoGame game = Started(4, {0, kComputer, kComputer, kComputer, kComputer}, dice);
    shell::RandomSource prisonDraws(seed + 1000);
    LudoComputer computer(prisonDraws);
    computer.PlayFor(game);
    int rolls = 0;
    while (!game.gameOver()) {
      if (game.ticking()) {
        game.Tick();
      } else {
        // A person presses the roll button for the computer players; nothing else is needed.
        ASSERT_TRUE(game.rollEnabled()) << "the turn waits for nobody";
        ASSERT_LT(++rolls, 3000) << "the game does not end";
        game.Roll();
      }
    }
    EXPECT_EQ(game.finishedCount(), 3);
    EXPECT_EQ(game.turnStartRepairs(), 0);
  }
}

}  // namespace
