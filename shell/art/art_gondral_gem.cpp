#include "shell/art/art_gondral_gem.h"

#include "shell/art/art_drop_painters.h"
#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

#include <QPainterPath>

namespace shell::art {
namespace {

constexpr QColor kOrangeGround(236, 132, 28);
constexpr QColor kJewelBlue(28, 86, 228);
constexpr QColor kStudViolet(150, 60, 210);

// The frame: a silver band lit from the upper left, a pale blue inner edge around the jewel's well.
void Frame(QPainter& p) {
  const QRectF outer(2.5, 2.5, 27, 27), inner(6.5, 6.5, 19, 19);
  QPainterPath band;
  band.addRoundedRect(outer, 4, 4);
  band.addRoundedRect(inner, 2.5, 2.5);
  QLinearGradient silver(outer.topLeft(), outer.bottomRight());
  silver.setColorAt(0, QColor(252, 253, 255));
  silver.setColorAt(0.45, QColor(196, 206, 220));
  silver.setColorAt(0.55, QColor(176, 186, 204));
  silver.setColorAt(1, QColor(110, 120, 142));
  p.setPen(QPen(QColor(70, 74, 92), 1));
  p.setBrush(silver);
  p.drawPath(band);
  // The well the jewel sits in, pale blue, darker where the frame shades it.
  QLinearGradient well(inner.topLeft(), inner.bottomRight());
  well.setColorAt(0, QColor(120, 160, 205));
  well.setColorAt(1, QColor(200, 228, 250));
  p.setPen(QPen(QColor(150, 196, 236), 1));
  p.setBrush(well);
  p.drawRoundedRect(inner, 2.5, 2.5);
}

void Studs(QPainter& p) {
  for (QPointF at : {QPointF(4.6, 4.6), QPointF(27.4, 4.6), QPointF(27.4, 27.4), QPointF(4.6, 27.4)}) {
    const QRectF stud(at - QPointF(2.6, 2.6), QSizeF(5.2, 5.2));
    p.setPen(QPen(kStudViolet.darker(220), 0.7));
    p.setBrush(LitRound(stud, kStudViolet, {170, 0.5, 160}, 0.6));
    p.drawEllipse(stud);
  }
}

QImage GondralGem() {
  return TintedTile(32, kOrangeGround, [](QPainter& p) {
    Frame(p);
    Studs(p);
    const QPointF centre(16, 16);
    CutStone(p, Regular(8, centre, 8.6, 22.5), Regular(8, centre, 4.2, 22.5), kJewelBlue);
  });
}

}  // namespace

void AddGondralGemArt(const ArtAdder& add) { add(kGondralGemArt, GondralGem); }

}  // namespace shell::art
