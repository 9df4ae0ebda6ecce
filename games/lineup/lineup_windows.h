#pragma once

namespace lineup {

// Registers the windows of the line-up, connection and territory games with the shell.
void RegisterLineupWindows();

}  // namespace lineup
