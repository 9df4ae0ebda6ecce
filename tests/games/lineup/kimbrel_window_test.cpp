// The Kimbrel window played as a player would: opened from the game table, Continue pressed,
// the Next piece placed and a piece given by clicks, the computer answering with a placement
// and a gift of its own, clicks that do nothing, and New Game refused while a turn runs.
#include "games/lineup/kimbrel/kimbrel_view.h"
#include "games/lineup/kimbrel/kimbrel_window.h"
#include "games/lineup/lineup_windows.h"
#include "shell/art/art.h"
#include "shell/art/art_porthole_games.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace kimbrel {

namespace {

// Plays through two picture boxes: picBoard takes the placing of the Next piece, picBoard2 the
// giving of a piece from the pile. Both click helpers turn an index into the centre of its cell
// with CellPlace and differ in the number of columns. The tests then compare the game's board, the
// turn label and the recorded sounds.
class KimbrelWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    lineup::RegisterLineupWindows();
    window = open<frmKimbrel>(QStringLiteral("Kimbrel"));
    ASSERT_NE(window, nullptr);
  }

  QString turn() { return child<QLabel>("turn")->text(); }
  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  void clickField(int field) { shell_test::Click(child<QWidget>("picBoard"), CellPlace(field, kSide).center()); }
  void clickSlot(int slot) { shell_test::Click(child<QWidget>("picBoard2"), CellPlace(slot, kPileColumns).center()); }
  void choose(const char* item) { action(item)->trigger(); }
  // Counts how often a sound was played since the test began. The record is not cleared between
  // steps, so expected numbers are totals.
  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }
  // Piece 0 is a real piece, so a field counts as occupied when it differs from kEmpty, not when
  // it is nonzero.
  int piecesOnBoard() {
    const auto& fields = window->game().board().Board;
    return static_cast<int>(std::count_if(fields.begin(), fields.end(), [](int piece) { return piece != kEmpty; }));
  }

  frmKimbrel* window = nullptr;
};

TEST_F(KimbrelWindowTest, OpensWithAShuffledPileWaitingForContinue) {
  EXPECT_EQ(window->size(), frmKimbrel::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("There are 16 different pieces which can be placed on a 4x4 board. "));
  EXPECT_TRUE(shell::gHelpText.endsWith("\r\n - size: big or small\r\n - with or without a hole."));
  EXPECT_EQ(status(), "");
  EXPECT_EQ(turn(), "Play");
  EXPECT_EQ(child<QLabel>("lblNext")->text(), "Next:");
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdCont")->Caption(), "Continue");
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  for (const char* checked : {"bp2", "wgf2"}) EXPECT_TRUE(action(checked)->isChecked()) << checked;
  EXPECT_EQ(action("bp3")->text(), "Computer - Level 3");
  EXPECT_EQ(action("wgf1")->text(), "Opponent");
  shell_test::SaveShot(window, "kimbrel_open.png");

  // Both kinds of click are tried before Continue, and neither may change the board, beep or play
  // a sound.
  clickField(5);
  clickSlot(0);
  EXPECT_EQ(piecesOnBoard(), 0) << "clicks wait for Continue";
  EXPECT_EQ(sounds->beeps, 0);
  EXPECT_TRUE(sounds->played.empty());
}

TEST_F(KimbrelWindowTest, TwoPeoplePlaceAndGiveInTurn) {
  choose("bp0");
  choose("wgf0");
  pressContinue();
  EXPECT_FALSE(continueShown());
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(turn(), "Your turn");
  // Remembered before the clicks, because the piece leaves the Next slot as soon as it is placed.
  const int next = window->game().board().Next();
  // A turn is placing first, then giving. A click on the pile while a Next piece still waits must
  // leave that piece where it is.
  clickSlot(0);
  EXPECT_EQ(window->game().board().Next(), next) << "the Next piece waits to be placed first";
  clickField(6);
  EXPECT_EQ(window->game().board().Board[6], next);
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  // Taken between the placing and the gift, while the Next box is empty, to be compared with the
  // box after the gift.
  const QImage box = child<shell::PictureSurface>("picNext")->image();
  // Field 7 is free, so the click can fail only because no piece is waiting to be placed.
  clickField(7);
  EXPECT_EQ(piecesOnBoard(), 1) << "no Next piece waits";
  // Read before the click, since giving the piece empties its slot. The turn passes to the other
  // side with the gift, not with the placing.
  const int given = window->game().board().Pile[2];
  clickSlot(2);
  EXPECT_EQ(window->game().board().Next(), given);
  EXPECT_EQ(turn(), "Oppo's turn");
  EXPECT_EQ(played(shell::SND_WOOSH), 1);
  EXPECT_NE(child<shell::PictureSurface>("picNext")->image(), box) << "the Next box shows the given piece";
  clickField(6);
  EXPECT_EQ(window->game().board().Next(), given) << "a taken field";
  clickField(0);
  EXPECT_EQ(window->game().board().Board[0], given);
  shell_test::SaveShot(window, "kimbrel_two_people.png");
}

// Between a placing and the next gift the empty Next box is covered with the borrowed pattern,
// the blue question mark, stretched over it.
TEST_F(KimbrelWindowTest, TheEmptyNextBoxShowsThePatternStretchedOverIt) {
  choose("bp0");
  choose("wgf0");
  pressContinue();
  clickField(6);
  ASSERT_EQ(window->game().board().Next(), kEmpty);
  // Both pictures are brought to one format, so that their pixels can be compared channel by
  // channel.
  const QImage box = child<shell::PictureSurface>("picNext")->image().convertToFormat(QImage::Format_ARGB32);
  QImage pattern(box.size(), QImage::Format_ARGB32);
  // A new QImage holds undefined pixels. Clearing it to transparent makes the alpha test below
  // pick out just what the pattern paints.
  pattern.fill(Qt::transparent);
  {
    // The painter lives in its own block so that it has finished with the image before the pixels
    // are read.
    QPainter p(&pattern);
    // Stretching with smoothing blends neighbouring pixels. Without it the colours along edges
    // could differ from those in the box by more than the tolerance.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(pattern.rect(), shell::ArtPicture(QString::fromLatin1(shell::kBlueQuestionArt)));
  }
  int opaque = 0, differ = 0;
  for (int y = 0; y < box.height(); ++y)
    for (int x = 0; x < box.width(); ++x) {
      // Where the pattern is not fully opaque the box's background shows through, so those pixels
      // say nothing about the pattern and are skipped.
      if (qAlpha(pattern.pixel(x, y)) != 255) continue;
      ++opaque;
      // Painted on the box's own format, a channel may round one or two steps apart.
      const QRgb a = box.pixel(x, y), b = pattern.pixel(x, y);
      // The comparison adds 0 or 1 to the count. A channel that is 3 steps apart still passes,
      // while 4 steps in any one channel makes the pixel count as different.
      differ += std::abs(qRed(a) - qRed(b)) > 3 || std::abs(qGreen(a) - qGreen(b)) > 3 || std::abs(qBlue(a) - qBlue(b)) > 3;
    }
  // Makes the zero below meaningful: with an empty or nearly transparent pattern hardly any pixel
  // would be compared, and no difference could be found.
  EXPECT_GT(opaque, box.width() * box.height() / 4);
  EXPECT_EQ(differ, 0) << "of " << opaque << " pixels of the pattern";
  shell_test::SaveShot(window, "kimbrel_empty_next.png");
}

TEST_F(KimbrelWindowTest, TheComputerAnswersEveryGiftUntilTheGameEnds) {
  choose("bp1");
  // With wgf1 the opponent begins, so Continue already brings a full computer turn: one piece
  // placed, another given, and the move handed to the player.
  choose("wgf1");
  pressContinue();
  EXPECT_EQ(piecesOnBoard(), 1) << "the computer began with the first Next piece";
  EXPECT_EQ(turn(), "Your turn");
  EXPECT_NE(window->game().board().Next(), kEmpty);
  bool refused = false;
  // Every round places the player's piece and, unless that ends the game, the computer's, so
  // kFields rounds are more than a game can last.
  for (int guard = 0; guard < kFields && !window->game().gameOver(); ++guard) {
    // A reference, not a copy: after the click on the field the pile search below reads the
    // position as it has become.
    const KimbrelBoard& board = window->game().board();
    const int field = static_cast<int>(std::find(board.Board.begin(), board.Board.end(), kEmpty) - board.Board.begin());
    clickField(field);
    // Has to come before the search for a slot. The computer began, so the player places the
    // sixteenth piece, and then no piece is left to give.
    if (window->game().gameOver()) break;
    // Looks only through the first kPileSlots entries, the ones that can be clicked as gifts.
    const int slot = static_cast<int>(std::find_if(board.Pile.begin(), board.Pile.begin() + kPileSlots,
                                                   [](int piece) { return piece != kEmpty; }) -
                                      board.Pile.begin());
    // New Game is tried during the computer's turn until one attempt has met a running command. A
    // quick answer may be over too soon, so the next gift tries again.
    if (!refused) {
      refused = shell_test::TryWhileBusy([this] { return window->commandRunning(); }, [this] { choose("newg"); },
                                         [&] { clickSlot(slot); });
    } else {
      clickSlot(slot);
    }
  }
  EXPECT_TRUE(window->game().gameOver());
  EXPECT_TRUE(turn() == "You won" || turn() == "Oppo won" || turn() == "Draw") << turn().toStdString();
  EXPECT_GE(played(shell::SND_OVER), 1);
  // The beep is required only if an attempt really fell within a running turn.
  if (refused) {
    EXPECT_GE(sounds->beeps, 1) << "New Game was refused while the computer's turn ran";
  }
  EXPECT_FALSE(continueShown());
  shell_test::SaveShot(window, "kimbrel_over.png");
  choose("newg");
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(piecesOnBoard(), 0);
  EXPECT_EQ(turn(), "Play");
}

}  // namespace

}  // namespace kimbrel
