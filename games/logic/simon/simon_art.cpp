/*
 * Computes the four button faces and paints the body they sit in, all in window pixels. BodyPath
 * and OnFace work from the same centre and radii, so the painted body and the computed faces line
 * up. ButtonCoverage samples OnFace for each pixel; ButtonShape reduces that to a mask, and
 * ButtonRim turns it into transparency over a piece of SimonBackground.
 */
#include "games/logic/simon/simon_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace simon {
namespace {

// Indexed by button, in the same order as kFaces. The upper row ends at 70 and the lower starts at
// 78, which puts the gap's middle at 74, the value of kCentreY.
constexpr std::array<QRect, 4> kPlaces = {QRect(22, 15, 97, 55), QRect(20, 78, 97, 82), QRect(128, 78, 98, 82),
                                         QRect(126, 15, 98, 55)};

const std::array<FaceColors, 4> kFaces = {{
    {QColor(130, 0, 0), QColor(220, 80, 80), 125, QColor(255, 200, 200), QColor(255, 20, 20)},
    {QColor(0, 0, 130), QColor(80, 80, 220), 240, QColor(200, 200, 255), QColor(20, 20, 255)},
    {QColor(130, 130, 0), QColor(220, 220, 80), 310, QColor(255, 255, 200), QColor(255, 255, 20)},
    {QColor(0, 130, 0), QColor(80, 220, 80), 50, QColor(200, 255, 200), QColor(20, 255, 20)},
}};

// The body is two half ellipses about the crossing of the gaps between the buttons: flatter
// above, where the buttons are lower, and deeper below.
constexpr double kCentreX = 123.5, kCentreY = 74.0;
constexpr double kRadiusX = 104.0, kTopRadiusY = 59.5, kBottomRadiusY = 86.5;
constexpr double kHubRadius = 31.0;

QPainterPath BodyPath(double grow) {
  QPainterPath path;
  const double rx = kRadiusX + grow, top = kTopRadiusY + grow, bottom = kBottomRadiusY + grow;
  path.moveTo(kCentreX + rx, kCentreY);
  // Qt counts angles anticlockwise from the right-hand end, so this arc runs over the top to the
  // left and the next returns underneath; the shared rx makes them meet.
  path.arcTo(QRectF(kCentreX - rx, kCentreY - top, 2 * rx, 2 * top), 0, 180);
  path.arcTo(QRectF(kCentreX - rx, kCentreY - bottom, 2 * rx, 2 * bottom), 180, 180);
  path.closeSubpath();
  return path;
}

// Whether a window pixel's centre lies on a button's face: inside the body, outside the hub.
bool OnFace(double x, double y) {
  const double dx = (x - kCentreX) / kRadiusX;
  const double dy = (y - kCentreY) / (y < kCentreY ? kTopRadiusY : kBottomRadiusY);
  const double hub = std::hypot(x - kCentreX, y - kCentreY);
  // Faces start 34 pixels from the centre while the hub's dark ring ends at 33, which leaves a
  // pixel of groove between.
  return dx * dx + dy * dy <= 1.0 && hub >= kHubRadius + 3;
}

QRectF Round(QPointF centre, double radius) { return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius}; }

}  // namespace

// The index is not checked: button must be 0 to 3, here and in FaceColorsOf.
QRect ButtonPlace(int button) { return kPlaces[static_cast<std::size_t>(button)]; }

const FaceColors& FaceColorsOf(int button) { return kFaces[static_cast<std::size_t>(button)]; }

QImage ButtonCoverage(int button) {
  constexpr int kSamples = 4;  // a side: 16 samples a pixel
  const QRect place = ButtonPlace(button);
  QImage coverage(place.size(), QImage::Format_Grayscale8);
  coverage.fill(0);
  // The edge pixels stay uncovered however the body runs, so a shape's corner is always white.
  for (int y = 1; y < place.height() - 1; ++y)
    for (int x = 1; x < place.width() - 1; ++x) {
      int inside = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          inside += OnFace(place.x() + x + (sx + 0.5) / kSamples, place.y() + y + (sy + 0.5) / kSamples);
      // Adding 8 before dividing by 16 rounds to nearest: 8 samples give 128 and 16 give 255. A
      // single sample gives 16, so a touched pixel never drops to 0 and ButtonShape can test for
      // more than 0.
      coverage.scanLine(y)[x] = static_cast<uchar>((inside * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
    }
  return coverage;
}

QImage ButtonShape(int button) {
  const QImage coverage = ButtonCoverage(button);
  QImage shape(coverage.size(), QImage::Format_RGB32);
  shape.fill(Qt::white);
  for (int y = 0; y < shape.height(); ++y)
    for (int x = 0; x < shape.width(); ++x)
      if (coverage.constScanLine(y)[x] > 0) shape.setPixel(x, y, qRgb(0, 0, 0));
  return shape;
}

QImage ButtonRim(int button) {
  const QImage coverage = ButtonCoverage(button);
  // RGB32 carries no alpha, hence ARGB32, which is not premultiplied, so the colours can stay as
  // they are while alpha changes.
  QImage rim = SimonBackground().copy(ButtonPlace(button)).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < rim.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(rim.scanLine(y));
    for (int x = 0; x < rim.width(); ++x) {
      const int alpha = 255 - coverage.constScanLine(y)[x];
      line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
    }
  }
  return rim;
}

// Paints from back to front, so each layer covers the one before. Drawing text needs a running
// QGuiApplication, also for ButtonRim, which calls this.
QImage SimonBackground() {
  QImage back(kWindowSize, QImage::Format_RGB32);
  QPainter p(&back);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient table(0, 0, 0, kWindowSize.height());
  table.setColorAt(0, QColor(66, 74, 92));
  table.setColorAt(1, QColor(30, 34, 44));
  p.fillRect(back.rect(), table);

  // A soft shadow below and right of the body, then its rim lit from the upper left.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawPath(BodyPath(7).translated(3, 4));
  QLinearGradient rim(20, 8, 210, 170);
  rim.setColorAt(0, QColor(120, 124, 134));
  rim.setColorAt(0.5, QColor(52, 54, 60));
  rim.setColorAt(1, QColor(22, 23, 27));
  p.setBrush(rim);
  p.drawPath(BodyPath(7));
  p.setBrush(QColor(14, 14, 17));  // the grooves the buttons sit in
  p.drawPath(BodyPath(1.5));

  // The hub: a raised disc with the game's name.
  const QPointF centre(kCentreX, kCentreY);
  p.setBrush(QColor(10, 10, 12));
  p.drawEllipse(Round(centre, kHubRadius + 2));
  // The gradient's centre lies up and left of the hub's, matching the light on the rim. Its radius
  // of 49.6 reaches past the disc's far edge, so the darkest shade is never quite met.
  QRadialGradient hub(centre - QPointF(9, 10), kHubRadius * 1.6);
  hub.setColorAt(0, QColor(96, 98, 108));
  hub.setColorAt(1, QColor(30, 31, 36));
  p.setBrush(hub);
  p.drawEllipse(Round(centre, kHubRadius - 1));
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(11);
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
  p.setFont(font);
  const QRectF label(kCentreX - kHubRadius, kCentreY - 9, 2 * kHubRadius, 18);
  // The dark copy goes first, one pixel down and right, so that the light text lies over its own
  // shadow.
  p.setPen(QColor(0, 0, 0, 160));
  p.drawText(label.translated(1, 1), Qt::AlignCenter, QStringLiteral("SIMON"));
  p.setPen(QColor(226, 228, 236));
  p.drawText(label, Qt::AlignCenter, QStringLiteral("SIMON"));
  return back;
}

}  // namespace simon
