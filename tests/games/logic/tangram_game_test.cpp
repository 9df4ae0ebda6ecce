// Tangram played through the mouse's press, drag and release: grabbing, mirroring and turning
// the pieces, the level commands, and every level laid by mouse into its stored arrangement.
#include "games/logic/tangram/tangram_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "tangram_test_support.h"

namespace tangram {
namespace {

using shell::Effects;
using tangram_test::Gesture;

constexpr int kSeenWidth = 487, kSeenHeight = 337;

// The pieces as they lay when the button was let go, before the dropped piece snapped.
std::array<Piece, kPieceCount> gLetGo;

Effects Perform(TangramGame& game, const Gesture& g) {
  Effects effects = game.press(g.button, g.from);
  if (g.button == Button::Left) game.move(g.to, g.shift);
  gLetGo = game.pieces();
  for (const shell::Effect& e : game.release(g.button, g.to)) effects.push_back(e);
  return effects;
}

// Carries a piece by the pointer so that its reference point ends at `to`.
Effects Carry(TangramGame& game, int piece, Point to) {
  const Point by{to.x - int(game.pieces()[piece].x), to.y - int(game.pieces()[piece].y)};
  const auto grip = tangram_test::PointOn(game, piece, by, kSeenWidth, kSeenHeight);
  EXPECT_TRUE(grip);
  return grip ? Perform(game, {Button::Left, *grip, {grip->x + by.x, grip->y + by.y}}) : Effects{};
}

float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

TEST(TangramGame, EveryLevelIsLaidByMouseIntoItsArrangementAndSmilesOncePerLoad) {
  for (int level = 0; level < kLevelCount; ++level) {
    std::array<int, kPieceCount> order{0, 1, 2, 3};
    std::optional<TangramGame> game;
    Effects seen;
    do {
      game.emplace(kSeenWidth, kSeenHeight);
      game->loadLevel(level);
      seen.clear();
      tangram_test::LayByMouse(*game, LevelArrangements()[level], {order.begin(), order.end()}, kSeenWidth, kSeenHeight,
                               [&](const Gesture& g) {
                                 for (const auto& e : Perform(*game, g)) seen.push_back(e);
                               });
    } while (!game->solved(level) && std::next_permutation(order.begin(), order.end()));
    ASSERT_TRUE(game->solved(level)) << "level " << level + 1;
    const std::string smiley = "L " + std::to_string(level + 1) + " :-)";
    EXPECT_EQ(seen, (Effects{shell::CaptionEffect(smiley), shell::WaitingSoundEffect(shell::SND_OVATION)}))
        << "level " << level + 1;

    // The same shape made again: the piece that completed it carried off and brought back to
    // where it was let go.
    const int last = game->selected();
    const Piece letGo = gLetGo[last];
    EXPECT_TRUE(Carry(*game, last, {int(letGo.x) > kSeenWidth / 2 ? 60 : kSeenWidth - 60, 60}).empty());
    EXPECT_TRUE(Carry(*game, last, {int(letGo.x), int(letGo.y)}).empty()) << "level " << level + 1;
  }
}

// Laid in any order, pieces laid again among them, the shape made registers, however the drops
// snapped; the same shape with one piece off (moved, turned a step or flipped) never does.
TEST(TangramGame, EveryLevelRegistersInAnyOrderOfLayingAndNeverWithOnePieceOff) {
  shell::RandomSource random(166);
  constexpr int kOrders = 200;
  for (int level = 0; level < kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    const Arrangement& arrangement = LevelArrangements()[level];
    int laid = 0, unsolved = 0;
    for (int n = 0; n < kOrders; ++n) {
      std::vector<int> order{0, 1, 2, 3};
      for (int i = kPieceCount - 1; i > 0; --i) std::swap(order[i], order[random.below(i + 1)]);
      for (int again = random.below(3); again > 0; --again)
        order.insert(order.begin() + 1 + random.below(int(order.size())), random.below(kPieceCount));
      TangramGame game(kSeenWidth, kSeenHeight);
      game.loadLevel(level);
      // A piece still where the game put it can lie under the shape built over it, out of the
      // hand's reach: that order is left out.
      if (!tangram_test::LayByMouse(game, arrangement, order, kSeenWidth, kSeenHeight,
                                    [&](const Gesture& g) { Perform(game, g); }))
        continue;
      ++laid;
      unsolved += game.solved(level) ? 0 : 1;
    }
    EXPECT_GE(laid, kOrders * 3 / 4);
    EXPECT_EQ(unsolved, 0) << "orders that did not register, of " << laid;

    struct Off {
      const char* how;
      int dx, dy, turn;
    };
    // (A flipped piece can fill the same outline.)
    const Off offs[] = {{"moved right", 20, 0, 0}, {"moved left", -20, 0, 0}, {"moved up", 0, -20, 0},
                        {"moved down", 0, 20, 0}, {"turned", 0, 0, 1}};
    const std::vector<std::string> accepted = TangramGame().signatures(level);
    const auto registers = [&accepted](const Outlines& outlines) {
      return std::find(accepted.begin(), accepted.end(), Signature(outlines)) != accepted.end();
    };
    for (int piece = 0; piece < kPieceCount; ++piece)
      for (const Off& off : offs) {
        Arrangement wrong = arrangement;
        Placement& p = wrong[piece];
        p.x += off.dx, p.y += off.dy, p.turn = (p.turn + off.turn) % 8;
        const Outlines laidOff = ScreenOutlines(PlacePieces(wrong));
        EXPECT_FALSE(registers(laidOff)) << "piece " << piece << " " << off.how;
        if (const auto snap = SnapOffset(laidOff, piece)) {
          Outlines snapped = laidOff;
          for (Point& v : snapped[piece]) v = {v.x + snap->x, v.y + snap->y};
          EXPECT_FALSE(registers(snapped)) << "piece " << piece << " " << off.how << ", snapped";
        }
      }
  }
}

TEST(TangramGame, LevelCommandsShowTheLevelAndWrapAndKeepThePieces) {
  TangramGame game;
  EXPECT_EQ(game.loadLevel(39), (Effects{shell::CaptionEffect("L 40")}));
  const Point grip = *tangram_test::PointOn(game, 2);
  Perform(game, {Button::Left, grip, {grip.x + 40, grip.y - 30}});
  const Piece moved = game.pieces()[2];
  EXPECT_EQ(game.nextLevel(), (Effects{shell::CaptionEffect("L 1")}));
  EXPECT_EQ(game.level(), 0);
  EXPECT_EQ(game.pieces()[2].x, moved.x);
  EXPECT_EQ(game.pieces()[2].y, moved.y);
  for (int i = 0; i < 50; ++i) {
    game.randomLevel();
    EXPECT_GE(game.level(), 0);
    EXPECT_LT(game.level(), kLevelCount);
  }
}

TEST(TangramGame, LeftPressGrabsAndSelectsRightPressMirrorsAndAClickOnNothingDeselects) {
  TangramGame game;
  const Point on1 = *tangram_test::PointOn(game, 1), on3 = *tangram_test::PointOn(game, 3);
  Perform(game, {Button::Left, on1, on1});
  EXPECT_EQ(game.selected(), 1);
  const std::vector<Point> before = game.outlines()[3];
  Perform(game, {Button::Right, on3, on3});
  EXPECT_EQ(game.pieces()[3].mirror, -1);
  EXPECT_EQ(game.selected(), 1);  // mirroring selects nothing
  EXPECT_NE(game.outlines()[3], before);
  Perform(game, {Button::Right, on1, on1});
  EXPECT_EQ(game.pieces()[1].mirror, -1);
  EXPECT_EQ(game.selected(), 1);

  // A right click on nothing mirrors nothing and, not moving, lets the selection go.
  Perform(game, {Button::Right, {450, 50}, {450, 50}});
  EXPECT_EQ(game.selected(), -1);
  for (int i = 0; i < kPieceCount; ++i) EXPECT_EQ(game.pieces()[i].mirror, i == 1 || i == 3 ? -1 : 1);

  // A drag on nothing with nothing selected turns nothing.
  Perform(game, {Button::Left, {450, 50}, {300, 60}, true});
  for (const Piece& p : game.pieces()) EXPECT_EQ(p.rotation, 0);
}

TEST(TangramGame, ADragOnEmptySpaceTurnsTheSelectedPieceInWholeSteps) {
  struct Case {
    int mirror;
    bool shift;
    double pointerDegrees;  // how far the pointer goes round the piece
    float turned;
  } cases[] = {
      {1, false, 12, 10},  {1, false, 4, 0},    {1, false, -3, -5},  {1, true, 44, 0},
      {1, true, 50, 45},   {1, true, 100, 90},  {1, true, -10, -45}, {-1, false, 12, -10},
      {-1, true, 100, -90},
  };
  for (const Case& c : cases) {
    TangramGame game(kSeenWidth, kSeenHeight);
    const Point on = *tangram_test::PointOn(game, 1);
    if (c.mirror < 0) Perform(game, {Button::Right, on, on});
    Perform(game, {Button::Left, on, on});
    const Piece& p = game.pieces()[1];
    const auto at = [&](double degrees) {
      const double a = degrees * std::numbers::pi / 180;
      return Point{int(std::lround(p.x + 90 * std::sin(a))), int(std::lround(p.y + 90 * std::cos(a)))};
    };
    // From straight below the piece, where nothing lies, round towards its right.
    const Point from = at(0), to = at(c.pointerDegrees);
    ASSERT_EQ(game.PieceAt(from), -1);
    game.press(Button::Left, from);
    game.move(to, c.shift);
    EXPECT_NEAR(Degrees(p.rotation), c.turned, 1e-3) << c.mirror << " " << c.shift << " " << c.pointerDegrees;
    game.release(Button::Left, to);
    EXPECT_EQ(game.selected(), 1);
    EXPECT_EQ(p.x, 125);  // it turns where it stands
  }
}

TEST(TangramGame, ADragBeyondTheAreaStopsAtItsEdgeAndTheDroppedPieceSnaps) {
  TangramGame game(kSeenWidth, kSeenHeight);
  const Point grip = *tangram_test::PointOn(game, 0);
  Perform(game, {Button::Left, grip, {5000, -300}});
  EXPECT_EQ(game.pieces()[0].x, 50 + (kSeenWidth - 1 - grip.x));
  EXPECT_EQ(game.pieces()[0].y, 240 - grip.y);

  // Piece 1 dropped with a corner 5 and 3 pixels off a corner of piece 2: the corners meet.
  const Point corner2 = game.outlines()[2][0], corner1 = game.outlines()[1][0];
  const Point on1 = *tangram_test::PointOn(game, 1);
  const Point by{corner2.x - corner1.x + 5, corner2.y - corner1.y + 3};
  Perform(game, {Button::Left, on1, {on1.x + by.x, on1.y + by.y}});
  EXPECT_EQ(game.outlines()[1][0], corner2);
}

TEST(TangramGame, HitsFollowTheOutlineByTheWindingRule) {
  // A square, and a five-pointed star drawn in one line, whose middle the line winds round
  // twice: filled by the winding rule, where alternate filling would leave it hollow.
  const std::vector<Point> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::vector<Point> star{{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
  struct Case {
    const std::vector<Point>* polygon;
    Point p;
    bool inside;
  } cases[] = {{&square, {5, 5}, true},  {&square, {0, 0}, true},  {&square, {10, 5}, false},
               {&square, {-1, 5}, false}, {&star, {50, 50}, true}, {&star, {50, 10}, true},
               {&star, {5, 5}, false},   {&star, {50, 85}, false}};
  for (const Case& c : cases) EXPECT_EQ(InsidePolygon(*c.polygon, c.p), c.inside) << c.p.x << "," << c.p.y;
}

}  // namespace
}  // namespace tangram
