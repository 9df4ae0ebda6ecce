#include "games/tiles/mahjong/mahjong_tile_art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <vector>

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

// The back of the tiles: one jade for every layer, a shade lighter on each layer up, as the
// higher tiles stand nearer the light.
QColor LayerBack(int layer) { return QColor(30, 112, 88).lighter(100 + 7 * (layer - 1)); }

QLinearGradient Along(QPointF from, QPointF to, QColor start, QColor end) {
  QLinearGradient g(from, to);
  g.setColorAt(0, start);
  g.setColorAt(1, end);
  return g;
}

// The thickness, lit from the upper left: the left side catches the light, the lower side
// lies in shade; next to the face runs the bone slab, outside it the jade back.
void DrawBody(QPainter& p, int layer) {
  const QColor back = LayerBack(layer);
  p.setPen(Qt::NoPen);
  p.setBrush(Along({0, 0}, {0, 78}, back.lighter(135), back.lighter(105)));
  p.drawPolygon(QPolygonF({QPointF(10, 0), QPointF(0, 10), QPointF(0, 78), QPointF(10, 68)}));
  p.setBrush(Along({0, 68}, {0, 78}, back.darker(115), back.darker(165)));
  p.drawPolygon(QPolygonF({QPointF(10, 68), QPointF(0, 78), QPointF(54, 78), QPointF(64, 68)}));
  p.setBrush(Along({0, 0}, {0, 72}, QColor(252, 246, 230), QColor(226, 214, 186)));
  p.drawPolygon(QPolygonF({QPointF(10, 0), QPointF(5, 5), QPointF(5, 73), QPointF(10, 68)}));
  p.setBrush(Along({0, 68}, {0, 73}, QColor(214, 200, 168), QColor(178, 162, 128)));
  p.drawPolygon(QPolygonF({QPointF(10, 68), QPointF(5, 73), QPointF(59, 73), QPointF(64, 68)}));
  p.setBrush(QColor(246, 238, 216));
  p.drawRect(QRectF(10, 0, 54, 68));
  // The seam between bone and jade, a glint along the lit edge, and the dark outline.
  p.setPen(QPen(back.darker(150), 0.8));
  p.drawLine(QPointF(5, 5), QPointF(5, 73));
  p.drawLine(QPointF(5, 73), QPointF(59, 73));
  p.setPen(QPen(back.lighter(170), 1));
  p.drawLine(QPointF(1.5, 11), QPointF(1.5, 76));
  p.setPen(QPen(QColor(34, 30, 24), 1));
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

// The light from the upper left throws each tile's shadow down and to the right.
constexpr QPoint kShadowOffset{6, 6};
constexpr int kShadowBlur = 3;
constexpr int kShadowPad = 2 * kShadowBlur;
constexpr double kShadowStrength = 0.5;

// One pass of a running-sum box blur along rows (step 1) or columns (step = width).
void BoxBlur(std::vector<float>& values, int lines, int length, int step, int lineStep, int radius) {
  std::vector<float> line(static_cast<std::size_t>(length));
  for (int l = 0; l < lines; ++l) {
    float* first = values.data() + static_cast<std::ptrdiff_t>(l) * lineStep;
    for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = first[i * step];
    for (int i = 0; i < length; ++i) {
      float sum = 0;
      for (int k = std::max(0, i - radius); k <= std::min(length - 1, i + radius); ++k)
        sum += line[static_cast<std::size_t>(k)];
      first[i * step] = sum / static_cast<float>(2 * radius + 1);
    }
  }
}

QImage MakeShadow() {
  const QSize size = kBodySize + QSize(2 * kShadowPad, 2 * kShadowPad);
  QImage shape(size, QImage::Format_ARGB32_Premultiplied);
  shape.fill(Qt::transparent);
  {
    QPainter p(&shape);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(BodyOutline(0).translated(kShadowPad, kShadowPad));
  }
  const int w = size.width(), h = size.height();
  std::vector<float> alpha(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y * w + x)] = qAlpha(shape.pixel(x, y)) / 255.0f;
  for (int pass = 0; pass < 2; ++pass) {
    BoxBlur(alpha, h, w, 1, w, kShadowBlur);
    BoxBlur(alpha, w, h, w, 1, kShadowBlur);
  }
  QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      shadow.setPixel(x, y, qRgba(0, 0, 0, static_cast<int>(255 * kShadowStrength * alpha[static_cast<std::size_t>(y * w + x)] + 0.5)));
  return shadow;
}

constexpr std::array<const char*, kLabelCount> kLabelTexts{
    "1",   "2",   "3",   "4", "5", "6", "7", "8",   "9",    "WIN", "SPR", "SUM",
    "AUT", "N",   "S",   "E", "W", "BAM", "PLUM", "MUM", "ORC", "D1",  "D2",  "D3"};

QImage MakeLabelStrip() {
  QImage strip(505, 10, shell::kSurfaceFormat);
  strip.fill(Qt::white);
  QPainter p(&strip);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Capitals as tall as the label allows, hinted to whole pixels, so that they still read
  // at four fifths of their size on the shown board.
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(10);
  f.setBold(true);
  f.setHintingPreference(QFont::PreferFullHinting);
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
    p.drawText(QRectF(0.5, -2, box.width() / squeeze, box.height() + 3), Qt::AlignLeft | Qt::AlignVCenter, text);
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
  // Each set is drawn when first shown: most players never switch.
  static std::array<QImage, 2> sets;
  QImage& picture = sets[set == TileSet::Classic ? 0 : 1];
  if (picture.isNull()) picture = MakeTileSet(set);
  return picture;
}

const QImage& TileBodySheet() {
  static const QImage sheet = MakeBodySheet();
  return sheet;
}

QRect BodyRect(int layer) { return {64 * (layer - 1), 0, 64, 78}; }

const QImage& TileShadowPicture() {
  static const QImage shadow = MakeShadow();
  return shadow;
}

QPoint ShadowFromBody() { return kShadowOffset - QPoint(kShadowPad, kShadowPad); }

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
