/*
 * Turns a window size from 0 to 4 into pixel positions for the card table and for the window that
 * carries it. A requested size is limited by the screen and its mode, the size gives the surface
 * extent, and that extent with a scale factor places the controls and the stock. Control places
 * come from a table of rules, one pair per TableControl, walked in enumeration order because some
 * controls stand next to ones already placed. No state is kept between calls, so the caller
 * supplies the controls' own extents every time.
 */
#include "games/cards/corvane/corvane_layout.h"

#include "shell/core/rounding.h"
#include "shell/core/twips.h"

#include <algorithm>

namespace corvane {
namespace {

// The screen each size needs, smallest first.
constexpr std::array<Extent, kWindowSizeCount> kScreenNeeded = {{{0, 0}, {800, 600}, {1024, 720}, {1152, 864}, {1280, 1024}}};

bool VariableScreenMode(int screenMode) { return screenMode == 0 || screenMode == 1; }

// How one coordinate of a control is found: scaled from the design, a fixed pixel, a
// distance of its near or far side from the far edge, centred (a factor of the free room and
// an offset), or just past another control.
struct Rule {
  enum Kind { Scaled, Fixed, FromFarEdge, AboveFarEdge, Centred, AfterControl } kind;
  double value = 0;   // Scaled: design pixels; Fixed and the edges: pixels; Centred: the factor
  int offset = 0;     // Centred: added; AfterControl: the control it follows
};
struct ControlRule {
  Rule x;
  Rule y;
};

constexpr Rule S(double v) { return {Rule::Scaled, v, 0}; }
constexpr Rule Fixed(int v) { return {Rule::Fixed, static_cast<double>(v), 0}; }
constexpr Rule FromBottom(int v) { return {Rule::FromFarEdge, static_cast<double>(v), 0}; }
constexpr Rule AboveBottom(int v) { return {Rule::AboveFarEdge, static_cast<double>(v), 0}; }
constexpr Rule Centred(double factor = 1.0, int offset = 0) { return {Rule::Centred, factor, offset}; }
// The followed control's index travels in offset, so that control must come earlier in
// TableControl than the one naming it.
constexpr Rule After(TableControl c) { return {Rule::AfterControl, 0, static_cast<int>(c)}; }

// In the order of TableControl. The waiting labels end 5 pixels above the bottom edge; the
// own side's score labels begin 26 and 52 pixels above it.
constexpr std::array<ControlRule, kTableControlCount> kRules = {{
    {Centred(1.0, -2), Centred(0.85)},                    // picSplit
    {S(408), S(111)},                                     // lblTrump
    {Centred(), Centred()},                               // Frame10
    {Centred(1.0, -2), AboveBottom(5)},                   // Label14
    {Centred(1.0, -2), Centred()},                        // picTrump
    {S(5), S(226)},                                       // gameover
    {Centred(1.0, -2), AboveBottom(5)},                   // lblWait
    {S(5), S(160)},                                       // Label4
    {S(395), Fixed(7)},                                   // Label1
    {S(395), FromBottom(26)},                             // Label2
    {S(408), S(72)},                                      // Label3
    {S(464), FromBottom(54)},                             // imgBall
    {S(407), S(304)},                                     // cmdNext
    {After(TableControl::Label1), Fixed(7)},              // punti1
    {After(TableControl::Label2), FromBottom(26)},        // punti0
    {S(416), Fixed(24)},                                  // partija1
    {S(416), FromBottom(52)},                             // partija0
    {Centred(1.0, -2), Centred()},                        // picIsland
    {Centred(1.0, -2), Centred()},                        // cmdCont
}};

int Coordinate(const Rule& rule, double scale, int room, int own, const ControlPlaces& placed, const ControlExtents& sizes,
               bool horizontal) {
  switch (rule.kind) {
    case Rule::Scaled:
      return shell::Round(rule.value * scale);
    case Rule::Fixed:
      return static_cast<int>(rule.value);
    case Rule::FromFarEdge:
      // The control's own size plays no part here: on a surface 400 high, FromBottom(26) gives 374
      // for any height, while AboveBottom(5) puts a control 20 high at 400 - 20 - 5 = 375.
      return room - static_cast<int>(rule.value);
    case Rule::AboveFarEdge:
      return room - own - static_cast<int>(rule.value);
    case Rule::Centred:
      // The factor shrinks the free margin: with 400 of room and a control of 200, factor 0.85
      // gives 85 where plain centring gives 100. The offset is added after rounding and does not
      // scale.
      return shell::Round(rule.value * (room - own) / 2.0) + rule.offset;
    case Rule::AfterControl: {
      const auto other = static_cast<std::size_t>(rule.offset);
      return horizontal ? placed[other].x + sizes[other].width + 1 : placed[other].y + sizes[other].height + 1;
    }
  }
  return 0;
}

}  // namespace

Extent WindowExtent(int windowSize) {
  const auto size = static_cast<std::size_t>(std::clamp(windowSize, 0, kLargestWindowSize));
  // The width is rounded to whole twips first and converted to pixels second; size 0 gives 7425
  // twips, 495 pixels, and a height of (6300 - 300) / 15 = 400.
  const int widthTwips = shell::Round(kTableDesignWidth * shell::kTwipsPerPixel * kWindowScales[size]);
  return {shell::TwipsToPx(widthTwips), shell::TwipsToPx(kWindowHeightsTwips[size] - 300)};
}

int LargestWindowSize(int screenWidth, int screenHeight) {
  int largest = 0;
  for (int size = 1; size < kWindowSizeCount; ++size) {
    const Extent& needed = kScreenNeeded[static_cast<std::size_t>(size)];
    // The last size that fits wins, which relies on the needs growing with the size. A screen of
    // 1100 x 900 fits size 2 but is too narrow for size 3.
    if (screenWidth >= needed.width && screenHeight >= needed.height) largest = size;
  }
  return largest;
}

SizeChoice ChooseWindowSize(int wanted, int largest, int screenMode) {
  SizeChoice choice{std::clamp(wanted, 0, kLargestWindowSize), SizeRefusal::None};
  // The two limits exclude each other by mode. Wanting 4 with a largest of 2 gives 2 and
  // ScreenTooSmall in mode 0; in mode 2 the largest size is not consulted, and 4 becomes 2 with
  // VariableModesOnly.
  if (largest < choice.size && VariableScreenMode(screenMode)) choice = {largest, SizeRefusal::ScreenTooSmall};
  if (choice.size >= 3 && screenMode > 1) choice = {2, SizeRefusal::VariableModesOnly};
  return choice;
}

const char* SizeRefusalText(SizeRefusal refusal, bool croatian) {
  switch (refusal) {
    case SizeRefusal::ScreenTooSmall:
      return croatian ? "Rezolucija ekrana je premala za odabranu veličinu prozora!"
                      : "Screen resolution is too small for chosen window size!";
    case SizeRefusal::VariableModesOnly:
      return croatian ? "Vrlo veliki i ekstra veliki prozor samo u varijabilnom prozoru, opcija 'Common'."
                      : "Very large and extra large window only in variable window size, submenu 'Common'.";
    case SizeRefusal::None:
      break;
  }
  return "";
}

ControlPlaces LayoutControls(double scale, Extent surface, const ControlExtents& controls) {
  ControlPlaces places{};
  for (std::size_t i = 0; i < kTableControlCount; ++i) {
    const ControlRule& rule = kRules[i];
    // The array being filled is passed back in, so punti1 and punti0 can read the finished places
    // of Label1 and Label2. Reordering the enumeration could make them read zeros.
    places[i].x = Coordinate(rule.x, scale, surface.width, controls[i].width, places, controls, true);
    places[i].y = Coordinate(rule.y, scale, surface.height, controls[i].height, places, controls, false);
  }
  return places;
}

StockPlaces LayoutStock(double scale, int windowSize, bool briscola, bool bottomFaceUp) {
  const auto scaled = [scale](double v) { return shell::Round(v * scale); };
  const int raised = 3 * std::clamp(windowSize, 0, kLargestWindowSize);
  const Place pile{scaled(briscola ? 300 : 360), scaled(151) - raised};
  // A face-up bottom card matters only outside Briscola, whose trump has its own place at 325.
  const Place bottom{scaled(briscola ? 325 : (bottomFaceUp ? 395 : 360)), scaled(163) - raised};
  // The mark takes its column from the pile and its row from the bottom card, which already
  // carries the raise. For Briscola at scale 1.68 and size 2, the pile is at (504, 248), the
  // bottom card at (546, 268) and the mark at (538, 303).
  return {pile, bottom, {pile.x + scaled(20), bottom.y + scaled(21)}};
}

Place CardWindowPlace(Extent main, Extent card, bool chatShown, int chatWidth, int screenMode) {
  // Worked in twips, as the main window's centring is.
  const int px = shell::kTwipsPerPixel;
  const int cardHeight = card.height * px;
  double top = (main.height * px - cardHeight) / 2.0 + 140;
  // 7200 twips are 480 pixels; a taller card window drops the centring, and its extra 140 twips,
  // for a fixed top.
  if (cardHeight > 7200 && VariableScreenMode(screenMode)) top = 280;
  const int room = main.width - card.width - (chatShown ? chatWidth : 0);
  // A main window 995 wide and a card window 495 wide leave 500, so x is 250; a chat window of 162
  // reduces the room to 338 and x to 169.
  return {shell::TwipsToPx(room * px / 2.0), shell::TwipsToPx(top)};
}

}  // namespace corvane
