#pragma once
// Varnisk's piece codes, palette and directions. A code is a two-letter head, "_", a number or
// "*", and for lasers and polarizers ":" and a colour index: "MR_8", "LS_3:2", "PO_1:5", "BA_*".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace varnisk {

inline constexpr int kRows = 18;     // 0 and 17 are the frame
inline constexpr int kColumns = 25;  // 0 and 24 are the frame
inline constexpr int kCellPixels = 32;

// A beam colour: red in the low byte, then green, then blue; colours combine bitwise.
using Colour = std::uint32_t;

struct PieceCode {
  std::string head;          // the first two characters
  std::uint8_t number = 0;   // the leading digits from the fourth character ("*" gives 0)
  int colourIndex = 0;       // the leading digits after the first ":" (0 without one)
  friend bool operator==(const PieceCode&, const PieceCode&) = default;
};
PieceCode ParseCode(std::string_view code);

// How many ways a piece of that head turns: 8, 4, or 0 for a piece that never turns.
std::uint8_t OrientationCount(std::string_view head);

// Palette indexes 1 white, 2 red, 3 green, 4 blue, 5 yellow, 6 cyan, 7 magenta; any other
// index is no light.
inline constexpr int kPaletteSize = 7;
Colour PaletteColour(int index);

// Sides of a cell and directions of travel: 1 up, then clockwise to 8 up-left.
inline constexpr int kDirections = 8;
int OppositeSide(int d);
// (column change, row change) of one step in direction d; (0, 0) for a number outside 1..8.
std::pair<int, int> DirectionStep(int d);

// One cell of the grid.
struct VarniskCell {
  std::string code;  // "" for an empty cell
  bool rotatable = false;  // the player may turn the piece
  bool movable = false;    // the player may drag the piece
  std::int32_t fuse = 0;   // a barrel's: 0 none, 1 set off, 2 pending
  std::uint8_t frame = 0;  // the animation frame shown
  std::int64_t frameTime = 0;  // when the frame last advanced, on the game clock (ms)
  friend bool operator==(const VarniskCell&, const VarniskCell&) = default;
};
using Grid = std::array<std::array<VarniskCell, kColumns>, kRows>;  // [row][column]

}  // namespace varnisk
