/*
 * Draws a picture turned about its centre and plays a short turn from a list of such drawings.
 * Each frame goes back to the stage's background, draws the snapshot at the next angle, shows it
 * and waits before the next one.
 */
#include "shell/art/rotated_drawing.h"

#include "shell/art/picture_surface.h"
#include "shell/window/timers.h"
#include "shell/window/waits.h"

#include <cmath>

namespace shell {

void DrawRotated(QImage& target, int centreX, int centreY, const QImage& source, PackColor transparent, double angle,
                 std::uint32_t flags) {
  if (source.isNull() || target.isNull()) return;
  const QImage src = source.convertToFormat(QImage::Format_RGB32);
  const int w = src.width(), h = src.height();
  // The diagonal plus two pixels holds the picture at any angle: 30 x 40 gives a square of 50 + 2
  // = 52.
  const int d = static_cast<int>(std::lround(std::sqrt(double(w) * w + double(h) * h) + 2));
  const int left = static_cast<int>(std::lround(centreX - d / 2.0));
  const int top = static_cast<int>(std::lround(centreY - d / 2.0));
  const double radians = angle * 0.0174532925199433;
  const double c = std::cos(radians), s = std::sin(radians);
  const QRgb key = ColorFromPack(transparent).rgb() & 0xFFFFFF;
  const bool leaveOut = (flags & kLeaveOutTransparent) != 0;
  // Rows are counted from the bottom of the square, as in a bottom-up pixel buffer, so a
  // positive angle turns the picture clockwise on the screen.
  for (int row = 0; row < d; ++row) {
    const int ty = top + row;
    if (ty < 0 || ty >= target.height()) continue;
    const double y = (d - 1 - row) - d / 2.0;
    // Rows are written as QRgb, so the target must have 32-bit pixels.
    QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(ty));
    for (int col = 0; col < d; ++col) {
      const int tx = left + col;
      if (tx < 0 || tx >= target.width()) continue;
      const double x = col - d / 2.0;
      // Each target pixel looks up its source pixel, which leaves no holes. At 90 degrees the
      // point 10 right of the centre reads the one 10 above it, a clockwise turn.
      const int sx = static_cast<int>(std::floor(w / 2.0 + x * c - y * s + 0.5));
      const int syUp = static_cast<int>(std::floor(h / 2.0 + x * s + y * c + 0.5));
      if (sx < 0 || sx >= w || syUp < 0 || syUp >= h) continue;
      const QRgb pixel = src.pixel(sx, h - 1 - syUp);
      if (leaveOut && (pixel & 0xFFFFFF) == key) continue;
      out[tx] = pixel | 0xFF000000u;
    }
  }
}

std::vector<int> BoardTurnAngles(BoardTurn turn) {
  switch (turn) {
    case BoardTurn::Right: return {15, 30, 45, 60, 75, 90};
    // Left turns count down from 360, so 345 is 15 degrees to the left.
    case BoardTurn::Left: return {345, 330, 315, 300, 285, 270};
    case BoardTurn::HalfTurn: return {22, 44, 66, 88, 110, 132, 154, 176};
  }
  return {};
}

void AnimateBoardTurn(PictureSurface& stage, const QImage& snapshot, BoardTurn turn, int centre) {
  if (!gShellTimer) CreateShellTimers();
  for (int angle : BoardTurnAngles(turn)) {
    gShellTimer->StartTimer();
    DoEventsIfInput();
    // Without this each frame would be drawn over the one before.
    stage.clear();
    DrawRotated(stage.imageForDrawing(), centre, centre, snapshot, PackRgb(255, 0, 255), angle, 0xFFFFFFFFu);
    stage.markAllDirty();
    stage.show();
    stage.refresh();
    WaitSharedTimer(100);
  }
}

}  // namespace shell
