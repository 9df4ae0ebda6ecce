#pragma once
// The eight screen modes of the main window and its sizing around the open game: two
// windowed modes that follow the game, one fixed 1024 x 720 window, and five full-screen
// modes. The display's resolution cannot be switched, so a full-screen mode makes the main
// window cover the whole screen and holds a stage of the mode's resolution in its middle;
// the rest of the window shows the background.
//
// The main window reaches these routines through a ScreenModeHost; every hook may stay
// empty (a missing side window reads as hidden).
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace shell {

class MainMenu;

// A side window's visibility and width in pixels.
struct SideWindowState {
  bool visible = false;
  int width = 0;
};

// What the screen modes read from and ask of the card game's window.
struct CardGameHooks {
  std::function<bool()> largeWindow;          // its fourth or fifth window size is checked
  std::function<bool()> optionsEnabled;       // its "Options" are enabled (no game runs)
  std::function<bool()> loaded;               // its window has finished loading
  std::function<void(int)> rezol_Click;        // its window-size command, saving the size
  std::function<SideWindowState()> chatWindow;
};

struct ScreenModeHost {
  std::function<QRect()> geometry;                   // the main window in screen pixels
  std::function<void(const QRect&)> showNormalAt;    // out of full screen, at this geometry
  // Over the whole screen (screen pixels), the stage given in the window's own pixels.
  std::function<void(const QRect& screen, const QRect& stage)> showFullScreen;
  std::function<QSize()> gameSize;                   // the open game window; empty = the host's
  std::function<SideWindowState()> yambSideWindow;
  CardGameHooks card;
  std::function<void(bool keepBackground)> refreshFrame;
  std::function<void()> paintMainBack;               // with gGreyBack
};

void SetScreenModeHost(ScreenModeHost host);
// The card game's window fills its hooks as it loads and empties them as it closes.
void SetCardGameHooks(CardGameHooks hooks);
// The Yamb window's side window, which widens the main window while it is shown.
void SetYambSideWindowHook(std::function<SideWindowState()> read);
// Geometry and window-state hooks for a plain main window; the caller adds the others.
ScreenModeHost WidgetScreenModeHost(QWidget* mainWindow);

// Windowed modes: the main window's size in twips. Full-screen modes and mode 2: the
// marker of the applied resolution ((15360, 11520) 1024 x 768, (19200, 10800) 1280 x 720,
// (1024, 600), (800, 600); mode 2 (15360, 10800)). gMainW 0 forces the next sizing.
extern int gMainW;
extern int gMainH;
extern bool gDisplayChanged;  // a full-screen mode owns the display
extern bool gRecenter;        // the next windowed sizing places the window anew

inline constexpr const char* kCardScreenRefusal =
    "You can't change the screen when Corvane Pro is loaded and submenu 'Options' disabled and very large or "
    "extra large window is chosen and not variable window size in 'Common' submenu.";

// Start-up: the "Common" check marks from their globals, then the full-screen items the
// display offers. Later check marks of the screen items go to this menu.
void InitMenusAndModes(MainMenu& menu);

// The screen-mode command; start-up applies the saved mode through it.
void screenSize(int mode);
// The "Screen" items: the command, then "FullScreenP5" saved.
void mnuScreenSize(int index);

void ApplyScreenMode();
void PlaceFullScreen();
// Windowed modes: sizes the main window around the open game; true when the size stayed.
bool SizeMainWindow(int force);
// After a game opened or changed its own size; force re-fits even when nothing changed.
void ResizeMainToGame(int force);

// The stage of the full-screen mode in the main window's pixels; empty in the other modes.
QRect FullScreenStage();
// What the player sees as the main window, in its own pixels: the stage in a full-screen
// mode, else the whole window (its rect).
QRect VisibleFrame(const QRect& mainRect);

// The main window's minimise button: in a full-screen mode the desktop returns while it
// stays minimised.
void MainWindowMinimising();
// The main window's resize and state changes: a full-screen mode left by minimising comes
// back when the window is restored, and the window keeps covering the screen.
void MainWindowResized(bool minimised);
// The main window's close request: the display back to its start-up mode.
void MainWindowClosing();

}  // namespace shell
