/*
 * Paints the Minesweeper pictures in code, partly with QPainter and partly pixel by pixel.
 * Function-local statics hold the results, so callers share the same images by reference and must
 * copy one before changing it. The square specials and the counter digits are built as lists by
 * Pictures and fetched through Pick, while the hex tiles lie in one strip that HexTileRect
 * divides. The mine, flag and cross painters take a position and a size, so the square cells and
 * the hex tiles use the same drawings.
 */
#include "games/logic/minesweeper/minesweeper_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <vector>

#include "games/logic/minesweeper/minesweeper_hex.h"
#include "shell/art/art.h"
#include "shell/art/art_mine_numbers.h"

namespace minesweeper {
namespace {

constexpr QColor kRed(255, 0, 0);
constexpr QColor kDarkRed(128, 0, 0);
constexpr QColor kBlue(0, 0, 255);
constexpr QColor kNavy(0, 0, 128);

// The conversion gives an opaque picture to paint on; drawing on the result leaves the pack's own
// picture as it was.
QImage OpenedCell() { return shell::ArtPicture(shell::MineNumberName(0)).convertToFormat(QImage::Format_RGB32); }

// A hidden cell with the inner shadow line a mark stands out by: white above and left, grey
// and dark below and right.
QImage RaisedCell() {
  // A copy of its own, since SquareHiddenCell returns the shared picture.
  QImage cell = SquareHiddenCell().copy();
  // Row and column 14 lie just inside the dark edge at 15. Starting at 1 leaves the white edge at
  // 0 whole.
  for (int i = 1; i < 15; ++i) {
    cell.setPixelColor(i, 14, kButtonShadow);
    cell.setPixelColor(14, i, kButtonShadow);
  }
  return cell;
}

// A round black mine with eight spikes and a white glint towards the light.
void PaintMine(QPainter& p, QPointF centre, double size) {
  // Diagonal spikes go 0.31 of the size along both axes, which is about 0.44 in length and so
  // close to the 0.42 of the straight ones. At size 15 the body's radius is 4.05 and the straight
  // spikes reach 6.3.
  const double spike = 0.42 * size, diagonal = 0.31 * size, body = 0.27 * size;
  p.setPen(QPen(Qt::black, 0.1 * size + 0.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre - QPointF(spike, 0), centre + QPointF(spike, 0));
  p.drawLine(centre - QPointF(0, spike), centre + QPointF(0, spike));
  p.drawLine(centre - QPointF(diagonal, diagonal), centre + QPointF(diagonal, diagonal));
  p.drawLine(centre - QPointF(diagonal, -diagonal), centre + QPointF(diagonal, -diagonal));
  // The light sits up and left of the centre, at the point where the glint is drawn later. From
  // there the far rim is about 1.57 body radii away, so a radius of 1.6 carries the shade over the
  // whole body.
  QRadialGradient shade(centre - QPointF(body * 0.4, body * 0.4), body * 1.6);
  shade.setColorAt(0, QColor(96, 96, 104));
  shade.setColorAt(1, Qt::black);
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  // Drawn after the spikes, so that it covers the place where they cross.
  p.drawEllipse(centre, body, body);
  p.setBrush(Qt::white);
  const double glint = 0.08 * size + 0.35;
  p.drawEllipse(centre - QPointF(body * 0.4, body * 0.4), glint, glint);
}

// A red flag on a black pole standing on its foot, in a cell of that size.
void PaintFlag(QPainter& p, QPointF origin, double size) {
  // Shapes are laid out on a 16-unit grid and scaled, so at size 16 one unit is one pixel.
  const auto at = [&](double x, double y) { return origin + QPointF(x * size / 16, y * size / 16); };
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF{at(5.5, 12.5), at(11.5, 12.5), at(11.5, 11.5), at(10, 10.5), at(7, 10.5), at(5.5, 11.5)});
  p.drawRect(QRectF(at(8.1, 3), at(9.3, 11)));
  QLinearGradient cloth(at(4, 3), at(9, 8.5));
  cloth.setColorAt(0, QColor(255, 70, 60));
  cloth.setColorAt(1, QColor(200, 0, 0));
  p.setBrush(cloth);
  p.setPen(QPen(QColor(140, 0, 0), 0.5));
  p.drawPolygon(QPolygonF{at(9.2, 2.6), at(9.2, 8.4), at(3.2, 5.5)});
}

// A red X with dark-red edges across a cell of that size.
void PaintCross(QPainter& p, QPointF origin, double size) {
  const auto at = [&](double x, double y) { return origin + QPointF(x * size / 16, y * size / 16); };
  // The wide dark pass comes first and the narrow red one covers its middle, leaving a dark edge
  // of (3.4 - 1.9) / 2 = 0.75 units on both sides.
  for (const auto& [colour, width] : {std::pair{kDarkRed, 3.4}, std::pair{kRed, 1.9}}) {
    p.setPen(QPen(colour, width * size / 16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(3.5, 3.5), at(11.5, 11.5));
    p.drawLine(at(11.5, 3.5), at(3.5, 11.5));
  }
}

QImage Special(int index) {
  QImage cell = index == 1 || index == 2 ? RaisedCell() : OpenedCell();
  QPainter p(&cell);
  p.setRenderHint(QPainter::Antialiasing);
  // Leaves out pixel row and column 15, so the red ground of the hit mine keeps the opened cell's
  // last row and column in view.
  const QRectF inside(0, 0, 15, 15);
  switch (index) {
    case 0:
      PaintCross(p, {0, 0}, 16);
      break;
    case 1:
      PaintFlag(p, {0, 0}, 16);
      break;
    case 2:
      shell::PaintMineGlyph(p, QStringLiteral("?"), QRectF(1, 3, 13, 9), kBlue);
      break;
    case 3:
      shell::PaintMineGlyph(p, QStringLiteral("?"), QRectF(0, 3, 15, 9), kNavy);
      break;
    case 5:
      // The red must go down before the mine, which the fall through then paints over it.
      p.fillRect(inside, kRed);
      [[fallthrough]];
    case 4:
      PaintMine(p, inside.center(), 15);
      break;
    default:
      break;
  }
  return cell;
}

// The seven segments of a 13 x 23 digit, a to g, each as the pixels of its bevelled bar.
enum Segment { kA, kB, kC, kD, kE, kF, kG };
// The bevels keep the bars apart, so a pixel belongs to at most one segment and Count may test
// them in whatever order.
bool InSegment(int segment, int x, int y) {
  // d is the depth from the outer row, and step gives the direction inwards. For the bottom bar,
  // row 21 with step -1, y 21 has d 0 and spans x 2 to 10, while y 19 has d 2 and spans x 4 to 8.
  const auto across = [&](int row, int step) {  // a bar across, its longest row at `row`
    const int d = (y - row) * step;
    return d >= 0 && d <= 2 && x >= 2 + d && x <= 10 - d;
  };
  // The same bevel turned upright: for column 11, step -1 and top 12, x 11 spans y 12 to 20 and x
  // 9 spans y 14 to 18.
  const auto down = [&](int column, int step, int top) {  // a bar down, its longest column at `column`
    const int d = (x - column) * step;
    return d >= 0 && d <= 2 && y >= top + d && y <= top + 8 - d;
  };
  switch (segment) {
    case kA: return across(1, 1);
    case kD: return across(21, -1);
    case kG: return (y == 11 && x >= 2 && x <= 10) || ((y == 10 || y == 12) && x >= 3 && x <= 9);
    case kF: return down(1, 1, 2);
    case kE: return down(1, 1, 12);
    case kB: return down(11, -1, 2);
    case kC: return down(11, -1, 12);
    default: return false;
  }
}

QImage Count(int index) {
  // Lit segments a to g of the digits 0 to 9 and the minus sign, one bit a segment.
  static constexpr std::array<int, kCountCount> kLit = {0b0111111, 0b0000110, 0b1011011, 0b1001111,
                                                        0b1100110, 0b1101101, 0b1111101, 0b0000111,
                                                        0b1111111, 0b1101111, 0b1000000};
  QImage image(kCountSize, QImage::Format_RGB32);
  image.fill(Qt::black);
  for (int y = 0; y < kCountSize.height(); ++y)
    for (int x = 0; x < kCountSize.width(); ++x)
      for (int segment = kA; segment <= kG; ++segment) {
        if (!InSegment(segment, x, y)) continue;
        // Digit 1 is 0b0000110, bits 1 and 2, so just kB and kC are lit. Unlit bars get dark red
        // on the pixels where x + y is even.
        if (kLit[static_cast<std::size_t>(index)] & (1 << segment)) image.setPixelColor(x, y, kRed);
        else if ((x + y) % 2 == 0) image.setPixelColor(x, y, kDarkRed);
      }
  return image;
}

// The hexagon through the tile's outer pixel centres; the outline pen covers the rest of them.
QPainterPath HexPath(QPointF origin) {
  QPainterPath path;
  // The first corner is repeated at the end because addPolygon leaves the path open.
  path.addPolygon(QPolygonF{origin + QPointF(9.5, 0.5), origin + QPointF(18.5, 6.5), origin + QPointF(18.5, 17.5),
                            origin + QPointF(9.5, 23.5), origin + QPointF(0.5, 17.5), origin + QPointF(0.5, 6.5),
                            origin + QPointF(9.5, 0.5)});
  return path;
}

// Paints from the back forwards: the hexagon's ground, then its edge lines, then the digit or
// symbol on top.
void PaintHexTile(QPainter& p, int tile, QPointF origin) {
  const QPainterPath hexagon = HexPath(origin);
  const auto at = [&](double x, double y) { return origin + QPointF(x, y); };
  const QPointF middle = at(9.5, 12);
  // A range test, so the hidden, flag and question tiles must keep neighbouring numbers.
  const bool raised = tile >= kHexHidden && tile <= kHexQuestion;
  if (tile == kHexShape) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    p.drawPath(hexagon);
    return;
  }
  if (raised) {
    QLinearGradient face(at(4, 2), at(15, 22));
    face.setColorAt(0, QColor(224, 241, 241));
    face.setColorAt(0.45, kHiddenFace);
    face.setColorAt(1, QColor(146, 180, 180));
    p.setPen(QPen(QColor(58, 78, 78), 1));
    p.setBrush(face);
    p.drawPath(hexagon);
    // Light from the upper left on the bevel, shade on the far edges.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 210), 1));
    p.drawPolyline(QPolygonF{at(1.6, 16.8), at(1.6, 7.1), at(9.5, 1.8), at(17.2, 7)});
    p.setPen(QPen(QColor(40, 60, 60, 110), 1));
    p.drawPolyline(QPolygonF{at(17.4, 7.3), at(17.4, 16.9), at(9.5, 22.2), at(1.9, 17.1)});
  } else {
    const QColor ground = tile == kHexHitMine ? kRed : QColor(196, 196, 196);
    p.setPen(QPen(kButtonShadow, 1));
    p.setBrush(ground);
    p.drawPath(hexagon);
    // Opened cells lie lower: a faint shadow under their upper-left edges.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 45), 1));
    p.drawPolyline(QPolygonF{at(1.6, 16.8), at(1.6, 7.1), at(9.5, 1.8), at(17.2, 7)});
  }
  // Opened tiles are numbered by their mine count. A hexagon has six neighbours at most, and tile
  // 0 stays blank.
  if (tile >= 1 && tile <= 6) shell::PaintMineDigit(p, tile, QRectF(at(4.5, 7), QSizeF(10, 10)));
  if (tile == kHexMine || tile == kHexHitMine) PaintMine(p, middle, 16);
  if (tile == kHexFlag) PaintFlag(p, at(1.5, 4.5), 16);
  if (tile == kHexQuestion) shell::PaintMineGlyph(p, QStringLiteral("?"), QRectF(at(4.5, 7), QSizeF(10, 10)), kBlue);
  // The arms cross at 7.5, 7.5 of the symbol's box, so this origin brings the crossing to 9.5, 12,
  // the tile's middle.
  if (tile == kHexWrongFlag) PaintCross(p, at(2, 4.5), 16);
}

QImage HexStrip() {
  QImage strip(kHexTileWidth * kHexTiles, kHexTileHeight, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  for (int tile = 0; tile < kHexTiles; ++tile) {
    p.save();
    // The clip stops a tile from painting into its neighbours, and restore drops it along with the
    // tile's pen and brush.
    p.setClipRect(HexTileRect(tile));
    PaintHexTile(p, tile, QPointF(kHexTileWidth * tile, 0));
    p.restore();
  }
  return strip;
}

std::vector<QImage> Pictures(int count, QImage (*make)(int)) {
  std::vector<QImage> pictures;
  for (int i = 0; i < count; ++i) pictures.push_back(make(i));
  return pictures;
}

// An index out of range gives picture 0, so imgSpecials(9) returns the red X cell. The list must
// not be empty.
const QImage& Pick(const std::vector<QImage>& pictures, int index) {
  return pictures[static_cast<std::size_t>(index >= 0 && index < static_cast<int>(pictures.size()) ? index : 0)];
}

}  // namespace

const QImage& imgSpecials(int index) {
  static const std::vector<QImage> pictures = Pictures(kSpecialCount, Special);
  return Pick(pictures, index);
}

const QImage& imgCounts(int index) {
  static const std::vector<QImage> pictures = Pictures(kCountCount, Count);
  return Pick(pictures, index);
}

const QImage& picSource() {
  static const QImage strip = HexStrip();
  return strip;
}

const QImage& SquareHiddenCell() {
  static const QImage cell = [] {
    QImage image(16, 16, QImage::Format_RGB32);
    // Dark everywhere first; the loops then cover 15 by 15 pixels, so row and column 15 stay dark
    // right into the corners.
    image.fill(kDarkShadow);
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 15; ++x) image.setPixelColor(x, y, x == 0 || y == 0 ? QColor(Qt::white) : kHiddenFace);
    return image;
  }();
  return cell;
}

QRect HexTileRect(int tile) { return {kHexTileWidth * tile, 0, kHexTileWidth, kHexTileHeight}; }

}  // namespace minesweeper
