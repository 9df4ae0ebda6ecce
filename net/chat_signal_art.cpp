#include "net/chat_signal_art.h"

#include "net/chat_texts.h"
#include "shell/art/art_lighting.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace net {
namespace {

enum class Signal { Knock, Fly, Slide };
// Busso, Volo, Striscio, Tučem, Strišo, Batim.
constexpr std::array<Signal, kSignalCount> kSignals = {Signal::Knock, Signal::Fly,   Signal::Slide,
                                                       Signal::Knock, Signal::Slide, Signal::Fly};
const QColor kInk(46, 38, 30);
const QColor kCardFace(252, 248, 236);
const QColor kCardRed(190, 36, 40);

// A small card lying at `box`, turned by `angle` degrees about its middle.
void DrawCard(QPainter& p, const QRectF& box, double angle) {
  p.save();
  p.translate(box.center());
  p.rotate(angle);
  const QRectF card(-box.width() / 2, -box.height() / 2, box.width(), box.height());
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(kCardFace);
  p.drawRoundedRect(card, 1.2, 1.2);
  p.setPen(Qt::NoPen);
  p.setBrush(kCardRed);
  p.drawEllipse(card.center(), card.width() * 0.22, card.width() * 0.22);
  p.restore();
}

void DrawKnock(QPainter& p) {
  // A fist with its knuckles down on the table's edge, and the strokes of the knock.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 78, 44));
  p.drawRoundedRect(QRectF(1.0, 13.0, 14, 2.5), 1, 1);
  QPainterPath fist;
  fist.addRoundedRect(QRectF(4.0, 3.0, 8.0, 7.0), 2.0, 2.0);
  for (double x : {5.4, 7.4, 9.4, 11.0}) fist.addEllipse(QPointF(x, 10.6), 1.45, 1.5);
  fist.setFillRule(Qt::WindingFill);
  p.setBrush(shell::art::LitRound(QRectF(3.5, 3.0, 9, 9), QColor(228, 176, 132), {30, 0.5, 35}, 0.8));
  p.setPen(QPen(kInk, 0.8));
  p.drawPath(fist.simplified());
  p.setPen(QPen(kInk, 0.6));
  p.drawLine(QPointF(4.6, 6.6), QPointF(8.2, 6.6));  // the thumb across the fingers
  p.setPen(QPen(QColor(200, 40, 30), 1.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(1.4, 9.6), QPointF(2.8, 11.4));
  p.drawLine(QPointF(14.6, 9.6), QPointF(13.2, 11.4));
}

void DrawFly(QPainter& p) {
  // A card thrown off to the upper right, its path behind it.
  p.setPen(QPen(QColor(70, 110, 150), 1.0, Qt::DashLine, Qt::RoundCap));
  p.drawLine(QPointF(2.0, 14.0), QPointF(7.0, 9.0));
  DrawCard(p, QRectF(7.5, 1.5, 6.5, 9), 30);
}

void DrawSlide(QPainter& p) {
  // A card pushed along the table, an arrow under it.
  DrawCard(p, QRectF(4.5, 1.5, 7, 9.5), 0);
  p.setPen(QPen(QColor(40, 120, 60), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(2.0, 13.5), QPointF(13.0, 13.5));
  p.drawPolyline(QPolygonF({QPointF(10.5, 11.5), QPointF(13.5, 13.5), QPointF(10.5, 15.5)}));
}

}  // namespace

QImage SignalPicture(int index) {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (index < 0 || index >= kSignalCount) return image;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The English three on a warm tile, the Croatian three on a cool one.
  const QColor tint = index < 3 ? QColor(244, 226, 170) : QColor(196, 222, 240);
  QPainterPath tile;
  tile.addRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  p.setClipPath(tile);
  shell::art::LightTile(p, QRect(0, 0, 16, 16), tint);
  switch (kSignals[static_cast<std::size_t>(index)]) {
    case Signal::Knock:
      DrawKnock(p);
      break;
    case Signal::Fly:
      DrawFly(p);
      break;
    case Signal::Slide:
      DrawSlide(p);
      break;
  }
  p.setClipping(false);
  p.setPen(QPen(tint.darker(170), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tile);
  return image;
}

QImage ChatEmblem() {
  QImage image(22, 22, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawCard(p, QRectF(3, 3.5, 10, 14), -14);
  p.save();
  p.translate(12.5, 11);
  p.rotate(10);
  const QRectF card(-5, -7, 10, 14);
  p.setPen(QPen(kInk, 0.9));
  p.setBrush(kCardFace);
  p.drawRoundedRect(card, 1.5, 1.5);
  // The coin of the danari suit, lit from the upper left.
  const QRectF coin(-3.4, -3.4, 6.8, 6.8);
  p.setBrush(shell::art::LitRound(coin, QColor(214, 168, 40), {45, 0.55, 45}, 0.9));
  p.setPen(QPen(QColor(130, 92, 14), 0.7));
  p.drawEllipse(coin);
  p.restore();
  return image;
}

}  // namespace net
