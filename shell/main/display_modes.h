#pragma once
// The display's modes. Qt can neither list nor switch the display's own modes, so the
// display is modelled: it offers its own size and every standard size that fits within it,
// at 32 bits and 60 Hz, and "switching" a mode records which resolution the main window's
// full-screen stage now stands for. The display's geometry and the list can be replaced by
// tests.
#include <QRect>
#include <QString>

#include <functional>

namespace shell {

inline constexpr int kFixedOutputCentre = 2;  // shown unscaled in the middle of the panel

struct DisplayModeRecord {
  QString deviceName;
  int bitsPerPixel = 0;
  int width = 0;
  int height = 0;
  int refreshRate = 0;
  int fixedOutput = 0;
  int found = 0;  // refresh rate of the mode found; 0 = none
};

// Fills mode with the display mode of that index; false past the last one.
using DisplayModeEnumerator = std::function<bool(int index, DisplayModeRecord& mode)>;

// The primary display in pixels: the primary screen's geometry unless one was set.
QRect DisplayGeometry();
void SetDisplayGeometry(const QRect& pixels);  // an empty rect returns to the real screen
// gScreenW and gScreenH from the display, in twips.
void MeasureScreen();

// The modelled modes: the display's own size first, then the standard sizes it can hold.
bool EnumDisplayModes(int index, DisplayModeRecord& mode);
void SetDisplayModeEnumerator(DisplayModeEnumerator enumerate);  // empty = EnumDisplayModes

// The best mode of that size: the lowest depth from firstBits upwards in steps of 8 up to
// 64 that has one, the highest refresh rate (the first of equal rates), never a mode shown
// centred or one reporting rate 0. found holds its rate; 0 when none matched.
DisplayModeRecord FindDisplayMode(int width, int height, int firstBits);

extern DisplayModeRecord gSavedMode;  // the mode in use at start-up
extern DisplayModeRecord gMode1024x768;
extern DisplayModeRecord gMode1280x720;
extern DisplayModeRecord gMode800x600;
extern DisplayModeRecord gMode1024x600;
extern bool gHave800x600;
extern bool gHave1024x600;

void SaveDisplayMode();
// Switches to the record for this run when its found field is set, else does nothing.
void SetDisplayMode(const DisplayModeRecord& mode);
void RestoreDisplayMode();
// The mode the display stands in now.
const DisplayModeRecord& CurrentDisplayMode();

}  // namespace shell
