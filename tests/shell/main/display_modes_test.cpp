/*
 * Checks how a display mode is searched for, switched to and restored. FindDisplayMode asks an
 * enumerator for modes by index: either a fixed list handed over by offer(), or the modelled
 * display, which answers for the geometry a test has set. The found field of the result holds the
 * refresh rate of the match and 0 for none, so it also tells SetDisplayMode whether there is
 * anything to switch to. Enumerator and geometry are global, and the fixture clears both after
 * each test.
 */
#include "shell/main/display_modes.h"
#include "shell/window/globals.h"

#include <gtest/gtest.h>

#include <vector>

namespace shell {

namespace {

DisplayModeRecord Mode(const char* name, int bits, int width, int height, int rate, int fixedOutput = 0) {
  DisplayModeRecord mode;
  mode.deviceName = QString::fromLatin1(name);
  mode.bitsPerPixel = bits;
  mode.width = width;
  mode.height = height;
  mode.refreshRate = rate;
  mode.fixedOutput = fixedOutput;
  return mode;
}

class DisplayModes : public ::testing::Test {
 protected:
  void TearDown() override {
    SetDisplayModeEnumerator({});
    SetDisplayGeometry({});
  }
  void offer(std::vector<DisplayModeRecord> modes) {
    // The lambda owns the list, so it can be called long after offer() has returned. An index past
    // the end gives false and leaves the record untouched.
    SetDisplayModeEnumerator([modes = std::move(modes)](int index, DisplayModeRecord& mode) {
      if (index < 0 || index >= static_cast<int>(modes.size())) return false;
      mode = modes[index];
      return true;
    });
  }
};

TEST_F(DisplayModes, SearchPrefersThirtyTwoBitsThenTheHighestFirstRate) {
  struct Case {
    const char* what;
    std::vector<DisplayModeRecord> modes;
    const char* expectedName;  // nullptr: none found
    int expectedRate;
  };
  // Depth is settled before rate: 32 bits first, then the next deeper one that has the size, up to
  // 64. In the second case 40 bits at 75 therefore win over 48 bits at 85. Within one depth a
  // later mode must have a higher rate to replace an earlier one.
  const Case cases[] = {
      {"32 bits beat 40 bits of a higher rate",
       {Mode("a", 40, 800, 600, 85), Mode("b", 32, 800, 600, 60)}, "b", 60},
      {"40 bits when no 32-bit mode has that size",
       {Mode("a", 32, 1024, 768, 60), Mode("b", 40, 800, 600, 75), Mode("c", 48, 800, 600, 85)}, "b", 75},
      {"the highest rate, the first of equal ones",
       {Mode("a", 32, 800, 600, 60), Mode("b", 32, 800, 600, 75), Mode("c", 32, 800, 600, 75)}, "b", 75},
      {"modes shown centred are skipped",
       {Mode("a", 32, 800, 600, 75, kFixedOutputCentre), Mode("b", 32, 800, 600, 60)}, "b", 60},
      {"a mode reporting rate 0 is never kept", {Mode("a", 32, 800, 600, 0)}, nullptr, 0},
      {"64 bits is the deepest looked at", {Mode("a", 64, 800, 600, 60), Mode("b", 72, 800, 600, 90)}, "a", 60},
      {"beyond 64 bits nothing", {Mode("a", 72, 800, 600, 90)}, nullptr, 0},
      {"another size is no match", {Mode("a", 32, 800, 601, 60), Mode("b", 32, 801, 600, 60)}, nullptr, 0},
  };
  for (const Case& c : cases) {
    offer(c.modes);
    const DisplayModeRecord found = FindDisplayMode(800, 600, 32);
    EXPECT_EQ(found.found, c.expectedRate) << c.what;
    // Without a match there is no name to compare, only the rate of 0.
    if (c.expectedName) {
      EXPECT_EQ(found.deviceName, QString::fromLatin1(c.expectedName)) << c.what;
    }
  }
}

TEST_F(DisplayModes, TheModelledDisplayOffersItsOwnSizeAndTheSizesItHolds) {
  SetDisplayGeometry(QRect(0, 0, 1024, 768));
  EXPECT_EQ(FindDisplayMode(1024, 768, 32).found, 60);
  EXPECT_EQ(FindDisplayMode(800, 600, 32).found, 60);
  EXPECT_EQ(FindDisplayMode(1024, 600, 32).found, 60);
  // 1280 is wider than the display's 1024, so this size is not on offer even though its height
  // would fit.
  EXPECT_EQ(FindDisplayMode(1280, 720, 32).found, 0);
  SetDisplayGeometry(QRect(0, 0, 1000, 700));  // an odd size is offered as itself
  EXPECT_EQ(FindDisplayMode(1000, 700, 32).found, 60);
  EXPECT_EQ(FindDisplayMode(1024, 600, 32).found, 0);
  MeasureScreen();
  // Screen sizes are kept in twips, 15 to the pixel: 1000 pixels give 15000 and 700 give 10500.
  EXPECT_EQ(gScreenW, 15000);
  EXPECT_EQ(gScreenH, 10500);
}

TEST_F(DisplayModes, SwitchingTakesOnlyFoundModesAndRestoringReturnsToTheSavedOne) {
  SetDisplayGeometry(QRect(0, 0, 1280, 800));
  SaveDisplayMode();
  EXPECT_EQ(gSavedMode.width, 1280);
  // A saved mode with found at 0 would count as no mode, and restoring it could not switch back.
  EXPECT_NE(gSavedMode.found, 0);
  SetDisplayMode(FindDisplayMode(1024, 768, 32));
  EXPECT_EQ(CurrentDisplayMode().width, 1024);
  // 1600 by 1200 does not fit into 1280 by 800, so the search returns found as 0 and the switch is
  // ignored.
  SetDisplayMode(FindDisplayMode(1600, 1200, 32));  // not offered: nothing changes
  EXPECT_EQ(CurrentDisplayMode().width, 1024);
  RestoreDisplayMode();
  EXPECT_EQ(CurrentDisplayMode().width, 1280);
  EXPECT_EQ(CurrentDisplayMode().height, 800);
}

}  // namespace

}  // namespace shell
