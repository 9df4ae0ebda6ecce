#pragma once

namespace arcade {

// Registers the windows of the falling-block and arcade games with the shell.
void RegisterArcadeWindows();

}  // namespace arcade
