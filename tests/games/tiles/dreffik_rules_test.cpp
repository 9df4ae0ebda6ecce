// Dreffik's rules without a window: the pieces and places a deal lays for every size and
// skill, the shifts that move the pieces and leave the places, the win, and that every deal
// can be solved.
#include "games/tiles/dreffik/dreffik_rules.h"

#include "shift_solver.h"

#include <gtest/gtest.h>

namespace dreffik {
namespace {

using D = ShiftDirection;

Effects Click() { return {shell::WaitingSoundEffect(shell::SND_CLICK)}; }

// Looks at the first cells entries alone; passing kMostCells instead takes in the part of the
// array that a smaller board does not use.
int Count(const Board& board, int cells, std::int16_t value) {
  int n = 0;
  for (int c = 0; c < cells; ++c) n += board[c] == value;
  return n;
}

TEST(DreffikCounts, WholeNumberShares) {
  struct Case {
    int side, easy, medium, hard;
  };
  // The numbers match the cell count divided by 8, 5 and 3 and rounded down: side 7 has 49 cells,
  // which gives 6, 9 and 16.
  const Case cases[] = {{4, 2, 3, 5},    {5, 3, 5, 8},    {6, 4, 7, 12},  {7, 6, 9, 16},
                        {8, 8, 12, 21}, {9, 10, 16, 27}, {10, 12, 20, 33}};
  for (const Case& c : cases) {
    EXPECT_EQ(PieceCount(c.side, Skill::Easy), c.easy) << c.side;
    EXPECT_EQ(PieceCount(c.side, Skill::Medium), c.medium) << c.side;
    EXPECT_EQ(PieceCount(c.side, Skill::Hard), c.hard) << c.side;
  }
}

TEST(DreffikDeal, PPiecesAndPPlacesNeverOnEachOtherInsideTheBoard) {
  for (int side = kFewestSide; side <= kMostSide; ++side)
    for (Skill skill : {Skill::Easy, Skill::Medium, Skill::Hard})
      for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << side << "x" << side << " skill " << static_cast<int>(skill) << " seed " << seed);
        shell::RandomSource random(seed);
        DreffikGame game(random);
        // Size and skill are set before the deal, which lays its pieces and places by them.
        game.setSide(side);
        game.setSkill(skill);
        EXPECT_EQ(game.newGame(), (Effects{shell::CaptionEffect("")})) << "never solved at the deal";
        const int cells = side * side, p = PieceCount(side, skill);
        EXPECT_EQ(game.pieceCount(), p);
        EXPECT_EQ(Count(game.pieces(), cells, kPiece), p);
        EXPECT_EQ(Count(game.places(), cells, kPlace), p);
        EXPECT_EQ(game.piecesOnPlaces(), 0);
        EXPECT_EQ(Count(game.pieces(), kMostCells, kPiece), p) << "nothing outside the board";
        EXPECT_EQ(Count(game.places(), kMostCells, kPlace), p);
        EXPECT_TRUE(game.optionsEnabled());
        EXPECT_FALSE(game.won());
      }
  // A game that has not been set up starts at 7 x 7 on Medium.
  DreffikGame game;
  EXPECT_EQ(game.side(), 7);
  EXPECT_EQ(game.skill(), Skill::Medium);
}

TEST(DreffikShift, PiecesMoveRoundTheirLinePlacesStayAndAnEmptyLineStillCounts) {
  DreffikGame game;
  game.setSide(5);
  game.newGame();
  Board pieces{}, places{};
  pieces.fill(kNoPiece);
  // Cells are counted row by row, five to a row, so 4 is row 0, column 4 and 20 is row 4, column
  // 0.
  pieces[4] = pieces[20] = kPiece;  // row 0's last cell, row 4's first
  places[12] = places[13] = kPlace;
  game.setPosition(pieces, places);
  EXPECT_EQ(game.pressArrow(D::Right, 0), Click());
  EXPECT_EQ(game.pieces()[0], kPiece) << "off the right end, in at the left";
  EXPECT_EQ(game.pieces()[4], kNoPiece);
  EXPECT_FALSE(game.optionsEnabled()) << "the first shift closes the options";
  // The first shift brought a piece to cell 0, so column 0 now holds two, at 0 and 20, and both
  // move with this one press.
  EXPECT_EQ(game.pressArrow(D::Up, 0), Click());
  EXPECT_EQ(game.pieces()[20], kPiece) << "row 0 goes to row 4; row 4's piece to row 3";
  EXPECT_EQ(game.pieces()[15], kPiece);
  EXPECT_EQ(game.pressArrow(D::Down, 3), Click()) << "a line without a piece";
  EXPECT_EQ(game.moves(), 3);
  EXPECT_EQ(game.places()[12], kPlace);
  // Cell 13 lies in column 3, the one just shifted down, and is still a place.
  EXPECT_EQ(game.places()[13], kPlace);
  // Rows run from 0 to 4 here; a line outside gives an empty list and leaves the count of moves
  // alone.
  EXPECT_TRUE(game.pressArrow(D::Left, 5).empty()) << "no row 5 on a 5 x 5 board";
  EXPECT_EQ(game.moves(), 3);
}

TEST(DreffikWin, EveryPlaceFilledShowsTheShiftsWithTheSmileyAndEndsTheGame) {
  DreffikGame game;
  game.setSide(4);
  game.newGame();
  Board pieces{}, places{};
  pieces.fill(kNoPiece);
  pieces[0] = pieces[6] = kPiece;
  // On a side of 4, cell 6 is row 1, column 2: Down takes its piece to 10, Up brings it back, and
  // Right on row 0 moves the other piece from 0 to 1, which fills both places with the third
  // shift.
  places[1] = places[6] = kPlace;  // one piece is home, the other one cell short
  game.setPosition(pieces, places);
  EXPECT_EQ(game.pieceCount(), 2);
  EXPECT_EQ(game.pressArrow(D::Down, 2), Click()) << "moves the home piece off its place";
  EXPECT_EQ(game.pressArrow(D::Up, 2), Click());
  EXPECT_EQ(game.pressArrow(D::Right, 0), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("M 3 :-)"),
                                              shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.won());
  // A won game returns no effects and counts no further shift until newGame().
  EXPECT_TRUE(game.pressArrow(D::Right, 0).empty()) << "the board waits for a new deal";
  EXPECT_EQ(game.moves(), 3);
  game.newGame();
  EXPECT_FALSE(game.won());
  EXPECT_TRUE(game.optionsEnabled());
}

// Every deal can be solved: the solver walks spare pieces onto the empty places one by one.
TEST(DreffikSolvable, EveryDealOfEverySizeAndSkillIsSolved) {
  for (int side = kFewestSide; side <= kMostSide; ++side)
    for (Skill skill : {Skill::Easy, Skill::Medium, Skill::Hard})
      for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(testing::Message() << side << "x" << side << " skill " << static_cast<int>(skill) << " seed " << seed);
        shell::RandomSource random(seed);
        DreffikGame game(random);
        game.setSide(side);
        game.setSkill(skill);
        game.newGame();
        // Read once: shifts move the pieces and leave the places, so the list holds through the
        // whole solution.
        std::vector<int> places;
        for (int c = 0; c < game.cellCount(); ++c)
          if (game.places()[c] == kPlace) places.push_back(c);
        // The solver gets the side and three functions, which show the pieces, press an arrow and
        // ask for the win. They hold game by reference, so the pieces are read anew at each call.
        tiles::test::ShiftSolver solver({side,
                                         [&game] {
                                           std::vector<bool> on(game.cellCount());
                                           for (int c = 0; c < game.cellCount(); ++c) on[c] = game.pieces()[c] == kPiece;
                                           return on;
                                         },
                                         [&game](D d, int line) { game.pressArrow(d, line); },
                                         [&game] { return game.won(); }});
        const int presses = solver.fill(places);
        EXPECT_TRUE(game.won());
        // A refused shift, after the win or off the board, is not counted as a move, so equal
        // numbers mean that the presses the solver reports all took effect.
        EXPECT_EQ(game.moves(), presses);
      }
}

}  // namespace
}  // namespace dreffik
