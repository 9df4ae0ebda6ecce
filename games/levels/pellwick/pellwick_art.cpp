/*
 * Builds the small pictures the Pellwick window copies into its cells, partly by painting them and
 * partly by cutting or scaling shared art. PellwickPictures makes the whole set on its first call
 * and returns the same array from then on; WallPicture does so for the wall. Magnets and the trail
 * are painted on a transparent image and then passed through OnBlack, which turns soft coverage
 * into a plain black key. One painted side magnet serves as the source for the other magnets.
 */
#include "games/levels/pellwick/pellwick_art.h"

#include "shell/art/art.h"
#include "shell/art/art_lighting.h"
#include "shell/art/art_sokoban.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace pellwick {
namespace {

using shell::art::LightTile;
using shell::art::LitFromAbove;

// Indexed by (code - 1) % 7, so the order here decides which letter gets which colour.
constexpr QColor kShapeColours[7] = {{214, 48, 49}, {238, 132, 32}, {236, 204, 40}, {64, 170, 72},
                                     {36, 180, 196}, {52, 96, 214},  {150, 70, 196}};
constexpr int kWallTile = 1, kBoxTile = 3;

QImage SokobanTile(int tile) {
  const QImage& strip = shell::ArtPicture(QString::fromLatin1(shell::kSokobanTilesArt));
  // The tiles stand side by side in one strip, so the tile number only moves the left edge of the
  // cut.
  return strip.copy(tile * shell::kSokobanTile, 0, shell::kSokobanTile, shell::kSokobanTile)
      .scaled(kPicturePx, kPicturePx, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

QPainterPath ShapePath(int shape, const QRectF& box) {
  QPainterPath path;
  if (shape == 0) {
    path.moveTo(box.center().x(), box.top());
    path.lineTo(box.right(), box.bottom());
    path.lineTo(box.left(), box.bottom());
    path.closeSubpath();
  } else if (shape == 1) {
    path.addRoundedRect(box, 2, 2);
  } else {
    path.addEllipse(box);
  }
  return path;
}

// The code splits into a shape and a colour: code 10 gives shape 9 / 7 = 1, the square, and colour
// 9 % 7 = 2, the third in the table. Codes must be 1 to 21; a larger one would repeat the circle
// of another letter.
QImage LetterPiece(int code) {
  const int shape = (code - 1) / 7;
  const QColor colour = kShapeColours[(code - 1) % 7];
  QImage image(kPicturePx, kPicturePx, QImage::Format_RGB32);
  image.fill(QColor(60, 62, 66));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // One pixel is left free on each side, so the dark fill shows as a border between neighbouring
  // tiles.
  const QRect tile(1, 1, kPicturePx - 2, kPicturePx - 2);
  LightTile(p, tile, QColor(168, 170, 176));
  // A bevel: lit edges at the top and left, shaded ones at the bottom and right.
  p.setPen(QPen(QColor(222, 224, 228), 1));
  p.drawLine(QPointF(1.5, 1.5), QPointF(kPicturePx - 2.5, 1.5));
  p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, kPicturePx - 2.5));
  p.setPen(QPen(QColor(106, 108, 114), 1));
  p.drawLine(QPointF(kPicturePx - 1.5, 2), QPointF(kPicturePx - 1.5, kPicturePx - 1.5));
  p.drawLine(QPointF(2, kPicturePx - 1.5), QPointF(kPicturePx - 1.5, kPicturePx - 1.5));
  const QRectF box = shape == 0 ? QRectF(6, 6, 18, 17) : shape == 1 ? QRectF(7.5, 7.5, 15, 15) : QRectF(6.5, 6.5, 17, 17);
  const QPainterPath path = ShapePath(shape, box);
  p.setPen(Qt::NoPen);
  // The shadow goes down first, shifted right and down, so that the shape drawn next covers all
  // but its edge.
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawPath(path.translated(1.2, 1.4));
  p.setBrush(LitFromAbove(box.top(), box.bottom(), colour.lighter(135), colour.darker(125)));
  p.setPen(QPen(colour.darker(170), 1.1));
  p.drawPath(path);
  return image;
}

// Pixels mostly covered become opaque, the rest black: a crisp edge once black is keyed out.
QImage OnBlack(const QImage& drawn) {
  // RGB32 keeps no transparency, so whether a pixel belongs to the picture has to be settled here.
  // Alpha 100 becomes black, alpha 200 becomes the full colour, and a drawn black turns into (1,
  // 0, 0), which no longer equals the key.
  QImage out(drawn.size(), QImage::Format_RGB32);
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) {
      const QColor c = drawn.pixelColor(x, y);
      // A drawn pixel that is black itself must not be keyed out.
      const QRgb shown = c.alpha() < 128 ? qRgb(0, 0, 0) : qRgb(std::max(c.red(), 1), c.green(), c.blue());
      out.setPixel(x, y, shown);
    }
  return out;
}

// A horseshoe magnet whose poles point right: red body, steel poles.
QImage SideMagnet() {
  QImage image(kPicturePx, kPicturePx, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath shoe;
  shoe.moveTo(24, 4);
  shoe.lineTo(14, 4);
  // The outer bend runs from the top of the circle, (14, 4), counterclockwise through the left to
  // (14, 26).
  shoe.arcTo(QRectF(3, 4, 22, 22), 90, 180);
  shoe.lineTo(24, 26);
  shoe.lineTo(24, 19);
  shoe.lineTo(14, 19);
  // The inner bend goes back the other way, hence the negative sweep: from (14, 19) through the
  // left to (14, 11). That keeps the outline a single band around the gap.
  shoe.arcTo(QRectF(10, 11, 8, 8), 270, -180);
  shoe.lineTo(24, 11);
  shoe.closeSubpath();
  const QColor red(206, 40, 40);
  p.setPen(QPen(red.darker(180), 1.2));
  p.setBrush(LitFromAbove(4, 26, red.lighter(140), red.darker(130)));
  p.drawPath(shoe);
  for (const QRectF pole : {QRectF(19, 4, 6, 7), QRectF(19, 19, 6, 7)}) {
    p.setBrush(LitFromAbove(pole.top(), pole.bottom(), QColor(240, 242, 246), QColor(140, 146, 156)));
    p.setPen(QPen(QColor(80, 84, 92), 1));
    p.drawRect(pole);
  }
  p.setPen(QPen(QColor(255, 255, 255, 150), 1.4));
  p.setBrush(Qt::NoBrush);
  // drawArc takes sixteenths of a degree, so this highlight starts at 100 degrees and spans 70, on
  // the upper left of the bend.
  p.drawArc(QRectF(6, 7, 16, 16), 100 * 16, 70 * 16);
  p.end();
  return OnBlack(image);
}

QImage TopMagnet() {
  QTransform turn;
  // A positive angle turns clockwise on screen, so poles that pointed right now point down at the
  // board.
  turn.rotate(90);
  return SideMagnet().transformed(turn);
}

// Three small chevrons: where a pulled piece has just passed.
QImage TrailMark() {
  QImage image(kPicturePx, kPicturePx, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(250, 236, 150), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (int k = 0; k < 3; ++k) {
    // Tips lie at x = 7, 13 and 19, all pointing left. The same mark serves pulls in both
    // directions.
    const double x = 8 + 6 * k;
    p.drawPolyline(QPolygonF{{x + 3, 10}, {x - 1, 15}, {x + 3, 20}});
  }
  p.end();
  return OnBlack(image);
}

}  // namespace

const QImage& WallPicture() {
  static const QImage wall = SokobanTile(kWallTile);
  return wall;
}

const std::array<QImage, kPictureCount>& PellwickPictures() {
  // The lambda runs once, when the function is first called; callers may keep the reference, as
  // the array lives until the program ends.
  static const std::array<QImage, kPictureCount> pictures = [] {
    std::array<QImage, kPictureCount> made;
    for (int code = 1; code <= 21; ++code) made[static_cast<std::size_t>(code - 1)] = LetterPiece(code);
    made[kBoxPicture] = SokobanTile(kBoxTile);
    made[kLeftMagnetPicture] = SideMagnet();
    // Mirrored left to right only, so the poles point left, towards the board from its right side.
    made[kRightMagnetPicture] = made[kLeftMagnetPicture].mirrored(true, false);
    made[kTopMagnetPicture] = TopMagnet();
    made[kTrailPicture] = TrailMark();
    made[kBackgroundPicture] = shell::ArtPicture(QStringLiteral("main/disko/2"))
                                   .scaled(kPicturePx, kPicturePx, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_RGB32);
    return made;
  }();
  return pictures;
}

}  // namespace pellwick
