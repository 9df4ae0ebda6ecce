#pragma once
// The drop games' own texts: labels, pack-store keys and help texts.
#include <string>

#include "games/tiles/drop/drop_types.h"

namespace drop {

char SkillLetter(Skill s);  // "E", "M", "H"
int SkillDigit(Skill s);    // 0, 1, 2: the digit of the best-level key

// The level with a leading blank when not negative, as in " 12 H"; cash is tiles::MoneyText.
std::string LevelText(int level, Skill s);
std::string BestText(int level);  // plain digits

// The best level per title and skill lives under the title as owner, key "Hisc" + digit.
std::string BestLevelKey(Skill s);
constexpr int kDefaultBestLevel = 1;

// The image set is one setting for all four titles.
inline constexpr const char* kImageSetOwner = "Tandry";
inline constexpr const char* kImageSetKey = "ImageSet";
constexpr int kImageSetNeverChosen = -1;
constexpr int kImageSetCyclical = 11;
constexpr int kImageSetCount = 10;

// The pack store's owner for the title: "Tandry", "Pasqua", "Gallendo" or "Vossel".
std::string TitleName(Title t);

std::string HelpText(Title t);

}  // namespace drop
