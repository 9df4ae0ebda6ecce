/*
 * Checks how faces are dealt so that a level can be cleared. Faces come in pairs from a bag of 72
 * pair codes, which lasts from one deal to the next. A deal gives both tiles of a pair the same
 * face and records the pairs in an order in which they can be taken off. The tests replay that
 * order on a copy of the board, and also look at what a deal that can't succeed leaves in the
 * faces and the bag.
 */
#include <gtest/gtest.h>

#include <map>

#include "games/tiles/mahjong/mahjong_deal.h"
#include "games/tiles/mahjong/mahjong_levels.h"
#include "games/tiles/mahjong_test_support.h"
#include "shell/core/random.h"

namespace mahjong {
namespace {

// Fixes the start of the random sequence, so that a test's deals come out the same on each run.
void Seed(std::int16_t seed) {
  std::int16_t useSeed = 1;
  shell::SeedRandom(seed, useSeed);
}

TEST(MahjongFaces, PairCodesMakeAFullSet) {
  std::map<std::string, int> tiles;
  // Each code stands for two tiles, so 72 codes make 144: 30 faces with four tiles and 12 with
  // two.
  for (int k = 1; k <= kPairCodes; ++k) tiles[PairCodeFace(k).text()] += 2;
  EXPECT_EQ(tiles.size(), 42u);
  for (const auto& [face, count] : tiles)
    EXPECT_EQ(count, face[0] == 'W' || face[0] == 'F' || face[0] == 'S' ? 2 : 4) << face;
  EXPECT_EQ(PairCodeFace(1).text(), "A1");
  EXPECT_EQ(PairCodeFace(55).text(), "F1");
  EXPECT_EQ(PairCodeFace(72).text(), "D3");
}

TEST(MahjongFaces, MatchingPicturesAndLabels) {
  struct Case {
    const char *a, *b;
    bool match;
  };
  // Letters F and S match whatever the digit; the others need the same digit too.
  for (const Case& c : std::vector<Case>{{"F1", "F3", true}, {"S2", "S4", true}, {"W1", "W2", false},
                                         {"A5", "A5", true}, {"A5", "V5", false}, {"D1", "D2", false}})
    EXPECT_EQ(FacesMatch({c.a[0], c.a[1]}, {c.b[0], c.b[1]}), c.match) << c.a << " " << c.b;

  EXPECT_EQ(FacePicturePlace({'A', '7'}).col, 6);
  EXPECT_EQ(FacePicturePlace({'A', '7'}).row, 2);
  EXPECT_EQ(FacePicturePlace({'W', '4'}).col, 7);
  EXPECT_EQ(FacePicturePlace({'D', '1'}).row, 4);
  EXPECT_EQ(FacePicturePlace({'X', '1'}).col, 0);
  EXPECT_EQ(FaceLabelIndex({'A', '7'}), 6);
  EXPECT_EQ(FaceLabelIndex({'S', '1'}), 9);   // WIN
  EXPECT_EQ(FaceLabelIndex({'W', '4'}), 16);  // W
  EXPECT_EQ(FaceLabelIndex({'F', '1'}), 17);  // BAM
  EXPECT_EQ(FaceLabelIndex({'D', '3'}), 23);
}

TEST(MahjongFaces, BagRefillsOnlyWhenEmpty) {
  PairBag bag;
  // The argument is a place among the pairs still in the bag, counted from 1, so the last and the
  // first code come out here.
  EXPECT_EQ(bag.draw(72).text(), "D3");
  EXPECT_EQ(bag.draw(1).text(), "A1");
  EXPECT_EQ(bag.size(), 70);
  for (int i = 0; i < 69; ++i) bag.draw(1);
  EXPECT_EQ(bag.size(), 1);
  // Drawing the last pair refills the bag at once, so it is never seen empty.
  bag.draw(1);
  EXPECT_EQ(bag.size(), 72);
}

// Plays the deal's own removal order on the board, as a player could.
void ExpectOrderClearsBoard(Board board, const TileFaces& faces, const DealResult& deal,
                            int level, int seed) {
  for (const auto& [a, b] : deal.removalOrder) {
    ASSERT_EQ(board.at(a), 1);
    ASSERT_EQ(board.at(b), 1);
    // Both tiles must be free before either is lifted; clearing one first could free the other and
    // hide a bad pair.
    ASSERT_TRUE(IsTileFree(a, board) && IsTileFree(b, board))
        << "level " << level << " seed " << seed << " at " << PositionText(a) << PositionText(b);
    ASSERT_EQ(faces.at(a), faces.at(b));
    board.at(a) = 0;
    board.at(b) = 0;
  }
  for (int layer = 1; layer <= kTopLayer; ++layer)
    ASSERT_EQ(CountLayerTiles(board, layer), 0) << "level " << level << " seed " << seed;
}

TEST(MahjongDeal, EveryLevelDealsSolvableForManySeeds) {
  // One bag serves all deals, so most of them start with a partly used bag, as in play.
  PairBag bag;
  int firstTryFailures = 0;
  for (int level = 0; level < kLevelCount; ++level) {
    Board board;
    std::int16_t left = 0;
    ResetBoard(board, left);
    left = LayOutLevel(board, FillLevelTable()[static_cast<std::size_t>(level)]);
    for (std::int16_t seed = 0; seed < 20; ++seed) {
      TileFaces faces;
      std::int16_t kept = seed;
      Seed(seed);
      const DealResult deal = DealSolvableFaces(board, bag, faces, kept);
      ASSERT_TRUE(deal.solvable) << "level " << level + 1 << " seed " << seed;
      ASSERT_EQ(static_cast<int>(deal.removalOrder.size()) * 2, left);
      // The seed comes back changed when the first try failed and another was needed.
      firstTryFailures += kept != seed ? 1 : 0;
      ExpectOrderClearsBoard(board, faces, deal, level + 1, seed);
    }
  }
  // The layouts are meant to deal at the first try nearly always.
  EXPECT_LT(firstTryFailures, 101 * 20 / 20);
}

TEST(MahjongDeal, AFailedDealLeavesNoOldFaces) {
  // Two tiles stacked on one another can never be a free pair.
  const Board tower = mahjong_test::BoardOf({{9, 9, 1}, {9, 9, 2}});
  TileFaces faces;
  // The letter Q serves as a marker that no deal hands out, so any left over is an old face.
  faces.at(TilePos{9, 9, 1}) = {'Q', '1'};
  faces.at(TilePos{9, 9, 2}) = {'Q', '2'};
  PairBag once;
  Seed(5);
  EXPECT_FALSE(DealFaces(tower, once, faces).solvable);

  PairBag bag;
  std::int16_t seed = 5;
  Seed(seed);
  const DealResult deal = DealSolvableFaces(tower, bag, faces, seed);
  EXPECT_FALSE(deal.solvable);
  EXPECT_NE(faces.at(TilePos{9, 9, 1}).letter, 'Q');
  EXPECT_EQ(faces.at(TilePos{9, 9, 1}), faces.at(TilePos{9, 9, 2}));
  // The tower still got one pair of equal faces, which is the one pair gone from 72.
  EXPECT_EQ(bag.size(), 71);  // the failed attempts gave back what they drew
}

TEST(MahjongDeal, SmallLevelsShareTheBag) {
  Board board;
  std::int16_t left = 0;
  ResetBoard(board, left);
  LayOutLevel(board, FillLevelTable()[29]);
  PairBag bag;
  TileFaces faces;
  std::int16_t seed = 3;
  Seed(seed);
  ASSERT_TRUE(DealSolvableFaces(board, bag, faces, seed).solvable);
  // Level 30 has 20 tiles, so its deal takes 10 pairs and leaves 62 of 72.
  EXPECT_EQ(bag.size(), 62);
}

}  // namespace
}  // namespace mahjong
