#pragma once

namespace yamb {

// Registers the windows of the Yamb dice games with the shell.
void RegisterYambWindows();

}  // namespace yamb
