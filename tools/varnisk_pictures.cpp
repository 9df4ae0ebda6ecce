// Draws Varnisk's sprite sheet, mine strip and their masks into a folder (data/varnisk), as the
// game embeds them: varnisk_pictures <folder>. One tool draws both, so a picture and its mask
// always match.
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

#include "games/levels/varnisk/varnisk_art.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: varnisk_pictures <folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const QImage sheet = varnisk::DrawSpriteSheet(), mine = varnisk::DrawMineStrip();
  const bool ok = varnisk::StoredPicture(sheet).save(folder.filePath(QStringLiteral("sprites.png")), "PNG") &&
                  varnisk::MaskOf(sheet).save(folder.filePath(QStringLiteral("PNG_VARNISK.png")), "PNG") &&
                  varnisk::StoredPicture(mine).save(folder.filePath(QStringLiteral("mine.png")), "PNG") &&
                  varnisk::MaskOf(mine).save(folder.filePath(QStringLiteral("mine_mask.png")), "PNG");
  if (!ok) std::fprintf(stderr, "varnisk_pictures: cannot write into %s\n", argv[1]);
  return ok ? 0 : 1;
}
