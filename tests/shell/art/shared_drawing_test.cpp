#include "shell/art/art.h"
#include "shell/window/globals.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

// The contrast ratio of two colours as the web's accessibility rules measure it: from 1 (the
// same) to 21 (black on white).
double Contrast(QRgb a, QRgb b) {
  const auto luminance = [](QRgb c) {
    const auto channel = [](int v) {
      const double s = v / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(MakeMask, MarksOnlyTheKeyColouredPixels) {
  QImage strip(8, 3, kSurfaceFormat);
  strip.fill(qRgb(0, 128, 0));
  for (QPoint corner : {QPoint(0, 0), QPoint(7, 0), QPoint(0, 2), QPoint(7, 2)}) strip.setPixel(corner, qRgb(255, 0, 255));
  QImage mask = NewMemDC(10, 5);
  QColor key(255, 0, 255);
  MakeMask(mask, 1, 1, 8, 3, strip, 0, 0, key);
  int white = 0;
  for (int y = 1; y < 4; ++y)
    for (int x = 1; x < 9; ++x) white += mask.pixel(x, y) == qRgb(255, 255, 255);
  EXPECT_EQ(white, 4);
  EXPECT_EQ(mask.pixel(1, 1), qRgb(255, 255, 255));
  EXPECT_EQ(mask.pixel(8, 3), qRgb(255, 255, 255));
  EXPECT_EQ(mask.pixel(2, 1), qRgb(0, 0, 0));
  EXPECT_EQ(key, QColor(255, 0, 255));
}

TEST(MemoryPictures, EmptySizesGiveNothing) {
  EXPECT_TRUE(NewMemDC(0, 5).isNull());
  EXPECT_EQ(NewMemDC(3, 4).size(), QSize(3, 4));
  EXPECT_TRUE(NewMemDCFrom(QImage(), 3, 4).isNull());
}

TEST(TileDiscPic, TenByTenCellsCoverTwoHundredPixelsInEitherScale) {
  for (bool twips : {false, true}) {
    PictureSurface box(nullptr, {220, 220});
    box.setBackColor(Qt::magenta);
    box.clear();
    if (twips) box.setScaleMode(ScaleMode::Twips);
    TileDiscPic(box, 9, 9, twips);
    const QImage& felt = ArtPicture("main/disko/2");
    EXPECT_NE(box.pixelAt(199, 199), QColor(Qt::magenta).rgb());
    EXPECT_EQ(box.pixelAt(200, 100), QColor(Qt::magenta).rgb());
    EXPECT_EQ(box.pixelAt(100, 200), QColor(Qt::magenta).rgb());
    EXPECT_FALSE(felt.isNull());
    box.fillRect(QRect(0, 0, 220, 220), Qt::black);
    box.clear();  // the felt was kept as the background picture
    EXPECT_NE(box.pixelAt(10, 10), qRgb(0, 0, 0));
  }
}

TEST(DrawDisc, StretchesTheStockDiscAndIgnoresUnknownNumbers) {
  PictureSurface box(nullptr, {100, 100});
  DrawDisc(box, 80, 0, 10, 10, true);
  const QImage& disc = ArtPicture("main/disko/0");
  EXPECT_GT(QColor::fromRgb(box.pixelAt(45, 45)).lightness(), 160);  // the white stone
  EXPECT_GT(qGreen(box.pixelAt(12, 12)), qRed(box.pixelAt(12, 12)));  // felt corner
  EXPECT_EQ(box.pixelAt(5, 5), qRgb(255, 255, 255));
  EXPECT_EQ(disc.size(), QSize(40, 40));
  PictureSurface other(nullptr, {10, 10});
  DrawDisc(other, 10, 7, 0, 0, true);
  EXPECT_EQ(other.pixelAt(5, 5), qRgb(255, 255, 255));
}

// The empty place (stock disc 3) marks legal moves and targets on the felt: its ring must show
// against the felt behind it all the way round, in the stock picture and shrunk as Reversi
// draws it. Along each ray from the middle, the ring's best pixel is measured against the same
// pixel of the plain felt.
TEST(DrawDisc, TheEmptyPlacesRingStandsOutOfTheFeltAllRound) {
  for (int size : {40, 32}) {
    PictureSurface hollow(nullptr, {size, size}), felt(nullptr, {size, size});
    DrawDisc(hollow, size, 3, 0, 0, false);
    DrawDisc(felt, size, 2, 0, 0, false);
    const double scale = size / 40.0;
    double weakest = 100;
    for (int degrees = 0; degrees < 360; degrees += 5) {
      const double angle = degrees * M_PI / 180;
      double best = 1;
      for (double r = 12 * scale; r <= 17 * scale; r += 0.25) {
        const int x = int(std::floor(20 * scale + r * std::cos(angle)));
        const int y = int(std::floor(20 * scale + r * std::sin(angle)));
        best = std::max(best, Contrast(hollow.pixelAt(x, y), felt.pixelAt(x, y)));
      }
      weakest = std::min(weakest, best);
    }
    EXPECT_GE(weakest, 3.0) << size << " pixels";
    // Still a faint mark: the middle of the hollow stays felt-coloured, no stone in it.
    const QRgb middle = hollow.pixelAt(size / 2, size / 2);
    EXPECT_LT(Contrast(middle, felt.pixelAt(size / 2, size / 2)), 1.5) << size << " pixels";
  }
}

TEST(PaintMainBack, PaintsOnceWhileNothingChangesInTheWindowedModes) {
  PictureSurface main(nullptr, {300, 200});
  gScreenMode = 0;
  EXPECT_TRUE(PaintMainBack(main, true));
  EXPECT_FALSE(PaintMainBack(main, true));
  EXPECT_EQ(main.pixelAt(150, 0), qRgb(255, 255, 255));
  EXPECT_EQ(main.pixelAt(299, 199), qRgb(64, 64, 64));
  EXPECT_TRUE(PaintMainBack(main, false));  // the colour changed
  EXPECT_EQ(main.pixelAt(0, 199), qRgb(42, 133, 161));
  gScreenMode = 4;
  EXPECT_TRUE(PaintMainBack(main, false));  // full screen always repaints
  gScreenMode = 0;
}

}  // namespace
}  // namespace shell
