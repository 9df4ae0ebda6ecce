#pragma once
// The card window's five sizes and where the table's controls, the chat window and the
// four-player seat compass stand at each: numbers only, so that the window and its tests
// read one table. Every place is in pixels; the table was drawn for a surface 495 pixels
// wide and every size scales it.
#include <array>
#include <cstddef>

namespace corvane {

inline constexpr int kWindowSizeCount = 5;
inline constexpr int kLargestWindowSize = kWindowSizeCount - 1;
inline constexpr int kTableDesignWidth = 495;
// The table's scale factor per size.
inline constexpr std::array<double, kWindowSizeCount> kWindowScales = {1.0, 1.22, 1.68, 1.91, 2.2727273};
// The window's outer height per size, in twips; the window itself is 300 twips lower.
inline constexpr std::array<int, kWindowSizeCount> kWindowHeightsTwips = {6300, 7600, 10365, 11725, 13900};
// The chat window beside the table: 2430 x 5835 twips.
inline constexpr int kChatWidth = 162;
inline constexpr int kChatHeight = 389;

struct Extent {
  int width = 0;
  int height = 0;
  bool operator==(const Extent&) const = default;
};

struct Place {
  int x = 0;
  int y = 0;
  bool operator==(const Place&) const = default;
};

// The window, and so the table surface, at a size (0 to 4).
Extent WindowExtent(int windowSize);
// The largest size a screen of that many pixels holds.
int LargestWindowSize(int screenWidth, int screenHeight);

enum class SizeRefusal { None, ScreenTooSmall, VariableModesOnly };
struct SizeChoice {
  int size = 0;
  SizeRefusal refusal = SizeRefusal::None;
};
// The size applied when `wanted` is asked for with the screen's largest size and the shell's
// screen mode (0 and 1 are the variable-size windows).
SizeChoice ChooseWindowSize(int wanted, int largest, int screenMode);
// The refusal's message (UTF-8); empty for none.
const char* SizeRefusalText(SizeRefusal refusal, bool croatian);

// The table's controls that move with the size, in the order they are placed.
enum class TableControl : std::size_t {
  picSplit, lblTrump, Frame10, Label14, picTrump, gameover, lblWait, Label4, Label1, Label2,
  Label3, imgBall, cmdNext, punti1, punti0, partija1, partija0, picIsland, cmdCont, Count
};
inline constexpr std::size_t kTableControlCount = static_cast<std::size_t>(TableControl::Count);
using ControlExtents = std::array<Extent, kTableControlCount>;
using ControlPlaces = std::array<Place, kTableControlCount>;

// Every control's place on a surface of that extent at that scale, given the controls' own
// extents. The places 7, 24 and those measured from the bottom edge do not scale.
ControlPlaces LayoutControls(double scale, Extent surface, const ControlExtents& controls);

// The stock at the table's right: the pile of sideways backs, the card under it (the upright
// trump of Briscola, Madrasso's upright trump candidate standing out to the right, or a
// sideways back) and the last-cards mark lying on them. Each top is 3 pixels higher per size.
struct StockPlaces {
  Place pile;
  Place bottom;
  Place lastMark;
};
StockPlaces LayoutStock(double scale, int windowSize, bool briscola, bool bottomFaceUp);

// The card window's place in the main window (both in pixels): centred, or centred in the
// room left of the chat window when it shows; the large sizes stand near the top of a
// variable-size window.
Place CardWindowPlace(Extent main, Extent card, bool chatShown, int chatWidth, int screenMode);

// The seat compass: the screen position (0 top, 1 right, 2 bottom: the own seat, 3 left) of
// each seat picture and next-player mark, and the information picture in the middle.
inline constexpr std::array<Place, 4> kSeatPicturePlaces = {{{65, 30}, {100, 65}, {65, 100}, {30, 65}}};
inline constexpr Place kSeatInfoPlace{57, 57};
inline constexpr std::array<Place, 4> kSeatMarkPlaces = {{{70, 45}, {90, 71}, {70, 90}, {45, 71}}};
inline constexpr Place kSeatListPlace{135, 31};

}  // namespace corvane
