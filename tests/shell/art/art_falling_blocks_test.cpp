#include "shell/art/art_falling_blocks.h"

#include "shell/art/art.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace shell {
namespace {

// Colours without their alpha, as the raster operations leave it aside.
constexpr QRgb kBlack = 0x000000, kWhite = 0xFFFFFF;
QRgb Rgb(QRgb pixel) { return pixel & 0xFFFFFF; }

QImage Block(int b) { return ArtPicture(kBlockStripArt).copy(QRect(BlockCorner(b), QSize(kBlockSide, kBlockSide))); }

// The borrowers cut these pictures by pixel: each keeps its size, a square's surround is black
// so that XOR leaves the target alone there, the mask is white round the rounded shape.
TEST(FallingBlockArt, PicturesKeepTheirSizesAndKeyPixels) {
  struct Sample {
    QPoint at;
    QRgb colour;
  };
  struct Case {
    const char* name;
    QSize size;
    std::vector<Sample> samples;
  };
  std::vector<Sample> surround;
  for (int b = 0; b < kBlockCount; ++b)
    for (QPoint corner : {QPoint(0, 0), QPoint(16, 0), QPoint(0, 16), QPoint(16, 16), QPoint(1, 0), QPoint(0, 1)})
      surround.push_back({BlockCorner(b) + corner, kBlack});
  const Case cases[] = {
      {"tetris/picBlocks", {204, 17}, surround},
      {"tetris/picMask",
       {17, 17},
       {{{0, 0}, kWhite}, {{16, 0}, kWhite}, {{0, 16}, kWhite}, {{16, 16}, kWhite}, {{8, 8}, kBlack},
        {{0, 8}, kBlack}, {{8, 16}, kBlack}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage& picture = ArtPicture(c.name);
    EXPECT_EQ(picture.size(), c.size);
    for (const Sample& s : c.samples)
      EXPECT_EQ(Rgb(picture.pixel(s.at)), s.colour) << s.at.x() << "," << s.at.y();
  }
}

// The middle of a square shows its colour: the named one, not a neighbour's in the strip.
TEST(FallingBlockArt, SquaresShowTheirColoursInTheMiddle) {
  struct Case {
    int block;
    QColor like;
  };
  const Case cases[] = {{0, {255, 0, 0}},       {1, {140, 140, 255}},   {3, {0, 200, 0}},  {4, {255, 230, 0}},
                        {5, {255, 140, 0}},     {6, {0, 210, 230}},     {7, {180, 180, 180}}};
  const auto distance = [](QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    const QColor middle = Block(c.block).pixelColor(8, 8);
    for (const Case& other : cases)
      if (other.block != c.block) {
        EXPECT_LT(distance(middle, c.like), distance(middle, other.like)) << "nearer block " << other.block;
      }
  }
  EXPECT_EQ(Block(1).pixelColor(8, 8), QColor(140, 140, 255));
}

// Micro Ulvenn copies its six die colours from these places of the strip, in twips.
TEST(FallingBlockArt, MicroUlvennsSixSquaresAreSixColours) {
  std::set<QRgb> colours;
  for (int twips : {0, 1785, 765, 1020, 1275, 1530}) {
    const int x = twips / 15;
    ASSERT_EQ(x % kBlockSide, 0) << twips;
    const QRgb middle = ArtPicture(kBlockStripArt).pixel(x + 8, 8);
    EXPECT_NE(Rgb(middle), kBlack) << twips;
    colours.insert(middle);
  }
  EXPECT_EQ(colours.size(), 6u);
}

// Laid over white by ANDing the mask and XORing the square, every square shows its rounded
// shape, white round it and the square's own pixels within.
TEST(FallingBlockArt, MaskThenSquareLayARoundedSquareOverWhite) {
  const QImage& mask = ArtPicture(kBlockMaskArt);
  for (int b = 0; b < kBlockCount; ++b) {
    SCOPED_TRACE(b);
    const QImage block = Block(b);
    QImage target(kBlockSide, kBlockSide, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter p(&target);
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(0, 0, mask);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.drawImage(0, 0, block);
    p.end();
    for (int y = 0; y < kBlockSide; ++y)
      for (int x = 0; x < kBlockSide; ++x) {
        const QRgb m = Rgb(mask.pixel(x, y));
        ASSERT_TRUE(m == kWhite || m == kBlack) << x << "," << y;
        ASSERT_EQ(Rgb(target.pixel(x, y)), m == kWhite ? kWhite : Rgb(block.pixel(x, y)))
            << x << "," << y;
      }
    EXPECT_EQ(Rgb(target.pixel(0, 0)), kWhite);
    EXPECT_EQ(Rgb(target.pixel(8, 8)), Rgb(block.pixel(8, 8)));
  }
}

}  // namespace
}  // namespace shell
