/*
 * Applies one of eight numbered screen modes to the main window and keeps its size in step with
 * the open game. screenSize records an accepted mode in gScreenMode and hands over to
 * ApplyScreenMode; modes 0 and 1 go on through ResizeMainToGame to SizeMainWindow, mode 2 places a
 * fixed window, and modes 3 to 7 cover the screen. gMainW and gMainH remember what was last
 * applied, and setting gMainW to 0 makes the next pass do its work again. The window is moved only
 * through gHost, so SetScreenModeHost has to come before the first mode.
 */
#include "shell/main/screen_modes.h"

#include "shell/main/display_modes.h"
#include "shell/window/game_host.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "shell/main/main_menu.h"
#include "shell/store/pack_store.h"
#include "shell/main/screen_sizes.h"
#include "shell/media/shell_message.h"

#include <QAction>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace shell {

int gMainW = 0;
int gMainH = 0;
bool gDisplayChanged = false;
bool gRecenter = false;

namespace {

constexpr int kModeCount = 8;

ScreenModeHost gHost;
QPointer<MainMenu> gMenu;
QRect gStage;
bool gRestoreAfterMinimise = false;

bool GameOpen() { return !CurrentGameTitle().isEmpty(); }

SideWindowTwips Twips(const std::function<SideWindowState()>& read) {
  if (!read) return {};
  const SideWindowState side = read();
  return {side.visible, side.width * kTwipsPerPixel};
}

QSize GameSizeTwips() {
  QSize size;
  if (gHost.gameSize) {
    size = gHost.gameSize();
  } else if (const QWidget* game = CurrentGameWindow()) {
    size = game->size();
  }
  return size * kTwipsPerPixel;
}

QRect MainGeometry() { return gHost.geometry ? gHost.geometry() : QRect(); }

void ShowNormalAt(const QRect& pixels) {
  gStage = {};
  if (gHost.showNormalAt) gHost.showNormalAt(pixels);
}

// In screen pixels, from twips measured from the screen's top-left corner.
QRect OnScreen(const QRect& twips) { return TwipsToPx(twips).translated(DisplayGeometry().topLeft()); }

void RefreshFrame(bool keepBackground) {
  if (gHost.refreshFrame) gHost.refreshFrame(keepBackground);
}

QAction* ScreenItem(int mode) {
  return gMenu ? gMenu->item(QStringLiteral("mnuScreenSize%1").arg(mode)) : nullptr;
}

void CheckScreenItem(int mode) {
  for (int k = 0; k < kModeCount; ++k)
    if (QAction* item = ScreenItem(k)) item->setChecked(k == mode);
}

void EnableScreenItem(int mode, bool enabled) {
  if (QAction* item = ScreenItem(mode)) item->setEnabled(enabled);
}

// This acts as well as answers: with the card game's large window checked and its options enabled,
// it switches that window to size 2 and lets the change go on. Only a large window with disabled
// options refuses. Mode 0 passes without a check, and an empty optionsEnabled hook counts as
// enabled.
bool CardGameRefusesModeChange(int mode) {
  const CardGameHooks& card = gHost.card;
  if (mode <= 0 || !CurrentGameHas(kCardSizing) || !card.largeWindow || !card.largeWindow()) return false;
  if (card.optionsEnabled && !card.optionsEnabled()) return true;
  if (card.rezol_Click) card.rezol_Click(2);
  return false;
}

}  // namespace

// Replaces the whole host, card and Yamb hooks included, so it must run before a game window
// installs its own; StartQuendara calls it before playRandom opens the starting game.
void SetScreenModeHost(ScreenModeHost host) { gHost = std::move(host); }

void SetCardGameHooks(CardGameHooks hooks) { gHost.card = std::move(hooks); }
void SetYambSideWindowHook(std::function<SideWindowState()> read) { gHost.yambSideWindow = std::move(read); }

ScreenModeHost WidgetScreenModeHost(QWidget* mainWindow) {
  ScreenModeHost host;
  QPointer<QWidget> window(mainWindow);
  host.geometry = [window] { return window ? window->geometry() : QRect(); };
  host.showNormalAt = [window](const QRect& pixels) {
    if (!window) return;
    window->setWindowState(window->windowState() & ~(Qt::WindowFullScreen | Qt::WindowMinimized));
    window->setGeometry(pixels);
  };
  host.showFullScreen = [window](const QRect& screen, const QRect&) {
    if (!window) return;
    const QScreen* real = window->screen();
    // A display that tests stand in for the real one only takes the geometry. Without a
    // window manager the full-screen state alone does not move the window, so the
    // geometry is always set too.
    if (real && real->geometry() == screen) {
      window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
    } else {
      window->setWindowState(window->windowState() & ~(Qt::WindowFullScreen | Qt::WindowMinimized));
    }
    window->setGeometry(screen);
  };
  return host;
}

void InitMenusAndModes(MainMenu& menu) {
  gMenu = &menu;
  const std::pair<const char*, bool> marks[] = {{"mnuSound", gSoundOn},       {"mnuShort", gShortDesc},
                                                {"mnuSort", gSortGames},      {"mnuYear", gHideYear},
                                                {"mnuGradient", gGreyBack},   {"mnuAmi", gMultiInstance},
                                                {"mnuRounded", gRounded}};
  for (const auto& [name, on] : marks)
    if (QAction* item = menu.item(QString::fromLatin1(name))) item->setChecked(on);

  gHave800x600 = gHave1024x600 = false;
  // Modes 3 to 7 start disabled; each then needs its main resolution and, for 4, 6 and 7, the
  // smaller one too. A display with 1024 x 768 and 800 x 600 but no 1280 x 720 gets items 3 and 4
  // only.
  for (int mode = 3; mode < kModeCount; ++mode) EnableScreenItem(mode, false);
  gMode1024x768 = FindDisplayMode(1024, 768, 32);
  gMode1280x720 = FindDisplayMode(1280, 720, 32);
  gMode800x600 = FindDisplayMode(800, 600, 32);
  if (gMode1024x768.found != 0) {
    EnableScreenItem(3, true);
    if (gMode800x600.found != 0) {
      gHave800x600 = true;
      EnableScreenItem(4, true);
    }
  }
  if (gMode1280x720.found != 0) {
    EnableScreenItem(5, true);
    gMode1024x600 = FindDisplayMode(1024, 600, 32);
    if (gMode1024x600.found != 0) {
      gHave1024x600 = true;
      EnableScreenItem(6, true);
    }
    if (gMode800x600.found != 0) {
      gHave800x600 = true;
      EnableScreenItem(7, true);
    }
  }
}

void screenSize(int mode) {
  // A stored mode this program does not know reads as the first one.
  if (mode < 0 || mode >= kModeCount) mode = 0;
  if (CardGameRefusesModeChange(mode)) {
    ShowShellMessage(QString::fromLatin1(kCardScreenRefusal));
    CheckScreenItem(gScreenMode);
    return;
  }
  // Zero matches no recorded size, so ApplyScreenMode does its full work even when the same mode
  // is chosen again.
  gMainW = 0;
  CheckScreenItem(mode);
  gScreenMode = static_cast<std::int16_t>(mode);
  ApplyScreenMode();
}

void mnuScreenSize(int index) {
  screenSize(index);
  // Saves gScreenMode rather than index: a refused change stores the old mode again, and an index
  // of 9 stores 0.
  SavePackSetting(QString::fromLatin1(kAppTitle), QStringLiteral("Settings"), QStringLiteral("FullScreenP5"),
                  static_cast<int>(gScreenMode));
}

void ApplyScreenMode() {
  const int mode = gScreenMode;
  if (mode <= 1) {
    gRecenter = true;
    // With the lock on, a nonzero gMainW would stop ResizeMainToGame(0) at its first check. If no
    // game is shown yet, that call returns anyway and gRecenter stays set for the first unforced
    // sizing that gets through.
    gSizeLock = false;
    ResizeMainToGame(0);
    gSizeLock = true;
    return;
  }
  const QSize previous(gMainW, gMainH);
  QSize marker = kFixedWindowTwips;
  if (mode == 2) {
    gRecenter = false;
    if (GameOpen() && gDisplayChanged) {
      gDisplayChanged = false;
      gMainW = 0;
      RestoreDisplayMode();
    }
    ShowNormalAt(OnScreen(CentredOnScreenTwips(kFixedWindowTwips, {gScreenW, gScreenH}, LowScreen(gScreenH))));
  } else {
    gDisplayChanged = true;
    gRecenter = true;
    const QSize resolution = FullScreenResolution(mode, CurrentGameTitle());
    marker = ResolutionMarker(resolution);
    // In mode 4, going from a large game to a small one changes the marker from (15360, 11520) to
    // (800, 600), if the display offers it, and sets the new record. Between two small games the
    // marker matches and the window is only placed again.
    if (previous != marker) SetDisplayMode(ModeRecordFor(resolution));
    PlaceFullScreen();
  }
  gMainW = marker.width();
  gMainH = marker.height();
  if (marker != previous) RefreshFrame(false);
}

void PlaceFullScreen() {
  if (gScreenMode < 3 || gScreenMode >= kModeCount) return;
  const QRect screen = DisplayGeometry();
  gStage = CentredStage(FullScreenResolution(gScreenMode, CurrentGameTitle()), screen.size());
  if (gHost.showFullScreen) gHost.showFullScreen(screen, gStage);
}

// Records the wanted size in gMainW and gMainH first, then takes one of two ways: an unforced
// sizing that is due for placement centres the window, while the others keep its top-left corner
// and change only its size.
bool SizeMainWindow(int force) {
  if (!gGameShown || (gSizeLock && gMainW != 0 && force == 0)) return false;
  const QString title = CurrentGameTitle();
  const bool card = CurrentGameHas(kCardSizing);
  const QSize game = GameSizeTwips();
  const SideWindowTwips side = card                          ? Twips(gHost.card.chatWindow)
                               : CurrentGameHas(kYambSizing) ? Twips(gHost.yambSideWindow)
                                                             : SideWindowTwips{};
  const QSize size = WindowedMainTwips(gScreenMode, title, game, side);

  const QSize previous(gMainW, gMainH);
  gMainW = size.width();
  gMainH = size.height();
  if (GameOpen() && gDisplayChanged) {
    gDisplayChanged = false;
    gMainW = 0;
    RestoreDisplayMode();
  }
  const bool unchanged = size == previous && previous.width() != 0;

  if (force == 0 && (gRecenter || PlacedAnewEverySizing(title))) {
    gRecenter = false;
    if (unchanged && gSizeLock) return true;
    const bool atTop = LowScreen(gScreenH) && PlacedAnewEverySizing(title);
    ShowNormalAt(OnScreen(CentredOnScreenTwips(size, {gScreenW, gScreenH}, atTop)));
    if (card) RefreshFrame(unchanged);
    return unchanged;
  }

  int width = size.width();
  // Without its chat, the card game's own width is followed even below the 7200-twip minimum: a
  // game 6000 twips wide gives 5985, or 399 pixels. Until the card window says it has loaded, the
  // main window keeps its geometry.
  if (card && !side.visible) {
    if (unchanged || !gHost.card.loaded || !gHost.card.loaded()) return true;
    width = game.width() - 15;
  }
  if (unchanged) return true;
  ShowNormalAt(QRect(MainGeometry().topLeft(), QSize(TwipsToPx(width), TwipsToPx(size.height()))));
  return false;
}

// Modes 2, 3 and 5 have one size whatever the game, so nothing happens for them here.
// ApplyScreenMode calls this only in modes 0 and 1, so the two routines cannot call each other in
// a loop.
void ResizeMainToGame(int force) {
  if (!gGameShown || (gSizeLock && gMainW != 0 && force == 0)) return;
  switch (gScreenMode) {
    case 0:
    case 1:
      if (SizeMainWindow(force)) {
        if (gHost.paintMainBack) gHost.paintMainBack();
      } else {
        RefreshFrame(false);
      }
      break;
    case 4:
    case 6:
    case 7:
      ApplyScreenMode();  // the resolution may depend on the game
      break;
    default:
      break;
  }
}

QRect FullScreenStage() { return gStage; }

QRect VisibleFrame(const QRect& mainRect) {
  return gScreenMode >= 3 && !gStage.isEmpty() ? gStage : mainRect;
}

void MainWindowMinimising() {
  if (gScreenMode < 3) return;
  gRestoreAfterMinimise = true;
  // On return, ApplyScreenMode finds a marker that differs from this zero and sets the display
  // mode again.
  gMainW = 0;
  RestoreDisplayMode();
}

void MainWindowResized(bool minimised) {
  if (minimised || gScreenMode < 3) return;
  // With no game open the flag stays set, and the mode is applied again at the first later resize
  // that finds one.
  if (GameOpen() && gRestoreAfterMinimise) {
    gRestoreAfterMinimise = false;
    ApplyScreenMode();
  }
  PlaceFullScreen();
}

void MainWindowClosing() {
  if (!gDisplayChanged) return;
  gDisplayChanged = false;
  gMainW = 0;
  RestoreDisplayMode();
}

}  // namespace shell
