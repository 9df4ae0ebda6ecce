/*
 * Paints the ten symbol pictures on the first request and keeps them, so that drawing a frame
 * costs no repainting of symbols.
 */
#include "games/arcade/bekkaro/bekkaro_art.h"

#include <QPainter>

#include <array>

#include "shell/art/art_lettering.h"
#include "shell/art/art_lighting.h"

namespace bekkaro {
namespace {

constexpr std::array<QColor, 5> kBlockColours{QColor(38, 100, 222), QColor(40, 164, 64), QColor(246, 142, 24),
                                              QColor(146, 64, 196), QColor(20, 160, 170)};

QImage Make(int index) {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Index 0 becomes the letter A and 4 the letter E; index 5 becomes the digit 1 and 9 the digit
  // 5.
  if (index < 5) {
    const QColor body = kBlockColours[static_cast<std::size_t>(index)];
    p.setPen(QPen(body.darker(220), 1));
    p.setBrush(shell::art::LitFromAbove(0, 16, body.lighter(140), body.darker(140)));
    // The half-pixel inset lets the one-pixel outline fill whole pixels at the image's edge.
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    shell::art::DrawLettering(p, QRectF(0, 0, 16, 16), QString(QChar('A' + index)), 12, Qt::white);
  } else {
    // A red digit on a pale round token, so that it reads against the sky.
    p.setPen(QPen(QColor(200, 30, 30), 1));
    p.setBrush(shell::art::LitRound(QRectF(0.5, 0.5, 15, 15), QColor(255, 236, 200), {110, 0.5, 115}, 0.7));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    shell::art::DrawLettering(p, QRectF(0, 0, 16, 16), QString::number(index - 4), 12, QColor(210, 20, 20));
  }
  return image;
}

}  // namespace

// The index must be 0 to 9, as it is not checked. The reference stays valid until the program
// ends.
const QImage& SymbolPicture(int index) {
  static const std::array<QImage, kSymbolPictures> pictures = [] {
    std::array<QImage, kSymbolPictures> made;
    for (int i = 0; i < kSymbolPictures; ++i) made[static_cast<std::size_t>(i)] = Make(i);
    return made;
  }();
  return pictures[static_cast<std::size_t>(index)];
}

}  // namespace bekkaro
