// The Tressette computer player: small positions where one rule or one step of the guard
// decides, positions taken from real hands that must always give a legal card, whole
// matches, and its strength against random play.
#include "corvane_strength.h"
#include "corvane_table_fixture.h"
#include "games/cards/corvane/corvane_tressette_player.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tressette_player_test {

using namespace corvane_test;
using corvane::kNoCard;
using corvane::kNoSlot;
using corvane::kTressetteDrawn;

// A position for side 1 to play into; side 0 led the table card when there is one. Cards in
// no list lie in the stock.
struct Spot {
  const char* name;
  std::vector<Card> hand;
  std::vector<Card> theirs;
  std::vector<Card> table;
  std::vector<Card> played;
  int tricks = 5, stock = 20;
  int ourScore = 0, ourThirds = 0, theirScore = 0, theirThirds = 0;
  std::vector<int> theyAreVoidIn = {};
  bool allElsePlayed = false;  // every card outside the hands and the table is played
  // The card side 0 drew last from the stock, in a suit it had shown it lacked.
  Card theyDrew = kNoCard;
};

void Set(TableFixture& f, const Spot& s) {
  auto& t = f.table;
  f.choose(CardGame::Tressette);
  t.VariantFlags = {true, false};
  t.ApplyVariant();
  t.Hands.fill(kNoCard);
  for (std::size_t i = 0; i < s.theirs.size(); ++i) t.Hands[i] = s.theirs[i];
  for (std::size_t i = 0; i < s.hand.size(); ++i) t.Hands[10 + i] = s.hand[i];
  t.ToMove = 1;
  t.HandBase = 10;
  t.TableCards.fill(kNoCard);
  t.CardPlayed.fill(s.allElsePlayed);
  for (const Card c : s.hand) t.CardPlayed[c] = false;
  for (const Card c : s.theirs) t.CardPlayed[c] = false;
  for (std::size_t i = 0; i < s.table.size(); ++i) t.TableCards[i] = s.table[i], t.CardPlayed[s.table[i]] = true;
  for (const Card c : s.played) t.CardPlayed[c] = true;
  t.TableCount = std::int16_t(s.table.size());
  t.Leader = std::int16_t(s.table.empty() ? 1 : 0);
  t.StockLeft = std::int16_t(s.stock);
  t.TricksDone = std::int16_t(s.tricks);
  t.MatchScore = {std::int16_t(s.theirScore), std::int16_t(s.ourScore)};
  t.HandPoints = {std::int16_t(s.theirThirds), std::int16_t(s.ourThirds)};
  for (const int suit : s.theyAreVoidIn) t.KnownVoid[0][suit] = true;
  if (corvane::IsCard(s.theyDrew)) {
    // Drawn as the table draws it: known to be theirs, and the card that broke their void.
    t.KnownVoid[0][t.SuitOf[s.theyDrew]] = true;
    t.StockLeft = std::int16_t(s.stock + 1);
    t.DeckOrder[std::size_t(s.stock)] = s.theyDrew;
    t.DealAnimation2P(0, int(s.theirs.size()) + 1);
  }
}

// The table's fields a choice could touch, compared whole.
auto Snapshot(const corvane::CardTable& t) {
  return std::make_tuple(t.Hands, t.TableCards, t.TableCount, t.CardPlayed, t.DeckOrder, t.StockLeft, t.HandPoints,
                         t.MatchScore, t.ToMove, t.HandBase, t.Leader, t.TricksDone, t.LegalSlots, t.KnownVoid,
                         t.KnownHeld, t.DrawnVoidBreaker, t.LastLedSuit, t.Strength, t.Points);
}

struct RuleCase {
  Spot spot;
  int rule;  // the rule that decides
  int slot;
  int guard = 0;  // the guard's step that replaced the rule's card
};

void Check(const RuleCase& c) {
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    TableFixture f(seed);
    Set(f, c.spot);
    const auto before = Snapshot(f.table);
    const auto choice = corvane::ChooseTressetteMove(f.table, f.random);
    EXPECT_EQ(choice.rule, c.rule) << c.spot.name;
    EXPECT_EQ(choice.slot, c.slot) << c.spot.name;
    EXPECT_EQ(choice.guard, c.guard) << c.spot.name;
    EXPECT_TRUE(Snapshot(f.table) == before) << c.spot.name;
  }
}

TEST(TressettePlayer, TheTargetDecidesTheAnswer) {
  const RuleCase cases[] = {
      // 90 + 2 + the Jack + the Three = 94: the Three wins the match.
      {{"rule 1 takes the win", {K(C, Five), K(C, Three), K(B, Four)}, {}, {K(C, Jack)}, {}, 5, 20, 30, 2}, 1, 1},
      // 92 thirds with the King's third make 93: only the Three stops them. The guard, too,
      // sees the trick's third carry them to the target, and keeps the weakest taking card.
      {{"rule 2, even a Three", {K(B, Four), K(C, Three), K(C, Five)}, {}, {K(C, King)}, {}, 5, 20, 0, 0, 30, 2}, 2, 1,
       2},
      // The guard, step by step: their 92 (91 with the led Three) and our card's points
      // would make 93 when the trick is theirs.
      {{"guard 1: a taking Ace",
        {K(C, King), K(C, Ace)}, {K(D, Four)}, {K(C, Four)}, {}, 18, 0, 0, 0, 30, 2, {}, true}, 3, 1, 1},
      {{"guard 2: a taking card", {K(C, King), K(C, Five)}, {}, {K(C, Four)}, {}, 5, 20, 0, 0, 30, 2}, 7, 1, 2},
      {{"guard 3: a card without points",
        {K(D, King), K(D, Knight), K(D, Ace), K(B, Four)}, {}, {K(C, Three)}, {K(B, Ace)}, 5, 20, 0, 0, 30, 1}, 51, 3, 3},
      {{"guard 4: at most a third", {K(D, King), K(D, Knight), K(B, Jack)}, {}, {K(C, Three)}, {}, 5, 20, 0, 0, 30, 1},
       51, 2, 4},
      {{"guard 5: the weakest card", {K(D, Ace), K(B, Ace)}, {}, {K(C, Three)}, {}, 5, 20, 0, 0, 30, 0},
       kTressetteDrawn, 0, 5},
  };
  for (const auto& c : cases) Check(c);
}

TEST(TressettePlayer, LeadsInTheirOrder) {
  const RuleCase cases[] = {
      // An Ace whose Two and Three are known comes before the void suit's Jack (rule 24).
      {{"rule 15, Two and Three played", {K(B, Four), K(D, Jack), K(C, Ace)}, {}, {}, {K(C, Two), K(C, Three)}, 5, 20,
        0, 0, 0, 0, {D}},
       15, 2},
      {{"rule 15, the Two ours", {K(B, Four), K(C, Two), K(D, Jack), K(C, Ace)}, {}, {}, {K(C, Three)}, 5, 20, 0, 0, 0,
        0, {D}},
       15, 3},
      {{"rule 12 before rule 15", {K(D, Ace), K(C, Ace)}, {}, {}, {K(C, Two), K(C, Three)}, 5, 20, 0, 0, 0, 0, {D}},
       12, 0},
      // Three cards each: rule 15 still acts; at 18 tricks only rule 20 does.
      {{"rule 15 at 17 tricks", {K(C, Ace), K(C, Two), K(B, Four)}, {K(C, Four), K(C, Five), K(C, Six)}, {},
        {K(C, Three)}, 17, 0, 0, 0, 0, 0, {B, D, S}, true},
       15, 0},
      {{"rule 20 at 18 tricks", {K(C, Ace), K(C, Two)}, {K(C, Four), K(C, Five)}, {}, {K(C, Three)}, 18, 0, 0, 0, 0, 0,
        {B, D, S}, true},
       20, 0},
      // A = Three of cups, B = Four of swords against the Two of cups and the Five of swords.
      {{"rule 18 leads B", {K(C, Three), K(S, Four)}, {K(C, Two), K(S, Five)}, {}, {}, 18, 0, 0, 0, 0, 0, {B, D},
        true},
       18, 1},
  };
  for (const auto& c : cases) Check(c);
}

// The rules that decide most moves of whole matches, each in a small position of its own.
// Cards in no list lie in the stock or, once it is empty, with nobody.
TEST(TressettePlayer, TheRulesMetMostOften) {
  const auto spot = [](const char* name, std::vector<Card> hand, std::vector<Card> table, std::vector<Card> played = {},
                       std::vector<int> theyAreVoidIn = {}) {
    return Spot{name, hand, {}, table, played, 5, 20, 0, 0, 0, 0, theyAreVoidIn};
  };
  const auto late = [](const char* name, std::vector<Card> hand, std::vector<Card> theirs) {
    return Spot{name, hand, theirs, {}, {}, 12, 0};
  };
  const RuleCase cases[] = {
      // Answering the King of clubs, or its Three.
      {spot("rule 6, the Ace takes", {K(C, Ace), K(C, Four)}, {K(C, King)}), 6, 0},
      {spot("rule 11, a bare card of a suit whose Ace is out", {K(C, Four), K(C, Five), K(D, Ace)}, {K(C, King)}), 11, 0},
      {spot("rule 58, the Two under the Three", {K(C, Two), K(D, Four)}, {K(C, Three)}), 58, 0},
      // Leading while the stock lasts.
      {spot("rule 24, a face card into their void", {K(B, Jack), K(D, Four)}, {}, {}, {B}), 24, 0},
      {spot("rule 25, a bare card into their void", {K(B, Four), K(D, King)}, {}, {}, {B}), 25, 0},
      {spot("rule 26, the Two into their void", {K(B, Two), K(D, Four)}, {}, {}, {B}), 26, 0},
      {spot("rule 28, the King whose Ace is gone", {K(B, King), K(D, Four)}, {}, {K(B, Ace)}), 28, 0},
      {spot("rule 42, the King beside its Ace", {K(B, Ace), K(B, King), K(D, Four)}, {}), 42, 1},
      {spot("rule 43, a bare card", {K(B, Four), K(D, King)}, {}), 43, 0},
      {spot("rule 45, a bare card beside its Two", {K(B, Four), K(B, Two)}, {}), 45, 0},
      // Leading once the stock is empty and their cards are known.
      {late("rule 35, the Two under our Three", {K(B, Three), K(B, Two), K(B, Four)}, {K(D, Four)}), 35, 1},
      {late("rule 36, the Three of a suit they lack", {K(B, Three), K(B, Four), K(D, Five)}, {K(D, Six), K(C, Four)}), 36,
       0},
      {late("rule 39, the cheapest of a counted suit", {K(B, King), K(B, Four), K(D, Five)}, {K(D, Six), K(C, Four)}), 39,
       1},
      {late("rule 41, the King of our longer suit", {K(B, King), K(B, Four), K(B, Five)},
            {K(B, Six), K(B, Seven), K(D, Four)}),
       41, 0},
      {late("rule 40, our lone card of a counted suit", {K(B, Four), K(D, King), K(D, Five)},
            {K(B, Five), K(B, Six), K(D, Six), K(D, Seven)}),
       40, 0},
      // Void in the led Four of cups, holding only a Two and an Ace: the Two, which is not
      // the best of its suit left while the Three of coins is out.
      {spot("rule 57, a card that does not take", {K(D, Two), K(B, Ace)}, {K(C, Four)}), 57, 0},
  };
  for (const auto& c : cases) Check(c);
}

// Leading after they drew a card of a suit they had shown they lacked, and hold only that one.
TEST(TressettePlayer, LeadsIntoTheSuitTheyDrewInto) {
  const auto drew = [](const char* name, std::vector<Card> hand, Card drawn, std::vector<Card> played = {}) {
    Spot s{name, hand, {}, {}, played};
    s.theyDrew = drawn;
    return s;
  };
  const RuleCase cases[] = {
      // Over their Five of batons: the King, since the Two is high and the Ace still out.
      {drew("rule 22, the weakest card over it", {K(B, Two), K(B, King), K(D, Four)}, K(B, Five)), 22, 1},
      {drew("rule 22, a high card once the Ace is played", {K(B, Two), K(D, Four)}, K(B, Five), {K(B, Ace)}), 22, 0},
      // Under their King of batons, nothing of ours over it.
      {drew("rule 23, the weakest card under it", {K(B, Jack), K(B, Four), K(D, Five)}, K(B, King)), 23, 1},
      // The Two stays back while their Ace is out, and nothing of ours lies under the Five.
      {drew("rule 23 after the Two is held back", {K(B, Two), K(B, Four), K(D, Four)}, K(B, Five)), 23, 1},
      {drew("neither with only the Two over it: a bare card", {K(B, Two), K(D, Four)}, K(B, Five)), 43, 1},
  };
  for (const auto& c : cases) Check(c);
}

TEST(TressettePlayer, AnUnplayableChoiceGivesWayToTheLegalCard) {
  // Rule 5 names the King of swords while the Six of cups must follow the King of cups.
  const Spot off{"rule 5 off suit", {K(S, King), K(C, Six)}, {K(C, Five)}, {K(C, King)}, {}, 18, 0,
                 0, 0, 0, 0, {B, D, S}, true};
  Check({off, kTressetteDrawn, 1});
  // One card of the suit led among many: always that card, whatever the generator draws.
  const Spot lone{"one legal card", {K(B, Ace), K(D, Three), K(C, Four), K(S, Two), K(B, King)}, {}, {K(C, Knight)}};
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    TableFixture f(seed);
    Set(f, lone);
    EXPECT_EQ(corvane::ChooseTressetteCard(f.table, f.random), 2) << seed;
  }
  TableFixture f;
  Set(f, {"empty hand"});
  EXPECT_EQ(corvane::ChooseTressetteCard(f.table, f.random), kNoSlot);
}

// Hands of the game itself: side 1 is the computer, side 0 a player who throws a random
// legal card. Returns the table at the end; onTurn sees every position where side 0 is to
// play, before it plays.
struct Match {
  explicit Match(std::uint32_t seed, bool upTo31, bool computerBothSides = false)
      : random(seed), player(seed + 1000), table(host, random) {
    table.StopRequested = table.NoGameRunning = false;
    table.Game = CardGame::Tressette;
    table.VariantFlags = {upTo31, !upTo31};
    table.ComputerInsteadOfYou = computerBothSides;
  }
  // Plays to the match's end; false when it stalls.
  template <class OnTurn, class OnHandEnd>
  bool Play(OnTurn onTurn, OnHandEnd onHandEnd) {
    table.BeginHand2P();
    for (int step = 0; step < 20000 && !table.MatchOver; ++step) {
      if (table.TrickWaiting) {
        table.cmdNext_Click();
      } else if (Has(host.steps, "cut panel")) {
        host.steps.clear();
        table.cmdSplit_Click();
      } else if (table.PlayerMayPlay) {
        onTurn(table);
        table.ComputeLegalMoves();
        std::vector<int> legal;
        for (int slot = 0; slot < 10; ++slot) {
          if (table.LegalSlots[slot] && corvane::IsCard(table.Hands[slot])) legal.push_back(slot);
        }
        if (legal.empty()) return false;
        table.Drzim_Click(legal[player.below(int(legal.size()))]);
      } else if (table.ContinueShown) {
        onHandEnd(table);
        table.BeginHand2P();
      } else {
        return false;
      }
    }
    onHandEnd(table);
    return table.MatchOver && table.GameOverShown;
  }

  RecordingHost host;
  shell::RandomSource random, player;
  CardTable table;
};

TEST(TressettePlayer, PositionsFromRealHandsAlwaysGetALegalCard) {
  int positions = 0;
  std::array<bool, 20> tricksSeen{};
  for (const bool upTo31 : {true, false}) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      Match m(seed, upTo31);
      shell::RandomSource dice(seed);
      const bool ended = m.Play(
          [&](CardTable& t) {
            ++positions;
            tricksSeen[std::clamp<int>(t.TricksDone, 0, 19)] = true;
            const auto before = Snapshot(t);
            const auto choice = corvane::ChooseTressetteMove(t, dice);
            ASSERT_TRUE(choice.slot >= 0 && choice.slot < 10) << seed;
            EXPECT_TRUE(corvane::IsCard(t.Hands[choice.slot])) << seed << " rule " << choice.rule;
            EXPECT_TRUE(t.CardAllowedAt(0, choice.slot)) << seed << " rule " << choice.rule;
            EXPECT_TRUE(Snapshot(t) == before) << seed;
          },
          [](CardTable&) {});
      EXPECT_TRUE(ended) << seed;
    }
  }
  EXPECT_GT(positions, 1000);
  for (int tricks = 0; tricks < 20; ++tricks) EXPECT_TRUE(tricksSeen[tricks]) << tricks;
}

TEST(TressettePlayer, ComputerOnlyMatchesEndWithGameOver) {
  for (const bool upTo31 : {true, false}) {
    for (std::uint32_t seed = 1; seed <= 15; ++seed) {
      Match m(seed, upTo31, true);
      int hands = 0;
      EXPECT_TRUE(m.Play([](CardTable&) {}, [&](CardTable&) { ++hands; })) << seed;
      EXPECT_GE(hands, 1);
    }
  }
}

// Against a player who throws a random legal card the computer wins 91.5 % and 92 % of these
// 400 hands (about 93 % over a thousand).
TEST(TressettePlayer, BeatsRandomPlay) {
  EXPECT_GE(ComputerHandShare(CardGame::Tressette, {true, false}, 400), 89.0) << "up to 31";
  EXPECT_GE(ComputerHandShare(CardGame::Tressette, {false, true}, 400), 89.0) << "up to 41";
}

}  // namespace tressette_player_test
