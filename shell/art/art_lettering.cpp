/*
 * Makes the bold font and draws centred text; the overload given a pixel size builds the font and
 * leaves the drawing to the other.
 */
#include "shell/art/art_lettering.h"

namespace shell::art {

QFont LetteringFont(int pixels) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

void DrawLettering(QPainter& p, const QRectF& box, const QString& text, int pixels, QColor colour) {
  DrawLettering(p, box, text, LetteringFont(pixels), colour);
}

void DrawLettering(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QColor colour) {
  // The painter keeps this font and pen afterwards.
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
}

}  // namespace shell::art
