// Varnisk's pictures and off-screen canvas: masking, the embedded sheet and mask, and how cells,
// sprites, mines and beams land in the buffer.
#include "games/levels/varnisk/varnisk_art.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace varnisk {
namespace {

// QImage::pixel gives an RGB32 pixel with alpha 0xFF, so both constants carry it; a plain 0 would
// not compare equal to black.
constexpr QRgb kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

TEST(VarniskArt, MaskingKeepsTheSheetWhereTheMaskIsBlack) {
  QImage sheet(2, 2, QImage::Format_RGB32);
  sheet.setPixel(0, 0, qRgb(200, 10, 30));
  sheet.setPixel(1, 0, qRgb(200, 10, 30));
  sheet.setPixel(0, 1, kWhite);
  sheet.setPixel(1, 1, kWhite);
  QImage mask(2, 2, QImage::Format_RGB32);
  mask.setPixel(0, 0, kBlack);
  mask.setPixel(1, 0, kWhite);
  mask.setPixel(0, 1, kBlack);
  mask.setPixel(1, 1, kWhite);
  const QImage masked = MaskSheet(sheet, mask);
  EXPECT_EQ(masked.pixel(0, 0), qRgb(200, 10, 30));
  EXPECT_EQ(masked.pixel(1, 0), kBlack);
  EXPECT_EQ(masked.pixel(0, 1), kWhite);
  EXPECT_EQ(masked.pixel(1, 1), kBlack);
  // Without a usable mask the sheet stays as it is and the game plays on.
  EXPECT_EQ(MaskSheet(sheet, QImage()), sheet);
  // The 3x3 mask is left unfilled because its size alone must rule it out for a 2x2 sheet.
  EXPECT_EQ(MaskSheet(sheet, QImage(3, 3, QImage::Format_RGB32)), sheet);
}

TEST(VarniskArt, TheEmbeddedSheetIsMaskedByItsOwnMask) {
  const VarniskPictures pictures = LoadPictures();
  ASSERT_EQ(pictures.sheet.size(), QSize(kSheetWidth, kSheetHeight));
  ASSERT_EQ(pictures.mine.size(), QSize(4 * 32, 32));
  const QImage drawn = DrawSpriteSheet();
  // The embedded sheet is compared with the drawing after StoredPicture, not with the raw drawing,
  // so whatever that step does to the colours is allowed for.
  const QImage stored = StoredPicture(drawn);
  const SpriteRecord& coin = VarniskAtlas().lookup("CO_2");
  const int x = coin.column * 32, y = coin.row * 32;
  EXPECT_EQ(pictures.sheet.pixel(x + 16, y + 16), stored.pixel(x + 16, y + 16));
  EXPECT_NE(pictures.sheet.pixel(x + 16, y + 16), kBlack);
  // The drawing marks the outside of the coin by alpha 0, the loaded sheet by black; the cell's
  // corner shows both.
  EXPECT_EQ(qAlpha(drawn.pixel(x, y)), 0);
  EXPECT_EQ(pictures.sheet.pixel(x, y), kBlack) << "outside the coin is see-through";
  EXPECT_EQ(pictures.mine.pixel(0, 0), kBlack);
  EXPECT_NE(pictures.mine.pixel(16, 16), kBlack);
}

TEST(VarniskArt, EveryAtlasFrameHasAPicture) {
  const QImage drawn = DrawSpriteSheet();
  const SpriteAtlas& atlas = VarniskAtlas();
  for (const std::string& key : atlas.keys()) {
    const SpriteRecord& r = atlas.lookup(key);
    // Frames lie side by side in one row: CO_4 starts at column 8 and has 9 frames, so f covers
    // columns 8 to 16.
    for (int f = 0; f < r.frames; ++f) {
      const QImage cell = drawn.copy((r.column + f) * 32, r.row * 32, 32, 32);
      bool painted = false;
      for (int y = 0; y < 32 && !painted; ++y)
        for (int x = 0; x < 32 && !painted; ++x) painted = qAlpha(cell.pixel(x, y)) > 0;
      EXPECT_TRUE(painted) << key << " frame " << f;
    }
  }
}

TEST(VarniskArt, TheCanvasCopiesCellsOpaquelyAndSpritesSeeThrough) {
  QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
  sheet.fill(Qt::black);
  // The temporary painter ends with the statement, so the sheet is finished before the canvas gets
  // it. The square covers offsets 2 to 5 of its cell, which puts offset 3 inside and offset 20
  // outside.
  QPainter(&sheet).fillRect(QRect(34, 2, 4, 4), QColor(10, 200, 20));  // inside sheet cell (1, 0)
  QImage mine(128, 32, QImage::Format_RGB32);
  mine.fill(Qt::black);
  QPainter(&mine).fillRect(QRect(64 + 10, 10, 2, 2), QColor(250, 0, 0));  // frame 2
  VarniskCanvas canvas({sheet, mine});
  const QRgb green = qRgb(10, 200, 20), red = qRgb(250, 0, 0), blue = qRgb(0, 0, 255);

  // The line is 200 wide around y 100, so it floods the area that the checks below read.
  canvas.drawLine({0, 100, 200, 100}, 0xFF0000, 200);  // a blue ground
  canvas.copyCell(32, 0, 64, 64);
  EXPECT_EQ(canvas.buffer().pixel(64 + 3, 64 + 3), green);
  EXPECT_EQ(canvas.buffer().pixel(64 + 20, 64 + 20), kBlack) << "cells are opaque squares";
  canvas.drawSprite(32, 0, 128, 128);
  EXPECT_EQ(canvas.buffer().pixel(128 + 3, 128 + 3), green);
  EXPECT_EQ(canvas.buffer().pixel(128 + 20, 128 + 20), blue) << "black lets the board show";
  canvas.drawMine(2, 10, 100);
  // Frame 2 has its square at offset 10, so drawn at (10, 100) it lands on (20, 110); offset 20 is
  // black in the strip and leaves the ground.
  EXPECT_EQ(canvas.buffer().pixel(20, 110), red);
  EXPECT_EQ(canvas.buffer().pixel(30, 120), blue);

  canvas.clear();
  // Cell (5, 5) starts at (160, 160), so the full line of side 3 runs along y 176 and, 3 wide,
  // misses y 170.
  canvas.drawLine(BeamSegment(5, 5, 3, false), 0x0000FF, 3);
  EXPECT_EQ(canvas.buffer().pixel(170, 176), qRgb(255, 0, 0)) << "colours keep red in the low byte";
  EXPECT_EQ(canvas.buffer().pixel(170, 170), kBlack);
  // The window shows the buffer from (11, 10).
  EXPECT_EQ(canvas.view().size(), QSize(779, 558));
  EXPECT_EQ(canvas.view().pixel(170 - 11, 176 - 10), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace varnisk
