#include "shell/art/rotated_drawing.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

// A 3 x 2 picture with a different colour in every pixel:
//   a b c
//   d e f
QImage Asymmetric() {
  QImage picture(3, 2, QImage::Format_RGB32);
  const QRgb colours[6] = {qRgb(10, 0, 0), qRgb(20, 0, 0), qRgb(30, 0, 0),
                           qRgb(40, 0, 0), qRgb(50, 0, 0), qRgb(60, 0, 0)};
  for (int i = 0; i < 6; ++i) picture.setPixel(i % 3, i / 3, colours[i]);
  return picture;
}

QImage Ground() {
  QImage ground(20, 20, QImage::Format_RGB32);
  ground.fill(qRgb(0, 0, 200));
  return ground;
}

// The picture's pixels as they come out, read row by row over the area they cover.
std::vector<int> Covered(const QImage& image) {
  int left = 99, top = 99, right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qBlue(image.pixel(x, y)) == 0) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  std::vector<int> out;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) out.push_back(qRed(image.pixel(x, y)) / 10);
  out.push_back((right - left + 1) * 100 + (bottom - top + 1));
  return out;
}

TEST(DrawRotated, QuarterTurnsTurnClockwise) {
  struct Case {
    double angle;
    std::vector<int> expected;  // the pixels row by row, then width x 100 + height
  };
  const Case cases[] = {
      {0, {1, 2, 3, 4, 5, 6, 302}},
      {90, {4, 1, 5, 2, 6, 3, 203}},  // the top edge (a b c) now runs down the right side
      {180, {6, 5, 4, 3, 2, 1, 302}},
      {270, {3, 6, 2, 5, 1, 4, 203}},
  };
  for (const Case& c : cases) {
    QImage target = Ground();
    DrawRotated(target, 10, 10, Asymmetric(), PackRgb(255, 0, 255), c.angle, kLeaveOutTransparent);
    EXPECT_EQ(Covered(target), c.expected) << c.angle;
  }
}

TEST(DrawRotated, TransparentPixelsShowTheGroundOnlyWhenAsked) {
  QImage sprite = Asymmetric();
  sprite.setPixel(1, 0, qRgb(255, 0, 255));
  QImage left = Ground(), kept = Ground();
  DrawRotated(left, 10, 10, sprite, PackRgb(255, 0, 255), 0, kLeaveOutTransparent);
  DrawRotated(kept, 10, 10, sprite, PackRgb(255, 0, 255), 0, 0);
  int magentaLeft = 0, magentaKept = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      magentaLeft += left.pixel(x, y) == qRgb(255, 0, 255);
      magentaKept += kept.pixel(x, y) == qRgb(255, 0, 255);
    }
  EXPECT_EQ(magentaLeft, 0);
  EXPECT_EQ(magentaKept, 1);
}

TEST(DrawRotated, NullSourceAndEdgesAreSafe) {
  QImage target = Ground();
  DrawRotated(target, 10, 10, QImage(), 0, 45, 1);
  EXPECT_EQ(target, Ground());
  QImage big(40, 40, QImage::Format_RGB32);
  big.fill(qRgb(1, 2, 3));
  DrawRotated(target, 0, 19, big, 0, 33, 1);  // the turned square reaches past every edge
  EXPECT_EQ(target.pixel(0, 19), qRgb(1, 2, 3));
}

TEST(BoardTurn, AnglesOfTheThreeTurns) {
  EXPECT_EQ(BoardTurnAngles(BoardTurn::Right), (std::vector<int>{15, 30, 45, 60, 75, 90}));
  EXPECT_EQ(BoardTurnAngles(BoardTurn::Left), (std::vector<int>{345, 330, 315, 300, 285, 270}));
  EXPECT_EQ(BoardTurnAngles(BoardTurn::HalfTurn).size(), 8u);
  EXPECT_EQ(BoardTurnAngles(BoardTurn::HalfTurn).back(), 176);
}

}  // namespace
}  // namespace shell
