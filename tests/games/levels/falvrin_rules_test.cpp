// Falvrin's rules on small boards written as level texts: how a level is read, how the arrows
// step together and block one another, the turns, the keys' one action per press, and the win.
#include "games/levels/falvrin/falvrin_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace falvrin {
namespace {

// The defaulted comparison lets whole lists of cells be compared in one EXPECT_EQ.
struct Cell {
  int row, col;
  friend bool operator==(const Cell&, const Cell&) = default;
};
// Lets gtest print a failing cell as (1,3). It must stay in the namespace of Cell to be found by
// argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Cell& c) { return out << "(" << c.row << "," << c.col << ")"; }

// The cells of guide, followers and rebels, in that order.
std::vector<Cell> Cells(const FalvrinArrows& arrows) {
  // A level without a guide gives a list that starts with its first follower, so positions in the
  // list depend on whether there is a guide.
  std::vector<Cell> cells;
  if (arrows.guideArrow) cells.push_back({arrows.guideArrow->row, arrows.guideArrow->col});
  for (const auto* list : {&arrows.followers, &arrows.rebels})
    for (const mMover& arrow : *list) cells.push_back({arrow.row, arrow.col});
  return cells;
}

// A table whose every level is this one.
LevelTable Only(const LevelText& level) {
  // The tests that use it need not choose a level: whichever one the game opens on has this text.
  LevelTable table;
  table.fill(level);
  return table;
}

TEST(FalvrinLevel, ReadsBoardGoalsAndArrowsInTheirLineOrder) {
  const LevelText& twelve = FalvrinLevels()[11];
  const FalvrinBoard board = BuildBoard(twelve);
  EXPECT_EQ(board.boardRows, 5);
  EXPECT_EQ(board.boardCols, 5);
  EXPECT_FALSE(board.isFree(2, 2));
  EXPECT_TRUE(board.isFree(0, 0));
  // One cell beyond each edge. They must read as not free, so that an arrow heading off the board
  // is stopped like one that faces a wall.
  for (const Cell outside : {Cell{-1, 0}, Cell{5, 0}, Cell{0, -1}, Cell{0, 5}})
    EXPECT_FALSE(board.isFree(outside.row, outside.col)) << outside;
  ASSERT_EQ(board.goals.size(), 3u);
  EXPECT_EQ(board.goals[0].mType, "guide");
  EXPECT_EQ(board.goals[2].mType, "follower");
  // A goal has no heading, and -1 lies outside the 0 to 7 used for arrows.
  EXPECT_EQ(board.goals[2].direction, -1);

  const FalvrinArrows arrows = CreateArrows(twelve);
  ASSERT_TRUE(arrows.guideArrow);
  // The number counts the arrow lines across all kinds from 0, while guide and followers are
  // stored apart. It is what still ties an arrow to its line.
  EXPECT_EQ(arrows.guideArrow->ind, 2) << "the guide is listed third";
  EXPECT_EQ(arrows.followers[0].ind, 0);
  EXPECT_EQ(arrows.followers[1].ind, 1);
  // The text's d counts quarter turns and direction counts eighths, so direction is 2 * d: 0 left,
  // 2 up, 4 right, 6 down. The odd values are the diagonals shown in the middle of a turn.
  EXPECT_EQ(arrows.guideArrow->direction, 2) << "d = 1 is up";
  EXPECT_EQ(arrows.arrowCount, 3);
}

TEST(FalvrinLevel, UnreadableValuesAreWallsAndUnknownKeysDrawTheEmptyPicture) {
  // The second row is a piece short on purpose, so that column 2 of row 1 has nothing to read.
  const LevelText level = {"1, x, 2", "1,  4", "guide, 0, 0, 2"};
  EXPECT_EQ(cellCode(level, 0, 1), kWall);
  EXPECT_EQ(cellCode(level, 1, 1), kRebelGoal) << "leading blanks are ignored";
  EXPECT_EQ(cellCode(level, 1, 2), kWall) << "a missing piece";
  EXPECT_EQ(cellCode(level, 7, 0), kWall);
  EXPECT_EQ(cellCode({"2.6"}, 0, 0), 3) << "rounded to the nearest";
  EXPECT_EQ(spriteIndex("guide-4"), 15);
  EXPECT_EQ(spriteIndex("rebel-7"), 25);
  EXPECT_EQ(spriteIndex("square"), 28);
  // A heading above 7 is not a picture name, and the lookup falls back to index 0 instead of
  // failing.
  EXPECT_EQ(spriteIndex("guide-9"), 0);
  // Neither a missing guide line nor an empty text is an error when read: the guide stays unset,
  // and the board has no rows.
  const FalvrinArrows none = CreateArrows({"1, 1", "follower, 0, 0, 2"});
  EXPECT_FALSE(none.guideArrow);
  EXPECT_EQ(BuildBoard({}).boardRows, 0);
}

// One step on a small board: the arrows' cells before and after, as guide, followers, rebels.
struct StepCase {
  // The cells in after follow the order of Cells. When the guide moves, after lists all the
  // arrows, including those that stay.
  const char* what;
  LevelText level;
  std::vector<Cell> after;  // empty: nothing moves
};

// A guide that cannot move holds everyone back, while a blocked follower or rebel holds back only
// itself and those behind it. In the fourth case the followers at (0,1) and (0,3) both head for
// (0,2) and stay, so the one at (0,0), heading for (0,1), stays too, and the guide still goes to
// (1,1).
std::vector<StepCase> StepCases() {
  // A row of five free cells, so columns run from 0 to 4 and an arrow at column 4 heading right
  // faces the edge.
  const char* open = "1, 1, 1, 1, 1";
  return {
      {"a guide facing a wall moves nothing",
       {"1, 0, 1, 1, 1", open, "guide, 0, 0, 2", "follower, 1, 0, 2"},
       {}},
      {"guide and follower heading into one cell: nothing moves",
       {open, open, "guide, 0, 1, 2", "follower, 1, 2, 1", "follower, 1, 4, 1"},
       {}},
      {"three followers heading into one cell stay while the guide goes",
       {open, open, "guide, 0, 0, 3", "follower, 0, 2, 3", "follower, 1, 1, 2", "follower, 1, 3, 0"},
       {{1, 0}, {0, 2}, {1, 1}, {1, 3}}},
      {"an arrow heading into the cell of one that shares a target stays",
       {open, open, "guide, 1, 0, 2", "follower, 0, 1, 2", "follower, 0, 3, 0", "follower, 0, 0, 2"},
       {{1, 1}, {0, 1}, {0, 3}, {0, 0}}},
      {"a follower behind the guide moves with it",
       {open, "guide, 0, 1, 2", "follower, 0, 0, 2"},
       {{0, 2}, {0, 1}}},
      {"followers lined up behind a rebel facing a wall stay",
       {open, "1, 1, 1, 1, 0", open, "guide, 2, 0, 2", "follower, 1, 1, 2", "follower, 1, 2, 2", "rebel, 1, 3, 2"},
       {{2, 1}, {1, 1}, {1, 2}, {1, 3}}},
      {"the same, listed the other way round",
       {open, "1, 1, 1, 1, 0", open, "guide, 2, 0, 2", "follower, 1, 2, 2", "follower, 1, 1, 2", "rebel, 1, 3, 2"},
       {{2, 1}, {1, 2}, {1, 1}, {1, 3}}},
      {"facing guide and follower exchange cells",
       {open, "guide, 0, 1, 2", "follower, 0, 2, 0"},
       {{0, 2}, {0, 1}}},
      {"facing followers exchange cells while the guide goes",
       {open, open, "guide, 1, 0, 2", "follower, 0, 1, 2", "follower, 0, 2, 0"},
       {{1, 1}, {0, 2}, {0, 1}}},
      {"a rebel stays at the edge while the others move",
       {open, open, "rebel, 0, 4, 2", "guide, 1, 0, 2"},
       {{1, 1}, {0, 4}}},
  };
}

TEST(FalvrinStep, ArrowsStepTogetherAndBlockOneAnother) {
  for (const StepCase& c : StepCases()) {
    SCOPED_TRACE(c.what);
    const FalvrinBoard board = BuildBoard(c.level);
    FalvrinArrows arrows = CreateArrows(c.level);
    // Taken before the step because StepArrows changes the arrows in place. For a blocked step the
    // cells must equal these, and the return value must be false.
    const std::vector<Cell> before = Cells(arrows);
    const bool moved = StepArrows(board, arrows);
    EXPECT_EQ(moved, !c.after.empty());
    EXPECT_EQ(Cells(arrows), c.after.empty() ? before : c.after);
  }
}

// Steps each case with its followers in every possible order and compares the results with those
// of the original order. Three followers give 6 orders; a case without followers still runs the
// loop once.
TEST(FalvrinStep, TheFinalCellsDoNotDependOnTheOrderOfTheLists) {
  for (const StepCase& c : StepCases()) {
    SCOPED_TRACE(c.what);
    const FalvrinBoard board = BuildBoard(c.level);
    const FalvrinArrows start = CreateArrows(c.level);
    FalvrinArrows reference = start;
    StepArrows(board, reference);
    // Numbers are unique within a level, so this is a strict order. The sort and
    // std::next_permutation must use the same one.
    const auto byNumber = [](const mMover& a, const mMover& b) { return a.ind < b.ind; };
    FalvrinArrows permuted = start;
    // std::next_permutation reaches all the orders only when it starts from the sorted one.
    std::sort(permuted.followers.begin(), permuted.followers.end(), byNumber);
    do {
      FalvrinArrows stepped = permuted;
      StepArrows(board, stepped);
      // Arrows are matched by number, since their places in the two lists differ.
      for (const mMover& arrow : stepped.followers)
        EXPECT_EQ(arrow, *std::find_if(reference.followers.begin(), reference.followers.end(),
                                       [&](const mMover& r) { return r.ind == arrow.ind; }));
      EXPECT_EQ(stepped.guideArrow, reference.guideArrow);
    } while (std::next_permutation(permuted.followers.begin(), permuted.followers.end(), byNumber));
  }
}

TEST(FalvrinGame, LevelFiveStepsGuideAndFollowerRightTogether) {
  shell::RandomSource random(1);
  FalvrinGame game(random);
  game.goToLevel(5);
  // The counter must rise by one for the whole step, not once for each arrow that moved.
  const int changes = game.changes();
  EXPECT_TRUE(game.keyDown(kKeyUp).empty());
  EXPECT_EQ(Cells(game.arrows()), (std::vector<Cell>{{1, 3}, {3, 3}}));
  EXPECT_EQ(game.changes(), changes + 1);
}

// Left takes 1 from the heading of guide and followers in each half and adds 1 to that of rebels;
// Right does the reverse. The guide goes 4, 3, 2 on Left and then 2, 3, 4 on Right, while the
// rebel goes 0, 1, 2 and back.
TEST(FalvrinGame, ATurnTurnsGuideAndFollowersOneWayAndRebelsTheOther) {
  shell::RandomSource random(1);
  FalvrinGame game(random, Only({"1, 1, 1", "1, 1, 1", "guide, 0, 0, 2", "follower, 0, 2, 3", "rebel, 1, 1, 0"}));
  const struct {
    int key;
    std::vector<int> half, whole;  // headings of guide, follower, rebel
  } turns[] = {
      {kKeyLeft, {3, 5, 1}, {2, 4, 2}},   // from right, down, left
      {kKeyRight, {3, 5, 1}, {4, 6, 0}},  // and back, and on
  };
  // Reads the arrows anew at each call, so the same lambda serves the middle and the end of a
  // turn.
  const auto headings = [&] {
    const FalvrinArrows& a = game.arrows();
    return std::vector<int>{a.guideArrow->direction, a.followers[0].direction, a.rebels[0].direction};
  };
  for (const auto& turn : turns) {
    game.keyDown(turn.key);
    EXPECT_TRUE(game.turning());
    EXPECT_EQ(headings(), turn.half) << "the diagonal between the halves";
    EXPECT_TRUE(game.keyDown(kKeyUp).empty()) << "busy";
    // keyDown makes the first half of the turn and this call the second, so the test can look at
    // the state between them without a timer.
    game.finishTurn();
    EXPECT_FALSE(game.turning());
    EXPECT_EQ(headings(), turn.whole);
    game.keyUp(turn.key);
  }
}

TEST(FalvrinGame, OneActionPerPressAndNoneWithModifiers) {
  shell::RandomSource random(1);
  // The goal is at column 5 and the guide gets no further than column 2, so the level is not
  // solved and cannot refuse keys for that reason.
  FalvrinGame game(random, Only({"1, 1, 1, 1, 1, 2", "guide, 0, 0, 2"}));
  const auto col = [&] { return game.arrows().guideArrow->col; };
  game.keyDown(kKeyUp);
  game.keyDown(kKeyUp, {}, true);
  // A release marked as auto-repeat must not end the hold, or the repeated press after it would
  // step again.
  game.keyUp(kKeyUp, true);  // the auto-repeat's pairs
  game.keyDown(kKeyUp, {}, true);
  EXPECT_EQ(col(), 1);
  game.keyDown(kKeyRight);
  EXPECT_FALSE(game.turning()) << "Right while Up is held";
  // Key 40 is Down. Up is still held after its release, so the next Up is refused.
  game.keyUp(40);
  game.keyDown(kKeyUp);
  EXPECT_EQ(col(), 1) << "Down's release does not count";
  game.keyUp(kKeyUp);
  // These presses are not followed by releases. The plain Up at the end works all the same, which
  // shows that a refused press is not recorded as held.
  for (const KeyModifiers held : {KeyModifiers{.shift = true}, KeyModifiers{.ctrl = true}, KeyModifiers{.alt = true}}) {
    game.keyDown(kKeyUp, held);
    game.keyDown(kKeyLeft, held);
    EXPECT_EQ(col(), 1);
    EXPECT_FALSE(game.turning());
  }
  game.keyDown(40);
  EXPECT_FALSE(game.keyHeld()) << "Down does nothing";
  game.keyDown(kKeyUp);
  EXPECT_EQ(col(), 2);
}

TEST(FalvrinWin, EveryGoalMustHoldAnArrowOfItsColour) {
  // The goals are what is checked, each for an arrow of its own colour on its cell. In the third
  // case the blue goal is occupied, but by a follower, so it does not count as filled.
  const struct {
    const char* what;
    LevelText level;
    bool filled;
  } cases[] = {
      {"each on its own goal", {"2, 3, 4, 3", "guide, 0, 0, 2", "follower, 0, 1, 2", "rebel, 0, 2, 2", "follower, 0, 3, 2"}, true},
      {"follower and rebel swapped", {"2, 3, 4", "guide, 0, 0, 2", "rebel, 0, 1, 2", "follower, 0, 2, 2"}, false},
      {"a follower on the blue goal", {"2, 1", "follower, 0, 0, 2", "guide, 0, 1, 2"}, false},
      {"arrows off the goals do not matter", {"2, 1, 1", "guide, 0, 0, 2", "follower, 0, 2, 2"}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AllGoalsFilled(BuildBoard(c.level), CreateArrows(c.level)), c.filled) << c.what;
}

TEST(FalvrinGame, TheWinIsTestedOnlyAfterAStepThatMovedTheArrows) {
  // Both arrows start on their goals heading up: neither the load, a turn nor a blocked step
  // tests the win; leaving and coming back solves it.
  shell::RandomSource random(1);
  FalvrinGame game(random, Only({"2, 3", "1, 1", "guide, 0, 0, 1", "follower, 0, 1, 1"}));
  game.goToLevel(1);
  // Returns what the press itself reported, which is where a win appears. finishTurn is called
  // after Up as well, when no turn is under way.
  const auto press = [&](int key) {
    Effects effects = game.keyDown(key);
    game.finishTurn();
    game.keyUp(key);
    return effects;
  };
  // Left turns both arrows from up to left, and Up is then blocked at the edge. Left turns them
  // down, and Up takes both to row 1, off their goals. Two more Lefts bring them through right to
  // up, so the next Up returns them to row 0 and solves the level.
  for (int key : {kKeyLeft, kKeyUp, kKeyLeft, kKeyUp, kKeyLeft, kKeyLeft}) {
    EXPECT_TRUE(press(key).empty());
    EXPECT_FALSE(game.solved());
  }
  EXPECT_EQ(press(kKeyUp), (Effects{shell::CaptionEffect("L 1 :-)"), shell::SoundEffect(8)}));
  EXPECT_TRUE(game.solved());
  // A copy, so the keys pressed next cannot change what the arrows are compared with.
  const FalvrinArrows done = game.arrows();
  for (int key : {kKeyUp, kKeyLeft, kKeyRight}) press(key);
  EXPECT_EQ(Cells(game.arrows()), Cells(done));
  EXPECT_EQ(game.arrows().guideArrow, done.guideArrow) << "not turned either";
  // Retry reports the plain caption and no sound, and puts the headings back as well as the cells:
  // d = 1 in the text gives direction 2.
  EXPECT_EQ(game.retry(), (Effects{shell::CaptionEffect("L 1")}));
  EXPECT_EQ(game.arrows().guideArrow->direction, 2);
  EXPECT_FALSE(game.solved());
}

TEST(FalvrinGame, ALevelWithoutAGuideTakesNoKeys) {
  shell::RandomSource random(1);
  FalvrinGame game(random, Only({"1, 1, 1", "follower, 0, 0, 2"}));
  game.keyDown(kKeyUp);
  game.keyDown(kKeyLeft);
  // The keys are refused before being recorded, so none is left held.
  EXPECT_FALSE(game.keyHeld());
  EXPECT_EQ(game.arrows().followers[0].col, 0);
}

}  // namespace
}  // namespace falvrin
