#pragma once
// What every computer player of the line-up games searches by: a clock that only runs forward
// (the machine's steady clock in the program, a fake one in tests), a stop flag the window
// sets when it or the program closes, and a callback through which the search lets the
// window's input in. A search works on a copy of the game's board, never on the window.
#include <functional>

namespace lineup {

class SearchClock {
 public:
  virtual ~SearchClock() = default;
  // Seconds, with fractions, from any fixed starting point.
  virtual double Seconds() = 0;
};

// The machine's monotonic clock.
SearchClock& SteadySearchClock();

struct SearchHooks {
  std::function<void()> yield;    // lets pending input in; empty for none
  const bool* stop = nullptr;     // once true, the search gives up and plays nothing
  SearchClock* clock = nullptr;   // nullptr: the steady clock

  void Yield() const {
    if (yield) yield();
  }
  bool Stopped() const { return stop && *stop; }
  SearchClock& Clock() const { return clock ? *clock : SteadySearchClock(); }
};

// A yield that lets input in at most once every `interval` seconds of the steady clock: a
// search asks at every position, and one pass of the event loop costs as much as thousands
// of positions.
std::function<void()> ThrottledYield(std::function<void()> yield, double interval = 0.01);

}  // namespace lineup
