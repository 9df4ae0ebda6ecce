#include "games/logic/nordavel/nordavel_art.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <array>

#include "games/logic/nordavel/nordavel_rules.h"
#include "shell/art/art.h"
#include "shell/art/art_falling_blocks.h"

namespace nordavel {
namespace {

// The block of the strip each piece takes: red, grey, green, yellow, orange, cyan, pink, light blue.
constexpr int kPieceBlocks[kPieces] = {0, 7, 3, 4, 5, 6, 8, 1};
constexpr QColor kStickColours[kPieces] = {{255, 0, 0},   {198, 198, 198}, {0, 255, 0},     {0, 255, 255},
                                           {255, 0, 255}, {0, 0, 255},     {255, 255, 255}, {255, 255, 0}};

// The block laid through its mask: the mask's black shape shows the block, the rest is clear,
// which is what masking onto any ground and then XORing the block shows.
QImage CutBlock(int block) {
  const QImage strip = shell::ArtPicture(QString::fromLatin1(shell::kBlockStripArt)).convertToFormat(QImage::Format_RGB32);
  const QImage mask = shell::ArtPicture(QString::fromLatin1(shell::kBlockMaskArt)).convertToFormat(QImage::Format_RGB32);
  QImage cut(kCellPicture, kCellPicture, QImage::Format_ARGB32);
  cut.fill(Qt::transparent);
  const QPoint corner = shell::BlockCorner(block);
  for (int y = 0; y < kCellPicture; ++y)
    for (int x = 0; x < kCellPicture; ++x)
      if (qGray(mask.pixel(x, y)) < 128) cut.setPixel(x, y, strip.pixel(corner.x() + x, corner.y() + y) | 0xff000000u);
  return cut;
}

// A bar lit from the upper left, its ends rounded, so that sticks meeting at a point read as joined.
QImage Stick(QColor colour, bool vertical) {
  QImage image(kStickPicture, kStickPicture, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF bar = vertical ? QRectF(0, 0, 4, kStickShown) : QRectF(0, 0, kStickShown, 4);
  QLinearGradient light(bar.topLeft(), vertical ? bar.topRight() : bar.bottomLeft());
  light.setColorAt(0, colour.lighter(150));
  light.setColorAt(0.5, colour);
  light.setColorAt(1, colour.darker(170));
  QPainterPath path;
  path.addRoundedRect(bar, 1.6, 1.6);
  p.fillPath(path, light);
  return image;
}

QImage Outline(QColor colour) {
  QImage image(kOutline, kOutline, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setPen(colour);
  p.drawRect(0, 0, kOutline - 1, kOutline - 1);
  return image;
}

}  // namespace

const QImage& PieceCell(int piece) {
  static const std::array<QImage, kPieces> cells = [] {
    std::array<QImage, kPieces> made;
    for (int k = 0; k < kPieces; ++k) made[k] = CutBlock(kPieceBlocks[k]);
    return made;
  }();
  return cells[piece - 1];
}

const QImage& StickPicture(int piece, bool vertical) {
  static const std::array<std::array<QImage, kPieces>, 2> sticks = [] {
    std::array<std::array<QImage, kPieces>, 2> made;
    for (int k = 0; k < kPieces; ++k) {
      made[0][k] = Stick(kStickColours[k], false);
      made[1][k] = Stick(kStickColours[k], true);
    }
    return made;
  }();
  return sticks[vertical][piece - 1];
}

const QImage& FrameOutline(bool centre) {
  static const QImage outer = Outline(QColor(85, 85, 85)), middle = Outline(QColor(128, 0, 0));
  return centre ? middle : outer;
}

}  // namespace nordavel
