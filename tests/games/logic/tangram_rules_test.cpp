/*
 * Checks the rules beneath the Tangram board without window or mouse: how a piece becomes screen
 * vertices, which vertices touch, and how levels are stored. The touch tests feed hand-made
 * outlines to Signature and SnapOffset, so they do not depend on the real shapes. The last test
 * joins the parts, turning each stored arrangement into a signature and looking for it among those
 * parsed from the level's text.
 */
#include "games/logic/tangram/tangram_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tangram {
namespace {

TEST(TangramPieces, HalvedTableDropsFractionsAndUnturnedPiecesKeepTheirShape) {
  const auto& shapes = PieceShapes();
  EXPECT_EQ(shapes[0].vertices[5], (Point{44, 124}));  // 249 halved
  EXPECT_EQ(shapes[2].vertices[4], (Point{44, 127}));
  EXPECT_EQ(shapes[1].reference, (Point{14, 29}));
  const auto pieces = DefinePieces();
  for (int i = 0; i < kPieceCount; ++i) {
    // Piece i starts with its reference point at (50 + 75 * i, 240), so vertex (0, 0) of piece 1
    // shows at (125 - 14, 240 - 29) = (111, 211).
    const auto screen = ScreenVertices(pieces[i]);
    ASSERT_EQ(screen.size(), shapes[i].vertices.size());
    for (size_t k = 0; k < screen.size(); ++k)
      EXPECT_EQ(screen[k], (Point{50 + 75 * i + shapes[i].vertices[k].x - shapes[i].reference.x,
                                  240 + shapes[i].vertices[k].y - shapes[i].reference.y}))
          << "piece " << i << " vertex " << k;
  }
}

TEST(TangramPieces, TurnAndMirrorMoveVerticesAboutTheReferencePoint) {
  Piece p = DefinePieces()[1];  // the triangle, reference (14, 29)
  p.x = 100, p.y = 100;
  // Vertex 0 lies at offset (-14, -29). Mirroring negates x, giving (14, -29); a quarter turn
  // takes (x, y) to (y, -x), giving (-29, 14) and so (71, 114).
  struct Case {
    float rotation;
    int mirror;
    Point vertex0;  // (0, 0) is 14 left of and 29 above the reference point
  } cases[] = {{0, 1, {86, 71}}, {0, -1, {114, 71}}, {float(3.14159265 / 2), 1, {71, 114}},
               {float(3.14159265), 1, {114, 129}}, {float(3.14159265), -1, {86, 129}}};
  for (const Case& c : cases) {
    p.rotation = c.rotation, p.mirror = c.mirror;
    EXPECT_EQ(ScreenVertices(p)[0], c.vertex0) << c.rotation << " " << c.mirror;
  }
}

// With a and b near (100, 100), the other points lie far out of touching range, so a with b is the
// one pair that can touch.
Outlines TwoPointFixture(Point a, Point b) {
  Outlines o;
  o[0] = {{0, 0}, a};
  o[1] = {{300, 300}, b};
  o[2] = {{400, 0}};
  o[3] = {{0, 400}};
  return o;
}

TEST(TangramTouch, SevenPixelsApartTouchAndSnapEightDoNot) {
  struct Case {
    Point offset;
    bool touch;
  } cases[] = {{{7, 7}, true}, {{-7, -7}, true}, {{7, 0}, true}, {{8, 0}, false}, {{0, -8}, false}, {{8, 7}, false}};
  for (const Case& c : cases) {
    const Point a{100, 100}, b{100 + c.offset.x, 100 + c.offset.y};
    const Outlines o = TwoPointFixture(a, b);
    // The limit holds on each axis by itself: (7, 7) touches though it is nearly 10 pixels off in
    // a straight line. "0111" reads piece 0 vertex 1, piece 1 vertex 1.
    EXPECT_EQ(Signature(o), c.touch ? "0111" : "") << c.offset.x << "," << c.offset.y;
    const auto snap = SnapOffset(o, 1);
    ASSERT_EQ(snap.has_value(), c.touch);
    if (snap) EXPECT_EQ(*snap, (Point{-c.offset.x, -c.offset.y}));
  }
}

TEST(TangramTouch, SignatureTakesTheFirstTouchingVertexAndSnapTheNearest) {
  Outlines o;
  o[0] = {{10, 10}, {200, 200}};
  o[1] = {{14, 10}, {11, 11}, {205, 200}};  // both first two touch piece 0's vertex 0
  o[2] = {{203, 203}};
  o[3] = {{500, 500}};
  // The groups are 0010, 0112, 0120 and 1220; piece 1's vertex 1 also touches piece 0's vertex 0
  // but adds no group. The snap takes that pair, since (-1, -1) is shorter than (-4, 0).
  EXPECT_EQ(Signature(o), "0010011201201220");
  EXPECT_EQ(SnapOffset(o, 1), (Point{-1, -1}));
}

TEST(TangramLevels, ParseRefusesBrokenTexts) {
  const auto two = ParseLevel(" 2,0011,22334455");
  ASSERT_TRUE(two);
  EXPECT_EQ(*two, (std::vector<std::string>{"0011", "22334455"}));
  for (const char* bad : {"", " 2", " 2,0011", " 1,0011,2233", " 1,00a1", " 1,", " 2,0011,", " 0,0011", "2,0011,2233",
                          " 1,0011 ", "x1,0011", " 1;0011"})
    EXPECT_FALSE(ParseLevel(bad)) << '"' << bad << '"';
}

TEST(TangramLevels, TargetCellsFillColumnsOfFourThenTheLowerHalf) {
  EXPECT_EQ(TargetCell(0), (Point{0, 0}));
  EXPECT_EQ(TargetCell(5), (Point{60, 60}));
  EXPECT_EQ(TargetCell(19), (Point{240, 180}));
  EXPECT_EQ(TargetCell(20), (Point{0, 240}));
  EXPECT_EQ(TargetCell(39), (Point{240, 420}));
  std::vector<std::pair<int, int>> cells;
  for (int a = 0; a < kLevelCount; ++a) cells.emplace_back(TargetCell(a).x, TargetCell(a).y);
  // Sorting puts equal cells side by side, which unique needs to find two levels sharing one.
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end());
}

// Every shipped level parses, and the arrangement its target is drawn from solves it; the first
// two solve with their first signature.
TEST(TangramLevels, EveryLevelIsSolvedByItsStoredArrangement) {
  for (int level = 0; level < kLevelCount; ++level) {
    const auto signatures = ParseLevel(LevelTexts()[level]);
    ASSERT_TRUE(signatures) << "level " << level + 1;
    const std::string made = ArrangementSignature(LevelArrangements()[level]);
    if (level < 2)
      EXPECT_EQ(made, signatures->front()) << "level " << level + 1;
    else
      EXPECT_NE(std::find(signatures->begin(), signatures->end(), made), signatures->end()) << "level " << level + 1;
  }
}

}  // namespace
}  // namespace tangram
