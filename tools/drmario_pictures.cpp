// Draws Dr. Mario's sprite sheet and window background into a folder (data/drmario), as the
// game embeds them: drmario_pictures <folder>.
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

#include "games/arcade/drmario/drmario_art.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: drmario_pictures <folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const bool ok = drmario::DrawSpriteSheet().save(folder.filePath(QStringLiteral("sprites.png")), "PNG") &&
                  drmario::DrawBackground().save(folder.filePath(QStringLiteral("PNG_MARIO.png")), "PNG");
  if (!ok) std::fprintf(stderr, "drmario_pictures: cannot write into %s\n", argv[1]);
  return ok ? 0 : 1;
}
