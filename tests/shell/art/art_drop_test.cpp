// The drop games' pictures that other windows borrow: every set's five pictures can be told
// apart, and each pipe picture opens exactly to the sides its kind connects.
#include "shell/art/art.h"
#include "shell/art/art_drop.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

// Share of pixels where two pictures differ clearly.
double Difference(const QImage& a, const QImage& b) {
  int differ = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 90) ++differ;
    }
  return double(differ) / (a.width() * a.height());
}

TEST(DropArt, EverySetHasFivePicturesThatDifferFromEachOtherAndTheJoker) {
  const QImage& joker = ArtPicture("tandry/joker");
  for (int set = 0; set < kDropImageSetCount; ++set)
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(DropSetPictureName(set, i).toStdString());
      const QImage& picture = ArtPicture(DropSetPictureName(set, i));
      ASSERT_EQ(picture.size(), QSize(32, 32));
      EXPECT_GT(Difference(picture, joker), 0.25);
      for (int j = 0; j < i; ++j) EXPECT_GT(Difference(picture, ArtPicture(DropSetPictureName(set, j))), 0.2) << j;
    }
  EXPECT_TRUE(ArtPicture(DropSetPictureName(kDropImageSetCount, 0)).isNull());
}

// The middle of each edge is pipe blue where the picture opens and plate grey where it does not.
TEST(DropArt, PipesOpenToTheSidesOfTheirKind) {
  struct Case {
    QString name;
    const char* open;  // up, right, down, left
  };
  const Case cases[] = {
      {"tandry/pipica/0", "0101"}, {"tandry/pipica/1", "1010"}, {"tandry/pipica/2", "1100"},
      {"tandry/pipica/3", "0110"}, {"tandry/pipica/4", "0011"}, {"tandry/pipica/5", "1001"},
      {"tandry/pipica/70", "1111"}, {"tandry/si/0", "1110"},    {"tandry/si/1", "1101"},
      {"tandry/si/2", "1011"},     {"tandry/si/3", "0111"},     {"tandry/si/4", "0010"},
      {"tandry/si/5", "1000"},     {"tandry/si/6", "0001"},     {"tandry/si/7", "0100"},
  };
  const QPoint edges[] = {{16, 1}, {30, 16}, {16, 30}, {1, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const QImage& pipe = ArtPicture(c.name);
    for (int side = 0; side < 4; ++side) {
      const QRgb p = pipe.pixel(edges[side]);
      const bool blue = qBlue(p) > qRed(p) + 60;
      EXPECT_EQ(blue, c.open[side] == '1') << "side " << side;
    }
  }
}

// The ways are signs first: a blue bar across, a bar down, both a plus, on white with clear
// corners (the empty sign of a sign puzzle is a corner of the first one, stretched).
TEST(DropArt, WaysAreBlueBarsThatMakeAPlus) {
  const QRgb blue = qRgb(0, 162, 232), white = qRgb(255, 255, 255);
  struct Case {
    int way;
    bool across, down;
  };
  for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}}) {
    SCOPED_TRACE(c.way);
    const QImage way = ArtPicture(QStringLiteral("tandry/way/%1").arg(c.way)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(way.size(), QSize(24, 24));
    int acrossBlue = 0, downBlue = 0;
    for (int i = 0; i < 24; ++i) {
      for (int t = 10; t < 14; ++t) {
        if (i >= 10 && i < 14) continue;  // where the two bars meet
        acrossBlue += way.pixel(i, t) == blue;
        downBlue += way.pixel(t, i) == blue;
      }
    }
    EXPECT_EQ(acrossBlue >= 4 * 14, c.across) << acrossBlue;
    EXPECT_EQ(downBlue >= 4 * 14, c.down) << downBlue;
    EXPECT_EQ(acrossBlue == 0, !c.across);
    EXPECT_EQ(downBlue == 0, !c.down);
    EXPECT_EQ(way.pixel(12, 12), blue);
    for (QPoint beside : {QPoint(5, 9), QPoint(5, 14), QPoint(9, 5), QPoint(14, 5)})
      EXPECT_EQ(way.pixel(beside), white) << "a bar is 4 pixels thick";
    for (QPoint corner : {QPoint(0, 0), QPoint(1, 1), QPoint(23, 0), QPoint(0, 23), QPoint(23, 23)})
      EXPECT_EQ(way.pixel(corner), white);
  }
}

// The bomb's burst stands on black, which its borrower keys out.
TEST(DropArt, TheBurstIsFlamesOnBlack) {
  const QImage burst = ArtPicture("tandry/Uzorak/7").convertToFormat(QImage::Format_RGB32);
  int black = 0, flame = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QRgb p = burst.pixel(x, y);
      black += (p & 0xFFFFFF) == 0;
      flame += qRed(p) > 200 && qBlue(p) < 120;
    }
  for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 16), QPoint(31, 16)})
    EXPECT_EQ(burst.pixel(corner) & 0xFFFFFF, 0u) << corner.x() << "," << corner.y();
  EXPECT_GT(black, 32 * 32 / 3);
  EXPECT_GT(flame, 120);
}

// The bomb's ground is one colour to the edge: a borrower keys it out by that colour, and
// another takes its corner as its lit colour.
TEST(DropArt, TheBombStandsOnAFlatLightGreenGround) {
  const QImage bomb = ArtPicture("tandry/picBomb").convertToFormat(QImage::Format_RGB32);
  const QRgb ground = qRgb(147, 255, 147);
  EXPECT_EQ(bomb.pixel(0, 0), ground);
  int groundPixels = 0, dark = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QRgb p = bomb.pixel(x, y);
      groundPixels += p == ground;
      dark += qGray(p) < 80;
    }
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(bomb.pixel(i, 31), ground) << "bottom edge " << i;
    EXPECT_EQ(bomb.pixel(0, i), ground) << "left edge " << i;
  }
  EXPECT_GT(groundPixels, 32 * 32 / 3);
  EXPECT_GT(dark, 150) << "a black bomb on it";
}

}  // namespace
}  // namespace shell
