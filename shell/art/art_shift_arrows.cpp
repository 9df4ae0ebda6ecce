#include "shell/art/art_shift_arrows.h"

#include "shell/art/art.h"
#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

#include <QPainterPath>

namespace shell {

QString OrtellaArrowName(int picture) { return QStringLiteral("ortella/ikona/%1").arg(picture); }
QString OrtellaSideArrowName(int side, bool worn) {
  return OrtellaArrowName((worn ? kOrtellaWornSideFirst : kOrtellaSideFirst) + side);
}
QString DreffikCellName(int picture) { return QStringLiteral("dreffik/ikona/%1").arg(picture); }
QString DalvernArrowName(int picture) { return QStringLiteral("dalvern/pom/%1").arg(picture); }

namespace art {
namespace {

// Turns of a picture pointing up, in quarter turns clockwise: up, right, down, left.
enum Turn { kUp = 0, kRight = 1, kDown = 2, kLeft = 3 };

// An arrow pointing up, filling a w x h box: a broad head over a shaft.
QPainterPath UpArrow(double w, double h) {
  const double m = 1.2, neck = h * 0.52, shaft = w * 0.23;
  QPainterPath path;
  path.moveTo(w / 2, m);
  path.lineTo(w - m, neck);
  path.lineTo(w / 2 + shaft, neck);
  path.lineTo(w / 2 + shaft, h - m);
  path.lineTo(w / 2 - shaft, h - m);
  path.lineTo(w / 2 - shaft, neck);
  path.lineTo(m, neck);
  path.closeSubpath();
  return path;
}

// A shaft between two heads, pointing up and down, filling a w x h box.
QPainterPath UpDownArrow(double w, double h) {
  const double m = 1.2, neck = h * 0.36, shaft = w * 0.2;
  QPainterPath path;
  path.moveTo(w / 2, m);
  path.lineTo(w - m, neck);
  path.lineTo(w / 2 + shaft, neck);
  path.lineTo(w / 2 + shaft, h - neck);
  path.lineTo(w - m, h - neck);
  path.lineTo(w / 2, h - m);
  path.lineTo(m, h - neck);
  path.lineTo(w / 2 - shaft, h - neck);
  path.lineTo(w / 2 - shaft, neck);
  path.lineTo(m, neck);
  path.closeSubpath();
  return path;
}

struct ArrowLook {
  QColor light, dark;  // the fill, lit from the upper left
  QColor outline;
  QColor dither;       // the fine chequer laid over the fill
};

const ArrowLook kFresh{QColor(255, 255, 255), QColor(168, 172, 184), QColor(0, 0, 110), QColor(150, 156, 172, 70)};
const ArrowLook kRed{QColor(255, 70, 60), QColor(200, 0, 150), QColor(0, 0, 110), QColor(255, 0, 200, 80)};
const ArrowLook kWorn{QColor(72, 72, 78), QColor(0, 0, 0), QColor(255, 255, 255), QColor(0, 0, 0, 0)};

// The up arrow (or the two-headed one) of a w x h box, turned within the turned box.
QPainterPath TurnedArrow(double w, double h, Turn turn, bool twoHeaded) {
  QTransform t;
  switch (turn) {
    case kUp: break;
    case kRight: t.translate(h, 0).rotate(90); break;
    case kDown: t.translate(w, h).rotate(180); break;
    case kLeft: t.translate(0, w).rotate(270); break;
  }
  return t.map(twoHeaded ? UpDownArrow(w, h) : UpArrow(w, h));
}

// Draws the up arrow of a w x h box turned into `image`, whose size is the turned box.
void DrawArrow(QImage& image, double w, double h, Turn turn, const ArrowLook& look) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath arrow = TurnedArrow(w, h, turn, false);
  const QRectF box = arrow.boundingRect();
  // The light falls from the upper left whichever way the arrow points.
  QLinearGradient fill(box.topLeft(), box.bottomRight());
  fill.setColorAt(0, look.light);
  fill.setColorAt(1, look.dark);
  p.fillPath(arrow, fill);
  if (look.dither.alpha() > 0) {
    p.save();
    p.setClipPath(arrow);
    for (int y = 0; y < image.height(); ++y)
      for (int x = (y % 2); x < image.width(); x += 2) p.fillRect(QRect(x, y, 1, 1), look.dither);
    p.restore();
  }
  // A gloss along the upper half.
  QLinearGradient gloss(box.topLeft(), box.center());
  gloss.setColorAt(0, QColor(255, 255, 255, 110));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillPath(arrow, gloss);
  QPen pen(look.outline, 1.3);
  pen.setJoinStyle(Qt::MiterJoin);
  p.strokePath(arrow, pen);
}

QImage SideArrow(int side, bool worn) {
  constexpr double w = 23, h = 26;
  const Turn turn = static_cast<Turn>(side);
  const bool across = turn == kRight || turn == kLeft;
  QImage image = BlankTransparent(across ? int(h) : int(w), across ? int(w) : int(h));
  DrawArrow(image, w, h, turn, worn ? kWorn : kFresh);
  return image;
}

// An arrow on a board sits on a pale tile like the images around it.
QImage ArrowTile(Turn turn, const ArrowLook& look) {
  QImage image = Blank(32, 32, QColor(236, 232, 214));
  {
    QPainter p(&image);
    LightTile(p, image.rect(), QColor(236, 232, 214));
  }
  QImage arrow = BlankTransparent(32, 32);
  DrawArrow(arrow, 28, 28, turn, look);
  QPainter(&image).drawImage(QPoint(2, 2), arrow, QRect(0, 0, 28, 28));
  return image;
}

QImage BoardArrow(int picture) {
  const bool worn = picture >= kOrtellaBoardArrowFirst + 4;
  constexpr Turn kTurns[] = {kDown, kLeft, kUp, kRight};
  return ArrowTile(kTurns[(picture - kOrtellaBoardArrowFirst) % 4], worn ? kWorn : kRed);
}

// Dalvern's arrows: a chequer of white and grey squares outlined in dark blue, on olive. The
// red one of Ortella's stands out among them; the two-headed ones, which only uncover, are
// the same arrows with a head at each end.
QImage DalvernArrow(int picture) {
  constexpr Turn kTurns[] = {kLeft, kRight, kUp, kDown, kRight, kUp};
  QImage image = Blank(32, 32, QColor(128, 128, 0));
  QImage chequer(4, 4, QImage::Format_RGB32);
  chequer.fill(QColor(176, 176, 176));
  for (const QPoint at : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
    chequer.setPixelColor(at, Qt::white);
    chequer.setPixelColor(at + QPoint(2, 2), Qt::white);
  }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath arrow = TurnedArrow(28, 28, kTurns[picture], picture >= 4).translated(2, 2);
  p.fillPath(arrow, QBrush(chequer));
  QPen pen(QColor(0, 0, 128), 1.6);
  pen.setJoinStyle(Qt::MiterJoin);
  p.strokePath(arrow, pen);
  return image;
}

// A stock disc shrunk to the cell, with the drop games' cross on a place; the cross's white
// ground is left out so that the disc shows round it.
QImage DreffikCell(int picture) {
  constexpr int kDiscs[] = {1, 1, 2, 3};
  QImage image = Blank(32, 32, Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(image.rect(), ArtPicture(QStringLiteral("main/disko/%1").arg(kDiscs[picture])));
  if (picture % 2 == 1) {
    QImage cross = ArtPicture("tandry/way/2").convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cross.height(); ++y)
      for (int x = 0; x < cross.width(); ++x)
        if (cross.pixel(x, y) == qRgb(255, 255, 255)) cross.setPixel(x, y, qRgba(0, 0, 0, 0));
    p.drawImage(QRect(11, 11, 10, 10), cross);
  }
  return image;
}

}  // namespace

void AddShiftArrowArt(const ArtAdder& add) {
  for (int picture = kOrtellaBoardArrowFirst; picture < kOrtellaBoardArrowFirst + 8; ++picture)
    add(OrtellaArrowName(picture), [picture] { return BoardArrow(picture); });
  for (int side = 0; side < 4; ++side) {
    add(OrtellaSideArrowName(side, true), [side] { return SideArrow(side, true); });
    add(OrtellaSideArrowName(side, false), [side] { return SideArrow(side, false); });
  }
  for (int picture = 0; picture < 4; ++picture) add(DreffikCellName(picture), [picture] { return DreffikCell(picture); });
  for (int picture = 0; picture < kDalvernArrows; ++picture)
    add(DalvernArrowName(picture), [picture] { return DalvernArrow(picture); });
}

}  // namespace art
}  // namespace shell
