/*
 * Checks that DrawPngResource turns stored, head-scrambled PNG bytes into pixels on a
 * PictureSurface. The tests make their bytes with StoredPng(Sample()) or use bytes that cannot be
 * decoded, draw them at a requested size and read single pixels back. Sample gives each pixel a
 * colour made from its own coordinates, so one lookup shows whether the picture was shifted or
 * scaled.
 */
#include "shell/art/picture_surface.h"
#include "shell/art/png_resource.h"
#include "shell/media/resource_scrambler.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace shell {
namespace {

// A stored resource: the PNG's bytes with their head scrambled, as the build step keeps them.
QByteArray StoredPng(const QImage& picture) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return *FlipResourceHead(png);
}

QImage Sample() {
  QImage picture(12, 8, QImage::Format_RGB32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) picture.setPixel(x, y, qRgb(20 * x, 30 * y, 99));
  return picture;
}

TEST(DrawPngResource, TheSameStoredBytesGiveTheSamePictureTwice) {
  const QByteArray stored = StoredPng(Sample());
  const QByteArray untouched = stored;
  PictureSurface first, second;
  DrawPngResource(first, stored, 12, 8);
  DrawPngResource(second, stored, 12, 8);
  EXPECT_EQ(stored, untouched);  // unscrambled on a copy
  EXPECT_EQ(first.image(), second.image());
  EXPECT_EQ(first.pixelAt(11, 7), qRgb(220, 210, 99));
  EXPECT_EQ(first.picture(), first.image());
}

TEST(DrawPngResource, SmallPicturesSitTopLeftAndLargeOnesAreCut) {
  const QByteArray stored = StoredPng(Sample());
  PictureSurface large;
  large.setBackColor(Qt::black);
  DrawPngResource(large, stored, 20, 20);
  EXPECT_EQ(large.size(), QSize(20, 20));
  EXPECT_EQ(large.pixelAt(0, 0), qRgb(0, 0, 99));
  // (15, 15) lies outside the 12 x 8 picture, so the back colour set before drawing shows there.
  EXPECT_EQ(large.pixelAt(15, 15), qRgb(0, 0, 0));
  PictureSurface small;
  DrawPngResource(small, stored, 5, 4);
  EXPECT_EQ(small.image().size(), QSize(5, 4));
  // Cut, not shrunk: pixel (4, 3) keeps its own colour, 20 * 4 and 30 * 3.
  EXPECT_EQ(small.pixelAt(4, 3), qRgb(80, 90, 99));
}

TEST(DrawPngResource, BytesThatAreNoPictureOrTooShortLeaveTheBoxAsItWas) {
  const QByteArray notPng(300, 'x');
  const QByteArray shortBytes = StoredPng(Sample()).left(99);
  for (const QByteArray& bytes : {notPng, shortBytes}) {
    PictureSurface box(nullptr, {6, 6});
    box.fillRect(QRect(0, 0, 6, 6), Qt::green);
    DrawPngResource(box, bytes, 10, 10);
    // The box still grows from 6 x 6 to 10 x 10, but its green stays and no picture is kept.
    EXPECT_EQ(box.size(), QSize(10, 10));
    EXPECT_EQ(box.pixelAt(2, 2), QColor(Qt::green).rgb());
    EXPECT_TRUE(box.picture().isNull());
  }
}

}  // namespace
}  // namespace shell
