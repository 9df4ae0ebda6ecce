/*
 * Gives windows outlines other than the plain framed rectangle, by setting QRegion masks or
 * dropping the frame. The main window's outline is worked out from its size alone. A skinned
 * window's comes from its own picture: rows are scanned into runs, the runs painted into a one-bit
 * image, and that image turned into the region used as mask.
 */
#include "shell/art/window_shape.h"

#include "shell/window/globals.h"
#include "shell/art/picture_surface.h"

#include <QBitmap>
#include <QFrame>

namespace shell {

QRegion MainShapeRegion(QSize size, bool rounded, int screenMode) {
  const QRect whole(QPoint(0, 0), size);
  if (!rounded || screenMode > 2 || size.width() < 20 || size.height() < 20) return QRegion(whole);
  constexpr int kCorner = 20;
  const int w = size.width(), h = size.height();
  // The two bars form a cross that leaves four 10 x 10 corners open for the ellipses to round. A
  // 100 x 60 window gets bars of 80 x 60 and 100 x 40.
  QRegion shape(QRect(kCorner / 2, 0, w - kCorner, h));
  shape += QRect(0, kCorner / 2, w, h - kCorner);
  for (const QPoint corner : {QPoint(0, 0), QPoint(w - kCorner, 0), QPoint(0, h - kCorner), QPoint(w - kCorner, h - kCorner)})
    shape += QRegion(QRect(corner, QSize(kCorner, kCorner)), QRegion::Ellipse);
  return shape;
}

void SetMainShape(QWidget& main) { main.setMask(MainShapeRegion(main.size(), gRounded, gScreenMode)); }

std::vector<QRect> RegionRuns(const QImage& bitmap, PackColor key, bool inverse) {
  std::vector<QRect> runs;
  if (bitmap.isNull()) return runs;
  const QImage pixels = bitmap.convertToFormat(QImage::Format_RGB32);
  const QRgb keyRgb = key < 0 ? pixels.pixel(0, 0) & 0xFFFFFF : ColorFromPack(key).rgb() & 0xFFFFFF;
  const int width = pixels.width();
  runs.reserve(size_t(width) * 3);
  for (int y = 0; y < pixels.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    int start = -1;
    for (int x = 0; x < width; ++x) {
      // Without inverse a pixel is wanted when it differs from the key, with inverse when it
      // equals it.
      const bool wanted = ((line[x] & 0xFFFFFF) == keyRgb) == inverse;
      if (wanted && start < 0) start = x;
      if (!wanted && start >= 0) {
        runs.emplace_back(start, y, x - start, 1);
        start = -1;
      }
    }
    // No unwanted pixel follows a run that reaches the right edge, so it is closed here.
    if (start >= 0) runs.emplace_back(start, y, width - start, 1);
  }
  return runs;
}

std::optional<QRegion> RegionFromBitmap(const QImage& bitmap, PackColor key, bool inverse) {
  const std::vector<QRect> runs = RegionRuns(bitmap, key, inverse);
  if (runs.empty()) return std::nullopt;
  // A one-bit picture of the runs lets Qt build the banded region in a single pass.
  QImage bits(bitmap.size(), QImage::Format_MonoLSB);
  bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  bits.fill(0);
  for (const QRect& run : runs)
    for (int x = run.left(); x <= run.right(); ++x) bits.setPixel(x, run.top(), 1);
  return QRegion(QBitmap::fromImage(bits));
}

void SkinFormRegion(PictureSurface& window, PackColor& key) {
  const QImage& drawn = window.image();
  if (drawn.isNull()) return;
  if (key <= 0) key = PackFromRgb(drawn.pixel(0, 0));
  const std::optional<QRegion> region = RegionFromBitmap(drawn, key, false);
  // An empty region takes the mask off, so a picture all in the key colour leaves the window
  // whole.
  window.setMask(region.value_or(QRegion()));
  window.update();
}

void RemoveBorder(QWidget& window) {
  // A control inside a window (a list box) has no window frame: it loses its drawn one.
  if (!window.isWindow()) {
    if (auto* frame = qobject_cast<QFrame*>(&window)) frame->setFrameShape(QFrame::NoFrame);
    return;
  }
  // Changing a window flag hides the window, so its place and visibility are noted first and
  // restored afterwards.
  const QRect geometry = window.geometry();
  const bool shown = window.isVisible();
  window.setWindowFlag(Qt::FramelessWindowHint, true);
  window.setGeometry(geometry);
  if (shown) window.show();
}

}  // namespace shell
