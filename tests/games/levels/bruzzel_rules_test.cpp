// Bruzzel's rules on level 1: the text reader, the layout it gives, the click rule with its
// refusals, the solving move, and the solution replay with its locks.
#include "games/levels/bruzzel/bruzzel_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bruzzel {
namespace {

using shell::Effect;
using shell::Effects;

// Draws the board as six strings, top row first, so that a whole position can be compared and read
// in a failure message.
std::vector<std::string> Grid(const Board& board) {
  std::vector<std::string> rows;
  for (int y = 0; y < kBoardSize; ++y) {
    std::string row;
    for (int x = 0; x < kBoardSize; ++x) {
      const int v = board.occupantAt(x, y);
      // Vehicles from 10 on take letters to keep one character for each cell: 9 gives '9' and 10
      // gives 'a'.
      row += v < 0 ? '.' : static_cast<char>(v < 10 ? '0' + v : 'a' + v - 10);
    }
    rows.push_back(row);
  }
  return rows;
}

// Kind and value must match in the same effect: a sound played in another way does not count.
bool Has(const Effects& effects, Effect::Kind kind, int sound) {
  for (const Effect& e : effects)
    if (e.kind == kind && e.value == sound) return true;
  return false;
}

// The dash tells a missing caption from an empty one.
std::string Caption(const Effects& effects) {
  for (const Effect& e : effects)
    if (e.kind == Effect::Kind::Caption) return e.text;
  return "-";
}

// Vehicle 0, the black car, stands in column 2 on rows 3 and 4; 'a' is vehicle 10, in column 5 on
// rows 1 and 2.
const std::vector<std::string> kLevel1Grid = {"1.6699", "1333.a", "1447.a", "..07..", "2207..", ".5588."};

TEST(BruzzelText, NumbersAreReadByPosition) {
  struct Case {
    std::string text;
    std::vector<int> numbers;  // up to and with the end mark
  };
  // Blanks after commas are optional, and a trailing comma adds no number: "4, " gives 4 and then
  // the end mark.
  const Case cases[] = {
      {"2, 3, 2, 4", {2, 3, 2, 4, kEndMark}},
      {"3,5, 3,2", {3, 5, 3, 2, kEndMark}},
      {"12, 3", {12, 3, kEndMark}},
      {"", {kEndMark}},
      {"4, ", {4, kEndMark}},
  };
  for (const Case& c : cases)
    for (std::size_t k = 0; k < c.numbers.size(); ++k)
      EXPECT_EQ(NumberAt(c.text, static_cast<int>(k)), c.numbers[k]) << '"' << c.text << "\" number " << k;
}

TEST(BruzzelText, LevelOneLaysOutElevenVehicles) {
  const Board board(ReadVehicles(BruzzelLevels()[0]));
  EXPECT_EQ(board.vehicles().size(), 11u);
  EXPECT_EQ(Grid(board), kLevel1Grid);
  // Cells outside the board answer -2 on either axis; y 6 is the first row below it.
  EXPECT_EQ(board.occupantAt(-1, 0), -2);
  EXPECT_EQ(board.occupantAt(0, 6), -2);
  EXPECT_EQ(ReadSteps(BruzzelSolutions()[0]).size(), 13u);
}

TEST(BruzzelPictures, EachCellShowsItsRole) {
  struct Case {
    int vehicle;
    Vehicle v;
    std::vector<int> pictures;  // from the first end on
  };
  // The picture depends on length, direction and the cell's place in the vehicle. Vehicle 0 has
  // pictures of its own only when upright; lying flat it gets 1 and 2 like any other car.
  const Case cases[] = {
      {3, {1, 1, 2, 1}, {1, 2}},          {3, {1, 1, 1, 2}, {3, 4}},         {0, {2, 3, 2, 4}, {5, 6}},
      {0, {2, 3, 3, 3}, {1, 2}},          {4, {0, 5, 2, 5}, {7, 8, 9}},      {4, {5, 0, 5, 2}, {10, 11, 12}},
      {2, {2, 4, 2, 3}, {0, 0}},  // ends swapped: not drawn
  };
  for (const Case& c : cases)
    for (std::size_t k = 0; k < c.pictures.size(); ++k)
      EXPECT_EQ(VehiclePicture(c.vehicle, c.v, static_cast<int>(k)), c.pictures[k]) << c.vehicle << " cell " << k;
}

class BruzzelGameTest : public ::testing::Test {
 protected:
  BruzzelGameTest() { game.goToLevel(1); }
  // The player's click that makes a replay step: the vehicle's other end.
  Effects playStep(const Cell& step) {
    for (const Vehicle& v : game.board().vehicles()) {
      // A replay step names the end the vehicle moves away from, while a click names the end it
      // moves towards. For vehicle 8 on (3, 5) and (4, 5), step (3, 5) becomes a click on (4, 5),
      // and both move it right.
      if (step == Cell{v.x1, v.y1}) return game.click(v.x2, v.y2);
      if (step == Cell{v.x2, v.y2}) return game.click(v.x1, v.y1);
    }
    ADD_FAILURE() << "no vehicle ends on " << step.x << "," << step.y;
    return {};
  }
  Effects solveByHand() {
    Effects last;
    for (const Cell& step : ReadSteps(BruzzelSolutions()[0])) last = playStep(step);
    return last;
  }
  // Must stay declared before game, whose initializer uses it.
  shell::RandomSource random{1};
  BruzzelGame game{random};
};

TEST_F(BruzzelGameTest, RefusedClicksChangeNothing) {
  struct Case {
    const char* why;
    int x, y;
  };
  const Case cases[] = {
      {"the car's top faces vehicle 4", 2, 3}, {"a truck's middle cell", 0, 1}, {"a truck's end at the edge", 0, 0},
      {"a truck's end facing vehicle 1", 1, 1}, {"a car's end at the edge", 5, 1}, {"an empty cell", 4, 1},
      {"off the board", 6, 0},
  };
  // All clicks go to one game, so each case also relies on the ones before it having changed
  // nothing.
  for (const Case& c : cases) {
    EXPECT_TRUE(game.click(c.x, c.y).empty()) << c.why;
    EXPECT_EQ(Grid(game.board()), kLevel1Grid) << c.why;
    EXPECT_EQ(game.moveCount(), 0) << c.why;
  }
}

TEST_F(BruzzelGameTest, AClickMovesTheVehicleTowardsTheClickedEnd) {
  const Effects effects = game.click(4, 5);
  EXPECT_EQ(effects, Effects{shell::SoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(game.board().vehicles()[8], (Vehicle{4, 5, 5, 5}));
  // Vehicle 8 now covers (4, 5) and (5, 5), so the same cell has become its left end. Going back
  // counts as a second move.
  EXPECT_EQ(game.moveCount(), 1);
  // Its back end now: the car goes back where it came from.
  game.click(4, 5);
  EXPECT_EQ(Grid(game.board()), kLevel1Grid);
  EXPECT_EQ(game.moveCount(), 2);
}

TEST_F(BruzzelGameTest, TheSolvingMoveLocksTheBoardUntilALevelStarts) {
  const Effects last = solveByHand();
  // The last move brings the ovation in place of the usual click.
  EXPECT_EQ(Caption(last), "L 1 :-)");
  EXPECT_TRUE(Has(last, Effect::Kind::SoundAndWait, shell::SND_OVATION));
  EXPECT_FALSE(Has(last, Effect::Kind::Sound, shell::SND_CLICK));
  EXPECT_EQ(game.moveCount(), 13);
  EXPECT_EQ(game.board().vehicles()[0], (Vehicle{2, 0, 2, 1}));

  const auto solved = Grid(game.board());
  // Only a new start of the level, here by retry(), makes the board take clicks again.
  EXPECT_TRUE(game.click(3, 5).empty());
  EXPECT_EQ(Grid(game.board()), solved);

  EXPECT_EQ(Caption(game.retry()), "L 1");
  EXPECT_EQ(Grid(game.board()), kLevel1Grid);
  EXPECT_EQ(game.moveCount(), 0);
  EXPECT_FALSE(game.click(4, 5).empty());
}

TEST_F(BruzzelGameTest, TheReplaySolvesQuietlyAndLeavesTheBoardLocked) {
  solveByHand();  // even right after the player's own solve
  EXPECT_EQ(Caption(game.showSolution()), "L 1");
  EXPECT_EQ(Grid(game.board()), kLevel1Grid);
  EXPECT_EQ(game.moveCount(), 0);
  std::vector<int> carTops;
  // Each round tries the locked commands before it steps, so they are refused at every stage of
  // the replay, its start included.
  while (game.replaying()) {
    EXPECT_TRUE(game.click(4, 5).empty());
    EXPECT_TRUE(game.retry().empty());  // level commands are refused meanwhile
    EXPECT_TRUE(game.showSolution().empty());
    EXPECT_TRUE(game.replayStep().empty());  // no sound, no smiley
    carTops.push_back(game.board().vehicles()[0].y1);
  }
  // One entry for each of the 13 steps: ten moves clear the way while the car's top stays on row
  // 3, then the car goes up to rows 2, 1 and 0.
  EXPECT_EQ(carTops, (std::vector<int>{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 1, 0}));
  EXPECT_EQ(game.moveCount(), 13);
  // The car is at the exit, but a replay does not count as solving. The lock stays on even so,
  // until retry().
  EXPECT_FALSE(game.solved());
  EXPECT_TRUE(game.click(3, 5).empty());
  EXPECT_EQ(game.moveCount(), 13);
  game.retry();
  EXPECT_EQ(game.moveCount(), 0);
  EXPECT_FALSE(game.click(4, 5).empty());
}

TEST(BruzzelReplay, AStepThatMovesNothingStillCounts) {
  TextTable levels, solutions;
  // Filling the whole table gives the same layout whichever level the game starts on.
  levels.fill(BruzzelLevels()[0]);
  // (4, 1) is an empty cell, (0, 2) the end of a truck that stands at the top edge, then vehicle 8
  // moves right.
  solutions.fill("4,1, 0,2, 3,5");
  shell::RandomSource random{1};
  BruzzelGame game(random, levels, solutions);
  game.showSolution();
  game.replayStep();
  game.replayStep();
  // Both steps are used up and counted though nothing has moved, so the third one read is 3,5.
  EXPECT_EQ(Grid(game.board()), kLevel1Grid);
  EXPECT_EQ(game.moveCount(), 2);
  game.replayStep();
  EXPECT_EQ(game.board().vehicles()[8], (Vehicle{4, 5, 5, 5}));
  EXPECT_FALSE(game.replaying());
}

}  // namespace
}  // namespace bruzzel
