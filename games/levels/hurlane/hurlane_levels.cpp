/*
 * Builds the table of levels once, at the first call; each level is one string of key=value items
 * closed by '!', which LevelItem reads.
 */
#include "games/levels/hurlane/hurlane_rules.h"

namespace hurlane {

// Level 1, water, stands first; levels 2 to 63 are made by tools/hurlane_levels.
const LevelTable& HurlaneLevels() {
  static const LevelTable levels = [] {
    const std::string open(kSide, '.');
    LevelTable table = {
        "atom_1=1-c!atom_2=3-cg!atom_3=1-g!feld_00=" + open + "!feld_01=" + open + "!feld_02=" + open +
            "!feld_03=..###########..!feld_04=..#..#......#..!feld_05=..#.3#......#..!feld_06=..#.##......#..!"
            "feld_07=..#.#..#.####..!feld_08=..#....#.2..#..!feld_09=..###.#.....#..!feld_10=..#1....#...#..!"
            "feld_11=..###########..!feld_12=" + open + "!feld_13=" + open + "!feld_14=" + open + "!mole_0=123!",
#include "data/hurlane/levels.inc"
    };
    // A short list is filled up with empty strings and a long one cut, so the table has
    // kLevelCount entries.
    table.resize(kLevelCount);
    return table;
  }();
  return levels;
}

}  // namespace hurlane
