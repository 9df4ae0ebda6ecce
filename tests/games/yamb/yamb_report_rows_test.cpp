// The report list's rows: what a cell sorts as, the header clicks' directions, the index that
// maps shown positions to rows, and what is refused.
#include "games/yamb/yamb/yamb_report_rows.h"

#include <gtest/gtest.h>

namespace yamb {

namespace {

// A list of names in column 0 and one more column of texts, all sorted by their content.
ReportRows ListOf(const std::vector<std::pair<std::string, std::string>>& rows) {
  ReportRows list;
  list.columnSorting = true;
  list.ColumnAdd(0, "Player", 0, 3);
  list.ColumnAdd(1, "Value", 0, 3);
  for (const auto& [name, value] : rows) {
    list.ItemAdd(list.Count(), "", name);
    list.SubItemsAdd(list.Count() - 1, 1, value);
  }
  return list;
}

std::vector<std::string> ShownNames(const ReportRows& list) {
  std::vector<std::string> names;
  for (int p = 0; p < list.Count(); ++p) names.push_back(list.ShownText(p, 0));
  return names;
}

}  // namespace

TEST(ReportRows, WhatACellSortsAs) {
  struct Case {
    const char* text;
    SortType type;
  };
  const Case cases[] = {
      {"", SortType::Text},           {"   ", SortType::Text},        {"33%", SortType::Text},
      {"Ann", SortType::Text},        {"1012", SortType::Number},     {" -7 ", SortType::Number},
      {"1012.33333", SortType::Number}, {"12,5", SortType::Number},   {"1e3", SortType::Number},
      {"1e", SortType::Text},         {".", SortType::Text},          {"2026-12-18", SortType::Date},
      {"18.12.2026", SortType::Date}, {"18.12.2026.", SortType::Date}, {"12/18/2026", SortType::Date},
      {"31.02.2026", SortType::Text}, {"1.2", SortType::Number},
  };
  for (const Case& c : cases) EXPECT_EQ(SortTypeOfText(c.text), c.type) << '"' << c.text << '"';
  EXPECT_EQ(RoundedNumber("1012.6"), 1013);
  EXPECT_EQ(RoundedNumber("99999999999"), 2147483647) << "a number past 32 bits is held at the edge";
  EXPECT_EQ(*DayNumber("2026-12-19") - *DayNumber("18.12.2026"), 1);
  EXPECT_EQ(*DayNumber("1.3.2024") - *DayNumber("2/28/2024"), 2) << "2024 is a leap year";
}

TEST(ReportRows, HeaderClicksSortUpThenDownAndAnotherColumnUpAgain) {
  ReportRows list = ListOf({{"Cid", "9"}, {"Ann", "10"}, {"Bo", "100"}});
  using Names = std::vector<std::string>;
  struct Click {
    int column;
    Names shown;
  };
  const Click clicks[] = {
      {1, {"Cid", "Ann", "Bo"}},  // numbers, not texts: 9 before 10 before 100
      {1, {"Bo", "Ann", "Cid"}},
      {0, {"Ann", "Bo", "Cid"}},  // another column starts ascending
      {1, {"Cid", "Ann", "Bo"}},  // column 1 goes on alternating on its own
      {0, {"Cid", "Bo", "Ann"}},
  };
  for (const Click& c : clicks) {
    EXPECT_TRUE(list.HeaderClick(c.column, 0));
    EXPECT_EQ(ShownNames(list), c.shown) << "column " << c.column;
  }
  // Without sorting by header clicks a click changes nothing.
  list.columnSorting = false;
  EXPECT_FALSE(list.HeaderClick(1, 0));
  EXPECT_EQ(ShownNames(list), (Names{"Cid", "Ann", "Bo"})) << "positions show rows in their own order again";
}

TEST(ReportRows, TheTopVisibleCellChoosesTheKindOfSort) {
  using Names = std::vector<std::string>;
  // "33%" on top sorts as text, so "100%" comes before "33%" and "5%".
  ReportRows shares = ListOf({{"A", "33%"}, {"B", "5%"}, {"C", "100%"}});
  ASSERT_TRUE(shares.ItemsSort(1, false, 0));
  EXPECT_EQ(ShownNames(shares), (Names{"C", "A", "B"}));
  // An empty top cell sorts as text, though the others are numbers.
  ReportRows gaps = ListOf({{"A", ""}, {"B", "9"}, {"C", "10"}});
  ASSERT_TRUE(gaps.ItemsSort(1, false, 0));
  EXPECT_EQ(ShownNames(gaps), (Names{"A", "C", "B"}));
  // The same list looked at from a number on top sorts numerically, the empty cell as 0.
  ASSERT_TRUE(gaps.ItemsSort(1, false, 2));
  EXPECT_EQ(ShownNames(gaps), (Names{"A", "B", "C"}));
}

TEST(ReportRows, ASortNeedsTwoRowsAndATag) {
  ReportRows one = ListOf({{"Solo", "5"}});
  EXPECT_FALSE(one.ItemsSort(1, true, 0));
  EXPECT_FALSE(one.sorted());
  EXPECT_EQ(one.ShownText(0, 0), "Solo");

  ReportRows list = ListOf({{"B", "1"}, {"A", "2"}});
  EXPECT_FALSE(list.ColumnAdd(2, "Twice", 0, 7)) << "a tag outside 0 to 3";
  EXPECT_EQ(list.ColumnCount(), 3) << "the column stays added";
  EXPECT_FALSE(list.ItemsSort(2, false, 0));
  EXPECT_EQ(list.ShownText(0, 0), "B");
  // The tags outlive their columns until the rows are cleared.
  list.ClearColumns();
  EXPECT_FALSE(list.ColumnAdd(0, "Again", 0, 0));
  EXPECT_EQ(list.ColumnTag(0), 3);
  list.ClearColumns();
  list.ClearList();
  EXPECT_TRUE(list.ColumnAdd(0, "Again", 0, 0));
  EXPECT_EQ(list.ColumnTag(0), 0);
}

TEST(ReportRows, SubItemsPastTheColumnsAreRefused) {
  ReportRows list = ListOf({{"Ann", "1"}});
  EXPECT_FALSE(list.SubItemsAdd(0, 2, "x"));
  EXPECT_FALSE(list.SubItemsAdd(0, 5, "x"));
  EXPECT_FALSE(list.SubItemsAdd(1, 1, "x")) << "no such row";
  EXPECT_EQ(list.ShownText(0, 2), "");
  list.ColumnAdd(2, "Third", 0, 3);
  EXPECT_EQ(list.ShownText(0, 2), "") << "nothing was stored for the column before it came";
  EXPECT_TRUE(list.SubItemsAdd(0, 2, "x"));
  EXPECT_EQ(list.ShownText(0, 2), "x");
  EXPECT_FALSE(list.ItemRemove(1));
  EXPECT_FALSE(list.ItemRemove(-1));
}

TEST(ReportRows, ARemovalUnderASortKeepsEveryPositionOnALivingRow) {
  ReportRows list = ListOf({{"A", "30"}, {"B", "10"}, {"C", "40"}, {"D", "20"}});
  ASSERT_TRUE(list.ItemsSort(1, true, 0));  // C A D B
  // Remove what the second shown position shows, twice, reading it afresh each time.
  for (const char* expected : {"A", "D"}) {
    const int row = *list.RowAt(1);
    EXPECT_EQ(list.ShownText(1, 0), expected);
    ASSERT_TRUE(list.ItemRemove(row));
    for (int p = 0; p < list.Count(); ++p) EXPECT_NE(list.ShownText(p, 0), expected);
  }
  EXPECT_EQ(ShownNames(list), (std::vector<std::string>{"C", "B"}));
  ASSERT_TRUE(list.ItemRemove(*list.RowAt(0)));
  EXPECT_EQ(ShownNames(list), (std::vector<std::string>{"B"}));
}

TEST(ReportRows, RowsAddedAfterASortShowNothingUntilTheNextSort) {
  ReportRows list = ListOf({{"B", "2"}, {"A", "1"}});
  ASSERT_TRUE(list.ItemsSort(0, false, 0));
  list.ItemAdd(2, "", "C");
  EXPECT_EQ(list.ShownText(2, 0), "");
  EXPECT_FALSE(list.RowAt(2).has_value());
  ASSERT_TRUE(list.ItemsSort(0, true, 0));
  EXPECT_EQ(ShownNames(list), (std::vector<std::string>{"C", "B", "A"}));
  // A row added again at its own index is the same row: its sub-items stay.
  list.ItemAdd(0, "k", "Bee");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.ShownText(1, 0), "Bee");
  EXPECT_EQ(list.ShownText(1, 1), "2");
}

TEST(ReportRows, AShownTextIsCutAtTwoHundredFiftyFiveCharacters) {
  std::string name;
  for (int i = 0; i < 300; ++i) name += "č";
  ReportRows list = ListOf({{name, "1"}});
  EXPECT_EQ(list.ShownText(0, 0).size(), 255u * 2) << "whole characters, never half a letter";
}

}  // namespace yamb
