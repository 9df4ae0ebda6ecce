// The Nordavel windows played as a new player would: selecting a slot, shifting and turning a
// piece by its arrows and turn pictures, Ctrl with the turn pictures moving pieces into the
// centre until the square is whole, and "Solution"; the twisted window's "Skill easy".
#include "games/logic/nordavel/nordavel_window.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include "games/logic/logic_windows.h"
#include "games/logic/nordavel/nordavel_art.h"
#include "shell/art/picture_surface.h"
#include "shell/core/effects.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace nordavel {
namespace {

constexpr Slot kCentreSlot{};

class NordavelWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }

  static void Press(shell::PictureSurface* box, Qt::KeyboardModifiers shift = {}) {
    QTest::mouseClick(box, Qt::LeftButton, shift, QPoint(box->width() / 2, box->height() / 2));
  }
  static QColor BoardPixel(NordavelWindow* w, QPoint at) { return QColor(w->picBoard()->pixelAt(at.x(), at.y())); }

  // Undoes the deal's scramble with the arrows and turn pictures, then puts every piece into the
  // centre with Ctrl and the left turn picture.
  void Solve(NordavelWindow* w) {
    static constexpr Shift kBack[] = {Shift::Right, Shift::Left, Shift::Up, Shift::Down};
    const auto steps = w->game().scramble();
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
      Press(w->slotBox(step->slot));
      if (step->op == ScrambleStep::Op::Shift) Press(w->arrow(kBack[static_cast<int>(step->way)]));
      else Press(step->op == ScrambleStep::Op::TurnClockwise ? w->picRotLeft() : w->picRotRight());
    }
    for (int r = 0; r < kSlotSide; ++r)
      for (int c = 0; c < kSlotSide; ++c)
        if (!(Slot{r, c}.centre())) {
          Press(w->slotBox({r, c}));
          Press(w->picRotLeft(), Qt::ControlModifier);
        }
  }
};

TEST_F(NordavelWindowTest, OpensOnADealWithTheCentreSelected) {
  struct Case {
    const char* title;
    QSize size;
    bool options;
  };
  for (const Case& c : {Case{"Nordavel", frmNordavel::kSize, false}, Case{"Nordavel Twisted", frmNordavelTwisted::kSize, true}}) {
    auto* w = open<NordavelWindow>(QString::fromLatin1(c.title));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->size(), c.size);
    EXPECT_TRUE(shell::gHelpText.startsWith("Arrange the 8 pieces to a square in the center."));
    EXPECT_EQ(w->game().selected(), kCentreSlot);
    EXPECT_FALSE(w->game().locked());
    EXPECT_EQ(w->findChild<QAction*>(QStringLiteral("skeasy")) != nullptr, c.options);
    // The selected slot is blue, the others black.
    EXPECT_EQ(QColor(w->slotBox(kCentreSlot)->pixelAt(16, 16)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(w->slotBox({0, 0})->pixelAt(16, 16)), QColor(0, 0, 0));
  }
}

TEST_F(NordavelWindowTest, SlotsArrowsAndTurnsSoundAsTheyAct) {
  frmNordavel* w = open<frmNordavel>(QStringLiteral("Nordavel"));
  ASSERT_NE(w, nullptr);
  Press(w->slotBox(kCentreSlot));
  EXPECT_TRUE(sounds->played.empty()) << "the selected slot again";
  Press(w->slotBox({2, 1}));
  EXPECT_EQ(w->game().selected(), (Slot{2, 1}));
  EXPECT_EQ(QColor(w->slotBox({2, 1})->pixelAt(16, 16)), QColor(0, 0, 255));
  // Down until the piece sits on the bottom edge: each move sounds, the refused one is silent.
  int moves = 0;
  for (; moves < 6; ++moves) {
    const size_t heard = sounds->played.size();
    Press(w->arrow(Shift::Down));
    if (sounds->played.size() == heard) break;
    EXPECT_EQ(sounds->played.back(), shell::SND_WOOSH);
  }
  EXPECT_LT(moves, 6);
  bool onBottom = false;
  for (int c = 0; c < 6; ++c) onBottom |= w->game().shape({2, 1}).at(5, c) != 0;
  EXPECT_TRUE(onBottom);
  Press(w->picRotRight());
  EXPECT_EQ(sounds->played.back(), shell::SND_ROTATE);
  // Ctrl on the centre is refused.
  Press(w->slotBox(kCentreSlot));
  Press(w->picRotLeft(), Qt::ControlModifier);
  EXPECT_EQ(sounds->played.back(), shell::SND_O_NO);
  Press(w->picRotRight(), Qt::ControlModifier);
  EXPECT_EQ(sounds->played.back(), shell::SND_O_NO);
}

TEST_F(NordavelWindowTest, PuttingEveryPieceInTheCentreSolvesThePuzzle) {
  for (const char* title : {"Nordavel", "Nordavel Twisted"}) {
    auto* w = open<NordavelWindow>(QString::fromLatin1(title));
    ASSERT_NE(w, nullptr);
    shell_test::SaveShot(w, title == std::string("Nordavel") ? "nordavel_scrambled.png" : "twisted_scrambled.png");
    Solve(w);
    EXPECT_TRUE(w->game().locked()) << title;
    EXPECT_EQ(status(), ":-)");
    EXPECT_EQ(sounds->played.back(), shell::SND_OVATION);
    EXPECT_EQ(w->game().shape(kCentreSlot), w->game().solution());
    shell_test::SaveShot(w, title == std::string("Nordavel") ? "nordavel_solved.png" : "twisted_solved.png");
    sounds->played.clear();
    Press(w->slotBox({0, 0}));
    EXPECT_TRUE(sounds->played.empty()) << "locked";
  }
}

TEST_F(NordavelWindowTest, TheBoardShowsEachFrame) {
  frmNordavel* w = open<frmNordavel>(QStringLiteral("Nordavel"));
  ASSERT_NE(w, nullptr);
  action("shoso")->trigger();
  EXPECT_EQ(status(), "Solution");
  EXPECT_TRUE(w->game().locked());
  // The centre shows the square: each cell's middle in its piece's colour; the outer frames are white.
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      const QPoint middle = frmNordavel::CellCorner(kCentreSlot, r, c) + QPoint(8, 8);
      EXPECT_EQ(BoardPixel(w, middle), PieceCell(w->game().solution().at(r, c)).pixelColor(8, 8));
      EXPECT_EQ(BoardPixel(w, frmNordavel::CellCorner({0, 0}, r, c) + QPoint(8, 8)), QColor(Qt::white));
    }
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_FALSE(w->game().locked());
}

TEST_F(NordavelWindowTest, TwistedStandsStillOnTheCentreAndDealsEasyOnRequest) {
  frmNordavelTwisted* w = open<frmNordavelTwisted>(QStringLiteral("Nordavel Twisted"));
  ASSERT_NE(w, nullptr);
  for (shell::PictureSurface* box : {w->arrow(Shift::Left), w->arrow(Shift::Up), w->picRotLeft(), w->picRotRight()})
    Press(box);
  EXPECT_TRUE(sounds->played.empty());
  QAction* easy = action("skeasy");
  EXPECT_FALSE(easy->isChecked());
  easy->trigger();
  EXPECT_TRUE(easy->isChecked());
  EXPECT_EQ(w->game().entry({0, 0}), -1);
  EXPECT_TRUE(w->game().easySkill());
  // A stick of the top-left piece is drawn in its frame in red.
  const Frame& shape = w->game().shape({0, 0});
  bool red = false;
  for (int r = 0; r < 13; ++r)
    for (int c = 0; c < 13; ++c)
      if (shape.at(r, c) && r % 2 == 1) {
        const QPoint at = frmNordavelTwisted::StickCorner({0, 0}, r, c) + QPoint(1, 8);
        red |= BoardPixel(w, at).red() > 200 && BoardPixel(w, at).green() < 80;
      }
  EXPECT_TRUE(red);
}

}  // namespace
}  // namespace nordavel
