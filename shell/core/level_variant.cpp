/*
 * Builds the twelve puzzles' navigation records once, on the first request, and hands out lasting
 * references to them. One builder per puzzle sets the window, level count and counting base, then
 * derives the item groups from that count, and last sets whatever departs from the defaults. The
 * shared helpers cut the levels into groups of ten and name the level commands.
 */
#include "shell/core/level_variant.h"

#include <algorithm>
#include <array>

namespace shell {
namespace {

using Meanwhile = LevelCommandsMeanwhile;

struct GroupNames {
  std::string name{};   // the group submenu's
  std::string items{};  // its items' array
};

// Groups "Levels 1-10", "Levels 11-20", ... up to the last level, one for each of names; with
// runningIndex the item index goes on from group to group (level n is item n - 1), else each
// group's items are indexed from 0.
std::vector<LevelItemGroup> Tens(int levelCount, const std::vector<GroupNames>& names, bool runningIndex) {
  std::vector<LevelItemGroup> groups;
  for (std::size_t j = 0; j < names.size(); ++j) {
    // The last group is cut short at the level count: with 23 levels the third runs from 21 to 23.
    // The number of names has to suit the count, since a fourth name here would give a group from
    // 31 to 23 with a negative item count.
    const int from = static_cast<int>(10 * j) + 1, to = std::min(from + 9, levelCount);
    groups.push_back({"Levels " + std::to_string(from) + "-" + std::to_string(to), names[j].name, names[j].items,
                      runningIndex ? from - 1 : 0, to - from + 1, from, 1});
  }
  return groups;
}

// Groups named groupPrefix + 1, 2, ... with their arrays itemPrefix + 1, 2, ..., each indexed from 0.
std::vector<LevelItemGroup> NumberedTens(int levelCount, const std::string& groupPrefix,
                                         const std::string& itemPrefix) {
  // Rounding up gives a part-filled last group but no empty one: 63 levels make 7 groups, 60 make
  // 6. The names go in blank, just to set the number of groups, and are filled in below.
  std::vector<LevelItemGroup> groups = Tens(levelCount, std::vector<GroupNames>((levelCount + 9) / 10), false);
  for (std::size_t j = 0; j < groups.size(); ++j) {
    // Groups are numbered from 1 but their items from 0, so with the prefix "lev" level 11 is item
    // 0 of "lev2", named "lev20".
    groups[j].name = groupPrefix + std::to_string(j + 1);
    groups[j].items = itemPrefix + std::to_string(j + 1);
  }
  return groups;
}

LevelOwnItem Separator(std::string name) { return {"-", std::move(name), "", {}}; }

// The names of next, random and retry come in three sets; with the first, the caption of next
// ends in a blank. The third is one control array.
void SkipCommands(LevelVariant& v) {
  v.nextCaption = "Try the next level ";
  v.nextName = "skip", v.randomName = "trl", v.retryName = "taga";
}
void TtnCommands(LevelVariant& v) { v.nextName = "ttn", v.randomName = "trl", v.retryName = "tat"; }
void GameArrayCommands(LevelVariant& v) { v.nextName = "mnuGam2", v.randomName = "mnuGam3", v.retryName = "mnuGam4"; }

LevelVariant Sokoban() {
  // Designated initialisers have to follow the order in which the struct declares its fields. The
  // groups are assigned afterwards because most builders work them out from v.levelCount.
  LevelVariant v{.window = "frmSokoban", .levelCount = 195, .firstIndex = 0, .goToName = "dede"};
  // Each item jumps ten levels, and the second group carries the index on from 10: item 12 starts
  // 101 + 10 * (12 - 10) = 121. Levels between the steps, such as 2, have no item here.
  v.groups = {{"Levels 1-91 step 10", "defe", "lv", 0, 10, 1, 10},
              {"Levels 101-191 step 10", "edd", "lv2", 10, 10, 101, 10}};
  v.nextName = "mnuGoToWorld", v.randomName = "trl", v.retryName = "mnuRetry";
  v.ownItems = {Separator("edede"), {"Undo", "mnuUndo", "Ctrl+Z", {}}};
  v.solvedSoundWaits = true;
  return v;
}

LevelVariant Varnisk() {
  LevelVariant v{.window = "frmVarnisk", .levelCount = 23, .firstIndex = 1, .goToName = "dedef"};
  v.groups = Tens(v.levelCount, {{"deedff", "lew"}, {"effrrfrf", "lew2"}, {"effrrfrf2", "lew3"}}, true);
  SkipCommands(v);
  v.ownItems = {Separator("ef33"), {"Additional help #1", "ah", "", {}}, {"Additional help #2", "ah2", "", {}}};
  v.requests = true;
  v.failSound = 2, v.failSoundFirst = true;
  return v;
}

LevelVariant Falvrin() {
  LevelVariant v{.window = "frmFalvrin", .levelCount = 50, .firstIndex = 0, .goToName = "mnuGoTo"};
  v.groups = NumberedTens(v.levelCount, "mnuSubLevels", "lev");
  GameArrayCommands(v);
  v.meanwhile = LevelCommandsMeanwhile::AfterIt;
  return v;
}

LevelVariant Hurlane() {
  LevelVariant v{.window = "frmHurlane", .levelCount = 63, .firstIndex = 1, .goToName = "mnuGoTo"};
  v.groups = NumberedTens(v.levelCount, "mnuSubLevels", "lev");
  GameArrayCommands(v);
  v.ownItems = {Separator("sepp"),
                {"Options", "mnuOptions", "",
                 {{"Arrows as move markers", "mnuPrefs0", "", {}}, {"Numbers as move markers", "mnuPrefs1", "", {}}}}};
  // The beep is a separate choice from the refusal: Mabbren refuses during a move too, but leaves
  // the beep off.
  v.meanwhile = Meanwhile::Refused, v.refusalBeeps = true;
  v.solvedSoundWaits = true;
  return v;
}

LevelVariant Tomsvell() {
  LevelVariant v{.window = "frmTomsvell", .levelCount = 16, .firstIndex = 1, .goToName = "dedef"};
  v.groups = Tens(v.levelCount, {{"deedff", "lew"}, {"effrrfrf", "lew2"}}, true);
  SkipCommands(v);
  v.ownItems = {Separator("ef33"), {"Additional help", "ah", "", {}}};
  return v;
}

LevelVariant Bruzzel() {
  LevelVariant v{.window = "frmBruzzel", .levelCount = 38, .firstIndex = 0, .goToName = "dedef"};
  v.groups =
      Tens(v.levelCount, {{"deedff", "lew"}, {"effrrfrf", "lew2"}, {"edfrrf", "lew3"}, {"deferfr", "lew4"}}, true);
  // This has to follow Tens, which gave the group a first item of 30. With 30 left in place, item
  // 0 would work out as level 31 + (0 - 30) = 1.
  v.groups.back().firstItem = 0;  // lew4(0) is level 31
  // The trailing blank is the whole difference from the caption itemCaption would build, so the
  // level needs an entry of its own.
  v.itemCaptions = {{33, "Level 33 "}};
  SkipCommands(v);
  v.ownItems = {Separator("dedefrr"), {"Solution", "showso", "", {}}};
  v.solvedSoundWaits = true;
  return v;
}

LevelVariant Vessaro() {
  LevelVariant v{.window = "frmVessaro", .levelCount = 29, .firstIndex = 0, .goToName = "deedd"};
  v.groups = Tens(v.levelCount, {{"ede", "mi"}, {"rgtgtg", "mi2"}, {"deed", "mi3"}}, true);
  TtnCommands(v);
  v.ownItems = {Separator("rf"), {"Solution", "wso", "", {}}};
  v.solvedSoundWaits = true;
  return v;
}

LevelVariant Mabbren() {
  LevelVariant v{.window = "frmMabbren", .levelCount = 20, .firstIndex = 1, .goToName = "dedef"};
  v.groups = Tens(v.levelCount, {{"deedff", "lew"}, {"effrrfrf", "lew2"}}, true);
  SkipCommands(v);
  v.meanwhile = Meanwhile::Refused;
  v.failSound = 4;
  return v;
}

LevelVariant Emberlin() {
  LevelVariant v{.window = "frmEmberlin", .levelCount = 30, .firstIndex = 1, .goToName = "dedef"};
  v.groups = Tens(v.levelCount, {{"deedff", "lew"}, {"effrrfrf", "lew2"}, {"edfrrf", "lew3"}}, true);
  const char* captions[] = {"5 x 5 group, levels 1-10", "6 x 6 group, levels 11-20", "7 x 7 group, levels 21-30"};
  // Only the texts are replaced; the level ranges stay as Tens made them. The captions are matched
  // by position, so there must be one for each group or the loop reads past the array.
  for (std::size_t j = 0; j < v.groups.size(); ++j) v.groups[j].caption = captions[j];
  SkipCommands(v);
  v.failSound = 4;
  return v;
}

LevelVariant Corlith() {
  LevelVariant v{.window = "frmCorlith", .levelCount = 30, .firstIndex = 0, .goToName = "deedd"};
  v.groups = Tens(v.levelCount, {{"ede", "mi"}, {"rgtgtg", "mi2"}, {"deed", "mi3"}}, true);
  TtnCommands(v);
  v.ownItems = {Separator("eff323"), {"Undo", "undo", "Ctrl+Z", {}}};
  return v;
}

LevelVariant Pellwick() {
  LevelVariant v{.window = "frmPellwick", .levelCount = 20, .firstIndex = 0, .goToName = "deedd"};
  v.groups = Tens(v.levelCount, {{"ede", "mi"}, {"rgtgtg", "mi2"}}, true);
  TtnCommands(v);
  v.solvedSoundWaits = true;
  v.failSound = 2, v.failSoundWaits = true;
  return v;
}

LevelVariant Noxwell() {
  LevelVariant v{.window = "frmNoxwell", .levelCount = 60, .firstIndex = 0, .goToName = "mnuGoTo"};
  v.groups = NumberedTens(v.levelCount, "mnuSubLevels", "lev");
  GameArrayCommands(v);
  return v;
}

}  // namespace

std::string LevelVariant::itemCaption(int level) const {
  // Entries are matched by the level number counted from 1, whatever the puzzle's firstIndex, and
  // the first match wins.
  for (const ItemCaption& own : itemCaptions)
    if (own.level == level) return own.caption;
  return "Level " + std::to_string(level);
}

const LevelVariant& LevelVariantOf(LevelPuzzle puzzle) {
  // The order must be that of LevelPuzzle, because the enumerator's value is the index: Bruzzel is
  // 5. Too few builders would still compile and leave default records at the end.
  static const std::array<LevelVariant, kLevelPuzzleCount> variants = {
      Sokoban(), Varnisk(), Falvrin(), Hurlane(), Tomsvell(), Bruzzel(),
      Vessaro(), Mabbren(), Emberlin(), Corlith(), Pellwick(), Noxwell()};
  return variants[static_cast<std::size_t>(puzzle)];
}

}  // namespace shell
