// What the card table's labels and panels tell a player as hands of different games follow
// each other in one window: the trump label, the cut panel's choice, the score labels.
#include "corvane_window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>

#include <functional>

namespace {

using corvane::CardGame;
using corvane::frmCorvane;

class CorvaneLabelsTest : public corvane_test::CorvaneWindowFixture {
 protected:
  // The trump label as a player reads it: nothing while it is hidden or empty.
  QString trumpLabel() const {
    const auto* label = child<QLabel>("lblTrump");
    return label->isHidden() ? QString() : label->text();
  }
  // Starts a hand of the game with the computer playing both sides, the cut made.
  void startHand(frmCorvane* w, int game) {
    choose("Karticke", game);
    press("cmdStart");
    if (shown("picSplit")) press("cmdSplit");
    ASSERT_EQ(w->table().Game, static_cast<CardGame>(game));
  }
  // Picks up the tricks (and chooses a trump when asked) until the hand is over; the
  // trump label is read after every trick.
  void playToHandEnd(frmCorvane* w, const std::function<void()>& afterTrick = {}) {
    for (int step = 0; step < 200 && !shown("cmdCont") && !w->table().MatchOver; ++step) {
      if (corvane_test::ChooseOfferedTrump(w->table())) continue;
      if (w->table().TrickWaiting) {
        press("cmdNext");
        if (afterTrick) afterTrick();
      }
    }
  }
};

TEST_F(CorvaneLabelsTest, TressetteShowsNoTrumpAfterAHandOfBriscolaOrMadrassoInTheSameWindow) {
  for (const int before : {0, 2}) {
    SCOPED_TRACE(before);
    frmCorvane* w = openCards();
    ASSERT_TRUE(w);
    action("op26")->trigger();
    startHand(w, before);
    if (before == 0) EXPECT_TRUE(trumpLabel().startsWith(QStringLiteral("TRUMP:"))) << "Briscola's trump is named";
    playToHandEnd(w);
    action("op1")->trigger();  // New game
    startHand(w, 1);
    EXPECT_EQ(w->table().TrumpSuit, corvane::kNoTrump);
    EXPECT_EQ(trumpLabel(), QString());
    int tricks = 0;
    playToHandEnd(w, [&] {
      ++tricks;
      EXPECT_EQ(trumpLabel(), QString()) << "after trick " << tricks;
    });
    EXPECT_GE(tricks, 1);
    // Continue begins the next hand with the label still empty.
    if (shown("cmdCont")) {
      press("cmdCont");
      if (shown("picSplit")) press("cmdSplit");
      EXPECT_EQ(trumpLabel(), QString());
    }
    host.CloseGame();
  }
}

TEST_F(CorvaneLabelsTest, MadrassosTrumpLabelGoesWhenTheHandEnds) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  action("op26")->trigger();
  startHand(w, 2);
  bool named = false;
  playToHandEnd(w, [&] { named |= trumpLabel().startsWith(QStringLiteral("TRUMP:")); });
  EXPECT_TRUE(named) << "the trump (or none) was shown during the hand";
  ASSERT_TRUE(shown("cmdCont"));
  EXPECT_FALSE(shown("lblTrump"));
  shell_test::SaveShot(w, "corvane_madrasso_hand_end.png");
}

TEST_F(CorvaneLabelsTest, TressettesCutPanelNeverOffersTheTurnedTopCard) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  // The computer's cut for the player in Briscola turned the top card; the list then moves
  // to Tressette, or was there already when the game is started.
  for (const bool listClicked : {true, false}) {
    SCOPED_TRACE(listClicked);
    choose("Karticke", listClicked ? 0 : 1);
    w->table().CutOption = corvane::kCutTurnTop;
    if (listClicked) choose("Karticke", 1);
    press("cmdStart");
    ASSERT_TRUE(shown("picSplit"));
    EXPECT_FALSE(child<QRadioButton>("Option3")->isEnabled());
    EXPECT_FALSE(child<QRadioButton>("Option3")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());
    press("cmdSplit");
    EXPECT_TRUE(w->table().DeckCut);
    action("op1")->trigger();
  }
}

}  // namespace
