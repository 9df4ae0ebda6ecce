// The board zoom's scaling routine, called through the library as the window calls it.
#include "tests/engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

OmblePixelBuffer BufferOf(QImage& image) {
  return {reinterpret_cast<uint32_t*>(image.bits()), image.width(), image.height(),
          static_cast<int32_t>(image.bytesPerLine())};
}

TEST(PictureScaling, PaintsOnlyTheAskedPartOfTheScaledPicture) {
  QImage source(2, 2, QImage::Format_RGB32);
  source.setPixel(0, 0, 0xFFFF0000);
  source.setPixel(1, 0, 0xFF00FF00);
  source.setPixel(0, 1, 0xFF0000FF);
  source.setPixel(1, 1, 0xFFFFFFFF);
  QImage destination(10, 10, QImage::Format_RGB32);
  destination.fill(0xFF123456);
  OmblePixelBuffer src = BufferOf(source), dst = BufferOf(destination);

  enginetest::Library().EnlargePicturePartial(&src, &dst, 8, 8, 0, 0, 4, 8);
  // The left half of the 8 x 8 picture: corners keep the source's colours.
  EXPECT_EQ(destination.pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(destination.pixel(0, 7), 0xFF0000FFu);
  // Nothing right of the part nor outside the scaled size.
  EXPECT_EQ(destination.pixel(4, 0), 0xFF123456u);
  EXPECT_EQ(destination.pixel(9, 9), 0xFF123456u);

  enginetest::Library().EnlargePicturePartial(&src, &dst, 8, 8, 0, 0, 8, 8);
  EXPECT_EQ(destination.pixel(7, 0), 0xFF00FF00u);
  EXPECT_EQ(destination.pixel(7, 7), 0xFFFFFFFFu);
  // Between red and green the colours blend.
  const QRgb middle = destination.pixel(3, 0);
  EXPECT_GT(qRed(middle), 0);
  EXPECT_GT(qGreen(middle), 0);
  EXPECT_EQ(destination.pixel(8, 0), 0xFF123456u);
}

TEST(PictureScaling, IgnoresBadBuffersAndSizes) {
  QImage source(4, 4, QImage::Format_RGB32);
  source.fill(0xFFFFFFFF);
  QImage destination(4, 4, QImage::Format_RGB32);
  destination.fill(0xFF000000);
  OmblePixelBuffer src = BufferOf(source), dst = BufferOf(destination);
  OmblePixelBuffer noPixels{nullptr, 4, 4, 16};
  OmblePixelBuffer shortRows{src.pixels, 4, 4, 8};
  const auto& lib = enginetest::Library();
  lib.EnlargePicturePartial(nullptr, &dst, 4, 4, 0, 0, 4, 4);
  lib.EnlargePicturePartial(&src, nullptr, 4, 4, 0, 0, 4, 4);
  lib.EnlargePicturePartial(&noPixels, &dst, 4, 4, 0, 0, 4, 4);
  lib.EnlargePicturePartial(&shortRows, &dst, 4, 4, 0, 0, 4, 4);
  lib.EnlargePicturePartial(&src, &dst, 0, 4, 0, 0, 4, 4);
  lib.EnlargePicturePartial(&src, &dst, 4, 4, 0, 0, -1, 4);
  lib.EnlargePicturePartial(&src, &dst, 4, 4, 10, 10, 4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) ASSERT_EQ(destination.pixel(x, y), 0xFF000000u);
  // A part reaching past the destination is clipped, not written beyond it.
  lib.EnlargePicturePartial(&src, &dst, 100, 100, -50, -50, 200, 200);
  EXPECT_EQ(destination.pixel(3, 3), 0xFFFFFFFFu);
}

}  // namespace
