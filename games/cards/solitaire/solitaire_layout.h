#pragma once
// Solitaire's table in pixels: the places, the card's size, the pile and fan steps, and the
// pip table the faces are composed from. Plain data, shared by the rules and the drawing.
#include <array>
#include <vector>

namespace solitaire {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool contains(Point p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr int kClientWidth = 640;
inline constexpr int kClientHeight = 476;
inline constexpr int kCardWidth = 64;
inline constexpr int kCardHeight = 104;
inline constexpr int kPileStep = 14;  // each tableau card lies this far below the one under it
inline constexpr int kFanStep = 15;   // each card of the draw-three fan lies this far right
inline constexpr int kPileCount = 7;
inline constexpr int kFoundationCount = 4;
inline constexpr int kDeckSize = 52;
inline constexpr int kMostDragged = 13;
inline constexpr int kGlideSteps = 25;

inline constexpr Point kStockPlace{25, 30};
inline constexpr Point kWastePlace{100, 30};
inline constexpr Point PilePlace(int pile) { return {100 + 75 * (pile - 1), 164}; }              // 1 to 7
inline constexpr Point FoundationPlace(int foundation) { return {325 + 75 * (foundation - 1), 30}; }  // 1 to 4

// The work area a drag repaints through: wide and tall enough for the union of two
// overlapping places of a 13-card stack.
inline constexpr int kDragSurfaceWidth = 128;
inline constexpr int kDragSurfaceHeight = 376;

struct Pip {
  int x;
  int y;
  bool turned;  // upside down
};

// The pips of each rank's face (index 1 Ace to 13 King), in drawing order, top-left corners.
const std::vector<Pip>& PipsOf(int rank);

}  // namespace solitaire
