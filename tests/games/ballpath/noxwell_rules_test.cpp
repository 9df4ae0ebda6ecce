// Noxwell's rules driven click by click and step by step (each step stands for the window's
// 50 ms): the directions, selecting, the slide and its sounds, level 1 played to its solved
// caption, level commands during a slide, and every shipped level checked and solved.
#include "games/ballpath/noxwell/noxwell_rules.h"
#include "games/ballpath/noxwell/noxwell_search.h"

#include "support/level_witnesses.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace noxwell {
namespace {

using shell::Effects;

// Plays Noxwell through its two inputs, ClickCell and SlideStep, with no window or timer. Send
// turns one move into a selecting click, a directing click and the steps that follow, and Play
// does the same for a Move. The single-rule tests use level 1 or small boards built by Board,
// while the stored solutions and the search's own answers are both replayed through Play, so they
// are judged by the game's rules and not by the search's. Effects are gathered in order along the
// way, since sounds and captions are how a slide reports its end.
const std::vector<std::string> kSolutions = {
#include "data/noxwell/solutions.inc"
};

struct Slide {
  int steps = 0;  // SlideStep calls after the sending click until the slide ended
  Effects effects;
};

// Selects the ball, clicks the cell that sends it, and steps until the slide ends.
Slide Send(NoxwellGame& game, Cell ball, Cell towards) {
  // The ball must not be selected already: a second click on a selected ball deselects it, and the
  // next click would then send nothing.
  game.ClickCell(ball.row, ball.column);
  // The directing click makes the first step itself, so its effects come first and the count
  // starts at 0. A ball that is blocked or enters its home at once never slides and keeps 0 steps.
  Slide slide{0, game.ClickCell(towards.row, towards.column)};
  while (game.sliding()) {
    const Effects more = game.SlideStep();
    slide.effects.insert(slide.effects.end(), more.begin(), more.end());
    ++slide.steps;
  }
  return slide;
}

Slide Play(NoxwellGame& game, const Move& move) {
  // The neighbouring cell is enough to give the direction, even if it holds a wall or a home. If
  // it held another ball, the click would select that ball instead of sending this one.
  return Send(game, move.ball, {move.ball.row + move.direction.row, move.ball.column + move.direction.column});
}

std::vector<int> Sounds(const Effects& effects) {
  std::vector<int> sounds;
  for (const shell::Effect& e : effects)
    if (e.kind == shell::Effect::Kind::Sound) sounds.push_back(e.value);
  return sounds;
}

// A board of empty cells with the codes given at (row, column).
Codes Board(std::initializer_list<std::array<int, 3>> cells) {
  // The braces zero the whole board, and 0 is the code of an empty cell, so only the listed cells
  // need a value.
  Codes codes{};
  for (const auto& [row, column, code] : cells) codes[static_cast<std::size_t>(IndexOf(row, column))] = static_cast<std::int16_t>(code);
  return codes;
}

class NoxwellRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { game.startLevel(1); }
  NoxwellGame game;
};

TEST(NoxwellDirections, FollowTheLargerOffsetAndGoSidewaysOnEqualOnes) {
  struct Case {
    Cell to;
    // From 6,6 the cell 9,7 is 3 rows and 1 column away, so the rows win and the way is down. 7,7
    // is 1 and 1, a tie, so the columns decide and it is right. The ball's own cell has no offset
    // at all and counts as left.
    Step way;
  } const cases[] = {{{9, 7}, kDown}, {{7, 7}, kRight}, {{5, 5}, kLeft}, {{6, 2}, kLeft}, {{2, 6}, kUp}, {{6, 6}, kLeft}};
  for (const Case& c : cases) EXPECT_EQ(DirectionOf({6, 6}, c.to), c.way) << c.to.row << "," << c.to.column;
}

TEST_F(NoxwellRulesTest, LevelOneHoldsItsFiveKindsOfCodeWhereItsTableSays) {
  const Codes& board = game.board();
  EXPECT_EQ(game.at(5, 7), 10);
  EXPECT_EQ(game.at(6, 6), 4);
  EXPECT_EQ(game.at(7, 10), 9);
  EXPECT_EQ(game.at(9, 8), 3);
  EXPECT_EQ(game.at(10, 5), 0);
  EXPECT_EQ(game.at(10, 6), kWall);
  EXPECT_EQ(std::count(board.begin(), board.end(), kWall), 18);
  // The 22 cells in use are the 18 walls plus two balls and two homes. The pairs 4 with 10 and 3
  // with 9 show that a home's code is its ball's plus 6.
  EXPECT_EQ(std::count(board.begin(), board.end(), 0), 256 - 22);
}

TEST_F(NoxwellRulesTest, ClicksSelectReselectAndDeselectWithoutMovingAnything) {
  struct Case {
    Cell click;
    SlideState state;
    Cell selected;
  } const steps[] = {
      {{6, 7}, SlideState::Idle, kNoCell},       // empty, nothing selected
      {{5, 7}, SlideState::Idle, kNoCell},       // a home
      {{5, 5}, SlideState::Idle, kNoCell},       // a wall
      {{6, 6}, SlideState::Selected, {6, 6}},    // the red ball
      {{9, 8}, SlideState::Selected, {9, 8}},    // the blue one takes the mark
      {{9, 8}, SlideState::Idle, kNoCell},       // and gives it up again
      {{6, 6}, SlideState::Selected, {6, 6}},
  };
  const Codes start = game.board();
  for (const Case& c : steps) {
    EXPECT_TRUE(game.ClickCell(c.click.row, c.click.column).empty());
    EXPECT_EQ(game.state(), c.state) << c.click.row << "," << c.click.column;
    EXPECT_EQ(game.selected(), c.selected);
  }
  // The selection is kept apart from the board, so marking a ball must not alter any cell code.
  EXPECT_EQ(game.board(), start);
}

TEST_F(NoxwellRulesTest, ABallTravellingKCellsTakesKStepsAndStopsWithAClick) {
  // Red from 6,6 right: three cells to 6,9, stopped by the wall at 6,10.
  game.ClickCell(6, 6);
  EXPECT_TRUE(game.ClickCell(6, 7).empty());
  EXPECT_EQ(game.at(6, 7), 4) << "the first step comes with the click";
  EXPECT_TRUE(game.sliding());
  EXPECT_EQ(game.SlideStep(), Effects{});
  EXPECT_EQ(game.at(6, 8), 4);
  EXPECT_EQ(game.SlideStep(), Effects{});
  EXPECT_EQ(game.at(6, 9), 4);
  EXPECT_EQ(game.moving(), (Cell{6, 9}));
  // Three cells take three SlideStep calls although the click made the first move: two calls move
  // the ball to 6,8 and 6,9, and the third finds the wall and ends the slide with the sound.
  EXPECT_EQ(Sounds(game.SlideStep()), std::vector<int>{shell::SND_CLICK});
  EXPECT_EQ(game.state(), SlideState::Idle);
  EXPECT_EQ(game.moving(), kNoCell);
  EXPECT_EQ(game.direction(), kNoStep);
  EXPECT_EQ(game.at(6, 6) + game.at(6, 7) + game.at(6, 8), 0);
}

TEST_F(NoxwellRulesTest, ABallAgainstAnObstacleClicksAtOnceAndIsNoLongerSelected) {
  game.ClickCell(6, 6);
  // 2,6 lies four rows up in the same column, so the way is up even though the clicked cell is far
  // off. The ball cannot move, so the sound comes with the click and no slide begins.
  EXPECT_EQ(Sounds(game.ClickCell(2, 6)), std::vector<int>{shell::SND_CLICK}) << "the wall above";
  EXPECT_EQ(game.state(), SlideState::Idle);
  EXPECT_EQ(game.at(6, 6), 4);
  EXPECT_EQ(game.ClickCell(9, 9), Effects{}) << "the next click on a cell that is no ball does nothing";
  EXPECT_EQ(game.state(), SlideState::Idle);
}

TEST_F(NoxwellRulesTest, HomesStopOtherColoursAndTakeTheirOwnAfterAnyRunLeavingTheHome) {
  // Row 3: a blue ball, two empty cells, a red home, then a blue ball at 3,8 and its home at 3,12.
  game.setBoard(Board({{3, 2, 3}, {3, 5, 10}, {3, 8, 3}, {3, 12, 9}, {4, 1, 3}, {4, 2, 9}}));
  Slide stopped = Send(game, {3, 2}, {3, 3});
  // The click moves the ball to 3,3, the first step to 3,4, and the second meets the red home and
  // stops it there.
  EXPECT_EQ(stopped.steps, 2);
  EXPECT_EQ(Sounds(stopped.effects), std::vector<int>{shell::SND_CLICK});
  EXPECT_EQ(game.at(3, 4), 3);
  EXPECT_EQ(game.at(3, 5), 10);
  Slide home = Send(game, {3, 8}, {3, 9});
  // The click moves the ball to 3,9, two steps bring it to 3,11, and the third takes it into its
  // home, leaving 3,11 empty.
  EXPECT_EQ(home.steps, 3);
  EXPECT_EQ(Sounds(home.effects), std::vector<int>{shell::SND_BOTTLE});
  EXPECT_EQ(game.at(3, 11), 0);
  EXPECT_EQ(game.at(3, 12), 9) << "the home stays for more balls";
  Slide next = Send(game, {4, 1}, {4, 5});
  EXPECT_EQ(Sounds(next.effects), std::vector<int>{shell::SND_BOTTLE}) << "right next to its home: at once";
  EXPECT_EQ(next.steps, 0);
  // The first blue ball still rests at 3,4, so two homecomings do not finish the board.
  EXPECT_FALSE(game.solved()) << "a ball is left";
}

TEST_F(NoxwellRulesTest, ASlideThatWouldLeaveTheGridEndsSilentlyAtItsEdge) {
  game.setBoard(Board({{2, 3, 1}, {9, 9, 7}}));
  const Slide slide = Send(game, {2, 3}, {1, 3});
  // The click moves the ball to row 1, the first step to row 0, and the second finds no row beyond
  // and ends the slide without a sound, unlike a stop at a wall.
  EXPECT_EQ(slide.steps, 2);
  EXPECT_TRUE(slide.effects.empty());
  EXPECT_EQ(game.at(0, 3), 1);
  EXPECT_EQ(game.state(), SlideState::Idle);
}

TEST_F(NoxwellRulesTest, LevelOneIsSolvedBySevenMovesWithTwoHomecomingsAndTheOvation) {
  // The order matters: red must rest at 6,9 first, because it is what stops blue at 7,9 on its way
  // up, in line with the blue home at 7,10. Once blue is home, red can run down column 9 and round
  // to its own home at 5,7.
  const Move moves[] = {{{6, 6}, kRight}, {{9, 8}, kRight}, {{9, 9}, kUp}, {{7, 9}, kRight},
                        {{6, 9}, kDown},  {{9, 9}, kLeft},  {{9, 7}, kUp}};
  // kNoCell marks the moves that end in a home, where the ball leaves the board and there is no
  // resting cell to check.
  const Cell rests[] = {{6, 9}, {9, 9}, {7, 9}, kNoCell, {9, 9}, {9, 7}, kNoCell};
  std::vector<int> sounds;
  Effects last;
  for (std::size_t i = 0; i < std::size(moves); ++i) {
    ASSERT_FALSE(game.solved()) << "move " << i + 1;
    last = Play(game, moves[i]).effects;
    const std::vector<int> s = Sounds(last);
    sounds.insert(sounds.end(), s.begin(), s.end());
    if (!(rests[i] == kNoCell)) {
      EXPECT_TRUE(IsBall(game.at(rests[i].row, rests[i].column))) << "move " << i + 1;
    }
  }
  // Seven moves give eight sounds: 9 for each stop, 1 for each homecoming, and 8 added after the
  // last homecoming because it solves the level.
  const std::vector<int> expected = {9, 9, 9, 1, 9, 9, 1, 8};
  EXPECT_EQ(sounds, expected);
  EXPECT_TRUE(shell_test::ShowsCaption(last, "L 1 :-)"));
  EXPECT_TRUE(game.AllBallsHome());
  EXPECT_TRUE(game.solved());
}

TEST_F(NoxwellRulesTest, ALevelCommandDuringASlideShowsTheLevelWholeAndTheSlideTakesNoFurtherStep) {
  for (const auto command : {&NoxwellGame::retry, &NoxwellGame::nextLevel}) {
    game.startLevel(1);
    game.ClickCell(6, 6);
    game.ClickCell(6, 7);
    ASSERT_TRUE(game.sliding());
    (game.*command)();
    // Looked up after the command, because nextLevel changes the level number while retry keeps
    // it.
    const Codes table = LevelTable()[static_cast<std::size_t>(game.level() - 1)];
    EXPECT_EQ(game.board(), table);
    EXPECT_EQ(game.state(), SlideState::Idle);
    // Stands for a step that arrives after the command: it must neither move a ball nor change the
    // fresh board.
    EXPECT_EQ(game.SlideStep(), Effects{});
    EXPECT_EQ(game.board(), table);
    EXPECT_EQ(game.ClickCell(6, 7), Effects{});
  }
}

TEST_F(NoxwellRulesTest, AClickDuringASlideIsIgnored) {
  game.ClickCell(6, 6);
  game.ClickCell(6, 7);
  EXPECT_EQ(game.ClickCell(9, 8), Effects{});
  EXPECT_TRUE(game.sliding());
  // A ball gives up its selection when its slide begins; moving() tells where it is from then on.
  EXPECT_EQ(game.selected(), kNoCell);
}

TEST(NoxwellLevels, KeepTheRulesOfTheSet) {
  int balls = 0, wallless = 0;
  for (std::size_t n = 0; n < LevelTable().size(); ++n) {
    const Codes& level = LevelTable()[n];
    EXPECT_EQ(CheckLevel(level), "") << "level " << n + 1;
    balls += static_cast<int>(std::count_if(level.begin(), level.end(), [](int code) { return IsBall(code); }));
    if (std::count(level.begin(), level.end(), kWall) == 0) ++wallless;
  }
  // These totals pin the level table as a whole, so a level edited by mistake shows here even if
  // it still passes CheckLevel.
  EXPECT_EQ(balls, 239);
  EXPECT_EQ(wallless, 2);
}

TEST(NoxwellLevels, TheCheckFindsEachBrokenRule) {
  struct Case {
    Codes level;
    const char* fault;
  } const cases[] = {
      {Board({{5, 5, 1}, {5, 6, 7}, {8, 8, 1}}), "a ball can leave"},  // nothing round them
      {Board({{0, 4, 13}, {5, 5, 1}, {5, 6, 7}}), "a margin cell"},
      {Board({{5, 5, 1}, {5, 6, 7}, {6, 6, 14}}), "code 14"},
      {Board({{5, 5, 2}, {5, 6, 7}, {5, 7, 1}}), "colour 2 has no home"},
      {Board({{4, 5, 13}, {6, 5, 13}, {5, 4, 13}, {5, 6, 7}, {5, 5, 1}}), "1 balls"},
  };
  // Only a part of the message is compared, so its wording around the fault may change without
  // breaking the test.
  for (const Case& c : cases) EXPECT_NE(CheckLevel(c.level).find(c.fault), std::string::npos) << c.fault << ": " << CheckLevel(c.level);
  EXPECT_EQ(CheckLevel(LevelTable()[0]), "");
}

TEST(NoxwellLevels, EveryLevelIsSolvedByItsStoredMoves) {
  NoxwellGame game;
  EXPECT_TRUE(shell_test::WitnessesSolveEveryLevel<NoxwellGame>(
      game, kSolutions,
      {.validate = [](const NoxwellGame&, int level) { return CheckLevel(LevelTable()[static_cast<std::size_t>(level - 1)]); },
       .play = [](NoxwellGame& g, const std::string& text) {
         Move move;
         // A text that does not parse, or that names a cell without a ball, plays nothing. Without
         // this check Send's first click would select nothing and its second could select some
         // other ball.
         if (!ParseMove(text, move) || !IsBall(g.at(move.ball.row, move.ball.column))) return Effects{};
         return Play(g, move).effects;
       },
       .split = {}}));
}

TEST(NoxwellLevels, TheSearchSolvesEveryLevelItSettlesUnderASmallCap) {
  constexpr std::size_t kCap = 20000;
  // The levels whose every position the search visits under the cap; the others' stored moves
  // prove them.
  const std::set<int> settling = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21,
                                  22, 23, 24, 26, 28, 29, 31, 34, 36, 40, 48, 49, 50, 52, 53, 54, 55, 56, 57};
  NoxwellGame game;
  for (int n = 1; n <= kLevelCount; ++n) {
    const SearchResult found = Solve(LevelTable()[static_cast<std::size_t>(n - 1)], kCap);
    // Only the listed levels are required to settle. Another level that settles is not an error,
    // and its solution is replayed as well.
    if (settling.count(n)) EXPECT_TRUE(found.settled) << "level " << n << " no longer settles under the cap";
    if (!found.settled) continue;
    // Settled with no moves means the search has proved that there is no solution, so this stops
    // the test.
    ASSERT_FALSE(found.moves.empty()) << "level " << n << " has no solution";
    game.startLevel(n);
    Effects last;
    // Only the last move's effects are kept, because the solved caption has to come with the move
    // that finishes the level.
    for (const Move& m : found.moves) last = Play(game, m).effects;
    EXPECT_TRUE(shell_test::ShowsCaption(last, "L " + std::to_string(n) + " :-)")) << "level " << n;
  }
}

TEST(NoxwellSearch, ProvesALevelWithoutASolutionAndReadsItsOwnMoves) {
  // The ball can only run between the walls of its row: its home lies out of reach.
  const Codes stuck = Board({{4, 4, 13}, {4, 5, 13}, {4, 6, 13}, {5, 3, 13}, {5, 4, 1}, {5, 7, 13},
                             {6, 4, 13}, {6, 5, 8}, {6, 6, 13}, {10, 10, 7}});
  const SearchResult none = Solve(stuck, 1000);
  EXPECT_TRUE(none.settled);
  EXPECT_TRUE(none.moves.empty());
  // A cap of 2 is too small for level 1, which is solvable: an unsettled result says nothing about
  // whether a solution exists.
  const SearchResult capped = Solve(LevelTable()[0], 2);
  EXPECT_FALSE(capped.settled);
  Move move;
  ASSERT_TRUE(ParseMove("12,3U", move));
  EXPECT_EQ(move, (Move{{12, 3}, kUp}));
  EXPECT_EQ(MoveText(move), "12,3U");
  // In turn: nothing at all, no column, no row, an unknown direction letter, and a row that is not
  // a number.
  for (const char* bad : {"", "3U", ",3U", "1,2X", "a,2L"}) EXPECT_FALSE(ParseMove(bad, move)) << bad;
}

}  // namespace
}  // namespace noxwell
