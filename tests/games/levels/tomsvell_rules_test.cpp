// Tomsvell's box rules on small fields drawn by rows: "." empty, "@" the ball (on an empty
// cell, or "n" for the ball on an open selector), the other letters the codes in lower or
// upper case.
#include "games/levels/tomsvell/tomsvell_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tomsvell {
namespace {

using Rows = std::vector<std::string>;

// Builds a field from rows counted from the top. Rows and columns that are not given keep the
// default field's content, and without a ball sign the ball stays on its start cell. Field
// coordinates begin at 1 and string positions at 0, hence the - 1 in both indexes.
Field FieldOf(const Rows& rows) {
  Field field;
  for (int row = 1; row <= static_cast<int>(rows.size()); ++row)
    for (int column = 1; column <= kColumns && column <= static_cast<int>(rows[row - 1].size()); ++column) {
      const char c = rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
      // Both signs place the ball, but "n" also puts an open selector under it. "@" writes no
      // code, so the cell keeps what a default field holds there.
      if (c == '@' || c == 'n') field.ballColumn = column, field.ballRow = row;
      if (c == 'n') field.put(column, row, kSelectorOpen);
      else if (c != '.' && c != '@') field.put(column, row, c - 'A');
    }
  return field;
}

// The reverse of FieldOf for the first count rows. Lines come out at the full field width, so an
// expected row has to be written with all 15 characters to match.
Rows RowsOf(const Field& field, std::size_t count) {
  Rows rows;
  for (int row = 1; row <= static_cast<int>(count); ++row) {
    std::string line;
    for (int column = 1; column <= kColumns; ++column) {
      const int code = field.at(column, row);
      // The ball is looked at before the box code. It hides the code under it except for an open
      // selector, which shows as "n".
      line += field.ballAt(column, row) ? (code == kSelectorOpen ? 'n' : '@') : code == kEmpty ? '.' : static_cast<char>('A' + code);
    }
    rows.push_back(line);
  }
  return rows;
}

// A step in columns and rows. Rows count downwards, so up is a dy of -1.
struct Step4 {
  int dx, dy;
};
constexpr Step4 kUp{0, -1}, kDown{0, 1}, kLeft{-1, 0}, kRight{1, 0};

TEST(TomsvellBallTest, MovesPushesJumpsAndIsBlockedAsEachFamilySays) {
  // The sliders in line move as one chain when the cell past the last is empty: "@CC." becomes
  // ".@CC", while "@CCE" stays as it was. A zapper carries the ball over itself: from "@M." the
  // ball goes from column 1 to column 3. That landing cell must be empty; even an open selector,
  // which the ball may step onto from beside it, stops the jump.
  const struct {
    const char* what;
    Rows before;
    Step4 step;
    Rows after;
  } cases[] = {
      {"into an empty cell", {"...............", "...@..........."}, kRight, {"...............", "....@.........."}},
      {"two horizontal sliders pushed together", {"@CC............"}, kRight, {".@CC..........."}},
      {"a chain ending at a blocker", {"@CCE..........."}, kRight, {"@CCE..........."}},
      {"a chain ending at a pusher", {"@CI............"}, kRight, {"@CI............"}},
      {"a chain ending at a zapper", {"@CM............"}, kRight, {"@CM............"}},
      {"a chain ending at the edge", {"..........@CCCC"}, kRight, {"..........@CCCC"}},
      {"a chain ending at a vertical slider", {"@CB............"}, kRight, {"@CB............"}},
      {"a free slider pushed sideways", {"@D............."}, kRight, {".@D............"}},
      {"a free slider pushed up", {"...............", "D..............", "@.............."}, kUp,
       {"D..............", "@..............", "..............."}},
      {"a vertical slider sideways", {"@B............."}, kRight, {"@B............."}},
      {"a vertical slider up", {"...............", "B..............", "@.............."}, kUp,
       {"B..............", "@..............", "..............."}},
      {"a horizontal slider up", {"...............", "C..............", "@.............."}, kUp,
       {"...............", "C..............", "@.............."}},
      {"a slider pushing a selector", {"@CO............"}, kRight, {".@CO..........."}},
      {"a crossed selector blocks", {"@O............."}, kRight, {"@O............."}},
      {"an open selector is not pushed but stood on", {"@N............."}, kRight, {".n............."}},
      {"and left again, staying behind", {".n............."}, kRight, {".N@............"}},
      {"a slider pushed off the edge", {"C@............."}, kLeft, {"C@............."}},
      {"a zapper entered from behind", {"@M............."}, kRight, {".M@............"}},
      {"a zapper with the cell beyond taken", {"@MC............"}, kRight, {"@MC............"}},
      {"a zapper with an open selector beyond", {"@MN............"}, kRight, {"@MN............"}},
      {"a zapper entered from the front", {"@L............."}, kRight, {"@L............."}},
      {"a zapper entered from the side", {"...............", "K..............", "@.............."}, kUp,
       {"...............", "K..............", "@.............."}},
      {"a zapper down", {"@..............", "K..............", "..............."}, kDown,
       {"...............", "K..............", "@.............."}},
      {"a blocker", {"@E............."}, kRight, {"@E............."}},
      {"a pusher", {"@F............."}, kRight, {"@F............."}},
      {"off the left edge", {"@.............."}, kLeft, {"@.............."}},
      {"off the top beside the exit", {"......@........"}, kUp, {"......@........"}},
      {"off the top at column 9", {"........@......"}, kUp, {"........@......"}},
  };
  for (const auto& c : cases) {
    Field field = FieldOf(c.before);
    // The step must not count as leaving the level, but the kinds of result short of Exit are not
    // told apart here; the rows compared next show whether anything moved. The two cases in the
    // top row stand at columns 7 and 9, on either side of the exit column.
    EXPECT_NE(field.MoveBall(c.step.dx, c.step.dy), Field::Move::Exit) << c.what;
    EXPECT_EQ(RowsOf(field, c.after.size()), c.after) << c.what;
  }
}

TEST(TomsvellBallTest, OnlyUpFromTheExitCellLeavesAndTheBallStaysThere) {
  // The sign at string position 7 puts the ball at column 8, row 1, the exit cell.
  Field field = FieldOf({".......@......."});
  EXPECT_EQ(field.MoveBall(0, -1), Field::Move::Exit);
  EXPECT_TRUE(field.ballAt(8, 1));
  // A default field has the ball on its start cell in the bottom row, so a step down would leave
  // the grid and has to do nothing.
  Field bottom;
  EXPECT_EQ(bottom.MoveBall(0, 1), Field::Move::Nothing) << "off the bottom below the start";
  EXPECT_TRUE(bottom.ballAt(kStartColumn, kStartRow));
}

// In the rows with the ball at column 15 it is the ball that ends a run to the right: in the first
// case the pusher goes from column 1 to 14 and stops beside it. A chain also runs as far as it can
// before it stops: in "ICC..@" it advances two cells, until its last slider is next to the ball.
TEST(TomsvellPushersTest, AdvanceUntilBlockedPushingSlidersAlongTheirAxesAndSelectorsAnyWay) {
  const struct {
    const char* what;
    Rows before, after;
  } cases[] = {
      {"runs to the edge", {"I.............@"}, {".............I@"}},
      {"pushes a horizontal slider along", {"IC............@"}, {"............IC@"}},
      {"pushes a selector sideways", {".....OH.......@"}, {"OH............@"}},
      {"pushes a selector up", {"...............", "...O..........@", "...F..........."},
       {"...O...........", "...F..........@", "..............."}},
      {"does not push a vertical slider sideways", {"..IB..........@"}, {"..IB..........@"}},
      {"does not push a blocker", {"..IE..........@"}, {"..IE..........@"}},
      {"does not push a zapper", {"..IM..........@"}, {"..IM..........@"}},
      {"does not push another pusher", {"..IH..........@"}, {"..IH..........@"}},
      {"stops before the ball", {"I....@........."}, {"....I@........."}},
      {"a chain whose end would hit the ball does not move", {"ICC..@........."}, {"..ICC@........."}},
      {"two pushers meet: the first in column order moves first", {"I.....H........", "..............@"},
       {".....IH........", "..............@"}},
      // The selector carrying the ball: the whole chain stays, the box beyond it too.
      {"a chain through the ball's open selector stays", {"IC..nC........."}, {"..ICnC........."}},
      {"a pusher freed by a later column's pusher moves in the next pass",
       {".G.............", "IB.............", "...............", "...............", "...............",
        "...............", "...............", "...............", "...............", "..............@"},
       {"...............", "..............I", "...............", "...............", "...............",
        "...............", "...............", "...............", ".G.............", ".B............@"}},
  };
  for (const auto& c : cases) {
    Field field = FieldOf(c.before);
    // Called without a list, so the moves are made but not recorded.
    field.RunPushers();
    EXPECT_EQ(RowsOf(field, c.after.size()), c.after) << c.what;
  }
}

TEST(TomsvellPushersTest, RecordEveryCellStepEndingAtTheFieldsGrid) {
  // The ball at column 7 stops the first pusher at column 6 after five steps. The second starts in
  // row 3 and reaches row 10 after seven.
  Field field = FieldOf({"I.....@........", "...............", "G.............."});
  std::vector<Grid> steps;
  field.RunPushers(&steps);
  ASSERT_EQ(steps.size(), 5u + 7u);  // five cells right, then seven down
  EXPECT_EQ(steps.back(), field.grid);
  // The first grid already has the pusher at column 2: a grid is stored after each cell step, and
  // the starting position is not among them. Wrapping the grid in a Field gives access to at().
  EXPECT_EQ(Field{steps.front()}.at(2, 1), kPusherRight);
}

TEST(TomsvellGameTest, PushersWaitForAKeyAnyKeyAndTheExitEndsTheLevel) {
  // An empty field but for a pusher in the top-left corner, used for every level, so the number
  // passed to startLevel matters just for the caption checked further down.
  std::string text(kCells, 'A');
  text[static_cast<std::size_t>(IndexOf(1, 1))] = 'I';
  TomsvellGame game(shell::SharedRandom(), std::vector<std::string>(kLevelCount, text));
  game.startLevel(3);
  EXPECT_EQ(game.field().at(1, 1), kPusherRight) << "still until the first key";
  // The pushers' run gives no sound and no caption; it shows in the field and in the recorded
  // steps.
  EXPECT_TRUE(game.key(0).empty());
  EXPECT_EQ(game.field().at(15, 1), kPusherRight) << "a key that is no arrow runs them";
  // Columns 1 to 15 are 14 cell steps.
  EXPECT_EQ(game.pusherSteps().size(), 14u);

  game.setPlaying(false);
  game.key(38);
  EXPECT_TRUE(game.field().ballAt(8, 10)) << "ignored under the help";
  game.setPlaying(true);
  // Nine steps up bring the ball from row 10 to row 1, still inside the field. The tenth, from the
  // exit cell, is the one that solves the level.
  for (int k = 0; k < 9; ++k) game.key(38);
  EXPECT_FALSE(game.solved());
  const Effects end = game.key(38);
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(end, (Effects{shell::CaptionEffect("L 3 :-)"), shell::SoundEffect(shell::SND_OVATION)}));
  game.key(37);
  EXPECT_TRUE(game.field().ballAt(8, 1)) << "arrows do nothing after the exit";
  // A retry also lifts the solved state's hold on the ball's place and clears the steps recorded
  // by the last run.
  game.retry();
  EXPECT_TRUE(game.field().ballAt(8, 10));
  EXPECT_TRUE(game.pusherSteps().empty());
}

TEST(TomsvellLevelTextTest, ReadsColumnByColumnAndLettersOutsideTheRangeAsEmpty) {
  std::string text(kCells, 'A');
  // The index runs down a column first, ten cells to a column: column 3, row 2 is 2 * 10 + 1 = 21.
  // Written out here in place of IndexOf, so the layout is checked on its own.
  text[static_cast<std::size_t>((3 - 1) * 10 + 2 - 1)] = 'E';
  // One letter past the last code and one in lower case. They lie at positions 0 and 1, which are
  // the cells 1,1 and 1,2.
  text[0] = 'Z';
  text[1] = 'a';
  const Field field{GridOf(text)};
  EXPECT_EQ(field.at(3, 2), kBlocker);
  EXPECT_EQ(field.at(1, 1), kEmpty);
  EXPECT_EQ(field.at(1, 2), kEmpty);
  // A shipped level survives the way to a grid and back unchanged, so reading and writing use the
  // same order and letters.
  EXPECT_EQ(TextOf(GridOf(TomsvellLevels()[0])), TomsvellLevels()[0]);

  // An empty fault means a sound level. P is the first letter past the codes, as the last one is
  // O. The zapper cases depend on direction: M points right and so off the field from column 15, J
  // points up and off from row 1, while L points left and is accepted at the same 15,4.
  const struct {
    std::string text;
    const char* fault;
  } faults[] = {
      {std::string(149, 'A'), "not 150 letters"},
      {std::string(149, 'A') + "P", "the letter P"},
      {[] { std::string t(kCells, 'A'); t[IndexOf(8, 10)] = 'C'; return t; }(), "the start cell is taken"},
      {[] { std::string t(kCells, 'A'); t[IndexOf(15, 4)] = 'M'; return t; }(), "a zapper points off the field at 15,4"},
      {[] { std::string t(kCells, 'A'); t[IndexOf(4, 1)] = 'J'; return t; }(), "a zapper points off the field at 4,1"},
      {[] { std::string t(kCells, 'A'); t[IndexOf(15, 4)] = 'L'; return t; }(), ""},
  };
  for (const auto& f : faults) EXPECT_EQ(CheckLevel(f.text), f.fault);
}

}  // namespace
}  // namespace tomsvell
