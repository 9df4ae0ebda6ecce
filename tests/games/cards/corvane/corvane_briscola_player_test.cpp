// The Briscola computer player: small positions where one rule decides, random positions that
// must always give a card, whole matches, and its strength against random play.
#include "corvane_strength.h"
#include "corvane_table_fixture.h"
#include "games/cards/corvane/corvane_briscola_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

using namespace corvane_test;
using corvane::kNoCard;
using corvane::kNoSlot;

// A position for side 1 (the computer's usual side) to play into.
struct Spot {
  const char* name;
  bool dbl = false;
  std::vector<Card> hand;
  std::vector<Card> table;  // in the order played
  Card face = K(S, Six);    // the face-up card under the stock; its suit is trump
  int our = 0, their = 0;
  int stock = 10;
  bool faceShown = true;
  std::vector<Card> played;  // earlier tricks
  int tricks = 4;
};

void Set(TableFixture& f, const Spot& s) {
  auto& t = f.table;
  f.choose(CardGame::Briscola);
  t.VariantFlags[0] = !s.dbl;
  t.SetTrickSizeForHand2P();
  t.Hands.fill(kNoCard);
  t.ToMove = 1;
  t.HandBase = std::int16_t(t.HandBaseOf(1));
  for (std::size_t i = 0; i < s.hand.size(); ++i) t.Hands[t.HandBase + i] = s.hand[i];
  t.TableCards.fill(kNoCard);
  t.CardPlayed.fill(false);
  for (std::size_t i = 0; i < s.table.size(); ++i) t.TableCards[i] = s.table[i], t.CardPlayed[s.table[i]] = true;
  for (const Card c : s.played) t.CardPlayed[c] = true;
  t.TableCount = std::int16_t(s.table.size());
  t.Leader = std::int16_t(1 ^ (s.table.size() % 2));
  t.DeckOrder.fill(kNoCard);
  t.DeckOrder[0] = s.face;
  t.TrumpSuit = t.SuitOf[s.face];
  t.StockLeft = std::int16_t(s.stock);
  t.BottomCardShown = s.faceShown;
  // The face-up card's mark shows while the stock is down to its last round.
  t.LastCardMarkShown = s.faceShown && s.stock == t.CardsPerTrick;
  t.HandPoints = {std::int16_t(s.their), std::int16_t(s.our)};
  t.TricksDone = std::int16_t(s.tricks);
}

corvane::BriscolaChoice Choose(const Spot& s, std::uint32_t seed = 1) {
  TableFixture f(seed);
  Set(f, s);
  return corvane::ChooseBriscolaMove(f.table, f.random);
}

struct RuleCase {
  Spot spot;
  int rule;  // the rule that decides, or 0: this rule does not
  int slot;  // the slot it chooses, or the rule that must not decide
};

void Check(const RuleCase& c) {
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    const auto choice = Choose(c.spot, seed);
    if (c.rule != 0) {
      EXPECT_EQ(choice.rule, c.rule) << c.spot.name;
      EXPECT_EQ(choice.slot, c.slot) << c.spot.name;
    } else {
      EXPECT_NE(choice.rule, c.slot) << c.spot.name;
    }
  }
}

TEST(BriscolaPlayer, RulesThatDecideTheirPositions) {
  // Cards outside the hand, table and played lists are unseen: trumps stay outstanding.
  const RuleCase cases[] = {
      // Rule 3: a plain card that reaches the win with our top trump to follow; 61 when that
      // trump is the strongest out, 60 otherwise.
      {{"rule 3, top trump out, 61", true, {K(S, Ace), K(B, King), K(D, Jack)}, {K(C, Two)}, K(S, Six), 46}, 3, 1},
      {{"rule 3, top trump out, 60", true, {K(S, Ace), K(B, King), K(D, Jack)}, {K(C, Two)}, K(S, Six), 45}, 0, 3},
      {{"rule 3, face-up Ace out, 60", true, {K(S, Three), K(B, King), K(D, Jack)}, {K(C, Two)}, K(S, Ace), 46}, 3, 1},
      {{"rule 3, face-up Ace out, 59", true, {K(S, Three), K(B, King), K(D, Jack)}, {K(C, Two)}, K(S, Ace), 45}, 0, 3},
      // Rule 42: exactly 60 points leads the weakest trump that is not the strongest out.
      {{"rule 42 at 60", false, {K(B, Two), K(S, Knight), K(S, Four)}, {}, K(S, Six), 60}, 42, 2},
      {{"rule 42 at 59", false, {K(B, Two), K(S, Knight), K(S, Four)}, {}, K(S, Six), 59}, 0, 42},
      {{"rule 42 at 61", false, {K(B, Two), K(S, Knight), K(S, Four)}, {}, K(S, Six), 61}, 0, 42},
      // Rule 32: the trump Ace is spared as a candidate, yet as the comparison's start it stays.
      {{"rule 32", true, {K(S, Four), K(S, Ace), K(B, Two)}, {K(C, Four), K(C, Ace)}, K(S, Six)}, 32, 1},
      // Rules 50 and 51 on an empty table: a plain card of no or few points.
      {{"rule 50", false, {K(S, Four), K(B, Ace), K(C, Two)}, {}}, 50, 2},
      {{"rule 51", false, {K(B, Ace), K(C, King), K(S, Four)}, {}}, 51, 1},
      // Rule 13: the weakest plain load, only with more than two.
      {{"rule 13, three loads", true, {K(B, Ace), K(C, Three), K(D, Ace), K(S, Four)}, {K(C, Two)}}, 13, 1},
      {{"rule 13, two loads", true, {K(B, Ace), K(C, Three), K(S, Four), K(D, Two)}, {K(C, Two)}}, 0, 13},
      {{"rule 13, a load takes", true, {K(B, Ace), K(C, Three), K(D, Ace), K(D, Two)}, {K(C, Two)}}, 0, 13},
      // Rule 5: last to play, the hand's win in reach with a plain card that takes.
      {{"rule 5", false, {K(C, Four), K(B, Ace), K(S, Five)}, {K(B, Two)}, K(S, Six), 50}, 5, 1},
      // Rule 51 would throw the Knight; rule 62 sees it carry the opponent to 62 and trumps.
      {{"rule 62", false, {K(C, King), K(D, Knight), K(S, Four)}, {K(B, King)}, K(S, Six), 0, 55}, 62, 2},
      {{"rule 51 when it is safe", false, {K(C, King), K(D, Knight), K(S, Four)}, {K(B, King)}, K(S, Six), 0, 50}, 51, 1},
  };
  for (const auto& c : cases) Check(c);
}

// The rules that decide most moves of whole matches, each in a small position of its own.
TEST(BriscolaPlayer, TheRulesMetMostOften) {
  // The Ace and the Three of batons are gone: a low baton risks no load.
  const std::vector<Card> batonLoadsGone{K(B, Ace), K(B, Three)};
  const RuleCase cases[] = {
      // Answering the Four of clubs, last to play.
      {{"rule 25, the Ace takes", false, {K(C, Ace), K(D, Two), K(B, Four)}, {K(C, King)}}, 25, 0},
      {{"rule 26, the Three takes", false, {K(C, Three), K(D, Two)}, {K(C, King)}}, 26, 0},
      {{"rule 38, a bare card of a live suit", false, {K(B, Two), K(D, King), K(C, Jack)}, {K(C, Four)}}, 38, 0},
      {{"rule 53, points that take", false, {K(C, King), K(B, Ace), K(D, Three)}, {K(C, Four)}}, 53, 0},
      {{"rule 55, a bare trump", false, {K(S, Two), K(B, Ace), K(D, Three)}, {K(C, Four)}}, 55, 0},
      // Leading.
      {{"rule 47, a bare card of a dead suit", false, {K(B, Two), K(D, King)}, {}, K(S, Six), 0, 0, 10, true,
        batonLoadsGone},
       47, 0},
      {{"rule 48, the cheapest of a dead suit", false, {K(B, King), K(D, Two)}, {}, K(S, Six), 0, 0, 10, true,
        batonLoadsGone},
       48, 0},
      {{"rule 56, a low trump", false, {K(S, Four), K(S, Knight), K(S, Two)}, {}}, 56, 0},
      {{"rule 57, a Three whose Ace is gone", false, {K(B, Three), K(D, Ace)}, {}, K(S, Six), 0, 0, 10, true, {K(B, Ace)}},
       57, 0},
      {{"rule 58, an Ace whose Three is gone", false, {K(B, Ace), K(D, Ace)}, {}, K(S, Six), 0, 0, 10, true, {K(D, Three)}},
       58, 1},
      {{"rule 59, an Ace", false, {K(B, Ace), K(D, Ace)}, {}}, 59, 0},
      {{"rule 60, the draw", false, {K(S, Ace)}, {}}, 60, 0},
      {{"rule 46, a trump with points", true, {K(S, Knight), K(B, Ace), K(D, Four), K(C, Two)}, {}}, 46, 0},
      // The Double game's answers.
      {{"rule 19, a load beside a cheap trump", true, {K(S, Knight), K(B, Ace), K(D, Four), K(C, Two)}, {K(C, Four)}}, 19,
       1},
      {{"rule 20, the Ace on our trump lead", true, {K(B, Ace), K(D, Three), K(C, Four)}, {K(S, King), K(C, Two)}}, 20, 0},
      {{"rule 21, a load on our trump lead", true, {K(D, Three), K(C, Four), K(B, Two)}, {K(S, King), K(C, Two)}}, 21, 0},
      {{"rule 22, points on our trick", true, {K(B, Knight), K(D, Jack), K(D, Two)}, {K(C, Four), K(C, King), K(C, Two)}},
       22, 0},
      // Rule 24 trumps their Three, which would carry them past 60; rule 61 keeps the trump.
      {{"rule 61", true, {K(S, Four), K(B, Two), K(D, Five)}, {K(C, Four), K(C, Three)}, K(S, Six), 0, 55}, 61, 0},
  };
  for (const auto& c : cases) Check(c);
}

// The face-up card under the stock counts as still to come only in the stock's last round,
// while its mark shows; all hand long before that it lies there unmarked. Each rule here
// reads it: at the stock size where its condition holds it decides, at the other it does not.
TEST(BriscolaPlayer, TheFaceUpCardWaitsOnlyInTheStocksLastRound) {
  const struct {
    Spot spot;  // its stock is set to the last round or to ten cards
    int rule, slot;
    bool lastRound;  // the rule needs the face-up card still to come
  } cases[] = {
      // Nothing to draw soon: a plain card takes a small trick, a spare trump a plain one.
      {{"rule 30", false, {K(C, King), K(B, Ace), K(D, Two)}, {K(C, Jack)}}, 30, 0, false},
      {{"rule 31", true, {K(S, Four), K(B, Ace), K(D, Two), K(D, Five)}, {K(C, Four)}}, 31, 0, false},
      {{"rule 36", true, {K(S, Two), K(D, Four), K(B, Five)}, {K(C, Four), K(C, King)}}, 36, 0, false},
      {{"rule 37", true, {K(C, Ace), K(B, Ace), K(D, Two)}, {K(C, Four), K(C, Five)}}, 37, 0, false},
      {{"rule 49", true, {K(C, King), K(B, King)}, {K(C, Jack), K(B, Three)}}, 49, 0, false},
      // The face-up King or Ace is worth losing the trick for.
      {{"rule 14", true, {K(B, Knight), K(D, Jack)}, {K(C, King), K(C, Two)}, K(S, King)}, 14, 0, true},
      {{"rule 16", true, {K(B, Knight), K(D, Jack)}, {K(C, Two), K(C, King)}, K(S, King)}, 16, 1, true},
      {{"rule 27", false, {K(B, Knight), K(D, Jack), K(C, Two)}, {K(C, King)}, K(S, Ace)}, 27, 2, true},
      {{"rule 43", false, {K(B, King), K(D, Two), K(C, Ace)}, {}, K(S, Ace)}, 43, 0, true},
  };
  for (const auto& c : cases) {
    for (const bool lastRound : {true, false}) {
      Spot s = c.spot;
      s.stock = lastRound ? (s.dbl ? 4 : 2) : 10;
      s.tricks = lastRound ? (s.dbl ? 7 : 16) : 4;
      for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        const auto choice = Choose(s, seed);
        if (lastRound == c.lastRound) {
          EXPECT_EQ(choice.rule, c.rule) << c.spot.name << (lastRound ? ", last round" : ", ten in the stock");
          EXPECT_EQ(choice.slot, c.slot) << c.spot.name;
        } else {
          EXPECT_NE(choice.rule, c.rule) << c.spot.name << (lastRound ? ", last round" : ", ten in the stock");
        }
      }
    }
  }
}

TEST(BriscolaPlayer, TakesTheWinAndNeverHandsOneOver) {
  const Spot win{"win", false, {K(C, Four), K(B, Ace), K(S, Five)}, {K(B, Two)}, K(S, Six), 50};
  const Spot loss{"loss", false, {K(C, King), K(D, Knight), K(S, Four)}, {K(B, King)}, K(S, Six), 0, 55};
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    TableFixture f(seed);
    Set(f, win);
    const int slot = corvane::ChooseBriscolaCard(f.table, f.random);
    EXPECT_GT(f.table.HandPoints[1] + f.table.Points[K(B, Two)] + f.table.Points[f.table.Hands[4 + slot]], 60);
    Set(f, loss);
    const Card answer = f.table.Hands[4 + corvane::ChooseBriscolaCard(f.table, f.random)];
    EXPECT_NE(answer, K(D, Knight));
    const bool takes = f.table.SuitOf[answer] == S;
    EXPECT_TRUE(takes || 55 + 4 + f.table.Points[answer] <= 60) << answer;
  }
}

// The table's fields a choice could touch, compared whole.
auto Snapshot(const corvane::CardTable& t) {
  return std::make_tuple(t.Hands, t.TableCards, t.TableCount, t.CardPlayed, t.DeckOrder, t.StockLeft, t.HandPoints,
                         t.MatchScore, t.ToMove, t.HandBase, t.Leader, t.TricksDone, t.TrumpSuit, t.BottomCardShown,
                         t.LegalSlots, t.KnownVoid, t.KnownHeld, t.CardsPerTrick, t.LastHandSlot, t.Strength, t.Points);
}

// Random positions with each card in one place: every table size, the stock from full to
// empty, hands with gaps.
TEST(BriscolaPlayer, RandomPositionsAlwaysGetACardAndLeaveTheTableAsItWas) {
  shell::RandomSource dice(77);
  for (int round = 0; round < 3000; ++round) {
    const bool dbl = round % 2 == 1;
    const int perTrick = dbl ? 4 : 2, slots = dbl ? 4 : 3;
    std::array<Card, corvane::kDeckSize> deck{};
    for (int i = 0; i < corvane::kDeckSize; ++i) deck[i] = Card(i);
    shell::ShuffleEntries(deck.begin(), corvane::kDeckSize, dice);
    Spot s{"random", dbl};
    s.face = deck[0];
    const int tableCount = round / 2 % perTrick;
    s.stock = std::max(0, 40 - 2 * slots - (round / 8 % 20) * perTrick);
    int next = std::max(1, s.stock);  // deck[1 .. stock-1] lie in the stock
    for (int i = 0; i < tableCount; ++i) s.table.push_back(deck[next++]);
    const int held = 1 + dice.below(slots);
    for (int i = 0; i < slots; ++i) s.hand.push_back(i < held ? deck[next++] : kNoCard);
    std::shuffle(s.hand.begin(), s.hand.end(), std::mt19937(round));
    int points[2] = {0, 0};
    while (next < corvane::kDeckSize - 2 * slots) {
      s.played.push_back(deck[next]);
      points[dice.below(2)] += corvane::RankValuesOf(CardGame::Briscola).points[deck[next++] % 10];
    }
    if (s.stock == 0 && std::find(s.played.begin(), s.played.end(), s.face) == s.played.end()) {
      s.played.push_back(s.face);  // drawn from an empty stock and played
    }
    s.our = points[0];
    s.their = points[1];
    s.faceShown = s.stock > 0 && dice.below(4) > 0;
    TableFixture f(round);
    Set(f, s);
    const auto before = Snapshot(f.table);
    const auto choice = corvane::ChooseBriscolaMove(f.table, f.random);
    ASSERT_GE(choice.slot, 0) << round;
    ASSERT_LT(choice.slot, slots) << round;
    EXPECT_TRUE(corvane::IsCard(f.table.Hands[4 + choice.slot])) << round << " rule " << choice.rule;
    EXPECT_GE(choice.rule, 1);
    EXPECT_TRUE(Snapshot(f.table) == before) << round;
    const int move = f.table.ComputerMove();
    ASSERT_TRUE(move >= 0 && move < slots && corvane::IsCard(f.table.Hands[4 + move])) << round;
    EXPECT_TRUE(Snapshot(f.table) == before) << round;
  }
  Spot empty{"empty hand"};
  EXPECT_EQ(Choose(empty).slot, kNoSlot);
}

// A host that records every card thrown, to check that each hand uses each card once.
struct ThrowHost : RecordingHost {
  std::vector<int> thrown;
  void MoveThrownCard(int, int, int card, int) override { thrown.push_back(card); }
};

TEST(BriscolaPlayer, ComputerOnlyMatchesEndWithGameOver) {
  for (const bool ordinary : {true, false}) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      ThrowHost host;
      shell::RandomSource random(seed);
      corvane::CardTable t(host, random);
      t.StopRequested = t.NoGameRunning = false;
      t.VariantFlags[0] = ordinary;
      t.ComputerInsteadOfYou = true;
      t.BeginHand2P();
      int step = 0;
      for (; step < 5000 && !t.MatchOver; ++step) {
        if (t.TrickWaiting) {
          t.cmdNext_Click();
        } else if (t.ContinueShown) {
          std::vector<int> hand = host.thrown;
          std::sort(hand.begin(), hand.end());
          ASSERT_EQ(hand.size(), 40u) << seed;
          for (int card = 0; card < 40; ++card) ASSERT_EQ(hand[card], card) << seed;
          host.thrown.clear();
          t.BeginHand2P();
        } else {
          FAIL() << "stalled, seed " << seed;
        }
      }
      EXPECT_TRUE(t.MatchOver && t.GameOverShown) << seed;
    }
  }
}

// Against a player who throws a random card the computer wins 86 % of these 400 hands in
// either game (about 87 % over a thousand); a cascade that reads the position wrongly wins
// fewer, as one that took the face-up card for pending all hand long won 78 % and 76 %.
TEST(BriscolaPlayer, BeatsRandomPlay) {
  EXPECT_GE(ComputerHandShare(CardGame::Briscola, {true, false}, 400), 83.0) << "Ordinary";
  EXPECT_GE(ComputerHandShare(CardGame::Briscola, {false, true}, 400), 83.0) << "Double";
}

}  // namespace
