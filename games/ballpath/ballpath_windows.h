#pragma once

namespace ballpath {

// Registers the windows of the ball-path level game with the shell.
void RegisterBallpathWindows();

}  // namespace ballpath
