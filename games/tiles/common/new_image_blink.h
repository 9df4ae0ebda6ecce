#pragma once
// What the line games do when images vanish: every empty cell gets a new random image, and the
// new images blink so that the player sees where they came: seven looks 150 ms apart, normal,
// upside down, normal, ..., normal, each look the image's own picture (a blocking kind's too).
// The rules start the blink and step it; the window draws the new cells as look() says.
#include <cstdint>
#include <span>
#include <vector>

#include "shell/core/random.h"

namespace tiles {

struct NewImage {
  int cell;
  std::int16_t kind;
  friend bool operator==(const NewImage&, const NewImage&) = default;
};

// Gives every empty cell (value 0) of board a kind 1..kinds, or only `most` of them when there
// are more: that many times a cell is drawn at random until an empty one comes up, and takes a
// random kind. The new images come back in the order they were placed.
inline constexpr int kEveryEmptyCell = -1;
std::vector<NewImage> RefillEmptyCells(std::span<std::int16_t> board, int kinds, shell::RandomSource& random,
                                       int most = kEveryEmptyCell);

class NewImageBlink {
 public:
  static constexpr int kLooks = 7;
  static constexpr int kStepMs = 150;

  // The first look shows at once; an empty list blinks nothing.
  void start(std::vector<NewImage> images);
  // The next look; after the seventh has shown its 150 ms the blink is over.
  void step();
  void stop() { look_ = kLooks; }

  bool running() const { return look_ < kLooks; }
  int look() const { return look_; }  // 0..6 while running
  bool upsideDown() const { return running() && look_ % 2 == 1; }
  const std::vector<NewImage>& images() const { return images_; }
  // The kind a new cell blinks with, or 0 when the cell is not blinking.
  std::int16_t blinkingKind(int cell) const;

 private:
  std::vector<NewImage> images_;
  int look_ = kLooks;
};

}  // namespace tiles
