/*
 * Checks the drawn title bar and the game banners by their pixels and by what they do with the
 * mouse. PaintTitleBar fills a DrawnTitleBar, whose pixels are compared with the art they come
 * from and which is then sent presses and releases while its signals and the global drag flag are
 * watched. DrawGameBanner draws into picture surfaces, which are checked for size, colours and
 * repeatability. Both parts hand sample pictures to Keep.
 */
#include "shell/art/art.h"
#include "shell/art/game_banner.h"
#include "shell/window/globals.h"
#include "shell/art/pack_fonts.h"
#include "shell/main/title_bar.h"

#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace shell {
namespace {

// The pictures are written beside the tests so that a person can look at them.
// Pictures to look at go where the window tests put theirs, and only when asked for.
void Keep(const QImage& image, const QString& name) {
  // An unset variable reads as empty, so an ordinary run writes no files. The result of save is
  // not checked: a directory that does not exist loses the picture but fails no test.
  const QString dir = qEnvironmentVariable("QUENDARA_SHOT_DIR");
  if (!dir.isEmpty()) image.save(QDir(dir).filePath(name));
}

TEST(PaintTitleBar, LaysTheCapsAndPlacesTheButtonsAtTheRight) {
  DrawnTitleBar bar;
  PaintTitleBar(bar, 400, true);
  EXPECT_EQ(bar.image().size(), QSize(399, 20));
  // A bar asked for at 400 is 399 pixels wide, so the exit button stands at x = 377 and the
  // minimise button at 355.
  EXPECT_EQ(bar.exitButton().pos(), QPoint(399 - 20 - 2, 0));
  EXPECT_EQ(bar.minButton().pos(), QPoint(399 - 40 - 4, 0));
  const QImage& right = ArtPicture("main/titleRight");
  // This is x = 398, the last column of the picture. It must show column 2 of the right cap, so
  // the cap starts at x = 396.
  EXPECT_EQ(bar.pixelAt(400 - 3 - 1 + 2, 10), right.pixel(2, 10));
  EXPECT_EQ(bar.pixelAt(0, 10), right.pixel(1, 10));  // the main window's left cap is shifted
  EXPECT_EQ(bar.picture(), bar.image());

  DrawnTitleBar side;
  PaintTitleBar(side, 300, false);
  SetBoxTitle(side, "Help and About");
  EXPECT_EQ(side.pixelAt(5, 10), ArtPicture("main/titleLeft").pixel(5, 10));
  QImage look = side.grab().toImage();
  Keep(look, "title_bar_side.png");
  bar.setSurfaceFont(PackFont(8.25, true));
  // White goes first, one pixel lower and further right, so that the black text lies over it and
  // leaves a light edge.
  bar.drawText({54, 3}, "Mahjong - L 17", Qt::white);
  bar.drawText({53, 2}, "Mahjong - L 17", Qt::black);
  bar.blit({2, 0}, ArtPicture("main/picMain"));
  bar.blit({24, 0}, ArtPicture("main/picGame"));
  Keep(bar.grab().toImage(), "title_bar_main.png");
}

TEST(DrawnTitleBar, ButtonsActAndDragsStartOnlyInTheWindowedModes) {
  QWidget window;
  window.resize(300, 100);
  DrawnTitleBar bar(&window);
  PaintTitleBar(bar, 300, true);
  window.show();
  QSignalSpy exit(&bar, &DrawnTitleBar::exitRequested);
  QSignalSpy minimise(&bar, &DrawnTitleBar::minimiseRequested);
  QTest::mousePress(&bar, Qt::LeftButton, {}, bar.exitButton().geometry().center());
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, bar.exitButton().geometry().center());
  QTest::mousePress(&bar, Qt::LeftButton, {}, bar.minButton().geometry().center());
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, bar.minButton().geometry().center());
  EXPECT_EQ(exit.count(), 1);
  EXPECT_EQ(minimise.count(), 1);

  // The same press at (100, 10) starts no drag in mode 3 and starts one in mode 0. The release
  // ends the drag, so the flag is clear again afterwards.
  gScreenMode = 3;
  QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(100, 10));
  EXPECT_FALSE(gTitleDragging);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(100, 10));
  gScreenMode = 0;
  QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(100, 10));
  EXPECT_TRUE(gTitleDragging);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(100, 10));
  EXPECT_FALSE(gTitleDragging);
}

TEST(DrawGameBanner, DrawsTheSameTwoToneBannerEveryTime) {
  EXPECT_EQ(BannerText(0), "Tandry");
  EXPECT_EQ(BannerPoints(0), 26);
  for (int i = 1; i < kBannerCount; ++i) EXPECT_EQ(BannerPoints(i), 20) << i;
  PictureSurface first, second;
  DrawGameBanner(first, 4, 2385, 915);
  DrawGameBanner(second, 4, 2385, 915);
  // Drawing twice on one surface must leave the same picture as drawing once, so nothing of the
  // earlier drawing may show through.
  DrawGameBanner(second, 4, 2385, 915);
  EXPECT_EQ(first.image().size(), QSize(159, 61));
  EXPECT_EQ(first.picture(), second.picture());
  // Pale green at the left edge, green at the right.
  EXPECT_GT(qRed(first.pixelAt(0, 0)), 150);
  EXPECT_LT(qRed(first.pixelAt(158, 0)), 20);
  bool upper = false, lower = false;
  for (int y = 0; y < 61; ++y)
    for (int x = 0; x < 159; ++x) {
      upper |= first.pixelAt(x, y) == qRgb(128, 255, 255);
      lower |= first.pixelAt(x, y) == qRgb(0, 238, 255);
    }
  EXPECT_TRUE(upper && lower);
  PictureSurface narrow;
  DrawGameBanner(narrow, 2, 600, 600);  // wider than the box: centred and cut
  EXPECT_EQ(narrow.image().size(), QSize(40, 40));
  PictureSurface nothing;
  // Index 8 has no banner, so the surface keeps its null picture.
  DrawGameBanner(nothing, 8, 2385, 915);
  EXPECT_TRUE(nothing.picture().isNull());

  QImage sheet(170, 8 * 70, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  for (int i = 0; i < kBannerCount; ++i) {
    PictureSurface banner;
    DrawGameBanner(banner, i, 2400, 975);
    // Rows are 70 pixels apart, so banner 7 starts at y = 494 on the sheet of 560.
    p.drawImage(4, 4 + 70 * i, banner.image());
  }
  p.end();
  Keep(sheet, "game_banners.png");
}

}  // namespace
}  // namespace shell
