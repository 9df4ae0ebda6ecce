#pragma once
// For the line-up windows' tests: runs `work` once, from inside the computer's turn, at the
// first moment it lets input in.
#include "games/lineup/lineup_search.h"

#include <functional>
#include <utility>

namespace lineup_test {

inline void DuringSearch(lineup::SearchHooks& hooks, std::function<void()> work) {
  hooks.yield = [yield = hooks.yield, work = std::move(work), done = false]() mutable {
    if (yield) yield();
    if (done) return;
    done = true;
    work();
  };
}

}  // namespace lineup_test
