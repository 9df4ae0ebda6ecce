/*
 * Draws two skin pictures in memory, and two widgets cut fixed pieces out of them, repeating the
 * middle ones to fit their size. Refresh composes the pieces into cached images and paintEvent
 * just copies these to the screen, so a newly set skin or choice shows after the next Refresh. A
 * resize runs Refresh too, since the cached images follow the widget's size. Skin painters and
 * cutting code share their layout constants, so both must change together.
 */
#include "games/cards/corvane/corvane_skin_view.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace corvane {
namespace {

constexpr int kListSkinWidth = ctrl_ListObject::kRightCapX + ctrl_ListObject::kRightCapWidth;
constexpr int kPanelSkinWidth = ctrl_Panel::kRightX + ctrl_Panel::kBorder;
constexpr int kPanelSkinHeight = ctrl_Panel::kBottomY + ctrl_Panel::kBorder;

// One row of the list skin: a rounded bar lit from above, its curves inside the caps so that
// the middle piece repeats without a seam.
void DrawListRow(QPainter& p, int top, QColor light, QColor dark, QColor rim) {
  const QRectF bar(0.5, top + 0.5, kListSkinWidth - 1.0, ctrl_ListObject::kItemHeight - 1.0);
  QLinearGradient fill(0, top, 0, top + ctrl_ListObject::kItemHeight);
  fill.setColorAt(0.0, light);
  fill.setColorAt(1.0, dark);
  p.setPen(QPen(rim, 1.0));
  p.setBrush(fill);
  p.drawRoundedRect(bar, 9, 9);
  p.setPen(QPen(QColor(255, 255, 255, 120), 1.0));
  p.drawLine(QPointF(9, top + 2.5), QPointF(kListSkinWidth - 10, top + 2.5));
}

}  // namespace

QImage ListSkin() {
  QImage skin(kListSkinWidth, 2 * ctrl_ListObject::kItemHeight, QImage::Format_ARGB32_Premultiplied);
  skin.fill(Qt::transparent);
  QPainter p(&skin);
  p.setRenderHint(QPainter::Antialiasing);
  DrawListRow(p, 0, QColor(250, 244, 226), QColor(214, 200, 160), QColor(128, 104, 62));
  DrawListRow(p, ctrl_ListObject::kItemHeight, QColor(255, 226, 140), QColor(206, 140, 40), QColor(120, 70, 16));
  return skin;
}

QImage PanelSkin() {
  QImage skin(kPanelSkinWidth, kPanelSkinHeight, QImage::Format_ARGB32_Premultiplied);
  skin.fill(Qt::transparent);
  QPainter p(&skin);
  p.setRenderHint(QPainter::Antialiasing);
  const int b = ctrl_Panel::kBorder;
  QPainterPath ring;
  // The corner radius of 8 stays inside the 10 x 10 corner pieces, so the pieces cut beside them
  // are straight and can repeat.
  ring.addRoundedRect(QRectF(0.5, 0.5, kPanelSkinWidth - 1.0, kPanelSkinHeight - 1.0), 8, 8);
  QPainterPath inside;
  // The hole starts at 9, not 10, so the innermost pixel line of each border piece stays clear and
  // the groove, centred on 8.5, lies just outside the hole.
  inside.addRect(QRectF(b - 1, b - 1, kPanelSkinWidth - 2 * b + 2, kPanelSkinHeight - 2 * b + 2));
  p.fillPath(ring.subtracted(inside), QColor(92, 58, 30));
  // Light on the outer rim, a dark groove along the inside edge.
  p.setPen(QPen(QColor(196, 150, 92), 1.0));
  p.drawPath(ring);
  p.setPen(QPen(QColor(40, 22, 10), 1.0));
  p.drawRect(QRectF(b - 1.5, b - 1.5, kPanelSkinWidth - 2 * b + 3, kPanelSkinHeight - 2 * b + 3));
  p.setPen(QPen(QColor(150, 104, 58), 2.0));
  p.drawRoundedRect(QRectF(3.5, 3.5, kPanelSkinWidth - 7.0, kPanelSkinHeight - 7.0), 5, 5);
  return skin;
}

ctrl_ListObject::ctrl_ListObject(QWidget* parent) : QWidget(parent), skin_(ListSkin()) {
  setAttribute(Qt::WA_TranslucentBackground);
  setCursor(Qt::PointingHandCursor);
}

void ctrl_ListObject::setForeColor(QRgb color) {
  foreColor_ = color;
  Refresh();
}

void ctrl_ListObject::setTxtcap(const QString& text) {
  // txtind_ has to be set first; with a bad index txtcap_ keeps its old value too.
  if (txtind_ < 0 || txtind_ >= count()) return;
  txtcap_ = text;
  texts_[static_cast<std::size_t>(txtind_)] = text;
  Refresh();
}

void ctrl_ListObject::AddItem(const QString& text) {
  texts_.push_back(text);
  // texts_ and items_ grow together, because count() comes from the texts and also bounds the walk
  // over the pictures. The Refresh that follows fills the empty picture.
  items_.emplace_back();
  Refresh();
  updateGeometry();
}

void ctrl_ListObject::Refresh() {
  for (int i = 0; i < count(); ++i) drawItem(i);
  update();
}

void ctrl_ListObject::drawItem(int index) {
  const int w = std::max(width(), 1);
  QImage item(w, kItemHeight, QImage::Format_ARGB32_Premultiplied);
  item.fill(Qt::transparent);
  QPainter p(&item);
  const int y = index == chosen_ ? kItemHeight : 0;
  p.drawImage(QPoint(0, 0), skin_, QRect(0, y, kCapWidth, kItemHeight));
  // Rounding to the nearest still fills the row, as the left cap already covers one piece's width:
  // 145 gives 7 pieces, which reach from 20 to 159.
  const int pieces = static_cast<int>(std::lround(w / static_cast<double>(kPieceWidth)));
  for (int j = 1; j <= pieces; ++j) p.drawImage(QPoint(kPieceWidth * j, 0), skin_, QRect(kCapWidth, y, kPieceWidth, kItemHeight));
  // The middle pieces run past the edge; the cap drawn last sits flush with it.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  // Source mode replaces pixels instead of blending them, so the middle pieces don't show through
  // the cap's clear corners. The text after it needs blending again for its soft edges.
  p.drawImage(QPoint(w - kRightCapWidth, 0), skin_, QRect(kRightCapX, y, kRightCapWidth, kItemHeight));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setPen(QColor::fromRgb(foreColor_));
  p.setFont(font());
  p.drawText(QRect(0, 0, w, kItemHeight), Qt::AlignCenter, texts_[static_cast<std::size_t>(index)]);
  items_[static_cast<std::size_t>(index)] = item;
}

void ctrl_ListObject::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (int i = 0; i < count(); ++i) p.drawImage(0, i * kItemHeight, items_[static_cast<std::size_t>(i)]);
}

void ctrl_ListObject::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int index = static_cast<int>(event->position().y()) / kItemHeight;
  if (index < 0 || index >= count()) return;
  // The choice is stored and drawn before the signal goes out, so a handler that reads chosen()
  // gets the new index. A release at y 50 gives 50 / 24 = 2, the third item.
  chosen_ = static_cast<std::int16_t>(index);
  Refresh();
  emit ItemClick(index);
}

void ctrl_ListObject::resizeEvent(QResizeEvent*) { Refresh(); }

ctrl_Panel::ctrl_Panel(QWidget* parent) : QWidget(parent), skin_(PanelSkin()) {
  setAttribute(Qt::WA_TranslucentBackground);
  // Clicks fall through to whatever lies below the frame.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Builds the top or bottom border, both corners included. The right corner comes last and replaces
// the pieces it overlaps; the width is held to at least 10 so that a corner fits.
QImage ctrl_Panel::edgeStrip(int skinRow) const {
  const int w = std::max(width(), kBorder);
  QImage strip(w, kBorder, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(0, 0), skin_, QRect(0, skinRow, kBorder, kBorder));
  const int pieces = static_cast<int>(std::lround(w / static_cast<double>(kBorder)));
  for (int i = 1; i <= pieces; ++i) p.drawImage(QPoint(kBorder * i, 0), skin_, QRect(kBorder, skinRow, kBorder, kBorder));
  p.drawImage(QPoint(w - kBorder, 0), skin_, QRect(kRightX, skinRow, kBorder, kBorder));
  return strip;
}

QImage ctrl_Panel::sideStrip(int skinColumn) const {
  const int h = std::max(height() - 2 * kBorder, 1);
  QImage strip(kBorder, h, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  const int pieces = static_cast<int>(std::lround(h / static_cast<double>(kBorder)));
  // Starts at 0, as the corners belong to the edge strips, and runs to pieces inclusive: a height
  // of 34 rounds to 3, and the fourth tile is needed to cover 30 to 33.
  for (int i = 0; i <= pieces; ++i) p.drawImage(QPoint(0, kBorder * i), skin_, QRect(skinColumn, kBorder, kBorder, kBorder));
  return strip;
}

void ctrl_Panel::Refresh() {
  strips_[UpBorder] = edgeStrip(0);
  strips_[DownBorder] = edgeStrip(kBottomY);
  strips_[LeftBorder] = sideStrip(0);
  strips_[RightBorder] = sideStrip(kRightX);
  update();
}

void ctrl_Panel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, strips_[UpBorder]);
  p.drawImage(0, height() - kBorder, strips_[DownBorder]);
  p.drawImage(0, kBorder, strips_[LeftBorder]);
  p.drawImage(width() - kBorder, kBorder, strips_[RightBorder]);
}

void ctrl_Panel::resizeEvent(QResizeEvent*) { Refresh(); }

}  // namespace corvane
