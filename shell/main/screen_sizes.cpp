/*
 * Works out window sizes and positions for the screen modes from a mode number, a game's traits
 * and plain sizes. Nothing here changes shared state, but the full-screen answers also read the
 * gHave and gMode globals, which InitMenusAndModes must have filled. Windowed sizes are in twips,
 * 15 to a pixel; full-screen resolutions are in pixels.
 */
#include "shell/main/screen_sizes.h"

#include "shell/window/game_table.h"
#include "shell/window/globals.h"

#include <algorithm>

namespace shell {
namespace {

constexpr QSize k1024x768{1024, 768};
constexpr QSize k1280x720{1280, 720};
constexpr QSize k1024x600{1024, 600};
constexpr QSize k800x600{800, 600};

bool Has(const QString& title, GameTrait trait) { return (GameTraitsOf(title) & trait) != 0; }

}  // namespace

bool IsLargeGame(const QString& title) { return Has(title, kLargeWindow); }

bool PlacedAnewEverySizing(const QString& title) { return Has(title, kPlacedAnewEverySizing); }

QSize WindowedMainTwips(int mode, const QString& title, QSize gameTwips, SideWindowTwips side) {
  int w = gameTwips.width();
  int h = gameTwips.height() + 280;
  if (Has(title, kYambSizing)) {
    if (side.visible) w += side.width - 15;
    // Mode 1 is a fixed 800 x 600 pixels here, whatever the game and its side window measure.
    if (mode == 1) return {12000, 9000};
    return {w - 15, h};
  }
  if (Has(title, kChessSizing)) return {std::max(w, 5250), std::max(h, 5700)};
  if (Has(title, kCardSizing)) {
    w = gameTwips.width() - 15 + (side.visible ? side.width : 0);
    return {std::max(w, 7200), std::max(h, 5400)};
  }
  if (mode == 1) {
    w = std::max(w, 9600);
    h = std::max(h, 7200);
  } else {
    // A game 3000 twips wide is raised to 4350, and the final 15 off leaves 4335, or 289 pixels.
    w = std::max(w, 4350);
  }
  return {w - 15, h};
}

QSize FullScreenResolution(int mode, const QString& title) {
  const bool second = !IsLargeGame(title);
  switch (mode) {
    case 4:
      return second && gHave800x600 ? k800x600 : k1024x768;
    case 5:
      return k1280x720;
    case 6:
      return second && gHave1024x600 ? k1024x600 : k1280x720;
    case 7:
      return second && gHave800x600 ? k800x600 : k1280x720;
    default:
      return k1024x768;
  }
}

QSize ResolutionMarker(QSize resolution) {
  if (resolution == k1024x768 || resolution == k1280x720) return resolution * kTwipsPerPixel;
  return resolution;
}

const DisplayModeRecord& ModeRecordFor(QSize resolution) {
  if (resolution == k1280x720) return gMode1280x720;
  if (resolution == k1024x600) return gMode1024x600;
  if (resolution == k800x600) return gMode800x600;
  return gMode1024x768;
}

QRect CentredOnScreenTwips(QSize sizeTwips, QSize screenTwips, bool atTop) {
  // A window wider than the screen gets a negative left and hangs over both sides equally.
  const int left = (screenTwips.width() - sizeTwips.width()) / 2;
  const int top = atTop ? 0 : (screenTwips.height() - sizeTwips.height()) / 2;
  return {QPoint(left, top), sizeTwips};
}

// 768 pixels are 11520 twips, the last height that still counts as low.
bool LowScreen(int screenHTwips) { return screenHTwips < 11521; }

QRect CentredStage(QSize resolution, QSize windowSize) {
  // A 1280 x 720 stage in a 1024 x 768 window is cut to 1024 x 720 and sits at (0, 24).
  const QSize stage = resolution.boundedTo(windowSize);
  return {QPoint((windowSize.width() - stage.width()) / 2, (windowSize.height() - stage.height()) / 2), stage};
}

}  // namespace shell
