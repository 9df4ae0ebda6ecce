#pragma once
// What the window tests of the games in the hunt frame share: the games opened through the host with the
// computer's pause taken out, clicks on the shown boxes and on Continue, and a whole game
// played through the window with moves picked by a callback.
#include <QAction>
#include <QMenu>
#include <QTest>

#include <functional>

#include "shell/window/hunt_window.h"
#include "shell/media/skinable_button.h"
#include "shell/art/picture_surface.h"
#include "support/window_test.h"

namespace hunt_test {

// RegisterWindows registers the windows of the game's group.
template <void (*RegisterWindows)()>
class HuntWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { RegisterWindows(); }

  template <class W>
  W* openHunt(const char* title) {
    W* window = open<W>(QString::fromLatin1(title));
    if (window) window->setComputerPauseMs(0);
    return window;
  }
  static void clickBox(hunt::HuntWindow* w, int box) {
    const QRect place = w->boxPlace(box);
    ASSERT_TRUE(place.isValid()) << box;
    shell_test::Click(w->picBoard(), place.center());
  }
  static void pressContinue(hunt::HuntWindow* w) { shell_test::Click(w->cmdCont(), QPoint(20, 10)); }
  void choose(const char* item) { action(item)->trigger(); }
  bool continueShown(hunt::HuntWindow* w) const { return !w->cmdCont()->isHidden(); }
  bool optionsEnabled() const { return current()->mnuOptions()->isEnabled(); }
  std::vector<int>& played() { return sounds->played; }
};

}  // namespace hunt_test
