#pragma once
// The man of Drenvik Sokoban: 96 x 24, four opaque 24 x 24 frames, frame f at x = 24 * f,
// facing left, right, up (seen from behind) and down. Each carries the brick floor around him,
// so that he hides a goal he stands on.
#include <QImage>

namespace sokoban {

const QImage& ManFrames();

}  // namespace sokoban
