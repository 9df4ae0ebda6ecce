/*
 * Checks how the caption line is built from a game title and a status text, and how the shell
 * keeps it current. ComposeCaptionLine is tested alone with a table; the fixture then works
 * through SetCaptionStatus and the turn helpers, which store the text in gLastStatus and update
 * the shared CaptionModel with the title at gCurPos.
 */
#include "shell/window/caption_status.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "support/shell_state.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace shell {

namespace {

TEST(CaptionLine, TitleStatusAndSmileyFromTheLastThreeCharacters) {
  // A smiley counts only as the very last three characters. "M 12 :-)" loses them and keeps the
  // space before, giving "Mahjong - M 12 "; "M 7 :-) " ends in "-) ", so it stays whole with no
  // smiley. An empty status drops the separator, an empty title does not.
  struct Case {
    const char* title;
    const char* status;
    const char* text;
    CaptionSmiley smiley;
  } cases[] = {
      {"Mahjong", "", "Mahjong", CaptionSmiley::kNone},
      {"Mahjong", "M 12 :-)", "Mahjong - M 12 ", CaptionSmiley::kHappy},
      {"Tetris", ":-(", "Tetris - ", CaptionSmiley::kSad},
      {"Tetris", "Game Over :-(", "Tetris - Game Over ", CaptionSmiley::kSad},
      {"Hanoi", "M 7 :-) ", "Hanoi - M 7 :-) ", CaptionSmiley::kNone},
      {"Hanoi", "L 3", "Hanoi - L 3", CaptionSmiley::kNone},
      {"", "L 3", " - L 3", CaptionSmiley::kNone},
  };
  for (const Case& c : cases) {
    const CaptionLine line = ComposeCaptionLine(c.title, c.status);
    EXPECT_EQ(line.text, c.text) << c.status;
    EXPECT_EQ(line.smiley, c.smiley) << c.status;
  }
}

class CaptionStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Position 29 is counted in the unsorted order, so the flag must be cleared and the table
    // rebuilt first.
    gSortGames = false;
    SortGames();
    gCurPos = 29;  // Mahjong
  }
  shell_test::ShellSandbox sandbox_;
};

TEST_F(CaptionStatusTest, SetCaptionStatusTellsThePainterAndKeepsTheLastStatus) {
  QSignalSpy changed(&CaptionModel::instance(), &CaptionModel::lineChanged);
  SetCaptionStatus("M 12 :-)");
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(gLastStatus, "M 12 :-)");
  EXPECT_EQ(CaptionModel::instance().line(), (CaptionLine{"Mahjong - M 12 ", CaptionSmiley::kHappy, false}));

  gBoardResizing = true;
  SetCaptionStatus("L 4");
  EXPECT_TRUE(CaptionModel::instance().line().overprint);
  gBoardResizing = false;

  gCurPos = 30;  // the line follows the open game when it is shown again
  RefreshCaptionStatus();
  EXPECT_EQ(CaptionModel::instance().line().text, "Ostravel - L 4");
}

TEST_F(CaptionStatusTest, TurnTextsAlternateWithTheCounter) {
  // Only even or odd matters. In C++ -1 % 2 is -1, so a check for a remainder of 1 would wrongly
  // name White for -1.
  struct Case {
    void (*show)(long long, const QString&);
    long long counter;
    const char* extra;
    const char* status;
  } cases[] = {
      {ShowWhiteBlackTurn, 0, "", "White's turn "},  {ShowWhiteBlackTurn, 1, "", "Black's turn "},
      {ShowWhiteBlackTurn, -1, "", "Black's turn "}, {ShowWhiteBlackTurn, 12, "(M 6)", "White's turn (M 6)"},
      {ShowBlueRedTurn, 0, "", "Blue's turn "},      {ShowBlueRedTurn, 3, "x", "Red's turn x"},
      {ShowBlueRedTurn, -2, "", "Blue's turn "},
  };
  for (const Case& c : cases) {
    c.show(c.counter, c.extra);
    EXPECT_EQ(gLastStatus, c.status) << c.counter;
    EXPECT_EQ(CaptionModel::instance().line().text, QString("Mahjong - ") + c.status);
  }
}

}  // namespace

}  // namespace shell
