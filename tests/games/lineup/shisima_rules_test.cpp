// Shisima: the neighbours on the ring and to the centre, the lines through the centre, the
// user's clicks, the win, and the computer's search: wins and blocks, and its first move at
// the deeper levels kept out of the centre.
#include <gtest/gtest.h>

#include <array>

#include "games/lineup/shisima/shisima_rules.h"
#include "games/lineup/shisima/shisima_search.h"
#include "support/hunt_rules_test_support.h"

namespace shisima {
namespace {

using hunt::kBlack;
using hunt::kWhite;
using shell::CaptionEffect;
using shell::SoundEffect;

// A board with White's pieces on the points `white` and Black's on `black`, the empty places
// on the rest.
Board Place(std::array<int, 3> white, std::array<int, 3> black) {
  // Slots 1 to 3 hold White's pieces and 5 to 7 Black's, each slot storing the point its piece
  // stands on. The six points must differ, or two pieces would share a place.
  Board board;
  std::array<bool, kPoints> taken{};
  for (int k = 0; k < 3; ++k) {
    board.SlotPoint[1 + k] = white[k];
    board.SlotPoint[5 + k] = black[k];
    taken[white[k]] = taken[black[k]] = true;
  }
  int next = 0;
  for (int slot : kEmptySlots) {
    while (taken[next]) ++next;
    // Hands the free points to the empty slots in rising order: with pieces on 0, 2, 3, 5, 6 and 7
    // they get 1, 4 and 8.
    board.SlotPoint[slot] = next++;
  }
  return board;
}

TEST(ShisimaBoard, NeighboursRoundTheRingAndThroughTheCentre) {
  struct Case {
    int from, to;
    bool neighbours;
  };
  // Points 0 to 7 form the ring, which closes between 7 and 0, and 8 is the centre, next to every
  // ring point. Opposite points such as 2 and 6 do not touch, nor is a point its own neighbour.
  for (const Case& c : {Case{7, 0, true}, Case{0, 7, true}, Case{1, 3, false}, Case{2, 6, false}, Case{5, 8, true},
                        Case{8, 1, true}, Case{4, 4, false}})
    EXPECT_EQ(AreNeighbours(c.from, c.to), c.neighbours) << c.from << " to " << c.to;
  // White starts on 1, 2 and 3. The piece on 2 has its ring neighbours taken and can only go to
  // the centre, while the outer two also have a free ring point.
  EXPECT_EQ(LegalMoves(StartBoard(), kWhite), (std::vector<Move>{{1, 0}, {1, 8}, {2, 8}, {3, 4}, {3, 8}}));
  EXPECT_EQ(StartBoard().SlotAtPoint(-1), kCentre);
}

TEST(ShisimaBoard, ALineRunsThroughTheCentreBetweenOppositePoints) {
  struct Case {
    std::array<int, 3> white;
    bool line;
    const char* why;
  };
  const Case cases[] = {
      {{8, 1, 5}, true, "1 and 5 are opposite"},
      {{0, 8, 4}, true, "the centre piece may be any of the three"},
      {{1, 2, 3}, false, "a side of the ring is no line"},
      {{8, 2, 3}, false, "neighbours beside the centre"},
      {{7, 3, 6}, false, "opposite points without the centre"},
  };
  for (const Case& c : cases) {
    std::array<int, 3> black{};
    int next = 0;
    // Gives Black the lowest points White does not use, as Place needs distinct ones: for White on
    // 8, 1 and 5 they are 0, 2 and 3.
    for (int& p : black) {
      while (next == c.white[0] || next == c.white[1] || next == c.white[2]) ++next;
      p = next++;
    }
    EXPECT_EQ(HasLine(Place(c.white, black), kWhite), c.line) << c.why;
  }
}

class ShisimaGameTest : public hunt_test::GameTest<ShisimaGame> {
 protected:
  // Fixes the user's side as White, so tests name just the level and who begins.
  void start(int level, int whoFirst = hunt::kYouFirst) { GameTest::start(kWhite, level, whoFirst); }
};

TEST_F(ShisimaGameTest, ClicksSelectMoveAndDropTheSelection) {
  // At level 0 clicks move both sides, which lets the test go on with Black's pieces further down.
  start(0);
  EXPECT_TRUE(game.clickBox(5).empty()) << "Black's piece on White's turn";
  EXPECT_EQ(game.selected(), -1);
  game.clickBox(1);
  EXPECT_EQ(game.markedPoint(), 1);
  game.clickBox(3);
  EXPECT_EQ(game.markedPoint(), 3) << "another own piece takes the selection";
  game.clickBox(6);
  EXPECT_EQ(game.markedPoint(), 3) << "the opponent's piece changes nothing";
  EXPECT_TRUE(game.clickBox(0).empty()) << "point 0 is not next to point 3";
  EXPECT_EQ(game.selected(), -1) << "the selection is dropped";
  EXPECT_EQ(game.board(), StartBoard());
  game.clickBox(1);
  // Point 0 was refused from 3 but is next to 1, so the same target is accepted once the right
  // piece is selected.
  EXPECT_EQ(game.clickBox(0), (shell::Effects{SoundEffect(shell::SND_CLICK), CaptionEffect("Black's turn ")}));
  EXPECT_EQ(game.board(), Place({0, 2, 3}, {5, 6, 7}));
  EXPECT_EQ(game.markedPoint(), 0) << "the piece that moved stays marked";
  game.clickBox(7);
  // Point 1 is empty since White's move, so it is the distance that refuses it.
  EXPECT_TRUE(game.clickBox(1).empty()) << "7 and 1 are not neighbours";
  EXPECT_EQ(game.board(), Place({0, 2, 3}, {5, 6, 7}));
  EXPECT_EQ(game.sideToMove(), kBlack);
}

TEST_F(ShisimaGameTest, ALineWinsAndEndsTheGame) {
  start(0);
  // Points 1 and 4 are not opposite, so this is no line yet; moving from 1 to 0 completes 0, 8, 4.
  game.boardForTests() = Place({1, 8, 4}, {5, 6, 7});
  game.clickBox(1);
  EXPECT_EQ(game.clickBox(0), (shell::Effects{SoundEffect(shell::SND_CLICK), CaptionEffect("White won"),
                                              SoundEffect(shell::SND_OVER)}));
  EXPECT_TRUE(game.gameOver());
  EXPECT_TRUE(game.clickBox(5).empty());
}

TEST_F(ShisimaGameTest, TheDeeperLevelsFirstMoveKeepsOutOfTheCentre) {
  for (int level : {2, 3})
    for (int whoFirst : {hunt::kYouFirst, hunt::kOpponentFirst})
      for (std::uint32_t seed : {1u, 2u, 3u}) {
        // Seeded before the start, so that the choice among moves is repeatable even when the
        // computer opens.
        game.searchNoise().seed(seed);
        start(level, whoFirst);
        // White goes from 1 to 0, which also blocks Black's 7 to 0. The one move left to Black
        // outside the centre is then 5 to 4, and the search must find it.
        if (whoFirst == hunt::kYouFirst) {
          game.clickBox(1);
          game.clickBox(0);
        }
        ASSERT_TRUE(game.computerToMove());
        game.computerStep();
        EXPECT_NE(SideOfSlot(game.board().SlotAtPoint(kCentre)), kBlack) << "level " << level << " seed " << seed;
      }
}

TEST(ShisimaSearch, TakesWinsAndBlocksLosses) {
  hunt_test::ExpectSearchTakesWinsAndBlocksLosses<Board, Move>(StartBoard(), LevelDepth(1), 30, 40);
}

TEST(ShisimaSearch, ASideWithoutAMoveChoosesNothing) {
  // White's line at 0, 8, 4 hems in Black's three pieces on 1, 2, 3.
  const Board board = Place({0, 8, 4}, {1, 2, 3});
  // Point 1 touches 0, 2 and 8; 2 touches 1, 3 and 8; 3 touches 2, 4 and 8. All are occupied, and
  // checking it first keeps the search result below from passing for another reason.
  ASSERT_TRUE(LegalMoves(board, kBlack).empty());
  shell::RandomSource noise(1);
  EXPECT_FALSE(SearchMove(board, kBlack, 2, noise).move.has_value());
}

}  // namespace
}  // namespace shisima
