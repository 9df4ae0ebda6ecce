/*
 * Mirrors the upper half top to bottom, then scales it without keeping proportions, so it fills
 * exactly the given size.
 */
#include "games/rotation/common/flipped_gradient_view.h"

#include "shell/art/art.h"

namespace rotation {

QImage FlippedBlueGradient(QSize size) {
  const QImage& gradient = shell::ArtPicture("main/picBlueGradient");
  const QImage upper = gradient.copy(0, 0, gradient.width(), gradient.height() / 2).mirrored(false, true);
  return upper.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace rotation
