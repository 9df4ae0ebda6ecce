#pragma once
// What sets one level puzzle's navigation apart from another's: how many levels it has and how
// it counts them, its "Go to level" groups and the level each item starts, the names and
// captions of its menu items, the items of its own that follow the level commands, which level
// commands it refuses while one of its moves runs, and how a solved or failed end sounds.
// LevelGame (the rules) and LevelWindow (the "Game" menu) are both built from one of these.
#include <string>
#include <vector>

namespace shell {

// One "Go to level" group: a control array of items, item k starting level
// firstLevel + step * (k - firstItem).
struct LevelItemGroup {
  std::string caption;  // "Levels 11-20"; empty: the items lie in "Go to level" itself
  std::string name;     // the group submenu's object name
  std::string items;    // the items' array name; item k is named items + k ("lew2" + "14")
  int firstItem = 0;    // the array index of the group's first item
  int count = 0;
  int firstLevel = 1;   // the level number the first item starts
  int step = 1;         // levels from one item to the next

  int levelOf(int item) const { return firstLevel + step * (item - firstItem); }
  std::string itemName(int item) const { return items + std::to_string(item); }
};

// A menu item of the game's own after the level commands; "-" is a separator.
struct LevelOwnItem {
  std::string caption;
  std::string name;
  std::string keys;                // "Ctrl+Z", or empty
  std::vector<LevelOwnItem> items; // a submenu's items
};

// What a level command does while one of the game's own commands runs (a move's paced steps
// and waiting sounds let the menu in).
enum class LevelCommandsMeanwhile {
  Taken,    // carried out at once; the move finds its level gone and ends
  Refused,  // refused, as every command is while another runs
  AfterIt,  // carried out as soon as the move has ended, which never meets the new level
};

struct LevelVariant {
  std::string window{};  // "frmSokoban"
  int levelCount = 1;
  int firstIndex = 1;  // how the game counts its current level: 0 (an index) or 1 (the number)

  std::string goToName{};  // the "Go to level" submenu's object name
  std::vector<LevelItemGroup> groups{};
  struct ItemCaption {
    int level;
    std::string caption;
  };
  std::vector<ItemCaption> itemCaptions{};  // items not captioned "Level " and their number

  std::string nextCaption = "Try the next level";
  std::string nextName{}, randomName{}, retryName{};
  std::vector<LevelOwnItem> ownItems{};

  LevelCommandsMeanwhile meanwhile = LevelCommandsMeanwhile::Taken;
  bool refusalBeeps = false;  // a refused level command gives the shell's beep
  // The level commands only ask for their level, which the game's next frame starts; a second
  // "next" is refused while one is pending.
  bool requests = false;

  bool solvedSoundWaits = false;  // the ovation of a solved level is waited for
  int failSound = 0;              // the sound of a failed level; 0 for a game that cannot fail
  bool failSoundWaits = false;
  bool failSoundFirst = false;  // the sound comes before the sad caption

  // The caption of the item that starts the level: "Level " and its number, unless listed.
  std::string itemCaption(int level) const;
};

// The twelve level puzzles, in the order of their table.
enum class LevelPuzzle { Sokoban, Varnisk, Falvrin, Hurlane, Tomsvell, Bruzzel, Vessaro, Mabbren, Emberlin,
                         Corlith, Pellwick, Noxwell };
inline constexpr int kLevelPuzzleCount = 12;

const LevelVariant& LevelVariantOf(LevelPuzzle puzzle);

}  // namespace shell
