#pragma once

namespace games {

// Registers the windows of every game group the program was built with.
void RegisterAllGameWindows();

}  // namespace games
