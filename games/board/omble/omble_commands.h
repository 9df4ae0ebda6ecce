#pragma once
// The command texts Omble Chess sends the engine for its options, and the captions that
// name them in the menu.
#include <string>

namespace omblechess {

inline constexpr int kSkillItems = 20;  // "Level 1" .. "Level 20"

struct SkillValues {
  int strength = 0;  // s: 20 .. 100
  int tenths = 0;    // t: the thinking time per move in tenths of a second
};
// The values of the skill item (0 .. 19).
SkillValues SkillOfItem(int item);
// "skill s t 1".
std::string SkillCommand(int item);
// "Level 1 - 0.2 sec" .. "Level 20 - 10 sec".
std::string SkillCaption(int item);

// The lines of resources usage 0 .. 2 for that many processors; an empty line for any other
// usage.
std::string UsageCommand(int usage, int processors);

// What the engine is told as the window closes: one thread and small tables.
inline constexpr const char* kSmallMemoryCommand = "mt = 1\nhash 64K\nhashp 64K\nphash 64K";

}  // namespace omblechess
