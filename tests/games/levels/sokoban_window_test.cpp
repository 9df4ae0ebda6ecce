// The Drenvik Sokoban window: level 1 laid out on the disc texture, the modifiers that pull,
// the "Undo" item that follows the undo store and leaves the outside green, level 1 and a level
// of each group of ten solved from the main window's menu as a new player would, with pushes
// and pulls, and the smallest and the largest level on the board.
#include "games/levels/sokoban/sokoban_window.h"

#include "games/levels/levels_windows.h"
#include "games/levels/sokoban/sokoban_art.h"
#include "shell/art/art.h"
#include "shell/art/art_sokoban.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/game_registry.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <gtest/gtest.h>

namespace sokoban {
namespace {

// Entry n - 1 holds the keys for level n, in the letters PlaySteps reads. The group test indexes
// this list up to kLevelCount - 1 with no size check of its own, so the included data must hold an
// entry for every level.
const std::vector<std::string> kSolutions = {
#include "data/sokoban/solutions.inc"
};

// Level 1 solved: capitals push, small letters pull.
const char kLevel1Solution[] = "DDLDLLULUUURRDuRLLLDDDRDRRUURUdd";
// Level 1's top-left corner on the board.
constexpr int kLeft = 7, kTop = 4;

// sendEvent delivers the event before it returns and does not take it over, so the event can live
// on the stack and a test may check the board on the very next line. No key release is sent.
void Press(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(w, &press);
}

// Plays the steps; each pull takes the next of Shift, Ctrl and Alt in turn.
void PlaySteps(QWidget* w, const std::string& steps) {
  // Rotating the modifiers lets one solution exercise all three pull keys. In kLevel1Solution the
  // small letters are u, d, d, so u is sent with Shift, the first d with Ctrl and the second with
  // Alt.
  const Qt::KeyboardModifiers pulls[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
  int pull = 0;
  for (char letter : steps) {
    // A letter other than L, U or R falls through to Down, so a stray character in the data would
    // be played as a step down and not be reported.
    const int key = std::toupper(letter) == 'L'   ? Qt::Key_Left
                    : std::toupper(letter) == 'U' ? Qt::Key_Up
                    : std::toupper(letter) == 'R' ? Qt::Key_Right
                                                  : Qt::Key_Down;
    // The counter advances for small letters alone, because the conditional operator evaluates
    // just the branch it takes; pushes and walks in between do not disturb the rotation.
    Press(w, key, std::islower(letter) ? pulls[pull++ % 3] : Qt::NoModifier);
  }
}

QRect Cell(int column, int row) { return {column * kCellPx, row * kCellPx, kCellPx, kCellPx}; }
// Cuts one cell out of what the board picture shows now. Tile, Frame and Texture convert to the
// same RGB32 format, which the comparisons rely on: QImage's == also compares the format, so equal
// pixels in different formats would count as different.
QImage Shown(frmSokoban* w, int column, int row) {
  return w->picBoard()->image().copy(Cell(column, row)).convertToFormat(QImage::Format_RGB32);
}
// The tiles lie side by side in one strip, so a board code times kCellPx is the left edge of its
// picture.
QImage Tile(int code) {
  return shell::ArtPicture(QString::fromLatin1(shell::kSokobanTilesArt))
      .copy(code * kCellPx, 0, kCellPx, kCellPx)
      .convertToFormat(QImage::Format_RGB32);
}
QImage Frame(int facing) { return ManFrames().copy(facing * kCellPx, 0, kCellPx, kCellPx).convertToFormat(QImage::Format_RGB32); }
// Tiles a fresh surface of the window's full size and cuts the cell from there, so that the
// pattern is in the same phase as on the board. Tiling a surface of one cell would show the
// pattern's top-left corner for every cell.
QImage Texture(int column, int row) {
  shell::PictureSurface texture(nullptr, frmSokoban::kSize);
  shell::TileDiscPic(texture, 25, 20, false);
  return texture.image().copy(Cell(column, row)).convertToFormat(QImage::Format_RGB32);
}

// Emitting aboutToShow stands in for opening the menu: slots connected to it run before
// isEnabled() is read. Reading the action directly could give the state left from the last time
// the menu was shown.
bool UndoEnabled(QMenu* menu, QAction* undo) {
  emit menu->aboutToShow();
  return undo->isEnabled();
}

class SokobanWindowTest : public shell_test::GameWindowTest {
 protected:
  // The tests open the window by its title, so the registration has to come before the first open.
  void SetUp() override { levels::RegisterLevelsWindows(); }

  // Returns null when the window did not open, and then triggers nothing; each caller therefore
  // asserts on the result before using it.
  frmSokoban* openLevel1() {
    frmSokoban* w = open<frmSokoban>(QStringLiteral("Drenvik Sokoban"));
    if (w) action("lv0")->trigger();
    return w;
  }
};

TEST_F(SokobanWindowTest, LevelOneLiesInTheMiddleOfTheDiscTextureWithTheManFacingDown) {
  frmSokoban* w = openLevel1();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(480, 408));
  EXPECT_TRUE(shell::gHelpText.startsWith("Position all the boxes by pushing and pulling."));
  EXPECT_EQ(status(), QStringLiteral("L 1"));
  // A reference to the live board, enough here because nothing moves while the loop compares
  // picture and codes.
  const Board& board = w->game().play().board;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      SCOPED_TRACE(testing::Message() << column << "," << row);
      const int code = board[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      // The man starts at column 12, row 7. His cell is tested before the codes, since the picture
      // there is his frame whatever the board holds under him.
      if (column == kLeft + 5 && row == kTop + 3) {
        EXPECT_EQ(Shown(w, column, row), Frame(kFacingDown));
      } else if (code == kOutside) {
        EXPECT_EQ(Shown(w, column, row), Texture(column, row));
      } else {
        EXPECT_EQ(Shown(w, column, row), Tile(code));
      }
    }
  // The loop compares the picture with the board, so a level laid out in the wrong place would
  // still pass it. These two cells, the wall at 9,4 and the box at 11,6, pin the placement itself.
  EXPECT_EQ(board[kTop][kLeft + 2], kWall);
  EXPECT_EQ(board[kTop + 2][kLeft + 4], kBox);
  shell_test::SaveShot(w, "sokoban_level1.png");
}

TEST_F(SokobanWindowTest, ShiftCtrlAndAltWithAnArrowPullAloneOrTogetherAndAPlainArrowDoesNot) {
  frmSokoban* w = openLevel1();
  ASSERT_NE(w, nullptr);
  struct Case {
    Qt::KeyboardModifiers modifiers;
    bool pulls;
  };
  const Case cases[] = {{Qt::NoModifier, false},
                        {Qt::ShiftModifier, true},
                        {Qt::ControlModifier, true},
                        {Qt::AltModifier, true},
                        {Qt::ShiftModifier | Qt::AltModifier, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modifiers.toInt());
    // Every case starts from the fresh level, as the one before it has moved the man and a box.
    action("mnuRetry")->trigger();
    PlaySteps(w, "DDL");  // the box below the goal pushed left: it stands behind the man
    ASSERT_EQ(w->game().play().board[kTop + 5][kLeft + 3], kBoxOnGoal);
    // Drops the sounds of the setup steps, so the list below holds what the one arrow key caused.
    sounds->played.clear();
    // The man stands at kLeft + 4 with the box at kLeft + 3. Right takes him to kLeft + 5 in every
    // case; with a modifier the box follows into kLeft + 4, without one that cell is bare floor.
    Press(w, Qt::Key_Right, c.modifiers);
    EXPECT_EQ(w->game().play().man.column, kLeft + 5);
    EXPECT_EQ(w->game().play().board[kTop + 5][kLeft + 4], c.pulls ? kBox : kFloor);
    EXPECT_EQ(sounds->played, c.pulls ? std::vector<int>{shell::SND_CLICK} : std::vector<int>{});
    EXPECT_EQ(Shown(w, kLeft + 5, kTop + 5), Frame(kFacingRight));
  }
}

TEST_F(SokobanWindowTest, UndoFollowsTheStoreTakesBackTheBoxMoveAndLeavesTheOutsideGreenUntilALoad) {
  frmSokoban* w = openLevel1();
  ASSERT_NE(w, nullptr);
  QAction* undo = action("mnuUndo");
  ASSERT_NE(undo, nullptr);
  EXPECT_EQ(undo->text(), QStringLiteral("Undo"));
  EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_FALSE(UndoEnabled(w->mnuGame(), undo)) << "after a level load";
  PlaySteps(w, "DD");
  EXPECT_FALSE(UndoEnabled(w->mnuGame(), undo)) << "a walk stores nothing";
  // A copy and not a reference: the steps below change the live board, and the undo is compared
  // with this state.
  const Board beforePush = w->game().play().board;
  PlaySteps(w, "LD");  // a push, then a walk
  EXPECT_TRUE(UndoEnabled(w->mnuGame(), undo));
  // One undo takes back both the walk down and the push before it, since the store holds the state
  // from before the last box move, not the last step.
  undo->trigger();
  EXPECT_EQ(w->game().play().board, beforePush);
  EXPECT_EQ(Shown(w, kLeft + 5, kTop + 5), Frame(kFacingDown)) << "the man back where he pushed from";
  EXPECT_EQ(Shown(w, 0, 0), Tile(kOutside));
  EXPECT_EQ(Shown(w, kLeft, kTop), Tile(kOutside)) << "the blanks before the level's first wall";
  // The tile comparisons above would hold whatever colour the tile had; this pixel inside the
  // top-left cell shows that the outside really is green.
  const QColor green = w->picBoard()->image().pixelColor(3, 3);
  EXPECT_GT(green.green(), green.red() + 60);
  EXPECT_FALSE(UndoEnabled(w->mnuGame(), undo)) << "one step deep";
  shell_test::SaveShot(w, "sokoban_after_undo.png");

  action("mnuRetry")->trigger();
  // Loading the level again brings the texture back in the cell that was green after the undo.
  EXPECT_EQ(Shown(w, 0, 0), Texture(0, 0));
  EXPECT_FALSE(UndoEnabled(w->mnuGame(), undo)) << "after a retry";
}

class SokobanPlayTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { levels::RegisterLevelsWindows(); }
};

TEST_F(SokobanPlayTest, ANewPlayerSolvesLevelOneWithPushesAndPullsAndTheBoardThenRests) {
  auto* w = openFromMainMenu<frmSokoban>(QStringLiteral("Drenvik Sokoban"));
  ASSERT_NE(w, nullptr);
  w->findChild<QAction*>(QStringLiteral("lv0"))->trigger();
  EXPECT_EQ(shell::gLastStatus, QStringLiteral("L 1"));
  sounds->played.clear();
  PlaySteps(w, kLevel1Solution);
  // The 32 keys leave six sounds, so walking is silent, and the ovation comes last.
  EXPECT_EQ(sounds->played, (std::vector<int>{9, 9, 9, 9, 9, shell::SND_OVATION}));
  EXPECT_EQ(shell::gLastStatus, QStringLiteral("L 1 :-)"));
  for (int goal = 0; goal < 3; ++goal) {
    const GoalCell cell = w->game().goals()[static_cast<std::size_t>(goal)];
    EXPECT_EQ(Shown(w, cell.column, cell.row), Tile(kBoxOnGoal));
  }
  shell_test::SaveShot(w, "sokoban_solved.png");
  // Kept by value, so that a change made by the next two keys would show. One is a plain step and
  // the other a pull, because a solved board must refuse both.
  const Play solved = w->game().play();
  Press(w, Qt::Key_Up);
  Press(w, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(w->game().play(), solved);
  QAction* undo = w->findChild<QAction*>(QStringLiteral("mnuUndo"));
  EXPECT_FALSE(UndoEnabled(w->mnuGame(), undo));
  // The list was not cleared after the solution, so six entries mean that the two refused keys
  // made no sound.
  EXPECT_EQ(sounds->played.size(), 6u);
}

// Each group of ten opened through its "Go to level" item, then "Try the next level" up to the
// group's level with the fewest keys, which the player's keys solve.
TEST_F(SokobanPlayTest, ALevelOfEachGroupOfTenIsReachedFromTheMenuAndSolvedWithThePlayersKeys) {
  auto* w = openFromMainMenu<frmSokoban>(QStringLiteral("Drenvik Sokoban"));
  ASSERT_NE(w, nullptr);
  for (int group = 0; group < 20; ++group) {
    int level = 10 * group + 1;
    // The strict comparison keeps the earliest level when two lists are equally short. The
    // kLevelCount bound cuts the last group to levels 191 to 195.
    for (int n = level; n < level + 10 && n <= kLevelCount; ++n)
      if (kSolutions[n - 1].size() < kSolutions[level - 1].size()) level = n;
    // The item names jump after the first ten: groups 0 to 9 are lv0 to lv9, and groups 10 to 19
    // are lv210 to lv219. Group 19 thus opens level 191 through lv219.
    const QString item = QStringLiteral("lv%1").arg(group < 10 ? group : 200 + group);
    w->findChild<QAction*>(item)->trigger();
    ASSERT_EQ(shell::gLastStatus, QStringLiteral("L %1").arg(10 * group + 1));
    // Clicks as many times as the level lies past the group's first: level 14 would take three
    // clicks from 11.
    for (int n = 10 * group + 1; n < level; ++n) w->findChild<QAction*>(QStringLiteral("mnuGoToWorld"))->trigger();
    ASSERT_EQ(shell::gLastStatus, QStringLiteral("L %1").arg(level));
    PlaySteps(w, kSolutions[level - 1]);
    EXPECT_EQ(shell::gLastStatus, QStringLiteral("L %1 :-)").arg(level));
  }
}

TEST_F(SokobanPlayTest, TheSmallestAndTheLargestLevelsFitTheBoard) {
  auto* w = openFromMainMenu<frmSokoban>(QStringLiteral("Drenvik Sokoban"));
  ASSERT_NE(w, nullptr);
  w->findChild<QAction*>(QStringLiteral("lv0"))->trigger();
  w->findChild<QAction*>(QStringLiteral("mnuGoToWorld"))->trigger();
  EXPECT_EQ(shell::gLastStatus, QStringLiteral("L 2"));
  shell_test::SaveShot(w, "sokoban_level2.png");
  w->findChild<QAction*>(QStringLiteral("lv219"))->trigger();
  // From 191 four clicks reach level 195, the last one.
  for (int n = 191; n < kLevelCount; ++n) w->findChild<QAction*>(QStringLiteral("mnuGoToWorld"))->trigger();
  EXPECT_EQ(shell::gLastStatus, QStringLiteral("L 195"));
  shell_test::SaveShot(w, "sokoban_level195.png");
  // The largest level fills every column and row: its walls reach all four sides of the board.
  const Play& play = w->game().play();
  bool left = false, right = false, top = false, bottom = false;
  // One wall cell on a side is enough to set its flag; the outline need not fill the whole edge.
  for (int r = 0; r < kRows; ++r) left |= play.board[r][0] == kWall, right |= play.board[r][kColumns - 1] == kWall;
  for (int c = 0; c < kColumns; ++c) top |= play.board[0][c] == kWall, bottom |= play.board[kRows - 1][c] == kWall;
  EXPECT_TRUE(left && right && top && bottom);
}

}  // namespace
}  // namespace sokoban
