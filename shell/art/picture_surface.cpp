/*
 * Keeps a widget's picture in memory, changes it through drawing calls and shows it on repaint.
 * The content is in one of three states: blank with only a colour remembered, a stretched picture,
 * or a full image of the surface's size. Drawing first passes through kept(), which turns either
 * of the first two states into the third. Changed areas then gather in a dirty region until
 * refresh() hands them to Qt, whose later paint event copies them to the screen. Mouse and key
 * events leave as signals, with positions in the surface's scale units.
 */
#include "shell/art/picture_surface.h"

#include "shell/window/globals.h"
#include "shell/art/pack_fonts.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace shell {

namespace {

// Lays the pixels of fromRect (inside from) on `to` with their top-left at `at`, clipped to
// `to`, copied or combined bit by bit, when a painter would do no more than that: both plain
// RGB of one pixel ratio, and not one image. A painter begun and ended for each small picture
// of a board is most of what drawing a board costs. Answers false, having drawn nothing, for
// the painter to do it.
bool CombinePlainPixels(QImage& to, QPoint at, const QImage& from, QRect fromRect, RasterOp op) {
  if (from.format() != kSurfaceFormat || to.format() != kSurfaceFormat ||
      from.devicePixelRatio() != 1.0 || to.devicePixelRatio() != 1.0 || from.constBits() == to.constBits())
    return false;
  // Only the target side is clipped here; fromRect must already lie inside the source, as blit()
  // and clear() make sure, or the row pointers would run outside its pixels.
  const QRect target = QRect(at, fromRect.size()).intersected(to.rect());
  // Nothing visible counts as done, so the caller does not start a painter for it either.
  if (target.isEmpty()) return true;
  // Offsets from target to source. With fromRect at column 32 and `at` at column -5, dx is 37, so
  // target column 0 reads source column 37 and the five clipped columns are skipped.
  const int dx = fromRect.x() - at.x();
  const int dy = fromRect.y() - at.y();
  const int width = target.width();
  for (int y = target.top(); y <= target.bottom(); ++y) {
    // The non-const scanLine() detaches shared pixels, so drawing on an image that clear() shares
    // with the background picture leaves that picture unchanged.
    QRgb* line = reinterpret_cast<QRgb*>(to.scanLine(y)) + target.left();
    const QRgb* source = reinterpret_cast<const QRgb*>(from.constScanLine(y + dy)) + target.left() + dx;
    // A plain RGB pixel is opaque whatever its top byte holds, and so is what a painter leaves.
    switch (op) {
      case RasterOp::Copy: std::memcpy(line, source, std::size_t(width) * sizeof(QRgb)); break;
      case RasterOp::And: for (int x = 0; x < width; ++x) line[x] = (line[x] & source[x]) | 0xFF000000u; break;
      case RasterOp::Or: for (int x = 0; x < width; ++x) line[x] = line[x] | source[x] | 0xFF000000u; break;
      case RasterOp::Xor: for (int x = 0; x < width; ++x) line[x] = (line[x] ^ source[x]) | 0xFF000000u; break;
    }
  }
  return true;
}

}  // namespace

PictureSurface::PictureSurface(QWidget* parent, QSize size) : QWidget(parent), font_(PackFont(8.25, false)) {
  // Qt then does not erase the widget before painting, so paintEvent() has to cover the whole
  // exposed region itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSurfaceSize(size);
}

void PictureSurface::setSurfaceSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  const QSize size(width, height);
  if (size_ != size) {
    // A blank surface grown with another colour has two: it is made first, to keep its own.
    if (blank() && !size_.isEmpty() && blankColour_ != backColor_) kept();
    if (!image_.isNull()) {
      QImage grown(size, kSurfaceFormat);
      grown.fill(backColor_);
      QPainter p(&grown);
      p.drawImage(0, 0, image_);
      p.end();
      image_ = grown;
    } else if (stretched_.isNull()) {
      // A blank surface gets here only if its old size was empty or both colours agree, so no
      // pixel already on show changes colour.
      blankColour_ = backColor_;
    }
    // Must come before markAllDirty(), which clips to size_, and before resize(), whose resize
    // event compares the widget with size_ and would otherwise start this again.
    size_ = size;
    markAllDirty();
  }
  if (this->width() != width || this->height() != height) resize(width, height);
}

void PictureSurface::resizeEvent(QResizeEvent*) {
  if (size() != size_) setSurfaceSize(width(), height());
}

void PictureSurface::showStretched(const QImage& picture) {
  if (picture.isNull()) return;
  stretched_ = picture;
  // The old image is dropped so that only one source of pixels exists; kept() would overwrite it
  // from the stretched picture anyway.
  image_ = QImage();
  markAllDirty();
  refresh();
}

// Const because readers such as pixelAt() may also be the first to need the image. The result is
// still null for an empty surface, so drawing methods test it before use.
QImage& PictureSurface::kept() const {
  if (!stretched_.isNull()) {
    image_ = QImage(size_, kSurfaceFormat);
    if (!image_.isNull()) {
      QPainter p(&image_);
      p.drawImage(image_.rect(), stretched_);
    }
    // Released only after it has been drawn into image_; from now on paintEvent() shows image_.
    stretched_ = QImage();
  } else if (image_.isNull() && !size_.isEmpty()) {
    image_ = QImage(size_, kSurfaceFormat);
    image_.fill(blankColour_);
  }
  return image_;
}

int PictureSurface::scaleWidth() const { return static_cast<int>(std::lround(fromPixels(size_.width()))); }
int PictureSurface::scaleHeight() const { return static_cast<int>(std::lround(fromPixels(size_.height()))); }

int PictureSurface::toPixels(double units) const {
  return static_cast<int>(std::lround(scaleMode_ == ScaleMode::Twips ? units / kTwipsPerPixel : units));
}

double PictureSurface::fromPixels(int pixels) const {
  return scaleMode_ == ScaleMode::Twips ? pixels * double(kTwipsPerPixel) : pixels;
}

void PictureSurface::setPicture(const QImage& picture) {
  picture_ = picture;
  clear();
}

void PictureSurface::clear() {
  // Dropped first, so that blank() below can be true and a later kept() does not bring the
  // stretched picture back.
  stretched_ = QImage();
  // A picture that covers the surface is shown as it is, sharing its pixels until the surface is
  // drawn on: most backgrounds are never drawn on and need no second copy.
  if (picture_.size() == size_ && picture_.format() == kSurfaceFormat && picture_.devicePixelRatio() == 1.0) {
    image_ = picture_;
    markAllDirty();
    return;
  }
  // With no picture and nothing drawn, remembering the colour is enough. This is also where a
  // blank surface takes up a colour given to setBackColor(), which repaints nothing by itself.
  if (picture_.isNull() && blank()) {
    blankColour_ = backColor_;
    markAllDirty();
    return;
  }
  if (image_.size() != size_) image_ = QImage(size_, kSurfaceFormat);
  image_.fill(backColor_);
  if (!picture_.isNull() && !CombinePlainPixels(image_, {0, 0}, picture_, picture_.rect(), RasterOp::Copy)) {
    QPainter p(&image_);
    p.drawImage(0, 0, picture_);
  }
  markAllDirty();
}

void PictureSurface::markDirty(const QRect& rect) {
  QRect r = clipped(rect);
  if (!r.isEmpty()) dirty_ += r;
}

void PictureSurface::paintWith(const std::function<void(QPainter&)>& draw, const QRect& touched) {
  // kept() has to run before the painter opens, since it may replace image_ altogether.
  if (kept().isNull()) return;
  {
    QPainter p(&image_);
    // The same font that textSize() measures with, so the box drawText() computes fits its text.
    p.setFont(font_);
    draw(p);
  }
  // An empty `touched` marks the whole surface, so a caller that passes an empty rectangle gets a
  // larger repaint, not a missed one.
  markDirty(touched.isEmpty() ? QRect(QPoint(0, 0), size_) : touched);
}

void PictureSurface::blit(QPoint dst, const QImage& src, QRect srcRect, RasterOp op) {
  if (src.isNull() || kept().isNull()) return;
  if (srcRect.isEmpty()) srcRect = src.rect();
  srcRect = srcRect.intersected(src.rect());
  if (srcRect.isEmpty()) return;
  const QRect target(dst, srcRect.size());
  if (CombinePlainPixels(image_, dst, src, srcRect, op)) {
    markDirty(target);
    return;
  }
  QPainter p(&image_);
  switch (op) {
    // Source mode replaces pixels instead of blending, so a source with alpha is not mixed with
    // what lies under it.
    case RasterOp::Copy: p.setCompositionMode(QPainter::CompositionMode_Source); break;
    case RasterOp::And: p.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
    case RasterOp::Or: p.setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
    case RasterOp::Xor: p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
  }
  // Raster operations combine every bit, so the source must be opaque plain RGB as well.
  if (op == RasterOp::Copy)
    p.drawImage(target, src, srcRect);
  else
    p.drawImage(target, src.copy(srcRect).convertToFormat(kSurfaceFormat));
  p.end();
  markDirty(target);
}

void PictureSurface::blitTransparent(QPoint dst, const QImage& src, QColor key, QRect srcRect) {
  if (src.isNull() || kept().isNull()) return;
  if (srcRect.isEmpty()) srcRect = src.rect();
  srcRect = srcRect.intersected(src.rect());
  const QRect target = clipped(QRect(dst, srcRect.size()));
  if (target.isEmpty()) return;
  // Both accepted formats hold unmultiplied 32-bit colours. Premultiplied pixels would have their
  // colours scaled by alpha and could miss the key.
  const QImage source = src.format() == kSurfaceFormat || src.format() == QImage::Format_ARGB32
                            ? src
                            : src.convertToFormat(QImage::Format_ARGB32);
  const QRgb keyRgb = key.rgb() & 0xFFFFFF;
  const int dx = srcRect.x() - dst.x();
  const int dy = srcRect.y() - dst.y();
  for (int y = target.top(); y <= target.bottom(); ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y + dy));
    QRgb* to = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = target.left(); x <= target.right(); ++x) {
      const QRgb c = from[x + dx];
      // Partly transparent pixels are not blended: one with alpha 40 is written at its full
      // colour, and only alpha 0 or the key colour leaves the surface as it was.
      if ((c & 0xFFFFFF) != keyRgb && qAlpha(c) != 0) to[x] = c | 0xFF000000u;
    }
  }
  markDirty(target);
}

void PictureSurface::stretch(const QRect& dstRect, const QImage& src, QRect srcRect, bool smooth) {
  if (src.isNull() || kept().isNull() || dstRect.isEmpty()) return;
  if (srcRect.isEmpty()) srcRect = src.rect();
  QPainter p(&image_);
  p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
  // The painter's default mode blends, so transparent parts of the source let the surface show
  // through.
  p.drawImage(dstRect, src, srcRect);
  p.end();
  markDirty(dstRect);
}

void PictureSurface::fillRect(const QRect& rect, QColor color) {
  paintWith([&](QPainter& p) { p.fillRect(rect, color); }, rect);
}

void PictureSurface::drawLine(QPoint from, QPoint to, QColor color, int width) {
  // The end point may lie left of or above the start, hence normalized(). A thick pen reaches half
  // its width to each side, so a margin of the full width covers it.
  const QRect touched = QRect(from, to).normalized().adjusted(-width, -width, width, width);
  paintWith([&](QPainter& p) {
    p.setPen(QPen(color, width));
    p.drawLine(from, to);
  }, touched);
}

void PictureSurface::drawRectOutline(const QRect& rect, QColor color) {
  paintWith([&](QPainter& p) {
    p.setPen(color);
    // A one-pixel pen draws one column and row beyond the given size. For a rectangle 20 wide at x
    // = 0, the shrunk width of 19 puts the right edge on column 19, still inside.
    p.drawRect(rect.adjusted(0, 0, -1, -1));
  }, rect);
}

void PictureSurface::drawPolygon(const QPolygon& polygon, QColor pen, QColor brush) {
  paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    p.setBrush(brush);
    // Antialiasing can tint pixels just outside the shape, which the one-pixel margin on the
    // touched area takes in.
    p.drawPolygon(polygon);
  }, polygon.boundingRect().adjusted(-1, -1, 1, 1));
}

void PictureSurface::drawEllipse(const QRect& rect, QColor pen, QColor brush) {
  paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    p.setBrush(brush);
    p.drawEllipse(rect);
  }, rect.adjusted(-1, -1, 1, 1));
}

void PictureSurface::drawText(QPoint pos, const QString& text, QColor color) {
  const QSize size = textSize(text);
  paintWith([&](QPainter& p) {
    p.setPen(color);
    p.drawText(QRect(pos, size), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  }, QRect(pos, size));
}

QSize PictureSurface::textSize(const QString& text) const {
  const QFontMetrics m(font_);
  return {m.horizontalAdvance(text), m.height()};
}

QRgb PictureSurface::pixelAt(int x, int y) const {
  const QImage& image = kept();
  // Outside the surface the answer is 0, with alpha 0, which differs from a black pixel inside,
  // 0xFF000000.
  return image.valid(x, y) ? image.pixel(x, y) : 0;
}

void PictureSurface::refresh() {
  if (dirty_.isEmpty()) return;
  // update() only schedules a paint event, and Qt merges several before painting, so the region
  // can be forgotten at once.
  update(dirty_);
  dirty_ = QRegion();
}

void PictureSurface::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (!stretched_.isNull()) {
    p.setClipRegion(event->region());
    p.drawImage(QRect(QPoint(0, 0), size_), stretched_);
    return;
  }
  const QImage& image = kept();
  // Image and widget share one size and origin, so each exposed rectangle is copied from the same
  // place, unscaled.
  for (const QRect& r : event->region()) p.drawImage(r.topLeft(), image, r);
}

void PictureSurface::mousePressEvent(QMouseEvent* event) {
  pressInside_ = true;
  const QPointF at = event->position();
  // The position is cut to a whole pixel before it is converted to scale units.
  emit mouseDown(event->button(), event->modifiers(), fromPixels(int(at.x())), fromPixels(int(at.y())));
}

void PictureSurface::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit mouseMove(event->buttons(), event->modifiers(), fromPixels(int(at.x())), fromPixels(int(at.y())));
}

void PictureSurface::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit mouseUp(event->button(), event->modifiers(), fromPixels(int(at.x())), fromPixels(int(at.y())));
  // A click needs a press that began here and a left release still inside; it follows mouseUp, and
  // dragging out before releasing cancels it.
  if (pressInside_ && event->button() == Qt::LeftButton && rect().contains(at.toPoint())) emit clicked();
  pressInside_ = false;
}

void PictureSurface::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends the second press of a double click as this event alone. Passing it on gives the order
  // mouseDown, mouseUp, clicked, mouseDown, doubleClicked, mouseUp, clicked.
  mousePressEvent(event);
  emit doubleClicked();
}

void PictureSurface::keyPressEvent(QKeyEvent* event) {
  emit keyDown(event->key(), event->modifiers());
  // Keys without text, such as the arrows, give keyDown only. The base class is not called, so the
  // event stays accepted and does not go on to the parent.
  if (!event->text().isEmpty()) emit keyPress(event->text());
}

void PictureSurface::keyReleaseEvent(QKeyEvent* event) { emit keyUp(event->key(), event->modifiers()); }

}  // namespace shell
