#include "games/tiles/mahjong/mahjong_tile_art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPolygonF>

#include <array>

#include "games/tiles/mahjong/mahjong_faces.h"
#include "shell/art/picture_surface.h"

namespace mahjong {
namespace {

QImage MakeTileSet(TileSet set) {
  QImage sheet(kTileSetSize, shell::kSurfaceFormat);
  sheet.fill(QColor(236, 226, 200));
  QPainter p(&sheet);
  static constexpr std::array<std::pair<char, int>, 7> kFamilies{
      {{'A', 9}, {'V', 9}, {'R', 9}, {'F', 4}, {'S', 4}, {'W', 4}, {'D', 3}}};
  for (auto [letter, count] : kFamilies) {
    for (int d = 1; d <= count; ++d) {
      const PicturePlace place = FacePicturePlace({letter, static_cast<char>('0' + d)});
      p.save();
      p.translate(place.col * kFaceSize.width(), place.row * kFaceSize.height());
      DrawFace(p, letter, d, set);
      p.restore();
    }
  }
  // The three unused cells keep a blank face.
  for (QPoint cell : {QPoint(8, 3), QPoint(7, 4), QPoint(8, 4)}) {
    p.save();
    p.translate(cell.x() * kFaceSize.width(), cell.y() * kFaceSize.height());
    DrawFace(p, ' ', 0, set);
    p.restore();
  }
  return sheet;
}

// The tile's outline: the face at (10, 0) and its thickness reaching 10 pixels down-left.
QPolygonF BodyOutline(double inset) {
  return QPolygonF({QPointF(10 + inset, inset), QPointF(64 - inset, inset), QPointF(64 - inset, 68 - inset * 0.4),
                    QPointF(54 - inset * 0.4, 78 - inset), QPointF(inset, 78 - inset),
                    QPointF(inset, 10 + inset * 0.4)});
}

// The colour of the back of the tiles on each layer, so that layers tell apart at a glance.
QColor LayerBack(int layer) {
  static constexpr std::array<QRgb, 7> kBacks{0xff2e7d4f, 0xff2e7d4f, 0xff2a6f9e, 0xff5a4f9e,
                                              0xff8e4a86, 0xffa8553a, 0xff7a6a40};
  return QColor::fromRgb(kBacks[static_cast<std::size_t>(layer)]);
}

void DrawBody(QPainter& p, int layer) {
  const QColor boneSide(226, 214, 186), boneBottom(196, 182, 150);
  const QColor back = LayerBack(layer);
  p.setPen(Qt::NoPen);
  // Back part: the outer six pixels of the thickness, lit side left, shaded side below.
  p.setBrush(back.lighter(118));
  p.drawPolygon(QPolygonF({QPointF(10, 0), QPointF(0, 10), QPointF(0, 78), QPointF(10, 68)}));
  p.setBrush(back.darker(118));
  p.drawPolygon(QPolygonF({QPointF(10, 68), QPointF(0, 78), QPointF(54, 78), QPointF(64, 68)}));
  // Bone part next to the face.
  p.setBrush(boneSide);
  p.drawPolygon(QPolygonF({QPointF(10, 0), QPointF(6, 4), QPointF(6, 72), QPointF(10, 68)}));
  p.setBrush(boneBottom);
  p.drawPolygon(QPolygonF({QPointF(10, 68), QPointF(6, 72), QPointF(60, 72), QPointF(64, 68)}));
  p.setBrush(QColor(246, 238, 216));
  p.drawRect(QRectF(10, 0, 54, 68));
  // A light line along the back's lit edge and the dark outline around the whole tile.
  p.setPen(QPen(back.lighter(150), 1));
  p.drawLine(QPointF(1.5, 10.5), QPointF(1.5, 76.5));
  p.setPen(QPen(QColor(40, 30, 22), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(BodyOutline(0.5));
}

QImage MakeBodySheet() {
  QImage sheet(kBodySheetSize, shell::kSurfaceFormat);
  sheet.fill(Qt::black);
  QImage mask(kBodySize, QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter m(&mask);
    m.setPen(Qt::NoPen);
    m.setBrush(Qt::black);
    m.drawPolygon(BodyOutline(0));
  }
  QPainter p(&sheet);
  for (int layer = 1; layer <= 6; ++layer) {
    QImage body(kBodySize, shell::kSurfaceFormat);
    body.fill(Qt::black);
    {
      QPainter b(&body);
      b.setRenderHint(QPainter::Antialiasing);
      DrawBody(b, layer);
    }
    // Outside the hard mask the body stays black, so that OR leaves the board as it was.
    for (int y = 0; y < kBodySize.height(); ++y)
      for (int x = 0; x < kBodySize.width(); ++x)
        if (qAlpha(mask.pixel(x, y)) < 128) body.setPixel(x, y, qRgb(0, 0, 0));
    p.drawImage(BodyRect(layer).topLeft(), body);
  }
  p.fillRect(QRect(0, 78, kBodySheetSize.width(), 78), Qt::white);
  for (int y = 0; y < kBodySize.height(); ++y)
    for (int x = 0; x < kBodySize.width(); ++x)
      if (qAlpha(mask.pixel(x, y)) >= 128) sheet.setPixel(x, 78 + y, qRgb(0, 0, 0));
  return sheet;
}

constexpr std::array<const char*, kLabelCount> kLabelTexts{
    "1",   "2",   "3",   "4", "5", "6", "7", "8",   "9",    "WIN", "SPR", "SUM",
    "AUT", "N",   "S",   "E", "W", "BAM", "PLUM", "MUM", "ORC", "D1",  "D2",  "D3"};

QImage MakeLabelStrip() {
  QImage strip(505, 10, shell::kSurfaceFormat);
  strip.fill(Qt::white);
  QPainter p(&strip);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(9);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  const QFontMetricsF metrics(f);
  for (int i = 0; i < kLabelCount; ++i) {
    const QRect box = LabelRect(i);
    const QString text = QString::fromLatin1(kLabelTexts[static_cast<std::size_t>(i)]);
    // Squeeze the longer labels sideways into their 20 pixels.
    const double squeeze = std::min(1.0, (box.width() - 1) / metrics.horizontalAdvance(text));
    p.save();
    p.setClipRect(box);
    p.translate(box.x(), box.y());
    p.scale(squeeze, 1.0);
    p.drawText(QRectF(0, -2, box.width() / squeeze, box.height() + 3), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.restore();
  }
  return strip;
}

QImage MakeMark(QColor frame) {
  QImage mark(kFaceSize, shell::kSurfaceFormat);
  mark.fill(frame);
  QPainter p(&mark);
  p.fillRect(QRect(3, 3, kFaceSize.width() - 6, kFaceSize.height() - 6), QColor(181, 181, 189));
  return mark;
}

}  // namespace

const QImage& TileSetPicture(TileSet set) {
  static const std::array<QImage, 2> sets{MakeTileSet(TileSet::Classic), MakeTileSet(TileSet::Simple)};
  return sets[set == TileSet::Classic ? 0 : 1];
}

const QImage& TileBodySheet() {
  static const QImage sheet = MakeBodySheet();
  return sheet;
}

QRect BodyRect(int layer) { return {64 * (layer - 1), 0, 64, 78}; }

const QImage& TileLabelStrip() {
  static const QImage strip = MakeLabelStrip();
  return strip;
}

QRect LabelRect(int index) { return {21 * index + 1, 1, kLabelSize.width(), kLabelSize.height()}; }

const QImage& MarkPicture(Mark mark) {
  static const std::array<QImage, 3> marks{MakeMark(QColor(255, 0, 0)), MakeMark(QColor(66, 0, 255)),
                                           MakeMark(QColor(0, 255, 0))};
  return marks[static_cast<std::size_t>(mark)];
}

}  // namespace mahjong
