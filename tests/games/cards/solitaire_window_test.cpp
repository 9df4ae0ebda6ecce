// The Solitaire window played as a new player would: the deal on the wooden table, cards
// dragged and dropped with the mouse, a refused drop gliding home, undo, draw three on the
// disc background, and the composed faces looked at against their sheets.
#include "games/cards/solitaire/solitaire_window.h"

#include "games/cards/cards_windows.h"
#include "shell/art/art.h"
#include "shell/media/resource_scrambler.h"
#include "shell/store/pack_store.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace solitaire {
namespace {

QPoint Q(Point p) { return {p.x, p.y}; }

// White has a high red channel too, so green and blue must also be low for a pixel to count.
bool Red(QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }

// Numbers run from 1 to 52, thirteen to a suit: Card(0, 1) is 1, Card(2, 10) is 36 and Card(3, 13)
// is 52.
int Card(int suit, int rank) { return suit * 13 + rank; }

class SolitaireWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { cards::RegisterCardsWindows(); }
  frmSolitaire* open() { return GameWindowTest::open<frmSolitaire>(QStringLiteral("Solitaire")); }
  // A running total over the whole test, so an unchanged number after an action means that action
  // made no click.
  int clicks() const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), shell::SND_CLICK)); }

  // Drags from a point to where the bottom card's corner lands on `corner`, through a few steps.
  static void DragTo(frmSolitaire* w, QPoint from, QPoint grabbedCorner, QPoint corner) {
    // The pointer keeps its grip on the card: grabbed 20 right and 30 down from the corner, it
    // must end 20 right and 30 down from the target corner.
    const QPoint to = corner + (from - grabbedCorner);
    shell_test::DragAlong(w, {from, (from * 2 + to) / 3, (from + to * 2) / 3, to});
  }
};

TEST_F(SolitaireWindowTest, OpensDealtOnTheWoodenTable) {
  frmSolitaire* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(640, 476));
  EXPECT_TRUE(shell::gHelpText.startsWith("Sort the cards by suit and rank"));
  EXPECT_TRUE(action("wooden")->isChecked());
  EXPECT_TRUE(action("mnuDraw1")->isChecked());
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_FALSE(action("mnuUndo")->isEnabled());
  // The seven piles take 1 + 2 + ... + 7 = 28 of the 52 cards, which leaves 24.
  EXPECT_EQ(w->game().stock().count(), 24);
  ASSERT_TRUE(w->sheets().loaded());
  // A table spot far from every card shows the wood.
  EXPECT_EQ(w->backBuffer().pixel(10, 300), shell::ArtPicture("main/imgWood/0").pixel(10, 300 % 183));
  shell_test::SaveShot(w, "solitaire-dealt.png");
}

TEST_F(SolitaireWindowTest, AStoredWoodenThatIsNoFlagReadsAsTrue) {
  shell::SavePackSetting(QStringLiteral("Solitaire"), QStringLiteral("Settings"), QStringLiteral("Wooden"),
                         QStringLiteral("maybe"));
  frmSolitaire* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->wooden());
}

TEST_F(SolitaireWindowTest, ANewPlayerDragsDropsUndoesAndSeesARefusedCardGlideHome) {
  frmSolitaire* w = open();
  ASSERT_NE(w, nullptr);
  SolitaireGame& g = w->game();
  // Arguments are piles, stock and waste. The last stock entry is the top, so the Five of diamonds
  // is turned before the Ace.
  g.setLayout({{Card(2, 10)}, {Card(1, 9)}, {Card(3, 9)}}, {Card(0, 1), Card(0, 5)}, {});
  action("mnuDraw1")->trigger();  // shows the layout
  // The red Nine onto the black Ten.
  const QPoint nine = Q(g.pile(2).corner) + QPoint(20, 30);
  // One kPileStep below the Ten's corner is where the second card of that pile lies.
  DragTo(w, nine, Q(g.pile(2).corner), Q(g.pile(1).corner) + QPoint(0, kPileStep));
  EXPECT_EQ(g.pile(1).cards, (std::vector<int>{Card(2, 10), Card(1, 9)}));
  EXPECT_EQ(clicks(), 1);
  EXPECT_TRUE(action("mnuUndo")->isEnabled());
  // The draw and table options are locked once a move has been made; undoing is possible from the
  // same moment.
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  shell_test::SaveShot(w, "solitaire-dropped.png");
  action("mnuUndo")->trigger();
  EXPECT_EQ(g.pile(1).cards, (std::vector<int>{Card(2, 10)}));
  EXPECT_EQ(g.pile(2).cards, (std::vector<int>{Card(1, 9)}));
  EXPECT_FALSE(action("mnuUndo")->isEnabled());
  // The black Nine on the black Ten is refused and glides back, repainting only what it crosses.
  const QPoint spade = Q(g.pile(3).corner) + QPoint(20, 30);
  DragTo(w, spade, Q(g.pile(3).corner), Q(g.pile(1).corner) + QPoint(0, kPileStep));
  EXPECT_EQ(g.pile(3).cards, (std::vector<int>{Card(3, 9)}));
  EXPECT_FALSE(g.dragging());
  // One rectangle that includes the pile's own place shows that the last repaint covered the
  // card's arrival at home.
  EXPECT_EQ(w->lastDragRepaint().rectCount(), 1);
  EXPECT_TRUE(w->lastDragRepaint().boundingRect().contains(QRect(Q(g.pile(3).corner), QSize(kCardWidth, kCardHeight))));
  // Still the click of the accepted drop: neither the undo nor the refused drop added one.
  EXPECT_EQ(clicks(), 1);
  // The stock: one card to the waste, then the Ace of diamonds up to its foundation.
  shell_test::Click(w, Q(kStockPlace) + QPoint(30, 50));
  EXPECT_EQ(g.waste().cards, std::vector<int>{Card(0, 5)});
  shell_test::Click(w, Q(kStockPlace) + QPoint(30, 50));
  // With draw one the waste is not fanned, so its top card has its corner at kWastePlace itself.
  // Suit 0 belongs to foundation 1.
  DragTo(w, Q(kWastePlace) + QPoint(30, 40), Q(kWastePlace), Q(FoundationPlace(1)));
  EXPECT_EQ(g.foundation(1).cards, std::vector<int>{Card(0, 1)});
  shell_test::SaveShot(w, "solitaire-played.png");
}

TEST_F(SolitaireWindowTest, ADiagonalDragOfThirteenRepaintsOnlyTheUnion) {
  frmSolitaire* w = open();
  ASSERT_NE(w, nullptr);
  std::vector<int> run;
  // Odd ranks are diamonds and even ones spades, so the colours alternate from the King at the
  // bottom to the Ace on top.
  for (int rank = 13; rank >= 1; --rank) run.push_back(Card(rank % 2 ? 0 : 3, rank));
  w->game().setLayout({run}, {}, {});
  // Five pixels below the pile's corner lies on the uncovered strip of the King, so the press
  // picks up all thirteen cards.
  const QPoint from = Q(PilePlace(1)) + QPoint(10, 5);
  shell_test::PressAndMove(w, {from, from + QPoint(30, 50), from + QPoint(63, 103)});
  ASSERT_TRUE(w->game().dragging());
  EXPECT_EQ(w->game().dragged().size(), 13u);
  const QRect repainted = w->lastDragRepaint().boundingRect();
  EXPECT_EQ(w->lastDragRepaint().rectCount(), 1);
  // The pointer has travelled 63 right and 103 down in all. A rectangle from the resting place to
  // the last spot is the stack's size plus that travel, so the limits 127 and 375 leave 64 by 272
  // for the stack.
  EXPECT_LE(repainted.width(), 127);
  EXPECT_LE(repainted.height(), 375);
  shell_test::SaveShot(w, "solitaire-dragging.png");
  // Carries on from the point where the stack is still held, moves one pixel and lets go.
  shell_test::DragAlong(w, {from + QPoint(63, 103), from + QPoint(63, 104)});
  EXPECT_EQ(w->game().pile(1).count(), 13) << "no place takes the stack: it glides home";
  EXPECT_TRUE(w->game().pile(1).cards == run);
}

TEST_F(SolitaireWindowTest, DrawThreeOnTheDiscTableFansTheWaste) {
  frmSolitaire* w = open();
  ASSERT_NE(w, nullptr);
  action("mnuDraw3")->trigger();
  EXPECT_EQ(w->game().drawCount(), 3);
  action("wooden")->trigger();
  EXPECT_FALSE(w->wooden());
  // The default passed is true, so false can come only from the value stored by the menu command.
  EXPECT_FALSE(shell::GetPackSetting(QStringLiteral("Solitaire"), QStringLiteral("Settings"), QStringLiteral("Wooden"), true));
  const QImage& disc = shell::ArtPicture("main/disko/2");
  // The disc picture is tiled, so each table pixel equals the picture's pixel at the coordinates
  // modulo its size; the three points lie clear of the cards.
  for (const QPoint p : {QPoint(5, 300), QPoint(45, 340), QPoint(600, 460)})
    EXPECT_EQ(w->backBuffer().pixel(p), disc.pixel(p.x() % disc.width(), p.y() % disc.height()));
  shell_test::Click(w, Q(kStockPlace) + QPoint(30, 50));
  EXPECT_EQ(w->game().waste().count(), 3);
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  // The fan: the top card drawn 30 pixels right, and a press there takes it.
  const int top = w->game().waste().top();
  // Two fan steps make 30, so the press is 80 right of the waste's place and 50 into the top card.
  shell_test::PressAndMove(w, {Q(kWastePlace) + QPoint(2 * kFanStep + 50, 20), QPoint(300, 400)});
  EXPECT_EQ(w->game().dragged(), std::vector<int>{top});
  shell_test::SaveShot(w, "solitaire-three-discs.png");
  // Let go over the bare table, the card returns to the waste.
  shell_test::DragAlong(w, {QPoint(300, 400), QPoint(301, 400)});
  EXPECT_EQ(w->game().waste().top(), top);
  // A new deal has no moves yet, which unlocks the options again.
  action("mnuNewGame")->trigger();
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
}

TEST_F(SolitaireWindowTest, StockStripsShowTheStocksDepth) {
  frmSolitaire* w = open();
  ASSERT_NE(w, nullptr);
  // Two columns just right of the stock, 65 and 68 pixels from its left edge, where the edges of
  // deeper cards appear.
  const QPoint strips[] = {{kStockPlace.x + 64 + 1, 80}, {kStockPlace.x + 67 + 1, 80}};
  for (const int count : {24, 9}) {
    std::vector<int> stock;
    for (int n = 1; n <= count; ++n) stock.push_back(n);
    w->game().setLayout({}, stock, {});
    action("mnuDraw1")->trigger();  // any command redraws
    for (const QPoint p : strips) {
      // A strip counts as drawn when the pixel differs from the bare table at the same place. With
      // 24 cards both columns must differ, with 9 neither.
      const bool shown = w->backBuffer().pixel(p) != w->background().pixel(p);
      EXPECT_EQ(shown, count == 24) << count << " cards, x " << p.x();
    }
  }
}

QImage Composed(const SolitaireSheets& sheets, int suit, int rank) {
  QImage card(kCardWidth, kCardHeight, QImage::Format_RGB32);
  // Pixels that drawCard leaves untouched stay black, so they can never pass for red ones.
  card.fill(Qt::black);
  QPainter p(&card);
  sheets.drawCard(p, QPoint(0, 0), CardRecord{suit, rank, kFaceUp});
  return card;
}

TEST_F(SolitaireWindowTest, TheTenOfHeartsAndAQueenAreComposedFromTheSheets) {
  frmSolitaire* w = open();
  ASSERT_NE(w, nullptr);
  const QImage ten = Composed(w->sheets(), 1, 10);
  ASSERT_EQ(PipsOf(10).size(), 10u);
  for (const Pip& pip : PipsOf(10)) {
    SCOPED_TRACE(testing::Message() << pip.x << ", " << pip.y);
    // A heart's notch is at its top when upright, at its bottom when turned.
    const QPoint notch(pip.x + 7, pip.y + (pip.turned ? 12 : 2));
    // The turned rows mirror the upright ones within a pip 15 pixels high: 2 and 12 for the notch,
    // 9 and 5 for the body, each pair adding up to 14.
    const QPoint body(pip.x + 7, pip.y + (pip.turned ? 5 : 9));
    EXPECT_FALSE(Red(ten.pixelColor(notch)));
    EXPECT_TRUE(Red(ten.pixelColor(body)));
    EXPECT_EQ(pip.turned, pip.y > 44) << "the lower four and the lower middle one are turned";
  }
  // Top left corners of two 10 by 10 windows, one for each index. More than 12 of the 100 pixels
  // must be red, which leaves room for the shape of the figures.
  for (const QPoint corner : {QPoint(4, 4), QPoint(50, 88)}) {
    int red = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) red += Red(ten.pixelColor(corner + QPoint(x, y)));
    EXPECT_GT(red, 12) << "a red index at " << corner.x() << ", " << corner.y();
  }
  // The Queen: the court picture wherever its two pips leave it alone.
  QFile file(QStringLiteral(":/solitaire/courts"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The head of the stored bytes must be flipped back before they decode as a PNG. RGB32 matches
  // the format of Composed, so whole pixels can be compared.
  const QImage courts = QImage::fromData(*shell::FlipResourceHead(file.readAll()), "PNG").convertToFormat(QImage::Format_RGB32);
  const QImage queen = Composed(w->sheets(), 3, 12);
  // In card coordinates, like the point tested against them below.
  const QRect pipBoxes[] = {{14, 19, 15, 15}, {35, 70, 15, 15}};
  int differing = 0;
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 40; ++x) {
      // The 40 by 70 court picture sits at (12, 17) on the card, while the Queen's starts at x 40
      // in the sheet: card pixel (12, 17) is compared with sheet pixel (40, 0).
      const QPoint at(12 + x, 17 + y);
      if (pipBoxes[0].contains(at) || pipBoxes[1].contains(at)) continue;
      differing += queen.pixel(at) != courts.pixel(40 + x, y);
    }
  EXPECT_EQ(differing, 0);
  // Both points lie near the middle of the pip boxes left out above.
  EXPECT_LT(queen.pixelColor(21, 26).red(), 90) << "a dark spade pip at the top left";
  EXPECT_LT(queen.pixelColor(42, 75).red(), 90) << "and a turned one at the bottom right";
  // The contact sheet is for looking at only: it is written when the variable names a folder, and
  // no expectation depends on it.
  const QString dir = qEnvironmentVariable("QUENDARA_SHOT_DIR");
  if (!dir.isEmpty()) w->sheets().contactSheet(2).save(QDir(dir).filePath(QStringLiteral("solitaire-faces.png")));
}

}  // namespace
}  // namespace solitaire
