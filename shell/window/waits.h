#pragma once
// Yielding and waiting on the window thread. Every wait runs the event loop, so input,
// paints and timers are handled while it waits (callers guard re-entry with busy flags),
// and it uses no processor time while nothing happens. A quit request ends every wait.
#include <cstdint>

namespace shell {

void DoEventsNow();      // delivers every pending event now
void DoEventsIfInput();  // the same; returns at once when nothing is pending
void IdleUntilInput();   // blocks until an event arrives, then delivers it

void WaitMs(std::int32_t ms);            // on a fresh timer
void WaitSharedTimer(double ms);         // until gShellTimer, started by the caller, reaches ms
void WaitTimer2(double ms);              // until gShellTimer2, started by the caller, reaches ms

class PerformanceTimer;
void WaitOnTimer(PerformanceTimer& timer, double ms);  // until timer, started by the caller, reaches ms

// Ends every wait at once and asks the event loop to quit.
void RequestQuit();
bool QuitRequested();
// Takes a quit request back. The program never does; a test that asked for one does, so that
// the tests run after it in the same process still wait.
void WithdrawQuitRequest();

}  // namespace shell
