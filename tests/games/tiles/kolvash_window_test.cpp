// The Kolvash window played as a new player would: opened from the game table, images thrown
// through the open portholes and travelling across the board, a group removed, a bomb bought
// and thrown, the board turned and mirrored, and the best score of each skill written only
// when beaten and read again after a restart.
#include "games/tiles/kolvash/kolvash_window.h"

#include "games/tiles/tiles_windows.h"
#include "porthole_test_boards.h"
#include "shell/art/art.h"
#include "shell/art/art_porthole_games.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/store/pack_store.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace kolvash {
namespace {

using tiles::test::Cell;
using tiles::test::RowsBoard;

// Brings pictures to one format without alpha before they are compared, since QImage equality
// fails for equal pixels held in different formats.
QImage Opaque(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

Portholes Only(int line) {
  Portholes p{};
  p[line] = true;
  return p;
}

class KolvashWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }

  frmKolvash* open() { return GameWindowTest::open<frmKolvash>(QStringLiteral("Kolvash")); }
  // Lays out a board with one top and one right porthole open, and shows it.
  static void lay(frmKolvash* w, const std::vector<std::string>& rows, std::int16_t next, int cash, int column, int row) {
    // These calls change the rules only. The run with an empty action afterwards makes the window
    // redraw its board, labels and portholes from them.
    w->game().setPosition(RowsBoard(rows), cash);
    w->game().setNextImage(next);
    w->game().setPortholes(Only(column), Only(row));
    w->run([] { return shell::Effects{}; });
  }
  QString text(const char* label) const { return child<QLabel>(label)->text(); }
  void clickPicture(const char* name) const { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(10, 10)); }
  void clickButton(const char* name) const { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(20, 10)); }
  // The surface's image holds the board with its pieces, and its picture holds the bare
  // background. A cell therefore counts as empty on screen when the two cut-outs are equal.
  QImage shownCell(int cell) const { return child<shell::PictureSurface>("picBoard")->image().copy(frmKolvash::CellPicture(cell)); }
  QImage emptyCell(int cell) const {
    return child<shell::PictureSurface>("picBoard")->picture().copy(frmKolvash::CellPicture(cell));
  }
  // Counts the widgets numbered 0 to 9 behind the prefix: "otvorg" for the top side and "otvorh"
  // for the right. isHidden asks about the widget itself, so the answer does not depend on whether
  // its parents are on screen.
  int openPortholes(const char* prefix) const {
    int n = 0;
    for (int i = 0; i < 10; ++i) n += !child<QWidget>(QStringLiteral("%1%2").arg(prefix).arg(i).toLatin1().constData())->isHidden();
    return n;
  }
  // Yields -1 for a key that was never written, which a saved score of 0 would not.
  static int stored(const char* key) { return shell::ReadPackValue(kOwner, QString::fromLatin1(key), -1).toInt(); }
  std::vector<int>& played = sounds->played;
};

TEST_F(KolvashWindowTest, OpensOnAnEmptyBoardWithTheNextImageAndAFewPortholes) {
  frmKolvash* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(531, 362));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Kolvash");
  EXPECT_TRUE(shell::gHelpText.startsWith("Throw an image or a helper through an open porthole."));
  EXPECT_TRUE(shell::gHelpText.endsWith("The heart helper will double the future cost of heart."));
  EXPECT_EQ(text("lblCash"), " 0$");
  EXPECT_EQ(text("lblScore"), " 0");
  EXPECT_EQ(text("lblHiscore"), "0");
  EXPECT_EQ(text("pomoc1"), " 0$");
  EXPECT_EQ(text("pomoc3"), " 0$");
  EXPECT_EQ(text("pomoc4"), " 5$");
  EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdSave")->Caption(), "Save score");
  const struct {
    const char* name;
    const char* tip;
  } tips[] = {{"picNext", "Next"},          {"picRotLeft", "Rotate left"},        {"picRotRight", "Rotate right"},
              {"picVFlip", "Flip vertical"}, {"picHFlip", "Flip horizontal"},     {"picBomb", "Bomb"},
              {"picHLadder", "Horizontal ladder"}, {"picVLadder", "Vertical ladder"}, {"picHeart", "Heart"}};
  for (const auto& t : tips) EXPECT_EQ(child<QWidget>(t.name)->toolTip(), t.tip) << t.name;
  EXPECT_TRUE(action("tezina2")->isChecked());
  for (const char* side : {"otvorg", "otvorh"}) {
    EXPECT_GE(openPortholes(side), 1) << side;
    EXPECT_LE(openPortholes(side), 4) << side;
  }
  EXPECT_EQ(Opaque(child<shell::PictureSurface>("picNext")->image()),
            Opaque(shell::ArtPicture(CellPictureName(w->game().nextImage()))));
  for (int cell = 0; cell < kCells; ++cell) ASSERT_EQ(shownCell(cell), emptyCell(cell)) << cell;

  // Choosing a skill redraws the portholes at once, without a new game. The limits are 3 a side
  // for "tezina4" and 5 for "tezina0", against 4 for the Medium the window opens with.
  action("tezina4")->trigger();
  for (const char* side : {"otvorg", "otvorh"}) EXPECT_LE(openPortholes(side), 3) << side;
  action("tezina0")->trigger();
  for (const char* side : {"otvorg", "otvorh"}) EXPECT_LE(openPortholes(side), 5) << side;
  shell_test::SaveShot(w, "kolvash.png");
}

TEST_F(KolvashWindowTest, AThrownImageTravelsAndLandsAndAGroupVanishes) {
  frmKolvash* w = open();
  ASSERT_NE(w, nullptr);
  // The thrown 1 will stop at (9, 3), two empty cells away from the 1 at (9, 0), so this first
  // landing removes nothing.
  lay(w, {"", "", "", "", "", "", "", "", "", "1"}, 1, 0, 3, 9);
  // The piece is watched as it travels down column 3.
  std::vector<int> rowsSeen;
  // The click below returns only after the throw has ended, but events are handled meanwhile, so
  // this timer can look at the board in between. Its 5 ms interval is well under the time of one
  // travel step.
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (int row = 0; row < 10; ++row)
      if (w->game().cells()[Cell(row, 3)] == 1 && (rowsSeen.empty() || rowsSeen.back() != row)) {
        rowsSeen.push_back(row);
        // Checks that the drawing keeps up with the rules: the cell that holds the piece must also
        // show it at that moment.
        EXPECT_EQ(shownCell(Cell(row, 3)), Opaque(shell::ArtPicture(CellPictureName(1)))) << "row " << row;
      }
  });
  watch.start();
  played.clear();
  clickPicture("otvorg3");
  watch.stop();
  EXPECT_EQ(played, std::vector<int>{shell::SND_CLICK});
  // Asks for more than three rows, not all ten, because a slow machine may let the timer miss
  // some.
  EXPECT_GT(rowsSeen.size(), 3u) << "seen on its way";
  EXPECT_EQ(rowsSeen.back(), 9);
  EXPECT_EQ(shownCell(Cell(9, 3)), Opaque(shell::ArtPicture(CellPictureName(1))));
  EXPECT_EQ(text("lblScore"), " 0");
  emit w->mnuGame()->aboutToShow();
  EXPECT_FALSE(child<QMenu>("vjestina")->isEnabled()) << "the first landing locks the skill";

  // Laid out again because the landing changed the next image and the portholes.
  lay(w, {"", "", "", "", "", "", "", "", "", "1"}, 1, 0, 3, 9);
  played.clear();
  clickPicture("otvorh9");  // along row 9, landing beside the 1 at its left end
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE}));
  EXPECT_EQ(text("lblCash"), " 2$");
  EXPECT_EQ(text("lblScore"), " 2");
  EXPECT_EQ(shownCell(Cell(9, 0)), emptyCell(Cell(9, 0)));
  EXPECT_EQ(shownCell(Cell(9, 1)), emptyCell(Cell(9, 1)));
  EXPECT_TRUE(child<QWidget>("Podloga")->isEnabled());
  shell_test::SaveShot(w, "kolvash_landed.png");
}

TEST_F(KolvashWindowTest, ABoughtBombIsThrownInPlaceOfTheImageAndTheBoardTurnsForCash) {
  frmKolvash* w = open();
  ASSERT_NE(w, nullptr);
  // The bomb will stop at (6, 0) on the 1 at (7, 0) and clear the 3 x 3 block around that piece,
  // cut off at the board's left edge. Row 9 lies below the block and keeps its "12".
  lay(w, {"", "", "", "", "", "", "", "12", "34", "12"}, 2, 3, 0, 0);
  played.clear();
  clickPicture("picBomb");
  EXPECT_EQ(played, std::vector<int>{shell::SND_WOOSH});
  // The first bomb was free, so the cash is still 3$; the new price applies to the next one.
  EXPECT_EQ(text("pomoc1"), " 2$") << "the bomb's price grows by 2 on Medium";
  EXPECT_EQ(w->game().armedHelper(), Helper::Bomb);
  shell_test::SaveShot(w, "kolvash_armed.png");
  played.clear();
  clickPicture("otvorg0");
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOMB}));
  for (int cell : {Cell(6, 0), Cell(7, 0), Cell(7, 1), Cell(8, 0), Cell(8, 1)})
    EXPECT_EQ(shownCell(cell), emptyCell(cell)) << cell;
  EXPECT_EQ(shownCell(Cell(9, 0)), Opaque(shell::ArtPicture(CellPictureName(1))));
  EXPECT_EQ(text("lblScore"), " 0");
  EXPECT_EQ(Opaque(child<shell::PictureSurface>("picNext")->image()), Opaque(shell::ArtPicture(CellPictureName(2))))
      << "the next image waits";

  played.clear();
  // The turn costs 2$ of the 3$ and takes the 1 from (9, 0) to (0, 0). The mirror after it is
  // refused for lack of cash; had it run, the 1 would be at (0, 9).
  clickPicture("picRotRight");
  EXPECT_EQ(played, std::vector<int>{shell::SND_ROTATE});
  EXPECT_EQ(text("lblCash"), " 1$");
  EXPECT_EQ(shownCell(Cell(0, 0)), Opaque(shell::ArtPicture(CellPictureName(1))));
  clickPicture("picHFlip");
  EXPECT_EQ(text("lblCash"), " 1$") << "a mirror costs 2$ on Medium";
  EXPECT_EQ(w->game().cells()[Cell(0, 0)], 1);
}

TEST_F(KolvashWindowTest, NewGameIsRefusedWithTheBeepWhileAPieceTravels) {
  frmKolvash* w = open();
  ASSERT_NE(w, nullptr);
  lay(w, {}, 4, 0, 5, 0);
  bool tried = false;
  QTimer poll;
  poll.setInterval(2);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // Acts once, on the first tick that finds the throw running. The flag is set before the
    // attempts, so a tick during them cannot repeat them and add beeps.
    if (tried || !w->game().busy()) return;
    tried = true;
    action("newg")->trigger();
    clickPicture("picBomb");
  });
  poll.start();
  // Does not return until the piece has landed, and the poll above fires in the meantime.
  clickPicture("otvorg5");
  poll.stop();
  ASSERT_TRUE(tried);
  // One beep for the new game and one for the bomb, which also stays unarmed.
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_EQ(w->game().cells()[Cell(9, 5)], 4) << "the throw ran to its end on the same board";
  EXPECT_EQ(w->game().armedHelper(), Helper::None);
}

TEST_F(KolvashWindowTest, EachSkillKeepsItsBestScoreWrittenOnlyWhenBeaten) {
  frmKolvash* w = open();
  ASSERT_NE(w, nullptr);
  // Has to be chosen before the throw, because the first landing locks the skill.
  action("tezina0")->trigger();
  // The 3 stops at (9, 2), beside the two 3s and under the joker at (8, 2), so four pieces go and
  // the score is 4.
  lay(w, {"", "", "", "", "", "", "", "", "5", "33"}, 3, 0, 2, 9);
  clickPicture("otvorh9");
  ASSERT_EQ(text("lblScore"), " 4");
  clickButton("cmdSave");
  EXPECT_EQ(text("lblHiscore"), "4");
  EXPECT_EQ(stored("Hisc0"), 4);
  EXPECT_EQ(stored("Hisc1"), -1);
  // Saving needs a score above the best: 4 against 4 is refused and the stored value stays.
  clickButton("cmdSave");
  EXPECT_EQ(sounds->beeps, 1) << "not better than the best shown";

  frmKolvash* again = open();  // as after a restart
  ASSERT_NE(again, nullptr);
  // The reopened window starts on Medium, whose key was never written, so 0 is shown. The 4
  // returns only when Easy is chosen again.
  EXPECT_EQ(text("lblHiscore"), "0") << "Medium's best";
  clickButton("cmdSave");
  EXPECT_EQ(stored("Hisc1"), -1) << "a score of 0 beats nothing and is not written";
  action("tezina0")->trigger();
  EXPECT_EQ(text("lblHiscore"), "4");
}

}  // namespace
}  // namespace kolvash
