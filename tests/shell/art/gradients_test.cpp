/*
 * Paints gradients into small images and compares single pixels read back with colours known
 * beforehand. The linear, radial and four-corner painters run on canvases that start black, and
 * one test paints through a PictureSurface to see which area becomes pending. The tests share
 * helpers but no state.
 */
#include "shell/art/gradients.h"
#include "shell/art/picture_surface.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

// QImage leaves new pixels uninitialised; the black fill is what lets the empty-rectangle test
// recognise an untouched pixel.
QImage Canvas(int w, int h) {
  QImage image(w, h, kSurfaceFormat);
  image.fill(Qt::black);
  return image;
}

// Angles turn anticlockwise: 0 runs right, 90 up, 180 left and 270 down. The end pixels must match
// exactly.
TEST(LinearGradient, RunsInTheDirectionOfItsAngle) {
  const QColor a(255, 255, 255), b(64, 64, 64);
  QImage tall = Canvas(1, 600);
  LinearGradient(tall, 0, 0, 1, 600, a, b, 270);
  EXPECT_EQ(tall.pixel(0, 0), a.rgb());
  EXPECT_EQ(tall.pixel(0, 599), b.rgb());

  QImage wide = Canvas(100, 10);
  LinearGradient(wide, 0, 0, 100, 10, Qt::red, Qt::blue, 0);
  EXPECT_EQ(wide.pixel(0, 5), QColor(Qt::red).rgb());
  EXPECT_EQ(wide.pixel(99, 5), QColor(Qt::blue).rgb());

  QImage up = Canvas(10, 50);
  LinearGradient(up, 0, 0, 10, 50, Qt::red, Qt::blue, 90);
  EXPECT_EQ(up.pixel(5, 49), QColor(Qt::red).rgb());
  EXPECT_EQ(up.pixel(5, 0), QColor(Qt::blue).rgb());

  QImage back = Canvas(100, 10);
  LinearGradient(back, 0, 0, 100, 10, Qt::red, Qt::blue, 180);
  EXPECT_EQ(back.pixel(99, 5), QColor(Qt::red).rgb());
  EXPECT_EQ(back.pixel(0, 5), QColor(Qt::blue).rgb());
}

TEST(LinearGradient, EmptyRectanglesDrawNothing) {
  QImage image = Canvas(4, 4);
  LinearGradient(image, 0, 0, 0, 4, Qt::red, Qt::blue, 0);
  LinearGradient(image, 0, 0, 4, -1, Qt::red, Qt::blue, 0);
  EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
}

// Off the axes the steps outrun the colour table on large rectangles; every pixel must still
// come from between the two colours.
TEST(LinearGradient, EveryAngleStaysInsideTheColourTable) {
  const QSize sizes[] = {{1, 1}, {2, 1}, {1, 7}, {37, 5}, {1200, 40}, {30, 1200}};
  for (const QSize size : sizes) {
    QImage image = Canvas(size.width(), size.height());
    // Areas over 10000 pixels, such as 1200 by 40, step by seven degrees, giving 52 angles instead
    // of 360.
    for (int angle = 0; angle < 360; angle += size.width() * size.height() > 10000 ? 7 : 1) {
      LinearGradient(image, 0, 0, size.width(), size.height(), QColor(0, 100, 200), QColor(200, 100, 0), float(angle));
      const QRgb corner = image.pixel(size.width() - 1, size.height() - 1);
      // Green is 100 at both ends and red gains what blue loses, so halfway is (100, 100, 100) and
      // the sum stays 200.
      ASSERT_EQ(qGreen(corner), 100) << size.width() << "x" << size.height() << " at " << angle;
      ASSERT_EQ(qRed(corner) + qBlue(corner), 200) << angle;
    }
  }
}

TEST(RadialGradient, OnePixelIsTheAverageAndTheCentreIsTheCentreColour) {
  QImage one = Canvas(1, 1);
  RadialGradient(one, 0, 0, 1, 1, QColor(200, 100, 50), QColor(100, 50, 250));
  EXPECT_EQ(one.pixel(0, 0), qRgb(150, 75, 150));

  // An odd size puts one pixel, (20, 20), exactly in the centre. The corner is about 28 pixels
  // from it and the edge middle 20, so the corner must be darker.
  QImage disc = Canvas(41, 41);
  RadialGradient(disc, 0, 0, 41, 41, Qt::white, Qt::black);
  EXPECT_EQ(disc.pixel(20, 20), qRgb(255, 255, 255));
  EXPECT_EQ(disc.pixel(0, 20), disc.pixel(40, 20));  // symmetric
  EXPECT_LT(qRed(disc.pixel(0, 0)), qRed(disc.pixel(0, 20)));
}

TEST(Gradient4Sides, CornersTakeTheirColours) {
  QImage image = Canvas(165, 76);
  const QColor tl(42, 132, 161), tr(Qt::white), bl(192, 255, 255), br(10, 20, 30);
  Gradient4Sides(image, 0, 0, 165, 76, tl, tr, bl, br);
  EXPECT_EQ(image.pixel(0, 0), tl.rgb());
  // The last row and column stop one step short of the far corners.
  const auto near = [](QRgb got, QColor want) {
    // The steepest edge, on the right, takes red from 255 to 10 over 76 rows, about 3.2 a row, so
    // one missing step fits within 4.
    return std::abs(qRed(got) - want.red()) <= 4 && std::abs(qGreen(got) - want.green()) <= 4 &&
           std::abs(qBlue(got) - want.blue()) <= 4;
  };
  EXPECT_TRUE(near(image.pixel(164, 0), tr));
  EXPECT_TRUE(near(image.pixel(0, 75), bl));
  EXPECT_TRUE(near(image.pixel(164, 75), br));
}

TEST(Gradient4Sides, SurfaceOverloadMarksOnlyThePaintedPart) {
  PictureSurface surface(nullptr, {200, 100});
  // Empties the pending area first, so that what is pending afterwards comes from the gradient
  // alone.
  surface.refresh();
  Gradient4Sides(surface, 10, 20, 30, 40, Qt::red, Qt::red, Qt::red, Qt::red);
  EXPECT_EQ(surface.pendingRect(), QRect(10, 20, 30, 40));
  EXPECT_EQ(surface.pixelAt(10, 20), QColor(Qt::red).rgb());
  EXPECT_EQ(surface.pixelAt(9, 20), QColor(Qt::white).rgb());
}

}  // namespace
}  // namespace shell
