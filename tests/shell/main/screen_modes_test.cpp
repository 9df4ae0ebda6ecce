/*
 * Checks how the eight screen modes, 0 to 2 windowed and 3 to 7 full-screen, size and place the
 * main window and switch the display. The ScreenModes fixture fakes both ends: SetDisplayGeometry
 * supplies the screen, and a ScreenModeHost of lambdas answers from GameSetup and records orders
 * in FakeMain. A test opens a game, changes the mode and compares that record with globals such as
 * gScreenMode, gMainW and gMainH. Those globals outlive a test, so they are put back afterwards.
 * The last test runs all eight modes against a real widget.
 */
#include "shell/main/display_modes.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "shell/main/main_menu.h"
#include "shell/store/pack_store.h"
#include "shell/main/screen_modes.h"
#include "shell/main/screen_sizes.h"
#include "support/shell_state.h"

#include <QAction>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace shell {

namespace {

// What the main window was asked to do.
struct FakeMain {
  // The last rectangle asked for, windowed or full-screen, in pixels. Tests also move it by hand,
  // as a user dragging the window would.
  QRect geometry;
  bool fullScreen = false;
  QRect screen;
  QRect stage;
  int refreshes = 0;
  int backPaints = 0;
  std::vector<int> cardSizes;  // the card game's window-size command
};

// What the fake host answers about the open game. The lambdas read it when called, so a test can
// change a field between two mode changes without installing the host again.
struct GameSetup {
  QSize size;
  SideWindowState side;
  bool cardLarge = false;
  bool cardOptions = true;
};

// Reads the saved mode back from the pack store. The default of -1 is no mode number, so it tells
// "never saved" apart from a saved mode 0.
int FullScreenP5() {
  return GetPackSetting(QString::fromLatin1(kAppTitle), QStringLiteral("Settings"), QStringLiteral("FullScreenP5"), -1);
}

class ScreenModes : public ::testing::Test {
 protected:
  ScreenModes() : menu(&parent, ScreenHooks()) {}
  static MainMenuHooks ScreenHooks() {
    MainMenuHooks hooks;
    // With the real handler hooked in, triggering a menu item runs the same code as calling
    // mnuScreenSize directly.
    hooks.screenSize = mnuScreenSize;
    return hooks;
  }

  void SetUp() override { useScreen(1280, 800); }
  void TearDown() override {
    // The host's lambdas capture this fixture, so the host is emptied before the fixture goes.
    SetScreenModeHost({});
    SetDisplayGeometry({});
    gScreenMode = 0;
    gMainW = gMainH = 0;
    gDisplayChanged = gRecenter = false;
    gSizeLock = true;
  }

  // Start-up on a screen of that size in pixels, with the host of a fake main window.
  void useScreen(int width, int height) {
    // The screen must be in place before it is measured and before its mode is saved as the one to
    // return to; otherwise both steps would work with the previous screen.
    SetDisplayGeometry(QRect(0, 0, width, height));
    MeasureScreen();
    SaveDisplayMode();
    gMainW = gMainH = 0;
    gDisplayChanged = gRecenter = false;
    gScreenMode = 0;
    ScreenModeHost host;
    host.geometry = [this] { return fake.geometry; };
    host.showNormalAt = [this](const QRect& r) {
      fake.geometry = r;
      fake.fullScreen = false;
    };
    // screen is the whole display, stage the part in its middle that the mode's resolution takes.
    // The window's geometry follows screen, whatever the stage is.
    host.showFullScreen = [this](const QRect& screen, const QRect& stage) {
      fake.geometry = fake.screen = screen;
      fake.stage = stage;
      fake.fullScreen = true;
    };
    host.gameSize = [this] { return game.size; };
    host.yambSideWindow = [this] { return game.side; };
    host.card.chatWindow = [this] { return game.side; };
    host.card.largeWindow = [this] { return game.cardLarge; };
    host.card.optionsEnabled = [this] { return game.cardOptions; };
    host.card.loaded = [] { return true; };
    host.card.rezol_Click = [this](int size) { fake.cardSizes.push_back(size); };
    host.refreshFrame = [this](bool) { ++fake.refreshes; };
    host.paintMainBack = [this] { ++fake.backPaints; };
    // The host goes in before the menu is set up, so that a query made during the set-up is
    // answered by the fake.
    SetScreenModeHost(host);
    InitMenusAndModes(menu);
  }

  // The game of that title is open and shown, its window of that size in pixels.
  void openGame(const char* title, QSize size, SideWindowState side = {}) {
    // gCurPos is a position in the game order, not an index into gTitles, hence the conversion.
    // The assertion below catches a title that is not in the table, but it leaves only this
    // helper: the calling test goes on.
    for (int index = 0; index < gGameCount; ++index)
      if (gTitles[index] == QLatin1String(title)) gCurPos = PositionOfGame(index);
    ASSERT_EQ(CurrentGameTitle(), QLatin1String(title));
    game.size = size;
    game.side = side;
    gGameShown = true;
  }
  // The shell's step after opening a game.
  void refitAfterOpening() {
    // The size lock is on at rest and is lifted only around the resize.
    gSizeLock = false;
    ResizeMainToGame(0);
    gSizeLock = true;
  }
  bool enabled(int mode) { return menu.item(QStringLiteral("mnuScreenSize%1").arg(mode))->isEnabled(); }
  bool checked(int mode) { return menu.item(QStringLiteral("mnuScreenSize%1").arg(mode))->isChecked(); }

  // The order matters: menu is built on parent, so parent comes first, and the sandbox is made
  // before both and destroyed after them.
  shell_test::ShellSandbox sandbox;
  QWidget parent;
  MainMenu menu;
  FakeMain fake;
  GameSetup game;
};

TEST_F(ScreenModes, FullScreenItemsFollowWhatTheScreenHolds) {
  struct Case {
    int width, height;
    // Modes 4, 6 and 7 change resolution with the game, so an item needs room for the larger one.
    // On 1280 x 720, mode 4 is disabled although 800 x 600 fits, because its large games take 1024
    // x 768.
    bool items[5];  // modes 3..7
    bool have800x600, have1024x600;
  };
  const Case cases[] = {
      {1280, 800, {true, true, true, true, true}, true, true},
      {1920, 1080, {true, true, true, true, true}, true, true},
      {1024, 768, {true, true, false, false, false}, true, false},
      {1280, 720, {false, false, true, true, true}, true, true},
      {1000, 700, {false, false, false, false, false}, false, false},
  };
  for (const Case& c : cases) {
    useScreen(c.width, c.height);
    for (int mode = 0; mode < 3; ++mode) EXPECT_TRUE(enabled(mode));
    for (int mode = 3; mode < 8; ++mode) EXPECT_EQ(enabled(mode), c.items[mode - 3]) << c.width << "x" << c.height << " mode " << mode;
    EXPECT_EQ(gHave800x600, c.have800x600) << c.width;
    EXPECT_EQ(gHave1024x600, c.have1024x600) << c.width;
  }
}

TEST_F(ScreenModes, StartUpSetsTheCommonCheckMarksFromTheirGlobals) {
  gSoundOn = false;
  gMultiInstance = true;
  gRounded = false;
  InitMenusAndModes(menu);
  EXPECT_FALSE(menu.item(QStringLiteral("mnuSound"))->isChecked());
  EXPECT_TRUE(menu.item(QStringLiteral("mnuAmi"))->isChecked());
  EXPECT_FALSE(menu.item(QStringLiteral("mnuRounded"))->isChecked());
  // TearDown does not touch these three, so they are put back here for the tests that follow.
  gSoundOn = gRounded = true;
  gMultiInstance = false;
}

TEST_F(ScreenModes, WindowedModesSizeTheMainWindowAroundEachGame) {
  struct Case {
    int mode;
    const char* title;
    QSize game;  // pixels
    // An open side window widens mode 0: 200 pixels add 3000 twips to Corvane Pro (9585 to 12585),
    // while 187 add 2790 to Druvo Yamb, one pixel less than 187 * 15. Mode 1 keeps Druvo Yamb at
    // 12000 x 9000 either way.
    SideWindowState side;
    QSize main;  // twips
  };
  // There are 15 twips to the pixel. Mahjong at 900 x 700 gives 900 * 15 - 15 = 13485 across and
  // 700 * 15 + 280 = 10780 down. At 300 x 200, mode 1 falls back on its least size of 9585 x 7200;
  // at 200 x 100, mode 0 holds the width at 4335 but lets the height shrink to 1780.
  const Case cases[] = {
      {1, "Mahjong", {300, 200}, {}, {9585, 7200}},
      {1, "Mahjong", {900, 700}, {}, {13485, 10780}},
      {0, "Mahjong", {200, 100}, {}, {4335, 1780}},
      {0, "Mahjong", {800, 500}, {}, {11985, 7780}},
      {1, "Druvo Yamb (Net+)", {600, 400}, {true, 187}, {12000, 9000}},
      {1, "Druvo Yamb (Net+)", {900, 700}, {}, {12000, 9000}},
      {0, "Druvo Yamb (Net+)", {600, 400}, {}, {8985, 6280}},
      {0, "Druvo Yamb (Net+)", {600, 400}, {true, 187}, {11775, 6280}},
      {0, "Omble Chess", {300, 300}, {}, {5250, 5700}},
      {1, "Ruvik Chess", {400, 420}, {}, {6000, 6580}},
      {0, "Corvane Pro (Net+)", {300, 200}, {}, {7200, 5400}},
      {1, "Corvane Pro (Net+)", {640, 480}, {}, {9585, 7480}},
      {0, "Corvane Pro (Net+)", {640, 480}, {true, 200}, {12585, 7480}},
  };
  for (const Case& c : cases) {
    openGame(c.title, c.game, c.side);
    mnuScreenSize(c.mode);
    EXPECT_EQ(QSize(gMainW, gMainH), c.main) << c.title << " mode " << c.mode;
    EXPECT_EQ(fake.geometry.size(), QSize(TwipsToPx(c.main.width()), TwipsToPx(c.main.height()))) << c.title;
    EXPECT_FALSE(fake.fullScreen);
  }
}

TEST_F(ScreenModes, WindowedPlacementCentresAndPutsLargeGamesAtTheTopOfALowScreen) {
  openGame("Mahjong", {300, 200});
  mnuScreenSize(1);
  EXPECT_EQ(fake.geometry, QRect(320, 160, 639, 480));  // (19200 - 9585) / 2 twips across

  // The same mode chosen again places the moved window anew.
  fake.geometry.moveTo(5, 7);
  mnuScreenSize(1);
  EXPECT_EQ(fake.geometry.topLeft(), QPoint(320, 160));

  // A game that grows keeps the window's corner.
  fake.geometry.moveTo(5, 7);
  game.size = {700, 550};
  refitAfterOpening();
  // 700 * 15 - 15 = 10485 twips make 699 pixels; 550 * 15 + 280 = 8530 make 568.67, rounded to
  // 569. Only choosing a mode centres the window; refitting leaves it where the user put it.
  EXPECT_EQ(fake.geometry, QRect(5, 7, 699, 569));
  EXPECT_EQ(fake.backPaints, 0);
  refitAfterOpening();  // nothing changed: only the background
  EXPECT_EQ(fake.backPaints, 1);

  useScreen(1024, 768);
  openGame("Corvane Pro (Net+)", {800, 600});
  mnuScreenSize(0);
  // Centred, the top would be 75, as for Mahjong at the same size below. Corvane Pro goes to 0
  // instead, while across it is still centred.
  EXPECT_EQ(fake.geometry, QRect(112, 0, 799, 619));
  openGame("Mahjong", {800, 600});
  mnuScreenSize(0);
  EXPECT_EQ(fake.geometry.top(), 75);  // (11520 - 9280) / 2 twips down
}

TEST_F(ScreenModes, FixedWindowStandsAtTheTopOfA768HighScreenElseCentred) {
  openGame("Mahjong", {300, 200});
  mnuScreenSize(2);
  // (1280 - 1024) / 2 = 128 and (800 - 720) / 2 = 40. The game's own size plays no part in this
  // mode.
  EXPECT_EQ(fake.geometry, QRect(128, 40, 1024, 720));
  EXPECT_EQ(QSize(gMainW, gMainH), QSize(15360, 10800));
  useScreen(1024, 768);
  openGame("Mahjong", {300, 200});
  mnuScreenSize(2);
  EXPECT_EQ(fake.geometry, QRect(0, 0, 1024, 720));
  useScreen(1366, 768);
  openGame("Mahjong", {300, 200});
  mnuScreenSize(2);
  // Across, (1366 - 1024) / 2 = 171 still centres the window; down, the 24 pixels that centring
  // would give are not applied.
  EXPECT_EQ(fake.geometry, QRect(171, 0, 1024, 720));
}

TEST_F(ScreenModes, FullScreenModesCoverTheScreenWithACentredStageOfTheirResolution) {
  struct Case {
    int mode;
    const char* title;
    QSize resolution;
    // What gMainW and gMainH hold in a full-screen mode. 800 x 600 and 1024 x 600 stand there in
    // pixels, the other resolutions in twips, so 1024 x 768 reads 15360 x 11520.
    QSize marker;
  };
  const Case cases[] = {
      {3, "Mahjong", {1024, 768}, {15360, 11520}},     {3, "Monopoly INT", {1024, 768}, {15360, 11520}},
      {4, "Mahjong", {800, 600}, {800, 600}},          {4, "Falvrin", {1024, 768}, {15360, 11520}},
      {5, "Mahjong", {1280, 720}, {19200, 10800}},     {6, "Mahjong", {1024, 600}, {1024, 600}},
      {6, "Corvane Pro (Net+)", {1280, 720}, {19200, 10800}},
      {7, "Mahjong", {800, 600}, {800, 600}},          {7, "Monopoly INT", {1280, 720}, {19200, 10800}},
  };
  for (const Case& c : cases) {
    openGame(c.title, {500, 400});
    mnuScreenSize(c.mode);
    EXPECT_TRUE(fake.fullScreen) << c.mode;
    EXPECT_EQ(fake.screen, QRect(0, 0, 1280, 800));
    EXPECT_EQ(fake.stage.size(), c.resolution) << c.title << " mode " << c.mode;
    EXPECT_EQ(fake.stage.center(), QRect(0, 0, 1280, 800).center());
    EXPECT_EQ(FullScreenStage(), fake.stage);
    EXPECT_EQ(QSize(gMainW, gMainH), c.marker) << c.title << " mode " << c.mode;
    EXPECT_EQ(QSize(CurrentDisplayMode().width, CurrentDisplayMode().height), c.resolution);
    EXPECT_TRUE(gDisplayChanged);
    EXPECT_EQ(FullScreenP5(), c.mode);
  }
}

TEST_F(ScreenModes, ModesFourSixAndSevenFollowTheLargeGamesAndLeavingRestoresTheDisplay) {
  openGame("Mahjong", {500, 400});
  mnuScreenSize(4);
  EXPECT_EQ(fake.stage.size(), QSize(800, 600));
  // Taken after the mode change, so that the later figures count only frames caused by a change of
  // game.
  const int refreshes = fake.refreshes;
  openGame("Monopoly INT", {900, 700});
  // openGame only changes what the fake answers; the refit is what moves the display to the 1024 x
  // 768 of Monopoly INT.
  refitAfterOpening();
  EXPECT_EQ(CurrentDisplayMode().width, 1024);
  EXPECT_EQ(fake.stage.size(), QSize(1024, 768));
  EXPECT_EQ(fake.refreshes, refreshes + 1);
  openGame("Mahjong", {500, 400});
  refitAfterOpening();
  EXPECT_EQ(CurrentDisplayMode().width, 800);
  refitAfterOpening();  // same game again: no new frame
  EXPECT_EQ(fake.refreshes, refreshes + 2);

  mnuScreenSize(0);
  EXPECT_FALSE(gDisplayChanged);
  EXPECT_FALSE(fake.fullScreen);
  EXPECT_TRUE(FullScreenStage().isEmpty());
  // The width saved when the screen was set up comes back, not the 1024 that was in force before
  // the last switch.
  EXPECT_EQ(CurrentDisplayMode().width, 1280);
  EXPECT_EQ(fake.geometry, QRect(390, 191, 499, 419));
}

TEST_F(ScreenModes, ASavedModeTheScreenCannotHoldStillCoversTheScreen) {
  useScreen(1024, 768);
  openGame("Mahjong", {500, 400});
  screenSize(5);  // start-up: applied, not saved
  // Still -1, so nothing was written: screenSize applies a mode, while mnuScreenSize also saves
  // it.
  EXPECT_EQ(FullScreenP5(), -1);
  EXPECT_EQ(CurrentDisplayMode().width, 1024);  // no 1280 x 720 here: unchanged
  EXPECT_TRUE(fake.fullScreen);
  // The stage of 1280 x 720 is cut to the 1024 pixels there are and centred down: (768 - 720) / 2
  // = 24.
  EXPECT_EQ(fake.stage, QRect(0, 24, 1024, 720));
  screenSize(42);  // not a mode: the first one
  EXPECT_EQ(gScreenMode, 0);
  EXPECT_TRUE(checked(0));
}

TEST_F(ScreenModes, MinimisingLeavesTheFullScreenModeAndRestoringReturnsToIt) {
  openGame("Mahjong", {500, 400});
  mnuScreenSize(3);
  MainWindowMinimising();
  EXPECT_EQ(gMainW, 0);
  EXPECT_EQ(CurrentDisplayMode().width, 1280);
  // The fake does not minimise by itself, so its flag is cleared by hand; after that only a new
  // showFullScreen call can set it.
  fake.fullScreen = false;
  MainWindowResized(true);  // still minimised
  EXPECT_FALSE(fake.fullScreen);
  MainWindowResized(false);
  EXPECT_TRUE(fake.fullScreen);
  EXPECT_EQ(CurrentDisplayMode().width, 1024);
  EXPECT_EQ(QSize(gMainW, gMainH), QSize(15360, 11520));
  MainWindowClosing();
  EXPECT_FALSE(gDisplayChanged);
  EXPECT_EQ(CurrentDisplayMode().width, 1280);
}

TEST_F(ScreenModes, TheCardGameInAVeryLargeWindowRefusesWhileItPlays) {
  openGame("Corvane Pro (Net+)", {1000, 700});
  // Goes through the menu so that check marks change as with a click. A checkable QAction toggles
  // its own mark when triggered, so refusing mode 5 must also leave that item unmarked and mode 2
  // marked.
  menu.item(QStringLiteral("mnuScreenSize2"))->trigger();
  ASSERT_EQ(FullScreenP5(), 2);
  game.cardLarge = true;
  game.cardOptions = false;
  const QRect before = fake.geometry;
  menu.item(QStringLiteral("mnuScreenSize5"))->trigger();
  ASSERT_EQ(sandbox.messages.size(), 1);
  EXPECT_EQ(sandbox.messages[0], QString::fromLatin1(kCardScreenRefusal));
  EXPECT_EQ(gScreenMode, 2);
  EXPECT_TRUE(checked(2));
  EXPECT_FALSE(checked(5));
  EXPECT_EQ(fake.geometry, before);
  EXPECT_EQ(FullScreenP5(), 2);
  EXPECT_TRUE(fake.cardSizes.empty());
  menu.item(QStringLiteral("mnuScreenSize0"))->trigger();  // the smallest mode is always allowed
  EXPECT_EQ(gScreenMode, 0);

  // With its Options enabled the card window first takes its 1024 x 768 size.
  game.cardOptions = true;
  menu.item(QStringLiteral("mnuScreenSize5"))->trigger();
  // Exactly one entry: neither the refused attempt nor the change to mode 0 sent the card game a
  // size.
  EXPECT_EQ(fake.cardSizes, std::vector<int>{2});
  EXPECT_EQ(gScreenMode, 5);
  EXPECT_EQ(FullScreenP5(), 5);
  EXPECT_EQ(sandbox.messages.size(), 1);
}

}  // namespace

namespace {

// A bare main window: the background everywhere and the stage framed, to look at.
class BareMain : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QLinearGradient back(0, 0, 0, height());
    back.setColorAt(0, Qt::white);
    back.setColorAt(1, QColor(64, 64, 64));
    painter.fillRect(rect(), back);
    // Windowed modes leave the stage empty; the whole widget is then framed instead.
    const QRect stage = FullScreenStage().isEmpty() ? rect() : FullScreenStage();
    painter.fillRect(stage.left(), stage.top(), stage.width(), 20, QColor(40, 40, 40));
    painter.setPen(QPen(QColor(42, 133, 161), 2));
    // Drawn in by one pixel, so that the two-pixel pen stays inside the stage.
    painter.drawRect(stage.adjusted(1, 1, -1, -1));
  }
};

}  // namespace

TEST(ScreenModesWidget, EachModeGivesABareMainWindowItsGeometryOn1280x800) {
  shell_test::ShellSandbox sandbox;
  SetDisplayGeometry(QRect(0, 0, 1280, 800));
  MeasureScreen();
  SaveDisplayMode();
  QWidget menuOwner;
  MainMenu menu(&menuOwner);
  BareMain main;
  main.setWindowFlag(Qt::FramelessWindowHint);
  // The widget's own host does the showing and placing; only the game's size and the frame refresh
  // are replaced.
  ScreenModeHost host = WidgetScreenModeHost(&main);
  host.gameSize = [] { return QSize(500, 400); };
  host.refreshFrame = [&main](bool) { main.update(); };
  SetScreenModeHost(host);
  InitMenusAndModes(menu);
  for (int index = 0; index < gGameCount; ++index)
    if (gTitles[index] == QLatin1String("Mahjong")) gCurPos = PositionOfGame(index);
  gGameShown = true;
  main.show();

  const QRect screen(0, 0, 1280, 800);
  const QSize stages[] = {{}, {}, {}, {1024, 768}, {800, 600}, {1280, 720}, {1024, 600}, {800, 600}};
  // For a game of 500 x 400, mode 0 wraps it in 499 x 419, mode 1 uses its least size of 639 x 480
  // because the game needs less, and mode 2 has its fixed size.
  const QRect windowed[] = {{390, 191, 499, 419}, {320, 160, 639, 480}, {128, 40, 1024, 720}};
  const QByteArray shots = qgetenv("QUENDARA_SHOT_DIR");
  for (int mode = 0; mode < 8; ++mode) {
    screenSize(mode);
    if (mode < 3) {
      EXPECT_EQ(main.geometry(), windowed[mode]) << mode;
      EXPECT_TRUE(FullScreenStage().isEmpty());
    } else {
      EXPECT_EQ(main.geometry(), screen) << mode;
      EXPECT_EQ(FullScreenStage().size(), stages[mode]) << mode;
      EXPECT_EQ(FullScreenStage().center(), main.rect().center()) << mode;
    }
    // Pictures are written only when the variable names a folder; the expectations are the same
    // either way.
    if (!shots.isEmpty()) main.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/mode%1.png").arg(mode));
  }
  // No fixture cleans up here, and the host refers to main, a local of this test, so it is dropped
  // before main goes.
  SetScreenModeHost({});
  SetDisplayGeometry({});
  gScreenMode = 0;
  gMainW = gMainH = 0;
  gDisplayChanged = gRecenter = false;
}

}  // namespace shell
