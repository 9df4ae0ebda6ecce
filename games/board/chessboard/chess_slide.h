#pragma once
// How a moved piece slides across the board picture, in the picture's pixels: 8 pixels a
// frame along each axis it moves on; a knight's short leg at half that so that both legs end
// together; a one-square move at half speed; longer moves faster, each step growing by the
// distance in squares less two.
#include "games/board/chessboard/chess_square.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace chessboard {

struct BoardPoint {
  int x = 0, y = 0;
  friend bool operator==(const BoardPoint&, const BoardPoint&) = default;
};

struct SlideStep {
  int x = 0, y = 0;  // pixels a frame, signed
};

// dColumns and dRows: the move in squares; knight: whether a knight makes it.
SlideStep SlideStepFor(int dColumns, int dRows, bool knight);

// The piece's position after each frame, ending on the destination; empty when it stays.
std::vector<BoardPoint> SlideFrames(BoardPoint from, BoardPoint to, SlideStep step);
// The frames of a piece sliding between the corners of two squares squarePixels wide.
std::vector<BoardPoint> SlideBetween(BoardPoint from, BoardPoint to, int squarePixels, bool knight);

// A square's top-left corner in the 100 % board, turned when the user plays Black.
BoardPoint CornerOf(Square square, bool turned);

// A move sliding on the board: the position before it (81 piece codes, index col + 9 row),
// each piece it moves with its corner after every frame, and how far it has come.
struct MoveSlide {
  struct Piece {
    std::uint8_t code = 0;
    Square from, to;
    std::vector<BoardPoint> frames;
  };
  std::array<std::uint8_t, 81> before{};
  std::vector<Piece> pieces;
  std::size_t frame = 0;
  std::size_t frames = 0;

  // A piece (code 1..12) sliding from one square to another.
  void add(std::uint8_t code, Square from, Square to, bool turned);
  bool running() const { return frame < frames; }
};

}  // namespace chessboard
