// Every shipped Tomsvell level is sound, is left by its stored key list at its last key and
// not before, and is proved by the search; the set uses every family.
#include "games/levels/tomsvell/tomsvell_rules.h"
#include "games/levels/tomsvell/tomsvell_search.h"

#include <gtest/gtest.h>

namespace tomsvell {
namespace {

// Bounds the states the search may visit. A search that hits it reports capped, which the tests
// keep apart from a field that has no way out.
constexpr std::size_t kStateCap = 200000;

TEST(TomsvellLevelsTest, EveryLevelIsSoundAndItsKeyListLeavesAtTheLastKey) {
  const auto& levels = TomsvellLevels();
  const auto& solutions = TomsvellSolutions();
  ASSERT_EQ(levels.size(), static_cast<std::size_t>(kLevelCount));
  ASSERT_EQ(solutions.size(), levels.size());
  for (std::size_t k = 0; k < levels.size(); ++k) {
    EXPECT_EQ(CheckLevel(levels[k]), "") << "level " << k + 1;
    EXPECT_TRUE(SolvesAtLastKey(levels[k], solutions[k])) << "level " << k + 1;
    // Without its last key the list must fail, which rules out keys left over after the exit.
    const std::string shorter = solutions[k].substr(0, solutions[k].size() - 1);
    EXPECT_FALSE(SolvesAtLastKey(levels[k], shorter)) << "level " << k + 1;
    // A wait, if the list has one, comes first: it sets the pushers going before the ball moves.
    const auto wait = solutions[k].find('W');
    EXPECT_TRUE(wait == std::string::npos || wait == 0) << "level " << k + 1;
  }
}

TEST(TomsvellLevelsTest, TheSearchProvesEveryLevel) {
  for (std::size_t k = 0; k < TomsvellLevels().size(); ++k) {
    // The keys found are played again through SolvesAtLastKey, so the search is not trusted on its
    // own word.
    const SearchResult found = SolveLevel(TomsvellLevels()[k], kStateCap);
    ASSERT_TRUE(found.keys) << "level " << k + 1 << (found.capped ? " capped" : " has no way out");
    EXPECT_TRUE(SolvesAtLastKey(TomsvellLevels()[k], *found.keys)) << "level " << k + 1;
  }
}

TEST(TomsvellLevelsTest, TheSetUsesEveryFamilyAndGrowsHarder) {
  std::vector<bool> used(kCodeCount, false);
  // A letter's distance from 'A' is its box code, used directly as the index.
  for (const std::string& level : TomsvellLevels())
    for (char letter : level) used[static_cast<std::size_t>(letter - 'A')] = true;
  for (int code = 0; code < kCodeCount; ++code) EXPECT_TRUE(used[static_cast<std::size_t>(code)]) << code;
  const auto& solutions = TomsvellSolutions();
  EXPECT_LT(solutions[1].size(), solutions.back().size());
}

TEST(TomsvellLevelsTest, TheSearchFindsNoWayOutOfAClosedField) {
  std::string text(kCells, 'A');
  // A row of blockers across all the columns at row 5 cuts the start in row 10 off from the exit
  // in row 1.
  for (int column = 1; column <= kColumns; ++column) text[static_cast<std::size_t>(IndexOf(column, 5))] = 'E';
  const SearchResult found = SolveLevel(text, kStateCap);
  EXPECT_FALSE(found.keys);
  // Not capped means that the search ran out of states, so the missing way out is a proof and not
  // a search given up.
  EXPECT_FALSE(found.capped);
}

}  // namespace
}  // namespace tomsvell
