// Varikon's rules without a window: the hit test on the centre of every outer face in both
// views, the deal an even arrangement of the mixed cubes, the quarter turns, one- and two-cube
// moves, the end of a game, and every 2 x 2 x 2 deal reachable from the solved cube.
#include "games/sliding/varikon/varikon_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <numeric>
#include <queue>
#include <string>
#include <vector>

namespace varikon {
namespace {

struct Place {
  int layer, row, column;
};

Place CoordOf(int place, int s) { return {place / (s * s), (place / s) % s, place % s}; }

struct Face {
  int x, y;
  const char* name;
};

// The centre of each outer face of a place, where the pictures put it: from above, the top
// rhombus and the two front faces; from below, the two back faces and the bottom rhombus.
std::vector<Face> OuterFaces(const VarikonGame& game, int p) {
  const int s = game.side(), k = s - 1;
  const int leftX = s == 3 ? 55 : 77, rightX = s == 3 ? 205 : 187, topY = 55;
  const Place c = CoordOf(p, s);
  const int y = topY + 27 * c.layer - 11 * (c.row + c.column);
  const int lx = leftX + 22 * (c.column - c.row), rx = rightX + 22 * (c.row - c.column);
  std::vector<Face> faces;
  if (c.layer == 0) faces.push_back({lx + 22, y + 11, "left view, top"});
  if (c.column == 0) faces.push_back({lx + 11, y + 30, "left view, left"});
  if (c.row == 0) faces.push_back({lx + 33, y + 30, "left view, right"});
  if (c.layer == k) faces.push_back({rx + 22, y + 38, "right view, bottom"});
  if (c.column == k) faces.push_back({rx + 11, y + 19, "right view, left"});
  if (c.row == k) faces.push_back({rx + 33, y + 19, "right view, right"});
  return faces;
}

Effects ClickPlace(VarikonGame& game, int p) {
  const std::vector<Face> faces = OuterFaces(game, p);
  EXPECT_FALSE(faces.empty()) << "place " << p << " cannot be clicked";
  return faces.empty() ? Effects{} : game.click(faces[0].x, faces[0].y);
}

int Parity(const VarikonGame& game) {
  std::vector<bool> seen(static_cast<std::size_t>(game.lastPlace() + 1));
  int swaps = 0;
  for (int p = 0; p <= game.lastPlace(); ++p) {
    int length = 0;
    for (int q = p; !seen[static_cast<std::size_t>(q)]; q = game.cubeAt(q), ++length) seen[static_cast<std::size_t>(q)] = true;
    if (length > 0) swaps += length - 1;
  }
  return swaps % 2;
}

// A game of the variant in play, with its cubes dealt.
VarikonGame Dealt(int variant, std::uint32_t seed, shell::RandomSource& random) {
  random.seed(seed);
  VarikonGame game(random);
  game.setVariant(variant);
  game.pressContinue();
  return game;
}

TEST(VarikonVariants, EachSetsItsCubeAndWaitsForContinue) {
  const struct {
    int variant, side, last;
  } cases[] = {{kTwoByTwo, 2, 7}, {kOneMoving, 3, 26}, {kTwoMoving, 3, 26}};
  for (const auto& c : cases) {
    VarikonGame game;
    EXPECT_EQ(game.setVariant(c.variant), (Effects{shell::CaptionEffect("")}));
    EXPECT_EQ(game.side(), c.side);
    EXPECT_EQ(game.lastPlace(), c.last);
    EXPECT_TRUE(game.IsSolved());
    EXPECT_TRUE(game.continueShown());
    EXPECT_TRUE(game.optionsEnabled());
    EXPECT_EQ(game.gameState(), 0);
    EXPECT_EQ(game.click(77, 66), Effects{}) << "clicks wait for Continue";
    EXPECT_EQ(game.rotate(0), Effects{});
    EXPECT_EQ(game.retry(), Effects{});
    EXPECT_TRUE(game.IsSolved());
    EXPECT_EQ(static_cast<int>(game.sprites().size()), 2 * c.last) << "every cube twice, the hole nowhere";
  }
}

TEST(VarikonHitTest, EveryOuterFaceCentreFindsItsPlace) {
  for (int variant : {kTwoByTwo, kOneMoving}) {
    VarikonGame game;
    game.setVariant(variant);
    const int s = game.side();
    int faces = 0;
    for (int p = 0; p <= game.lastPlace(); ++p)
      for (const Face& face : OuterFaces(game, p)) {
        ++faces;
        EXPECT_EQ(game.PickPlace(face.x, face.y), p) << face.name << " of place " << p << " (S = " << s << ")";
      }
    EXPECT_EQ(faces, 6 * s * s);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{2, 2}, {153, 90}, {300, 160}, {150, 5}})
      EXPECT_EQ(game.PickPlace(x, y), -1) << x << "," << y;
  }
}

TEST(VarikonDeal, MixesItsPlacesIntoAnEvenArrangementWithTheHoleAtPlaceZero) {
  shell::RandomSource random;
  for (int variant : {kTwoByTwo, kOneMoving, kTwoMoving}) {
    int unsolved = 0;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      const VarikonGame game = Dealt(variant, seed, random);
      EXPECT_EQ(game.hole(), 0);
      EXPECT_EQ(game.cubeAt(0), 0);
      EXPECT_EQ(Parity(game), 0) << "variant " << variant << ", seed " << seed;
      if (variant != kTwoByTwo) { EXPECT_EQ(game.cubeAt(13), 13) << "the body centre stays"; }
      if (variant == kTwoMoving) {
        for (int fixed : {4, 10, 12, 14, 16, 22})
          EXPECT_EQ(game.cubeAt(fixed), fixed) << "face centres never move in the two-cube variant";
      }
      unsolved += !game.IsSolved();
      EXPECT_EQ(game.gameState(), game.IsSolved() ? 0 : 1);
    }
    EXPECT_GT(unsolved, 25);
  }
}

TEST(VarikonTurn, TheTablesAreInverseQuarterTurnsAndFourMakeNone) {
  VarikonGame two;
  two.setVariant(kTwoByTwo);
  const std::vector<int> left2 = {1, 3, 0, 2, 5, 7, 4, 6}, right2 = {2, 0, 3, 1, 6, 4, 7, 5};
  for (int p = 0; p < 8; ++p) {
    EXPECT_EQ(two.TurnTable(0, p), left2[static_cast<std::size_t>(p)]);
    EXPECT_EQ(two.TurnTable(1, p), right2[static_cast<std::size_t>(p)]);
  }
  VarikonGame three;
  const std::vector<int> left3 = {2, 5, 8, 1, 4, 7, 0, 3, 6}, right3 = {6, 3, 0, 7, 4, 1, 8, 5, 2};
  for (int p = 0; p < 27; ++p) {
    EXPECT_EQ(three.TurnTable(0, p), left3[static_cast<std::size_t>(p % 9)] + 9 * (p / 9));
    EXPECT_EQ(three.TurnTable(1, p), right3[static_cast<std::size_t>(p % 9)] + 9 * (p / 9));
  }
  shell::RandomSource random;
  for (int variant : {kTwoByTwo, kOneMoving}) {
    VarikonGame game = Dealt(variant, 5, random);
    const std::vector<Sprite> dealt = game.sprites();
    const int hole = game.hole();
    for (int direction : {0, 1}) {
      for (int turn = 0; turn < 4; ++turn) {
        EXPECT_EQ(game.rotate(direction), Effects{}) << "a turn is no move and makes no sound";
        if (turn < 3) { EXPECT_NE(game.sprites(), dealt); }
      }
      EXPECT_EQ(game.sprites(), dealt);
      EXPECT_EQ(game.hole(), hole);
    }
    game.rotate(0);
    game.rotate(1);
    EXPECT_EQ(game.sprites(), dealt);
    EXPECT_EQ(game.moves(), 0);
  }
}

TEST(VarikonMoves, OnlyCubesInLineWithTheHoleSlideAndTheLastMoveSays) {
  VarikonGame game;
  game.setVariant(kOneMoving);
  game.setCubes({0, 2, 1}, 0);  // labels 1 and 2 exchanged, the hole at place 0
  EXPECT_EQ(ClickPlace(game, 2), Effects{}) << "in the hole's line, but two steps off";
  EXPECT_EQ(ClickPlace(game, 4), Effects{}) << "diagonal to the hole";
  EXPECT_EQ(ClickPlace(game, 0), Effects{}) << "the hole itself";
  EXPECT_EQ(game.click(2, 2), Effects{}) << "outside both views";
  EXPECT_EQ(game.moves(), 0);
  EXPECT_EQ(ClickPlace(game, 1), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
  EXPECT_EQ(game.hole(), 1);
  EXPECT_EQ(game.moves(), 1);
  // Retry replays the arrangement that was laid, from move 0, and play goes on.
  EXPECT_EQ(game.retry(), (Effects{shell::CaptionEffect("")}));
  EXPECT_EQ(game.hole(), 0);
  EXPECT_EQ(game.cubeAt(1), 2);
  EXPECT_EQ(game.moves(), 0);
  EXPECT_EQ(game.gameState(), 1);
  // One slide from the end: the move that solves counts itself and plays no click.
  game.setCubes({1, 0}, 1);
  EXPECT_EQ(ClickPlace(game, 0),
            (Effects{shell::CaptionEffect("M 1 :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_EQ(game.gameState(), 0);
  EXPECT_EQ(ClickPlace(game, 1), Effects{}) << "idle after the solution";
  EXPECT_EQ(game.rotate(1), Effects{});
}

TEST(VarikonMoves, TheTwoCubeVariantMovesAWholeEdgeFromEitherOfItsCubes) {
  VarikonGame game;
  game.setVariant(kTwoMoving);
  game.setCubes({}, 0);
  // The far corner of the hole's edge line moves both cubes of the line.
  EXPECT_EQ(ClickPlace(game, 2), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
  EXPECT_EQ(game.hole(), 2);
  EXPECT_EQ(game.cubeAt(0), 1);
  EXPECT_EQ(game.cubeAt(1), 2);
  EXPECT_EQ(game.cubeAt(2), 0);
  EXPECT_EQ(ClickPlace(game, 4), Effects{}) << "a face centre is in no edge line";
  EXPECT_EQ(ClickPlace(game, 3), Effects{}) << "an edge off the hole's lines";
  // The edge cube next to the hole moves the line back.
  EXPECT_EQ(ClickPlace(game, 1),
            (Effects{shell::CaptionEffect("M 2 :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.IsSolved());
}

TEST(VarikonMoves, ADealThatComesOutSolvedEndsAtOnce) {
  // Variant 0 mixes seven places; some seed leaves them home (each exchange comes in a pair).
  shell::RandomSource random;
  for (std::uint32_t seed = 0; seed < 4000; ++seed) {
    random.seed(seed);
    VarikonGame game(random);
    game.setVariant(kTwoByTwo);
    const Effects effects = game.pressContinue();
    if (!game.IsSolved()) continue;
    EXPECT_EQ(effects, (Effects{shell::CaptionEffect("M 0 :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
    EXPECT_EQ(game.gameState(), 0);
    return;
  }
  GTEST_SKIP() << "no seed dealt a solved cube";
}

// The 2 x 2 x 2 cube, searched whole through the player's clicks: from the solved cube the
// moves reach every even arrangement of places 1 to 7 with the hole back at place 0, so every
// deal can be solved.
TEST(VarikonDeal, EverySmallDealCanBeSolved) {
  VarikonGame solved;
  solved.setVariant(kTwoByTwo);
  solved.setCubes({}, 0);
  using Key = std::array<int, 9>;
  const auto key = [](const VarikonGame& g) {
    Key k{};
    for (int p = 0; p < 8; ++p) k[static_cast<std::size_t>(p)] = g.cubeAt(p);
    k[8] = g.hole();
    return k;
  };
  std::set<Key> seen{key(solved)};
  std::queue<VarikonGame> open;
  open.push(solved);
  int holeHome = 0;
  while (!open.empty()) {
    const VarikonGame g = open.front();
    open.pop();
    holeHome += g.hole() == 0;
    for (int bit : {1, 2, 4}) {
      // Only the solved cube ends play, and it is where the search starts.
      VarikonGame next = g;
      ClickPlace(next, g.hole() ^ bit);
      ASSERT_EQ(next.hole(), g.hole() ^ bit);
      if (seen.insert(key(next)).second) open.push(next);
    }
  }
  EXPECT_EQ(seen.size(), 40320u / 2);
  EXPECT_EQ(holeHome, 5040 / 2) << "every even arrangement of the seven cubes";
}

}  // namespace
}  // namespace varikon
