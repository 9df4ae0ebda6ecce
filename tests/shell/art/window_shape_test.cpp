/*
 * Checks how bitmaps and windows are cut to shape. A bitmap is read row by row into runs one pixel
 * high that leave out the key colour, and the runs together form the region. SkinFormRegion does
 * this with a surface's own pixels and sets the result as its mask, while SetMainShape picks a
 * rounded or square outline from global state. The last tests strip the border from a top-level
 * window and from a child control.
 */
#include "shell/window/globals.h"
#include "shell/art/picture_surface.h"
#include "shell/art/window_shape.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(RegionFromBitmap, AllKeyGivesNoRegion) {
  QImage bitmap(5, 5, QImage::Format_RGB32);
  bitmap.fill(qRgb(255, 0, 255));
  EXPECT_FALSE(RegionFromBitmap(bitmap, PackRgb(255, 0, 255), false).has_value());
  EXPECT_FALSE(RegionFromBitmap(bitmap, -1, false).has_value());
  EXPECT_FALSE(RegionFromBitmap(QImage(), -1, false).has_value());
  // With the last argument true, even a bitmap of nothing but the key colour gives a region, here
  // spanning the whole 5 x 5.
  EXPECT_EQ(RegionFromBitmap(bitmap, -1, true)->boundingRect(), QRect(0, 0, 5, 5));
}

TEST(RegionFromBitmap, FramedBitmapGivesOneRunPerInnerRow) {
  QImage bitmap(10, 10, QImage::Format_RGB32);
  bitmap.fill(qRgb(0, 255, 0));
  for (int i = 0; i < 10; ++i)
    for (QPoint p : {QPoint(i, 0), QPoint(i, 9), QPoint(0, i), QPoint(9, i)}) bitmap.setPixel(p, qRgb(255, 255, 255));
  const std::vector<QRect> runs = RegionRuns(bitmap, PackRgb(255, 255, 255), false);
  ASSERT_EQ(runs.size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(runs[size_t(i)], QRect(1, i + 1, 8, 1));
  // A key of -1 takes the key from the bitmap itself: the white frame is left out just as when
  // white is passed.
  EXPECT_EQ(*RegionFromBitmap(bitmap, -1, false), QRegion(1, 1, 8, 8));
}

TEST(RegionFromBitmap, RunsReachingTheRightEdgeEndAtTheWidth) {
  QImage bitmap(6, 2, QImage::Format_RGB32);
  bitmap.fill(qRgb(0, 0, 0));
  bitmap.setPixel(0, 0, qRgb(1, 1, 1));
  bitmap.setPixel(2, 0, qRgb(1, 1, 1));
  const std::vector<QRect> runs = RegionRuns(bitmap, PackRgb(1, 1, 1), false);
  // Row 0 has key pixels at x = 0 and 2, leaving runs at 1 and at 3 to 5. No key pixel closes the
  // second run or row 1's, so the width must.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0], QRect(1, 0, 1, 1));
  EXPECT_EQ(runs[1], QRect(3, 0, 3, 1));
  EXPECT_EQ(runs[2], QRect(0, 1, 6, 1));
}

TEST(SkinFormRegion, KeepsALastColumnAndHandsBackTheKey) {
  PictureSurface window(nullptr, {8, 5});
  window.fillRect(QRect(0, 0, 8, 5), QColor(10, 20, 30));
  window.fillRect(QRect(7, 0, 1, 5), Qt::red);
  PackColor key = 0;
  SkinFormRegion(window, key);
  EXPECT_EQ(key, PackRgb(10, 20, 30));
  EXPECT_EQ(window.mask(), QRegion(7, 0, 1, 5));
}

TEST(MainShape, RoundedOnlyInTheWindowedModes) {
  const QSize size(200, 100);
  const QRegion rounded = MainShapeRegion(size, true, 1);
  EXPECT_FALSE(rounded.contains(QPoint(0, 0)));
  EXPECT_FALSE(rounded.contains(QPoint(199, 99)));
  EXPECT_TRUE(rounded.contains(QPoint(100, 0)));
  EXPECT_TRUE(rounded.contains(QPoint(0, 50)));
  for (int mode : {3, 5, 7}) EXPECT_EQ(MainShapeRegion(size, true, mode), QRegion(0, 0, 200, 100)) << mode;
  EXPECT_EQ(MainShapeRegion(size, false, 0), QRegion(0, 0, 200, 100));

  QWidget main;
  main.resize(size);
  gRounded = true;
  // SetMainShape is given no mode; it reads the globals, so they must be set before each call.
  gScreenMode = 4;
  SetMainShape(main);
  EXPECT_TRUE(main.mask().contains(QPoint(0, 0)));
  gScreenMode = 0;
  SetMainShape(main);
  EXPECT_FALSE(main.mask().contains(QPoint(0, 0)));
}

TEST(RemoveBorder, MakesTheWindowFramelessWhereItStood) {
  QWidget window;
  window.setGeometry(40, 50, 120, 80);
  RemoveBorder(window);
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window.size(), QSize(120, 80));
}

TEST(RemoveBorder, TakesTheDrawnFrameOffAControlAndKeepsItInItsWindow) {
  QWidget window;
  auto* list = new QListWidget(&window);
  list->setGeometry(10, 5, 60, 40);
  RemoveBorder(*list);
  EXPECT_EQ(list->frameShape(), QFrame::NoFrame);
  EXPECT_FALSE(list->isWindow());
  EXPECT_EQ(list->geometry(), QRect(10, 5, 60, 40));
}

}  // namespace
}  // namespace shell
