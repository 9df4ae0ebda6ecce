// What one sprite move costs on a board: draw a 32 x 32 sprite on a 640 x 480 picture surface
// and repaint the changed part on screen.
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv) {
  // Qt picks its platform plugin when the QApplication is built, so this must come first. A
  // platform already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  shell::PictureSurface board(nullptr, {640, 480});
  board.setPicture(shell::ArtPicture("main/picHole").scaled(640, 480));
  board.show();
  board.repaint();
  const QImage& sprite = shell::ArtPicture("main/kuglica32/2");
  constexpr int kRounds = 5000;
  QElapsedTimer clock;
  for (const bool transparent : {false, true}) {
    clock.start();
    for (int i = 0; i < kRounds; ++i) {
      // The moduli are 640 - 32 and 480 - 32, so the sprite always lies wholly on the board. Round
      // 20 gives 740 % 608 = 132 and 460 % 448 = 12.
      const QPoint at((i * 37) % 608, (i * 23) % 448);
      if (transparent)
        board.blitTransparent(at, sprite, Qt::white);
      else
        board.blit(at, sprite);
      board.refresh();
      // repaint draws at once, where update would only queue the painting and leave it outside the
      // measured time.
      board.repaint(board.rect().intersected(QRect(at, sprite.size())));
    }
    const double us = clock.nsecsElapsed() / 1000.0 / kRounds;
    std::printf("%s 32x32 sprite on 640x480 and repaint: %.1f us\n", transparent ? "transparent" : "plain", us);
  }
  clock.start();
  for (int i = 0; i < 200; ++i) {
    board.clear();
    board.refresh();
    board.repaint();
  }
  // The divisor 200 must match the loop's count above.
  std::printf("whole 640x480 clear and repaint: %.1f us\n", clock.nsecsElapsed() / 1000.0 / 200);
  return 0;
}
