// Every test program runs inside a QApplication on the offscreen platform, so that
// the shell's waits, pictures and windows work as they do in the program, with network
// traffic kept on loopback, no message box left waiting for an answer and no answerer left
// waiting for a box once its test has ended.
#include "support/box_answerer.h"
#include "support/loopback_guard_listener.h"
#include "support/unanswered_box_guard.h"

#include <QApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

// The threads that Qt's own objects start and end: its pools' threads (pictures drawn in
// parts, host look-ups) and the network access manager's.
int QtThreadsOfThisProcess() {
  std::error_code error;
  int count = 0;
  for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end; it.increment(error)) {
    std::ifstream comm(it->path() / "comm");
    std::string name;
    if (std::getline(comm, name) && (name == "Thread (pooled)" || name == "QNetworkAccessM")) ++count;
  }
  return count;
}

// Qt ends those threads as its global objects go at exit, and never joins them: a thread
// still ending when the leak check runs holds Qt data that the check, scanning only the
// threads that still run, reports as lost. Registered before the application makes any of
// Qt's global objects, this runs after they have gone (exit runs its handlers last first) and
// before the leak check (registered as the process started), and waits for those threads.
void WaitForQtThreadsToEnd() {
  for (int ms = 0; ms < 2000 && QtThreadsOfThisProcess() > 0; ++ms) QThread::msleep(1);
}

}  // namespace

int main(int argc, char** argv) {
  std::atexit(WaitForQtThreadsToEnd);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  shell_test::InstallLoopbackGuard();
  shell_test::InstallUnansweredBoxGuard();
  shell_test::InstallBoxAnswererListener();
  return RUN_ALL_TESTS();
}
