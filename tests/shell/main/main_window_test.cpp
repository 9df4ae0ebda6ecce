/*
 * Runs the whole main window with the real menus and title bar: opening games, popping menus,
 * closing the program and painting the caption. "Hanoi" is registered as a small window that
 * counts its closes and exits, and the quit hook only counts, so tests can see how often each step
 * ran. An opened game replaces the one before it, whose widget stays until the deferred deletes
 * are delivered. The last two tests paint a caption on a title bar of their own, without a main
 * window.
 */
#include "shell/art/art.h"
#include "shell/main/caption_painter.h"
#include "shell/window/caption_status.h"
#include "shell/window/game_host.h"
#include "shell/window/game_registry.h"
#include "shell/window/game_table.h"
#include "shell/window/game_window.h"
#include "shell/window/globals.h"
#include "shell/main/display_modes.h"
#include "shell/main/main_window.h"
#include "shell/main/screen_modes.h"
#include "shell/main/title_bar.h"
#include "support/shell_state.h"
#include "support/window_test.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace shell {

namespace {

struct Record {
  int exits = 0;
  int closeEvents = 0;
};
// Global because a game window may be deleted before its counts are read; SetUp clears it for each
// test.
Record gRecord;

// A game window that counts how it is closed.
class ClosingGameWindow : public GameWindow {
 public:
  ClosingGameWindow(const QString& name, QWidget* parent) : GameWindow(name, parent) {
    resize(360, 240);
    // Opening the current position again replaces this window with a new one, so the action
    // retires the very window whose menu it sits in.
    mnuGame()->addAction("New Game", this, [] { OpenGame(gCurPos); });
  }
  void formLoad() override {
    if (SkipGameLoad(objectName())) return;
    gHelpText = "#";
  }
  void exitGame() override { ++gRecord.exits; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++gRecord.closeEvents;
    // The event is only counted here; the base class still has to handle it, or the window would
    // not close as a game does.
    GameWindow::closeEvent(event);
  }
};

using shell_test::PositionOfTitle;

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gRecord = {};
    // Registered before the main window exists, so that opening "Hanoi" creates the counting
    // window.
    RegisterGameWindow("frmHanoi", [](QWidget* parent) { return new ClosingGameWindow("frmHanoi", parent); });
    // Takes the place of ending the program, which would end the test run too.
    hooks_.quit = [this] { ++quits_; };
    main_ = std::make_unique<MDIfrmMain>(hooks_);
    main_->show();
  }
  void TearDown() override {
    // The main window goes first, together with a counting window it may still hold, and only then
    // is the registration taken back.
    main_.reset();
    UnregisterGameWindow("frmHanoi");
  }
  void OpenByMenu(int position) {
    for (QMenu* submenu : main_->mainMenu().gameSubmenus())
      for (QAction* item : submenu->actions())
        if (item->data().toInt() == position) {
          // Emits the submenu's signal itself, which runs the main window's handler without
          // popping the menu up. The item is found by the table position kept in its data.
          emit submenu->triggered(item);
          return;
        }
    ADD_FAILURE() << "no menu item for position " << position;
  }

  shell_test::ShellSandbox sandbox_;
  MainWindowHooks hooks_;
  std::unique_ptr<MDIfrmMain> main_;
  int quits_ = 0;
  // Declared after sandbox_, so the title is looked up when the sandbox already stands.
  const int hanoi_ = PositionOfTitle("Hanoi");
};

TEST_F(MainWindowTest, EveryMenuItemOpensItsWindowSizedInsideTheMainWindowAndTitlesTheCaption) {
  const auto& submenus = main_->mainMenu().gameSubmenus();
  std::vector<int> sizes;
  for (QMenu* submenu : submenus) sizes.push_back(static_cast<int>(submenu->actions().size()));
  // The sizes add up to 151, the 147 logic and 4 arcade games named in the "About" text.
  EXPECT_EQ(sizes, (std::vector<int>{23, 22, 21, 19, 18, 17, 16, 15}));

  // As at start-up: the main window fits itself once the first game is shown.
  OpenByMenu(hanoi_);
  main_->fitAroundGame(1, true);
  for (int position = 0; position < gGameCount; ++position) {
    OpenByMenu(position);
    GameWindow* game = CurrentGameWindow();
    ASSERT_NE(game, nullptr) << position;
    const QString title = gTitles[gPosToIndex[position]];
    EXPECT_EQ(CurrentGameTitle(), title);
    EXPECT_EQ(game->objectName(), gCurForm);
    EXPECT_EQ(game->parentWidget(), main_.get());
    EXPECT_TRUE(game->isVisible()) << title.toStdString();
    EXPECT_EQ(CaptionModel::instance().line().text, title);
    // The main window is as wide as the game and 20 pixels higher, the height of the title bar.
    EXPECT_EQ(main_->size(), game->size() + QSize(0, 20)) << title.toStdString();
    EXPECT_EQ(game->pos(), CenteredGamePos(main_->size(), game->size()));
    EXPECT_TRUE(main_->gameButton().isEnabled());
    EXPECT_EQ(main_->titleBar().width(), main_->width() - 1);
    EXPECT_EQ(main_->childAt(30, 10), &main_->gameButton());  // the bar is never covered
    // Deletes the window just replaced, so the loop does not pile up one window per game.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(MainWindowTest, TheTitleBarButtonsPopTheMainAndGameMenusBelowTheBar) {
  OpenByMenu(hanoi_);
  QTest::mouseClick(&main_->mainButton(), Qt::LeftButton, {}, {5, 5});
  QMenu* mainMenu = main_->mainMenu().menu();
  EXPECT_TRUE(mainMenu->isVisible());
  // The main menu opens at the lower edge of the 20-pixel bar, and the game menu at the same
  // height but 20 pixels further right, under its own button.
  EXPECT_EQ(mainMenu->pos(), main_->mapToGlobal(QPoint(0, 20)));
  mainMenu->hide();

  QPointer<GameWindow> game = CurrentGameWindow();
  QTest::mouseClick(&main_->gameButton(), Qt::LeftButton, {}, {5, 5});
  QMenu* gameMenu = game->mnuGame();
  EXPECT_TRUE(gameMenu->isVisible());
  EXPECT_EQ(gameMenu->pos(), main_->mapToGlobal(QPoint(20, 20)));
  shell_test::SaveShot(main_.get(), "main_window_game_menu.png");

  // "New Game" from the popped menu retires the window the menu belongs to.
  gameMenu->actions().front()->trigger();
  gameMenu->hide();
  // The old window must outlive its own menu action, so it is deleted only here, after the action
  // has returned.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(game);
  ASSERT_NE(CurrentGameWindow(), nullptr);
  // One exit for the retired window; its successor is open and has not been left.
  EXPECT_EQ(gRecord.exits, 1);

  // A game that locks its menu locks the button too.
  EnableGameMenu(false);
  EXPECT_FALSE(main_->gameButton().isEnabled());
  // Called directly, because a disabled button gets no clicks: the handler has to refuse by itself
  // too.
  main_->picGameClick();
  EXPECT_FALSE(CurrentGameWindow()->mnuGame()->isVisible());
  EnableGameMenu(true);
  EXPECT_TRUE(main_->gameButton().isEnabled());
}

TEST_F(MainWindowTest, InAFullScreenModeBothMenusOpenUnderTheirButtonsOnTheStage) {
  OpenByMenu(hanoi_);
  SetDisplayGeometry(QRect(0, 0, 1280, 800));
  ScreenModeHost host = WidgetScreenModeHost(main_.get());
  // PlaceFullScreen works through this host, so its frame refresh is led to the main window under
  // test.
  host.refreshFrame = [this](bool keepBackground) { main_->refreshFrame(keepBackground); };
  SetScreenModeHost(host);
  for (int mode : {3, 5, 7}) {
    gScreenMode = static_cast<std::int16_t>(mode);
    PlaceFullScreen();
    main_->refreshFrame(false);
    const QRect stage = FullScreenStage();
    ASSERT_FALSE(stage.isEmpty()) << mode;
    // With a stage at the origin the positions below would also match a menu placed without regard
    // to the stage.
    ASSERT_NE(stage.topLeft(), QPoint(0, 0)) << mode;
    EXPECT_EQ(main_->titleBar().pos(), stage.topLeft()) << mode;

    QTest::mouseClick(&main_->mainButton(), Qt::LeftButton, {}, {5, 5});
    QMenu* mainMenu = main_->mainMenu().menu();
    EXPECT_TRUE(mainMenu->isVisible()) << mode;
    EXPECT_EQ(mainMenu->pos(), main_->mapToGlobal(stage.topLeft() + QPoint(0, 20))) << mode;
    mainMenu->hide();
    QTest::mouseClick(&main_->gameButton(), Qt::LeftButton, {}, {5, 5});
    QMenu* gameMenu = CurrentGameWindow()->mnuGame();
    EXPECT_TRUE(gameMenu->isVisible()) << mode;
    EXPECT_EQ(gameMenu->pos(), main_->mapToGlobal(stage.topLeft() + QPoint(20, 20))) << mode;
    gameMenu->hide();
  }
  // The host's lambda holds this fixture, and mode, sizes and geometry are global, so all are
  // reset before the next test.
  SetScreenModeHost({});
  SetDisplayGeometry({});
  gScreenMode = 0;
  gMainW = gMainH = 0;
  gDisplayChanged = false;
}

TEST_F(MainWindowTest, TheTitleBarButtonsSayWhatTheyAreInTheirTips) {
  EXPECT_EQ(main_->mainButton().toolTip(), "Main menu");
  EXPECT_EQ(main_->gameButton().toolTip(), "Game menu");
  // The bar takes the presses on minimise and exit, so it shows their tips itself.
  DrawnTitleBar& bar = main_->titleBar();
  for (auto [button, tip] : {std::pair{&bar.minButton(), "Minimise"}, {&bar.exitButton(), "Exit"}}) {
    const QPoint at = button->geometry().center();
    // The help event is sent to the bar at the centre of the button, the way the bar would get it
    // from the mouse.
    QHelpEvent help(QEvent::ToolTip, at, bar.mapToGlobal(at));
    QCoreApplication::sendEvent(&bar, &help);
    EXPECT_EQ(QToolTip::text(), tip);
    QToolTip::hideText();
  }
}

// Three ways to end the program that must all lead through the same closing steps, each of them
// exactly once.
enum class WayOut { kExitButton, kWindowManager, kExitCommand };

class MainWindowWayOut : public MainWindowTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(MainWindowWayOut, ClosesTheOpenGameOnceAndEndsTheProgram) {
  OpenByMenu(hanoi_);
  QPointer<GameWindow> game = CurrentGameWindow();
  DrawnTitleBar& bar = main_->titleBar();
  switch (GetParam()) {
    case WayOut::kExitButton:
      // The press alone must close the window; no release follows.
      QTest::mousePress(&bar, Qt::LeftButton, {}, bar.exitButton().geometry().center());
      break;
    case WayOut::kWindowManager:
      // close() sends the same close event that a window manager's request does.
      main_->close();
      break;
    case WayOut::kExitCommand:
      main_->picExitClick();
      main_->picExitClick();  // a second press while closing does nothing more
      break;
  }
  EXPECT_FALSE(main_->isVisible());
  EXPECT_EQ(gRecord.closeEvents, 1);
  EXPECT_EQ(gRecord.exits, 1);
  EXPECT_EQ(quits_, 1);
  EXPECT_TRUE(gShellClosing);
  // The game stops being the current one at once, but its widget lasts until the deferred deletes
  // below.
  EXPECT_EQ(CurrentGameWindow(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(game);
  main_->close();  // the program is already ending
  EXPECT_EQ(quits_, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, MainWindowWayOut,
                         ::testing::Values(WayOut::kExitButton, WayOut::kWindowManager, WayOut::kExitCommand));

TEST_F(MainWindowTest, TheCaptionLineFollowsTheStatusOfTheOpenGame) {
  OpenByMenu(hanoi_);
  SetCaptionStatus("M 12 :-)");
  const QImage bar = main_->titleBar().image();
  // The closing smiley is not printed but drawn as a face. The text before it is "Hanoi - M 12 "
  // with its last space, and that width gives the face's position.
  const QSize textSize = main_->titleBar().textSize("Hanoi - M 12 ");
  // The happy face sits right after the printed text; its key colour shows the bar through.
  const QImage& face = ArtPicture("minesweeper/imgFaces/0");
  const int faceX = kCaptionTextX + textSize.width();
  int facePixels = 0;
  for (int y = 0; y < kCaptionSmileySize; ++y)
    for (int x = 0; x < kCaptionSmileySize; ++x)
      if ((face.pixel(x, y) & 0xFFFFFF) != 0xC0C0C0) {
        ++facePixels;
        EXPECT_EQ(bar.pixel(faceX + x, y), face.pixel(x, y));
      }
  // Makes sure the loop compared something: a face made up of the key colour alone would pass it
  // without a single check.
  EXPECT_GT(facePixels, 100);
  shell_test::SaveShot(main_.get(), "main_window_caption.png");
}

// A small game's long final line in the narrowest main window: every letter and the face end
// left of the bar's buttons, the letters narrowed rather than the line cut short.
TEST(CaptionPainter, ALongLineFitsLeftOfTheButtons) {
  DrawnTitleBar bar;
  PaintTitleBar(bar, 290, true);
  // The line may reach up to 2 pixels left of the minimise button, the first of the bar's buttons.
  const int right = bar.minButton().x() - 2;
  const QFont font = bar.surfaceFont();
  for (const char* status : {"S 337 - Game Over", "L 12 - M 1234 - Time 05:33 :-)"}) {
    const CaptionLine line = ComposeCaptionLine("Trenwyk 2048", status);
    // Guards the test itself: a line that fits as it stands would show nothing about narrowing.
    ASSERT_GT(bar.textSize(line.text).width(), right - kCaptionTextX) << "the line is too long as it stands";
    const QRect face = DrawCaptionLine(bar, line, right);
    // The rightmost black pixel marks the end of the ink. It must lie left of the limit, but less
    // than 40 pixels from it, since a line cut short would end much earlier.
    int lastInk = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = kCaptionTextX; x < bar.pixelWidth(); ++x)
        if ((bar.pixelAt(x, y) & 0xFFFFFF) == 0x000000) lastInk = std::max(lastInk, x);
    EXPECT_LT(lastInk, right) << status;
    EXPECT_GT(lastInk, right - 40) << "the letters are narrowed, not cut short: " << status;
    if (!face.isEmpty()) EXPECT_LE(face.right(), right) << status;
    bar.resize(bar.pixelWidth(), 20);
    shell_test::SaveShot(&bar, face.isEmpty() ? "caption-long-line.png" : "caption-long-line-smiley.png");
  }
  // The narrowed font serves one line only; left in place it would also narrow the short lines
  // after it.
  EXPECT_EQ(bar.surfaceFont(), font) << "the bar's own font is left as it was";
}

// The painter on its own: a bar painted as the main window paints it.
TEST(CaptionPainter, PrintsTheTextWithItsShadowAndTheFaceOnlyForAClosingSmiley) {
  DrawnTitleBar bar;
  PaintTitleBar(bar, 400, true);
  // Taken before any line is drawn, as the measure for whether the bar behind an old line is
  // restored.
  const QImage clean = bar.image();
  struct Case {
    const char* status;
    CaptionSmiley smiley;
  } cases[] = {{"M 12 :-)", CaptionSmiley::kHappy}, {":-(", CaptionSmiley::kSad}, {"M 7 :-) ", CaptionSmiley::kNone},
               {"", CaptionSmiley::kNone}};
  for (const Case& c : cases) {
    const CaptionLine line = ComposeCaptionLine("Hanoi", c.status);
    ASSERT_EQ(line.smiley, c.smiley);
    const QRect face = DrawCaptionLine(bar, line);
    const int textRight = kCaptionTextX + bar.textSize(line.text).width();
    EXPECT_EQ(face.isEmpty(), c.smiley == CaptionSmiley::kNone) << c.status;
    if (!face.isEmpty()) {
      // The face starts right where the text ends and fills the bar's full height of 20 pixels.
      EXPECT_EQ(face, QRect(textRight, 0, 20, 20));
    }
    // Black letters and their white shadow, and nothing left of the earlier line past them.
    bool black = false, white = false;
    for (int y = 0; y < 20; ++y)
      for (int x = kCaptionTextX; x < textRight; ++x) {
        black |= (bar.pixelAt(x, y) & 0xFFFFFF) == 0x000000;
        white |= (bar.pixelAt(x, y) & 0xFFFFFF) == 0xFFFFFF;
      }
    EXPECT_TRUE(black && white) << c.status;
    // Without a face, 2 pixels are left out after the text for the white shadow, which reaches
    // past the letters.
    const int from = face.isEmpty() ? textRight + 2 : face.right() + 1;
    // The same bar serves all cases, so remains of a longer line would show up here. Row 10 runs
    // through the middle of the letters.
    for (int x = from; x < 300; ++x) ASSERT_EQ(bar.pixelAt(x, 10), clean.pixel(x, 10)) << c.status << " x " << x;
  }
}

}  // namespace

}  // namespace shell
