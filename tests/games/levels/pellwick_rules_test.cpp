// Pellwick's rules played click by click on small boards: reading the level texts, the top
// magnet's moves, pick-ups, drops and deliveries, the side magnets' pulls step by step, a
// bomb, level 1 solved in order, and level commands refused during a pull.
#include "games/levels/pellwick/pellwick_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellwick {
namespace {

using shell::Effects;
using shell::WaitingSoundEffect;

// A level of eight rows, top first, each filled up to eight characters with blanks.
LevelTable Level(const std::vector<std::string>& rows) {
  std::string text;
  // A row longer than kSide would make the unsigned subtraction wrap to a huge count. Missing rows
  // are not added, so callers give all eight.
  for (const std::string& row : rows) text += row + std::string(kSide - row.size(), ' ');
  return {text};
}

// The rail's grid row, and a track's grid row for board row r.
constexpr int kRail = 1;
// Board row 1 is grid row 4 and board row 8 is grid row 11. Columns are shifted by 2 instead,
// board column 1 being rail column 3.
int Track(int row) { return row + 3; }

class PellwickRulesTest : public ::testing::Test {
 protected:
  PellwickGame& start(const LevelTable& levels) {
    // The earlier game is destroyed here, so a reference from a previous start dangles.
    game_ = std::make_unique<PellwickGame>(random_, levels);
    game_->startLevel(1);
    return *game_;
  }
  // Moves the top magnet over board column c when it stands elsewhere, and clicks it there.
  Effects use(int column) {
    // One click moves the magnet, and a click where it stands makes it pick up or drop. Without
    // this test a magnet already in place would act twice, lifting a piece and putting it straight
    // back. The effects returned are those of the last click.
    if (game_->topColumn() != column + 2) game_->topMagnetClick(column + 2);
    return game_->topMagnetClick(column + 2);
  }
  void pullAll() {
    for (int k = 0; k < 2 * PellwickGame::kPullSteps; ++k) game_->pullStep();
  }
  // Moves the side magnets to the row and pulls it to the end.
  void pull(int row, bool left) {
    // The first click moves the magnets and the second pulls. When they already stand at the row,
    // as for row 8 right after a start, the first click begins the pull and the second falls into
    // it. A failing ASSERT leaves this helper, not the calling test.
    game_->sideMagnetClick(row, left);
    game_->sideMagnetClick(row, left);
    ASSERT_TRUE(game_->pulling());
    pullAll();
  }
  std::string row(int r) const {
    std::string text;
    for (int c = 1; c <= kSide; ++c) text += kAlphabet[game_->at(c, r) - 1];
    return text;
  }

  shell::RandomSource random_;
  std::unique_ptr<PellwickGame> game_;
};

TEST_F(PellwickRulesTest, LevelTextsReadEachCharacterAsItsCode) {
  EXPECT_EQ(CodeOf('A'), 1);
  // Y is the 25th letter of the Latin alphabet but code 21 here, so a code cannot be worked out
  // from a character's distance to A.
  EXPECT_EQ(CodeOf('Y'), 21);
  EXPECT_EQ(CodeOf('#'), kBox);
  EXPECT_EQ(CodeOf('*'), kBomb);
  EXPECT_EQ(CodeOf(' '), kEmpty);
  EXPECT_EQ(CodeOf('I'), kEmpty) << "not in the alphabet";
  EXPECT_EQ(CodeOf('\0'), kEmpty);

  PellwickGame& g = start(PellwickLevels());
  EXPECT_EQ(row(6), "      #*");
  EXPECT_EQ(row(7), "  *****A");
  EXPECT_EQ(row(8), "***DB***");
  EXPECT_EQ(g.wanted(), 1);
  EXPECT_EQ(g.wantedLeft(), 1);
  EXPECT_EQ(g.topColumn(), kStartColumn);
  EXPECT_EQ(g.sideRow(), kStartRow);
  EXPECT_EQ(g.carried(), kEmpty);

  // A text ten cells short, as the game's level 15 once was: the missing cells read as "A".
  PellwickGame& shorter = start({"                        #******" " CCKAAECCDDHJLLLMML*JNN"});
  int as = 0;
  for (int c = 1; c <= kSide; ++c)
    for (int r = 1; r <= kSide; ++r) as += shorter.at(c, r) == 1;
  // The text has 54 characters: six full rows and six cells of row 7. Its own two As and the ten
  // missing cells, two in row 7 and eight in row 8, make 12.
  EXPECT_EQ(as, 12);
  EXPECT_EQ(row(8), "AAAAAAAA") << "the cells past the short text";
  EXPECT_EQ(row(7).substr(6), "AA");
  EXPECT_EQ(shorter.wantedLeft(), 12);
}

TEST_F(PellwickRulesTest, TheGridsRegionsAndWhatTheyShow) {
  // Grid rows run from 0 to 12. Row 1 is the rail with an indicator at either end, and the side
  // tracks run beside the board rows in columns 1 and 12.
  const struct {
    int row, column;
    Region region;
  } cases[] = {{0, 5, Region::Frame},      {1, 0, Region::Indicator}, {1, 13, Region::Indicator},
               {2, 0, Region::Frame},      {1, 1, Region::Rail},      {1, 12, Region::Rail},
               {2, 7, Region::Hang},       {3, 2, Region::Frame},     {3, 3, Region::Strip},
               {3, 11, Region::Frame},     {4, 1, Region::LeftTrack}, {11, 12, Region::RightTrack},
               {6, 2, Region::Frame},      {6, 11, Region::Frame},    {4, 3, Region::Board},
               {11, 10, Region::Board},    {12, 6, Region::Frame},    {13, 0, Region::Outside}};
  for (const auto& c : cases) EXPECT_EQ(RegionOf(c.row, c.column), c.region) << c.row << "," << c.column;

  PellwickGame& g = start(PellwickLevels());
  EXPECT_EQ(g.shownAt(1, kStartColumn), PellwickGame::kTopMagnet);
  EXPECT_EQ(g.shownAt(2, kStartColumn), kEmpty);
  EXPECT_EQ(g.shownAt(11, 1), PellwickGame::kLeftMagnet);
  EXPECT_EQ(g.shownAt(11, 12), PellwickGame::kRightMagnet);
  EXPECT_EQ(g.shownAt(1, 0), 1) << "the indicators show the wanted A";
  EXPECT_EQ(g.shownAt(10, 10), 1);
}

// The top magnet's clicks that change nothing, or nothing but the magnet's place.
TEST_F(PellwickRulesTest, TopMagnetClicksThatTakeNothing) {
  const Effects click{WaitingSoundEffect(shell::SND_CLICK)};
  // Rail columns 3 to 10 stand over the board, so column 5 is board column 3, between the A and
  // the B. A vain use there still clicks, while at 1, 2, 11 and 12, beyond the board's sides, it
  // is silent.
  const struct {
    const char* what;
    std::vector<std::string> rows;
    int column;  // the rail column clicked twice: a move there, then the magnet's use
    Effects used;
    int carried;
  } cases[] = {
      {"an empty column", {"", "", "", "", "", "", "", "A      B"}, 5, click, kEmpty},
      {"a letter not wanted on top", {"", "", "", "", "", "", "B", "AA"}, 3, click, kEmpty},
      {"rail column 1", {"", "", "", "", "", "", "", "A       "}, 1, {}, kEmpty},
      {"rail column 2", {"", "", "", "", "", "", "", "A       "}, 2, {}, kEmpty},
      {"rail column 11", {"", "", "", "", "", "", "", "       A"}, 11, {}, kEmpty},
      {"rail column 12", {"", "", "", "", "", "", "", "       A"}, 12, {}, kEmpty},
  };
  for (const auto& c : cases) {
    PellwickGame& g = start(Level(c.rows));
    const std::string before = row(7) + row(8);
    EXPECT_EQ(g.topMagnetClick(c.column), Effects{}) << c.what << ": moving is silent";
    EXPECT_EQ(g.topColumn(), c.column);
    EXPECT_EQ(g.topMagnetClick(c.column), c.used) << c.what;
    EXPECT_EQ(g.carried(), c.carried) << c.what;
    EXPECT_EQ(row(7) + row(8), before) << c.what;
    EXPECT_TRUE(g.idle());
  }
}

TEST_F(PellwickRulesTest, CarryingDropsOnTopOfAPileAndAFullColumnKeepsThePiece) {
  PellwickGame& g = start(Level({"C       ", "C       ", "C       ", "C       ", "C       ", "C       ",
                                 "C       ", "C  #   A"}));
  EXPECT_EQ(use(4), Effects{WaitingSoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(g.carried(), kBox);
  EXPECT_EQ(g.shownAt(2, 6), kBox) << "hanging under the magnet";
  // The magnet moves over column 1, finds all eight cells taken and keeps the box; the click
  // sounds all the same.
  EXPECT_EQ(use(1), Effects{WaitingSoundEffect(shell::SND_CLICK)}) << "column 1 is full";
  EXPECT_EQ(g.carried(), kBox);
  EXPECT_EQ(g.at(1, 1), 3);
  use(8);
  EXPECT_EQ(g.carried(), kEmpty);
  EXPECT_EQ(row(7), "C      #") << "on top of the A";
  EXPECT_EQ(row(8), "C      A");
  // Carrying the box or nothing to an end of the rail delivers nothing, nor does a click there.
  use(8);
  for (int end : {kRightTrack, kLeftTrack}) {
    EXPECT_EQ(g.topMagnetClick(end), Effects{});
    EXPECT_EQ(g.topMagnetClick(end), Effects{});
    EXPECT_EQ(g.carried(), kBox);
  }
  g.topMagnetClick(5);
  g.topMagnetClick(5);
  EXPECT_EQ(g.carried(), kEmpty);
  EXPECT_EQ(g.topMagnetClick(kLeftTrack), Effects{});
  EXPECT_EQ(g.wantedLeft(), 1);
}

TEST_F(PellwickRulesTest, PullsCloseFreePiecesUpTowardsTheMagnetStepByStep) {
  // In the second case the C of row 7 holds down the B in column 4. The A slides from column 2 to
  // 1, and the C from column 6 stops in column 5 against the B. In the third, the B of row 7
  // reaches column 1 and falls into the gap in row 8.
  const struct {
    const char* what;
    std::vector<std::string> rows;
    int row;
    bool left;
    std::vector<std::string> after;  // rows 6 to 8
  } cases[] = {
      {"an empty row", {"", "", "", "", "", "", "", "A      B"}, 5, true, {"        ", "        ", "A      B"}},
      {"a piece on top pins the one below",
       {"", "", "", "", "", "", "   C    ", " A B C  "}, 8, true, {"        ", "   C    ", "A  BC   "}},
      {"moved pieces fall to the lowest free cell",
       {"", "", "", "", "", "   A    ", " B C D  ", " BBBBB  "}, 7, true, {"   A    ", "   CD   ", "BBBBBB  "}},
      {"the right magnet pulls the other way",
       {"", "", "", "", "", "", "", "A B     "}, 8, false, {"        ", "        ", "      AB"}},
  };
  for (const auto& c : cases) {
    PellwickGame& g = start(Level(c.rows));
    g.sideMagnetClick(c.row, c.left);
    EXPECT_EQ(g.sideRow(), c.row) << c.what;
    // The magnets start at row 8, so in those cases the first click already starts the pull; rows
    // 5 and 7 need the second click below.
    EXPECT_EQ(g.pulling(), c.row == kStartRow) << c.what << ": a move to another row only moves";
    if (!g.pulling()) g.sideMagnetClick(c.row, c.left);
    ASSERT_TRUE(g.pulling()) << c.what;
    EXPECT_FALSE(g.idle());
    int steps = 0;
    bool trailSeen = false;
    while (g.pulling()) {
      g.pullStep();
      ++steps;
      for (int col = 1; col <= kSide; ++col) trailSeen |= g.at(col, c.row) == kTrail;
      // Keeps a pull that never ends from hanging the test. The count is 16 for the empty row too,
      // so the length of a pull does not hang on the pieces in it.
      ASSERT_LE(steps, 16);
    }
    EXPECT_EQ(steps, 16) << c.what;
    EXPECT_TRUE(trailSeen) << c.what;
    EXPECT_TRUE(g.idle());
    EXPECT_EQ((std::vector<std::string>{row(6), row(7), row(8)}), c.after) << c.what;
  }
}

TEST_F(PellwickRulesTest, ABoxDroppedOnAPilePinsThePieceUnderIt) {
  start(Level({"", "", "", "", "", "", "", "  B C  #"}));
  use(8);
  use(5);
  ASSERT_EQ(row(7), "    #   ");
  pull(8, true);
  EXPECT_EQ(row(8), "B   C   ") << "the C under the box stays";
}

TEST_F(PellwickRulesTest, LevelOneIsSolvedInTheOrderABThenD) {
  PellwickGame& g = start(PellwickLevels());
  use(7);  // the box
  use(6);  // onto the bomb of column 6, which it pins
  // The box from column 7 now lies in row 6 over the bomb of column 6. The bombs of columns 3 to 5
  // slide to 1 to 3, which uncovers the D and the B of row 8 in columns 4 and 5.
  pull(7, true);
  EXPECT_EQ(row(7), "***  **A") << "the pinned bomb and the one behind it stay";
  // The box and the bomb slide to columns 1 and 2 and rest on the bombs there, so the A in column
  // 8 is free to be lifted.
  pull(6, true);
  EXPECT_EQ(row(6), "#*      ");
  use(8);
  EXPECT_EQ(g.carried(), 1);
  // Moving to the end of the rail with the wanted letter delivers it in the same click; no second
  // click is needed.
  EXPECT_EQ(g.topMagnetClick(kRightTrack), Effects{WaitingSoundEffect(shell::SND_BOTTLE)});
  EXPECT_EQ(g.wanted(), 2) << "B";
  EXPECT_EQ(g.shownAt(1, 0), 2);
  use(5);
  g.topMagnetClick(kLeftTrack);
  EXPECT_EQ(g.wanted(), 4) << "C is absent: D";
  use(4);
  EXPECT_EQ(g.topMagnetClick(kRightTrack),
            (Effects{WaitingSoundEffect(shell::SND_BOTTLE), shell::CaptionEffect("L 1 :-)"),
                     WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(g.solved());
  EXPECT_FALSE(g.idle());
  EXPECT_EQ(g.shownAt(1, 0), PellwickGame::kWall);
  EXPECT_EQ(g.shownAt(1, 13), PellwickGame::kWall);
  EXPECT_EQ(g.topMagnetClick(4), Effects{}) << "clicks are ignored";
  EXPECT_EQ(g.sideMagnetClick(3, true), Effects{});
  g.retry();
  EXPECT_TRUE(g.idle());
  EXPECT_EQ(g.wanted(), 1);
}

TEST_F(PellwickRulesTest, PickingUpABombLosesTheLevel) {
  PellwickGame& g = start(Level({"", "", "", "", "", "", "", "A   *   "}));
  EXPECT_EQ(use(5), (Effects{WaitingSoundEffect(shell::SND_CLICK), shell::OwnEffect(kBomb),
                             shell::CaptionEffect("L 1 :-("), WaitingSoundEffect(shell::SND_BOMB)}));
  EXPECT_TRUE(g.failed());
  EXPECT_TRUE(g.bombPicked());
  EXPECT_EQ(g.shownAt(2, 7), kBomb) << "the bomb stays under the magnet";
  EXPECT_EQ(g.topMagnetClick(3), Effects{});
  EXPECT_EQ(g.topColumn(), 7);
  EXPECT_EQ(g.sideMagnetClick(8, true), Effects{});
  EXPECT_FALSE(g.pulling());
}

TEST_F(PellwickRulesTest, LevelCommandsAreRefusedDuringAPull) {
  LevelTable levels = PellwickLevels();
  PellwickGame& g = start(levels);
  g.sideMagnetClick(kStartRow, false);
  ASSERT_TRUE(g.pulling());
  for (const auto& command : {+[](PellwickGame& game) { return game.goToLevel(3); },
                              +[](PellwickGame& game) { return game.nextLevel(); },
                              +[](PellwickGame& game) { return game.randomLevel(); },
                              +[](PellwickGame& game) { return game.retry(); }}) {
    // A retry, or a random pick of the same level, would not show in level(), so the count of
    // starts is compared instead.
    const int starts = g.levelStarts();
    EXPECT_EQ(command(g), Effects{}) << "silently";
    EXPECT_EQ(g.levelStarts(), starts);
  }
  pullAll();
  EXPECT_FALSE(g.pulling());
  // The refused commands are not kept for later: the level is still 1 after the pull, and a new
  // command then works.
  EXPECT_EQ(g.level(), 1);
  g.goToLevel(3);
  EXPECT_EQ(g.level(), 3);
}

TEST_F(PellwickRulesTest, TheGridsClicksReachTheirMagnets) {
  PellwickGame& g = start(Level({"", "", "", "", "", "", "", "A       "}));
  g.click(kRail, 3);
  EXPECT_EQ(g.topColumn(), 3);
  g.click(Track(5), kLeftTrack);
  EXPECT_EQ(g.sideRow(), 5);
  g.click(Track(2), kRightTrack);
  EXPECT_EQ(g.sideRow(), 2);
  // Grid cell (2, 3) lies right under the magnet, which stands over the column of the A, and still
  // nothing is picked up.
  for (const auto& [r, c] : {std::pair{2, 3}, {3, 4}, {6, 5}, {0, 0}, {12, 12}}) EXPECT_EQ(g.click(r, c), Effects{});
  EXPECT_EQ(g.topColumn(), 3);
  EXPECT_EQ(g.sideRow(), 2);
  EXPECT_EQ(g.carried(), kEmpty);
}

}  // namespace
}  // namespace pellwick
