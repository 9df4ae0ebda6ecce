// Ortella's rules without a window: the deal, the shifts of the 40 arrows around the board and
// of the arrows on it, the wear that turns an arrow black and then takes it, the pairs that
// vanish and the win.
#include "games/tiles/ortella/ortella_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ortella {
namespace {

using D = ShiftDirection;

// The sounds tests compare with: a shift gives one click, and a check that finds pairs gives one
// bottle sound, however many pairs it finds.
Effects Click() { return {shell::WaitingSoundEffect(shell::SND_CLICK)}; }
Effects Pairs() { return {shell::WaitingSoundEffect(shell::SND_BOTTLE)}; }

// A position by hand: every cell an arrow on the board pointing up (which never pairs), or
// with `matched` every cell a matched image, and the cells given on top.
struct Position {
  // Both arrays are indexed by cell, row * 10 + column. For an arrow `wear` counts its uses; for
  // an image 0 means still in play and 1 means matched.
  Board pictures{}, wear{};
  explicit Position(bool matched = false) {
    pictures.fill(matched ? 0 : kArrowUp);
    wear.fill(matched ? 1 : 0);
  }
  Position& image(int cell, int picture) { return put(cell, picture, 0); }
  // Returns the position itself so that calls chain; a later call for the same cell overwrites the
  // earlier one.
  Position& put(int cell, int picture, int wearOf) {
    pictures[cell] = static_cast<std::int16_t>(picture);
    wear[cell] = static_cast<std::int16_t>(wearOf);
    return *this;
  }
};

// Brings a game to the point where it takes moves from a given position. The use limit is set
// before Continue, which closes the options, and settle() finishes the check that Continue starts
// on the dealt board, so that no step of it is left over to act on the position set last.
struct Played {
  OrtellaGame game;
  explicit Played(const Position& position, int uses = kDefaultUses) {
    game.setUseLimit(uses);
    game.newGame();
    game.pressContinue();
    game.settle();
    game.setPosition(position.pictures, position.wear);
  }
  // A move to its end: the effects of the press and of every step after it.
  Effects arrow(D side, int index) { return settled(game.pressArrow(side, index)); }
  Effects cell(int c) { return settled(game.pressCell(c)); }
  // Runs the steps back to back without waiting out stepMs(), and keeps the effects in the order
  // they came.
  Effects settled(Effects effects) {
    while (game.busy())
      for (const shell::Effect& e : game.step()) effects.push_back(e);
    return effects;
  }
};

TEST(OrtellaDeal, EveryImageAndArrowKindLiesTwiceAndContinueWaits) {
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    shell::RandomSource random(seed);
    OrtellaGame game(random);
    EXPECT_EQ(game.newGame(), (Effects{shell::CaptionEffect("")}));
    std::map<int, int> count;
    for (int cell = 0; cell < kCells; ++cell) {
      ++count[game.pictures()[cell]];
      EXPECT_EQ(game.wear()[cell], 0);
      EXPECT_TRUE(game.cellShown(cell));
    }
    // Together with the count of 2 for each picture, this shows that no kind is missing from the
    // deal.
    ASSERT_EQ(count.size(), static_cast<std::size_t>(kPictureKinds));
    for (auto [picture, n] : count) EXPECT_EQ(n, 2) << "picture " << picture;
    EXPECT_TRUE(game.continueShown());
    EXPECT_TRUE(game.optionsEnabled());
    EXPECT_FALSE(game.acceptsMoves());
    EXPECT_TRUE(game.pressArrow(D::Up, 0).empty()) << "no move before \"Continue\"";
    EXPECT_EQ(game.moves(), 0);
  }
}

TEST(OrtellaContinue, PairsLyingTogetherInTheDealVanishWithoutAMove) {
  // Played is no use here, since it presses Continue before it sets the position, and this test is
  // about the check Continue itself starts.
  OrtellaGame game;
  game.newGame();
  Position deal;
  deal.image(0, 3).image(1, 3).image(55, 8).image(65, 8).image(30, 9).image(39, 9);  // 30 and 39: a row's two ends
  game.setPosition(deal.pictures, deal.wear);
  ASSERT_TRUE(game.continueShown());
  EXPECT_TRUE(game.pressContinue().empty());
  EXPECT_FALSE(game.continueShown());
  EXPECT_FALSE(game.optionsEnabled()) << "the skill is fixed from \"Continue\" on";
  // The first step finds the pairs and sounds, the second takes them off. Cells 0 and 1 lie side
  // by side and 55 and 65 one above the other, which makes 4 matched cells; 30 and 39 stay.
  EXPECT_EQ(game.step(), Pairs());
  EXPECT_TRUE(game.step().empty());
  EXPECT_EQ(game.matched(), 4);
  EXPECT_EQ(game.moves(), 0);
  for (int cell : {0, 1, 55, 65}) EXPECT_FALSE(game.cellShown(cell)) << cell;
  for (int cell : {30, 39}) EXPECT_TRUE(game.cellShown(cell)) << cell;
  EXPECT_TRUE(game.acceptsMoves());
  EXPECT_TRUE(game.pressContinue().empty()) << "only once";
  EXPECT_FALSE(game.busy());
}

TEST(OrtellaWear, AnArrowAroundTheBoardTurnsBlackAfterLMinusOneUsesAndGoesAfterL) {
  for (int limit = kFewestUses; limit <= kMostUses; ++limit)
    for (D side : {D::Up, D::Right, D::Down, D::Left}) {
      SCOPED_TRACE(testing::Message() << "L " << limit << " side " << static_cast<int>(side));
      // A board full of up arrows has nothing to pair, so each use gives the click alone. Index 4
      // is a column for Up and Down and a row for Left and Right.
      Played play(Position{}, limit);
      for (int use = 1; use <= limit; ++use) {
        EXPECT_EQ(play.arrow(side, 4), Click()) << "use " << use;
        // With a limit of 5 the arrow is black from use 4 on and gone at use 5.
        EXPECT_EQ(play.game.arrowWorn(side, 4), use >= limit - 1) << "use " << use;
        EXPECT_EQ(play.game.arrowGone(side, 4), use == limit) << "use " << use;
      }
      EXPECT_TRUE(play.arrow(side, 4).empty()) << "a gone arrow does nothing";
      // The press on the gone arrow is not counted as a move.
      EXPECT_EQ(play.game.moves(), limit);
      EXPECT_FALSE(play.game.arrowWorn(side, 5)) << "each arrow wears alone";
    }
}

TEST(OrtellaWear, AnArrowOnTheBoardTurnsBlackMovesWithItsLineAndIsEmptyOnceWornOut) {
  // With L = 5 the arrow on cell 23 pointing right shifts row 2 right, itself included.
  Position position;
  // The rest of the row points down, so the right arrow can be told from its neighbours as it
  // travels.
  for (int c = 20; c < 30; ++c) position.put(c, kArrowDown, 0);
  position.put(23, kArrowRight, 0);
  Played play(position, 5);
  int at = 23;
  for (int use = 1; use <= 5; ++use) {
    SCOPED_TRACE(use);
    EXPECT_EQ(play.cell(at), Click());
    // The arrow moves one column right with its own shift, and % 10 keeps it inside cells 20 to
    // 29. Five uses take it from 23 to 28.
    at = 20 + (at - 20 + 1) % 10;
    EXPECT_EQ(play.game.wear()[at], use);
    // A black arrow is a picture number of its own, kWornStep above the fresh one. It keeps that
    // number after the last use, when the wear alone hides the cell.
    EXPECT_EQ(play.game.pictures()[at], use >= 4 ? kArrowRight + kWornStep : kArrowRight);
    EXPECT_EQ(play.game.cellShown(at), use < 5);
  }
  EXPECT_TRUE(play.cell(at).empty()) << "a worn-out arrow's cell ignores clicks";
  EXPECT_EQ(play.game.moves(), 5);
  EXPECT_EQ(play.cell(at == 29 ? 28 : 29), Click()) << "the other arrows of the row still work";
}

TEST(OrtellaMoves, EachBoardArrowShiftsItsOwnLineTheWayItPoints) {
  struct Case {
    std::int16_t arrow;
    int cell;
    int watched, watchedAfter;  // the image on `watched` lies on `watchedAfter` after the move
  };
  // The arrow on 44 shifts column 4 or row 4, and what leaves one end comes in at the other: up
  // takes 4 to 94, left takes 40 to 49. The last two cases show that black arrows shift the same
  // way.
  const Case cases[] = {
      {kArrowDown, 44, 4, 14}, {kArrowUp, 44, 4, 94}, {kArrowLeft, 44, 40, 49}, {kArrowRight, 44, 49, 40},
      {kArrowDown + kWornStep, 44, 94, 4}, {kArrowRight + kWornStep, 44, 41, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "arrow " << c.arrow);
    Position position;
    // A black arrow gets one use less than the limit, the wear at which the picture changes, so
    // that picture and wear agree. The image 12 lies on the board once and so cannot pair.
    position.put(c.cell, c.arrow, c.arrow >= kArrowDown + kWornStep ? kDefaultUses - 1 : 0).image(c.watched, 12);
    Played play(position);
    play.cell(c.cell);
    EXPECT_EQ(play.game.pictures()[c.watchedAfter], 12);
  }
}

TEST(OrtellaShift, ContentWrapsRoundWithMatchedCellsAndArrowWearMovingAlong) {
  Position position;
  position.put(50, 5, 1).put(59, kArrowLeft, 3).image(52, 20);  // row 5: a matched cell, a used arrow, an image
  Played play(position);
  EXPECT_EQ(play.arrow(D::Left, 5), Click());
  EXPECT_EQ(play.game.pictures()[59], 5) << "column 0 goes to column 9";
  EXPECT_EQ(play.game.wear()[59], 1);
  EXPECT_FALSE(play.game.cellShown(59)) << "still matched: empty";
  EXPECT_EQ(play.game.pictures()[58], kArrowLeft);
  EXPECT_EQ(play.game.wear()[58], 3) << "the arrow keeps its uses";
  EXPECT_EQ(play.game.pictures()[51], 20);
  EXPECT_EQ(play.arrow(D::Right, 5), Click());
  EXPECT_EQ(play.game.pictures()[50], 5);
  // The matched cell is back on 50, so column 0 shifted down takes it to 60, and the two shifts up
  // that follow take it to 50 and then 40.
  EXPECT_EQ(play.arrow(D::Down, 0), Click());
  EXPECT_EQ(play.game.pictures()[60], 5) << "row 5 to row 6";
  EXPECT_EQ(play.arrow(D::Up, 0), Click());
  EXPECT_EQ(play.arrow(D::Up, 0), Click());
  EXPECT_EQ(play.game.pictures()[40], 5);
}

TEST(OrtellaPairs, OneShiftBringingTwoPairsTogetherRemovesBothInOneCheck) {
  // Shifting column 3 up brings the 7 on cell 33 beside the 7 on 22, and the 9 on 83 beside the 9 on 74.
  Position position;
  position.image(22, 7).image(33, 7).image(74, 9).image(83, 9);
  Played play(position);
  // Calls the game directly, because Played::arrow would run through the steps that are checked
  // one by one here.
  EXPECT_EQ(play.game.pressArrow(D::Up, 3), Click());
  EXPECT_TRUE(play.game.busy());
  // No wait before the check: it follows straight on the shift.
  EXPECT_EQ(play.game.stepMs(), 0);
  EXPECT_EQ(play.game.step(), Pairs());
  EXPECT_EQ(play.game.stepMs(), kPairPauseMs) << "the pairs show their marker for the pause";
  // After the shift 33 has become 23, beside 22, and 83 has become 73, beside 74. Before it both
  // pairs touched at a corner, which does not count.
  for (int cell : {22, 23, 73, 74}) {
    EXPECT_TRUE(play.game.marked(cell)) << cell;
    EXPECT_TRUE(play.game.cellShown(cell)) << cell;
  }
  EXPECT_TRUE(play.game.step().empty());
  EXPECT_FALSE(play.game.busy());
  for (int cell : {22, 23, 73, 74}) {
    EXPECT_FALSE(play.game.marked(cell));
    EXPECT_FALSE(play.game.cellShown(cell)) << "gone";
    // The step after the pause sets the wear to 1, the same mark that the matched cells of a
    // position carry.
    EXPECT_EQ(play.game.wear()[cell], 1);
  }
  EXPECT_EQ(play.game.matched(), 4);
  EXPECT_EQ(play.game.moves(), 1);
  EXPECT_TRUE(play.game.acceptsMoves());
}

TEST(OrtellaPairs, OnlyNeighboursInsideTheBoardPair) {
  struct Case {
    const char* what;
    int a, b;
    bool pairs;
  };
  const Case cases[] = {
      {"left and right", 44, 45, true},
      {"above and below", 44, 54, true},
      {"a row's two ends", 30, 39, false},
      {"a column's two ends", 7, 97, false},
      {"the end of a row and the start of the next", 39, 40, false},
      {"diagonal", 44, 55, false},
  };
  for (const Case& c : cases) {
    Position position;
    position.image(c.a, 11).image(c.b, 11);
    OrtellaGame game;
    game.newGame();
    // Set before Continue, so that its check judges the two cells where they lie, with no shift to
    // move them.
    game.setPosition(position.pictures, position.wear);
    game.pressContinue();
    game.settle();
    EXPECT_EQ(game.matched(), c.pairs ? 2 : 0) << c.what;
  }
}

TEST(OrtellaWin, TheLastPairAfterThirtySevenShiftsShowsTheMovesWithTheSmiley) {
  // 90 images matched, the 8 arrows on the board, and one pair left: 7 on 52 and on 63.
  Position position(true);
  for (int cell : {0, 1, 2, 3, 4, 5, 6, 7}) position.put(cell, kArrowLeft, 0);
  position.image(52, 7).image(63, 7);
  Played play(position, kMostUses);
  // setPosition counts the matched cells itself: 100 less 8 arrows and 2 images.
  EXPECT_EQ(play.game.matched(), 90);
  // Nine shifts for each of the right arrows of rows 1 to 4, so none is pressed after it has gone.
  // Those rows hold matched cells alone, and the arrows in row 0 and the 7s in rows 5 and 6 stay
  // where they are.
  for (int shift = 0; shift < 36; ++shift) EXPECT_EQ(play.arrow(D::Right, 1 + shift % 4), Click()) << shift;
  EXPECT_FALSE(play.game.won());
  // Column 3 moves up, 63 comes to 53 beside 52, and the matched cells go from 90 to 92. The
  // caption with the 36 + 1 moves comes before the ovation.
  EXPECT_EQ(play.arrow(D::Up, 3), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::WaitingSoundEffect(shell::SND_BOTTLE),
                                         shell::CaptionEffect("M 37 :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(play.game.won());
  EXPECT_EQ(play.game.matched(), kToWin);
  EXPECT_FALSE(play.game.acceptsMoves());
  // The arrow of column 4 is unused, so it is the won game that refuses it, not wear.
  EXPECT_TRUE(play.arrow(D::Up, 4).empty());
  EXPECT_TRUE(play.cell(0).empty());
  EXPECT_EQ(play.game.moves(), 37);
  play.game.newGame();
  EXPECT_FALSE(play.game.won()) << "a new deal clears the game-over flag";
  EXPECT_TRUE(play.game.optionsEnabled());
}

}  // namespace
}  // namespace ortella
