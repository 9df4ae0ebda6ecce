// The Selvik window played as a new player would: opened from the game table, "Continue",
// pieces dragged with the mouse, a removal that pays, a drop that removes nothing and one that
// is refused, helpers bought by clicking their pictures and set off by a drop, and the best
// score of each skill kept in the pack store.
#include "games/tiles/selvik/selvik_window.h"

#include "games/tiles/tiles_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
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

#include <algorithm>

namespace selvik {
namespace {

// Drives the window with real mouse events on widgets found by name, then reads the outcome from
// label texts, the painted board, the game object, the recorded sounds and the pack store. Tests
// that need fixed pieces press "Continue" first and then lay a known position, so the random first
// pieces do not matter. Blinks and removals run inside the click or drag that starts them, with
// the event loop turning. A timer started beforehand can therefore look at the middle of a move,
// and the lines after the call see its end.
constexpr QColor kGrey(128, 128, 128);

// Counts occupied cells whatever their number, because new pieces fall on random cells and often
// only their count can be foretold.
int Pieces(const Board& board) {
  return static_cast<int>(std::count_if(board.begin(), board.end(), [](std::int16_t v) { return v != kEmpty; }));
}

// A 1 at 0 that removes itself and the 1 at 2 when dropped on 1, and a 2 at 99 far from both.
Board OneDropFromARemoval() {
  // Cells not named below are 0, which the tests rely on to mean an empty cell.
  Board laid{};
  laid[0] = 1;
  laid[2] = 1;
  laid[99] = 2;
  return laid;
}

class SelvikWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }

  // The qualified call is needed because this open hides the one of the base class.
  frmSelvik* open() { return GameWindowTest::open<frmSelvik>(QStringLiteral("Selvik")); }
  QString text(const char* label) const { return child<QLabel>(label)->text(); }
  shell::PictureSurface* board() const { return child<shell::PictureSurface>("picBoard"); }
  // Presses at the centre of one cell and releases at the centre of the other; equal numbers give
  // a drop onto the piece's own cell.
  void drag(int from, int to) const { shell_test::Drag(board(), frmSelvik::CellCentre(from), frmSelvik::CellCentre(to)); }
  void clickButton(const char* name) const { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(20, 10)); }
  void clickPicture(const char* name) const { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(16, 16)); }
  // Cuts a piece's rectangle out of the painted board, so that it can be compared pixel for pixel
  // with PiecePicture.
  QImage shownCell(int cell) const { return board()->image().copy(frmSelvik::PiecePlace(cell)); }
  // The default of -1 tells a key that was never written from a stored score of 0.
  static int stored(const char* key) { return shell::ReadPackValue(kOwner, QString::fromLatin1(key), -1).toInt(); }
  // A reference, so clearing it empties the fixture's own record; sounds belongs to the base
  // class, which is built before this member.
  std::vector<int>& played = sounds->played;
};

TEST_F(SelvikWindowTest, OpensOnAnEmptyGreyBoardWithContinueItsPanelsAndMenus) {
  frmSelvik* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(508, 342));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Selvik");
  EXPECT_TRUE(shell::gHelpText.startsWith("Remove exactly the same number of adjacent pieces as dragging piece "
                                          "shows.\r\nYou can drag and drop a piece only to any empty field, by a "
                                          "mouse.\r\nWhen you drop a piece the new pieces are generated. Your use"));
  EXPECT_TRUE(shell::gHelpText.endsWith("The heart helper will double the future cost of heart."));
  EXPECT_EQ(text("lblZeroScore"), " Score:");
  EXPECT_EQ(text("lblZeroHiscore"), " Hiscore:");
  EXPECT_EQ(text("lblZeroCash"), "Cash:");
  EXPECT_EQ(text("lblScore"), "0");
  EXPECT_EQ(text("lblCash"), "0$");
  const char* prices[] = {"pomoc1", "pomoc2", "pomoc3", "pomoc4"};
  const char* want[] = {" 0$", " 0$", " 0$", " 5$"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(text(prices[k]), want[k]);
  EXPECT_EQ(child<QWidget>("picBomb")->toolTip(), "Bomb");
  EXPECT_EQ(child<QWidget>("picHeart")->toolTip(), "Heart");
  EXPECT_FALSE(child<QWidget>("picBomb")->isEnabled()) << "helpers wait for \"Continue\"";
  EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdSave")->Caption(), "Save score");
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());

  EXPECT_EQ(action("Skillg0")->text(), "Easy (1 new image)");
  EXPECT_EQ(action("Skillg1")->text(), "Medium (2 new images)");
  EXPECT_EQ(action("Skillg2")->text(), "Hard (3 new images)");
  EXPECT_TRUE(action("Skillg1")->isChecked());
  EXPECT_EQ(w->findChild<QMenu*>("nu"), nullptr) << "no \"Images to collect\"";
  // Samples the first cell, its right neighbour, the one diagonally below (row 1, column 1) and
  // the last.
  for (int cell : {0, 1, 11, 99}) EXPECT_EQ(board()->image().pixelColor(frmSelvik::CellCentre(cell)), kGrey);
}

TEST_F(SelvikWindowTest, ContinueBlinksTheFirstPiecesBlueAndYellowAndARemovalPays) {
  frmSelvik* w = open();
  ASSERT_NE(w, nullptr);
  // Counts timer ticks that saw the yellow coin, not separate looks; one look may be seen by
  // several ticks.
  int yellowLooks = 0;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const tiles::NewImageBlink& blink = w->game().blink();
    if (!blink.running() || !blink.upsideDown()) return;
    const tiles::NewImage& first = blink.images().front();
    // The yellow coin of a number lies kHighestPiece pictures after its blue one. The counter goes
    // up only when the picture matches, so the shot is taken at the first match alone.
    if (shownCell(first.cell) == frmSelvik::PiecePicture(first.kind + kHighestPiece) && yellowLooks++ == 0)
      shell_test::SaveShot(w, "selvik_blink.png");
  });
  // Must start before the click, since the blink is shown before the click returns.
  watch.start();
  clickButton("cmdCont");
  watch.stop();
  EXPECT_GT(yellowLooks, 0) << "an odd look shows the yellow coin";
  EXPECT_EQ(Pieces(w->game().board()), 2) << "Medium: two pieces";
  EXPECT_TRUE(child<QWidget>("picBomb")->isEnabled());
  // Sent by hand so that the menu's state can be checked without a popup being opened.
  emit w->mnuGame()->aboutToShow();
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());

  // The new pieces after the removal fall on the same cells every run, none of them on the
  // cells the removal empties.
  shell::SharedRandom().seed(7);
  w->game().setPosition(OneDropFromARemoval(), 0);
  // Drops the sounds made so far, so that the exact lists below hold this position's sounds only.
  played.clear();
  drag(2, 2);  // onto its own, occupied cell: refused
  drag(0, 2);
  EXPECT_TRUE(played.empty()) << "a drop on an occupied cell plays nothing";
  EXPECT_EQ(w->game().board(), OneDropFromARemoval());
  drag(0, 1);
  // The click belongs to the drop and the bottle to the removal; the order is checked too.
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE}));
  // Two cells are emptied, but the dropped 1 took one neighbour, and the pay is one point and 1$.
  EXPECT_EQ(text("lblScore"), "1");
  EXPECT_EQ(text("lblCash"), "1$");
  EXPECT_EQ(w->game().board()[0], kEmpty);
  EXPECT_EQ(w->game().board()[2], kEmpty);
  EXPECT_EQ(Pieces(w->game().board()), 3) << "the 2 and two new pieces";
  EXPECT_EQ(shownCell(99), frmSelvik::PiecePicture(2)) << "a piece shows the blue coin of its number";
  shell_test::SaveShot(w, "selvik_in_play.png");

  // A drop that removes nothing leaves the board open: the next drag goes, and New Game works.
  played.clear();
  // An empty cell where the 2 finds no two neighbours.
  int spot = 50;
  // Tries cells from 50 on with the 2 lifted from 99, as it would be during the drag. Only two
  // other pieces stand on the board, so a cell without a removal turns up within a few steps and
  // the search needs no bound.
  for (Board b = w->game().board();; ++spot) {
    b[99] = kEmpty;
    if (b[spot] != kEmpty) continue;
    // RemovalAt looks at a board on which the piece has already landed, so the 2 is laid before
    // asking and lifted again when the cell will not do.
    b[spot] = 2;
    if (RemovalAt(b, spot).empty()) break;
    b[spot] = kEmpty;
  }
  drag(99, spot);
  EXPECT_EQ(played.front(), shell::SND_CLICK);
  EXPECT_EQ(w->game().board()[spot], 2);
  // Press and release are sent apart here, because dragSource has to be read while the button is
  // still down.
  QTest::mousePress(board(), Qt::LeftButton, {}, frmSelvik::CellCentre(spot));
  EXPECT_EQ(w->game().dragSource(), spot);
  QTest::mouseRelease(board(), Qt::LeftButton, {}, QPoint(400, 20));  // off the board: cancelled
  const int beeps = sounds->beeps;
  action("newg")->trigger();
  EXPECT_EQ(sounds->beeps, beeps);
  EXPECT_EQ(Pieces(w->game().board()), 0);
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
}

TEST_F(SelvikWindowTest, HelpersAreBoughtBlastOnADropAndPayNothing) {
  frmSelvik* w = open();
  ASSERT_NE(w, nullptr);
  clickButton("cmdCont");
  Board full{};
  // Neighbours in a row or column always differ: one step right adds 1 and one step down adds 11,
  // neither a multiple of 4. Cell 0 gets 1, cell 1 gets 2 and cell 10 gets 1 + 11 % 4 = 4.
  for (int cell = 0; cell < kCells; ++cell) full[cell] = static_cast<std::int16_t>(1 + (cell + cell / kSide) % 4);
  // Cell 44 is the upper left corner of the 3 x 3 block about 55, so the bomb finds eight pieces
  // there, and 99 are on the board.
  full[44] = kEmpty;
  w->game().setPosition(full, 7);
  played.clear();
  clickPicture("picHeart");
  EXPECT_EQ(played, std::vector<int>{shell::SND_WOOSH});
  // The heart costs 5$ of the 7$, and its next price doubles to 10$. After a purchase the label
  // has a leading blank, which it lacks after a removal's pay; the texts are compared exactly.
  EXPECT_EQ(text("lblCash"), " 2$");
  EXPECT_EQ(text("pomoc4"), " 10$");
  clickPicture("picHeart");  // 10$ with 2$
  EXPECT_EQ(played.size(), 1u);
  clickPicture("picBomb");  // replaces the heart, which stays paid
  // The first bomb is free, so the cash stays at 2$ while the next one costs 2$.
  EXPECT_EQ(text("pomoc1"), " 2$");
  EXPECT_EQ(w->game().armedHelper(), Helper::Bomb);

  bool shot = false;
  QTimer watch;
  watch.setInterval(2);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!shot && w->game().blasted(55)) {
      shot = true;
      shell_test::SaveShot(w, "selvik_bomb.png");
    }
  });
  watch.start();
  played.clear();
  // Cell 55 is occupied; a drop there is refused without a helper but sets off an armed one.
  drag(0, 55);
  watch.stop();
  // The bomb's sound stands alone: unlike an ordinary drop, this one makes no click.
  EXPECT_EQ(played, std::vector<int>{shell::SND_BOMB});
  EXPECT_EQ(w->game().armedHelper(), Helper::None);
  EXPECT_EQ(text("lblScore"), "0") << "a clearance pays nothing";
  EXPECT_EQ(text("lblCash"), " 2$");
  // The sum also shows that the piece dragged from cell 0 is not lost, which would leave 92
  // instead of 93.
  EXPECT_EQ(Pieces(w->game().board()), 99 - 8 + 2) << "the 3 x 3 block's eight pieces cleared, two new ones";
}

TEST_F(SelvikWindowTest, EachSkillKeepsItsBestScoreAcrossARestart) {
  frmSelvik* w = open();
  ASSERT_NE(w, nullptr);
  clickButton("cmdCont");
  w->game().setPosition(OneDropFromARemoval(), 0);
  drag(0, 1);
  // Earning a score writes nothing by itself; the key appears only with "Save score".
  EXPECT_EQ(stored("Hisc1"), -1);
  clickButton("cmdSave");
  EXPECT_EQ(text("lblHiscore"), "1");
  EXPECT_EQ(stored("Hisc1"), 1);
  const int beeps = sounds->beeps;
  clickButton("cmdSave");
  EXPECT_EQ(sounds->beeps, beeps + 1) << "not above the best: only the beep";
  EXPECT_EQ(stored("Hisc1"), 1);

  // Written behind the open window's back, so that the 42 seen later can only have come from the
  // store.
  shell::WritePackValue(kOwner, QStringLiteral("Hisc2"), 42);
  frmSelvik* again = open();  // as after a restart: the best comes from the pack store
  ASSERT_NE(again, nullptr);
  // A fresh window starts on Medium, whose best is kept under Hisc1.
  EXPECT_EQ(text("lblHiscore"), "1");
  action("Skillg2")->trigger();
  EXPECT_EQ(again->game().newPieces(), 3);
  EXPECT_EQ(text("lblHiscore"), "42");
  action("Skillg0")->trigger();
  EXPECT_EQ(text("lblHiscore"), "0");
  clickButton("cmdSave");  // 0 is not above 0
  // A skill without a stored best shows 0, and neither showing it nor the refused save creates the
  // key.
  EXPECT_EQ(stored("Hisc0"), -1);
  EXPECT_EQ(stored("Hisc1"), 1);
  EXPECT_EQ(stored("Hisc2"), 42);
}

TEST_F(SelvikWindowTest, NewGameAndTheBoardAreRefusedWithTheBeepWhileARemovalShows) {
  frmSelvik* w = open();
  ASSERT_NE(w, nullptr);
  clickButton("cmdCont");
  w->game().setPosition(OneDropFromARemoval(), 0);
  bool tried = false;
  QTimer poll;
  poll.setInterval(2);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // Cell 1 is where the piece lands, so this waits until the removal is on show and then acts
    // once.
    if (tried || !w->game().removing(1)) return;
    shell_test::SaveShot(w, "selvik_removal.png");
    // Set before the actions, so that a tick arriving during them returns at once.
    tried = true;
    action("newg")->trigger();
    QTest::mousePress(board(), Qt::LeftButton, {}, frmSelvik::CellCentre(99));
    QTest::mouseRelease(board(), Qt::LeftButton, {}, frmSelvik::CellCentre(98));
  });
  const int beeps = sounds->beeps;
  poll.start();
  drag(0, 1);
  poll.stop();
  ASSERT_TRUE(tried);
  // One beep for New Game and one for the whole attempt to drag 99 to 98; the release adds none.
  EXPECT_EQ(sounds->beeps, beeps + 2);
  EXPECT_EQ(text("lblScore"), "1") << "the drop ran to its end on the same board";
  EXPECT_EQ(w->game().board()[99], 2);
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden());
}

}  // namespace
}  // namespace selvik
