// Pellwick's built-in levels: the validator refuses each kind of broken level, every shipped
// level passes it, level 1 is the game's own and level 15 keeps the pieces it was first given,
// the set grows harder, every stored solution replays through the model's clicks to the solved
// level at its last action without lifting a bomb, and the search proves the small levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "games/levels/pellwick/pellwick_rules.h"
#include "tools/pellwick_level_check.h"
#include "tools/pellwick_search.h"

namespace pellwick {
namespace {

using pellwick_check::LevelFault;

const std::vector<std::string> kSolutions = {
#include "data/pellwick/solutions.inc"
};
// The levels whose breadth-first search settles under kProofCap.
constexpr std::size_t kProofCap = 40000;
const std::vector<int> kSearchedLevels = {1, 2, 3, 4};

// Eight rows, top first, each filled up to eight cells with blanks.
std::string Rows(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + std::string(kSide - row.size(), ' ');
  return text;
}

const std::string& Shipped(int level) { return PellwickLevels()[static_cast<std::size_t>(level - 1)]; }

std::string Sorted(std::string pieces) {
  pieces.erase(std::remove(pieces.begin(), pieces.end(), ' '), pieces.end());
  std::sort(pieces.begin(), pieces.end());
  return pieces;
}

TEST(PellwickLevelCheck, RefusesEachKindOfBrokenLevel) {
  const std::vector<std::string> sound = {"", "", "", "", "", "", "  *", "AB#*"};
  ASSERT_EQ(LevelFault(Rows(sound)), "");
  std::string outside = Rows(sound);
  outside[60] = 'I';
  const struct {
    const char* name;
    std::string level;
    std::string fault;
  } cases[] = {
      {"a short text", Rows(sound).substr(0, 63), "a text of 63 characters"},
      {"a long text", Rows(sound) + " ", "a text of 65 characters"},
      {"a letter outside the alphabet", outside, "the character \"I\" outside the alphabet"},
      {"a piece over an empty cell", Rows({"", "", "", "", "", "", "A", " B"}), "a piece above an empty cell at row 7, column 1"},
      {"a bomb afloat", Rows({"", "", "", "", "", "*", "", "A"}), "a piece above an empty cell at row 6, column 1"},
      {"no letter", Rows({"", "", "", "", "", "", "", "#**"}), "no letter to collect"},
  };
  for (const auto& c : cases) EXPECT_EQ(LevelFault(c.level), c.fault) << c.name;
}

TEST(PellwickLevels, EveryLevelIsSoundAndTheGivenOnesAreKept) {
  ASSERT_EQ(PellwickLevels().size(), static_cast<std::size_t>(kLevelCount));
  ASSERT_EQ(kSolutions.size(), static_cast<std::size_t>(kLevelCount));
  for (int n = 1; n <= kLevelCount; ++n) EXPECT_EQ(LevelFault(Shipped(n)), "") << "level " << n;
  EXPECT_EQ(Shipped(1), "                                              #*  *****A***DB***");
  // Level 15 as first given has no solution; it is laid out afresh from the same pieces.
  const std::string given = pellwick_check::FifteenAsGiven();
  EXPECT_NE(Shipped(15), given);
  EXPECT_EQ(Sorted(Shipped(15)), Sorted(given));
}

// Level 15's data says which level it replaces, and why: the given board, pictured beside the
// shipped one, and the search that proves it has no solution.
TEST(PellwickLevels, LevelFifteensDataShowsTheGivenLevelItReplaces) {
  std::ifstream file(QUENDARA_SOURCE_DIR "/data/pellwick/levels.inc");
  ASSERT_TRUE(file);
  const std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::size_t from = data.find("// Level 15 ");
  const std::size_t to = data.find("// Level 16 ");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  const std::string block = data.substr(from, to - from);
  const auto picture = [](std::string text) {
    std::replace(text.begin(), text.end(), ' ', '.');
    std::string rows;
    for (int r = 0; r < kSide; ++r) rows += "//   " + text.substr(static_cast<std::size_t>(r * kSide), kSide) + "\n";
    return rows;
  };
  const std::string given = picture(pellwick_check::FifteenAsGiven());
  const std::string shipped = picture(Shipped(15));
  EXPECT_NE(block.find(given), std::string::npos) << block;
  EXPECT_LT(block.find(given), block.find(shipped)) << block;
  EXPECT_NE(block.find("has no solution"), std::string::npos);
  EXPECT_NE(block.find("bench_pellwick_search"), std::string::npos);
}

TEST(PellwickLevels, TheSetGrowsHarder) {
  const auto count = [](const std::string& level, auto pick) {
    return static_cast<int>(std::count_if(level.begin(), level.end(), [&](char c) { return pick(CodeOf(c)); }));
  };
  const auto letters = [&](int n) { return count(Shipped(n), [](int code) { return code <= kLetterCount; }); };
  const auto bombs = [&](int n) { return count(Shipped(n), [](int code) { return code == kBomb; }); };
  int firstHalf = 0, secondHalf = 0;
  for (int n = 1; n <= kLevelCount; ++n) {
    (n <= kLevelCount / 2 ? firstHalf : secondHalf) += letters(n);
    EXPECT_GT(bombs(n), 0) << "level " << n << " sets no trap";
  }
  EXPECT_GT(secondHalf, 2 * firstHalf);
  EXPECT_GT(letters(20), letters(2));
  // The box is lifted on the way of many solutions, to pin a piece for a pull.
  int lifted = 0;
  for (int n = 1; n <= kLevelCount; ++n) {
    PellwickGame game = pellwick_search::Loaded(Shipped(n));
    bool box = false;
    for (const pellwick_search::Action& a : pellwick_search::ActionsOf(kSolutions[static_cast<std::size_t>(n - 1)])) {
      pellwick_search::Play(game, a);
      box |= game.carried() == kBox;
    }
    lifted += box;
  }
  EXPECT_GE(lifted, kLevelCount / 4);
}

TEST(PellwickLevels, EveryStoredSolutionSolvesItsLevelAtItsLastAction) {
  for (int n = 1; n <= kLevelCount; ++n) {
    PellwickGame game = pellwick_search::Loaded(Shipped(n));
    const auto actions = pellwick_search::ActionsOf(kSolutions[static_cast<std::size_t>(n - 1)]);
    ASSERT_FALSE(actions.empty()) << "level " << n;
    for (std::size_t k = 0; k < actions.size(); ++k) {
      ASSERT_FALSE(game.ended()) << "level " << n << " ended before action " << k + 1;
      const PellwickGame::Position before = game.position();
      pellwick_search::Play(game, actions[k]);
      ASSERT_NE(game.position(), before) << "level " << n << ", action " << k + 1 << " changes nothing";
      ASSERT_NE(game.carried(), kBomb) << "level " << n << ", action " << k + 1;
    }
    EXPECT_TRUE(game.solved()) << "level " << n;
  }
}

TEST(PellwickSearch, ProvesTheSmallLevelsAndSettlesATrap) {
  for (int n : kSearchedLevels) {
    const pellwick_search::Result result = pellwick_search::Shortest(Shipped(n), kProofCap);
    ASSERT_TRUE(result.solvable) << "level " << n;
    EXPECT_EQ(result.actions.size(), pellwick_search::ActionsOf(kSolutions[static_cast<std::size_t>(n - 1)]).size())
        << "level " << n << ": the stored solution is a shortest one";
  }
  // A letter under a bomb that nothing can pin or pull away: every position visited, none solved.
  const pellwick_search::Result trapped = pellwick_search::Shortest(Rows({"", "", "", "", "", "", "********", "A*******"}), kProofCap);
  EXPECT_TRUE(trapped.settled);
  EXPECT_FALSE(trapped.solvable);
}

}  // namespace
}  // namespace pellwick
