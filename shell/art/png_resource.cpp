/*
 * Decodes PNG bytes from memory and paints them on a surface, for stored resources after first
 * restoring their head.
 */
#include "shell/art/png_resource.h"

#include "shell/art/picture_surface.h"
#include "shell/media/resource_scrambler.h"

#include <QImage>
#include <QPainter>

namespace shell {

bool DrawPngBytes(PictureSurface& box, const QByteArray& png, int x, int y, int width, int height) {
  QImage picture;
  if (!picture.loadFromData(png, "PNG")) return false;
  // Cut to the decoded size, so a smaller picture leaves the rest of the box as it was.
  const QRect part = QRect(x, y, width, height).intersected(picture.rect());
  box.paintWith([&](QPainter& p) { p.drawImage(part.topLeft(), picture, part); }, part);
  return true;
}

void DrawPngResource(PictureSurface& box, const QByteArray& stored, int width, int height) {
  box.setSurfaceSize(width, height);
  const std::optional<QByteArray> png = FlipResourceHead(stored);
  if (!png || !DrawPngBytes(box, *png, 0, 0, width, height)) return;
  box.refresh();
  // Reached only after a successful draw.
  box.keepAsPicture();
}

}  // namespace shell
