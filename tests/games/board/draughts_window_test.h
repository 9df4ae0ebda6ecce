#pragma once
// What the tests of the draughts windows share: the board group registered, a window opened
// by its title with no pauses in the computer's turns, clicks on the board's cells and on
// "Continue", options chosen, sounds counted, the colour a cell shows, and a screenshot
// written into the folder QUENDARA_SCREENSHOTS names.
#include "games/board/board_windows.h"
#include "games/board/draughts/draughts_window.h"
#include "shell/art/picture_surface.h"
#include "support/window_test.h"

#include <QAction>
#include <QDir>
#include <QTest>

#include <algorithm>

namespace draughts_test {

template <class Window>
class DraughtsWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    board::RegisterBoardWindows();
    main.show();
  }

  Window* openTitle(const QString& title) {
    Window* w = open<Window>(title);
    if (w) w->setStepMs(0);
    return w;
  }
  void clickCell(Window* w, draughts::Cell cell) { shell_test::Click(child("picBoard"), w->cellPoint(cell)); }
  void clickContinue() { QTest::mouseClick(child("cmdCont"), Qt::LeftButton, {}, QPoint(20, 10)); }
  void choose(const char* item) { action(item)->trigger(); }
  int played(int sound) const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound)); }
  int clicks() const { return played(shell::SND_CLICK); }
  // The colour of the centre of a board cell as the window shows it.
  QRgb shownAt(Window* w, draughts::Cell cell) {
    const QPoint at = w->cellPoint(cell);
    return child<shell::PictureSurface>("picBoard")->pixelAt(at.x(), at.y());
  }
  void screenshot(QWidget* w, const char* name) {
    const QByteArray folder = qgetenv("QUENDARA_SCREENSHOTS");
    if (!folder.isEmpty()) w->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name)));
  }
};

}  // namespace draughts_test
