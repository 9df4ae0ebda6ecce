// The Falvrin window played as a new player would, on a level table of small fixture boards:
// opened (its load runs twice) on one level's arrows centred on the window, level 5 stepped,
// a turn seen between its halves, held and modified keys refused, a level command during a
// turn carried out after it, a level solved with the smiley and retried.
#include "games/levels/falvrin/falvrin_window.h"

#include "shell/art/picture_surface.h"
#include "shell/window/game_registry.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace falvrin {
namespace {

// Indices into the table, from 0; the caption shows one more, so index 1 reads "L 2".
constexpr int kRebelLevel = 0, kWideLevel = 1, kSolvingLevel = 2;

// Every level but 5 and 12 (kept from the game's table) is a fixture: a board with rebels,
// a 23-column board, and one solved by a single Up.
LevelTable FixtureLevels() {
  // The fill comes first and the single entries then replace parts of it, so the order matters.
  // The rebel board also serves as index 0.
  LevelTable table;
  table.fill({"0, 1, 1, 1, 4, 0", "1, 1, 0, 1, 1, 1", "3, 1, 1, 2, 1, 3", "1, 1, 1, 0, 1, 4", "0, 1, 3, 1, 1, 0",
              "guide, 2, 1, 1", "follower, 0, 1, 2", "rebel, 3, 4, 3", "follower, 4, 4, 0", "rebel, 1, 5, 0"});
  // Each of the 11 rows ends in a blue goal and there is a single guide, so this level can never
  // be solved and tests may step along it freely.
  LevelText wide(11, "1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2");
  wide.push_back("guide, 5, 0, 2");
  table[kWideLevel] = wide;
  // Up takes the guide from (0,0) to (0,1) and the follower from (1,2) to (1,1), each onto its
  // goal.
  table[kSolvingLevel] = {"1, 2, 1", "1, 3, 1", "guide, 0, 0, 2", "follower, 1, 2, 0"};
  table[4] = FalvrinLevels()[4];
  table[11] = FalvrinLevels()[11];
  return table;
}

// Registers the window under its name for the length of a test and drives it through menu actions
// and key events, then reads the results from the caption, the game state and the pixels of the
// board picture.
class FalvrinWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    shell::RegisterGameWindow(
        QStringLiteral("frmFalvrin"), [](QWidget* parent) { return new frmFalvrin(parent, FixtureLevels()); },
        frmFalvrin::kSize);
  }
  void TearDown() override { shell::UnregisterGameWindow(QStringLiteral("frmFalvrin")); }

  frmFalvrin* open() { return GameWindowTest::open<frmFalvrin>(QStringLiteral("Falvrin")); }
  // Takes an index from 0. The formula puts the group of ten in the first digit, starting at 1:
  // index 0 is lev10, 33 is lev43 and 49 is lev59.
  void goTo(int level) {
    const int item = 10 * (level / 10 + 1) + level % 10;
    action(QStringLiteral("lev%1").arg(item).toLatin1().constData())->trigger();
  }
  static void send(QWidget* w, QEvent::Type type, int key, Qt::KeyboardModifiers held = {}, bool repeat = false) {
    // The event can live on the stack because sendEvent delivers it before returning and does not
    // take ownership.
    QKeyEvent event(type, key, held, QString(), repeat);
    QApplication::sendEvent(w, &event);
  }
  // The release follows at once, so a Left or Right may still be between its halves when this
  // returns.
  static void tap(QWidget* w, int key, Qt::KeyboardModifiers held = {}) {
    send(w, QEvent::KeyPress, key, held);
    send(w, QEvent::KeyRelease, key, held);
  }
  // The colour in the middle of a cell, and at its 3-pixel frame.
  static QColor middle(frmFalvrin* w, int row, int col) {
    // Cells are 30 pixels wide, so offset 15 is the middle. An empty goal shows its colour there.
    return QColor(w->picBoard()->image().pixel(kCellPixels * col + 15, kCellPixels * row + 15));
  }
  static QColor frame(frmFalvrin* w, int row, int col) {
    // Offset 2 is the last pixel of the left frame, which keeps the goal's colour while an arrow
    // stands on the cell.
    return QColor(w->picBoard()->image().pixel(kCellPixels * col + 2, kCellPixels * row + 15));
  }
  // Searches the inner 14 x 14 pixels, clear of the frame, so a goal's frame is not taken for an
  // arrow. Matching by hue accepts lighter and darker shades; the saturation limit keeps out
  // greys, for which Qt gives hue -1.
  static bool arrowAt(frmFalvrin* w, int row, int col, QColor kind) {
    const QImage& image = w->picBoard()->image();
    for (int y = 8; y < 22; ++y)
      for (int x = 8; x < 22; ++x) {
        const QColor c(image.pixel(kCellPixels * col + x, kCellPixels * row + y));
        if (std::abs(c.hue() - kind.hue()) < 20 && c.saturation() > 120) return true;
      }
    return false;
  }
};

// Frames and empty goals are compared with these exactly, arrows by hue alone.
const QColor kBlue(0, 0, 255), kGreen(0, 180, 0), kRed(255, 0, 0);

TEST_F(FalvrinWindowTest, OpensOnOneLevelsArrowsWithItsBoardCentred) {
  frmFalvrin* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(688, 690));
  EXPECT_TRUE(shell::gHelpText.startsWith("Move the arrows into their correspondingly-colored homes"));
  EXPECT_TRUE(shell::gHelpText.endsWith("indicating the color of arrow it should contain."));
  const FalvrinGame& game = w->game();
  EXPECT_EQ(status(), QStringLiteral("L %1").arg(game.curLevel() + 1));
  // The test does not fix the opening level; it asks the game which one it is and compares with
  // that level's text.
  const LevelText level = FixtureLevels()[static_cast<std::size_t>(game.curLevel())];
  const FalvrinArrows start = CreateArrows(level);
  EXPECT_EQ(game.arrows().guideArrow, start.guideArrow);
  // Comparing whole lists would also show arrows left over from the first of the two loads.
  EXPECT_EQ(game.arrows().followers, start.followers);
  EXPECT_EQ(game.arrows().rebels, start.rebels);
  EXPECT_EQ(game.board().goals, BuildBoard(level).goals);
  const QRect board = w->picBoard()->geometry();
  EXPECT_EQ(board.center(), w->rect().center());
  EXPECT_NE(w->findChild<shell::PictureSurface*>(QStringLiteral("picForm")), nullptr);

  goTo(kWideLevel);
  EXPECT_EQ(status(), QStringLiteral("L 2"));
  // 23 columns of 30 pixels make 690, two more than the window's 688, so the left edge lies at
  // (688 - 690) / 2 = -1.
  EXPECT_EQ(w->picBoard()->geometry(), QRect(-1, (690 - 330) / 2, 690, 330)) << "cut equally on both sides";
  shell_test::SaveShot(w, "falvrin_wide.png");
}

TEST_F(FalvrinWindowTest, LevelFiveStepsGuideAndFollowerAndAWallStopsEverything) {
  frmFalvrin* w = open();
  ASSERT_NE(w, nullptr);
  goTo(4);
  EXPECT_EQ(status(), QStringLiteral("L 5"));
  // The frames show the goals under the arrows at the start: the guide is on a green one and the
  // follower on the blue one.
  EXPECT_EQ(frame(w, 1, 2), kGreen) << "the guide stands on the green goal";
  EXPECT_EQ(frame(w, 3, 2), kBlue);
  tap(w, Qt::Key_Up);
  EXPECT_TRUE(arrowAt(w, 1, 3, kBlue));
  EXPECT_TRUE(arrowAt(w, 3, 3, kGreen));
  // The cell left behind is checked as well, since an arrow drawn in its new place without
  // clearing the old one would pass the lines above.
  EXPECT_FALSE(arrowAt(w, 1, 2, kBlue));
  EXPECT_EQ(middle(w, 1, 2), kGreen) << "the goal shows again";
  tap(w, Qt::Key_Up);
  tap(w, Qt::Key_Up);  // the guide now faces the edge
  const QImage before = w->picBoard()->image();
  // An unchanged picture alone would not show a needless redraw; the counter does.
  const int drawings = w->boardDrawings();
  tap(w, Qt::Key_Up);
  EXPECT_EQ(w->boardDrawings(), drawings) << "nothing is redrawn";
  EXPECT_EQ(w->picBoard()->image(), before);

  goTo(11);
  EXPECT_EQ(w->game().arrows().guideArrow->ind, 2);
}

TEST_F(FalvrinWindowTest, HeldAndModifiedKeysAreRefused) {
  frmFalvrin* w = open();
  ASSERT_NE(w, nullptr);
  goTo(kWideLevel);
  const auto col = [w] { return w->game().arrows().guideArrow->col; };
  // Sends a press without its release, so Up stays held until the plain release further down.
  send(w, QEvent::KeyPress, Qt::Key_Up);
  for (int k = 0; k < 3; ++k) {  // the auto-repeat of a held key
    // Each repeat comes as a release and a press, both marked as auto-repeat. Taking that release
    // as a real one would move the guide on each round.
    send(w, QEvent::KeyRelease, Qt::Key_Up, {}, true);
    send(w, QEvent::KeyPress, Qt::Key_Up, {}, true);
  }
  EXPECT_EQ(col(), 1);
  tap(w, Qt::Key_Right);
  EXPECT_EQ(w->game().arrows().guideArrow->direction, 4) << "Right while Up is held";
  send(w, QEvent::KeyRelease, Qt::Key_Up);
  // The keys are tried with each modifier in turn, after Up has been released, so a refusal here
  // is due to the modifier and not to a held key.
  for (Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
    tap(w, Qt::Key_Up, held);
    tap(w, Qt::Key_Left, held);
  }
  EXPECT_EQ(col(), 1);
  EXPECT_EQ(w->game().arrows().guideArrow->direction, 4);
  tap(w, Qt::Key_Up);
  EXPECT_EQ(col(), 2);
}

TEST_F(FalvrinWindowTest, ATurnShowsTheDiagonalBetweenItsHalves) {
  frmFalvrin* w = open();
  ASSERT_NE(w, nullptr);
  goTo(kRebelLevel);
  // The headings are copied out during the turn, because the second half changes the arrows before
  // the checks run.
  std::vector<int> half;
  const bool seen = shell_test::TryWhileBusy(
      [w] { return w->game().turning(); },
      [&] {
        const FalvrinArrows& a = w->game().arrows();
        half = {a.guideArrow->direction, a.followers[0].direction, a.rebels[0].direction};
        tap(w, Qt::Key_Up);  // busy: refused
        shell_test::SaveShot(w, "falvrin_half_turn.png");
      },
      [w] { tap(w, Qt::Key_Left); });
  // Without this a turn never caught between its halves would leave the list empty and fail with a
  // less clear message.
  ASSERT_TRUE(seen);
  EXPECT_EQ(half, (std::vector<int>{1, 3, 7})) << "up-left, up-right, down-left";
  // Headings wrap at 8: on Left the guide goes 2, 1, 0 and the follower 4, 3, 2, while the rebel
  // goes the other way, 6, 7, 0.
  const FalvrinArrows& a = w->game().arrows();
  EXPECT_EQ((std::vector<int>{a.guideArrow->direction, a.followers[0].direction, a.rebels[0].direction}),
            (std::vector<int>{0, 2, 0}));
  // The guide ends facing left, so an Up kept until after the turn would have put it at column 0.
  EXPECT_EQ(a.guideArrow->col, 1) << "the Up inside the turn did nothing";
  shell_test::SaveShot(w, "falvrin_rebels.png");
}

TEST_F(FalvrinWindowTest, ALevelCommandDuringATurnRunsAfterIt) {
  frmFalvrin* w = open();
  ASSERT_NE(w, nullptr);
  goTo(kRebelLevel);
  // goTo is called between the halves of a Right turn. If the second half ran after the new level
  // was loaded, its arrows would show 5 instead of 4.
  ASSERT_TRUE(shell_test::TryWhileBusy([w] { return w->game().turning(); }, [&] { goTo(4); },
                                       [w] { tap(w, Qt::Key_Right); }));
  EXPECT_EQ(status(), QStringLiteral("L 5"));
  EXPECT_EQ(w->game().arrows().guideArrow->direction, 4) << "the new level's arrows are not turned";
  EXPECT_EQ(w->game().arrows().followers[0].direction, 4);
  EXPECT_FALSE(w->game().turning());
}

TEST_F(FalvrinWindowTest, AWindowClosedMidTurnGetsNoSecondHalf) {
  frmFalvrin* w = open();
  ASSERT_NE(w, nullptr);
  goTo(kRebelLevel);
  // A QPointer turns null when its object is destroyed, so the test can tell whether the window
  // still exists before reading from it.
  QPointer<frmFalvrin> alive(w);
  ASSERT_TRUE(shell_test::TryWhileBusy([w] { return w->game().turning(); }, [&] { host.CloseGame(); },
                                       [w] { tap(w, Qt::Key_Right); }));
  ASSERT_FALSE(alive.isNull()) << "destroyed only from the event loop";
  EXPECT_TRUE(alive->game().turning()) << "the second half never ran";
  // The guide began at 2, facing up; 3 is the first half of a Right, and a second half would have
  // made it 4.
  EXPECT_EQ(alive->game().arrows().guideArrow->direction, 3);
}

TEST_F(FalvrinWindowTest, ASolvedLevelShowsTheSmileyTakesNoKeysAndRetryPutsItBack) {
  frmFalvrin* w = open();
  ASSERT_NE(w, nullptr);
  goTo(kSolvingLevel);
  EXPECT_EQ(middle(w, 1, 1), kGreen);
  // Empties the list so that it holds just what the solving key plays.
  sounds->played.clear();
  tap(w, Qt::Key_Up);
  EXPECT_EQ(status(), QStringLiteral("L 3 :-)"));
  EXPECT_EQ(sounds->played, std::vector<int>{8});
  // A filled goal still shows its colour at the frame, while the middle belongs to the arrow.
  EXPECT_EQ(frame(w, 0, 1), kBlue) << "the goal shows as a frame round its arrow";
  EXPECT_TRUE(arrowAt(w, 0, 1, kBlue));
  EXPECT_EQ(frame(w, 1, 1), kGreen);
  EXPECT_TRUE(arrowAt(w, 1, 1, kGreen));
  shell_test::SaveShot(w, "falvrin_solved.png");
  // The guide faces right on a three-column board with a free cell ahead, so it is the solved
  // state and not a wall that stops Up.
  for (int key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Right}) tap(w, key);
  EXPECT_EQ(w->game().arrows().guideArrow->col, 1);
  EXPECT_EQ(w->game().arrows().guideArrow->direction, 4);
  EXPECT_EQ(status(), QStringLiteral("L 3 :-)"));

  action("mnuGam4")->trigger();
  EXPECT_EQ(status(), QStringLiteral("L 3"));
  EXPECT_FALSE(w->game().solved());
  EXPECT_EQ(w->game().arrows().guideArrow->col, 0);
  EXPECT_TRUE(arrowAt(w, 0, 0, kBlue));
  // With the guide back at column 0 its goal is empty again and shows its colour in the middle.
  EXPECT_EQ(middle(w, 0, 1), kBlue);
  tap(w, Qt::Key_Up);
  EXPECT_TRUE(w->game().solved()) << "playable again";
}

// The game's own levels, played through the window as a new player would.
class FalvrinShippedLevelsTest : public FalvrinWindowTest {
 protected:
  // Registers the window without a table of its own, so it takes the game's levels. The name is
  // the same, so the inherited TearDown removes it.
  void SetUp() override {
    shell::RegisterGameWindow(
        QStringLiteral("frmFalvrin"), [](QWidget* parent) { return new frmFalvrin(parent); }, frmFalvrin::kSize);
  }
  // A key, and the second half of its turn waited for.
  static void press(frmFalvrin* w, char key) {
    // The same reading as in the stored key lists: L, R, and Up for the rest.
    tap(w, key == 'L' ? Qt::Key_Left : key == 'R' ? Qt::Key_Right : Qt::Key_Up);
    QElapsedTimer waited;
    waited.start();
    // The second half comes from the event loop, so events must be processed for the turn to end.
    // After an Up there is no turn and the loop ends at once; the limit of 5 seconds keeps a stuck
    // turn from hanging the test.
    while (w->game().turning() && waited.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
};

const std::vector<std::string> kSolutions = {
#include "data/falvrin/solutions.inc"
};

TEST_F(FalvrinShippedLevelsTest, TheWidestLevelIsCentredAndCutEquallyOnBothSides) {
  frmFalvrin* w = open();
  ASSERT_NE(w, nullptr);
  // Index 14 is level 15, with 21 columns and 10 rows: 630 x 300 pixels, placed at (29, 195).
  goTo(14);
  EXPECT_EQ(w->picBoard()->geometry(), QRect((688 - 630) / 2, (690 - 300) / 2, 630, 300));
  shell_test::SaveShot(w, "falvrin_level15.png");
  goTo(33);
  EXPECT_EQ(status(), QStringLiteral("L 34"));
  EXPECT_EQ(w->picBoard()->geometry(), QRect(-1, (690 - 330) / 2, 690, 330));
  shell_test::SaveShot(w, "falvrin_level34.png");
  // The last level is 20 x 20 cells, 600 pixels each way, and still fits inside the window.
  goTo(49);
  EXPECT_EQ(w->picBoard()->geometry(), QRect((688 - 600) / 2, (690 - 600) / 2, 600, 600));
  shell_test::SaveShot(w, "falvrin_level50.png");
}

// From each group of ten, the level with the fewest stored keys, pressed one by one.
TEST_F(FalvrinShippedLevelsTest, ALevelOfEachGroupOfTenIsSolvedByItsKeys) {
  frmFalvrin* w = open();
  ASSERT_NE(w, nullptr);
  for (int group = 0; group < kLevelCount / 10; ++group) {
    const auto first = kSolutions.begin() + 10 * group;
    // Subtracting the start of the whole list, not of the group, gives the table index that goTo
    // expects. On equal lengths std::min_element takes the earlier level.
    const int index = static_cast<int>(std::min_element(first, first + 10, [](const std::string& a, const std::string& b) {
                                         return a.size() < b.size();
                                       }) - kSolutions.begin());
    goTo(index);
    const QString caption = QStringLiteral("L %1").arg(index + 1);
    const std::string& keys = kSolutions[static_cast<std::size_t>(index)];
    // Stops one key short, so that the caption can be checked just before the solving key.
    for (std::size_t k = 0; k + 1 < keys.size(); ++k) press(w, keys[k]);
    EXPECT_EQ(status(), caption) << "not solved before the last key";
    press(w, keys.back());
    EXPECT_EQ(status(), caption + " :-)");
    if (group == 2) shell_test::SaveShot(w, "falvrin_solved_third_group.png");
  }
}

}  // namespace
}  // namespace falvrin
