// The Murnath window played as a new player would: a random level on load, the board of each
// size centred, level 1 solved by dragging blobs and right-clicking them with the real mouse
// until the caption smiles, and the level commands.
#include "games/sliding/murnath/murnath_window.h"

#include "games/sliding/sliding_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace murnath {
namespace {

const char* const kSolutions[] = {
#include "data/murnath/solutions.inc"
};

class MurnathWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { sliding::RegisterSlidingWindows(); }

  frmMurnath* open() { return GameWindowTest::open<frmMurnath>(QStringLiteral("Murnath")); }

  // One move of a stored list, with the mouse: a drag of one unit from the blob, or a right-click.
  static void Play(frmMurnath* w, int blob, char letter) {
    const auto [x, y] = w->game().GripPixel(blob);
    const QPoint grip(x, y);
    if (letter == 'S') {
      shell_test::Click(w->picBoard(), grip, Qt::RightButton);
      return;
    }
    const QPoint step = letter == 'L' ? QPoint(-kUnit, 0)
                        : letter == 'R' ? QPoint(kUnit, 0)
                        : letter == 'U' ? QPoint(0, -kUnit)
                                        : QPoint(0, kUnit);
    shell_test::DragAlong(w->picBoard(), {grip, grip + step / 2, grip + step});
  }

  // The pixels of the exit's red corner, three wide along the left and bottom edges, that are
  // not red.
  static int exitPixelsHidden(frmMurnath* w) {
    const QImage& board = w->picBoard()->image();
    const int h = board.height();
    int hidden = 0;
    for (int y = h - 46; y < h; ++y)
      for (int x = 0; x < 46; ++x)
        if ((x < 3 || y >= h - 3) && board.pixelColor(x, y) != QColor(255, 0, 0)) ++hidden;
    return hidden;
  }
  static QColor boardAt(frmMurnath* w, QPoint at) { return w->picBoard()->image().pixelColor(at); }
  static bool ringRed(QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }
};

TEST_F(MurnathWindowTest, OpensOnALevelWithEachBoardSizeCentred) {
  frmMurnath* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(483, 378));
  EXPECT_TRUE(shell::gHelpText.startsWith("Find the way for your white master blob"));
  EXPECT_EQ(status(), QStringLiteral("L %1").arg(w->game().levelNo() + 1));
  const struct {
    const char* item;
    int level;
    QRect board;
  } sizes[] = {{"lv0", 0, {46, 46, 391, 286}}, {"lv29", 9, {46, 1, 391, 376}}, {"lv314", 14, {1, 1, 481, 376}}};
  for (const auto& size : sizes) {
    action(size.item)->trigger();
    EXPECT_EQ(w->game().levelNo(), size.level);
    EXPECT_EQ(w->picBoard()->geometry(), size.board) << size.item;
    EXPECT_EQ(status(), QStringLiteral("L %1").arg(size.level + 1));
  }
  shell_test::SaveShot(w, "murnath-level15.png");
  action("mnuLoadLevel")->trigger();
  EXPECT_EQ(w->game().levelNo(), 0) << "after level 15 comes level 1";
  // The board: dark green, the exit's red lines at the bottom left, the white master blob.
  const QImage& board = w->picBoard()->image();
  EXPECT_EQ(board.pixelColor(25 * kUnit, 17 * kUnit), QColor(0, 128, 0));
  for (const QPoint& exit : {QPoint(0, 285 - 45), QPoint(1, 285 - 20), QPoint(45, 285), QPoint(20, 284)})
    EXPECT_EQ(board.pixelColor(exit), QColor(255, 0, 0)) << exit.x() << "," << exit.y();
  const Blob& master = w->game().blob(0);
  EXPECT_GT(QColor(board.pixel(kUnit * (master.x - 4), kUnit * master.y)).lightness(), 150);
}

// Every level, of every board size, shows the whole exit; on many of them a blob stands in the
// corner (levels 3, 5, 8, 10 and 12 to 14 start so).
TEST_F(MurnathWindowTest, TheExitShowsOverTheBlobsOnEveryLevel) {
  frmMurnath* w = open();
  ASSERT_NE(w, nullptr);
  const char* groups[] = {"lv", "lv2", "lv3"};
  for (int level = 0; level < kLevelCount; ++level) {
    action(QStringLiteral("%1%2").arg(QLatin1String(groups[level / 5])).arg(level).toLatin1().constData())->trigger();
    ASSERT_EQ(w->game().levelNo(), level);
    EXPECT_EQ(exitPixelsHidden(w), 0) << "level " << level + 1;
  }
  action("lv2")->trigger();
  shell_test::SaveShot(w, "murnath-level3.png");
}

// From the press until the button is let go, the blob held is ringed in the selection's red,
// also while it moves; a press beside every blob rings nothing.
TEST_F(MurnathWindowTest, TheBlobHeldIsRingedUntilItIsLetGo) {
  frmMurnath* w = open();
  ASSERT_NE(w, nullptr);
  action("lv0")->trigger();
  const Blob& round = w->game().blob(7);  // at (8, 15), free to go left
  ASSERT_EQ(round.shape, kRound);
  const auto top = [&] { return QPoint(kUnit * round.x, kUnit * round.y - 41); };  // its upper edge
  EXPECT_FALSE(ringRed(boardAt(w, top())));
  const auto [x, y] = w->game().GripPixel(7);
  const QPoint grip(x, y);
  shell_test::PressAndMove(w->picBoard(), {grip});
  EXPECT_TRUE(ringRed(boardAt(w, top()))) << "held";
  shell_test::SaveShot(w, "murnath-held.png");
  const QPoint left = grip - QPoint(kUnit, 0);
  QMouseEvent move(QEvent::MouseMove, QPointF(left), w->picBoard()->mapToGlobal(QPointF(left)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w->picBoard(), &move);
  ASSERT_EQ(round.x, 7) << "moved one unit";
  EXPECT_TRUE(ringRed(boardAt(w, top()))) << "held while it moves";
  QTest::mouseRelease(w->picBoard(), Qt::LeftButton, {}, left);
  EXPECT_FALSE(ringRed(boardAt(w, top()))) << "let go";

  shell_test::PressAndMove(w->picBoard(), {QPoint(kUnit * 24, kUnit * 17)});
  ASSERT_EQ(w->game().selBlob(), -1);
  EXPECT_FALSE(ringRed(boardAt(w, top())));
  QTest::mouseRelease(w->picBoard(), Qt::LeftButton, {}, QPoint(kUnit * 24, kUnit * 17));
}

TEST_F(MurnathWindowTest, APlayerDragsAndReshapesTheMasterIntoItsCorner) {
  frmMurnath* w = open();
  ASSERT_NE(w, nullptr);
  action("lv0")->trigger();
  shell_test::SaveShot(w, "murnath-level1.png");
  const std::string list = kSolutions[0];
  ASSERT_FALSE(list.empty());
  int moves = 0;
  for (std::size_t at = 0; at < list.size(); ++moves) {
    std::size_t used = 0;
    const int blob = std::stoi(list.substr(at), &used);
    const char letter = list[at + used];
    at += used + 2;
    const Blob before = w->game().blob(blob);
    Play(w, blob, letter);
    ASSERT_NE(w->game().blob(blob), before) << "move " << moves << ": " << blob << letter;
    if (moves == 20) shell_test::SaveShot(w, "murnath-level1-playing.png");
  }
  EXPECT_TRUE(w->game().solved());
  EXPECT_EQ(status(), "L 1 :-)");
  EXPECT_EQ(sounds->played, std::vector<int>{shell::SND_OVATION});
  EXPECT_EQ(exitPixelsHidden(w), 0) << "the master in its corner leaves the exit in sight";
  shell_test::SaveShot(w, "murnath-level1-solved.png");
  // Solved: the board ignores the mouse until a level starts.
  const std::vector<Blob> solvedBlobs(w->game().blobs().begin(), w->game().blobs().begin() + w->game().blobCount());
  Play(w, 1, 'R');
  Play(w, 1, 'S');
  EXPECT_EQ(std::vector<Blob>(w->game().blobs().begin(), w->game().blobs().begin() + w->game().blobCount()), solvedBlobs);
  action("tts")->trigger();
  EXPECT_FALSE(w->game().solved());
  EXPECT_EQ(status(), "L 1");
  action("tlr")->trigger();
  EXPECT_EQ(status(), QStringLiteral("L %1").arg(w->game().levelNo() + 1));
}

}  // namespace
}  // namespace murnath
