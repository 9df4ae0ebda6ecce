#pragma once
// The Yamb window open in the test shell, with a fixed random source and timer.
#include "games/yamb/yamb/yamb_window.h"
#include "games/yamb/yamb_windows.h"
#include "support/window_test.h"

#include <QCoreApplication>
#include <QMenu>

namespace yamb_test {

class YambWindowFixture : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    yamb::RegisterYambWindows();
    main.show();
    window = open<yamb::frmYamb>(QStringLiteral("Druvo Yamb (Net+)"));
    ASSERT_NE(window, nullptr);
    window->setRandom(&random);
    window->setTimerMicros([] { return std::int64_t(3); });
  }
  yamb::YambGame& g() { return window->turns().game; }
  // Runs the event loop until the window's chain of throws or its test is over.
  void Settle() {
    for (int i = 0; i < 1000000 && (window->rolling() || window->testRunning()); ++i) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }
  bool MenuEnabled(const char* name) {
    window->gameMenu().refresh();
    return child<QMenu>(name)->menuAction()->isEnabled();
  }

  yamb::frmYamb* window = nullptr;
  shell::RandomSource random{11};
};

}  // namespace yamb_test
