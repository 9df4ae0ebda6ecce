/*
 * Builds the strings that the drop games show or use as store keys from a title, skill or level,
 * and keeps no state. The title's number indexes both the help and the name tables, and the
 * skill's number yields its storage digit, so a change to those enums has to be carried through
 * here.
 */
#include "games/tiles/drop/drop_texts.h"

#include "games/tiles/common/money_text.h"

#include <cctype>

namespace drop {
namespace {

// The order is that of Title's numbers: Tandry, Pasqua, Gallendo, Vossel. Adjacent literals join
// into one entry, so a comma lost or added would give later titles the wrong text.
const char* const kTitleHelp[] = {
    "Remove 2+ same images connected, horizontally or vertically, in any shape, by clicking.",
    "Remove 3+ same images in a row or column, in 3 different disappearing ways, horizontal, vertical or "
    "cross. For example, with horizontal disappearing, if you click on an image and if there are also more "
    "images like that in a row they will all disappear.",
    "Remove 2+ visually connected pipes, by clicking.",
    "Remove, by clicking, the images that mean the exact combination (e.g. poker) lined up in a row or "
    "column of adjacent pieces. Pair (2$) is 2 of a kind, triple (4$) is 3 of a kind, 2 pairs (5$) is 2 "
    "times 2 of a kind, full (7$) is 3 of a kind and 2 of a kind, diff (8$) is 5 different colors, poker "
    "(9$) is 4 of a kind, ulvenn (11$) is 5 of a kind.",
};

// The leading blank separates this from the title's own sentences, to which it is appended
// directly.
const char* const kCommonHelp =
    " Level is cleared when you remove all the images on background picture. There is no maximum level, the "
    "only difference between levels is cumulative helpers' cost.\n"
    "Your use of upper helpers such as the rotations and the random image will decrease by constant value "
    "your cash according to the chosen skill. Your use of cumulative helpers such as the bomb and ladders "
    "will increase the future money cost for these helpers by adding the level value. The heart helper will "
    "double the future cost of heart. If you are stuck with the cash and can't go further in game and have "
    "some cash greater then 0$, try the button 'Level down' that will halve your cash and increase the cost "
    "of cumulative helpers and heart and decrease the level by 1.";

}  // namespace

Title TitleFromName(std::string_view name) {
  std::string lower;
  // tolower is undefined for negative values other than EOF, so a char that may be signed goes
  // through unsigned char first.
  for (char ch : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (lower == "pasqua") return Title::Pasqua;
  if (lower == "gallendo") return Title::Gallendo;
  if (lower == "vossel") return Title::Vossel;
  return Title::Tandry;
}

std::string TitleName(Title t) {
  static const char* const kNames[] = {"Tandry", "Pasqua", "Gallendo", "Vossel"};
  return kNames[static_cast<int>(t)];
}

char SkillLetter(Skill s) {
  switch (s) {
    case Skill::Easy: return 'E';
    case Skill::Hard: return 'H';
    default: return 'M';
  }
}

// The skills are numbered 0, 2 and 4, so halving gives 0, 1 and 2; the best level for Hard is kept
// under Hisc2.
int SkillDigit(Skill s) { return static_cast<int>(s) / 2; }

std::string LevelText(int level, Skill s) { return tiles::NumberText(level) + " " + SkillLetter(s); }
std::string BestText(int level) { return std::to_string(level); }
std::string BestLevelKey(Skill s) {
  std::string key = "Hisc";
  return key += std::to_string(SkillDigit(s));
}

std::string HelpText(Title t) { return std::string(kTitleHelp[static_cast<int>(t)]) + kCommonHelp; }

}  // namespace drop
