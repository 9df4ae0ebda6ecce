// Tozzard's rules without a window: the pace of the fall by skill, the player's moves and the
// pushes, catches (also on the cell just left), the end past the bottom row, and game time: the
// same game at any step size, nothing moving while paused or over.
#include "games/arcade/tozzard/tozzard_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "games/arcade/common/keyboard_keys.h"
#include "games/arcade/scripted_draws.h"

namespace tozzard {
namespace {

using arcade::kKeyK;
using arcade::kKeyL;
using arcade::kKeyS;
using arcade::kKeyW;

// A game on a skill whose draws come from a script: the player's sprite first, then the
// columns of new squares and the kinds of caught ones; column 0 unless told otherwise.
struct Played {
  std::shared_ptr<arcade_test::ScriptedDraws> script = std::make_shared<arcade_test::ScriptedDraws>();
  TozzardGame game{[s = script](int) { return s->next(); }};
  Effects effects;

  explicit Played(int skill = kMedium, std::vector<int> draws = {}) {
    script->values = std::move(draws);
    script->values.insert(script->values.begin(), 1);  // the sprite drawn by the reset below
    game.chooseSkill(skill);
    game.reset();
    take(game.start());
  }
  void frames(int n) { take(game.step(n * kSkills[static_cast<std::size_t>(game.skill())].frameMs)); }
  void take(const Effects& more) { effects.insert(effects.end(), more.begin(), more.end()); }
  bool played(int sound) const {
    return std::any_of(effects.begin(), effects.end(), [sound](const shell::Effect& e) {
      return e.kind == shell::Effect::Kind::Sound && e.value == sound;
    });
  }
  int& cell(int row, int column) {
    return game.gridForTest()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
};

TEST(TozzardFall, TheSquareFallsARowEveryFewFramesOfTheSkill) {
  const struct {
    int skill, rowMs;
  } cases[] = {{kEasy, 480}, {kMedium, 300}, {kHard, 160}};
  for (const auto& c : cases) {
    Played p(c.skill);
    p.take(p.game.step(c.rowMs - 1));
    EXPECT_EQ(p.game.falling().row, 0) << c.rowMs;
    p.take(p.game.step(1));
    EXPECT_EQ(p.game.falling().row, 1) << c.rowMs;
    p.take(p.game.step(c.rowMs));
    EXPECT_EQ(p.game.falling().row, 2) << c.rowMs;
    // It leaves its trail behind.
    EXPECT_EQ(p.cell(0, 0), kSquare);
    EXPECT_EQ(p.cell(1, 0), kSquare);
  }
}

TEST(TozzardMoves, OneCellAFrameNeverDiagonallyAndNotPastTheEdges) {
  const struct {
    std::vector<int> keys;
    Cell from, to;
    int facing;
  } cases[] = {
      {{kKeyL}, {16, 10}, {16, 11}, kRight},
      {{kKeyK}, {16, 10}, {16, 9}, kLeft},
      {{kKeyW, kKeyK}, {16, 10}, {15, 10}, kUp},  // the vertical move wins
      {{kKeyS, kKeyL}, {16, 10}, {17, 10}, kDown},
      {{kKeyK, kKeyL}, {16, 10}, {16, 10}, -1},  // both ways: nowhere
      {{kKeyW, kKeyS}, {16, 10}, {16, 10}, -1},
      {{kKeyS}, {20, 10}, {20, 10}, -1},  // refused at the edges
      {{kKeyK}, {16, 0}, {16, 0}, -1},
      {{kKeyL}, {16, 20}, {16, 20}, -1},
      {{kKeyW}, {0, 10}, {0, 10}, -1},
      {{kKeyL, kKeyS}, {20, 10}, {20, 11}, kRight},  // the refused vertical lets the other go
  };
  for (const auto& c : cases) {
    Played p(kMedium, {5});
    p.game.placePlayer(c.from);
    const int facing = p.game.facing();
    for (int key : c.keys) p.game.keyDown(key);
    p.frames(1);
    EXPECT_EQ(p.game.player(), c.to) << c.to.row << "," << c.to.column;
    EXPECT_EQ(p.game.facing(), c.facing < 0 ? facing : c.facing);
  }
  // A key outside the four does nothing.
  Played p;
  p.game.keyDown('A');
  p.game.keyDown(arcade::kKeyRight);
  p.frames(1);
  EXPECT_EQ(p.game.player(), (Cell{kStartRow, kStartColumn}));
}

TEST(TozzardMoves, AFlowerIsPushedOntoEmptyASquareOrAPresentAndNothingElseMoves) {
  const struct {
    const char* what;
    int entered, beyond;
    bool atEdge;
    bool pushed;
    int beyondAfter;
  } cases[] = {
      {"flower onto empty", kFlower, kEmpty, false, true, kFlower},
      {"flower onto a square", kFlower, kSquare, false, true, kFlower},
      {"flower onto a present", kFlower, kPresent, false, true, kBag},
      {"flower onto a flower", kFlower, kFlower, false, false, kFlower},
      {"flower onto a bag", kFlower, kBag, false, false, kBag},
      {"a present", kPresent, kEmpty, false, false, kEmpty},
      {"flower at the edge", kFlower, kEmpty, true, false, kEmpty},
  };
  for (const auto& c : cases) {
    Played p(kMedium, {0});
    const int column = c.atEdge ? 19 : 10;
    p.game.placePlayer({10, column});
    p.cell(10, column + 1) = c.entered;
    if (!c.atEdge) p.cell(10, column + 2) = c.beyond;
    p.game.keyDown(kKeyL);
    p.frames(1);
    EXPECT_EQ(p.game.player().column, c.pushed ? column + 1 : column) << c.what;
    EXPECT_EQ(p.cell(10, column + 1), c.pushed ? kEmpty : c.entered) << c.what;
    if (!c.atEdge) {
      EXPECT_EQ(p.cell(10, column + 2), c.beyondAfter) << c.what;
    }
    EXPECT_EQ(p.game.score(), 0) << c.what;
  }
}

TEST(TozzardMoves, ABagIsCollectedAndASquareCleaned) {
  Played p(kMedium, {0});
  p.game.placePlayer({10, 10});
  p.cell(10, 11) = kBag;
  p.cell(10, 12) = kSquare;
  p.game.keyDown(kKeyL);
  p.frames(2);
  EXPECT_EQ(p.game.player().column, 12);
  EXPECT_EQ(p.cell(10, 11), kEmpty);
  EXPECT_EQ(p.cell(10, 12), kEmpty);
  EXPECT_EQ(p.game.score(), 1);
  EXPECT_TRUE(p.played(shell::SND_TRUMPET));
}

TEST(TozzardCatch, ASquareLandingOnThePlayerIsCaughtAsItStepsAwayAndTheNextOneStartsAtTheTop) {
  // On Hard a row takes two frames; the square lands on the player at the end of the second.
  Played p(kHard, {/*flower*/ 0, /*next column*/ 17});
  p.game.placeFalling({4, 3});
  p.game.placePlayer({5, 3});
  p.frames(2);
  ASSERT_EQ(p.game.falling(), (Cell{5, 3}));
  EXPECT_EQ(p.game.score(), 0);
  p.game.keyDown(kKeyL);
  p.frames(1);
  EXPECT_EQ(p.game.player(), (Cell{5, 4}));
  EXPECT_EQ(p.game.score(), 1);
  EXPECT_EQ(p.cell(5, 3), kFlower);
  EXPECT_TRUE(p.played(shell::SND_KLOP));
  EXPECT_EQ(p.game.falling().row, 0);
  p.game.keyUp(kKeyL);
  p.frames(1);
  EXPECT_EQ(p.game.falling(), (Cell{0, 17}));
  EXPECT_EQ(p.cell(0, 17), kSquare);
}

TEST(TozzardCatch, ACaughtSquareBecomesAFlowerOrAPresentByTheDraw) {
  for (const auto& [draw, item] : {std::pair{0, kFlower}, std::pair{1, kPresent}}) {
    Played p(kMedium, {draw});
    p.game.placeFalling({8, 6});
    p.game.placePlayer({8, 6});
    p.frames(1);
    EXPECT_EQ(p.cell(8, 6), item);
    EXPECT_EQ(p.game.score(), 1);
  }
}

TEST(TozzardEnd, TheSquarePassingTheBottomRowEndsTheGameBesideThePlayer) {
  Played p(kHard);
  p.game.placeFalling({20, 5});
  p.game.placePlayer({20, 6});
  p.frames(1);
  EXPECT_TRUE(p.game.playing());
  p.frames(1);
  ASSERT_TRUE(p.game.over());
  EXPECT_TRUE(p.played(shell::SND_BOMB));
  EXPECT_EQ(p.effects.back().kind, shell::Effect::Kind::Sound);
  const auto caption = std::find_if(p.effects.begin(), p.effects.end(),
                                    [](const shell::Effect& e) { return e.kind == shell::Effect::Kind::Caption; });
  ASSERT_NE(caption, p.effects.end());
  EXPECT_EQ(caption->text, "S 0 - Game Over");
  EXPECT_EQ(GameOverText(12), "S 12 - Game Over");
  // Over, nothing moves any more; a reset brings the empty grid back, and Continue plays.
  const Cell player = p.game.player();
  p.game.keyDown(kKeyK);
  p.frames(5);
  EXPECT_EQ(p.game.player(), player);
  EXPECT_TRUE(p.game.start().empty());
  EXPECT_TRUE(p.game.over());
  p.game.reset();
  EXPECT_EQ(p.game.player(), (Cell{kStartRow, kStartColumn}));
  EXPECT_EQ(p.cell(20, 5), kEmpty);
  p.game.start();
  EXPECT_TRUE(p.game.playing());
}

using Seeded = arcade_test::SeededDraws;

// A walk that turns every so often, keyed on game time so that both games see it alike.
void Walk(TozzardGame& game, int ms) {
  static constexpr int kKeys[] = {kKeyL, kKeyW, kKeyK, kKeyS};
  const int turn = ms / 700;
  for (int key : kKeys) game.keyUp(key);
  game.keyDown(kKeys[turn % 4]);
  if (turn % 3 == 0) game.keyDown(kKeys[(turn + 1) % 4]);
}

TEST(TozzardTime, AnyStepSizePlaysTheSameGameAndPausedNothingMoves) {
  TozzardGame fine(Seeded(7)), coarse(Seeded(7));
  fine.start();
  coarse.start();
  for (int ms = 0; ms < 30000 && coarse.playing(); ms += 25) {
    Walk(fine, ms);
    Walk(coarse, ms);
    for (int i = 0; i < 25; ++i) fine.step(1);
    coarse.step(25);
    ASSERT_EQ(fine.grid(), coarse.grid()) << ms;
    ASSERT_EQ(fine.player(), coarse.player()) << ms;
    ASSERT_EQ(fine.falling(), coarse.falling()) << ms;
  }
  EXPECT_EQ(fine.score(), coarse.score());
  EXPECT_EQ(fine.phase(), coarse.phase());

  TozzardGame game(Seeded(9));
  game.start();
  game.step(1000);
  game.pause();
  const Cell falling = game.falling();
  game.step(5000);
  EXPECT_EQ(game.falling(), falling);
  game.resume();
  game.step(99);
  EXPECT_EQ(game.falling(), falling) << "a whole frame after the resume";
  game.step(300);
  EXPECT_NE(game.falling(), falling);
}

}  // namespace
}  // namespace tozzard
