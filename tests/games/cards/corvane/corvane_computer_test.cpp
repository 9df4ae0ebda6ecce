// The computer player's frame: the pacing on a stepped clock, the trick tests and the
// opponent's replies.
#include "corvane_table_fixture.h"
#include "games/cards/corvane/corvane_computer.h"

#include <gtest/gtest.h>

namespace {

using namespace corvane_test;
using corvane::kNoCard;

// A clock that moves only when the pacing waits (a frame of 16 ms at most) or a chooser runs.
struct SteppedClockHost : corvane::CardTableHost {
  // Elapsed time counts from the last StartPoolTimer call, so the pacing has to start the timer
  // before it asks how long it has run.
  double now = 0, started = -1;
  int waits = 0;
  std::function<void()> onWait;
  void StartPoolTimer(int index) override {
    EXPECT_EQ(index, corvane::kComputerMoveTimer);
    started = now;
  }
  double PoolTimerElapsedMs(int) override { return now - started; }
  void WaitMsUnlessReset(int ms) override {
    ++waits;
    // A request longer than 16 ms is granted only in part, so the pacing must ask again until the
    // time is up.
    now += std::min(ms, 16);
    // Runs after the clock has moved, so a callback sees the new time and can set a stop flag in
    // the middle of a wait.
    if (onWait) onWait();
  }
};

TEST(CorvaneComputerFrame, AMoveShowsAfterASecondOrWhenItsAnalysisEnds) {
  const struct {
    double chooserMs, shownFrom, shownBefore;
  } cases[] = {{50, 1000, 1016}, {0, 1000, 1016}, {1500, 1500, 1500.5}};
  for (const auto& c : cases) {
    SteppedClockHost host;
    bool stop = false;
    const int slot = corvane::PacedMove(host, corvane::kComputerMoveMs, stop, [&] {
      // The chooser moves the clock itself, so its running time counts towards the second instead
      // of being added to it.
      host.now += c.chooserMs;
      return 2;
    });
    EXPECT_EQ(slot, 2);
    EXPECT_GE(host.now, c.shownFrom) << c.chooserMs;
    EXPECT_LT(host.now, c.shownBefore) << c.chooserMs;
    if (c.chooserMs >= 1000) EXPECT_EQ(host.waits, 0);
  }
}

TEST(CorvaneComputerFrame, AResetEndsTheWaitAndTheResultIsKept) {
  SteppedClockHost host;
  bool stop = false;
  // Steps of 16 ms first reach 200 at 208, so the wait has to end below 220, far short of the full
  // pace.
  host.onWait = [&] { stop = host.now >= 200; };
  EXPECT_EQ(corvane::PacedMove(host, corvane::kComputerMoveMs, stop, [] { return corvane::kNoSlot; }), corvane::kNoSlot);
  EXPECT_LT(host.now, 220);
  // With no window the move shows at once.
  corvane::CardTableHost plain;
  // The assignment clears the flag that the run above left set, before the call uses it.
  EXPECT_EQ(corvane::PacedMove(plain, plain.ComputerMovePaceMs(), stop = false, [] { return 1; }), 1);
}

TEST(CorvaneComputerFrame, TrickTests) {
  TableFixture f;
  auto& t = f.table;
  t.TrumpSuit = S;
  corvane::CardAnalysis empty;
  corvane::FillTrickState(t, empty);
  // No card has been played here, so there is nothing to beat: the answer is false for the whole
  // deck, and the trick still belongs to the leader.
  for (int card = 0; card < corvane::kDeckSize; ++card) EXPECT_FALSE(corvane::BeatsCurrentBest(t, empty, card));
  EXPECT_EQ(empty.TrickHolder, t.Leader);

  const struct {
    CardGame game;
    bool lowTrumpBeatsAce, threeBeatsAce;
  } games[] = {{CardGame::Briscola, true, false}, {CardGame::Madrasso, true, false}, {CardGame::Tressette, false, true}};
  // The same led Ace is tried under three rule sets. The low trump takes it in Briscola and
  // Madrasso, the Three of the led suit takes it only in Tressette, and a King of another suit
  // never does.
  for (const auto& g : games) {
    f.choose(g.game);
    t.Leader = 1;
    t.TableCards = {K(B, Ace), kNoCard, kNoCard, kNoCard};
    t.TableCount = 1;
    corvane::CardAnalysis a;
    corvane::FillTrickState(t, a);
    EXPECT_EQ(a.BestOnTable, K(B, Ace));
    EXPECT_EQ(corvane::BeatsCurrentBest(t, a, K(S, Two)), g.lowTrumpBeatsAce) << int(g.game);
    EXPECT_EQ(corvane::BeatsCurrentBest(t, a, K(B, Three)), g.threeBeatsAce) << int(g.game);
    EXPECT_FALSE(corvane::BeatsCurrentBest(t, a, K(D, King))) << int(g.game);
    EXPECT_EQ(corvane::CardBeats(t, K(S, Two), K(B, Ace)), g.lowTrumpBeatsAce) << int(g.game);
    // An empty place is not a card that can be beaten, so callers can't use this to ask whether a
    // first card wins.
    EXPECT_FALSE(corvane::CardBeats(t, K(S, Two), kNoCard));
  }
  // Briscola: a trump over the led Ace holds the trick for the side that played it.
  f.choose(CardGame::Briscola);
  t.Leader = 0;
  // Side 0 leads, so the second card, the trump Two, belongs to side 1. In Briscola an Ace counts
  // 11, a Three 10 and a Two nothing, which gives 21.
  t.TableCards = {K(B, Ace), K(S, Two), K(B, Three), kNoCard};
  t.TableCount = 3;
  corvane::CardAnalysis a;
  corvane::FillTrickState(t, a);
  EXPECT_EQ(a.BestOnTable, K(S, Two));
  EXPECT_EQ(a.TrickHolder, 1);
  EXPECT_EQ(a.TablePoints, 21);
}

TEST(CorvaneComputerFrame, OpponentRepliesFollowSuitThenTrumpThenAnything) {
  TableFixture f;
  f.choose(CardGame::Madrasso);
  auto& t = f.table;
  t.TrumpSuit = S;
  t.HandBase = 0;
  // Empty slots must stay unflagged, so the hand is cleared before four cards are placed. With
  // HandBase 0 the flags start at slot 10: flag 0 is Hands[10].
  t.Hands.fill(kNoCard);
  t.Hands[10] = K(B, Four);
  t.Hands[11] = K(S, Two);
  t.Hands[12] = K(B, King);
  t.Hands[13] = K(C, Five);
  using Flags = std::array<bool, 10>;
  const struct {
    Card led;
    Flags flagged;
  } cases[] = {
      {K(B, Ace), {true, false, true}},
      {K(D, Ace), {false, true}},
  };
  // A led B Ace flags slots 10 and 12, which hold that suit. For the D Ace the hand has no card of
  // the suit, so only the trump in slot 11 is flagged.
  for (const auto& c : cases) EXPECT_EQ(corvane::MarkOpponentSuit(t, c.led), c.flagged) << c.led;
  t.TrumpSuit = corvane::kNoTrump;
  // With neither the suit nor a trump to play, each of the four held cards is a possible reply;
  // the six empty slots stay false.
  EXPECT_EQ(corvane::MarkOpponentSuit(t, K(D, Ace)), (Flags{true, true, true, true}));
  t.TableCount = 1;
  t.TableCards[0] = K(D, Ace);
  // Once a card lies on the table no reply is marked, even though the hand holds two cards of the
  // suit asked about.
  EXPECT_EQ(corvane::MarkOpponentSuit(t, K(B, Ace)), Flags{});
}

}  // namespace
