// Varnisk's level building from level texts: the stored level 3, trays and separator, the
// reading of codes and flags, coins, mines and the coin count.
#include "games/levels/varnisk/varnisk_board.h"

#include <gtest/gtest.h>

#include <set>

#include "games/levels/varnisk_test_levels.h"

namespace varnisk {
namespace {

// Row comes first here, as in Place; isInside takes the column first.
const VarniskCell& At(const VarniskBoard& board, int row, int column) {
  return board.cells[std::size_t(row)][std::size_t(column)];
}

TEST(VarniskLevel, LevelThreeIsBuiltAsStored) {
  const LevelText& three = VarniskLevels()[2];
  EXPECT_EQ(three[8],
            "      .      .MR_8=r.      .      .      .      .      .CO_7  .      .CO_5  .      .      "
            ".      .RF_3=r.      .      .LR_3:2.      .      .      .      .      ");
  // Codes as they should stand in the cells, with the "=r" flag taken off.
  const Codes expected = {
      {{3, 13}, "LR_1:3"}, {{4, 8}, "LR_1:4"},  {{7, 13}, "RF_3"},  {{7, 15}, "MR_8"},
      {{8, 10}, "RF_3"},   {{8, 11}, "RF_3"},   {{9, 3}, "MR_8"},   {{9, 9}, "CO_7"},
      {{9, 11}, "CO_5"},   {{9, 15}, "RF_3"},   {{9, 18}, "LR_3:2"}, {{10, 8}, "CO_7"},
      {{10, 10}, "CO_5"},  {{11, 7}, "CO_7"},   {{11, 9}, "CO_5"},  {{12, 6}, "MR_8"},
      {{12, 15}, "MR_8"},  {{13, 3}, "MR_8"},   {{15, 5}, "MR_8"},  {{15, 9}, "LR_5:2"}};
  const VarniskBoard board = Built(three);
  EXPECT_EQ(board.boardRight, 23);
  EXPECT_TRUE(board.tray.empty());
  // Walks the whole inner board, so a piece that turns up where none is expected fails as well.
  for (int row = 1; row <= 16; ++row)
    for (int column = 1; column <= 23; ++column) {
      const VarniskCell& cell = At(board, row, column);
      const auto found = expected.find({row, column});
      EXPECT_EQ(cell.code, found == expected.end() ? "" : found->second) << row << "," << column;
      // A coin does not turn, while every other piece in this level does. The LR lasers need no
      // "=r" for that, as the text above shows.
      EXPECT_EQ(cell.rotatable, found != expected.end() && !cell.code.starts_with("CO"))
          << row << "," << column;
      EXPECT_FALSE(cell.movable);
    }
  for (int column = 1; column <= 23; ++column) {
    EXPECT_EQ(At(board, 0, column).code, "BD_HR2") << column;
    EXPECT_EQ(At(board, 17, column).code, "BD_HR1") << column;
  }
  EXPECT_EQ(At(board, 0, 0).code, "BD_LT");
  EXPECT_EQ(At(board, 17, 0).code, "BD_LB");
  EXPECT_EQ(At(board, 0, 24).code, "BD_RT");
  EXPECT_EQ(At(board, 17, 24).code, "BD_RB");
  EXPECT_EQ(At(board, 5, 0).code, "BD_VR1");
  EXPECT_EQ(At(board, 5, 24).code, "BD_VR2");
  EXPECT_EQ(board.countCoins(), 6);
}

// A tray column holds 16 pieces and the separator takes one more column, so boardRight is 23 -
// columns - 1: 17 pieces need two columns and give 20. Column 23 fills first, which puts piece 17
// at the top of column 22.
TEST(VarniskLevel, TraysFillColumnsFromTheRight) {
  struct Case {
    int pieces, boardRight;
    Place last;  // where the last tray piece stands
  };
  const Case cases[] = {{0, 23, {0, 0}}, {1, 21, {1, 23}}, {16, 21, {16, 23}},
                        {17, 20, {1, 22}}, {18, 20, {2, 22}}, {33, 20, {16, 22}}};
  for (const Case& c : cases) {
    std::vector<std::string> tray;
    // Pieces alternate, starting with a splitter that does not turn, so the last one's code and
    // flag tell which entry reached the last cell.
    for (int i = 0; i < c.pieces; ++i) tray.push_back(i % 2 ? "MR_" + std::to_string(i % 8 + 1) + "=r" : "SP_2");
    // Whatever a row puts in the tray or separator columns is overwritten.
    const VarniskBoard board =
        Built(Level({{{5, 21}, "WL_1"}, {{5, 22}, "WL_1"}, {{5, 23}, "WL_1"}}, tray));
    SCOPED_TRACE(c.pieces);
    EXPECT_EQ(board.boardRight, c.boardRight);
    // The list keeps all the pieces, also the 33rd, which gets no cell.
    EXPECT_EQ(board.tray.size(), std::size_t(c.pieces));
    if (c.pieces == 0) {
      EXPECT_EQ(At(board, 5, 23).code, "WL_1");
      EXPECT_EQ(At(board, 0, 22).code, "BD_HR2");
      continue;
    }
    // Two columns of 16 give room for 32 pieces.
    const int placed = std::min(c.pieces, 32);
    const VarniskCell& last = At(board, c.last.first, c.last.second);
    // The last piece has index placed - 1, so an even count ends on a mirror: with 18 pieces,
    // index 17 gives 17 % 8 + 1 = MR_2.
    EXPECT_EQ(last.code, placed % 2 ? "SP_2" : "MR_" + std::to_string((placed - 1) % 8 + 1));
    EXPECT_TRUE(last.movable);
    EXPECT_EQ(last.rotatable, placed % 2 == 0);
    EXPECT_EQ(At(board, 1, 23).code, "SP_2");
    const int separator = c.boardRight + 1;
    EXPECT_EQ(At(board, 0, separator).code, "BD_TT");
    EXPECT_EQ(At(board, 5, separator).code, "BD_VR1");
    EXPECT_EQ(At(board, 17, separator).code, "BD_TB");
    if (c.pieces < 16) {
      EXPECT_EQ(At(board, 16, 23).code, "") << "below the last piece";
    }
    // The last argument says whether tray cells count as inside; the separator does not count as
    // board, and column 23 counts once the tray is included.
    EXPECT_FALSE(board.isInside(separator, 5, false));
    EXPECT_TRUE(board.isInside(23, 5, true));
  }
}

TEST(VarniskLevel, ReadsFieldsAndFlags) {
  // A row that begins with an empty field, one that stops short, codes with "=r" anywhere.
  LevelText level = Level({{{3, 5}, "LR_3:2"}, {{3, 6}, "LS_3:2=r"}, {{3, 7}, "RF_3=r"},
                          {{3, 8}, "mr_8=R"}, {{3, 9}, "=rMR_8"}, {{3, 10}, "CO_3"}});
  // Dots separate the fields, so the leading dot makes column 1 empty and moves CO_1 to column 2.
  // The row ends after column 5, and the cells beyond it stay empty.
  level[0] = ".CO_1 .MR_3=r.      .WL_2";
  level[1] = "WL_5";
  const VarniskBoard board = Built(level);
  struct Case {
    Place at;
    const char* code;
    bool rotatable;
    int frame;
  };
  // The flag counts in either case but only behind the code: "=rMR_8" loses it and still does not
  // turn. An LS laser stays fixed even with the flag, and an LR laser turns without it. Coins
  // start on frame 1, other pieces on frame 0.
  const Case cases[] = {
      {{1, 1}, "", false, 0},        {{1, 2}, "CO_1", false, 1}, {{1, 3}, "MR_3", true, 0},
      {{1, 5}, "WL_2", false, 0},    {{1, 6}, "", false, 0},     {{2, 1}, "WL_5", false, 0},
      {{2, 2}, "", false, 0},        {{3, 5}, "LR_3:2", true, 0}, {{3, 6}, "LS_3:2", false, 0},
      {{3, 7}, "RF_3", true, 0},     {{3, 8}, "mr_8", true, 0},  {{3, 9}, "MR_8", false, 0},
      {{3, 10}, "CO_3", false, 1},
  };
  for (const Case& c : cases) {
    const VarniskCell& cell = At(board, c.at.first, c.at.second);
    SCOPED_TRACE(std::to_string(c.at.first) + "," + std::to_string(c.at.second));
    EXPECT_EQ(cell.code, c.code);
    EXPECT_EQ(cell.rotatable, c.rotatable);
    EXPECT_FALSE(cell.movable);
    EXPECT_EQ(cell.frame, c.frame);
  }
  EXPECT_EQ(board.countCoins(), 2);
}

TEST(VarniskLevel, TrayCountsThatAreNoNumberGiveNoTray) {
  for (const char* count : {"x", "", "-3", " 2 "}) {
    LevelText level = Level({{{1, 1}, "CO_1"}}, {"MR_1", "MR_2"});
    // The line after the 16 rows holds the tray count. Spaces around the number are accepted;
    // text, nothing or a negative number leaves the board at full width although piece lines
    // follow.
    level[16] = count;
    const VarniskBoard board = Built(level);
    const bool two = std::string(count) == " 2 ";
    EXPECT_EQ(board.tray.size(), two ? 2u : 0u) << count;
    EXPECT_EQ(board.boardRight, two ? 21 : 23) << count;
  }
}

TEST(VarniskLevel, MinesLeaveTheirCellsWithIndependentSpeeds) {
  // The mines are listed out of board order on purpose, since the checks below expect them sorted
  // by row and then column.
  const LevelText level = Level({{{2, 3}, "MN_*"}, {{2, 1}, "MN_*"}, {{7, 9}, "MN_*"}, {{4, 4}, "CO_2"}});
  std::set<std::pair<int, int>> speeds;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const VarniskBoard board = Built(level, seed);
    ASSERT_EQ(board.mines.size(), 3u);
    // A mine moves by pixels and lives in its own list, so the cell it was read from must be
    // empty.
    EXPECT_EQ(At(board, 2, 3).code, "");
    EXPECT_EQ(At(board, 7, 9).code, "");
    EXPECT_EQ(board.mines[0].x, 1 * 32);  // board order: row 2 left to right, then row 7
    EXPECT_EQ(board.mines[1].x, 3 * 32);
    EXPECT_EQ(board.mines[2].x, 9 * 32);
    EXPECT_EQ(board.mines[2].y, 7 * 32);
    for (const Mine& mine : board.mines) {
      EXPECT_TRUE(mine.dx == 3 || mine.dx == -3);
      EXPECT_TRUE(mine.dy == 3 || mine.dy == -3);
      speeds.insert({mine.dx, mine.dy});
    }
  }
  // Two signs drawn separately give 2 * 2 = 4 pairs over the seeds; one draw used for both
  // directions would give just 2.
  EXPECT_EQ(speeds.size(), 4u) << "the two speeds are drawn apart";
}

// With no coins the count is -1 instead of 0, which keeps such a board apart from one where zero
// coins are lit. Coins in the tray count too, so one on the board and one in the tray make 2.
TEST(VarniskLevel, BoardWithoutCoinsCountsMinusOne) {
  EXPECT_EQ(Built(Level({{{3, 3}, "WL_1"}})).countCoins(), -1);
  EXPECT_EQ(Built({}).countCoins(), -1);
  EXPECT_EQ(Built(Level({{{3, 3}, "CO_1"}}, {"CO_2"})).countCoins(), 2);
}

TEST(VarniskLevel, BuildingAgainStartsFromAnEmptyGrid) {
  VarniskBoard board;
  shell::RandomSource random(3);
  // Seventeen pieces fill both tray columns, so the second build has to clear cells in column 22
  // and 23 and move boardRight back from 20.
  BuildLevel(board, Level({{{3, 3}, "WL_1"}}, std::vector<std::string>(17, "MR_1")), random);
  BuildLevel(board, Level({{{4, 4}, "CO_1"}}), random);
  EXPECT_EQ(At(board, 3, 3).code, "");
  EXPECT_EQ(At(board, 1, 22).code, "");
  EXPECT_EQ(board.boardRight, 23);
  EXPECT_EQ(board.tray.size(), 0u);
}

}  // namespace
}  // namespace varnisk
