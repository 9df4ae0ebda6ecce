/*
 * Paints a game's title in two-tone letters on a green gradient and makes it the picture of a
 * surface. The text and point size come from a fixed table, whose two lookups answer an index out
 * of range with an empty string or 0. The banner is drawn twice in full, once in each letter
 * colour, and the lower part of the second copy is then laid over the first.
 */
#include "shell/art/game_banner.h"

#include "shell/window/globals.h"
#include "shell/art/gradients.h"
#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>

namespace shell {
namespace {

struct Banner {
  const char* text;
  double points;
};

constexpr std::array<Banner, kBannerCount> kBanners{{{"Tandry", 26}, {"Selvik", 20}, {"Gallendo", 20},
                                                     {"Kinnoa", 20}, {"Trembik", 20}, {"Pormak", 20},
                                                     {"Kolvash", 20}, {"Vintora", 20}}};

// One buffer: the green gradient with the text and its black edge; returns the text's middle row.
int DrawBuffer(QImage& buffer, const QString& text, const QFont& font, QColor letters) {
  buffer.fill(Qt::white);
  // At 180 degrees the first colour lies at the right, so the green is full there and pale at the
  // left.
  LinearGradient(buffer, 0, 0, buffer.width(), buffer.height(), QColor(0, 255, 0), QColor(192, 255, 192), 180);
  const QFontMetrics metrics(font);
  const int w = metrics.horizontalAdvance(text);
  const int h = metrics.height();
  const int x = (buffer.width() - w) / 2;
  const int y = (buffer.height() - h) / 2;
  QPainter p(&buffer);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(font);
  p.setPen(Qt::black);
  // The black copy goes down first, one pixel up and to the left of the coloured one, so it shows
  // only as an edge.
  p.drawText(QRect(x - 2, y - 2, w, h), Qt::AlignLeft | Qt::AlignTop, text);
  p.setPen(letters);
  p.drawText(QRect(x - 1, y - 1, w, h), Qt::AlignLeft | Qt::AlignTop, text);
  // With a buffer 40 high and text 24 high, y is 8 and the result is 8 - 1 + 12 = 19.
  return y - 1 + h / 2;
}

}  // namespace

QString BannerText(int index) {
  return index >= 0 && index < kBannerCount ? QString::fromLatin1(kBanners[size_t(index)].text) : QString();
}

double BannerPoints(int index) { return index >= 0 && index < kBannerCount ? kBanners[size_t(index)].points : 0; }

void DrawGameBanner(PictureSurface& target, int index, int widthTwips, int heightTwips) {
  if (index < 0 || index >= kBannerCount) return;
  const int width = widthTwips / kTwipsPerPixel;
  const int height = heightTwips / kTwipsPerPixel;
  // A size of less than one pixel divides down to 0 and leaves the target as it was.
  if (width <= 0 || height <= 0) return;
  const QFont font = PackFont(BannerPoints(index), true);
  const QString text = BannerText(index);
  QImage upper(width, height, kSurfaceFormat);
  QImage lower(width, height, kSurfaceFormat);
  DrawBuffer(upper, text, font, QColor(128, 255, 255));
  // Both buffers share size, text and font, so the letters coincide and either call's middle row
  // would serve.
  const int middle = DrawBuffer(lower, text, font, QColor(0, 238, 255));
  {
    QPainter p(&upper);
    const QRect below(0, middle, width, height - middle);
    p.drawImage(below.topLeft(), lower, below);
  }
  target.setSurfaceSize(width, height);
  target.setPicture(upper);
  target.refresh();
}

}  // namespace shell
