#pragma once
// The sizes the screen modes give the main window: plain rules on twips and pixels, read by
// the screen-mode commands.
#include "shell/main/display_modes.h"
#include "shell/media/xpbox_layout.h"  // TwipsToPx

#include <QRect>
#include <QSize>
#include <QString>

namespace shell {

// The card game, Monopoly INT and Falvrin always get the larger full-screen resolution.
bool IsLargeGame(const QString& title);

// A side window beside a game: its visibility and width in twips.
struct SideWindowTwips {
  bool visible = false;
  int width = 0;
};

// The main window around a game in the windowed modes 0 and 1, in twips, from the game
// window's size in twips and its side window (the Yamb table or the card game's chat).
QSize WindowedMainTwips(int mode, const QString& title, QSize gameTwips, SideWindowTwips side);

// The windowed modes place these games anew at every sizing, at the top of a low screen.
bool PlacedAnewEverySizing(const QString& title);

// The display resolution of a full-screen mode (3..7) for that game, in pixels; the second
// resolutions of modes 4, 6 and 7 only when the display offers them (gHave800x600,
// gHave1024x600).
QSize FullScreenResolution(int mode, const QString& title);
// What gMainW and gMainH hold while that resolution is applied.
QSize ResolutionMarker(QSize resolution);
// The display-mode record found at start-up for that resolution.
const DisplayModeRecord& ModeRecordFor(QSize resolution);

inline constexpr QSize kFixedWindowTwips{15360, 10800};  // mode 2: 1024 x 720 pixels

// A window of that size in twips, centred across a screen of screenTwips; at its top
// when atTop, else centred down it too.
QRect CentredOnScreenTwips(QSize sizeTwips, QSize screenTwips, bool atTop);

// A screen at most 768 pixels high.
bool LowScreen(int screenHTwips);

// The full-screen stage of that resolution, centred in a window of windowSize pixels and
// never larger than it.
QRect CentredStage(QSize resolution, QSize windowSize);

}  // namespace shell
