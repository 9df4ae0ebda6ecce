#pragma once
// The hooks a window's computer player searches by: pending input let in every hundredth of
// a second, and the window's stop flag, which the search also sets once the program is asked
// to quit (the window sets it itself when it closes).
#include "games/lineup/lineup_search.h"

namespace lineup {

SearchHooks WindowSearchHooks(bool& stop);

}  // namespace lineup
