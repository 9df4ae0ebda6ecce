#include "shell/art/picture_surface.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace shell {
namespace {

QImage Filled(int w, int h, QRgb c) {
  QImage image(w, h, kSurfaceFormat);
  image.fill(c);
  return image;
}

TEST(PictureSurface, ClearingReturnsToTheBackgroundPicture) {
  PictureSurface surface(nullptr, {20, 10});
  surface.setBackColor(Qt::blue);
  surface.setPicture(Filled(10, 10, qRgb(1, 2, 3)));
  surface.fillRect(QRect(0, 0, 20, 10), Qt::red);
  surface.clear();
  EXPECT_EQ(surface.pixelAt(5, 5), qRgb(1, 2, 3));
  EXPECT_EQ(surface.pixelAt(15, 5), QColor(Qt::blue).rgb());  // beyond the picture: back colour
  surface.fillRect(QRect(0, 0, 4, 4), Qt::green);
  surface.keepAsPicture();
  surface.fillRect(QRect(0, 0, 20, 10), Qt::red);
  surface.clear();
  EXPECT_EQ(surface.pixelAt(1, 1), QColor(Qt::green).rgb());
}

TEST(PictureSurface, GrowingKeepsTheDrawingAndFillsTheRest) {
  PictureSurface surface(nullptr, {4, 4});
  surface.fillRect(QRect(0, 0, 4, 4), Qt::red);
  surface.setBackColor(Qt::black);
  surface.setSurfaceSize(8, 6);
  EXPECT_EQ(surface.size(), QSize(8, 6));
  EXPECT_EQ(surface.pixelAt(3, 3), QColor(Qt::red).rgb());
  EXPECT_EQ(surface.pixelAt(7, 5), qRgb(0, 0, 0));
  EXPECT_EQ(surface.pixelAt(8, 0), 0u);  // outside reads as nothing, not past the image
}

TEST(PictureSurface, RasterOperationsCombineMaskAndSprite) {
  // The classic sprite: AND a mask (white outside, black inside), then OR the sprite (black outside).
  PictureSurface surface(nullptr, {4, 1});
  surface.fillRect(QRect(0, 0, 4, 1), QColor(0x40, 0x80, 0xC0));
  QImage mask = Filled(4, 1, qRgb(255, 255, 255));
  mask.setPixel(1, 0, qRgb(0, 0, 0));
  QImage sprite = Filled(4, 1, qRgb(0, 0, 0));
  sprite.setPixel(1, 0, qRgb(0x12, 0x34, 0x56));
  surface.blit({0, 0}, mask, {}, RasterOp::And);
  surface.blit({0, 0}, sprite, {}, RasterOp::Or);
  EXPECT_EQ(surface.pixelAt(0, 0), qRgb(0x40, 0x80, 0xC0));
  EXPECT_EQ(surface.pixelAt(1, 0), qRgb(0x12, 0x34, 0x56));
  surface.blit({0, 0}, Filled(1, 1, qRgb(0xFF, 0, 0)), {}, RasterOp::Xor);
  EXPECT_EQ(surface.pixelAt(0, 0), qRgb(0xBF, 0x80, 0xC0));
}

TEST(PictureSurface, TransparentCopyLeavesOutTheKeyColourAndClipsAtTheEdges) {
  PictureSurface surface(nullptr, {6, 6});
  surface.fillRect(QRect(0, 0, 6, 6), Qt::white);
  QImage sprite = Filled(4, 4, qRgb(255, 0, 255));
  sprite.setPixel(0, 0, qRgb(9, 9, 9));
  sprite.setPixel(3, 3, qRgb(7, 7, 7));
  surface.blitTransparent({-0, 0}, sprite, QColor(255, 0, 255));
  EXPECT_EQ(surface.pixelAt(0, 0), qRgb(9, 9, 9));
  EXPECT_EQ(surface.pixelAt(1, 1), qRgb(255, 255, 255));
  surface.blitTransparent({3, 3}, sprite, QColor(255, 0, 255));  // its last pixel falls off
  EXPECT_EQ(surface.pixelAt(3, 3), qRgb(9, 9, 9));
  surface.blitTransparent({-3, -3}, sprite, QColor(255, 0, 255));
  EXPECT_EQ(surface.pixelAt(0, 0), qRgb(7, 7, 7));
}

TEST(PictureSurface, OnlyTheChangedPartIsPending) {
  PictureSurface surface(nullptr, {640, 480});
  surface.refresh();
  EXPECT_TRUE(surface.pendingRect().isEmpty());
  surface.blit({100, 50}, Filled(32, 32, qRgb(1, 1, 1)));
  EXPECT_EQ(surface.pendingRect(), QRect(100, 50, 32, 32));
  surface.refresh();
  surface.fillRect(QRect(630, 470, 50, 50), Qt::red);
  EXPECT_EQ(surface.pendingRect(), QRect(630, 470, 10, 10));
}

TEST(PictureSurface, TwipsScaleMeasuresAndReportsTheMouseInTwips) {
  PictureSurface surface(nullptr, {40, 20});
  surface.setScaleMode(ScaleMode::Twips);
  EXPECT_EQ(surface.scaleWidth(), 600);
  EXPECT_EQ(surface.scaleHeight(), 300);
  EXPECT_EQ(surface.toPixels(300), 20);
  QSignalSpy down(&surface, &PictureSurface::mouseDown);
  QSignalSpy clicked(&surface, &PictureSurface::clicked);
  surface.show();
  QTest::mouseClick(&surface, Qt::LeftButton, Qt::NoModifier, QPoint(10, 4));
  ASSERT_EQ(down.count(), 1);
  EXPECT_EQ(down.at(0).at(2).toDouble(), 150.0);
  EXPECT_EQ(down.at(0).at(3).toDouble(), 60.0);
  EXPECT_EQ(clicked.count(), 1);
}

TEST(PictureSurface, KeysArriveAsSignals) {
  PictureSurface surface(nullptr, {10, 10});
  QSignalSpy down(&surface, &PictureSurface::keyDown);
  QSignalSpy press(&surface, &PictureSurface::keyPress);
  QTest::keyClick(&surface, Qt::Key_A);
  ASSERT_EQ(down.count(), 1);
  EXPECT_EQ(down.at(0).at(0).toInt(), int(Qt::Key_A));
  ASSERT_EQ(press.count(), 1);
  EXPECT_EQ(press.at(0).at(0).toString(), "a");
}

}  // namespace
}  // namespace shell
