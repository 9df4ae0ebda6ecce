#pragma once
// The one row of matches that Nim and Kettrin draw: slots 30 pixels wide side by side on
// black, each empty, a match standing, a crossed pair or a match tipped the other way.
#include <span>

namespace shell {
class PictureSurface;
}

namespace rotation {

// What a slot shows: its code in both games' slot tables.
enum MatchSlotPicture { kNoMatch = 0, kStandingMatch = 1, kCrossedPair = 2, kTippedMatch = 3 };

inline constexpr int kMatchSlotWidth = 30;

// The slot under a click at x, or -1 left of the row.
inline int MatchSlotAt(double x) { return x < 0 ? -1 : int(x) / kMatchSlotWidth; }

void DrawMatchRow(shell::PictureSurface& board, std::span<const int> states);

}  // namespace rotation
