/*
 * Models the display's modes from the screen's geometry instead of switching the hardware. Every
 * size comes from DisplayGeometry, which a set override can replace, and mode searches go through
 * an enumerator that can be replaced as well. Saving, setting and restoring a mode only change
 * records kept here, and a record whose found is 0 counts as no mode.
 */
#include "shell/main/display_modes.h"

#include "shell/window/globals.h"

#include <QGuiApplication>
#include <QScreen>

#include <array>

namespace shell {
namespace {

struct ModeSize {
  int width;
  int height;
};

// The sizes a display commonly offers below its own.
constexpr std::array<ModeSize, 12> kStandardSizes{{{640, 480},
                                                   {800, 600},
                                                   {1024, 600},
                                                   {1024, 768},
                                                   {1152, 864},
                                                   {1280, 720},
                                                   {1280, 800},
                                                   {1280, 1024},
                                                   {1366, 768},
                                                   {1600, 900},
                                                   {1680, 1050},
                                                   {1920, 1080}}};
constexpr int kModelBits = 32;
constexpr int kModelRefresh = 60;

QRect gDisplayOverride;
DisplayModeEnumerator gEnumerator;
DisplayModeRecord gCurrentMode;

DisplayModeRecord ModelMode(int width, int height) {
  DisplayModeRecord mode;
  mode.deviceName = QStringLiteral("DISPLAY1");
  mode.bitsPerPixel = kModelBits;
  mode.width = width;
  mode.height = height;
  mode.refreshRate = kModelRefresh;
  return mode;
}

// The search goes through here, so an installed enumerator replaces the modelled list entirely;
// the two are not merged.
bool NextMode(int index, DisplayModeRecord& mode) {
  return gEnumerator ? gEnumerator(index, mode) : EnumDisplayModes(index, mode);
}

}  // namespace

DisplayModeRecord gSavedMode;
DisplayModeRecord gMode1024x768;
DisplayModeRecord gMode1280x720;
DisplayModeRecord gMode800x600;
DisplayModeRecord gMode1024x600;
bool gHave800x600 = false;
bool gHave1024x600 = false;

// The override wins while it is not empty, so setting an empty rectangle brings back the primary
// screen. Without a screen the result is empty.
QRect DisplayGeometry() {
  if (!gDisplayOverride.isEmpty()) return gDisplayOverride;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->geometry();
  return {};
}

void SetDisplayGeometry(const QRect& pixels) { gDisplayOverride = pixels; }

void MeasureScreen() {
  const QRect display = DisplayGeometry();
  gScreenW = display.width() * kTwipsPerPixel;
  gScreenH = display.height() * kTwipsPerPixel;
}

// Index 0 is the display's own size and higher indices count the standard sizes that fit inside
// it. On a 1280 x 800 display index 5 gives 1280 x 720 and index 6 ends the list.
bool EnumDisplayModes(int index, DisplayModeRecord& mode) {
  const QRect display = DisplayGeometry();
  if (display.isEmpty() || index < 0) return false;
  if (index == 0) {
    mode = ModelMode(display.width(), display.height());
    return true;
  }
  int fitting = 0;
  for (const ModeSize& size : kStandardSizes) {
    if (size.width > display.width() || size.height > display.height()) continue;
    // The display's own size was already given as index 0, so it must not be counted twice.
    if (size.width == display.width() && size.height == display.height()) continue;
    if (++fitting == index) {
      mode = ModelMode(size.width, size.height);
      return true;
    }
  }
  return false;
}

void SetDisplayModeEnumerator(DisplayModeEnumerator enumerate) { gEnumerator = std::move(enumerate); }

DisplayModeRecord FindDisplayMode(int width, int height, int firstBits) {
  DisplayModeRecord kept;
  // Greater colour depths are tried only until one has a match: from 16 the passes are 16, 24, 32
  // and so on up to 64.
  for (int bits = firstBits; bits <= 64 && kept.found == 0; bits += 8) {
    DisplayModeRecord mode;
    for (int index = 0; NextMode(index, mode); ++index) {
      // Within a depth the highest refresh rate wins, and of equal rates the first one listed is
      // kept.
      if (mode.fixedOutput == kFixedOutputCentre || mode.width != width || mode.height != height ||
          mode.bitsPerPixel != bits || mode.refreshRate <= kept.found)
        continue;
      kept = mode;
      // Set after the copy, which overwrites it; found serves both as the match flag and as the
      // rate to beat.
      kept.found = mode.refreshRate;
    }
  }
  return kept;
}

void SaveDisplayMode() {
  const QRect display = DisplayGeometry();
  gSavedMode = ModelMode(display.width(), display.height());
  // With no display the record is marked as not found, so a later restore leaves the current mode
  // alone.
  gSavedMode.found = display.isEmpty() ? 0 : gSavedMode.refreshRate;
  gCurrentMode = gSavedMode;
}

void SetDisplayMode(const DisplayModeRecord& mode) {
  if (mode.found != 0) gCurrentMode = mode;
}

void RestoreDisplayMode() { SetDisplayMode(gSavedMode); }

const DisplayModeRecord& CurrentDisplayMode() { return gCurrentMode; }

}  // namespace shell
