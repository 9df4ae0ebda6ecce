/*
 * Ties the network guard's callback to the run of the test program: it is set before the first
 * test, turns each reported violation into a non-fatal test failure, and is cleared at the end.
 */
#include "support/loopback_guard_listener.h"

#include "net/loopback_guard.h"

namespace shell_test {

void LoopbackGuardListener::OnTestProgramStart(const ::testing::UnitTest&) {
  net::SetLoopbackGuard([](const net::LoopbackViolation& violation) {
    ADD_FAILURE() << "network traffic outside loopback: " << violation.operation.toStdString() << " aimed at "
                  << violation.target.toStdString();
  });
}

void LoopbackGuardListener::OnTestProgramEnd(const ::testing::UnitTest&) { net::SetLoopbackGuard(nullptr); }

// GoogleTest owns the appended listener and deletes it, so nothing here does.
void InstallLoopbackGuard() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new LoopbackGuardListener);
}

}  // namespace shell_test
