// Kolvash's rules played throw by throw: how far a thrown piece travels, what a landing
// removes and pays, the helpers thrown in place of an image, the portholes each skill opens,
// and the paid turns and mirrors.
#include "games/tiles/kolvash/kolvash_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "porthole_test_boards.h"

namespace kolvash {
namespace {

using tiles::test::BoardRows;
using tiles::test::Cell;
using tiles::test::RowsBoard;

using shell::WaitingSoundEffect;

// Opens both sides fully when passed twice to setPortholes, so a throw never depends on which
// portholes were drawn.
Portholes All() {
  Portholes p;
  p.fill(true);
  return p;
}

class KolvashTest : public ::testing::Test {
 protected:
  // Lays out a board with every porthole open and the next image given.
  void lay(const std::vector<std::string>& rows, std::int16_t next, int cash = 0) {
    // Sets the board, cash, portholes and next image but leaves helper prices as they are. The
    // price test relies on this when it lays a board with 9$ after a heart was bought; tests that
    // need starting prices call newGame first.
    game.setPosition(RowsBoard(rows), cash);
    game.setPortholes(All(), All());
    game.setNextImage(next);
  }
  // Throws and plays the throw to its end; the effects of the throw and of every step, and
  // how many steps the piece moved.
  Effects throwAndSettle(Side side, int line, int* moves = nullptr) {
    // A refused throw leaves the game idle, so the loop is skipped and the result is empty with no
    // moves counted.
    Effects all = game.throwPiece(side, line);
    int travelled = 0;
    while (game.busy()) {
      const auto before = game.cells();
      for (const auto& e : game.step()) all.push_back(e);
      // A step counts as travel only if the cells changed and the throw is still running. The
      // landing step may change cells too, by removing a group, but it ends the throw and so is
      // left out.
      if (game.busy() && before != game.cells()) ++travelled;
    }
    if (moves) *moves = travelled;
    return all;
  }

  // Declared before the game, which is constructed from it, since members are initialised in
  // declaration order. The constant seed makes each run draw the same images and portholes.
  shell::RandomSource random{11};
  KolvashGame game{random};
};

TEST_F(KolvashTest, ANewGameIsEmptyWithAnImageToThrowAndOpenPortholes) {
  std::set<int> nexts;
  for (int i = 0; i < 60; ++i) {
    game.newGame();
    nexts.insert(game.nextImage());
  }
  // Comparing whole sets checks both directions: no other image is dealt, and each of these eleven
  // turns up within 60 new games.
  EXPECT_EQ(nexts, (std::set<int>{0, 1, 2, 3, 4, 5, 15, 16, 17, 18, 19}));
  for (std::int16_t v : game.cells()) ASSERT_EQ(v, kEmpty);
  EXPECT_EQ(game.cash(), 0);
  EXPECT_EQ(game.score(), 0);
  EXPECT_EQ(game.price(Helper::Bomb), 0);
  EXPECT_EQ(game.price(Helper::Heart), 5);
  EXPECT_EQ(game.armedHelper(), Helper::None);
  EXPECT_TRUE(game.skillMenuEnabled());
}

TEST_F(KolvashTest, EachSkillOpensAtMostItsNumberOfPortholesASide) {
  const struct {
    Skill skill;
    int most;
  } cases[] = {{Skill::Easy, 5}, {Skill::Medium, 4}, {Skill::Hard, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.most);
    game.newGame();
    std::set<int> seen;
    for (int deal = 0; deal < 200; ++deal) {
      // Setting the skill draws the portholes again even if the skill is unchanged, so each pass
      // through the loop is a new deal.
      game.setSkill(c.skill);
      for (const Portholes* side : {&game.topPortholes(), &game.rightPortholes()}) {
        const int open = static_cast<int>(std::count(side->begin(), side->end(), true));
        ASSERT_GE(open, 1);
        ASSERT_LE(open, c.most);
        seen.insert(open);
      }
    }
    EXPECT_TRUE(seen.count(c.most)) << "distinct draws open the most";
    // Draws may repeat: on Easy, five draws of 2, 7, 7, 1, 4 open only four portholes. One draw is
    // enough to open one, which is why the count never falls below 1.
    EXPECT_TRUE(seen.count(c.most - 1)) << "a porthole drawn twice counts once";
  }
}

TEST_F(KolvashTest, AThrownImageTravelsUntilAPieceOrTheFarEdge) {
  // A top throw enters at row 0 and a right throw at column 9, and moves are counted from there.
  // Landing at row 4 takes 4 moves down; landing at column 3 takes 9 - 3 = 6 along the row. With a
  // piece right behind the entry cell the image stays there after 0 moves.
  const struct {
    const char* name;
    std::vector<std::string> rows;
    Side side;
    int line;
    int lands;
    int moves;
  } cases[] = {
      {"the first throw down an empty column", {}, Side::Top, 3, Cell(9, 3), 9},
      {"along an empty row", {}, Side::Right, 6, Cell(6, 0), 9},
      {"down onto a piece", {"", "", "", "", "", "...a"}, Side::Top, 3, Cell(4, 3), 4},
      {"along a row against a piece", {"", "", "", "", "", "", "..b"}, Side::Right, 6, Cell(6, 3), 6},
      {"against a piece at the entry", {"", "........c"}, Side::Top, 8, Cell(0, 8), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lay(c.rows, 1);
    // Starts at -1 so that a count never written could not pass for the 0 moves of the last case.
    int moves = -1;
    // The single click belongs to the throw; a landing that removes nothing adds no sound.
    EXPECT_EQ(throwAndSettle(c.side, c.line, &moves), Effects{WaitingSoundEffect(shell::SND_CLICK)});
    EXPECT_EQ(moves, c.moves);
    EXPECT_EQ(game.cells()[c.lands], 1);
    EXPECT_EQ(game.cash(), 0) << "nothing removed";
    EXPECT_FALSE(game.skillMenuEnabled()) << "the first landing locks the skill";
  }
}

TEST_F(KolvashTest, AThrowIsPacedInStepsOfFiftyMilliseconds) {
  lay({}, 2);
  game.throwPiece(Side::Top, 0);
  EXPECT_EQ(game.cells()[Cell(0, 0)], 2) << "the piece enters at once";
  EXPECT_EQ(game.stepMs(), kTravelStepMs);
  // One step moves the piece by one cell and empties the cell it leaves, so no trail remains on
  // the board.
  game.step();
  EXPECT_EQ(game.cells()[Cell(0, 0)], kEmpty);
  EXPECT_EQ(game.cells()[Cell(1, 0)], 2);
}

TEST_F(KolvashTest, ALandingBesideEqualImagesOrAJokerRemovesTheGroup) {
  // The image falls down column 3. A group pays 1$ for each piece in it, the thrown one and a
  // joker included. In the third case the image stops at (6, 3) above four connected 1s, making
  // five pieces and 5$. Matching starts from the thrown piece: a joker lying there joins a thrown
  // 1, while a thrown joker removes nothing.
  const struct {
    const char* name;
    std::vector<std::string> rows;
    std::int16_t thrown;
    int pays;
  } cases[] = {
      {"beside one equal image", {"", "", "", "", "", "", "", "", "", "..1"}, 1, 2},
      {"beside a joker", {"", "", "", "", "", "", "", "", "", "..5"}, 1, 2},
      {"onto a group of three", {"", "", "", "", "", "", "", "...1", "...1", "..11"}, 1, 5},
      {"beside another kind", {"", "", "", "", "", "", "", "", "", "..2"}, 1, 0},
      {"a joker beside an image", {"", "", "", "", "", "", "", "", "", "..2"}, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case with a score of 0, so the score can be compared with this case's payment
    // alone.
    game.newGame();
    lay(c.rows, c.thrown);
    Effects effects = throwAndSettle(Side::Top, 3);
    Effects expected{WaitingSoundEffect(shell::SND_CLICK)};
    if (c.pays) expected.push_back(WaitingSoundEffect(shell::SND_BOTTLE));
    EXPECT_EQ(effects, expected);
    EXPECT_EQ(game.cash(), c.pays);
    EXPECT_EQ(game.score(), c.pays);
    if (c.pays) {
      EXPECT_EQ(game.cells()[Cell(9, 3)], kEmpty) << "the holes stay empty";
    }
  }
}

TEST_F(KolvashTest, TheHolesOfARemovalStayUntilAThrowTravelsIntoThem) {
  lay({"", "", "", "", "", "", "", "3", "1", "1"}, 1);
  throwAndSettle(Side::Right, 9);  // lands at (9, 1) beside the two 1s
  EXPECT_EQ(BoardRows(game.cells())[7], "3.........");
  EXPECT_EQ(BoardRows(game.cells())[8], "..........");
  EXPECT_EQ(BoardRows(game.cells())[9], "..........");
  // The landing drew a new next image and new portholes, so both are set again before each further
  // throw.
  game.setPortholes(All(), All());
  game.setNextImage(4);
  throwAndSettle(Side::Top, 0);
  EXPECT_EQ(BoardRows(game.cells())[6], "4.........") << "stops on the 3, which did not fall";
  game.setPortholes(All(), All());
  game.setNextImage(4);
  throwAndSettle(Side::Right, 8);
  // This 4 and the one at (6, 0) do not form a group, because the 3 at (7, 0) lies between them.
  EXPECT_EQ(BoardRows(game.cells())[8], "4.........") << "travels into the holes";
}

TEST_F(KolvashTest, AfterAnImageANewNextImageAndPortholesAfterAHelperTheSame) {
  lay({}, 1, 10);
  throwAndSettle(Side::Top, 0);
  // Medium opens at most four of the ten on a side, so a fresh draw can never equal the fully open
  // set.
  EXPECT_NE(game.topPortholes(), All()) << "new portholes were drawn";

  game.setPortholes(All(), All());
  game.setNextImage(3);
  game.buyHelper(Helper::Bomb);
  // The bomb meets the 1 left at the bottom of column 0 by the first throw. Throwing a helper does
  // not use up the image, so the 3 is still next.
  throwAndSettle(Side::Top, 0);
  EXPECT_EQ(game.nextImage(), 3);
  EXPECT_EQ(game.topPortholes(), All());
}

TEST_F(KolvashTest, AHelperThatMeetsNothingWaitsASecondAtTheEdgeAndVanishes) {
  lay({}, 1);
  EXPECT_EQ(game.buyHelper(Helper::Bomb), Effects{WaitingSoundEffect(shell::SND_WOOSH)});
  EXPECT_EQ(game.armedHelper(), Helper::Bomb);
  game.throwPiece(Side::Top, 4);
  EXPECT_EQ(game.cells()[Cell(0, 4)], kHelperPiece + 1);
  // Nine steps take the bomb from row 0 to row 9. The tenth finds no cell beyond and starts the
  // longer wait, during which the helper is already disarmed though the throw still runs; the
  // eleventh clears the cell silently.
  for (int move = 0; move < 9; ++move) game.step();
  game.step();  // the bottom is reached: it waits there
  EXPECT_EQ(game.cells()[Cell(9, 4)], kHelperPiece + 1);
  EXPECT_EQ(game.stepMs(), kLostHelperMs);
  EXPECT_EQ(game.armedHelper(), Helper::None);
  EXPECT_EQ(game.step(), Effects{});
  EXPECT_FALSE(game.busy());
  EXPECT_EQ(game.cells()[Cell(9, 4)], kEmpty);
  EXPECT_TRUE(game.skillMenuEnabled()) << "only an image's landing locks the skill";
}

TEST_F(KolvashTest, AHelperWorksOnThePieceItStopsAgainst) {
  // The effect is placed by the piece that was met, not by the helper's own cell. The bomb stops
  // at (6, 2) on the 3 at (7, 2), so rows 6 to 8 and columns 1 to 3 are cleared and row 9
  // survives. The heart stops at (9, 5) against a 2 and takes all four 2s, leaving the 1.
  const struct {
    const char* name;
    Helper helper;
    std::vector<std::string> rows;
    Side side;
    int line;
    std::vector<std::string> after;
    int sound;
  } cases[] = {
      {"a bomb clears the 3 x 3 block, its own cell too",
       Helper::Bomb,
       {"", "", "", "", "", "", "", "1234", "1234", "1234"},
       Side::Top,
       2,
       {"", "", "", "", "", "", "", "1", "1", "1234"},
       shell::SND_BOMB},
      {"a horizontal ladder from the right clears the row it meets",
       Helper::HorizontalLadder,
       {"", "", "", "", "", "", "", "", "", "1234"},
       Side::Right,
       9,
       {},
       shell::SND_WATER},
      {"a vertical ladder down a column clears it",
       Helper::VerticalLadder,
       {"", "", "", "", "", "", "", "", "3", "2"},
       Side::Top,
       0,
       {},
       shell::SND_WATER},
      {"a heart clears every image of the piece's kind",
       Helper::Heart,
       {"2", "", "", "", "", "", "2", "", "1", "2...2"},
       Side::Right,
       9,
       {"", "", "", "", "", "", "", "", "1", ""},
       shell::SND_YAHOO},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game.newGame();
    lay(c.rows, 0, 100);
    game.buyHelper(c.helper);
    const Effects effects = throwAndSettle(c.side, c.line);
    EXPECT_EQ(effects, (Effects{WaitingSoundEffect(shell::SND_CLICK), WaitingSoundEffect(c.sound)}));
    // The expected rows pass through the same conversion, so short and omitted rows compare as
    // full rows of empty cells.
    EXPECT_EQ(BoardRows(game.cells()), BoardRows(RowsBoard(c.after)));
    EXPECT_EQ(game.score(), 0) << "helpers earn nothing";
    EXPECT_EQ(game.armedHelper(), Helper::None);
  }
}

TEST_F(KolvashTest, HelperPricesGrowByTheSkillStepAndTheHeartDoubles) {
  lay({}, 0, 100);
  for (int expected : {0, 2, 4, 6}) {
    EXPECT_EQ(game.price(Helper::VerticalLadder), expected);
    game.buyHelper(Helper::VerticalLadder);
  }
  // The four purchases cost 0 + 2 + 4 + 6 = 12. Buying needs no throw in between, and the price
  // rises at once.
  EXPECT_EQ(game.cash(), 100 - 12);
  game.buyHelper(Helper::Heart);
  EXPECT_EQ(game.price(Helper::Heart), 10);
  EXPECT_EQ(game.armedHelper(), Helper::Heart) << "the last bought replaces the one armed";
  lay({}, 0, 9);
  EXPECT_EQ(game.buyHelper(Helper::Heart), Effects{}) << "10$ is more than the cash";
  EXPECT_EQ(game.cash(), 9);
}

TEST_F(KolvashTest, TurnsAndMirrorsCostTheSkillStep) {
  // "12a" lies in row 0, columns 0 to 2. A right turn takes (r, c) to (c, 9 - r), so the 2 at (0,
  // 1) goes to (1, 9); a left turn takes it to (9 - c, r), which is (8, 0). The mirrors replace c
  // by 9 - c or r by 9 - r.
  const struct {
    Flip flip;
    std::vector<std::string> after;
  } cases[] = {
      {Flip::RotateRight, {".........1", ".........2", ".........a"}},
      {Flip::RotateLeft, {"", "", "", "", "", "", "", "a", "2", "1"}},
      {Flip::Horizontal, {".......a21"}},
      {Flip::Vertical, {"", "", "", "", "", "", "", "", "", "12a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.flip));
    // 3$ pays for exactly one turn at 2$, so the second call on the same board must be refused
    // with the cash unchanged.
    lay({"12a"}, 0, 3);
    EXPECT_EQ(game.flipBoard(c.flip), Effects{WaitingSoundEffect(shell::SND_ROTATE)});
    EXPECT_FALSE(game.busy()) << "no animation and no fall";
    EXPECT_EQ(game.cash(), 1);
    EXPECT_EQ(BoardRows(game.cells()), BoardRows(RowsBoard(c.after)));
    EXPECT_EQ(game.flipBoard(c.flip), Effects{}) << "1$ is below the 2$ of Medium";
    EXPECT_EQ(game.cash(), 1);
  }
}

TEST_F(KolvashTest, AThrowNeedsAnOpenPortholeAndAFreeEntryCell) {
  lay({"c"}, 1);
  Portholes top{}, right{};
  // Only top porthole 5 is open. The entry cells of the next two throws, (0, 4) and (0, 9), are
  // free, so their refusal can come only from the closed portholes.
  top[5] = true;
  game.setPortholes(top, right);
  EXPECT_EQ(game.throwPiece(Side::Top, 4), Effects{}) << "closed";
  EXPECT_EQ(game.throwPiece(Side::Right, 0), Effects{}) << "closed";
  top[0] = true;
  game.setPortholes(top, right);
  EXPECT_EQ(game.throwPiece(Side::Top, 0), Effects{}) << "the entry cell is taken";
  EXPECT_FALSE(game.busy());
  EXPECT_NE(game.throwPiece(Side::Top, 5), Effects{});
  EXPECT_EQ(game.throwPiece(Side::Top, 5), Effects{}) << "one throw at a time";
}

}  // namespace
}  // namespace kolvash
