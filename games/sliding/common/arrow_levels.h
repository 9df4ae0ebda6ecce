#pragma once
// The level navigation the stored-level arrow-key games share: "Go to level" with its items
// named "mi" and their index, "Try the next level", "Try the random level" and "Retry the
// same level"; a level command given while a move's sound plays is refused with the beep, and
// the ovation of a solved level is waited for.
#include <string>
#include <vector>

#include "shell/core/level_variant.h"

namespace sliding {

shell::LevelVariant ArrowLevelVariant(std::string window, int levelCount, std::vector<shell::LevelItemGroup> groups);

}  // namespace sliding
