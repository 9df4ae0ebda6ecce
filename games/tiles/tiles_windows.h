#pragma once

namespace tiles {

// Registers the windows of the same-image and tile games with the shell.
void RegisterTilesWindows();

}  // namespace tiles
