// Every test program runs inside a QApplication on the offscreen platform, so that
// the shell's waits, pictures and windows work as they do in the program, with network
// traffic kept on loopback.
#include "support/loopback_guard_listener.h"

#include <QApplication>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

// The threads of Qt's pools carry this name.
int PoolThreadsOfThisProcess() {
  std::error_code error;
  int count = 0;
  for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end; it.increment(error)) {
    std::ifstream comm(it->path() / "comm");
    std::string name;
    if (std::getline(comm, name) && name == "Thread (pooled)") ++count;
  }
  return count;
}

// Qt scales and draws large pictures on the threads of its global pool. Its waitForDone
// returns once those threads have finished their work, not once they have ended, and they
// are never joined: a thread still ending when the program does holds Qt data that the leak
// check at exit, scanning only the threads that still run, reports as lost. So the program
// ends once those threads are gone. A pool of Qt's own (host look-ups) keeps its idle threads
// until they expire, so the wait also ends once no pool thread has ended for 100 ms.
void EndThePoolsThreads() {
  QThreadPool::globalInstance()->waitForDone();
  int left = PoolThreadsOfThisProcess();
  for (int quietMs = 0; left > 0 && quietMs < 100; ++quietMs) {
    QThread::msleep(1);
    const int now = PoolThreadsOfThisProcess();
    if (now < left) quietMs = 0;
    left = now;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  shell_test::InstallLoopbackGuard();
  const int result = RUN_ALL_TESTS();
  EndThePoolsThreads();
  return result;
}
