/*
 * Paints small round tokens bearing a number, a smiley and a cross, and registers them by name.
 * AddDigitTokenArt pairs each name with a function that paints the picture on a fresh transparent
 * image; both token series go through Token and differ only in colour and range. The painters
 * share nothing but the size and colour constants.
 */
#include "shell/art/art_digit_tokens.h"

#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"
#include "shell/art/pack_fonts.h"

#include <QPainterPath>

namespace shell {

QString DigitTokenName(int digit) { return QStringLiteral("dorvane/plavi/%1").arg(digit); }
QString YellowTokenName(int count) { return QStringLiteral("dorvane/zuti/%1").arg(count); }

namespace art {
namespace {

constexpr QColor kTokenCyan(40, 200, 230);
constexpr QColor kTokenYellow(250, 206, 40);
constexpr QColor kSmileyYellow(255, 214, 30);
constexpr QColor kCrossRed(214, 30, 30);

QImage Token(QColor colour, int digit) {
  QImage image = BlankTransparent(kDigitTokenSize, kDigitTokenSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The one-pixel inset leaves room for the outline, half of whose width falls outside the
  // ellipse.
  const QRectF token(1, 1, kDigitTokenSize - 2, kDigitTokenSize - 2);
  p.setPen(QPen(colour.darker(190), 1));
  p.setBrush(LitRound(token, colour, {165, 0.55, 150}, 0.62));
  p.drawEllipse(token);
  // A soft gleam on the token's lit shoulder.
  QRadialGradient gleam(LitSpot(token), token.width() * 0.32);
  // The white fades to fully transparent at 0.32 of the width, 5.76 pixels for a token 18 wide, so
  // filling the whole ellipse brightens only the part around the lit spot.
  gleam.setColorAt(0, QColor(255, 255, 255, 120));
  gleam.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gleam);
  p.drawEllipse(token);
  QFont font = PackFont(9, true);
  // The pixel size replaces the point size given above, so the digit keeps its height whatever the
  // screen's resolution.
  font.setPixelSize(13);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(token.translated(0, 0.5), Qt::AlignCenter, QString::number(digit));
  return image;
}

// A round yellow face with two dark eyes and a broad smile, lit from the upper left.
QImage Smiley() {
  QImage image = BlankTransparent(kDigitTokenSize, kDigitTokenSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF face(1, 1, kDigitTokenSize - 2, kDigitTokenSize - 2);
  p.setPen(QPen(kSmileyYellow.darker(230), 1));
  p.setBrush(LitRound(face, kSmileyYellow, {160, 0.5, 145}, 0.66));
  p.drawEllipse(face);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(50, 30, 10));
  p.drawEllipse(QRectF(6, 5.5, 2.6, 3.6));
  p.drawEllipse(QRectF(11.4, 5.5, 2.6, 3.6));
  QPainterPath smile;
  smile.moveTo(5, 11);
  // Both control points lie at 16.5, but the curve only dips to about 15.1 at its middle, inside
  // the face.
  smile.cubicTo(6.5, 16.5, 13.5, 16.5, 15, 11);
  p.setPen(QPen(QColor(50, 30, 10), 1.6, Qt::SolidLine, Qt::RoundCap));
  // An open path is still filled when a brush is set, so the eyes' brush must go or the mouth
  // would become a solid shape.
  p.setBrush(Qt::NoBrush);
  p.drawPath(smile);
  return image;
}

// A red X of two rounded strokes over a faint dark edge, so that it reads on light and dark cells.
QImage Cross() {
  QImage image = BlankTransparent(kDigitTokenSize, kDigitTokenSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath x;
  x.moveTo(4, 4);
  x.lineTo(16, 16);
  // A second moveTo starts a separate stroke, so no line joins the two diagonals.
  x.moveTo(16, 4);
  x.lineTo(4, 16);
  // The widths 4.6 and 3.2 leave 0.7 of dark edge on each side of the red.
  p.setPen(QPen(QColor(90, 0, 0, 170), 4.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(x);
  p.setPen(QPen(kCrossRed, 3.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(x);
  p.setPen(QPen(QColor(255, 150, 140, 200), 1.0, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(x.translated(-0.5, -0.5));
  return image;
}

}  // namespace

void AddDigitTokenArt(const ArtAdder& add) {
  // Each function captures its number by value and so keeps its own after the loop moves on.
  for (int digit = 0; digit < kDigitTokenCount; ++digit)
    add(DigitTokenName(digit), [digit] { return Token(kTokenCyan, digit); });
  for (int count = 0; count < kYellowTokenCount; ++count)
    add(YellowTokenName(count), [count] { return Token(kTokenYellow, count); });
  add(QString::fromLatin1(kSmileyArt), Smiley);
  add(QString::fromLatin1(kSmileyCrossArt), Cross);
}

}  // namespace art
}  // namespace shell
