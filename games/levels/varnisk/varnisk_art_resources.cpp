// The embedded pictures: the sheet, the mine strip and their masks, stored scrambled.
#include <QFile>

#include "games/levels/varnisk/varnisk_art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/png_resource.h"
#include "shell/media/resource_scrambler.h"

// Loads the sprite sheet and the mine strip with their masks from the embedded resources. A
// picture must decode to the exact size expected, otherwise a drawn one takes its place; picture
// and mask are then joined by MaskSheet. The initialiser stands at global scope because
// Q_INIT_RESOURCE cannot be used inside a namespace, and StoredResource calls it before it opens a
// file.
static void InitVarniskResources() { Q_INIT_RESOURCE(varnisk); }

namespace varnisk {
namespace {

QByteArray StoredResource(const QString& name) {
  InitVarniskResources();
  QFile file(QStringLiteral(":/varnisk/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage StoredImage(const QString& name, QSize size) {
  const auto bytes = shell::FlipResourceHead(StoredResource(name));
  QImage image = bytes ? QImage::fromData(*bytes, "PNG") : QImage();
  // A failed decode leaves a null image of size 0 by 0, so this one test turns away missing,
  // unreadable and wrongly sized pictures alike.
  return image.size() == size ? image.convertToFormat(QImage::Format_RGB32) : QImage();
}

// The mask as the window draws it: through a picture box, as the game's resource.
QImage StoredMask(const QString& name, QSize size) {
  shell::PictureSurface box;
  box.setBackColor(Qt::white);
  shell::DrawPngResource(box, StoredResource(name), size.width(), size.height());
  return box.image().size() == size ? box.image() : QImage();
}

}  // namespace

VarniskPictures LoadPictures() {
  const QSize sheetSize(kSheetWidth, kSheetHeight), mineSize(kMineStripWidth, kCellPixels);
  QImage sheet = StoredImage(QStringLiteral("sprites"), sheetSize);
  if (sheet.isNull()) sheet = StoredPicture(DrawSpriteSheet());
  QImage mine = StoredImage(QStringLiteral("mine"), mineSize);
  if (mine.isNull()) mine = StoredPicture(DrawMineStrip());
  return {MaskSheet(sheet, StoredMask(QStringLiteral("PNG_VARNISK"), sheetSize)),
          MaskSheet(mine, StoredImage(QStringLiteral("mine_mask"), mineSize))};
}

}  // namespace varnisk
