// Every real-time game of the arcade group holds while the player is busy elsewhere: the Help
// window, the game's menu, a modal box. No frame is stepped while one is open, and the game
// goes on by itself once it closes.
#include "games/arcade/arcade_windows.h"
#include "games/arcade/common/realtime_window.h"
#include "shell/main/help_about.h"
#include "shell/media/skinable_button.h"
#include "support/window_test.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>

#include <cctype>
#include <functional>
#include <string>

namespace {

class RealTimeHoldTest : public shell_test::GameWindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  RealTimeHoldTest() {
    arcade::RegisterArcadeWindows();
    main.show();
  }
  ~RealTimeHoldTest() override { shell::CloseHelpWindow(); }
};

// One thing that holds the game: opened, and closed again.
struct Hold {
  const char* what;
  std::function<void(QWidget* game)> open;
  std::function<void()> close;
};

TEST_P(RealTimeHoldTest, StandsStillWhileHelpAMenuOrAModalBoxIsOpenAndGoesOnAfter) {
  // The window once it is open; a game that starts at once may play while it opens.
  arcade::RealTimeWindow* w = nullptr;
  const auto game = [&] { return w ? w : (w = dynamic_cast<arcade::RealTimeWindow*>(current())); };
  QDialog* box = nullptr;
  const Hold holds[] = {
      {"the Help window", [this](QWidget*) { shell::mnuHelp(&main); }, [] { shell::CloseHelpWindow(); }},
      {"the Game menu", [&w](QWidget* game) { w->mnuGame()->popup(game->mapToGlobal(QPoint(4, 4))); },
       [&w] { w->mnuGame()->hide(); }},
      {"a modal box",
       [&box](QWidget* game) {
         box = new QDialog(game);
         box->setModal(true);
         box->show();
       },
       [&box] {
         box->hide();
         box->deleteLater();
       }},
  };
  constexpr int kHeldMs = 200;
  constexpr int kFramesToSee = 3;
  // Run from a timer, so that each step runs in whichever event loop turns: the game's own
  // while it plays, this test's while it is held.
  std::size_t hold = 0;
  bool holding = false, done = false;
  int framesAtHold = 0, framesBefore = 0;
  QElapsedTimer heldFor;
  QTimer script;
  script.setInterval(10);
  QObject::connect(&script, &QTimer::timeout, [&] {
    if (done || !game()) return;
    if (!holding) {
      if (w->framesRun() < framesBefore + kFramesToSee) return;
      if (hold == std::size(holds)) {
        done = true;
        w->stopFrames();
        return;
      }
      holds[hold].open(w);
      holding = true;
      framesAtHold = w->framesRun();
      heldFor.start();
      return;
    }
    if (heldFor.elapsed() < kHeldMs) return;
    EXPECT_EQ(w->framesRun(), framesAtHold) << "a frame was stepped while " << holds[hold].what << " was open";
    holds[hold].close();
    holding = false;
    framesBefore = w->framesRun();
    ++hold;
  });
  script.start();
  ASSERT_NE(dynamic_cast<arcade::RealTimeWindow*>(openGame(QString::fromLatin1(GetParam()))), nullptr);
  if (auto* cont = game()->findChild<shell::ctrl_SkinableButton*>(QStringLiteral("cmdCont")); cont && cont->isVisible())
    shell_test::Click(cont, {10, 10});
  QElapsedTimer deadline;
  deadline.start();
  while (!done && deadline.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 10);
  script.stop();
  EXPECT_TRUE(done) << "the game did not go on after " << (hold < std::size(holds) ? holds[hold].what : "the holds")
                    << (holding ? " (still open)" : "");
  if (holding) holds[hold].close();
}

INSTANTIATE_TEST_SUITE_P(ArcadeWindows, RealTimeHoldTest,
                         ::testing::Values("Panel de Pon", "Grevin", "Tetris", "Dr. Mario", "Jorvalt", "Ulmarsk",
                                           "Bekkaro", "Tozzard", "Harvesk", "Zuma Twisted", "Cambrosk"),
                         [](const auto& info) {
                           std::string name;
                           for (const char c : std::string(info.param))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace
