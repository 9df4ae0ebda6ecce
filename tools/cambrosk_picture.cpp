// Draws Cambrosk's window background into a folder (data/cambrosk), as the game embeds it:
// cambrosk_picture <folder>.
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

#include "games/arcade/cambrosk/cambrosk_art.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: cambrosk_picture <folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const bool ok = cambrosk::DrawBackground().save(folder.filePath(QStringLiteral("PNG_CAMBROSK.png")), "PNG");
  if (!ok) std::fprintf(stderr, "cambrosk_picture: cannot write into %s\n", argv[1]);
  return ok ? 0 : 1;
}
