/*
 * Reads the text codes of pieces and holds the fixed tables of orientations, colours and
 * directions that go with them. ParseCode splits a code by position, and a head, colour index or
 * direction outside the tables gives 0 or no step instead of failing.
 */
#include "games/levels/varnisk/varnisk_codes.h"

namespace varnisk {
namespace {

// The value of the digits at the front of text, cut to the field's width as a stored byte is.
unsigned LeadingNumber(std::string_view text) {
  unsigned value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = (value * 10 + unsigned(c - '0')) % 65536u;
  }
  return value;
}

}  // namespace

PieceCode ParseCode(std::string_view code) {
  PieceCode parsed;
  parsed.head = std::string(code.substr(0, 2));
  // "LS_3:2" gives head "LS", number 3 and colour index 2. The third character is not checked, and
  // the number is cut to a byte, so 260 becomes 4.
  if (code.size() > 3) parsed.number = std::uint8_t(LeadingNumber(code.substr(3)));
  if (const auto colon = code.find(':'); colon != std::string_view::npos)
    parsed.colourIndex = int(LeadingNumber(code.substr(colon + 1)));
  return parsed;
}

std::uint8_t OrientationCount(std::string_view head) {
  static constexpr std::array<std::string_view, 8> eightWays = {"MR", "LR", "AS", "SP",
                                                                "OW", "PR", "LS", "CC"};
  static constexpr std::array<std::string_view, 4> fourWays = {"RF", "MD", "MS", "PO"};
  for (auto h : eightWays)
    if (h == head) return 8;
  for (auto h : fourWays)
    if (h == head) return 4;
  return 0;
}

Colour PaletteColour(int index) {
  static constexpr std::array<Colour, kPaletteSize + 1> palette = {
      0, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFFFF00, 0xFF00FF};
  return index >= 1 && index <= kPaletteSize ? palette[std::size_t(index)] : 0;
}

// 3 gives 7 and 6 gives 2; the result stays in 1..8 for any d in that range.
int OppositeSide(int d) { return d + 4 > 8 ? d - 4 : d + 4; }

std::pair<int, int> DirectionStep(int d) {
  // From 1, straight up, clockwise to 8; rows grow downwards, so up is -1.
  static constexpr std::array<std::pair<int, int>, kDirections + 1> steps = {{
      {0, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
  return d >= 1 && d <= kDirections ? steps[std::size_t(d)] : std::pair{0, 0};
}

}  // namespace varnisk
