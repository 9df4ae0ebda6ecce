// Battleships' rules played move by move: the fleet's placing over many seeds and its bounded
// fallback, the Classic shots with their sounds, sinkings and helping numbers, the Twist marks
// with their red lines and legend, and the solution.
#include "games/logic/battleships/battleships_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace battleships {
namespace {

using shell::Effect;

// The placing's draws, given in order (orientation, start row, start column per ship, the
// carrier first) and given again for the next fleet.
std::function<int(int)> Scripted(std::vector<int> draws) {
  // The counter lives in the closure, hence mutable, and wraps at the end of the list, which must
  // not be empty. Five ships at three draws each use up the 15 numbers of kFleet, so the next
  // fleet begins at the first draw again. A draw too large for the range asked fails here instead
  // of placing a ship out of bounds.
  return [draws = std::move(draws), next = std::size_t{0}](int n) mutable {
    const int value = draws[next++ % draws.size()];
    EXPECT_LT(value, n);
    return value;
  };
}

// All across: carrier (0, 0), battleship (2, 0), destroyer (4, 0), patrol boat (8, 0) and the
// submarine (9, 2), so that (8, 1) and (9, 2) swapped with (8, 2) and (9, 1) keep every line.
const std::vector<int> kFleet{0, 0, 0, 0, 2, 0, 0, 4, 0, 0, 9, 2, 0, 8, 0};

struct At {
  int row;
  int column;
};

// Scans row by row, so the cells of a ship come bow first whether it lies across or upright; the
// part checks below rely on that order.
std::vector<At> CellsOf(const BattleshipsGame& game, int number) {
  std::vector<At> cells;
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c)
      if (game.cell(r, c).ship == number) cells.push_back({r, c});
  return cells;
}

// A negative ship number marks open water, so this gathers the cells of the whole fleet in reading
// order.
std::vector<At> ShipCells(const BattleshipsGame& game) {
  std::vector<At> cells;
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c)
      if (game.cell(r, c).ship >= 0) cells.push_back({r, c});
  return cells;
}

// A game ready for shots, with the fleet of kFleet at known places. The variant is set before Load
// and Continue, since the options close once play begins.
class Started : public ::testing::Test {
 protected:
  explicit Started(Variant variant = Variant::Classic) : game(Scripted(kFleet)) {
    game.setVariant(variant);
    game.Load();
    game.Continue();
  }
  Effects shoot(int row, int column) { return game.ShootCell(row, column); }

  BattleshipsGame game;
};

TEST(BattleshipsFleet, EverySeedHidesTheFiveShipsInBoundsWithTheirTypesPartCodes) {
  for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
    shell::RandomSource random(seed);
    BattleshipsGame game(random);
    game.PlaceFleet();
    // Two ships sharing a cell would leave fewer than 5 + 4 + 3 + 3 + 2 = 17 cells.
    ASSERT_EQ(ShipCells(game).size(), std::size_t(kShipCells)) << seed;
    std::multiset<int> lengths;
    for (int number = 0; number < kShipCount; ++number) {
      const Ship& ship = game.ship(number);
      // Ship numbers and types run in opposite directions: number 0 is the carrier, type 4, and
      // number 4 the patrol boat, type 0.
      ASSERT_EQ(ship.type, kShipCount - 1 - number);
      const int length = kShipLength[ship.type];
      const std::vector<At> cells = CellsOf(game, number);  // reading order: bow first
      ASSERT_EQ(int(cells.size()), length) << seed;
      lengths.insert(length);
      // The shortest ship has two cells, so the second one is there to tell the direction.
      const bool across = cells[1].row == cells[0].row;
      for (int part = 0; part < length; ++part) {
        const At at = cells[part];
        EXPECT_EQ(at.row, cells[0].row + (across ? 0 : part)) << seed;
        EXPECT_EQ(at.column, cells[0].column + (across ? part : 0)) << seed;
        const int code = ShipPartCode(across ? kAcross : kUpright, ship.type, part);
        EXPECT_EQ(game.cell(at.row, at.column).placed, code);
        EXPECT_EQ(game.cell(at.row, at.column).shown, code);
      }
      // The start never reaches the last place: a carrier across starts in columns 0 to 4.
      EXPECT_LE(across ? cells[0].column : cells[0].row, kSide - 1 - length) << seed;
    }
    EXPECT_EQ(lengths, (std::multiset<int>{5, 4, 3, 3, 2}));
  }
}

// Codes count through the types' parts from 1, and upright ones follow 17 later. Type 2 across
// starts after 2 + 3 parts, so its part 2 is 1 + 5 + 2 = 8; type 3 upright, part 3, is 1 + 17 + 8
// + 3 = 29.
TEST(BattleshipsFleet, PartCodesFollowTheStripFromTheBow) {
  struct Case {
    int orientation, type, part, code;
  };
  for (const Case c : {Case{kAcross, 0, 0, 1}, Case{kAcross, 0, 1, 2}, Case{kAcross, 2, 2, 8},
                       Case{kAcross, 4, 4, 17}, Case{kUpright, 0, 0, 18}, Case{kUpright, 3, 3, 29},
                       Case{kUpright, 4, 4, 34}})
    EXPECT_EQ(ShipPartCode(c.orientation, c.type, c.part), c.code) << c.orientation << c.type << c.part;
  // A ship's tile is its code less one, 0 to 33; the miss and hit tiles come after them, and water
  // has no tile of its own.
  EXPECT_EQ(TileOfCode(kMiss), 34);
  EXPECT_EQ(TileOfCode(kHit), 35);
  EXPECT_EQ(TileOfCode(kWater), -1);
  EXPECT_EQ(TileOfCode(34), 33);
}

// Every draw 0 lays each ship on the first one: after its thousand draws, each takes the first
// start in reading order that is free.
TEST(BattleshipsFleet, AShipThatKeepsLandingOnTakenCellsTakesTheFirstFreeStart) {
  BattleshipsGame game([](int) { return 0; });
  game.PlaceFleet();
  // The carrier fills columns 0 to 4 of row 0 and the battleship 5 to 8. One cell is left there,
  // too short for a ship, so the three others follow in row 1 at columns 0, 3 and 6.
  const std::vector<std::pair<int, At>> bows{{0, {0, 0}}, {1, {0, 5}}, {2, {1, 0}}, {3, {1, 3}}, {4, {1, 6}}};
  for (const auto& [number, bow] : bows) {
    const std::vector<At> cells = CellsOf(game, number);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells[0].row, bow.row) << number;
    EXPECT_EQ(cells[0].column, bow.column) << number;
  }
  EXPECT_EQ(game.shipsAfloat(), 5);
}

TEST(BattleshipsPlay, ClicksCountOnlyBetweenContinueAndTheEnd) {
  BattleshipsGame game(Scripted(kFleet));
  game.Load();
  EXPECT_TRUE(game.continueShown());
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_FALSE(game.solutionEnabled());
  // A shot before Continue neither paints the cell nor counts as a move.
  EXPECT_TRUE(game.ShootCell(5, 5).empty());
  EXPECT_EQ(game.moves(), 0);
  EXPECT_EQ(game.cell(5, 5).painted, kWater);

  game.Continue();
  EXPECT_TRUE(game.inPlay());
  EXPECT_FALSE(game.optionsEnabled());
  EXPECT_TRUE(game.solutionEnabled());
  game.ShootCell(5, 5);
  EXPECT_EQ(game.moves(), 1);

  // "New Game" leaves the old field on view and waits for "Continue" again.
  game.NewGame();
  EXPECT_EQ(game.cell(5, 5).painted, kMiss);
  EXPECT_TRUE(game.continueShown());
  EXPECT_FALSE(game.fieldEnabled());
  game.ShootCell(6, 6);
  EXPECT_EQ(game.moves(), 1);
}

TEST_F(Started, AHitPaintsTheRedDiscWithItsSoundAndAMissIsSilent) {
  EXPECT_EQ(shoot(5, 5), Effects{});
  EXPECT_EQ(game.cell(5, 5).painted, kMiss);
  EXPECT_EQ(shoot(0, 2), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
  EXPECT_EQ(game.cell(0, 2).painted, kHit);
  // Ship 0 is the carrier, five cells long, so one hit leaves four.
  EXPECT_EQ(game.ship(0).remaining, 4);
  EXPECT_EQ(game.moves(), 2);
}

TEST_F(Started, TheLastHitOnAShipSinksIt) {
  shoot(8, 0);
  EXPECT_EQ(shoot(8, 1), (Effects{shell::WaitingSoundEffect(shell::SND_WATER)}));
  // The legend is asked by type, not by ship number: type 0 is the patrol boat just sunk, which is
  // ship 4.
  EXPECT_FALSE(game.legendVisible(0));
  EXPECT_TRUE(game.legendVisible(1));
  // Sinking replaces the hit discs with the ship's own parts, on the cell hit earlier as well.
  EXPECT_EQ(game.cell(8, 0).painted, ShipPartCode(kAcross, 0, 0));
  EXPECT_EQ(game.cell(8, 1).painted, ShipPartCode(kAcross, 0, 1));
  EXPECT_EQ(game.shipsAfloat(), 4);
}

TEST_F(Started, ACellShotBeforeOrOfASunkShipOnlyAddsAMove) {
  shoot(5, 5);
  shoot(0, 0);
  shoot(8, 0);
  shoot(8, 1);
  // One cell of each kind: a miss, a hit on a ship afloat, and both cells of the sunk patrol boat.
  for (const At at : {At{5, 5}, At{0, 0}, At{8, 0}, At{8, 1}}) {
    const int moves = game.moves();
    // A copy taken before the shot, so the comparison below is with the old state.
    const Cell before = game.cell(at.row, at.column);
    const std::array<int, kShipCount> remaining{game.ship(0).remaining, game.ship(1).remaining, game.ship(2).remaining,
                                                game.ship(3).remaining, game.ship(4).remaining};
    EXPECT_EQ(shoot(at.row, at.column), Effects{});
    EXPECT_EQ(game.moves(), moves + 1);
    EXPECT_EQ(game.cell(at.row, at.column).painted, before.painted);
    EXPECT_EQ(game.cell(at.row, at.column).shown, before.shown);
    for (int k = 0; k < kShipCount; ++k) EXPECT_EQ(game.ship(k).remaining, remaining[k]);
    EXPECT_EQ(game.shipsAfloat(), 4);
  }
}

TEST_F(Started, SinkingTheLastShipWinsAndEndsThePlay) {
  Effects last;
  // Each shot overwrites the effects, leaving those of the final one at (9, 4), which sinks the
  // submarine.
  for (const At at : ShipCells(game)) last = shoot(at.row, at.column);
  EXPECT_EQ(last, (Effects{shell::WaitingSoundEffect(shell::SND_WATER), shell::CaptionEffect(":-)"),
                           shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_EQ(game.shipsAfloat(), 0);
  EXPECT_FALSE(game.inPlay());
  EXPECT_FALSE(game.solutionEnabled());
  const int moves = game.moves();
  // After the win a shot is ignored altogether, unlike a repeated shot in play, which still adds a
  // move.
  EXPECT_EQ(shoot(7, 7), Effects{});
  EXPECT_EQ(game.moves(), moves);
  EXPECT_EQ(game.cell(7, 7).painted, kWater);
}

TEST_F(Started, HelpingNumbersCountTheUnhitPartsOfTheShipsAfloat) {
  // Column 0 holds the bows of the carrier, battleship, destroyer and patrol boat; row 9 the submarine.
  EXPECT_EQ(game.columnNumber(0).count, 4);
  EXPECT_EQ(game.rowNumber(9).count, 3);
  EXPECT_EQ(game.columnNumber(9).count, 0);
  EXPECT_TRUE(game.columnNumber(0).visible);
  shoot(0, 0);
  EXPECT_EQ(game.columnNumber(0).count, 3);
  // Row 0 holds the carrier's five cells, one of them now hit.
  EXPECT_EQ(game.rowNumber(0).count, 4);
  shoot(8, 0);
  shoot(8, 1);  // the patrol boat sinks: its cells show again but count no more
  EXPECT_EQ(game.columnNumber(0).count, 2);
  EXPECT_EQ(game.rowNumber(8).count, 0);
  // A Classic line stays black even at zero; red belongs to the Twist.
  EXPECT_FALSE(game.rowNumber(8).red);

  game.NewGame();
  for (int i = 0; i < kSide; ++i) EXPECT_FALSE(game.columnNumber(i).visible || game.rowNumber(i).visible) << i;
}

TEST(BattleshipsPlay, HelpingNumbersTurnedOffNeverShowInClassic) {
  BattleshipsGame game(Scripted(kFleet));
  game.Load();
  game.Continue();
  // Back to waiting for Continue, the state in which options may change.
  game.NewGame();
  game.setHelpingNumbers(false);
  game.Continue();
  // A hit, a miss and a sinking, so that no kind of shot brings the numbers back.
  for (const At at : {At{0, 0}, At{5, 5}, At{8, 0}, At{8, 1}}) game.ShootCell(at.row, at.column);
  for (int i = 0; i < kSide; ++i) EXPECT_FALSE(game.columnNumber(i).visible || game.rowNumber(i).visible) << i;
}

TEST_F(Started, TheSolutionShowsEveryShipAndClosesTheField) {
  shoot(0, 0);
  shoot(5, 5);
  EXPECT_EQ(game.Solution(), (Effects{shell::CaptionEffect("Solution")}));
  // The carrier's bow was painted as a hit and has to turn into its ship part too.
  for (const At at : ShipCells(game))
    EXPECT_EQ(game.cell(at.row, at.column).painted, game.cell(at.row, at.column).placed) << at.row << at.column;
  EXPECT_EQ(game.cell(5, 5).painted, kMiss);
  EXPECT_EQ(game.cell(6, 6).painted, kWater);
  EXPECT_FALSE(game.fieldEnabled());
  EXPECT_EQ(shoot(6, 6), Effects{});
  EXPECT_EQ(game.cell(6, 6).painted, kWater);
}

// The same fleet in the Twist variant, where a click sets or removes a mark and does not tell
// whether a ship is there.
class Twist : public Started {
 protected:
  Twist() : Started(Variant::Twist) {}
};

TEST_F(Twist, MarksToggleAndHitsLeftCountsDown) {
  EXPECT_TRUE(game.hitsLeftShown());
  // Marks are counted against the fleet's 17 cells, so one set on water lowers the number just as
  // well.
  EXPECT_EQ(game.hitsLeft(), 17);
  EXPECT_EQ(shoot(5, 5), Effects{});
  EXPECT_EQ(game.cell(5, 5).painted, kHit);
  EXPECT_EQ(game.cell(5, 5).shown, kWater);
  EXPECT_EQ(game.hitsLeft(), 16);
  shoot(5, 5);
  EXPECT_EQ(game.cell(5, 5).painted, kWater);
  EXPECT_EQ(game.hitsLeft(), 17);
  EXPECT_EQ(game.moves(), 2);
}

TEST_F(Twist, ALineTurnsRedWhenItsMarksMatchItsShipCells) {
  EXPECT_TRUE(game.columnNumber(9).red);  // no ship, no mark
  EXPECT_FALSE(game.rowNumber(8).red);
  EXPECT_EQ(game.rowNumber(8).count, 2);
  shoot(8, 0);
  shoot(8, 5);  // a wrong mark matches the count all the same
  EXPECT_TRUE(game.rowNumber(8).red);
  // One mark in a column without ship cells: too many, so no match.
  EXPECT_FALSE(game.columnNumber(5).red);
  // In the Twist the number is the line's ship cells and stays put; in Classic it falls with the
  // hits.
  EXPECT_EQ(game.rowNumber(8).count, 2);
}

TEST_F(Twist, AllLinesRedWithWrongMarksLeaveTheFullyMarkedShipsOutOfTheLegend) {
  // Fifteen right marks, leaving out (8, 1) and (9, 2).
  for (const At at : ShipCells(game))
    if (!(at.row == 8 && at.column == 1) && !(at.row == 9 && at.column == 2)) shoot(at.row, at.column);
  shoot(8, 2);
  EXPECT_TRUE(game.legendVisible(0));
  // The 17th mark evens out the lines: (8, 2) stands in for (8, 1) in row 8 and for (9, 2) in
  // column 2, while (9, 1) does so for row 9 and column 1.
  shoot(9, 1);
  for (int i = 0; i < kSide; ++i) EXPECT_TRUE(game.columnNumber(i).red && game.rowNumber(i).red) << i;
  EXPECT_TRUE(game.legendVisible(0));  // the patrol boat and the submarine stay
  EXPECT_TRUE(game.legendVisible(1));
  EXPECT_FALSE(game.legendVisible(2));
  EXPECT_FALSE(game.legendVisible(3));
  EXPECT_FALSE(game.legendVisible(4));
  // Matching lines do not win; the marks have to lie on the ships themselves.
  EXPECT_TRUE(game.inPlay());
  EXPECT_EQ(game.hitsLeft(), 0);

  // An 18th mark is refused.
  EXPECT_EQ(shoot(5, 5), (Effects{shell::WaitingSoundEffect(shell::SND_O_NO)}));
  EXPECT_EQ(game.cell(5, 5).painted, kWater);
  EXPECT_EQ(game.marks(), 17);

  // Moving the two wrong marks wins.
  shoot(8, 2);
  EXPECT_TRUE(game.legendVisible(2));  // the lines no longer match
  shoot(8, 1);
  shoot(9, 1);
  // The fleet is complete with this mark. The win brings the caption and the ovation, without the
  // sinking sound of Classic.
  EXPECT_EQ(shoot(9, 2), (Effects{shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_FALSE(game.inPlay());
  for (int type = 0; type < kShipCount; ++type) EXPECT_FALSE(game.legendVisible(type)) << type;
  // The field is closed now, so the click has no effect at all, not even the refusal sound.
  EXPECT_EQ(shoot(5, 5), Effects{});
}

}  // namespace
}  // namespace battleships
