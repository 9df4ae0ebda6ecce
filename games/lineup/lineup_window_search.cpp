/*
 * Ties a search's yielding and stopping to one flag owned by the caller, which must outlive the
 * hooks.
 */
#include "games/lineup/lineup_window_search.h"

#include "shell/window/waits.h"

namespace lineup {

SearchHooks WindowSearchHooks(bool& stop) {
  SearchHooks hooks;
  hooks.yield = ThrottledYield([&stop] {
    shell::DoEventsIfInput();
    if (shell::QuitRequested()) stop = true;
  });
  hooks.stop = &stop;
  return hooks;
}

}  // namespace lineup
