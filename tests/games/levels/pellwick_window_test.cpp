// The Pellwick window played as a new player would: opened on a random level, its grid drawn
// from the lent and own pictures, the indicators' tool tip, level 1 solved by hand with the
// magnets, a bomb lost, a pull in progress shown and refusing level commands, a level command
// inside a top magnet's click sound refused, a window closed mid-pull left alone, and
// shipped levels played by their stored solutions.
#include "games/levels/pellwick/pellwick_window.h"

#include "games/levels/pellwick/pellwick_art.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/game_registry.h"
#include "shell/window/globals.h"
#include "support/held_sound_sink.h"
#include "support/window_test.h"
#include "tools/pellwick_search.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <vector>

namespace pellwick {
namespace {

// Clicks and commands go through the real window, and the results are read back from pixels of the
// board picture, the status text, the list of sounds and the game model behind the window. The
// tests open the window, leave its random first level with goTo, and work the magnets through
// useTop and pullRow. Two coordinate systems meet here. Window cells are (row, column) from 0,
// while the model's at() takes (column, row) from 1. Board column c lies at window column c + 2
// and board row r at window row r + 3, so at(2, 7) is window cell 10, 4.
class PellwickWindowTest : public shell_test::GameWindowTest {
 protected:
  // The registration lasts for one test: TearDown removes it again, so no test leans on what an
  // earlier one registered.
  void SetUp() override { shell::RegisterGameWindows<frmPellwick>(); }
  void TearDown() override { shell::UnregisterGameWindow(QStringLiteral("frmPellwick")); }

  frmPellwick* open() { return GameWindowTest::open<frmPellwick>(QStringLiteral("Pellwick")); }
  // The level actions come in two groups, both numbered from zero: level 3 triggers "mi2", level
  // 10 "mi9" and level 15 "mi214".
  void goTo(int level) {
    action(QStringLiteral("%1%2").arg(level <= 10 ? "mi" : "mi2").arg(level - 1).toLatin1().constData())->trigger();
  }
  static void clickCell(frmPellwick* w, int row, int column) {
    shell_test::Click(w->picBoard(), frmPellwick::CellRect(row, column).center());
  }
  // The top magnet over board column c, moved there first when it stands elsewhere.
  static void useTop(frmPellwick* w, int column) {
    // A click elsewhere on the rail moves the magnet, and a click on the magnet uses it. The move
    // is skipped when the magnet already stands there, because the extra click would use it a
    // second time.
    if (w->game().topColumn() != column + 2) clickCell(w, kRailRow, column + 2);
    clickCell(w, kRailRow, column + 2);
  }
  static void pullRow(frmPellwick* w, int row) {
    // The same two stages on the left track. The second click runs the whole pull before it
    // returns, which lets callers check the board straight afterwards.
    if (w->game().sideRow() != row) clickCell(w, row + 3, kLeftTrack);
    clickCell(w, row + 3, kLeftTrack);
  }
  // The result is a copy, so a cell kept from before a move can be compared with one taken after
  // it.
  static QImage cell(frmPellwick* w, int row, int column) {
    return w->picBoard()->image().copy(frmPellwick::CellRect(row, column));
  }
  // This refers to the sound recorder's own list, so played.clear() empties the recorder and later
  // sounds show up here by themselves.
  std::vector<int>& played = sounds->played;
};

TEST_F(PellwickWindowTest, OpensOnARandomLevelWithItsGridDrawn) {
  frmPellwick* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(420, 390));
  EXPECT_EQ(status(), QStringLiteral("L %1").arg(w->game().level()));
  EXPECT_TRUE(shell::gHelpText.startsWith("Pick up all the pieces by using 2 side magnets and one top magnet."));
  EXPECT_TRUE(shell::gHelpText.endsWith("especially if carried on a top of other objects."));
  // The opening level is random, so the cell checks below need a fixed one first.
  goTo(1);
  EXPECT_EQ(status(), QStringLiteral("L 1"));
  const auto& pictures = PellwickPictures();
  EXPECT_EQ(cell(w, 0, 0), WallPicture());
  EXPECT_EQ(cell(w, 3, 12), WallPicture());
  EXPECT_EQ(cell(w, 5, 11), WallPicture());
  EXPECT_EQ(cell(w, 1, 0), pictures[0]) << "the indicators show the A";
  EXPECT_EQ(cell(w, 1, 13), pictures[0]);
  EXPECT_EQ(cell(w, 10, 10), pictures[0]);
  EXPECT_EQ(cell(w, 11, 6), pictures[3]) << "the D";
  EXPECT_EQ(cell(w, 9, 9), pictures[kBoxPicture]);
  EXPECT_EQ(cell(w, 4, 4), pictures[kBackgroundPicture]);
  EXPECT_EQ(cell(w, 2, 6), pictures[kBackgroundPicture]);
  // The bomb and the magnets lie over the empty cell's green: no pixel of their keyed colour.
  const auto keyed = [](const QImage& shown, QRgb key) {
    // The mask drops the alpha byte, so only red, green and blue decide whether a pixel still has
    // the key colour.
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if ((shown.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF)) return true;
    return false;
  };
  const struct {
    int row, column;
    QRgb key;
  } over[] = {{9, 10, qRgb(147, 255, 147)}, {1, 6, qRgb(0, 0, 0)}, {11, 1, qRgb(0, 0, 0)}, {11, 12, qRgb(0, 0, 0)}};
  // Both checks are needed: a difference from the empty cell shows that something was drawn, and
  // the missing key colour shows that its ground was left out.
  for (const auto& o : over) {
    EXPECT_NE(cell(w, o.row, o.column), pictures[kBackgroundPicture]) << o.row << "," << o.column;
    EXPECT_FALSE(keyed(cell(w, o.row, o.column), o.key)) << o.row << "," << o.column;
  }
  // The bomb's own ground is keyed out: around it the empty cell shows through.
  const QImage bomb = cell(w, 9, 10), ground = pictures[kBackgroundPicture];
  for (QPoint at : {QPoint(0, 0), QPoint(1, 1), QPoint(0, 29), QPoint(2, 27), QPoint(29, 29)})
    EXPECT_EQ(bomb.pixel(at), ground.pixel(at)) << at.x() << "," << at.y();
  shell_test::SaveShot(w, "pellwick_level1.png");
  goTo(15);
  EXPECT_EQ(status(), QStringLiteral("L 15"));
  const std::string& fifteen = PellwickLevels()[14];
  // The text holds the rows one after another, kSide characters long, so the bottom row starts at
  // kSide * (kSide - 1).
  const std::size_t letter = fifteen.find_first_of("ABCDEFGHJKLMNPRSTUVXY", kSide * (kSide - 1));
  ASSERT_NE(letter, std::string::npos);
  // letter % kSide counts columns from 0, hence + 3 here instead of + 2. Letter codes start at 1
  // and pictures at 0, so A is picture 0 and D is picture 3.
  EXPECT_EQ(cell(w, 11, static_cast<int>(letter) % kSide + 3), pictures[static_cast<std::size_t>(CodeOf(fifteen[letter]) - 1)])
      << "level 15's first letter of the bottom row";
  shell_test::SaveShot(w, "pellwick_level15.png");

  // The two cells without a tip come first, so the text read for them cannot be left over from an
  // indicator's tip.
  for (const auto& [r, c, tip] : {std::tuple{2, 0, false}, {6, 6, false}, {1, 0, true}, {1, 13, true}}) {
    const QPoint at = frmPellwick::CellRect(r, c).center();
    QHelpEvent help(QEvent::ToolTip, at, w->picBoard()->mapToGlobal(at));
    QApplication::sendEvent(w->picBoard(), &help);
    EXPECT_EQ(QToolTip::text(), tip ? QStringLiteral("Not to be moved, it shows next piece in a sequence.") : QString())
        << r << "," << c;
  }
}

// The order of moves matters. A bomb lies on the A in column 8 at the start, so rows 7 and 6 are
// pulled before the top magnet goes there. The letters then leave as A, B and D, carried along the
// rail to either side track.
TEST_F(PellwickWindowTest, LevelOneIsSolvedByHand) {
  frmPellwick* w = open();
  ASSERT_NE(w, nullptr);
  goTo(1);
  shell_test::SaveShot(w, "pellwick_level1.png");
  // Sounds from opening the window and choosing the level are dropped, so the lists below begin
  // with the first magnet click.
  played.clear();
  const auto& pictures = PellwickPictures();
  useTop(w, 7);
  EXPECT_EQ(cell(w, 2, 9), pictures[kBoxPicture]) << "the box hangs under the magnet";
  useTop(w, 6);
  EXPECT_EQ(cell(w, 9, 8), pictures[kBoxPicture]) << "on the bomb of column 6";
  // One 9 comes from lifting the box and one from setting it down: a sound for each useTop call,
  // not for each click.
  EXPECT_EQ(played, (std::vector<int>{9, 9}));
  pullRow(w, 7);
  pullRow(w, 6);
  EXPECT_EQ(played, (std::vector<int>{9, 9, 9, 9}));
  EXPECT_EQ(cell(w, 10, 6), pictures[kBackgroundPicture]) << "the bomb over the D was pulled away";
  useTop(w, 8);
  // Taking the loaded magnet to a side track delivers its letter, which plays sound 1 and moves
  // the indicators on to the next letter wanted.
  clickCell(w, kRailRow, kRightTrack);
  EXPECT_EQ(played.back(), 1);
  EXPECT_EQ(cell(w, 1, 0), pictures[1]) << "B wanted";
  useTop(w, 5);
  clickCell(w, kRailRow, kLeftTrack);
  EXPECT_EQ(cell(w, 1, 13), pictures[3]) << "C absent: D wanted";
  useTop(w, 4);
  clickCell(w, kRailRow, kRightTrack);
  EXPECT_EQ(status(), QStringLiteral("L 1 :-)"));
  EXPECT_EQ((std::vector<int>(played.end() - 2, played.end())), (std::vector<int>{1, 8}));
  EXPECT_EQ(cell(w, 1, 0), WallPicture());
  EXPECT_EQ(cell(w, 1, 13), WallPicture());
  shell_test::SaveShot(w, "pellwick_solved.png");
  // A solved level takes no more clicks: neither the rail nor the left track may add a sound, and
  // the magnet stays on the right track.
  const std::size_t count = played.size();
  clickCell(w, kRailRow, 7);
  clickCell(w, 11, kLeftTrack);
  EXPECT_EQ(played.size(), count);
  EXPECT_EQ(w->game().topColumn(), kRightTrack);
}

TEST_F(PellwickWindowTest, ABombShowsTheBurstAndEndsTheLevel) {
  frmPellwick* w = open();
  ASSERT_NE(w, nullptr);
  goTo(1);
  played.clear();
  // Kept from before the magnet is used, this picture serves twice: under the burst's keyed
  // corners and after the restart.
  const QImage magnet = cell(w, kRailRow, kStartColumn);
  useTop(w, 8);  // the bomb on top of column 8
  EXPECT_EQ(played, (std::vector<int>{9, 2}));
  EXPECT_EQ(status(), QStringLiteral("L 1 :-("));
  const QImage burst = cell(w, kRailRow, 10);
  EXPECT_NE(burst, magnet) << "the burst over the magnet";
  for (QPoint at : {QPoint(0, 0), QPoint(1, 1), QPoint(29, 0), QPoint(28, 1)})
    EXPECT_EQ(burst.pixel(at), magnet.pixel(at)) << "the burst's black is keyed out at " << at.x() << "," << at.y();
  EXPECT_NE(cell(w, kHangRow, 10), PellwickPictures()[kBackgroundPicture]) << "the bomb hangs under it";
  shell_test::SaveShot(w, "pellwick_bomb.png");
  clickCell(w, kRailRow, 7);
  clickCell(w, 11, kLeftTrack);
  EXPECT_EQ(played.size(), 2u);
  EXPECT_EQ(w->game().topColumn(), 10);
  // Clicks stay refused after a loss until a level command arrives. This one starts the same level
  // again, with the magnet back at its start column.
  action("tat")->trigger();
  EXPECT_EQ(status(), QStringLiteral("L 1"));
  EXPECT_EQ(cell(w, kRailRow, kStartColumn), magnet);
  EXPECT_EQ(cell(w, kRailRow, 10), PellwickPictures()[kBackgroundPicture]);
}

TEST_F(PellwickWindowTest, ALevelCommandDuringAPullIsIgnored) {
  frmPellwick* w = open();
  ASSERT_NE(w, nullptr);
  goTo(1);
  bool trail = false;
  // The first function tells when to step in, the second acts at that moment and the third starts
  // the pull. Steps 3 to 13 leave time for a trail to show while the pull is still under way.
  ASSERT_TRUE(shell_test::TryWhileBusy(
      [w] { return w->game().pulling() && w->game().pull().steps >= 3 && w->game().pull().steps < 14; },
      [&] {
        // Both halves look at the same place, board column 2 in row 7, once in the model and once
        // on screen. The answer is stored now and asserted after the pull, when the trail is gone.
        trail = w->game().at(2, 7) == kTrail && cell(w, 10, 4) != PellwickPictures()[kBackgroundPicture];
        shell_test::SaveShot(w, "pellwick_pull.png");
        goTo(3);
        action("ttn")->trigger();
        clickCell(w, kRailRow, 3);
      },
      [w] { pullRow(w, 7); }));
  EXPECT_TRUE(trail) << "the trail shows where the pull passed";
  EXPECT_EQ(status(), QStringLiteral("L 1"));
  EXPECT_EQ(w->game().level(), 1);
  EXPECT_EQ(w->game().topColumn(), kStartColumn) << "board clicks are ignored too";
  EXPECT_FALSE(w->game().pulling());
  EXPECT_EQ(w->game().at(1, 7), kBomb) << "the pull ran to its end";
  EXPECT_EQ(w->game().at(6, 7), kEmpty);
  // The refusal ends with the pull: the same command now works.
  goTo(3);
  EXPECT_EQ(w->game().level(), 3);
}

// The top magnet's click sound waits; a level command chosen meanwhile must neither start a
// level nor let the click act on another level's board.
TEST_F(PellwickWindowTest, ALevelCommandInsideATopMagnetClickIsRefused) {
  frmPellwick* w = open();
  ASSERT_NE(w, nullptr);
  goTo(1);
  useTop(w, 7);
  // The sink passes to the shell as a unique_ptr, and this plain pointer is kept only to ask
  // whether the action ran. It is installed after the box is lifted, so the level command falls
  // into the next use of the magnet.
  auto* sink = new shell_test::HeldSoundSink(sounds, [this] { goTo(15); });
  shell::SetPackAudioSink(std::unique_ptr<shell::AudioSink>(sink));
  useTop(w, 8);  // drops the box on the bomb over the A
  ASSERT_TRUE(sink->actionRan());
  EXPECT_EQ(status(), QStringLiteral("L 1"));
  EXPECT_EQ(w->game().level(), 1);
  // The A is in row 7 and the bomb in row 6, so the box comes to rest in row 5. The drop was
  // therefore finished on level 1's board.
  EXPECT_EQ(w->game().at(8, 5), kBox);
  EXPECT_EQ(w->game().carried(), kEmpty);
}

TEST_F(PellwickWindowTest, AWindowClosedMidPullGetsNoFurtherStep) {
  frmPellwick* w = open();
  ASSERT_NE(w, nullptr);
  goTo(1);
  // QPointer turns null when the window is destroyed, so the checks after the close can tell
  // whether it still exists before they use it.
  QPointer<frmPellwick> alive(w);
  int stepsWhenClosed = -1;
  ASSERT_TRUE(shell_test::TryWhileBusy([w] { return w->game().pulling() && w->game().pull().steps >= 2; },
                                       [&] {
                                         stepsWhenClosed = w->game().pull().steps;
                                         host.CloseGame();
                                       },
                                       [w] { pullRow(w, 8); }));
  ASSERT_FALSE(alive.isNull()) << "destroyed only from the event loop";
  EXPECT_TRUE(alive->isRetired());
  // The pull is frozen, not finished: the step count stands where it was at the close and
  // pulling() stays true.
  EXPECT_EQ(alive->game().pull().steps, stepsWhenClosed);
  EXPECT_TRUE(alive->game().pulling());
}

// Shipped levels played by clicks on the magnets, as their stored solutions go: no click
// ever lifts a bomb, and the last one solves the level. (Every solution replays through the
// model in the levels' test; a pull here takes its real time.)
TEST_F(PellwickWindowTest, StoredSolutionsPlayThroughTheWindow) {
  const std::vector<std::string> solutions = {
#include "data/pellwick/solutions.inc"
  };
  frmPellwick* w = open();
  ASSERT_NE(w, nullptr);
  for (int level : {1, 10}) {
    goTo(level);
    const QString n = QStringLiteral("L %1").arg(level);
    ASSERT_EQ(status(), n);
    for (const pellwick_search::Action& a : pellwick_search::ActionsOf(solutions[static_cast<std::size_t>(level - 1)])) {
      // Solving the level or losing a bomb changes the caption, so this catches a solution that
      // ends before its last action.
      ASSERT_EQ(status(), n) << "level " << level << " ended early";
      pellwick_search::ClickAction(w->game(), a, [w](int row, int column) { clickCell(w, row, column); });
      ASSERT_FALSE(w->game().pulling());
      ASSERT_NE(w->game().carried(), kBomb) << "level " << level;
    }
    EXPECT_EQ(status(), n + QStringLiteral(" :-)"));
  }
  goTo(20);
  shell_test::SaveShot(w, "pellwick_level20.png");
}

}  // namespace
}  // namespace pellwick
