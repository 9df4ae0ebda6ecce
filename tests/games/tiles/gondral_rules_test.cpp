// Gondral's rules played click by click: the odds of a refill, which groups go and what they
// score, the bomb and the ladders, the fall that never closes a column, and the free turns.
#include "games/tiles/gondral/gondral_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "gondral_test_boards.h"

namespace gondral {
namespace {

using shell::WaitingSoundEffect;
using test::Cell;
using test::Laid;

// Hands out the given draws in order, then 0.
class ScriptedDraws {
 public:
  explicit ScriptedDraws(std::vector<float> draws) : draws_(std::move(draws)) {}
  float operator()() { return used_ < draws_.size() ? draws_[used_++] : 0.0f; }
  std::size_t used() const { return used_; }

 private:
  std::vector<float> draws_;
  std::size_t used_ = 0;
};

TEST(GondralRefill, TheDrawsPickABallAJokerOrASpecialPiece) {
  const struct {
    const char* name;
    std::vector<float> draws;
    std::int16_t value;
    std::size_t used;
  } cases[] = {
      {"the lowest spread never reaches the joker", {0.0f, 0.999f}, 4, 2},
      {"a spread of 5.5 keeps 4.95 a ball", {0.5f, 0.9f}, 4, 2},
      {"a spread of 5.5 lifts 5.06 to the sixth value", {0.5f, 0.92f, 0.3f}, kJoker, 3},
      {"the widest spread, 6", {0.95f, 0.84f, 0.26f}, kJoker, 3},
      {"a ball at the bottom of the range", {0.95f, 0.1f}, 0, 2},
      {"the sixth value turns special one time in four: the bomb", {0.95f, 0.9f, 0.1f, 0.0f}, kBomb, 4},
      {"the horizontal ladder", {0.95f, 0.9f, 0.1f, 0.3f}, kHorizontalLadder, 4},
      {"the vertical ladder", {0.95f, 0.9f, 0.1f, 0.6f}, kVerticalLadder, 4},
      {"the gem", {0.95f, 0.9f, 0.1f, 0.99f}, kGem, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDraws draws(c.draws);
    EXPECT_EQ(DrawRefillValue([&draws] { return draws(); }), c.value);
    EXPECT_EQ(draws.used(), c.used);
  }
}

TEST(GondralRefill, ASeededRefillDealsAboutOneJokerOrSpecialInEleven) {
  shell::RandomSource random(2024);
  constexpr int kDraws = 220000;
  std::map<int, int> seen;
  for (int i = 0; i < kDraws; ++i) ++seen[DrawRefillValue([&random] { return random.rnd(); })];
  // The sixth value comes up with odds (1/11) x the sum over k of k / (50 + k), about 0.088;
  // three quarters of it stay jokers, the rest is shared by the four special pieces.
  const auto share = [&](int value) { return static_cast<double>(seen[value]) / kDraws; };
  for (int ball = 0; ball < kJoker; ++ball) EXPECT_NEAR(share(ball), 0.1824, 0.003) << ball;
  EXPECT_NEAR(share(kJoker), 0.0659, 0.002);
  for (int special = kBomb; special <= kGem; ++special) EXPECT_NEAR(share(special), 0.0055, 0.0007) << special;
  EXPECT_EQ(seen.size(), 10u) << "nothing else is ever dealt";
}

class GondralTest : public ::testing::Test {
 protected:
  // Clicks and lets the move run to its end; the cells that showed each overlay are noted.
  Effects click(int cell) {
    Effects effects = game.click(cell);
    overlays.clear();
    for (int i = 0; i < kCells; ++i)
      if (game.overlay(i) != kNoOverlay) overlays[game.overlay(i)].push_back(i);
    game.settle();
    return effects;
  }
  bool full() const {
    for (std::int16_t v : game.cells())
      if (v == kEmpty) return false;
    return true;
  }

  shell::RandomSource random{11};
  GondralGame game{random};
  std::map<int, std::vector<int>> overlays;
};

TEST_F(GondralTest, ANewGameIsAFullBoardAndNoScore) {
  EXPECT_TRUE(full());
  EXPECT_EQ(game.score(), 0);
  EXPECT_FALSE(game.busy());
}

TEST_F(GondralTest, GroupsOfThreeOrMoreGoAndScoreByTheGroup) {
  const struct {
    const char* name;
    std::vector<std::string> rows;
    int click;
    int removed;  // cells showing the money bag, 0 for a click that removes nothing
    int points;
  } cases[] = {
      {"two equal balls stay", {"00"}, Cell(0, 0), 0, 0},
      {"a ball alone stays", {"0"}, Cell(0, 0), 0, 0},
      {"three in an L go for a point", {"00", "-0"}, Cell(0, 0), 3, 1},
      {"two balls and a joker go", {"0J0"}, Cell(0, 2), 3, 1},
      {"two balls joined through a joker are one group", {"1J", "-1"}, Cell(1, 1), 3, 1},
      {"ten balls score like three", {"2222222222"}, Cell(0, 4), 10, 1},
      {"three jokers clicked make a group of jokers", {"JJJ"}, Cell(0, 1), 3, 1},
      {"three connected gems score 50", {"G", "G", "G"}, Cell(2, 0), 3, 50},
      {"two gems and a joker score 50", {"GJG"}, Cell(0, 0), 3, 50},
      {"a ball beside gems scores its own group", {"GGG", "000"}, Cell(1, 0), 3, 1},
      {"two gems stay", {"GG"}, Cell(0, 1), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game.newGame();
    game.setCells(Laid(c.rows));
    const Cells before = game.cells();
    const Effects effects = click(c.click);
    EXPECT_EQ(effects, Effects{WaitingSoundEffect(c.removed ? shell::SND_BOTTLE : shell::SND_O_NO)});
    EXPECT_EQ(overlays[kMoneyBag].size(), static_cast<std::size_t>(c.removed));
    EXPECT_EQ(game.score(), c.points);
    if (!c.removed) {
      EXPECT_EQ(game.cells(), before) << "nothing moves";
    }
    EXPECT_TRUE(full());
  }
}

TEST_F(GondralTest, TheBombAndTheLaddersClearTheirCellsAndScoreNothing) {
  const struct {
    const char* name;
    std::vector<std::string> rows;
    int click;
    int sound;
    std::int16_t overlay;
    std::vector<int> hit;
  } cases[] = {
      {"a bomb in a corner clears four cells", {"B"}, Cell(0, 0), shell::SND_BOMB, kFlames,
       {Cell(0, 0), Cell(0, 1), Cell(1, 0), Cell(1, 1)}},
      {"a bomb on an edge clears six", {"-B"}, Cell(0, 1), shell::SND_BOMB, kFlames,
       {Cell(0, 0), Cell(0, 1), Cell(0, 2), Cell(1, 0), Cell(1, 1), Cell(1, 2)}},
      {"a horizontal ladder clears its row", {"", "", "---H000"}, Cell(2, 3), shell::SND_WATER, kWeight,
       {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
      {"a vertical ladder clears its column", {"", "", "", "", "-----V"}, Cell(4, 5), shell::SND_WATER, kWeight,
       {5, 15, 25, 35, 45, 55, 65, 75, 85, 95}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game.newGame();
    game.setCells(Laid(c.rows));
    EXPECT_EQ(click(c.click), Effects{WaitingSoundEffect(c.sound)});
    EXPECT_EQ(overlays[c.overlay], c.hit);
    EXPECT_EQ(overlays.size(), 1u);
    EXPECT_EQ(game.score(), 0);
    EXPECT_TRUE(full());
  }
}

TEST_F(GondralTest, TheBallsAboveFallAndTheGapsFillInPlace) {
  // A column of three goes from rows 4..6 of column 2: the balls above drop three rows, the
  // rows below and the other columns stay, and three new cells fill the top of the column.
  game.setCells(Laid({"", "", "", "", "--1", "--1", "--1"}));
  const Cells before = game.cells();
  EXPECT_EQ(game.click(Cell(4, 2)), Effects{WaitingSoundEffect(shell::SND_BOTTLE)});
  EXPECT_EQ(game.phase(), GondralGame::Phase::Removing);
  game.step();
  EXPECT_EQ(game.phase(), GondralGame::Phase::Falling);
  EXPECT_EQ(game.stepMs(), 50);
  int frames = 0;
  while (game.phase() == GondralGame::Phase::Falling) {
    game.step();
    ++frames;
  }
  EXPECT_EQ(frames, 4) << "three rows, one step each, and the step that finds nothing to move";
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) {
      const int cell = Cell(r, c);
      if (c != 2 || r > 6) {
        EXPECT_EQ(game.cells()[cell], before[cell]) << r << "," << c;
      } else if (r >= 3) {
        EXPECT_EQ(game.cells()[cell], before[Cell(r - 3, c)]) << r;
      }
    }
  EXPECT_TRUE(full());

  // A vertical ladder empties its whole column, which is filled again where it stands.
  game.setCells(Laid({"V"}));
  const Cells beside = game.cells();
  click(Cell(0, 0));
  EXPECT_TRUE(full());
  for (int cell = 0; cell < kCells; ++cell)
    if (cell % kSide != 0) {
      EXPECT_EQ(game.cells()[cell], beside[cell]) << cell;
    }
}

TEST_F(GondralTest, TurningIsFreeKeepsTheBoardFullAndWaitsForTheFall) {
  game.setCells(Laid({"012"}));
  Cells turned = game.cells();
  shell::RotateBoardRight(turned);
  EXPECT_EQ(game.turn(Turn::Right), Effects{shell::OwnEffect(static_cast<int>(Turn::Right))});
  EXPECT_EQ(game.cells(), Laid({"012"})) << "the window animates the board as it stands";
  EXPECT_EQ(game.step(), Effects{WaitingSoundEffect(shell::SND_ROTATE)});
  EXPECT_EQ(game.cells(), turned);
  EXPECT_FALSE(game.busy());

  const struct {
    Turn turn;
    void (*rotate)(shell::Board10);
  } turns[] = {{Turn::Left, shell::RotateBoardLeft}, {Turn::Half, shell::RotateBoard180}};
  for (const auto& t : turns) {
    Cells expected = game.cells();
    t.rotate(expected);
    game.turn(t.turn);
    game.settle();
    EXPECT_EQ(game.cells(), expected);
  }
  EXPECT_EQ(game.score(), 0);

  // While a group falls, the turn pictures and the board are ignored and New Game beeps.
  game.setCells(Laid({"000"}));
  game.click(Cell(0, 0));
  ASSERT_TRUE(game.busy());
  EXPECT_EQ(game.turn(Turn::Left), Effects{});
  EXPECT_EQ(game.click(Cell(5, 5)), Effects{});
  EXPECT_EQ(game.newGame(), Effects{shell::BeepEffect()});
  EXPECT_EQ(game.score(), 1);
  game.settle();
  EXPECT_TRUE(full());
  game.newGame();
  EXPECT_EQ(game.score(), 0);
}

}  // namespace
}  // namespace gondral
