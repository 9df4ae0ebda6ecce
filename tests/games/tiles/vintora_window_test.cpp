// The Vintora window played as a new player would: opened from the game table, "Continue",
// pieces dragged from cell to cell with the mouse, a refused drag, a group vanishing and paying,
// helpers bought by clicking their pictures, and the best score kept under its key.
#include "games/tiles/vintora/vintora_window.h"

#include "games/tiles/tiles_windows.h"
#include "shell/art/art.h"
#include "shell/art/art_chess.h"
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

#include <algorithm>

namespace vintora {
namespace {

// The values follow the rules' numbering, in which a black piece is the white one plus 5.
constexpr std::int16_t kWhiteKnight = 5, kBlackKnight = 10, kWhiteQueen = 2, kWhiteRook = 3, kBlackRook = 8;

int Pieces(const Board& board) {
  return static_cast<int>(std::count_if(board.begin(), board.end(), [](std::int16_t v) { return v != kEmpty; }));
}

// Six black rooks in row 0 and a white rook at 96 that completes them by a move to 6.
Board RooksOneMoveFromAGroup() {
  // The board starts as all zeros, which is empty. Cells 96 and 6 share column 6, so the white
  // rook can go straight up and make seven, the group size of the default option.
  Board laid{};
  for (int cell = 0; cell < 6; ++cell) laid[cell] = kBlackRook;
  laid[96] = kWhiteRook;
  return laid;
}

// The tests act through the window's named widgets and the mouse, and read back its labels and the
// board's picture. They reach into game() only to lay out a position or to check the state behind
// the picture.
class VintoraWindowTest : public shell_test::GameWindowTest {
 protected:
  // open() asks for the window by its name, so the tile windows are registered before each test.
  void SetUp() override { tiles::RegisterTilesWindows(); }

  frmVintora* open() { return GameWindowTest::open<frmVintora>(QStringLiteral("Vintora")); }
  QString text(const char* label) const { return child<QLabel>(label)->text(); }
  shell::PictureSurface* board() const { return child<shell::PictureSurface>("picBoard"); }
  void drag(int from, int to) const { shell_test::Drag(board(), frmVintora::CellCentre(from), frmVintora::CellCentre(to)); }
  void clickButton(const char* name) const { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(20, 10)); }
  void clickPicture(const char* name) const { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(16, 16)); }
  // The copy has its origin at the cell's corner, so a point such as (16, 19) means the same place
  // in any cell.
  QImage shownCell(int cell) const { return board()->image().copy(frmVintora::PiecePlace(cell)); }
  // The default of -1 tells a key that was never written from a stored score of 0.
  static int stored(const QString& key) { return shell::ReadPackValue(kOwner, key, -1).toInt(); }
  // A piece as the board shows it: the figure's tile where the mask is white, the cell's ground elsewhere.
  static QColor pieceMiddle(std::int16_t value) {
    const QRect tile = shell::PieceTileRect(PieceCode(value));
    // The offset (16, 19) is the one the tests read in shownCell(), so the two colours come from
    // the same point of the piece. Change both together.
    return shell::ArtPicture("vintora/figure").pixelColor(tile.topLeft() + QPoint(16, 19));
  }
  // A reference to the recorder's own list, so played.clear() empties what the recorder holds. It
  // is bound when the fixture is built, so the base class must have set up sounds by then.
  std::vector<int>& played = sounds->played;
};

TEST_F(VintoraWindowTest, OpensOnAnEmptyBoardWithContinueItsPanelsAndMenus) {
  frmVintora* w = open();
  ASSERT_NE(w, nullptr);
  // The window is used through its pointer from here on, so a failed opening has to end the test
  // first, hence the ASSERT above.
  EXPECT_EQ(w->size(), QSize(508, 342));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Vintora");
  EXPECT_TRUE(shell::gHelpText.startsWith("Group all the same chess pieces of the same type (e.g. white or black "
                                          "queens) connecting them, horizontally or vertically, in any shape. You "
                                          "move the chess pieces"));
  EXPECT_TRUE(shell::gHelpText.endsWith("The heart helper will double the future cost of heart."));
  EXPECT_EQ(text("lblZeroScore"), " Score:");
  EXPECT_EQ(text("lblZeroHiscore"), " Hiscore:");
  EXPECT_EQ(text("lblZeroCash"), "Cash:");
  EXPECT_EQ(text("lblScore"), "0");
  EXPECT_EQ(text("lblHiscore"), "0");
  EXPECT_EQ(text("lblCash"), " 0$");
  EXPECT_EQ(text("pomoc1"), " 0$");
  EXPECT_EQ(text("pomoc2"), " 0$");
  EXPECT_EQ(text("pomoc3"), " 0$");
  EXPECT_EQ(text("pomoc4"), " 5$");
  EXPECT_EQ(child<QWidget>("picBomb")->toolTip(), "Bomb");
  EXPECT_EQ(child<QWidget>("picHLadder")->toolTip(), "Horizontal ladder");
  EXPECT_EQ(child<QWidget>("picVLadder")->toolTip(), "Vertical ladder");
  EXPECT_EQ(child<QWidget>("picHeart")->toolTip(), "Heart");
  EXPECT_FALSE(child<QWidget>("picBomb")->isEnabled()) << "helpers wait for \"Continue\"";
  EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdSave")->Caption(), "Save score");
  EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdCont")->Caption(), "Continue");
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
  EXPECT_EQ(Pieces(w->game().board()), 0);

  EXPECT_EQ(action("sp0")->text(), "7");
  EXPECT_EQ(action("sp6")->text(), "50");
  EXPECT_TRUE(action("sp0")->isChecked());
  EXPECT_EQ(action("Skillg0")->text(), "Easy (2 new images)");
  EXPECT_EQ(action("Skillg2")->text(), "Hard (4 new images)");
  EXPECT_TRUE(action("Skillg1")->isChecked());
  // The signal is sent by hand, so the menu is brought up to date as if it were being opened, with
  // no popup left on the screen.
  emit w->mnuGame()->aboutToShow();
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_TRUE(child<QMenu>("Skill")->isEnabled());

  // The cells are chequered light grey and grey.
  EXPECT_EQ(board()->image().pixelColor(frmVintora::CellCentre(0)), QColor(224, 224, 224));
  EXPECT_EQ(board()->image().pixelColor(frmVintora::CellCentre(1)), QColor(128, 128, 128));
  // Cell 11 is row 1, column 1. It is as light as cell 0, so the shades shift by one in each row:
  // an even sum of row and column is light.
  EXPECT_EQ(board()->image().pixelColor(frmVintora::CellCentre(11)), QColor(224, 224, 224));
  drag(0, 1);
  EXPECT_TRUE(played.empty()) << "the board waits for \"Continue\"";
  // Before "Continue" the board ignores the mouse without a beep, unlike a press during a running
  // move, which beeps.
  EXPECT_EQ(sounds->beeps, 0);
}

TEST_F(VintoraWindowTest, ContinueBringsTheFirstPiecesAndADragMovesOneOrIsRefused) {
  frmVintora* w = open();
  ASSERT_NE(w, nullptr);
  int checks = 0, upsideDown = 0;
  // The click on "Continue" returns only when the blink is over, so the blink can be seen only
  // from a timer that fires while the click is still being handled.
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const tiles::NewImageBlink& blink = w->game().blink();
    if (!blink.running()) return;
    ++checks;
    // The counter goes up at each upside-down look, but only the first one is saved as a picture.
    if (blink.upsideDown() && upsideDown++ == 0) shell_test::SaveShot(w, "vintora_blink.png");
  });
  watch.start();
  clickButton("cmdCont");
  watch.stop();
  // Both counts must be above zero, or the timer never saw the blink and the test would have shown
  // nothing about it.
  EXPECT_GT(checks, 0);
  EXPECT_GT(upsideDown, 0);
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden());
  EXPECT_TRUE(child<QWidget>("picBomb")->isEnabled());
  emit w->mnuGame()->aboutToShow();
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_EQ(Pieces(w->game().board()), 3) << "Medium: three pieces";

  // A board laid out by hand: a white knight at 0, a black knight at 12, a white queen at 99.
  Board laid{};
  laid[0] = kWhiteKnight;
  laid[12] = kBlackKnight;
  laid[99] = kWhiteQueen;
  w->game().setPosition(laid, 0);
  played.clear();
  drag(0, 1);  // not a knight's jump
  EXPECT_EQ(played, std::vector<int>{shell::SND_O_NO});
  EXPECT_EQ(w->game().board()[0], kWhiteKnight);
  // Each piece shows on its own cell's ground.
  EXPECT_EQ(shownCell(0).pixelColor(16, 19), pieceMiddle(kWhiteKnight));
  EXPECT_EQ(shownCell(0).pixelColor(0, 0), QColor(224, 224, 224)) << "the ground stays around it";
  EXPECT_EQ(shownCell(12).pixelColor(16, 19), pieceMiddle(kBlackKnight));
  // Cell 12 is row 1, column 2, an odd sum, so the ground around the black knight is the darker
  // grey.
  EXPECT_EQ(shownCell(12).pixelColor(0, 0), QColor(128, 128, 128));
  EXPECT_EQ(shownCell(99).pixelColor(16, 19), pieceMiddle(kWhiteQueen));
  shell_test::SaveShot(w, "vintora_pieces.png");
  drag(99, 99);  // back onto its own cell
  // The list was not cleared in between, so it holds both refusals.
  EXPECT_EQ(played, (std::vector<int>{shell::SND_O_NO, shell::SND_O_NO}));
  // The press and the release are sent apart, so that the game can be looked at while the piece is
  // held.
  QTest::mousePress(board(), Qt::LeftButton, {}, frmVintora::CellCentre(99));
  EXPECT_EQ(w->game().dragSource(), 99);
  shell_test::SaveShot(w, "vintora_dragging.png");
  QTest::mouseRelease(board(), Qt::LeftButton, {}, QPoint(400, 20));  // off the board
  EXPECT_EQ(w->game().dragSource(), VintoraGame::kNoSource);
  // Letting go off the board cancels the drag and is not a refused move, so no third sound is
  // added.
  EXPECT_EQ(played.size(), 2u);

  played.clear();
  drag(0, 12);  // the white knight takes the black one: no new pieces
  EXPECT_EQ(played, std::vector<int>{shell::SND_CLICK});
  EXPECT_EQ(w->game().board()[12], kWhiteKnight);
  EXPECT_EQ(Pieces(w->game().board()), 2);
  EXPECT_EQ(shownCell(0).pixelColor(16, 19), QColor(224, 224, 224)) << "the cell it left is empty";

  drag(99, 90);  // the queen along the bottom row onto an empty cell: three new pieces
  EXPECT_EQ(w->game().board()[90], kWhiteQueen);
  // The capture left two pieces and the queen's move brings three. Five pieces cannot make a group
  // of seven, so the count holds for any draw.
  EXPECT_EQ(Pieces(w->game().board()), 5);
  EXPECT_FALSE(w->game().busy());
  shell_test::SaveShot(w, "vintora_after_moves.png");
}

TEST_F(VintoraWindowTest, AGroupPaysHelpersAreBoughtAndTheBestScoreIsKeptUnderItsKey) {
  frmVintora* w = open();
  ASSERT_NE(w, nullptr);
  clickButton("cmdCont");
  w->game().setPosition(RooksOneMoveFromAGroup(), 0);
  played.clear();
  drag(96, 6);
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE}));
  EXPECT_EQ(text("lblScore"), "7");
  EXPECT_EQ(text("lblCash"), " 7$");
  // All seven rooks are gone, and the three pieces are the ones brought by a move onto an empty
  // cell.
  EXPECT_EQ(Pieces(w->game().board()), 3) << "the group vanished and three new pieces came";

  played.clear();
  clickPicture("picHeart");
  EXPECT_EQ(played, std::vector<int>{shell::SND_WOOSH});
  // The heart takes 5 of the 7, and its next price doubles to 10, more than the 2 that are left.
  EXPECT_EQ(text("lblCash"), " 2$");
  EXPECT_EQ(text("pomoc4"), " 10$");
  clickPicture("picHeart");  // 10$ with 2$: not bought, no sound
  EXPECT_EQ(played.size(), 1u);
  EXPECT_EQ(text("lblCash"), " 2$");
  clickPicture("picVLadder");  // replaces the heart, which stays paid
  // The first ladder is free, so the 2 are enough for it, and its price then goes up to 3.
  EXPECT_EQ(w->game().armedHelper(), Helper::VerticalLadder);
  shell_test::SaveShot(w, "vintora_armed.png");
  EXPECT_EQ(text("pomoc3"), " 3$");
  clickPicture("picVLadder");  // 3$ with 2$
  EXPECT_EQ(text("pomoc3"), " 3$");
  EXPECT_EQ(text("lblCash"), " 2$");
  // Two sounds for four clicks: the heart and the first ladder. The two purchases that the cash
  // did not cover stay silent.
  EXPECT_EQ(played, (std::vector<int>{shell::SND_WOOSH, shell::SND_WOOSH}));

  // A click on a piece is a drop onto its own cell: the ladder clears the piece's column.
  int piece = 0;
  while (w->game().board()[piece] == kEmpty) ++piece;
  const int column = piece % kSide;
  played.clear();
  // With no helper armed this click would be a refused move onto the piece's own cell. The ladder
  // armed above turns it into a use of the helper.
  QTest::mouseClick(board(), Qt::LeftButton, {}, frmVintora::CellCentre(piece));
  EXPECT_EQ(played, std::vector<int>{shell::SND_WATER});
  EXPECT_EQ(w->game().armedHelper(), Helper::None);
  EXPECT_EQ(text("lblScore"), "7") << "cleared pieces pay nothing";
  EXPECT_EQ(text("lblCash"), " 2$");
  EXPECT_FALSE(w->game().busy());
  int left = 0;
  // New pieces fall at random and may land in the cleared column, so they are counted from the
  // blink's list, which outlasts the blink. If two of the three land there, the column must hold
  // exactly two.
  for (const tiles::NewImage& image : w->game().blink().images()) left += image.cell % kSide == column;
  int inColumn = 0;
  for (int row = 0; row < kSide; ++row) inColumn += w->game().board()[row * kSide + column] != kEmpty;
  EXPECT_EQ(inColumn, left) << "only the new pieces stand in the cleared column";
  shell_test::SaveShot(w, "vintora_after_ladder.png");

  // "Save score" keeps the best under "Hisc" + skill + "-" + option.
  EXPECT_EQ(stored("Hisc1-0"), -1);
  clickButton("cmdSave");
  EXPECT_EQ(text("lblHiscore"), "7");
  // Skill 1 and option 0 are the defaults, hence the key.
  EXPECT_EQ(stored("Hisc1-0"), 7);
  // The beeps are compared with the count taken here, so earlier ones do not matter. The second
  // save offers 7 against a best of 7, and an equal score is not better.
  const int beeps = sounds->beeps;
  clickButton("cmdSave");
  EXPECT_EQ(sounds->beeps, beeps + 1) << "not better than the best shown";

  frmVintora* again = open();  // as after a restart: the best comes from the pack store
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(text("lblHiscore"), "7");
  EXPECT_EQ(text("lblScore"), "0");
  EXPECT_EQ(text("lblCash"), " 0$");
  action("Skillg2")->trigger();
  EXPECT_TRUE(action("Skillg2")->isChecked());
  // The choice of a skill takes effect at once, and the best shown changes with it, to 0 for a key
  // that has nothing stored.
  EXPECT_EQ(again->game().newPieces(), 4);
  EXPECT_EQ(text("lblHiscore"), "0") << "each skill and option keeps its own best";
  action("sp3")->trigger();
  EXPECT_EQ(again->game().k(), 20);
  shell::WritePackValue(kOwner, QStringLiteral("Hisc2-3"), 42);
  // The stored value is written after the option was chosen, so it is chosen again to make the
  // window read the key for skill 2 and option 3.
  action("sp3")->trigger();
  EXPECT_EQ(text("lblHiscore"), "42");
  // Choosing an option starts over, so the board waits for "Continue" again.
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
}

TEST_F(VintoraWindowTest, NewGameAndBoardPressesAreRefusedWithTheBeepWhileAMoveRuns) {
  frmVintora* w = open();
  ASSERT_NE(w, nullptr);
  clickButton("cmdCont");
  w->game().setPosition(RooksOneMoveFromAGroup(), 0);
  bool tried = false;
  QTimer poll;
  // The drag below returns only when the whole move is over, so the timer is what gets in while
  // the game is busy. Its interval is short so that it fires within the move.
  poll.setInterval(2);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (tried || !w->game().busy()) return;
    // This is set before the clicks, so that a timeout that comes while they are handled does not
    // try them a second time.
    tried = true;
    action("newg")->trigger();
    QTest::mousePress(board(), Qt::LeftButton, {}, frmVintora::CellCentre(50));
    QTest::mouseRelease(board(), Qt::LeftButton, {}, frmVintora::CellCentre(51));
    clickPicture("picBomb");
  });
  poll.start();
  drag(96, 6);
  poll.stop();
  ASSERT_TRUE(tried);
  // One beep each for the new game, the press on the board and the bomb. The release after the
  // refused press adds none.
  EXPECT_EQ(sounds->beeps, 3);
  EXPECT_EQ(text("lblScore"), "7") << "the move ran to its end on the same board";
  // A new game would have shown "Continue" again and set the score back to 0.
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden());
  // The first bomb is free, so lack of cash cannot be the reason it was not armed: the running
  // move is.
  EXPECT_EQ(w->game().armedHelper(), Helper::None);
}

}  // namespace
}  // namespace vintora
