// Every test program runs inside a QApplication on the offscreen platform, so that
// the shell's waits, pictures and windows work as they do in the program, with network
// traffic kept on loopback.
#include "support/loopback_guard_listener.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  shell_test::InstallLoopbackGuard();
  return RUN_ALL_TESTS();
}
