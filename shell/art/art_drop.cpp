/*
 * Pairs the name of each drop picture with the function that paints it, and holds the tile and pen
 * that the painters share. AddDropArt hands these pairs to the catalogue's adder; a set picture
 * goes through DropSetPicture, which chooses a painter by set number. Painters that use TintedTile
 * pass it a callback, and it prepares the tile before calling them back to draw on it.
 */
#include "shell/art/art_drop.h"

#include "shell/art/art_drop_painters.h"
#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

namespace shell {

QString DropSetPictureName(int set, int index) { return QStringLiteral("tandry/set%1/%2").arg(set).arg(index); }

namespace art {

QImage TintedTile(int width, int height, QColor tint, const std::function<void(QPainter&)>& draw) {
  QImage image = Blank(width, height, tint);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The tile is lit before draw runs, so the picture lies on top of it.
  LightTile(p, image.rect(), tint);
  draw(p);
  return image;
}

QImage TintedTile(int size, QColor tint, const std::function<void(QPainter&)>& draw) {
  return TintedTile(size, size, tint, draw);
}

QPen Outline(double width) {
  QPen pen(QColor(40, 28, 24), width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

QImage DropSetPicture(int set, int index) {
  switch (set) {
    case 0: case 1: case 5: return FacesAndCreatures(set, index);
    case 2: case 3: case 4: return ThingsPicture(set, index);
    // Sets 6 to 9 come here, as would any number outside the range.
    default: return TreatsPicture(set, index);
  }
}

void AddDropArt(const ArtAdder& add) {
  for (int set = 0; set < kDropImageSetCount; ++set)
    for (int i = 0; i < 5; ++i) add(DropSetPictureName(set, i), [set, i] { return DropSetPicture(set, i); });
  add("tandry/joker", Joker);
  for (int holder = 7; holder <= 10; ++holder)
    add(QStringLiteral("tandry/Uzorak/%1").arg(holder), [holder] { return EffectPicture(holder); });
  // The painters count from 1 and these names from 0, so the order must follow HelperPicture's
  // numbers: 4 is picHeart.
  const char* const helpers[] = {"picBomb", "picHLadder", "picVLadder", "picHeart"};
  for (int h = 1; h <= 4; ++h)
    add(QStringLiteral("tandry/") + helpers[h - 1], [h] { return HelperPicture(h); });
  const char* const turns[] = {"picRotRight", "picRotLeft", "picRotate180"};
  for (int t = 1; t <= 3; ++t) add(QStringLiteral("tandry/") + turns[t - 1], [t] { return TurnButton(t); });
  add("tandry/picRandom", RandomButton);
  for (int kind : {0, 1, 2, 3, 4, 5, 70})
    add(QStringLiteral("tandry/pipica/%1").arg(kind), [kind] { return PipePicture(PipeOpenings(kind)); });
  for (int kind = 0; kind < 8; ++kind)
    add(QStringLiteral("tandry/si/%1").arg(kind), [kind] { return PipePicture(JunctionOpenings(kind)); });
  for (int w = 0; w < 3; ++w) add(QStringLiteral("tandry/way/%1").arg(w), [w] { return WayPicture(w); });
}

}  // namespace art
}  // namespace shell
