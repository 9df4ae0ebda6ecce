/*
 * Combines a picture and a mask into the image a card control paints, and tells which points of it
 * count as a hit. The setters end in remask(), which rebuilds the cached shown_ that painting and
 * masked hit tests both read. The stock puts its own surface between picture and mask:
 * resetSurface() rebuilds it from the picture, PaintPicture() draws over it, and remask() must
 * follow before either change shows.
 */
#include "games/cards/corvane/corvane_card_view.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <utility>

namespace corvane {

QImage MaskedPicture(const QImage& picture, const QImage& mask) {
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  if (mask.isNull() || out.isNull()) return out;
  const QImage shape = mask.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    const auto* maskLine = y < shape.height() ? reinterpret_cast<const QRgb*>(shape.constScanLine(y)) : nullptr;
    for (int x = 0; x < out.width(); ++x) {
      // A mask gray of 127 still shows the pixel; 128 clears it.
      const bool shows = maskLine != nullptr && x < shape.width() && qGray(maskLine[x]) < 128;
      if (!shows) line[x] = 0;
    }
  }
  return out;
}

MaskedPictureView::MaskedPictureView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_NoSystemBackground);
  Font = parent != nullptr ? parent->font() : font();
}

void MaskedPictureView::setPicture(const QImage& picture) {
  picture_ = picture;
  // Must run before remask(): the stock rebuilds its surface in this hook, and remask() reads that
  // surface.
  pictureChanged();
  remask();
}

void MaskedPictureView::setMaskPicture(const QImage& mask) {
  mask_ = mask;
  remask();
}

void MaskedPictureView::remask() {
  shown_ = MaskedPicture(shownPicture(), mask_);
  update();
}

bool MaskedPictureView::isOpaqueAt(QPoint point) const {
  if (!rect().contains(point)) return false;
  if (mask_.isNull()) return true;
  // With an inset of 1, the frame point (0, 0) becomes (-1, -1), which valid() rejects.
  const QPoint at = point - QPoint(inset(), inset());
  return shown_.valid(at) && qAlpha(shown_.pixel(at)) != 0;
}

void MaskedPictureView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(inset(), inset(), shown_);
}

void MaskedPictureView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  update();
}

void ctrl_Karte::SurfaceClick() {
  if (isVisible() && isEnabled()) emit Click();
}

void ctrl_Karte::mouseReleaseEvent(QMouseEvent* event) {
  // Qt sends the release to the control that took the press, so the pointer may have left the card
  // by now.
  if (event->button() == Qt::LeftButton && isOpaqueAt(event->position().toPoint())) SurfaceClick();
}

ctrl_Spil::ctrl_Spil(QWidget* parent) : MaskedPictureView(parent) { resetSurface(); }

void ctrl_Spil::setBorderStyle(std::int16_t style) {
  borderStyle_ = style;
  // The inset follows the style, so the surface is measured anew; only the picture survives, not
  // what was painted over it.
  resetSurface();
  remask();
}

void ctrl_Spil::resetSurface() {
  // A 100 by 140 control with an inset of 1 gives 98 by 138; a picture 120 wide widens the surface
  // to 120.
  const QSize area = (size() - QSize(2 * inset(), 2 * inset())).expandedTo(QSize(0, 0));
  QImage surface(area.expandedTo(Picture().size()), QImage::Format_RGB32);
  surface.fill(Qt::white);
  QPainter p(&surface);
  p.drawImage(0, 0, Picture());
  surface_ = std::move(surface);
}

namespace {

struct RasterOp {
  std::int32_t opcode;
  QPainter::CompositionMode mode;
};
const std::array<RasterOp, 4> kRasterOps = {{
    {ctrl_Spil::vbSrcCopy, QPainter::CompositionMode_Source},
    {ctrl_Spil::vbSrcAnd, QPainter::RasterOp_SourceAndDestination},
    {ctrl_Spil::vbSrcPaint, QPainter::RasterOp_SourceOrDestination},
    {ctrl_Spil::vbSrcInvert, QPainter::RasterOp_SourceXorDestination},
}};

}  // namespace

void ctrl_Spil::PaintPicture(const QImage& picture, int x1, int y1, std::optional<int> width1,
                             std::optional<int> height1, std::optional<int> x2, std::optional<int> y2,
                             std::optional<int> width2, std::optional<int> height2, std::int32_t opcode) {
  if (picture.isNull()) return;
  const QRect from(x2.value_or(0), y2.value_or(0), width2.value_or(picture.width()),
                   height2.value_or(picture.height()));
  // Without a target size the source size is used, so nothing is stretched.
  const QRect to(x1, y1, width1.value_or(from.width()), height1.value_or(from.height()));
  QPainter p(&surface_);
  // An opcode missing from the table keeps this plain copy.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (const RasterOp& op : kRasterOps) {
    if (op.opcode == opcode) p.setCompositionMode(op.mode);
  }
  p.drawImage(to, picture.convertToFormat(QImage::Format_RGB32), from);
  p.end();
  remask();
}

void ctrl_Spil::paintEvent(QPaintEvent* event) {
  MaskedPictureView::paintEvent(event);
  if (borderStyle_ != 1) return;
  QPainter p(this);
  p.setPen(QColor(64, 64, 64));
  // drawRect with a thin pen covers one pixel more than the width, so 99 fills columns 0 to 99.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ctrl_Spil::resizeEvent(QResizeEvent* event) {
  // The drawn surface grows with the control and keeps what was painted on it.
  const QImage kept = surface_;
  // This replaces surface_ with a fresh one; kept still holds the old pixels, which go back
  // unscaled at the top-left corner.
  resetSurface();
  QPainter p(&surface_);
  p.drawImage(0, 0, kept);
  p.end();
  remask();
  MaskedPictureView::resizeEvent(event);
}

}  // namespace corvane
