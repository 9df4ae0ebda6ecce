#pragma once
// A square of the chess windows' boards: col 1..8 the files a..h, row 1..8 the ranks 8..1
// (the grid of the companion library's positions, White's side at the bottom); 0 for none.
namespace chessboard {

// The board picture at 100 %: squares of 41 pixels from (16, 16).
inline constexpr int kSquarePixels = 41;
inline constexpr int kBoardOrigin = 16;

struct Square {
  int col = 0, row = 0;
  constexpr bool valid() const { return col >= 1 && col <= 8 && row >= 1 && row <= 8; }
  friend constexpr bool operator==(const Square&, const Square&) = default;
};

}  // namespace chessboard
