/*
 * Turns a move counted in squares into a signed pixel step, then walks from the start to the
 * destination with that step and lists each point reached. The step has to point towards the
 * destination on each moving axis. The last step is cut short, so a path ends exactly on its
 * destination.
 */
#include "games/board/ruvik/ruvik_slide.h"

#include <algorithm>
#include <cstdlib>

namespace ruvik {
namespace {

constexpr int kStep = 8;

int Sign(int v) { return (v > 0) - (v < 0); }

int Advance(int at, int to, int step) {
  if (step > 0) return std::min(at + step, to);
  if (step < 0) return std::max(at + step, to);
  return at;
}

}  // namespace

SlideStep SlideStepFor(int dColumns, int dRows, bool knight) {
  SlideStep step{kStep * Sign(dColumns), kStep * Sign(dRows)};
  if (knight) {
    if (std::abs(dColumns) < std::abs(dRows)) step.x /= 2;
    if (std::abs(dRows) < std::abs(dColumns)) step.y /= 2;
  }
  const int d = std::max(std::abs(dColumns), std::abs(dRows));
  if (d == 1) {
    step.x /= 2;
    step.y /= 2;
  } else {
    // A five-square move gives 8 + 3 = 11 pixels a frame; a still axis has sign 0 and stays at 0.
    step.x += (d - 2) * Sign(step.x);
    step.y += (d - 2) * Sign(step.y);
  }
  return step;
}

std::vector<BoardPoint> SlideFrames(BoardPoint from, BoardPoint to, SlideStep step) {
  std::vector<BoardPoint> frames;
  // A step pointing away from the destination (or none along a moving axis) would never end.
  if ((to.x != from.x && Sign(step.x) != Sign(to.x - from.x)) ||
      (to.y != from.y && Sign(step.y) != Sign(to.y - from.y)))
    return frames;
  BoardPoint at = from;
  while (at != to) {
    at = {Advance(at.x, to.x, step.x), Advance(at.y, to.y, step.y)};
    frames.push_back(at);
  }
  return frames;
}

}  // namespace ruvik
