// Hurlane's built-in levels: the validator refuses each kind of broken level, every shipped
// level passes it, the set holds its kinds, bonds and its largest molecule, every stored
// witness builds its molecule with its last slide, and the search proves the small levels with
// the stored witness as short.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/levels/hurlane/hurlane_rules.h"
#include "tools/hurlane_level_check.h"
#include "tools/hurlane_search.h"

namespace hurlane {
namespace {

using hurlane_check::LevelFault;

// The include expands inside the braces, so the data file has to be a comma-separated list of
// string literals. Entry n - 1 is the witness of level n, so the entries must keep the order of
// the levels.
const std::vector<std::string> kWitnesses = {
#include "data/hurlane/solutions.inc"
};
// Level numbers count from 1; the search test subtracts one to index the level table and the
// witnesses.
const std::vector<int> kSearchedLevels = {1, 2, 4, 6};

// A level of the given items, then board rows (padded with "." to 15 cells, missing rows
// empty), then the target rows.
std::string Level(const std::string& atoms, const std::vector<std::string>& rows, const std::vector<std::string>& target) {
  std::string text = atoms;
  for (int r = 0; r < kSide; ++r) {
    // The size check comes before the indexing because callers pass fewer rows than the board has.
    std::string row = r < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(r)] : "";
    // This also cuts a longer row, so no board row of a wrong length can come out of here; the
    // short-row case has to edit the finished text instead.
    row.resize(kSide, '.');
    text += hurlane_check::RowKey(r) + "=" + row + "!";
  }
  // Target rows are written as given, unpadded, which lets a case pass one of nine cells. An empty
  // target writes no "mole_" item.
  for (std::size_t k = 0; k < target.size(); ++k) text += "mole_" + std::to_string(k) + "=" + target[k] + "!";
  return text;
}

// A sound small level: an H and a Cl to join in a room with a pillar.
const std::string kAtoms = "atom_1=1-c!atom_2=7-g!";
// Row 0 and column 0 lie outside the walls. The 1 starts at (2,2) and the 2 at (4,5); sliding the
// 1 right, down, left and down brings it to (4,4), left of the 2.
const std::vector<std::string> kRoom = {"", ".######", ".#1...#", ".#.#..#", ".#...2#", ".######"};

TEST(HurlaneLevelCheck, RefusesEachKindOfBrokenLevel) {
  // The unaltered level must pass first, so that a fault found below comes from the change its
  // case makes.
  ASSERT_EQ(LevelFault(Level(kAtoms, kRoom, {"12"})), "");
  std::vector<std::string> gap = kRoom;
  // The opening at (1,3) joins the room to the empty row 0.
  gap[1] = ".##.###";
  std::vector<std::string> edge = kRoom;
  // Here the walls stay whole, but the 1 itself stands outside them, in column 0.
  edge[2] = "1#....#";
  const struct {
    const char* name;
    std::string level;
    // Only a part of the expected message, never empty: an empty text would be found in every
    // result, even that of an accepted level.
    std::string fault;
  } cases[] = {
      {"no target rows", Level(kAtoms, kRoom, {}), "no target"},
      {"a target of empty cells only", Level(kAtoms, kRoom, {".."}), "an empty target"},
      {"an atom without a definition", Level("atom_1=1-c!", kRoom, {"12"}), "no definition of \"2\""},
      {"a definition of an absent atom", Level(kAtoms + "atom_3=3-!", kRoom, {"12"}), "a definition of an atom the level lacks"},
      {"a gap in the wall", Level(kAtoms, gap, {"12"}), "an atom that can reach the border"},
      {"an atom on the border column", Level(kAtoms, edge, {"12"}), "an atom that can reach the border"},
      {"no atom can move", Level(kAtoms, {"", ".###", ".#1#", ".###", ".#2#", ".###"}, {"12"}), "no atom that can move"},
      {"solved at the start", Level(kAtoms, {"", ".######", ".#12..#", ".#....#", ".######"}, {"12"}), "solved at its start"},
      {"atoms other than the target's", Level(kAtoms, kRoom, {"11"}), "the board's atoms are not the target's"},
      {"a bond that is not returned", Level("atom_1=1-c!atom_2=7-!", kRoom, {"12"}), "does not return"},
      {"a bond of another order back", Level("atom_1=1-B!atom_2=7-g!", kRoom, {"12"}), "does not return"},
      {"a bond into nothing", Level("atom_1=1-ce!atom_2=7-g!", kRoom, {"12"}), "into nothing"},
      {"a link across an upright bond", Level("atom_1=1-e!atom_2=A-!atom_3=7-a!", {"", ".######", ".#1...#", ".#.#..#", ".#..32#", ".######"}, {"1", "2", "3"}), "does not return"},
      {"an atom character past \"j\"", Level(kAtoms + "atom_k=1-!", kRoom, {"12"}), "an atom key"},
      {"a kind of no picture", Level("atom_1=x-c!atom_2=7-g!", kRoom, {"12"}), "a definition"},
      {"a target row of nine", Level(kAtoms, kRoom, {"12......."}), "a target row of 9"},
      {"a short board row", Level(kAtoms, kRoom, {"12"}).replace(Level(kAtoms, kRoom, {"12"}).find("feld_03=") + 8, 1, ""), "feld_03 is not 15 cells"},
      {"a target row before the board", "mole_0=12!" + Level(kAtoms, kRoom, {}), "no row feld_00 in its place"},
  };
  for (const auto& c : cases) EXPECT_NE(LevelFault(c.level).find(c.fault), std::string::npos) << c.name << ": " << LevelFault(c.level);
  // A link piece lying along the bonds it carries is sound.
  EXPECT_EQ(LevelFault(Level("atom_1=1-e!atom_2=C-!atom_3=7-a!", {"", ".######", ".#1...#", ".#.#..#", ".#..32#", ".######"}, {"1", "2", "3"})), "");
}

TEST(HurlaneLevels, EveryLevelIsSound) {
  const LevelTable& levels = HurlaneLevels();
  // Stops the test on a wrong size, since the loop would index past the end of a shorter table.
  ASSERT_EQ(levels.size(), static_cast<std::size_t>(kLevelCount));
  for (int n = 1; n <= kLevelCount; ++n) EXPECT_EQ(LevelFault(levels[static_cast<std::size_t>(n - 1)]), "") << "level " << n;
}

TEST(HurlaneLevels, TheSetUsesEveryKindAndBondAndEndsOnThreePairs) {
  std::set<char> kinds, bonds;
  for (int n = 1; n <= kLevelCount; ++n) {
    const std::string& level = HurlaneLevels()[static_cast<std::size_t>(n - 1)];
    // Checks both directions: levels 24 and 36 must lack the closing mark, and every other level
    // must have it.
    EXPECT_EQ(level.back() != '!', n == 24 || n == 36) << "level " << n << " and its last mark";
    for (const hurlane_check::Item& item : hurlane_check::Items(level)) {
      if (item.key.rfind("atom_", 0) != 0) continue;
      kinds.insert(item.value[0]);
      // Bonds start after the kind and the dash: "3-cg" adds c and g, while "3-" gives an empty
      // range and adds nothing.
      bonds.insert(item.value.begin() + 2, item.value.end());
    }
  }
  for (char kind : std::string("1234567oAC")) EXPECT_TRUE(kinds.count(kind)) << "kind " << kind;
  for (char bond : std::string("abcdefghABCDEFGH")) EXPECT_TRUE(bonds.count(bond)) << "bond " << bond;

  CGame game;
  game.nLevel = kLevelCount;
  ASSERT_TRUE(game.NewLevel());
  std::map<char, int> atoms;
  for (char c : game.strSolution())
    if (c != '.') ++atoms[c];
  // These characters are atom names as the target rows use them, not the kinds collected above. A
  // missing name counts as 0 and fails.
  EXPECT_EQ(atoms['1'], 2);
  EXPECT_EQ(atoms['6'], 2);
  EXPECT_EQ(atoms['9'], 2);
}

TEST(HurlaneLevels, TheLevelsWithoutTheirLastMarkReadTheirWholeTarget) {
  for (int n : {24, 36}) {
    const std::string& level = HurlaneLevels()[static_cast<std::size_t>(n - 1)];
    const std::vector<hurlane_check::Item> items = hurlane_check::Items(level);
    CGame game;
    game.nLevel = n;
    ASSERT_TRUE(game.NewLevel());
    // The solution holds its rows end to end, each padded to 15 cells, so 30 characters would mean
    // two rows, the last starting at 15 and keyed "mole_1".
    const std::size_t rows = game.strSolution().size() / kSide;
    std::string last = items.back().value;
    last.resize(kSide, '.');
    EXPECT_EQ(items.back().key, "mole_" + std::to_string(rows - 1)) << "level " << n;
    EXPECT_EQ(game.strSolution().substr((rows - 1) * kSide), last) << "level " << n;
  }
}

TEST(HurlaneLevels, EveryWitnessBuildsTheMoleculeWithItsLastSlide) {
  ASSERT_EQ(kWitnesses.size(), static_cast<std::size_t>(kLevelCount));
  CGame game;
  for (int n = 1; n <= kLevelCount; ++n) {
    game.nLevel = n;
    ASSERT_TRUE(game.NewLevel()) << "level " << n;
    const std::vector<hurlane_search::Slide> slides = hurlane_search::SlidesOf(kWitnesses[static_cast<std::size_t>(n - 1)]);
    // Without slides the loop below would check nothing and the level would pass.
    ASSERT_FALSE(slides.empty()) << "level " << n;
    for (std::size_t k = 0; k < slides.size(); ++k) {
      const std::string where = "level " + std::to_string(n) + ", slide " + std::to_string(k + 1);
      // The cell is where the atom stands at this point of the witness, after the slides before
      // it, so the slides only work in order.
      ASSERT_TRUE(game.SelectAtom(slides[k].cell)) << where;
      ASSERT_TRUE(game.MoveAtom(StepOf(slides[k].direction))) << where;
      // Demands unsolved after each earlier slide as well as solved after the last, so a witness
      // with slides to spare fails.
      ASSERT_EQ(game.IsSolved(), k + 1 == slides.size()) << where;
    }
  }
}

// The levels whose search settles in few positions; the others stand on their witnesses.
TEST(HurlaneLevels, TheSearchProvesTheSmallLevelsWithTheirWitnessesAsShort) {
  constexpr std::size_t kCap = 10000;
  for (int n : kSearchedLevels) {
    const CGame game = hurlane_search::Loaded(HurlaneLevels()[static_cast<std::size_t>(n - 1)]);
    const hurlane_search::Result result = hurlane_search::Shortest(game.board(), game.strSolution(), kCap);
    ASSERT_TRUE(result.solvable) << "level " << n << " after " << result.states << " positions";
    // Only the lengths are compared, because a level can have several shortest solutions, for
    // example with two independent slides swapped.
    EXPECT_EQ(result.slides.size(), hurlane_search::SlidesOf(kWitnesses[static_cast<std::size_t>(n - 1)]).size()) << "level " << n;
  }
}

}  // namespace
}  // namespace hurlane
