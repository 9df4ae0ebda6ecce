// The card window's animations on a clock the test steps: what the shuffle and the cut show,
// a new game pressed (or sent by the peer) at any frame of any animation, and waits that sleep
// in the event loop instead of spinning.
#include "games/cards/cards_windows.h"
#include "games/cards/corvane/corvane_card_view.h"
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
#include <map>
#include <random>
#include <set>
#include <string>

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

// What a player sees of his own card through a whole trick, sampled in every round of every
// wait: leading (the computer's thought and card follow) and answering.
TEST_F(CorvaneAnimationTest, ThePlayedCardNeverReturnsToTheHandAndLiesOnTheTableUntilThePickUp) {
  for (int game = 0; game < 3; ++game) {
    SCOPED_TRACE(testing::Message() << "game " << game);
    frmCorvane* w = openCards();
    ASSERT_TRUE(w);
    if (game != 0) {
      auto* list = child<corvane::ctrl_ListObject>("Karticke");
      shell_test::Click(list, QPoint(list->width() / 2, game * 24 + 12));
    }
    if (action("op23")->isChecked()) action("op23")->trigger();  // no early end of a Briscola hand
    press("cmdStart");
    std::set<bool> sampled;  // the tricks watched, by whether the player led them
    for (int step = 0; step < 200 && sampled.size() < 2 && !w->table().NoGameRunning; ++step) {
      corvane::CardTable& t = w->table();
      if (!t.PlayerMayPlay || t.TrumpPanelShown) {
        playOn(w, 1);
        continue;
      }
      int slot = 0;
      while (slot < 10 && (!corvane::IsCard(t.Hands[slot]) || (game != 0 && !t.CardAllowedAt(0, slot)))) ++slot;
      ASSERT_LT(slot, 10);
      const bool leads = t.TableCount == 0;
      const int place = t.TableCount;
      auto* held = child<QWidget>(QStringLiteral("Drzim%1").arg(slot).toLatin1().constData());
      auto* onTable = child<QWidget>(QStringLiteral("Bacam%1").arg(place).toLatin1().constData());
      const corvane::AnimPoint target = corvane::ThrownCardTarget(place, game == 0, false, w->Scale);
      const QPoint landing(static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)));
      int rounds = 0, inHand = 0, offTable = 0;
      bool landed = false, pickUp = false;  // the pick-up ends the watch: a draw refills the slot
      std::set<std::string> phases;
      const double clicked = clock.now;
      double nextShot = clicked;
      onRound = [&](frmCorvane* window) {
        pickUp |= std::strcmp(window->animationRunning(), "pick-up") == 0;
        if (pickUp) return;
        ++rounds;
        phases.insert(window->animationRunning());
        inHand += held->isHidden() ? 0 : 1;
        const bool there = !onTable->isHidden() && onTable->pos() == landing;
        landed |= there;
        offTable += landed && !there ? 1 : 0;
        if (!sampled.count(leads) && clock.now >= nextShot) {
          shell_test::SaveShot(window, QStringLiteral("corvane_trick_game%1_%2_%3ms.png").arg(game).arg(leads ? "lead" : "answer")
                                           .arg(static_cast<int>(clock.now - clicked), 4, 10, QLatin1Char('0')).toLatin1().constData());
          nextShot += 100;
        }
      };
      shell_test::Click(held, held->rect().center());
      ASSERT_TRUE(t.TrickWaiting);
      onRound(w);  // the trick as it waits for the pick-up
      press("cmdNext");
      onRound = nullptr;
      SCOPED_TRACE(leads ? "leading" : "answering");
      EXPECT_TRUE(landed);
      EXPECT_EQ(inHand, 0) << "rounds with the card back in the hand, of " << rounds;
      EXPECT_EQ(offTable, 0) << "rounds with the landed card off the table, of " << rounds;
      if (leads) EXPECT_TRUE(phases.count("computer")) << "the computer's answer was watched";
      sampled.insert(leads);
    }
    EXPECT_EQ(sampled.size(), 2U) << "a trick led and a trick answered";
    host.CloseGame();
  }
}

// The stock as each card of it is dealt or drawn.
struct StockSeen {
  int covered = 0;  // the pile picture's pixels that are not clear
  bool pile = false;
  bool under = false;
  QImage underPicture;
};

// Whether the card shows the same as the pile's top card, which lies at `at` in the pile.
bool LikeThePileTop(const QImage& card, const QImage& pile, QPoint at) {
  for (int y = 0; y < card.height(); ++y)
    for (int x = 0; x < card.width(); ++x) {
      const QRgb own = card.pixel(x, y);
      if (qAlpha(own) != 0 && (!pile.valid(at + QPoint(x, y)) || pile.pixel(at + QPoint(x, y)) != own)) return false;
    }
  return true;
}

int Covered(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) != 0 ? 1 : 0;
  return n;
}

TEST_F(CorvaneAnimationTest, TheStockLowersCardByCardAndTheLastTwoTakeThePileAndThenTheCardUnderIt) {
  struct Case {
    int game;  // 0 Briscola, 1 Tressette, 2 Madrasso
    int size;
  };
  for (const Case& c : {Case{0, 2}, Case{1, 4}, Case{2, 0}}) {
    SCOPED_TRACE(testing::Message() << "game " << c.game << " size " << c.size);
    frmCorvane* w = openCards();
    ASSERT_TRUE(w);
    w->rezol_Click(c.size);
    if (c.game != 0) {
      auto* list = child<corvane::ctrl_ListObject>("Karticke");
      shell_test::Click(list, QPoint(list->width() / 2, c.game * 24 + 12));
    }
    action("op26")->trigger();
    // Briscola ends a hand at 61 points when "On victory break" is on, which a random deal can
    // reach before the stock is out.
    if (action("op23")->isChecked()) action("op23")->trigger();
    auto* pile = child<corvane::ctrl_Karte>("mj1");
    std::map<int, StockSeen> seen;  // by the cards in the stock as one leaves it
    std::map<int, QImage> pictures;
    onRound = [&](frmCorvane* window) {
      const char* phase = window->animationRunning();
      const int left = window->table().StockLeft;
      if ((std::strcmp(phase, "deal") != 0 && std::strcmp(phase, "draw") != 0) || seen.count(left)) return;
      seen[left] = {0, !pile->isHidden(), shown("mj0"), child<corvane::ctrl_Karte>("mj0")->Picture()};
      pictures[left] = pile->Picture();
    };
    press("cmdStart");
    int afterDeal = 0;
    bool half = false;
    for (int step = 0; step < 80 && w->table().StockLeft > 0 && !w->table().NoGameRunning; ++step) {
      playOn(w, 1);
      const int left = w->table().StockLeft;
      const auto shot = [&](const char* which) {
        shell_test::SaveShot(w, QStringLiteral("corvane_stock_%1_game%2_size%3.png").arg(which).arg(c.game).arg(c.size).toLatin1().constData());
      };
      if (afterDeal == 0 && w->table().TrickWaiting) {
        afterDeal = left;
        shot("full");
      }
      if (!half && left > 0 && left <= afterDeal / 2 && w->table().TrickWaiting) {
        half = true;
        shot("half");
      }
    }
    onRound = nullptr;
    ASSERT_EQ(w->table().StockLeft, 0);
    ASSERT_EQ(seen.size(), 40U) << "every card of the stock left it through the window";
    for (auto& [left, s] : seen) s.covered = Covered(pictures[left]);
    for (int left = 40; left >= 3; --left) {
      EXPECT_TRUE(seen[left].pile) << left;
      if (left > 3) EXPECT_GE(seen[left].covered, seen[left - 1].covered) << left;
    }
    EXPECT_GT(seen[40].covered, seen[3].covered) << "the pile shrank";
    EXPECT_FALSE(seen[2].pile) << "the second-last card takes the pile";
    EXPECT_TRUE(seen[2].under);
    EXPECT_FALSE(seen[1].pile);
    EXPECT_FALSE(seen[1].under) << "the last card takes the card under the pile";
    // Briscola's trump and Madrasso's turned card stand upright; else the card under the
    // pile is a sideways back like the pile's.
    const QImage& under = seen[3].underPicture;
    const bool faceUp = c.game == 0 || (c.game == 2 && w->table().DeckCut);
    EXPECT_EQ(under.height() > under.width(), faceUp);
    const corvane::AnimPoint top = corvane::StockPileOffset(2, w->Scale);
    const QPoint at(static_cast<int>(std::lround(top.x)), static_cast<int>(std::lround(top.y)));
    EXPECT_EQ(LikeThePileTop(under.convertToFormat(QImage::Format_ARGB32), pictures[3].convertToFormat(QImage::Format_ARGB32), at), !faceUp);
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
    int at = 1 + static_cast<int>(random() % 12);
    // A cut lasts as long as the cutter's random choice makes it: a frame near its start.
    if (std::strcmp(m.phase, "cut") == 0) at = 1 + (at - 1) % 3;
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
    // Whether a hand's cut is animated at all is the cutter's random choice (only a split
    // is): a game whose hands never reach the frame is ended and another started.
    for (int start = 0; start < 20 && !pressed; ++start) {
      if (start > 0) action("op1")->trigger();
      press("cmdStart");
      for (int hand = 0; hand < 3 && !pressed; ++hand) playOn(w, 60);
    }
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
