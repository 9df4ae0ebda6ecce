// Drenvik Sokoban's rules without a window: how a level text is laid out and centred on the
// board, the pushes and pulls that move and the ones refused (which change nothing at all),
// the one-step undo, and level 1 solved with both pushes and pulls.
#include "games/levels/sokoban/sokoban_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace sokoban {
namespace {

// Lays out small boards written in the level notation and compares the outcome of key presses with
// boards written the same way. Fixture wraps one text as a game's only level, keys() plays a
// string of letters on it, and Expected turns the picture of the result into a layout. Comparing
// whole Play values shows that a refused step changed nothing, since its empty list of effects
// looks the same as that of a plain walk. Boards are indexed [row][column], whereas cell records,
// goals and CellAt put the column first.
const std::string kLevel1 = "  ####!###  ##!#   $ #!# #.#@#!# #$ .#!#  .$ #!##   ##! #####!& ";

// Level 1 solved: capitals push, small letters pull.
const std::string kLevel1Solution = "DDLDLLULUUURRDuRLLLDDDRDRRUURUdd";

// A letter other than L, U or R counts as down, so a mistyped step would play as a down key
// instead of failing.
int KeyOf(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'L': return kKeyLeft;
    case 'U': return kKeyUp;
    case 'R': return kKeyRight;
    default: return kKeyDown;
  }
}

int FacingOf(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'L': return kFacingLeft;
    case 'U': return kFacingUp;
    case 'R': return kFacingRight;
    default: return kFacingDown;
  }
}

bool IsPull(char letter) { return std::islower(static_cast<unsigned char>(letter)) != 0; }

// A game whose level 1 is the given text, started on it.
struct Fixture {
  // The braces make a list of one level, so the text under test is level 1, and it is started
  // before the first key.
  explicit Fixture(const std::string& text) : game({text}) { game.goToLevel(1); }
  // Effects from all the letters are joined in order, so a test of several steps sees one list.
  Effects keys(const std::string& letters) {
    Effects all;
    for (char letter : letters)
      for (const shell::Effect& e : game.key(KeyOf(letter), IsPull(letter))) all.push_back(e);
    return all;
  }
  SokobanGame game;
};

std::string Rows(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "!";
  return text + "& ";
}

// A board as the game should hold it after the steps: the notation, with "+" for the man on a
// goal.
Layout Expected(std::string text) {
  const std::size_t manOnGoal = text.find('+');
  if (manOnGoal != std::string::npos) text[manOnGoal] = '@';
  Layout layout = LayOutLevel(text);
  if (manOnGoal != std::string::npos) layout.board[layout.man.row][layout.man.column] = kGoal;
  return layout;
}

TEST(SokobanLayout, LevelOneLiesInColumnsSevenToThirteenAndRowsFourToElevenWithTheManOnFloor) {
  // Level 1 is 7 wide and 8 high on a board of 20 by 17. Of the 13 spare columns 7 go to the left,
  // and of the 9 spare rows 4 go above, which gives column 7 and row 4.
  const Layout layout = LayOutLevel(BuiltInLevels()[0]);
  ASSERT_EQ(BuiltInLevels()[0], kLevel1);
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (row < 4 || row > 11 || column < 7 || column > 13) {
        EXPECT_EQ(layout.board[row][column], kOutside) << row << "," << column;
      }
  EXPECT_EQ(layout.board[4][9], kWall);
  EXPECT_EQ(layout.board[4][8], kOutside) << "the blanks before a row's first wall";
  EXPECT_EQ(layout.board[11][7], kOutside);
  EXPECT_EQ(layout.board[6][11], kBox);
  EXPECT_EQ(layout.board[7][10], kGoal);
  EXPECT_TRUE(layout.playable);
  // The record holds column, row, left and top, with cells of 24 pixels. The man is kept only
  // here; the board has plain floor in his cell, as the next line checks.
  EXPECT_EQ(layout.man, (CellRecord{12, 7, 12 * 24, 7 * 24, kMan}));
  EXPECT_EQ(layout.board[7][12], kFloor);
  // Goals are listed as column and row, in the order the text is read.
  EXPECT_EQ(layout.goals, (std::vector<GoalCell>{{10, 7}, {12, 8}, {10, 9}}));
}

TEST(SokobanLayout, ALevelIsCentredByItsWidestRowAndItsRowCount) {
  struct Case {
    int width, height, firstColumn, firstRow;
  };
  // An odd spare column goes to the left and an odd spare row below: 17 wide starts at column 2,
  // and 6 high at row 5. Width 18 already starts at column 0, not at 1.
  const Case cases[] = {{16, 6, 2, 5}, {17, 7, 2, 5}, {18, 8, 0, 4}, {19, 16, 0, 0}, {20, 17, 0, 0}, {7, 6, 7, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    // A frame of wall whose first row is the widest: the others are a cell shorter.
    std::vector<std::string> rows(static_cast<std::size_t>(c.height), "#" + std::string(static_cast<std::size_t>(c.width - 3), ' ') + "#");
    rows[0] = std::string(static_cast<std::size_t>(c.width), '#');
    const Layout layout = LayOutLevel(Rows(rows));
    const int lastColumn = c.firstColumn + c.width - 1, lastRow = c.firstRow + c.height - 1;
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column) {
        const bool inTopRow = row == c.firstRow && column >= c.firstColumn && column <= lastColumn;
        const bool atLeft = column == c.firstColumn && row >= c.firstRow && row <= lastRow;
        if (inTopRow || atLeft) {
          EXPECT_EQ(layout.board[row][column], kWall) << row << "," << column;
        }
        if (row < c.firstRow || row > lastRow || column < c.firstColumn || column > lastColumn) {
          EXPECT_EQ(layout.board[row][column], kOutside) << row << "," << column;
        }
      }
    // In the second row the last column is outside and the one before it is the wall, so the floor
    // ends two cells in from lastColumn.
    EXPECT_EQ(layout.board[c.firstRow + 1][lastColumn], kOutside) << "a shorter row ends a cell early";
    EXPECT_EQ(layout.board[c.firstRow + 1][lastColumn - 2], kFloor);
  }
}

TEST(SokobanLayout, InnerBlanksAreFloorOuterBlanksAndForeignCharactersOutsideAndTheOverflowUnread) {
  const Layout gaps = LayOutLevel(Rows({"  ## #  ", "#@$*. #", "########"}));
  // Blanks count as outside before a row's first wall and after its last, and as floor between
  // them.
  const auto& top = gaps.board[7];  // 3 rows from row 7; 8 wide from column 6
  EXPECT_EQ((std::vector<int>(top.begin() + 6, top.begin() + 14)),
            (std::vector<int>{kOutside, kOutside, kWall, kWall, kFloor, kWall, kOutside, kOutside}));
  const auto& middle = gaps.board[8];
  // The second row is a cell shorter than the first, so its eighth cell is outside. The man's own
  // cell reads as floor.
  EXPECT_EQ((std::vector<int>(middle.begin() + 6, middle.begin() + 14)),
            (std::vector<int>{kWall, kFloor, kBox, kBoxOnGoal, kGoal, kFloor, kWall, kOutside}));

  const Layout foreign = LayOutLevel(Rows({"#x@?#"}));  // from column 8
  const auto& row = foreign.board[8];
  // A character foreign to the notation becomes outside even between two walls, unlike a blank in
  // the same place.
  EXPECT_EQ((std::vector<int>(row.begin() + 8, row.begin() + 13)), (std::vector<int>{kWall, kOutside, kFloor, kOutside, kWall}));

  // The board takes 17 rows of 20, so this text is too large both ways. Its only man is in the row
  // that is cut off, which leaves the level without one.
  std::vector<std::string> tall(18, std::string(22, '#'));
  tall[17] = "@";
  const Layout overflow = LayOutLevel(Rows(tall));
  EXPECT_FALSE(overflow.playable) << "the man on the 18th row is not read";
  EXPECT_EQ(overflow.board[16][19], kWall);
}

TEST(SokobanGame, ALevelStartShowsItsNumberAndALevelWithoutAManTakesNoKeys) {
  // The second level has a box and a goal but no man.
  SokobanGame game({kLevel1, "####!#$.#!####!& "});
  EXPECT_EQ(game.goToLevel(1), (Effects{shell::CaptionEffect("L 1")}));
  EXPECT_EQ(game.current(), 0);
  EXPECT_EQ(game.goToLevel(kLevelCount), (Effects{shell::CaptionEffect("L 195")}));
  // current() counts from 0, so level 195 is 194.
  EXPECT_EQ(game.current(), 194);
  game.goToLevel(2);
  EXPECT_FALSE(game.playable());
  // The whole state is kept, so the comparison after the key would show a change in any part of
  // it, not just the man's place.
  const Play before = game.play();
  EXPECT_TRUE(game.key(kKeyRight, false).empty());
  EXPECT_EQ(game.play(), before);
}

// One table of small boards: the steps given, and the board after them ("+" is the man on a
// goal); a refused step leaves the whole model as it was. The edge cases have no wall around.
TEST(SokobanGame, StepsWalkPushAndPullOrAreRefusedWithoutChangingAnything) {
  struct Case {
    const char* what;
    std::vector<std::string> before;
    const char* steps;
    std::vector<std::string> after;  // empty: refused
    bool boxMoved;
  };
  // Twenty characters fill the board's width, so the box is in column 19 with nothing beyond it.
  // The mirrored row puts the man in column 0.
  const std::string edgeRow = "#" + std::string(17, ' ') + "@$";
  const std::string edgeRowLeft = "@$" + std::string(17, ' ') + "#";
  const Case cases[] = {
      {"a walk", {"#@  #"}, "R", {"# @ #"}, false},
      {"a push", {"#@$  #"}, "R", {"# @$ #"}, true},
      {"a push onto a goal turns the box red", {"#@$..#"}, "R", {"# @*.#"}, true},
      {"a push off a goal leaves the goal", {"#@* #"}, "R", {"# +$#"}, true},
      {"two boxes in a row", {"#@$$ #"}, "R", {}, false},
      {"a box against a wall", {"#@$#"}, "R", {}, false},
      {"a box against an outside cell", {"####", "#@$", "####"}, "R", {}, false},
      {"a box at the board's edge", {edgeRow}, "R", {}, false},
      {"a pull", {"# $@ #"}, "r", {"#  $@#"}, true},
      {"a pull off a goal leaves the goal", {"#*@ #"}, "r", {"#.$@#"}, true},
      {"a pull with no box behind walks", {"# @  #"}, "r", {"#  @ #"}, false},
      {"a wall behind refuses the pull", {"#@  #"}, "r", {}, false},
      {"a pull toward a wall", {"#$@#"}, "r", {}, false},
      {"a pull toward a box", {"#$@$ #"}, "r", {}, false},
      {"a pull that would leave the board", {edgeRowLeft}, "l", {}, false},
      {"a pull up", {"###", "# #", "#@#", "#$#", "###"}, "u", {"###", "#@#", "#$#", "# #", "###"}, true},
      {"the man hides a goal", {"#@. #"}, "R", {"# + #"}, false},
      {"and the goal shows when he leaves it", {"#@. #"}, "RR", {"# .@#"}, false},
      {"a walk at the board's edge holds the man there", {edgeRowLeft}, "L", {edgeRowLeft}, false},
  };
  // A new game is made for every case, so no undo step or facing carries over from the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f(Rows(c.before));
    const Play before = f.game.play();
    const Effects effects = f.keys(c.steps);
    // A walk gives no effects either, so the unchanged state is what proves the refusal. The walk
    // into the board's edge has a result equal to its start instead of an empty one, because the
    // step is still taken: the man turns to face that way.
    if (c.after.empty()) {
      EXPECT_TRUE(effects.empty());
      EXPECT_EQ(f.game.play(), before);
      continue;
    }
    const Layout after = Expected(Rows(c.after));
    EXPECT_EQ(f.game.play().board, after.board);
    EXPECT_EQ(f.game.play().man, (CellRecord{after.man.column, after.man.row, after.man.left, after.man.top, kMan}));
    // The first letter is enough, as the one case with two steps goes the same way twice.
    EXPECT_EQ(f.game.play().facing, FacingOf(c.steps[0]));
    EXPECT_EQ(f.game.play().manFrame, f.game.play().facing);
    EXPECT_EQ(effects, c.boxMoved ? Effects{shell::SoundEffect(shell::SND_CLICK)} : Effects{});
    // Only a box move stores an undo step; walking leaves the count at 0.
    EXPECT_EQ(f.game.play().undoCount, c.boxMoved ? 1 : 0);
    // The box's record has come along with it.
    for (const CellRecord& record : f.game.play().cells)
      if (record.code == kBox || record.code == kBoxOnGoal) {
        // Boxes are held twice, on the board and as records with pixel positions. A push or pull
        // must change both, or the box would be drawn away from where the rules have it.
        EXPECT_EQ(f.game.CellAt(record.column, record.row), record.code);
        EXPECT_EQ(record.left, record.column * 24);
        EXPECT_EQ(record.top, record.row * 24);
      }
  }
}

TEST(SokobanGame, UndoTakesBackTheLastBoxMoveWithTheWalkingSinceAndOnlyOnce) {
  Fixture f(Rows({"#######", "#@$   #", "#     #", "#######"}));
  f.keys("D");
  EXPECT_EQ(f.game.play().undoCount, 0) << "a walk stores no undo step";
  // With no box moved yet, undo must leave the state exactly as the walk left it.
  const Play afterWalk = f.game.play();
  EXPECT_TRUE(f.game.undo().empty());
  EXPECT_EQ(f.game.play(), afterWalk);

  f.keys("UR");  // back, and a push
  // The state after the first push is what the undo should bring back. The second push and the
  // three walking steps after it go together.
  const Play beforeSecondPush = f.game.play();
  EXPECT_EQ(beforeSecondPush.undoCount, 1);
  f.keys("R");
  f.keys("DRR");  // walking after the last push
  EXPECT_TRUE(f.game.undo().empty()) << "no sound";
  const Play undone = f.game.play();
  EXPECT_EQ(undone.board, beforeSecondPush.board);
  EXPECT_EQ(undone.man, beforeSecondPush.man);
  // The drawn frame turns to face down, but the stored facing keeps the last step's direction, so
  // the two differ until the man moves again.
  EXPECT_EQ(undone.manFrame, kFacingDown);
  EXPECT_EQ(undone.facing, kFacingRight) << "the facing waits for the next step";
  EXPECT_TRUE(undone.outsideDrawn);
  // Two pushes were made, but only one step was stored, so the first push cannot be taken back.
  EXPECT_EQ(undone.undoCount, 0);
  f.game.undo();
  EXPECT_EQ(f.game.play(), undone) << "a second undo does nothing";

  // Retry also clears the outsideDrawn flag that the undo had set.
  f.game.retry();
  EXPECT_FALSE(f.game.play().outsideDrawn);
  const Play retried = f.game.play();
  f.game.undo();
  EXPECT_EQ(f.game.play(), retried) << "after a retry nothing is undone until a box moves";
}

TEST(SokobanGame, LevelOneSolvedByPushesAndPullsEndsWithTheClickTheSmileyAndTheOvation) {
  SokobanGame game;
  game.goToLevel(1);
  const std::string steps = kLevel1Solution;
  // Stops one letter short, so the last key's effects can be checked alone. A level solved too
  // early fails here with the index of the step.
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    game.key(KeyOf(steps[i]), IsPull(steps[i]));
    ASSERT_FALSE(game.solved()) << i;
  }
  // The order is part of the check: the click of the last pull, then the caption, then the waiting
  // ovation.
  EXPECT_EQ(game.key(KeyOf(steps.back()), true),
            (Effects{shell::SoundEffect(shell::SND_CLICK), shell::CaptionEffect("L 1 :-)"),
                     shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.solved());
  EXPECT_TRUE(game.IsLevelSolved());
  // The winning pull moves a box but leaves no undo step, so undo cannot reopen a solved level.
  // Keys are refused too until a retry.
  EXPECT_EQ(game.play().undoCount, 0);
  const Play solved = game.play();
  EXPECT_TRUE(game.key(kKeyUp, false).empty());
  game.undo();
  EXPECT_EQ(game.play(), solved);
  EXPECT_EQ(game.retry(), (Effects{shell::CaptionEffect("L 1")}));
  EXPECT_FALSE(game.solved());
  game.key(kKeyDown, false);
  // The man starts in row 7, so one step down puts him in row 8.
  EXPECT_EQ(game.play().man.row, 8) << "moves are taken again";
}

}  // namespace
}  // namespace sokoban
