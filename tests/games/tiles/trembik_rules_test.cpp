// Trembik's rules without a window: the path search's distances and the order its trace takes,
// targets walled in, the drag that passes over cells, moves that bring new images or not, and
// the helpers that wait for a drop.
#include "games/tiles/trembik/trembik_rules.h"

#include <gtest/gtest.h>

#include "helper_test_boards.h"

#include <algorithm>
#include <string>
#include <vector>

namespace trembik {
namespace {

using tiles::test::HelperBoardOf;
using tiles::test::Images;
using tiles::test::Sound;

struct Fixture {
  explicit Fixture(const std::vector<std::string>& rows, int cash = 0, int option = kDefaultOption,
                   int skill = kDefaultSkill)
      : random(11), game(random) {
    game.setOption(option);
    game.setSkill(skill);
    game.newGame();
    game.setPosition(HelperBoardOf(rows), cash);
  }
  // Drags along the cells given, drops on the last one and plays the move to its end.
  Effects drag(const std::vector<int>& cells) {
    game.startDrag(cells.front());
    Effects all;
    for (std::size_t i = 1; i < cells.size(); ++i) {
      Effects e = game.dragOver(cells[i]);
      all.insert(all.end(), e.begin(), e.end());
    }
    Effects e = game.drop(cells.back());
    all.insert(all.end(), e.begin(), e.end());
    while (game.busy()) {
      e = game.step();
      all.insert(all.end(), e.begin(), e.end());
    }
    return all;
  }
  shell::RandomSource random;
  TrembikGame game;
};

TEST(TrembikPath, DistancesSpreadOverEmptyCellsOnlyAndNeverWrap) {
  const Board board = HelperBoardOf({"1.2.......", "..2.......", "222......."});
  const Distances d = PathDistances(board, 0);
  EXPECT_EQ(d[0], 0);
  EXPECT_EQ(d[1], 1);
  EXPECT_EQ(d[10], 1);
  EXPECT_EQ(d[11], 2);
  EXPECT_EQ(d[2], kUnreached) << "an image is never entered";
  EXPECT_EQ(d[3], kUnreached) << "walled in by the 2s";
  EXPECT_EQ(d[9], kUnreached) << "no step from column 0 to column 9";
  EXPECT_EQ(d[90], kUnreached);
  // From the corner of an empty board the distance is the steps along rows and columns.
  const Distances open = PathDistances(Board{}, 99);
  EXPECT_EQ(open[0], 18);
  EXPECT_EQ(open[9], 9);
  EXPECT_EQ(open[90], 9);
}

// Of the shortest paths, the trace back from the target takes the neighbour above first, then
// below, left, right; each arrow points toward the target.
TEST(TrembikPath, TheTraceTakesAboveBelowLeftRightInThatOrder) {
  struct Case {
    const char* what;
    int source, target;
    std::vector<PathStep> path;
  };
  const Case cases[] = {
      {"next to the source: the cross alone", 44, 45, {}},
      {"down a column", 4, 34, {{24, Arrow::Down}, {14, Arrow::Down}}},
      {"up a column", 34, 4, {{14, Arrow::Up}, {24, Arrow::Up}}},
      {"along a row to the right", 40, 43, {{42, Arrow::Right}, {41, Arrow::Right}}},
      {"to the left", 43, 40, {{41, Arrow::Left}, {42, Arrow::Left}}},
      // Down and right: the trace goes up the target's column first, then left along the source's row.
      {"a corner", 0, 22, {{12, Arrow::Down}, {2, Arrow::Down}, {1, Arrow::Right}}},
      // Up and left: from the target it goes below first, then right.
      {"the other corner", 22, 0, {{10, Arrow::Up}, {20, Arrow::Up}, {21, Arrow::Left}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board{};
    board[c.source] = 1;
    const std::optional<std::vector<PathStep>> path = TracePath(PathDistances(board, c.source), c.target);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, c.path);
  }
  // Around a wall: the only way goes below it.
  const Board walled = HelperBoardOf({"1.3.......", "..3......."});
  const auto around = TracePath(PathDistances(walled, 0), 3);
  ASSERT_TRUE(around.has_value());
  EXPECT_EQ(*around, (std::vector<PathStep>{{13, Arrow::Up}, {23, Arrow::Up}, {22, Arrow::Right},
                                            {21, Arrow::Right}, {11, Arrow::Down}, {1, Arrow::Down}}));
}

TEST(TrembikDrag, AnUnreachableEmptyCellEndsTheDragWithTheBeepAndChangesNothing) {
  Fixture f({"1.2.......", "..3.......", "45........"});
  const Board before = f.game.board();
  f.game.startDrag(0);
  EXPECT_EQ(f.game.dragSource(), 0);
  EXPECT_TRUE(f.game.dragOver(1).empty());
  EXPECT_EQ(f.game.pathTarget(), 1);
  EXPECT_TRUE(f.game.path().empty()) << "next to the source: no arrow";
  EXPECT_TRUE(f.game.dragOver(2).empty()) << "over an image the path goes";
  EXPECT_EQ(f.game.pathTarget(), TrembikGame::kNoSource);
  EXPECT_EQ(f.game.dragOver(3), Effects{shell::BeepEffect()});
  EXPECT_EQ(f.game.dragSource(), TrembikGame::kNoSource);
  EXPECT_TRUE(f.game.drop(3).empty()) << "the drop of a cancelled drag does nothing";
  EXPECT_EQ(f.game.board(), before);
  // A drop straight onto a walled-in cell the pointer never passed over is refused alike.
  EXPECT_EQ(f.drag({0, 3}), Effects{shell::BeepEffect()});
  EXPECT_EQ(f.game.board(), before);
  // A drop on an image moves nothing, the image's own cell too.
  EXPECT_TRUE(f.drag({0, 2}).empty());
  EXPECT_TRUE(f.drag({0, 0}).empty());
  EXPECT_EQ(f.game.board(), before);
  EXPECT_FALSE(f.game.busy());
}

TEST(TrembikMoves, AMoveWhoseImageStaysClicksAndBringsNNewImages) {
  for (int skill = 0; skill < kSkills; ++skill) {
    SCOPED_TRACE(skill);
    Fixture f({"1........."}, 0, kDefaultOption, skill);
    EXPECT_EQ(f.drag({0, 1, 2, 12}), Sound(shell::SND_CLICK));
    EXPECT_EQ(f.game.board()[12], 1);
    EXPECT_EQ(f.game.board()[0], kEmpty);
    EXPECT_EQ(Images(f.game.board()), 1 + skill + 1);
    EXPECT_EQ(f.game.blink().images().size(), static_cast<std::size_t>(skill + 1));
    for (const tiles::NewImage& image : f.game.blink().images()) {
      EXPECT_GE(image.kind, 1);
      EXPECT_LE(image.kind, KindsOf(5)) << "20 kinds for k = 5";
    }
  }
}

TEST(TrembikMoves, AMoveThatMakesItsImageVanishPaysAndBringsNothingMore) {
  // Four 3s in a row and one more that joins them: five vanish.
  Fixture f({"3333......", "..........", "....3....."});
  EXPECT_EQ(f.drag({24, 14, 4}), Sound(shell::SND_BOTTLE)) << "no click, no new images";
  EXPECT_EQ(Images(f.game.board()), 0);
  EXPECT_EQ(f.game.score(), 5);
  EXPECT_EQ(f.game.cash(), 5);
  EXPECT_TRUE(f.game.blink().images().empty());
}

TEST(TrembikMoves, WithFiftyToCollectThereAreTwoKindsAndHalfTheBoardMustTouch) {
  EXPECT_EQ(KindsOf(50), 2);
  std::vector<std::string> rows(5, "1111111111");
  rows[4] = "111111111.";
  rows.push_back("..........");
  rows.push_back(".........1");
  Fixture f(rows, 0, 6);
  EXPECT_EQ(f.game.k(), 50);
  EXPECT_EQ(f.drag({69, 59, 49})[0], shell::WaitingSoundEffect(shell::SND_BOTTLE));
  EXPECT_EQ(f.game.score(), 50);
}

TEST(TrembikHelpers, AnArmedHelperWaitsThroughACancelledDragAndActsOnTheNextDrop) {
  Fixture f({"1.2.......", "..3.......", "45........", "..........", "5555......"}, 10);
  EXPECT_EQ(f.game.buyHelper(Helper::HorizontalLadder), Sound(shell::SND_WOOSH));
  EXPECT_EQ(f.game.price(Helper::HorizontalLadder), 2) << "Medium: the price grows by 2";
  f.game.startDrag(0);
  f.game.dragOver(1);
  EXPECT_EQ(f.game.pathTarget(), 1) << "the path still shows";
  EXPECT_EQ(f.game.dragOver(3), Effects{shell::BeepEffect()});
  EXPECT_EQ(f.game.armedHelper(), Helper::HorizontalLadder);
  // Dropping on a 5 of row 4 clears the row; the 1 stays where it was.
  const Effects e = f.drag({20, 40});
  ASSERT_FALSE(e.empty());
  EXPECT_EQ(e[0], shell::WaitingSoundEffect(shell::SND_WATER));
  EXPECT_EQ(f.game.armedHelper(), Helper::None);
  EXPECT_EQ(f.game.board()[0], 1);
  EXPECT_EQ(f.game.score(), 0) << "cleared images pay nothing";
  int inRow = 0;
  for (int c = 40; c < 50; ++c) inRow += f.game.board()[c] != kEmpty;
  int newInRow = 0;
  for (const tiles::NewImage& image : f.game.blink().images()) newInRow += image.cell / kSide == 4;
  EXPECT_EQ(inRow, newInRow);
}

TEST(TrembikGame, ContinueBringsTwoImagesAndAFullBoardTakesNoDrop) {
  shell::RandomSource random(3);
  TrembikGame game(random);
  game.newGame();
  EXPECT_TRUE(game.continueShown());
  game.startDrag(0);
  EXPECT_EQ(game.dragSource(), TrembikGame::kNoSource);
  game.pressContinue();
  game.settle();
  EXPECT_EQ(Images(game.board()), 2);
  EXPECT_EQ(game.k(), 5);

  const Board full = tiles::test::QuietFullBoard();
  game.setPosition(full, 0);
  game.startDrag(0);
  EXPECT_TRUE(game.drop(1).empty());
  EXPECT_EQ(game.board(), full);
}

}  // namespace
}  // namespace trembik
