#include "shell/art/art_dice.h"

#include "shell/art/art.h"

#include <gtest/gtest.h>

#include <vector>

namespace shell {
namespace {

// A pip's middle: a black pixel ringed by eight pixels of one other colour.
int CountPipMiddles(const QImage& face, QColor ring) {
  int middles = 0;
  for (int y = 1; y + 1 < face.height(); ++y)
    for (int x = 1; x + 1 < face.width(); ++x) {
      if (face.pixelColor(x, y) != QColor(Qt::black)) continue;
      bool ringed = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) ringed &= (dx == 0 && dy == 0) || face.pixelColor(x + dx, y + dy) == ring;
      middles += ringed;
    }
  return middles;
}

struct DieCase {
  QString name;
  int pips;
  QColor face, ring, outside;
};

std::vector<DieCase> DieCases() {
  std::vector<DieCase> cases;
  for (int pips = 1; pips <= 6; ++pips) {
    cases.push_back({YellowDieName(pips), pips, {255, 255, 142}, {0, 255, 255}, Qt::transparent});
    cases.push_back({BlueDieName(pips), pips, {0, 146, 220}, Qt::white, {255, 255, 192}});
  }
  return cases;
}

// The borrowers cut the faces by pixel and Backgammon keys out the blue faces' light yellow:
// the face's colour, its outline, and the colour of what lies outside it must hold exactly.
TEST(DiceArt, FacesKeepTheirSizeColoursAndOutside) {
  for (const DieCase& c : DieCases()) {
    SCOPED_TRACE(c.name.toStdString());
    const QImage& face = ArtPicture(c.name);
    ASSERT_EQ(face.size(), QSize(24, 24));
    for (QPoint at : {QPoint(11, 2), QPoint(2, 11), QPoint(11, 20), QPoint(20, 11)})
      EXPECT_EQ(face.pixelColor(at), c.face) << at.x() << "," << at.y();
    for (QPoint at : {QPoint(11, 0), QPoint(0, 11), QPoint(22, 11), QPoint(11, 22), QPoint(1, 1), QPoint(21, 21)})
      EXPECT_EQ(face.pixelColor(at), QColor(Qt::black)) << "outline at " << at.x() << "," << at.y();
    for (int i = 0; i < 24; ++i) {
      EXPECT_EQ(face.pixelColor(23, i), c.outside) << "column 23, row " << i;
      EXPECT_EQ(face.pixelColor(i, 23), c.outside) << "row 23, column " << i;
    }
    for (QPoint at : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(22, 0), QPoint(0, 22), QPoint(22, 22)})
      EXPECT_EQ(face.pixelColor(at), c.outside) << "rounded-off corner " << at.x() << "," << at.y();
  }
}

TEST(DiceArt, EachFaceShowsItsNumberOfPips) {
  for (const DieCase& c : DieCases()) {
    SCOPED_TRACE(c.name.toStdString());
    const QImage& face = ArtPicture(c.name);
    EXPECT_EQ(CountPipMiddles(face, c.ring), c.pips);
    int ringPixels = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) ringPixels += face.pixelColor(x, y) == c.ring;
    EXPECT_EQ(ringPixels, 8 * c.pips) << "pips lie apart, none clipped";
  }
  EXPECT_EQ(BlueDieName(1), "yamb/plava/0");
  EXPECT_EQ(BlueDieName(6), "yamb/plava/5");
}

// Ludo lays the roll button's picture on its own button: the dice stand on see-through ground.
TEST(DiceArt, RollButtonShowsTwoDiceOnATransparentGround) {
  const QImage& roll = ArtPicture(kRollDiceArt);
  ASSERT_EQ(roll.size(), QSize(32, 32));
  for (QPoint at : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
    EXPECT_EQ(roll.pixelColor(at).alpha(), 0) << at.x() << "," << at.y();
  int bluish = 0, yellowish = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QColor c = roll.pixelColor(x, y);
      if (c.alpha() < 250) continue;
      bluish += c.blue() > c.red() + 80;
      yellowish += c.red() > 200 && c.green() > 200 && c.blue() < 170;
    }
  EXPECT_GT(bluish, 30);
  EXPECT_GT(yellowish, 30);
}

}  // namespace
}  // namespace shell
