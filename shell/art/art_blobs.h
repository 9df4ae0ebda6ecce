#pragma once
// Murnath's soft blobs and their masks, "murnath/ikona/<k>": 0 to 2 the white master round,
// tall and wide, 3 to 5 the same shapes in cyan, 6 to 8 the masks of the three shapes (black
// where the shape is, white elsewhere). The blobs stand on a transparent ground.
#include "shell/art/art_adder.h"

#include <QPainterPath>
#include <QSize>
#include <QString>

namespace shell {

inline constexpr int kBlobPictureCount = 9;
// By shape code: 0 round, 1 tall, 2 wide.
inline constexpr QSize kBlobPictureSize[3] = {{85, 85}, {55, 177}, {177, 55}};

QString BlobPictureName(int index);
// The edge of a shape (0 to 2) in its picture's own pixels.
QPainterPath BlobOutline(int shape);

namespace art {
void AddBlobArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
