// The stock pile's picture: as many backs as cards, each drawn over the one under it, in a
// picture that keeps its size as the stock shrinks.
#include "games/cards/corvane/corvane_animation_art.h"

#include "corvane_test_pictures.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Where the picture is not clear.
QRect Covered(const QImage& image, int* count) {
  QRect bounds;
  *count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) {
        bounds |= QRect(x, y, 1, 1);
        ++*count;
      }
  return bounds;
}

TEST(CorvaneStockPile, ThePileGrowsWithItsCardsTheTopCardOverTheOthers) {
  const double scale = 1.68;
  // A sideways back with a red edge, so that the card on top shows whole.
  QImage back = corvane_test::Filled(QSize(208, 116), QColor(20, 110, 120)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&back);
    p.setPen(Qt::red);
    p.drawRect(back.rect().adjusted(0, 0, -1, -1));
  }
  const QImage empty = corvane::StockPilePicture(back, -1, scale);
  int count = 0;
  EXPECT_TRUE(Covered(empty, &count).isNull());

  const int rise = static_cast<int>(std::lround(12 * scale)), right = static_cast<int>(std::lround(6 * scale));
  int before = 0;
  QRect last;
  for (const int n : {0, 2, 7, 20, 38, 39}) {
    SCOPED_TRACE(n);
    const QImage pile = corvane::StockPilePicture(back, n, scale);
    EXPECT_EQ(pile.size(), empty.size()) << "the picture stays in its place";
    const QRect bounds = Covered(pile, &count);
    if (n == 0) EXPECT_EQ(bounds, QRect(QPoint(0, rise), back.size()));
    EXPECT_GT(count, before);
    EXPECT_EQ(bounds.bottomLeft(), QPoint(0, rise + back.height() - 1)) << "the bottom card stays";
    if (!last.isNull()) EXPECT_LT(bounds.top(), last.top()) << "each pile is higher than the smaller one";
    before = count;
    last = bounds;
  }
  EXPECT_EQ(last, QRect(0, 0, back.width() + right, back.height() + rise));
  // The top card lies over the others: its left edge crosses the cards under it.
  const QImage full = corvane::StockPilePicture(back, 39, scale);
  EXPECT_EQ(full.pixelColor(right, rise + 20), QColor(Qt::red));
  EXPECT_EQ(corvane::StockPilePicture(back, 45, scale), full) << "a deck has 40 cards";
}

}  // namespace
