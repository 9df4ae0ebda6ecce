/*
 * Builds the engine's option commands and the matching menu captions from item numbers; the skill
 * command and its caption share SkillOfItem, so they agree on the time.
 */
#include "games/board/omble/omble_commands.h"

#include <algorithm>

namespace omblechess {

SkillValues SkillOfItem(int item) {
  item = std::clamp(item, 0, kSkillItems - 1);
  // Strength rises first, then time: item 4 gives 60 and 2 tenths, item 5 gives 60 and 5, item 10
  // gives 100 and 10.
  if (item <= 4) return {10 * item + 20, 2};
  if (item <= 9) return {10 * item + 10, 5};
  return {100, 10 * item - 90};
}

std::string SkillCommand(int item) {
  const SkillValues v = SkillOfItem(item);
  return "skill " + std::to_string(v.strength) + " " + std::to_string(v.tenths) + " 1";
}

std::string SkillCaption(int item) {
  const int tenths = SkillOfItem(item).tenths;
  // The "0." form suits just the values 2 and 5; the other times are whole seconds.
  const std::string seconds =
      tenths % 10 == 0 ? std::to_string(tenths / 10) : "0." + std::to_string(tenths);
  return "Level " + std::to_string(item + 1) + " - " + seconds + " sec";
}

std::string UsageCommand(int usage, int processors) {
  const std::string threads = "mt = " + std::to_string(processors);
  switch (usage) {
    case 0: return "mt = 1\nadaptive 1M 1M 4M 1M 1M\nphash 1M";
    case 1: return threads + "\nadaptive 10M 4M 32M 1M 8M\nphash 8M";
    case 2: return threads + "\nadaptive 80M 4M 256M 1M 64M\nphash 64M";
    default: return {};
  }
}

}  // namespace omblechess
