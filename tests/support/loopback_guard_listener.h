#pragma once
// Every test program keeps its network traffic on loopback: the guard of network play is on
// while the tests run, and a target outside loopback fails the test that aimed at it.
#include <gtest/gtest.h>

namespace shell_test {

class LoopbackGuardListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestProgramStart(const ::testing::UnitTest& unitTest) override;
  void OnTestProgramEnd(const ::testing::UnitTest& unitTest) override;
};

// Appends the listener to GoogleTest's listeners (before RUN_ALL_TESTS).
void InstallLoopbackGuard();

}  // namespace shell_test
