/*
 * Drives PictureSurface through its drawing, sizing and input calls and checks the result by
 * pixel, by whole image, by pending area or by signal. A surface here combines a back colour, an
 * optional picture that clearing returns to, and the image drawn on top, and many tests depend on
 * the order in which these are changed. Where a whole image is compared, the expected one comes
 * from QPainter or from a second surface that reaches the same state by another route.
 */
#include "shell/art/picture_surface.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace shell {
namespace {

// qRgb gives full alpha, which matters because the tests compare whole QRgb values, alpha
// included.
QImage Filled(int w, int h, QRgb c) {
  QImage image(w, h, kSurfaceFormat);
  image.fill(c);
  return image;
}

TEST(PictureSurface, ClearingReturnsToTheBackgroundPicture) {
  PictureSurface surface(nullptr, {20, 10});
  surface.setBackColor(Qt::blue);
  surface.setPicture(Filled(10, 10, qRgb(1, 2, 3)));
  // Covers the whole surface, so that the colours seen after clearing can only have come from
  // clear().
  surface.fillRect(QRect(0, 0, 20, 10), Qt::red);
  surface.clear();
  EXPECT_EQ(surface.pixelAt(5, 5), qRgb(1, 2, 3));
  EXPECT_EQ(surface.pixelAt(15, 5), QColor(Qt::blue).rgb());  // beyond the picture: back colour
  surface.fillRect(QRect(0, 0, 4, 4), Qt::green);
  // Replaces the earlier 10 by 10 picture with the current contents, so the next clear() brings
  // back the green square and not (1, 2, 3) at that spot.
  surface.keepAsPicture();
  surface.fillRect(QRect(0, 0, 20, 10), Qt::red);
  surface.clear();
  EXPECT_EQ(surface.pixelAt(1, 1), QColor(Qt::green).rgb());
}

// A picture of the surface's own size is shown without a copy, and what is drawn afterwards
// changes the shown image, never the kept picture.
TEST(PictureSurface, APictureOfTheSurfacesSizeIsSharedUntilDrawnOn) {
  PictureSurface surface(nullptr, {8, 6});
  surface.setPicture(Filled(8, 6, qRgb(1, 2, 3)));
  // Equal addresses prove that the two images share one buffer. constBits() is needed here,
  // because bits() would detach a shared QImage and make a copy.
  EXPECT_EQ(surface.image().constBits(), surface.picture().constBits());
  surface.fillRect(QRect(0, 0, 2, 2), Qt::red);
  EXPECT_EQ(surface.pixelAt(1, 1), QColor(Qt::red).rgb());
  EXPECT_EQ(surface.picture().pixel(1, 1), qRgb(1, 2, 3));
  // The red square is now part of the kept picture while the blit that follows is not, so clearing
  // keeps red at (1, 1) and restores (1, 2, 3) at (5, 5).
  surface.keepAsPicture();
  surface.blit({4, 4}, Filled(2, 2, qRgb(9, 9, 9)));
  surface.clear();
  EXPECT_EQ(surface.pixelAt(1, 1), QColor(Qt::red).rgb());
  EXPECT_EQ(surface.pixelAt(5, 5), qRgb(1, 2, 3));
}

// A surface nothing was drawn on is made only when it is drawn on, read or shown, and then holds
// what it would have held made at once: each part in the back colour of its time.
TEST(PictureSurface, ABlankSurfaceIsMadeWithTheColoursOfItsHistory) {
  // Changing the back colour does not repaint existing parts. The first 4 by 2 stay white, columns
  // 4 and 5 are added in red, and row 2 is added in blue.
  PictureSurface surface(nullptr, {4, 2});
  surface.setBackColor(Qt::red);
  surface.setSurfaceSize(6, 2);
  surface.setBackColor(Qt::blue);
  surface.setSurfaceSize(6, 3);
  EXPECT_EQ(surface.pixelAt(3, 1), QColor(Qt::white).rgb());
  EXPECT_EQ(surface.pixelAt(5, 1), QColor(Qt::red).rgb());
  EXPECT_EQ(surface.pixelAt(5, 2), QColor(Qt::blue).rgb());

  PictureSurface cleared(nullptr, {5, 5});
  cleared.setBackColor(Qt::green);
  // Clearing repaints the existing 5 by 5 in the current back colour, so old and added parts are
  // both green until black is set and row 5 is added.
  cleared.clear();
  cleared.setSurfaceSize(7, 5);
  EXPECT_EQ(cleared.grab().toImage().pixel(6, 4), QColor(Qt::green).rgb());
  cleared.setBackColor(Qt::black);
  cleared.setSurfaceSize(7, 6);
  // Drawing a single pixel makes the image, and the rest of it must still hold the green and black
  // history.
  cleared.fillRect(QRect(0, 0, 1, 1), Qt::red);
  EXPECT_EQ(cleared.pixelAt(1, 1), QColor(Qt::green).rgb());
  EXPECT_EQ(cleared.pixelAt(1, 5), QColor(Qt::black).rgb());
  EXPECT_EQ(cleared.pixelAt(0, 0), QColor(Qt::red).rgb());
}

TEST(PictureSurface, GrowingKeepsTheDrawingAndFillsTheRest) {
  PictureSurface surface(nullptr, {4, 4});
  surface.fillRect(QRect(0, 0, 4, 4), Qt::red);
  // Set after the drawing and before the growth, so black may appear only in the added area.
  surface.setBackColor(Qt::black);
  surface.setSurfaceSize(8, 6);
  EXPECT_EQ(surface.size(), QSize(8, 6));
  EXPECT_EQ(surface.pixelAt(3, 3), QColor(Qt::red).rgb());
  EXPECT_EQ(surface.pixelAt(7, 5), qRgb(0, 0, 0));
  // Zero has no alpha and so differs from opaque black, which is 0xFF000000.
  EXPECT_EQ(surface.pixelAt(8, 0), 0u);  // outside reads as nothing, not past the image
}

// A stretched picture shows as the stretch drawn on a kept image would, on the screen and in
// the image asked for, follows the surface's size, and is under what is drawn later.
TEST(PictureSurface, AStretchedPictureShowsAsItsStretchWithNoKeptImage) {
  QImage column(1, 3, kSurfaceFormat);
  // The three rows get red values 0, 40 and 80, so a row stretched to the wrong place shows up.
  for (int y = 0; y < 3; ++y) column.setPixel(0, y, qRgb(40 * y, 10, 200));
  PictureSurface drawn(nullptr, {50, 31});
  drawn.stretch(QRect(0, 0, 50, 31), column, column.rect(), false);
  PictureSurface shown(nullptr, {50, 31});
  shown.showStretched(column);
  // Both grabs are converted to one format so that the comparison is about pixels and not about
  // how a pixmap stores them.
  EXPECT_EQ(shown.grab().toImage().convertToFormat(kSurfaceFormat), drawn.grab().toImage().convertToFormat(kSurfaceFormat));
  EXPECT_EQ(shown.pixelWidth(), 50);
  EXPECT_EQ(shown.pendingRect(), QRect());  // shown at once

  shown.setSurfaceSize(60, 40);
  drawn.setSurfaceSize(60, 40);
  // The drawn surface must be stretched again by hand after growing; the shown one follows its new
  // size by itself.
  drawn.stretch(QRect(0, 0, 60, 40), column, column.rect(), false);
  shown.fillRect(QRect(0, 0, 5, 5), Qt::red);
  drawn.fillRect(QRect(0, 0, 5, 5), Qt::red);
  EXPECT_EQ(shown.image(), drawn.image());
  EXPECT_EQ(shown.pixelAt(2, 2), QColor(Qt::red).rgb());
}

TEST(PictureSurface, RasterOperationsCombineMaskAndSprite) {
  // The classic sprite: AND a mask (white outside, black inside), then OR the sprite (black outside).
  PictureSurface surface(nullptr, {4, 1});
  surface.fillRect(QRect(0, 0, 4, 1), QColor(0x40, 0x80, 0xC0));
  QImage mask = Filled(4, 1, qRgb(255, 255, 255));
  mask.setPixel(1, 0, qRgb(0, 0, 0));
  QImage sprite = Filled(4, 1, qRgb(0, 0, 0));
  sprite.setPixel(1, 0, qRgb(0x12, 0x34, 0x56));
  // An empty source rectangle stands for the whole source. Pixel 0 keeps its colour, as 0x40 &
  // 0xFF | 0 is 0x40; pixel 1 is cleared by the mask and takes the sprite's 0x12.
  surface.blit({0, 0}, mask, {}, RasterOp::And);
  surface.blit({0, 0}, sprite, {}, RasterOp::Or);
  EXPECT_EQ(surface.pixelAt(0, 0), qRgb(0x40, 0x80, 0xC0));
  EXPECT_EQ(surface.pixelAt(1, 0), qRgb(0x12, 0x34, 0x56));
  // Only red changes, 0x40 ^ 0xFF being 0xBF. The expected value has full alpha, so combining two
  // opaque pixels must not read back as transparent.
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
  // Only the sprite's pixel (3, 3) lands on the surface, at (0, 0), where it replaces the 9s drawn
  // earlier.
  surface.blitTransparent({-3, -3}, sprite, QColor(255, 0, 255));
  EXPECT_EQ(surface.pixelAt(0, 0), qRgb(7, 7, 7));
}

// Every pixel different, so that a copy from the wrong place or to the wrong place shows.
QImage Numbered(int w, int h, int salt) {
  QImage image(w, h, kSurfaceFormat);
  // Red rises by 7 a column and green by 11 a row, so together they identify the position. qRgb
  // keeps the low 8 bits: with salt 50, row 19 gives 259, stored as 3, which is still unique at
  // the sizes used.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 7 + salt, y * 11 + salt, (x ^ y) + salt));
  return image;
}

TEST(PictureSurface, CopiesAndRasterOperationsDrawWhatThePainterDrawsAtEveryOffsetAndClip) {
  struct Case {
    const char* name;
    QPoint dst;
    QRect srcRect;
  } const cases[] = {
      {"whole source inside", {3, 2}, {}},
      {"part of the source", {5, 4}, {2, 3, 6, 5}},
      {"off the top left", {-4, -3}, {}},
      {"off the bottom right", {14, 9}, {}},
      {"over every edge", {-2, -2}, QRect(0, 0, 30, 30)},
      {"source rectangle beyond the source", {1, 1}, {6, 5, 20, 20}},
      {"wholly outside", {40, 1}, {}},
  };
  // Pairs each raster operation with the QPainter mode that serves as its reference.
  const struct {
    RasterOp op;
    QPainter::CompositionMode mode;
  } ops[] = {{RasterOp::Copy, QPainter::CompositionMode_Source},
             {RasterOp::And, QPainter::RasterOp_SourceAndDestination},
             {RasterOp::Or, QPainter::RasterOp_SourceOrDestination},
             {RasterOp::Xor, QPainter::RasterOp_SourceXorDestination}};
  const QImage source = Numbered(10, 8, 20);
  for (const auto& [op, mode] : ops) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", operation " << int(op));
      PictureSurface surface(nullptr, {20, 12});
      // A numbered background with another salt than the source tells untouched pixels from copied
      // ones. The expected image is copied before the blit under test, so both start alike.
      surface.blit({0, 0}, Numbered(20, 12, 100));
      QImage expected = surface.image().copy();
      {
        // Empty means the whole source, and anything larger is cut to it: (6, 5, 20, 20) on the 10
        // by 8 source becomes (6, 5, 4, 3). Using the cut size for the target keeps QPainter from
        // scaling.
        const QRect from = (c.srcRect.isEmpty() ? source.rect() : c.srcRect).intersected(source.rect());
        QPainter p(&expected);
        p.setCompositionMode(mode);
        p.drawImage(QRect(c.dst, from.size()), source, from);
      }
      surface.blit(c.dst, source, c.srcRect, op);
      EXPECT_EQ(surface.image(), expected);
    }
  }
  // A picture larger than the surface, and one smaller, as clearing lays them.
  for (QSize pictureSize : {QSize(30, 20), QSize(7, 5)}) {
    PictureSurface surface(nullptr, {20, 12});
    surface.setBackColor(Qt::blue);
    const QImage picture = Numbered(pictureSize.width(), pictureSize.height(), 50);
    surface.setPicture(picture);
    QImage expected(20, 12, kSurfaceFormat);
    expected.fill(QColor(Qt::blue));
    // The temporary painter is destroyed at the end of this statement, so painting has finished
    // before the images are compared.
    QPainter(&expected).drawImage(0, 0, picture);
    EXPECT_EQ(surface.image(), expected) << pictureSize.width();
  }
}

TEST(PictureSurface, OnlyTheChangedPartIsPending) {
  PictureSurface surface(nullptr, {640, 480});
  surface.refresh();
  EXPECT_TRUE(surface.pendingRect().isEmpty());
  surface.blit({100, 50}, Filled(32, 32, qRgb(1, 1, 1)));
  EXPECT_EQ(surface.pendingRect(), QRect(100, 50, 32, 32));
  surface.refresh();
  // The pending area is clipped to the surface: from 630 and 470 only 10 pixels remain to the
  // edges at 640 and 480.
  surface.fillRect(QRect(630, 470, 50, 50), Qt::red);
  EXPECT_EQ(surface.pendingRect(), QRect(630, 470, 10, 10));
}

TEST(PictureSurface, TwipsScaleMeasuresAndReportsTheMouseInTwips) {
  PictureSurface surface(nullptr, {40, 20});
  surface.setScaleMode(ScaleMode::Twips);
  // One pixel is 15 twips here, so 40 by 20 pixels measure 600 by 300, and the click at (10, 4) is
  // reported as (150, 60).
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
  // keyClick sends a press and a release, yet each signal is expected once. keyDown carries the
  // key code, while keyPress carries the typed text, lower case without Shift.
  QTest::keyClick(&surface, Qt::Key_A);
  ASSERT_EQ(down.count(), 1);
  EXPECT_EQ(down.at(0).at(0).toInt(), int(Qt::Key_A));
  ASSERT_EQ(press.count(), 1);
  EXPECT_EQ(press.at(0).at(0).toString(), "a");
}

}  // namespace
}  // namespace shell
