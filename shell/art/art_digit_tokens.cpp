#include "shell/art/art_digit_tokens.h"

#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"
#include "shell/art/pack_fonts.h"

#include <QPainterPath>

namespace shell {

QString DigitTokenName(int digit) { return QStringLiteral("dorvane/plavi/%1").arg(digit); }

namespace art {
namespace {

constexpr QColor kTokenCyan(40, 200, 230);

QImage DigitToken(int digit) {
  QImage image = BlankTransparent(kDigitTokenSize, kDigitTokenSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF token(1, 1, kDigitTokenSize - 2, kDigitTokenSize - 2);
  p.setPen(QPen(kTokenCyan.darker(190), 1));
  p.setBrush(LitRound(token, kTokenCyan, {165, 0.55, 150}, 0.62));
  p.drawEllipse(token);
  // A soft gleam on the token's lit shoulder.
  QRadialGradient gleam(LitSpot(token), token.width() * 0.32);
  gleam.setColorAt(0, QColor(255, 255, 255, 120));
  gleam.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gleam);
  p.drawEllipse(token);
  QFont font = PackFont(9, true);
  font.setPixelSize(13);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(token.translated(0, 0.5), Qt::AlignCenter, QString::number(digit));
  return image;
}

}  // namespace

void AddDigitTokenArt(const ArtAdder& add) {
  for (int digit = 0; digit < kDigitTokenCount; ++digit) add(DigitTokenName(digit), [digit] { return DigitToken(digit); });
}

}  // namespace art
}  // namespace shell
