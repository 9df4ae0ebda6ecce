#pragma once
// How a moved piece slides across the board picture, in the picture's pixels: 8 pixels a
// frame along each axis it moves on; a knight's short leg at half that so that both legs end
// together; a one-square move at half speed; longer moves faster, each step growing by the
// distance in squares less two.
#include <vector>

namespace ruvik {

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

}  // namespace ruvik
