#pragma once
// A message box that nobody in a test answers would wait for its click for ever and hold the
// whole test program: once it has been open for the limit, the guard fails the test that
// showed it, naming the box's prompt, and closes it unanswered, so that the program goes on.
namespace shell_test {

inline constexpr int kUnansweredBoxMs = 10000;

// How long a box may stay open; the guard's own test shortens it.
void SetUnansweredBoxLimit(int ms);
int UnansweredBoxLimit();

// Watches every dialog the program shows (before RUN_ALL_TESTS).
void InstallUnansweredBoxGuard();

}  // namespace shell_test
