// The card window's animations on a clock the test steps: what the shuffle and the cut show,
// a new game pressed (or sent by the peer) at any frame of any animation, and waits that sleep
// in the event loop instead of spinning.
#include "games/cards/cards_windows.h"
#include "games/cards/corvane/corvane_skin_view.h"
#include "games/cards/corvane/corvane_window.h"
#include "corvane_window_title.h"
#include "support/fake_card_network.h"
#include "support/recording_net_sides.h"
#include "support/window_test.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include <cmath>
#include <cstring>
#include <random>

namespace {

using corvane::frmCorvane;

using corvane_test::kTitle;

// Moves by a fixed amount in each round of a wait, so every animation plays out exactly and
// at once.
struct SteppedClock : corvane::AnimationClock {
  double now = 0;
  double NowMs() override { return now; }
};
constexpr double kRoundMs = 7;

class CorvaneAnimationTest : public shell_test::GameWindowTest {
 protected:
  CorvaneAnimationTest() { cards::RegisterCardsWindows(); }

  frmCorvane* openCards() {
    frmCorvane* w = open<frmCorvane>(kTitle);
    if (!w) return nullptr;
    w->setAnimationClock(&clock);
    w->onWaitRound = [this, w] {
      clock.now += kRoundMs;
      if (onRound) onRound(w);
    };
    main.show();
    return w;
  }
  bool shown(const char* name) const { return !child<QWidget>(name)->isHidden(); }
  void press(const char* button) { child<QPushButton>(button)->click(); }
  int visibleCards() const {
    int n = 0;
    for (const char* prefix : {"Drzim", "Bacam", "mj"})
      for (int i = 0; i < 20; ++i) {
        auto* card = current()->findChild<QWidget*>(QStringLiteral("%1%2").arg(prefix).arg(i));
        n += card && !card->isHidden() ? 1 : 0;
      }
    return n;
  }
  QWidget* firstOwnCard() const {
    for (int slot = 0; slot < 10; ++slot)
      if (auto* card = current()->findChild<QWidget*>(QStringLiteral("Drzim%1").arg(slot)); card && !card->isHidden()) return card;
    return nullptr;
  }
  // Plays the hand on until a trick waits to be picked up or nothing moves any more.
  void playOn(frmCorvane* w, int steps) {
    for (int step = 0; step < steps && !w->table().NoGameRunning; ++step) {
      if (w->table().TrumpPanelShown) {
        for (int suit = 0; suit < 4; ++suit)
          if (w->table().TrumpButtonsEnabled[suit]) {
            w->table().cmdTrump_Click(suit);
            break;
          }
      } else if (shown("picSplit")) {
        press("cmdSplit");
      } else if (w->table().TrickWaiting) {
        press("cmdNext");
      } else if (w->table().PlayerMayPlay) {
        QWidget* card = firstOwnCard();
        if (!card) break;
        shell_test::Click(card, card->rect().center());
      } else if (shown("cmdCont")) {
        press("cmdCont");
      } else {
        break;
      }
    }
  }

  SteppedClock clock;
  std::function<void(frmCorvane*)> onRound;
};

TEST_F(CorvaneAnimationTest, TheShuffleDrawsItsFramesOrWithTheAnimationOffOnlyTheSquaredDeck) {
  for (const bool animated : {true, false}) {
    SCOPED_TRACE(animated);
    frmCorvane* w = openCards();
    ASSERT_TRUE(w);
    action("mimi")->setChecked(animated);
    const double before = clock.now;
    press("cmdStart");
    ASSERT_TRUE(shown("picSplit")) << "the player cuts the deck the shuffle left";
    EXPECT_TRUE(shown("prila"));
    shell_test::SaveShot(w, animated ? "corvane_squared_deck.png" : "corvane_squared_deck_at_once.png");
    const int frames = static_cast<int>(corvane::ShuffleFrames(w->WindowSize, w->Scale).size());
    EXPECT_EQ(w->framesDrawn(), animated ? frames : 0);
    // Each frame lasted at least its pause on the stepped clock.
    if (animated) EXPECT_GE(clock.now - before, frames * 22);
    press("cmdSplit");
    EXPECT_FALSE(shown("prila")) << "the deal takes the deck picture away";
    EXPECT_GT(w->framesDrawn(), animated ? frames : 0) << "the cut drew its frames";
    EXPECT_FALSE(w->animationLeftovers());
    host.CloseGame();
  }
}

TEST_F(CorvaneAnimationTest, AtEveryWindowSizeTheCardsLandOnTheirPlacesAndThePickUpTakesTheTrickOff) {
  for (int size = 0; size < 5; ++size) {
    SCOPED_TRACE(size);
    frmCorvane* w = openCards();
    ASSERT_TRUE(w);
    w->rezol_Click(size);
    action("op26")->trigger();  // the computer plays this side too
    press("cmdStart");
    ASSERT_TRUE(w->table().TrickWaiting);
    shell_test::SaveShot(w, QStringLiteral("corvane_trick_size%1.png").arg(size).toLatin1().constData());
    const QWidget* first = child<QWidget>("Bacam0");
    EXPECT_EQ(first->pos(), QPoint(static_cast<int>(std::lround(55 * w->Scale)), static_cast<int>(std::lround(138 * w->Scale))));
    for (int slot = 0; slot < 4; ++slot) {
      const QWidget* held = child<QWidget>(QStringLiteral("Drzim%1").arg(slot).toLatin1().constData());
      const corvane::AnimPoint target = corvane::HandSlotTarget(0, slot + 1, true, w->Scale);
      if (!held->isHidden()) EXPECT_EQ(held->pos(), QPoint(static_cast<int>(target.x), static_cast<int>(target.y))) << slot;
      EXPECT_LE(held->geometry().bottom(), w->height()) << "the own hand fits the window";
    }
    std::vector<QRect> seen;
    onRound = [&](frmCorvane* window) {
      if (std::strcmp(window->animationRunning(), "pick-up") == 0) seen.push_back(first->geometry());
    };
    press("cmdNext");
    onRound = nullptr;
    ASSERT_GT(seen.size(), 10U);
    const bool ownTrick = w->table().Leader == 0;
    const QRect last = seen.back();
    EXPECT_TRUE(ownTrick ? last.top() >= w->height() : last.bottom() < 0) << last.top();
    host.CloseGame();
  }
}

struct Moment {
  const char* phase;
  int game;  // 0 Briscola, 1 Tressette, 2 Madrasso
};

TEST_F(CorvaneAnimationTest, NewGameAtAnyFrameOfAnyAnimationLeavesACleanStartScreen) {
  const Moment moments[] = {
      {"shuffle", 0}, {"cut", 0}, {"slide-in", 0}, {"deal", 0}, {"deal", 1}, {"throw", 0}, {"throw", 1},
      {"pick-up", 0}, {"pick-up", 2}, {"draw", 0}, {"draw", 1}, {"computer", 0}, {"computer", 2},
  };
  std::mt19937 random(124);
  for (const Moment& m : moments) {
    const int at = 1 + static_cast<int>(random() % 12);
    SCOPED_TRACE(testing::Message() << m.phase << " game " << m.game << " round " << at);
    frmCorvane* w = openCards();
    ASSERT_TRUE(w);
    if (m.game != 0) {
      auto* list = child<corvane::ctrl_ListObject>("Karticke");
      shell_test::Click(list, QPoint(list->width() / 2, m.game * 24 + 12));
    }
    if (std::strcmp(m.phase, "computer") != 0) action("op26")->trigger();
    int rounds = 0;
    bool pressed = false;
    onRound = [&](frmCorvane* window) {
      if (pressed || std::strcmp(window->animationRunning(), m.phase) != 0 || ++rounds < at) return;
      pressed = true;
      shell_test::SaveShot(window, QStringLiteral("corvane_%1_%2.png").arg(m.phase).arg(m.game).toLatin1().constData());
      action("op1")->trigger();
    };
    press("cmdStart");
    for (int hand = 0; hand < 3 && !pressed; ++hand) playOn(w, 60);
    onRound = nullptr;
    ASSERT_TRUE(pressed) << "the phase never ran";
    EXPECT_TRUE(w->table().NoGameRunning);
    EXPECT_TRUE(shown("picIsland")) << "the start screen";
    EXPECT_EQ(visibleCards(), 0);
    EXPECT_FALSE(shown("prila"));
    EXPECT_FALSE(w->animationLeftovers());
    EXPECT_STREQ(w->animationRunning(), "");
    // The next Start plays normally.
    press("cmdStart");
    playOn(w, 6);
    EXPECT_FALSE(w->table().NoGameRunning);
    EXPECT_GE(w->table().TricksDone, 1);
    host.CloseGame();
  }
}

TEST_F(CorvaneAnimationTest, APeersNewGameDuringTheShuffleLeavesACleanStartScreen) {
  net_test::FakeCardNetwork net(2);
  net.install();
  frmCorvane* w = openCards();  // seat 0, the host
  std::vector<std::unique_ptr<net_test::RecordingCardSide>> others;
  others.push_back(std::make_unique<net_test::RecordingCardSide>());
  others.back()->port = net.join(*others.back());
  ASSERT_TRUE(w);
  child<QCheckBox>("Check1")->setChecked(true);
  auto* modes = child<corvane::ctrl_ListObject>("pm");
  shell_test::Click(modes, QPoint(modes->width() / 2, 24 + 12));
  press("cmdStart");
  ASSERT_TRUE(shown("cmdCont"));
  int rounds = 0;
  onRound = [&](frmCorvane* window) {
    if (std::strcmp(window->animationRunning(), "shuffle") != 0 || ++rounds != 9) return;
    net.sendAs(1, 0, QStringLiteral(":sys44120|"));
    net.flush();
  };
  press("cmdCont");
  onRound = nullptr;
  EXPECT_EQ(rounds, 9);
  EXPECT_TRUE(w->table().NoGameRunning);
  EXPECT_FALSE(shown("prila"));
  EXPECT_EQ(visibleCards(), 0);
  EXPECT_FALSE(w->animationLeftovers());
  host.CloseGame();
}

TEST_F(CorvaneAnimationTest, AWaitOnTheRealClockSleepsInTheEventLoop) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  w->setAnimationClock(nullptr);
  w->table().StopRequested = false;
  const int before = w->waitRounds();
  static_cast<corvane::CardTableHost&>(*w).WaitMsUnlessReset(500);
  const int rounds = w->waitRounds() - before;
  EXPECT_GE(rounds, 2);
  EXPECT_LE(rounds, 100) << "the wait spun";
  w->table().StopRequested = true;
  const int stopped = w->waitRounds();
  static_cast<corvane::CardTableHost&>(*w).WaitMsUnlessReset(500);
  EXPECT_EQ(w->waitRounds() - stopped, 1);
}

}  // namespace
