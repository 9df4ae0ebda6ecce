/*
 * Paints the gallows and the letter keys with plain QPainter calls, keeping no state between
 * calls. DrawGallows() walks a table of lines in the order the misses add them and sends each to
 * DrawStroke(), except the head, which goes to DrawHead(). LookOf() supplies the colours and
 * widths for both, so the figure's lines and face match. Both public functions save and restore
 * the painter, and the helpers rely on that to change pens and brushes freely.
 */
#include "games/logic/hangman/hangman_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

#include "shell/art/pack_fonts.h"

namespace hangman {
namespace {

enum class Stroke { Earth, Wood, Rope, Figure };

struct Line {
  Stroke stroke;
  QLineF line;
};

// The parts in the order the misses add them; the sixth, the head, is drawn on its own.
constexpr int kHeadPart = 6;
// Part n stands at index n - 1. The empty sixth entry is never drawn as a line, but it keeps the
// later parts at their places and the table's size equal to the number of parts.
const std::array<Line, 11> kParts{{
    {Stroke::Earth, {32, 240, 128, 240}},
    {Stroke::Wood, {56, 240, 56, 80}},
    {Stroke::Wood, {112, 80, 56, 80}},
    {Stroke::Wood, {80, 80, 56, 104}},
    {Stroke::Rope, {112, 96, 112, 80}},
    {Stroke::Figure, {}},
    {Stroke::Figure, {112, 184, 112, 128}},
    {Stroke::Figure, {112, 184, 136, 216}},
    {Stroke::Figure, {112, 184, 88, 216}},
    {Stroke::Figure, {112, 144, 144, 112}},
    {Stroke::Figure, {80, 112, 112, 144}},
}};

// The head: a circle as wide as its 49 x 33 box is high, in the box's middle.
const QRectF kHeadBox(88, 96, 49, 33);

// An invalid colour in `light`, which is what an empty initialiser gives, means the stroke has no
// highlight.
struct Look {
  QColor colour;
  double width;
  QColor light;  // a thin highlight on the upper-left side, where it has one
};

Look LookOf(Stroke stroke) {
  switch (stroke) {
    case Stroke::Earth: return {QColor(92, 64, 38), 7, QColor(150, 112, 70)};
    case Stroke::Wood: return {QColor(128, 86, 44), 7, QColor(196, 146, 88)};
    case Stroke::Rope: return {QColor(196, 164, 104), 3, QColor(236, 214, 160)};
    case Stroke::Figure: return {QColor(32, 36, 56), 4, {}};
  }
  return {};
}

const QColor kShadow(0, 0, 40, 70);
const QPointF kShadowOffset(2, 2);

void DrawStroke(QPainter& p, const Line& part) {
  const Look look = LookOf(part.stroke);
  p.setPen(QPen(kShadow, look.width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(part.line.translated(kShadowOffset));
  p.setPen(QPen(look.colour, look.width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(part.line);
  if (!look.light.isValid()) return;
  // The highlight lies on the side the light comes from: above a level line, left of the rest.
  const bool level = part.line.dy() == 0;
  const QPointF toLight = level ? QPointF(0, -look.width / 4) : QPointF(-look.width / 4, -look.width / 6);
  p.setPen(QPen(look.light, look.width / 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(part.line.translated(toLight));
}

void DrawHead(QPainter& p, bool lost) {
  const double d = kHeadBox.height();
  // The box's centre is x = 112.5 and the diameter 33, so the circle starts at (96, 96): right
  // under the rope's end, with its foot meeting the body's top at y = 128.
  const QRectF head(kHeadBox.center().x() - d / 2, kHeadBox.top(), d, d);
  p.setPen(Qt::NoPen);
  p.setBrush(kShadow);
  p.drawEllipse(head.translated(kShadowOffset));
  QRadialGradient skin(head.topLeft() + QPointF(d * 0.35, d * 0.3), d * 0.75);
  skin.setColorAt(0, QColor(255, 240, 220));
  skin.setColorAt(1, QColor(226, 184, 146));
  p.setBrush(skin);
  p.setPen(QPen(LookOf(Stroke::Figure).colour, 2.5));
  p.drawEllipse(head.adjusted(1, 1, -1, -1));

  const QPointF centre = head.center();
  p.setPen(QPen(LookOf(Stroke::Figure).colour, 2, Qt::SolidLine, Qt::RoundCap));
  for (const double side : {-1.0, 1.0}) {
    const QPointF eye = centre + QPointF(side * 6, -3);
    if (lost) {
      p.drawLine(eye + QPointF(-2.5, -2.5), eye + QPointF(2.5, 2.5));
      p.drawLine(eye + QPointF(-2.5, 2.5), eye + QPointF(2.5, -2.5));
    } else {
      p.setBrush(LookOf(Stroke::Figure).colour);
      p.drawEllipse(eye, 1.6, 1.6);
    }
  }
  // drawPath() fills with the current brush, so without this the mouth would be filled with the
  // skin gradient or the eyes' ink.
  p.setBrush(Qt::NoBrush);
  QPainterPath mouth;
  mouth.moveTo(centre + QPointF(-6, 8));
  // With y growing downwards, a control point at 3 between ends at 8 pulls the curve up in the
  // middle, which turns the corners of the mouth down.
  if (lost) mouth.quadTo(centre + QPointF(0, 3), centre + QPointF(6, 8));
  else mouth.lineTo(centre + QPointF(6, 7));
  p.drawPath(mouth);
}

}  // namespace

void DrawGallows(QPainter& p, int parts, bool lost) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Zero parts draw nothing, and a count beyond the table draws all of it. Later parts are painted
  // over earlier ones.
  for (int part = 1; part <= parts && part <= static_cast<int>(kParts.size()); ++part) {
    if (part == kHeadPart) DrawHead(p, lost);
    else DrawStroke(p, kParts[static_cast<std::size_t>(part - 1)]);
  }
  p.restore();
}

void DrawKey(QPainter& p, QRectF box, char letter) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset centres the one-pixel outline on whole pixels, which keeps its straight
  // sides sharp under antialiasing.
  const QRectF cap = box.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient face(cap.topLeft(), cap.bottomRight());
  face.setColorAt(0, QColor(255, 255, 255));
  face.setColorAt(1, QColor(196, 210, 232));
  p.setBrush(face);
  p.setPen(QPen(QColor(70, 92, 140), 1));
  p.drawRoundedRect(cap, 3, 3);
  p.setFont(shell::PackFont(7, true));
  p.setPen(QColor(24, 36, 84));
  p.drawText(box, Qt::AlignCenter, QString(QChar::fromLatin1(letter)));
  p.restore();
}

}  // namespace hangman
