// Draws the Snakes and Ladders board into a folder (data/snakes) as PNG_SNAKES.png, from the
// rules' jump table.
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "games/race/snakes/snakes_board_art.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: snakes_board <folder>\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString path = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("PNG_SNAKES.png"));
  if (!snakes::DrawSnakesBoard().save(path)) {
    std::fprintf(stderr, "snakes_board: cannot write %s\n", qPrintable(path));
    return 1;
  }
  return 0;
}
