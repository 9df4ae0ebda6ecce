#pragma once

namespace cards {

// Registers the windows of the card games with the shell.
void RegisterCardsWindows();

}  // namespace cards
