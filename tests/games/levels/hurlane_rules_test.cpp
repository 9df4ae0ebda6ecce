// Hurlane's rules on small fixture boards: selecting, sliding, the history and its restart,
// both kinds of markers with the search's tie-breaks, and the solved test on level 1 and on
// interchangeable atoms.
#include "games/levels/hurlane/hurlane_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hurlane {
namespace {

// A level from up to 15 board rows (each padded with "." to 15 characters, missing rows
// empty) and its target rows.
std::string Level(const std::vector<std::string>& rows, const std::vector<std::string>& target) {
  std::string text = "atom_1=1-c!";
  for (int r = 0; r < kSide; ++r) {
    std::string row = r < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(r)] : "";
    row.resize(kSide, '.');
    text += (r < 10 ? "feld_0" : "feld_") + std::to_string(r) + "=" + row + "!";
  }
  for (std::size_t k = 0; k < target.size(); ++k) text += "mole_" + std::to_string(k) + "=" + target[k] + "!";
  return text;
}

CGame Loaded(const std::string& level) {
  CGame game(LevelTable{level});
  EXPECT_TRUE(game.NewLevel());
  return game;
}

int Cell(int row, int column) { return row * kSide + column + 1; }

// The marker characters of a marked board, as (cell, character), in cell order.
std::vector<std::pair<int, char>> Markers(const std::string& marked, const std::string& board) {
  std::vector<std::pair<int, char>> found;
  for (int p = 1; p <= kCells; ++p)
    if (marked[static_cast<std::size_t>(p - 1)] != board[static_cast<std::size_t>(p - 1)])
      found.push_back({p, marked[static_cast<std::size_t>(p - 1)]});
  return found;
}

TEST(HurlaneLevelText, ItemsReadUpToTheirMarkOrTheEnd) {
  const std::string level = "atom_1=1-c!feld_00=abc!mole_0=12";
  EXPECT_EQ(LevelItem(level, "atom_1"), "1-c");
  EXPECT_EQ(LevelItem(level, "feld_00"), "abc");
  EXPECT_EQ(LevelItem(level, "mole_0"), "12") << "the last item may lack its mark";
  EXPECT_EQ(LevelItem(level, "mole_1"), "");
  EXPECT_EQ(LevelItem("mole_0", "mole_0"), "") << "a key at the very end";
}

TEST(HurlaneLevelText, LevelOneReadsItsAtomsBoardAndSolution) {
  CGame game;
  ASSERT_TRUE(game.NewLevel());
  EXPECT_EQ(game.definition('2'), "3-cg");
  EXPECT_EQ(game.definition('4'), "");
  EXPECT_EQ(game.board().size(), static_cast<std::size_t>(kCells));
  EXPECT_EQ(game.strSolution(), "123............");
  EXPECT_EQ(game.selected(), Cell(5, 4)) << "the first atom with an empty neighbour: the O";
  EXPECT_FALSE(game.IsSolved());
}

TEST(HurlaneLevelText, ALevelWithoutAMovableAtomIsNotPresent) {
  for (const std::string& level : {std::string(), Level({"###", "#1#", "###"}, {"1"})}) {
    CGame game(LevelTable{level});
    EXPECT_FALSE(game.NewLevel());
    EXPECT_FALSE(game.bGamePresent());
  }
}

TEST(HurlaneMoves, SelectingKeepsTheOldSelectionUnlessTheCellHoldsAMovableAtom) {
  // The 1 at (1,1) can move right; the 1 at (3,1) is boxed in.
  CGame game = Loaded(Level({"#####", "#1..#", "#####", "#1#", "###"}, {"11"}));
  ASSERT_EQ(game.selected(), Cell(1, 1));
  const struct {
    int cell;
    bool taken;
  } cases[] = {{Cell(3, 1), false}, {Cell(0, 0), false}, {Cell(1, 2), false}, {0, false}, {kCells + 5, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(game.SelectAtom(c.cell), c.taken) << c.cell;
    EXPECT_EQ(game.selected(), Cell(1, 1)) << c.cell;
  }
}

TEST(HurlaneMoves, ABlockedMoveAddsNoEntryAndASlideStopsAtTheObstacle) {
  CGame game = Loaded(Level({"######", "#1..2#", "#.####", "#.#", "###"}, {"12"}));
  EXPECT_FALSE(game.MoveAtom(kUp));
  EXPECT_FALSE(game.MoveAtom(kLeft));
  EXPECT_EQ(game.nScore(), 0);
  ASSERT_TRUE(game.MoveAtom(kRight));
  EXPECT_EQ(game.nScore(), 1);
  EXPECT_EQ(game.selected(), Cell(1, 3)) << "the moved atom stays selected at its end";
  EXPECT_EQ(CellOf(game.board(), Cell(1, 1)), '.');
  EXPECT_EQ(CellOf(game.board(), Cell(1, 3)), '1');
  EXPECT_TRUE(game.IsSolved());
}

TEST(HurlaneMoves, RestartReturnsToTheSelectionMadeBeforeTheFirstMove) {
  CGame game = Loaded(Level({"######", "#1...#", "#....#", "#...2#", "######"}, {"12"}));
  ASSERT_TRUE(game.SelectAtom(Cell(3, 4)));
  const std::string start = game.board();
  ASSERT_TRUE(game.MoveAtom(kUp));
  ASSERT_TRUE(game.SelectAtom(Cell(1, 1)));
  ASSERT_TRUE(game.MoveAtom(kDown));
  game.RestartLevel();
  EXPECT_EQ(game.nScore(), 0);
  EXPECT_EQ(game.board(), start);
  EXPECT_EQ(game.selected(), Cell(3, 4));
  ASSERT_TRUE(game.MoveAtom(kLeft));  // overwrites the old entry 1
  EXPECT_EQ(game.nScore(), 1);
  EXPECT_EQ(CellOf(game.board(), Cell(1, 4)), '.');
}

TEST(HurlaneMoves, TheHistoryGoesPastAThousandMoves) {
  CGame game = Loaded(Level({"#####", "#1..#", "#####"}, {"1"}));
  for (int k = 0; k < 1205; ++k) ASSERT_TRUE(game.MoveAtom(k % 2 == 0 ? kRight : kLeft)) << k;
  EXPECT_EQ(game.nScore(), 1205);
  EXPECT_EQ(game.selected(), Cell(1, 3));
  game.RestartLevel();
  EXPECT_EQ(game.selected(), Cell(1, 1));
}

TEST(HurlaneMoves, TheFieldsEdgesCountAsWalls) {
  // An atom in the corner of an open field, and one at a row's end, whose right neighbour
  // would otherwise be the next row's first cell.
  std::vector<std::string> rows(kSide, std::string(kSide, '.'));
  rows[0][0] = '1';
  rows[5][14] = '1';
  CGame game = Loaded(Level(rows, {"11"}));
  ASSERT_TRUE(game.SelectAtom(Cell(0, 0)));
  EXPECT_FALSE(game.MoveAtom(kUp));
  EXPECT_FALSE(game.MoveAtom(kLeft));
  ASSERT_TRUE(game.MoveAtom(kRight));
  EXPECT_EQ(game.selected(), Cell(0, 14));
  ASSERT_TRUE(game.SelectAtom(Cell(5, 14)));
  EXPECT_FALSE(game.MoveAtom(kRight));
  ASSERT_TRUE(game.MoveAtom(kDown));
  EXPECT_EQ(game.selected(), Cell(14, 14));
  EXPECT_EQ(Markers(game.ArrowBoard(), game.board()), (std::vector<std::pair<int, char>>{{Cell(13, 14), 'U'}, {Cell(14, 13), 'L'}}));
}

// Markers are listed in cell order.
TEST(HurlaneMarkers, ArrowsMarkEachOpenNeighbourWithItsDirection) {
  const struct {
    std::vector<std::string> rows;
    std::vector<std::pair<int, char>> arrows;
  } cases[] = {
      {{"##.##", "#.1.#", "##.##", "#####"},
       {{Cell(0, 2), 'U'}, {Cell(1, 1), 'L'}, {Cell(1, 3), 'R'}, {Cell(2, 2), 'D'}}},
      {{"####", "#..#", "#.1#", "####"}, {{Cell(1, 2), 'U'}, {Cell(2, 1), 'L'}}},
  };
  for (const auto& c : cases) {
    CGame game = Loaded(Level(c.rows, {"1"}));
    const std::string marked = game.ArrowBoard();
    const auto found = Markers(marked, game.board());
    EXPECT_EQ(found, c.arrows);
  }
}

TEST(HurlaneMarkers, NumbersGiveShortestPathsButNeverTheAtomsOwnCell) {
  // From (1,1): right ends at (1,5), down at (5,1); from either the other corners follow, and
  // two slides lead back to the start, which still gets no mark.
  CGame game = Loaded(Level({"#######", "#1....#", "#.....#", "#.....#", "#.....#", "#.....#", "#######"}, {"1"}));
  const std::string marked = game.NumberBoard();
  EXPECT_EQ(CellOf(marked, Cell(1, 1)), '1');
  EXPECT_EQ(game.PathTo(Cell(1, 1)), "");
  EXPECT_EQ(game.PathTo(Cell(1, 5)), "R");
  EXPECT_EQ(game.PathTo(Cell(5, 1)), "D");
  EXPECT_EQ(Markers(marked, game.board()).size(), 3u);
  // (5,5) is two slides away both as RD (from (1,5)) and DR (from (5,1)): the higher source wins.
  EXPECT_EQ(game.PathTo(Cell(5, 5)), "DR");
}

TEST(HurlaneMarkers, FromOneSourceTheLaterDirectionWinsATie) {
  // The atom at (2,2) reaches (1,2), (2,1) and (2,3) in one slide. (1,3) is then reached
  // from (1,2) by R and from (2,3) by U, (1,1) from (1,2) by L and from (2,1) by U: each
  // time the higher-numbered source wins.
  CGame game = Loaded(Level({"#####", "#...#", "#.1.#", "#####"}, {"1"}));
  game.NumberBoard();
  EXPECT_EQ(game.PathTo(Cell(1, 2)), "U");
  EXPECT_EQ(game.PathTo(Cell(2, 3)), "R");
  EXPECT_EQ(game.PathTo(Cell(1, 3)), "RU");
  EXPECT_EQ(game.PathTo(Cell(2, 1)), "L");
  EXPECT_EQ(game.PathTo(Cell(1, 1)), "LU") << "(2,1) is the highest source reaching (1,1)";
}

// A staircase of 2 x 2 steps from (1,1) down to (11,13): each slide ends at a bend.
std::string Staircase() {
  std::vector<std::string> rows(kSide, std::string(kSide, '#'));
  for (int k = 0; k < 6; ++k) {
    const int r = 1 + 2 * k, c = 1 + 2 * k;
    for (int col = c; col <= std::min(c + 2, 13); ++col) rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)] = '.';
    if (k < 5) rows[static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(c + 2)] = '.';
  }
  rows[1][1] = '1';
  return Level(rows, {"1"});
}

TEST(HurlaneMarkers, ALongWindingPathIsFoundInFull) {
  CGame game = Loaded(Staircase());
  game.NumberBoard();
  EXPECT_EQ(game.PathTo(Cell(1, 3)), "R");
  EXPECT_EQ(game.PathTo(Cell(11, 13)), "RDRDRDRDRDR");
  for (char letter : game.PathTo(Cell(11, 13))) ASSERT_TRUE(game.MoveAtom(StepOf(letter)));
  EXPECT_EQ(game.selected(), Cell(11, 13));
}

TEST(HurlaneSolved, LevelOneIsSolvedByOneTwoThreeInAnyRow) {
  const struct {
    std::vector<std::string> rows;
    bool solved;
  } cases[] = {
      {{"#######", "#123..#", "#######"}, true},
      {{"", "", "", "", "", "", "", "", "", "", "", "", "", "..........123.."}, true},
      {{"#######", "#132..#", "#######"}, false},
      {{"#######", "#12.3.#", "#######"}, false},
      {{"#######", "#1#23.#", "#######"}, false},
      {{"#######", "#.1...#", "#..2..#", "#...3.#", "#######"}, false},
  };
  for (const auto& c : cases) {
    CGame game(LevelTable{Level(c.rows, {"123"})});
    game.NewLevel();
    EXPECT_EQ(game.IsSolved(), c.solved) << c.rows[1];
  }
}

TEST(HurlaneSolved, IdenticalAtomsAreInterchangeable) {
  // The target: 1 6 1 over 9 . 9 over 6; the board holds it with the two 1s, the two 6s and
  // the two 9s each standing in the other's place, which reads the same.
  const std::vector<std::string> target = {"161", "9.9", ".6"};
  CGame game(LevelTable{Level({"########", "#.161..#", "#.9.9..#", "#..6...#", "########"}, target)});
  game.NewLevel();
  EXPECT_TRUE(game.IsSolved());
  CGame wrong(LevelTable{Level({"########", "#.191..#", "#.6.6..#", "#..6...#", "########"}, target)});
  wrong.NewLevel();
  EXPECT_FALSE(wrong.IsSolved());
  CGame over(LevelTable{Level({"########", "#.161..#", "#.999..#", "#..6...#", "########"}, target)});
  over.NewLevel();
  EXPECT_FALSE(over.IsSolved()) << "the shape's empty cell must stay empty";
}

TEST(HurlaneGameClicks, AClickSelectsOrMovesAndOnlyADeadCellIsSilent) {
  HurlaneGame game(shell::SharedRandom(), LevelTable{Level({"######", "#1...#", "#...##", "#..#2#", "######"}, {"12"})});
  game.startLevel(1);
  ASSERT_TRUE(game.present());
  EXPECT_EQ(game.click(0, 0, Markers::Arrows), Effects{}) << "a wall";
  EXPECT_EQ(game.click(3, 2, Markers::Arrows), Effects{}) << "an empty cell without a marker";
  EXPECT_EQ(game.click(15, 1, Markers::Arrows), Effects{}) << "off the field";
  const Effects click = {shell::WaitingSoundEffect(shell::SND_CLICK)};
  EXPECT_EQ(game.click(2, 1, Markers::Arrows), click) << "the right arrow";
  EXPECT_EQ(game.rules().selected(), Cell(1, 4));
  EXPECT_EQ(game.click(4, 3, Markers::Numbers), click) << "an atom boxed in: the click still sounds";
  EXPECT_EQ(game.rules().selected(), Cell(1, 4));
  EXPECT_EQ(game.click(1, 3, Markers::Numbers), Effects{}) << "a path starts with no slide";
  ASSERT_TRUE(game.playingPath());
  EXPECT_EQ(game.rules().nScore(), 1);
  EXPECT_EQ(game.click(2, 1, Markers::Arrows), Effects{}) << "no click while the path plays";
  std::vector<Effects> steps;
  while (game.playingPath()) steps.push_back(game.pathStep());
  EXPECT_EQ(game.rules().selected(), Cell(3, 1));
  EXPECT_EQ(steps.back(), Effects{});
  EXPECT_EQ(game.clickEnd(), click);
}

TEST(HurlaneGameClicks, ASolveAtAMiddleStopIsReportedThereAndNoClickFollows) {
  // The path to (1,3) is D, R, U; after R the 1 stands left of the 2.
  HurlaneGame game(shell::SharedRandom(), LevelTable{Level({"######", "#1...#", "#....#", "#...2#", "######"}, {"12"})});
  game.startLevel(1);
  ASSERT_EQ(game.rules().selected(), Cell(1, 1));
  game.click(3, 1, Markers::Numbers);
  ASSERT_EQ(game.rules().PathTo(Cell(1, 3)), "DRU");
  const Effects solved = {shell::CaptionEffect("L 1 :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
  EXPECT_EQ(game.pathStep(), Effects{});
  EXPECT_EQ(game.pathStep(), solved);
  EXPECT_EQ(game.pathStep(), Effects{}) << "the remaining slide is made";
  EXPECT_EQ(game.rules().selected(), Cell(1, 3));
  EXPECT_FALSE(game.playingPath());
  EXPECT_EQ(game.clickEnd(), Effects{});
}

TEST(HurlaneGameClicks, RetryRestartsTheHistoryAndOtherStartsReadTheLevelAnew) {
  HurlaneGame game(shell::SharedRandom(), LevelTable{Level({"######", "#1...#", "#....#", "#...2#", "######"}, {"12"})});
  game.startLevel(1);
  ASSERT_TRUE(game.rules().SelectAtom(Cell(3, 4)));
  game.click(4, 2, Markers::Arrows);  // up
  EXPECT_EQ(game.retry(), Effects{shell::CaptionEffect("L 1")});
  EXPECT_EQ(game.rules().nScore(), 0);
  EXPECT_EQ(game.rules().selected(), Cell(3, 4));
  game.goToLevel(1);
  EXPECT_EQ(game.rules().selected(), Cell(1, 1));
}

}  // namespace
}  // namespace hurlane
