/*
 * Draws the skin strips with QPainter and cuts button faces of a wanted width out of them.
 * ButtonSkinStrip draws all strips at its first call and keeps them; each holds a pill for skin 0
 * or a plate for the others, normal and pressed. ComposeButtonFace takes its cut positions from
 * FaceColumns, so those numbers must follow the geometry drawn here: moving an edge or a rivet can
 * mean moving the columns too.
 */
#include "shell/media/button_skins.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace shell {
namespace {

constexpr int kTile = 15;
constexpr int kRightCap = 16;
// Compared as a whole pixel with full alpha, so a half-transparent magenta does not count as the
// key.
constexpr QRgb kMagenta = 0xFFFF00FF;

struct PlateColours {
  QColor top, bottom, frame, highlight;
};

// Skins 1 to 4: a plate in a frame; dark enough everywhere for a white caption.
constexpr std::array<PlateColours, 4> kPlates = {{
    {{196, 164, 112}, {148, 116, 70}, {20, 16, 10}, {226, 204, 160}},   // tan
    {{214, 134, 78}, {140, 68, 30}, {84, 40, 16}, {246, 190, 140}},     // copper
    {{152, 154, 124}, {92, 96, 74}, {46, 48, 36}, {196, 198, 170}},     // grey-olive metal
    {{126, 148, 62}, {70, 92, 30}, {26, 36, 12}, {170, 192, 110}},      // olive green
}};

void DrawRivet(QPainter& p, QPointF centre, const PlateColours& c) {
  // The gradient's centre lies up and to the left of the rivet's, so light seems to fall from
  // there.
  QRadialGradient g(centre - QPointF(0.8, 0.8), 3.0);
  g.setColorAt(0, c.highlight.lighter(130));
  g.setColorAt(0.6, c.bottom);
  g.setColorAt(1, c.frame);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, 2.4, 2.4);
}

void DrawSilverPill(QPainter& p, QRectF face, bool pressed) {
  // The right and bottom margins leave room for the shadow: a 70-pixel face gives a body from 0.5
  // to 68.5, and the shadow, one pixel further right, ends at 69.5.
  const QRectF body = face.adjusted(0.5, 0.5, -1.5, -1.5);
  const double r = body.height() / 2;
  if (!pressed) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(body.translated(1, 1.2), r, r);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.45, QColor(232, 234, 238));
    g.setColorAt(0.55, QColor(214, 217, 223));
    g.setColorAt(1, QColor(190, 194, 202));
    p.setBrush(g);
    p.setPen(QPen(QColor(112, 118, 128), 1));
    p.drawRoundedRect(body, r, r);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(1, 1, -1, -1), r - 1, r - 1);
  } else {
    const QRectF sunk = body.translated(0.5, 0.5);
    p.setBrush(QColor(222, 223, 226));
    p.setPen(QPen(QColor(70, 74, 82), 1));
    p.drawRoundedRect(sunk, r, r);
  }
}

void DrawPlate(QPainter& p, QRectF face, const PlateColours& c, bool pressed) {
  const QRectF plate = face.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient g(plate.topLeft(), plate.bottomLeft());
  // Pressed, the two colours swap ends and darken, so the plate looks hollow instead of raised.
  g.setColorAt(0, pressed ? c.bottom.darker(115) : c.top);
  g.setColorAt(1, pressed ? c.top.darker(110) : c.bottom);
  p.setPen(QPen(c.frame, 1));
  p.setBrush(g);
  p.drawRoundedRect(plate, 3, 3);
  const QRectF inner = plate.adjusted(1, 1, -1, -1);
  if (pressed) {  // sunk in: shade along the top and left inside edge
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.drawLine(inner.topLeft() + QPointF(2, 0), inner.topRight() - QPointF(2, 0));
  } else {
    p.setPen(QPen(c.highlight, 1));
    p.drawLine(inner.topLeft() + QPointF(2, 0), inner.topRight() - QPointF(2, 0));
    p.setPen(QPen(c.frame.lighter(160), 1));
    p.drawLine(inner.bottomLeft() + QPointF(2, 0), inner.bottomRight() - QPointF(2, 0));
  }
}

QImage DrawStrip(int skin) {
  QImage strip(kButtonStripWidth, kButtonHeightPx, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  for (bool pressed : {false, true}) {
    // The normal silver face ends at column 69, where its right cap ends.
    const double left = pressed ? 72 : 0;
    const double width = (skin == 0 && !pressed) ? 70 : 72;
    const QRectF face(left, 0, width, kButtonHeightPx);
    if (skin == 0) {
      DrawSilverPill(p, face, pressed);
      continue;
    }
    // Skin 0 has no plate, so skin 1 reads entry 0.
    const PlateColours& c = kPlates[skin - 1];
    DrawPlate(p, face, c, pressed);
    if (skin == 2 || skin == 3) {
      const double dy = pressed ? 0.5 : 0;
      DrawRivet(p, {left + 8, 12 + dy}, c);
      DrawRivet(p, {left + width - 8.5, 12 + dy}, c);
    }
  }
  return strip;
}

}  // namespace

const QImage& ButtonSkinStrip(int skin) {
  static const std::array<QImage, kButtonSkinCount> strips = {DrawStrip(0), DrawStrip(1), DrawStrip(2), DrawStrip(3),
                                                              DrawStrip(4)};
  // A skin number out of range gets the nearest strip: -3 gives strip 0 and 9 gives strip 4.
  return strips[std::clamp(skin, 0, kButtonSkinCount - 1)];
}

// The right caps end with their faces: 54 + 16 = 70 for the normal silver one, 56 + 16 = 72 for a
// normal plate. A plate's left cap is 22 wide to take in the rivet around column 8, while its
// middle tile, columns 15 to 29, holds no rivet and can repeat.
ButtonFaceColumns FaceColumns(int skin, bool pressed) {
  const bool silver = skin == 0;
  if (!pressed) return silver ? ButtonFaceColumns{0, 15, 15, 54, 4} : ButtonFaceColumns{0, 22, 15, 56, 4};
  return silver ? ButtonFaceColumns{72, 15, 83, 128, 5} : ButtonFaceColumns{72, 22, 94, 128, 5};
}

QImage ComposeButtonFace(const QImage& strip, int skin, bool pressed, int widthPx) {
  // A width of zero or less would give a null image that cannot be painted on.
  const int w = std::max(1, widthPx);
  QImage face(w, kButtonHeightPx, QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  const QImage source = strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const ButtonFaceColumns c = FaceColumns(skin, pressed);
  {
    QPainter p(&face);
    // Source mode replaces pixels instead of blending, so the clear corners of the right cap also
    // wipe out the tiles beneath them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), source, QRect(c.leftCapX, 0, c.leftCapWidth, kButtonHeightPx));
    // Rounding still covers the face, as the tiles start after the left cap: for w = 100, 7 tiles
    // run from 15 to 120 in the silver skin and are clipped at 100.
    const int tiles = static_cast<int>(std::lround(w / static_cast<double>(kTile)));
    for (int i = 0; i < tiles; ++i)
      p.drawImage(QPoint(c.leftCapWidth + i * kTile, 0), source, QRect(c.middleTileX, 0, kTile, kButtonHeightPx));
    // Drawn last, to cover the tiles that run under it.
    p.drawImage(QPoint(w - kRightCap, 0), source, QRect(c.rightCapX, 0, kRightCap, kButtonHeightPx));
  }
  // The see-through mask: the key colour becomes transparent.
  for (int y = 0; y < face.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(face.scanLine(y));
    for (int x = 0; x < w; ++x)
      if (row[x] == kMagenta) row[x] = 0;
  }
  return face;
}

}  // namespace shell
