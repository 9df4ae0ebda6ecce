/*
 * Checks RotatePicture by following single pixels and whole pictures through its turns. Sample
 * makes a small picture, Turned rotates it and reports a refusal, and the tests compare sizes,
 * pixel positions and round trips. The last test checks that a refused call leaves its destination
 * as it was.
 */
#include "games/cards/corvane/corvane_rotate_art.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// A 3 x 2 picture whose every pixel differs.
QImage Sample() {
  QImage image(3, 2, QImage::Format_RGB32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) image.setPixel(x, y, qRgb(40 * x + 10, 90 * y + 20, 7 * x + 3 * y));
  return image;
}

QImage Turned(const QImage& source, int angle) {
  QImage out;
  EXPECT_TRUE(RotatePicture(source, out, angle)) << angle;
  return out;
}

TEST(RotatePicture, ZeroCopiesAndTurnsUndoEachOther) {
  const QImage source = Sample();
  EXPECT_EQ(Turned(source, 0), source);
  EXPECT_EQ(Turned(Turned(source, 180), 180), source);
  EXPECT_EQ(Turned(Turned(source, 90), 270), source);
  // Applying -90 twice restores the picture because it swaps x and y; two real quarter turns would
  // add up to 180.
  EXPECT_EQ(Turned(Turned(source, -90), -90), source);
}

TEST(RotatePicture, QuarterTurnsSwapWidthAndHeight) {
  for (const int angle : {90, 270, -90}) EXPECT_EQ(Turned(Sample(), angle).size(), QSize(2, 3)) << angle;
  EXPECT_EQ(Turned(Sample(), 180).size(), QSize(3, 2));
}

TEST(RotatePicture, MinusNinetyIsATransposeNotACounterClockwiseTurn) {
  const QImage source = Sample();
  const QRgb topRight = source.pixel(2, 0);
  EXPECT_EQ(Turned(source, -90).pixel(0, 2), topRight);  // bottom-left
  EXPECT_EQ(Turned(source, 270).pixel(0, 0), topRight);  // top-left
  EXPECT_EQ(Turned(source, 90).pixel(1, 2), topRight);   // bottom-right
}

TEST(RotatePicture, OtherAnglesLeaveTheDestinationAlone) {
  // 5 x 5 is neither 3 x 2 nor 2 x 3, so even a write that merely resized the picture would show.
  QImage destination(5, 5, QImage::Format_RGB32);
  destination.fill(Qt::red);
  const QImage before = destination;
  for (const int angle : {45, -180, 360}) EXPECT_FALSE(RotatePicture(Sample(), destination, angle));
  EXPECT_FALSE(RotatePicture(QImage(), destination, 90));
  EXPECT_EQ(destination, before);
}

}  // namespace
}  // namespace corvane
