// The Madrasso computer player: small positions where one rule decides, the match totals
// around 400 that several rules weigh, the analysis before a trump is chosen and without a
// cut, the last two tricks read ahead, random positions of real hands, and whole matches.
#include "corvane_strength.h"
#include "corvane_table_fixture.h"
#include "games/cards/corvane/corvane_madrasso_player.h"
#include "games/cards/corvane/corvane_match_driver.h"

#include <gtest/gtest.h>

#include <tuple>

namespace madrasso_player_test {

using namespace corvane_test;
using corvane::kNoCard;
using corvane::kNoSlot;
using corvane::kNoTrump;

// A position for side 1 to play into; side 0 led the table card when there is one. Cards in
// no list lie in the stock.
struct Spot {
  const char* name;
  std::vector<Card> hand;
  std::vector<Card> theirs = {};
  std::vector<Card> table = {};
  std::vector<Card> played = {};
  int tricks = 5, stock = 20;
  int our = 0, their = 0;  // totals, held as hand points
  int trump = S;
  bool deckCut = true;
  Card face = kNoCard;  // the card under the stock, shown; marked in the stock's last round
  bool allElsePlayed = false;
  std::vector<int> theyAreVoidIn = {};
  std::vector<int> pairs = {};  // the suits whose pair has been declared
};

void Set(TableFixture& f, const Spot& s) {
  auto& t = f.table;
  f.choose(CardGame::Madrasso);
  t.Hands.fill(kNoCard);
  for (std::size_t i = 0; i < s.theirs.size(); ++i) t.Hands[i] = s.theirs[i];
  for (std::size_t i = 0; i < s.hand.size(); ++i) t.Hands[10 + i] = s.hand[i];
  t.ToMove = 1;
  t.HandBase = 10;
  t.TrumpSuit = std::int16_t(s.trump);
  t.DeckCut = s.deckCut;
  t.DeckOrder.fill(kNoCard);
  t.DeckOrder[0] = s.face;
  t.BottomCardShown = corvane::IsCard(s.face);
  t.LastCardMarkShown = corvane::IsCard(s.face) && s.stock == 2;
  t.TableCards.fill(kNoCard);
  t.CardPlayed.fill(s.allElsePlayed);
  for (const Card c : s.hand) t.CardPlayed[c] = false;
  for (const Card c : s.theirs) t.CardPlayed[c] = false;
  if (corvane::IsCard(s.face)) t.CardPlayed[s.face] = false;
  for (std::size_t i = 0; i < s.table.size(); ++i) t.TableCards[i] = s.table[i], t.CardPlayed[s.table[i]] = true;
  for (const Card c : s.played) t.CardPlayed[c] = true;
  t.TableCount = std::int16_t(s.table.size());
  t.Leader = std::int16_t(s.table.empty() ? 1 : 0);
  t.StockLeft = std::int16_t(s.stock);
  t.TricksDone = std::int16_t(s.tricks);
  t.MatchScore = {0, 0};
  t.HandPoints = {std::int16_t(s.their), std::int16_t(s.our)};
  for (const int suit : s.theyAreVoidIn) t.KnownVoid[0][suit] = true;
  for (const int suit : s.pairs) t.PairDeclared[suit] = true;
}

// The table's fields a choice could touch, compared whole.
auto Snapshot(const corvane::CardTable& t) {
  return std::make_tuple(t.Hands, t.TableCards, t.TableCount, t.CardPlayed, t.DeckOrder, t.StockLeft, t.HandPoints,
                         t.MatchScore, t.ToMove, t.HandBase, t.Leader, t.TricksDone, t.LegalSlots, t.KnownVoid,
                         t.KnownHeld, t.DrawnVoidBreaker, t.TrumpSuit, t.PairDeclared, t.Strength, t.Points);
}

struct RuleCase {
  Spot spot;
  int rule;  // the rule that decides
  int slot;
  bool revised = false;  // the last rule replaced the card against passing 400
};

void Check(const RuleCase& c) {
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    TableFixture f(seed);
    Set(f, c.spot);
    const auto before = Snapshot(f.table);
    const auto choice = corvane::ChooseMadrassoMove(f.table, f.random);
    EXPECT_EQ(choice.rule, c.rule) << c.spot.name;
    EXPECT_EQ(choice.slot, c.slot) << c.spot.name;
    EXPECT_EQ(choice.revised, c.revised) << c.spot.name;
    EXPECT_TRUE(Snapshot(f.table) == before) << c.spot.name;
  }
}

// One rule on its own, on the analysis of the spot; open: every occupied slot counts as
// playable, for the rule steps that the duty to follow and to trump never lets a real
// position reach.
int RuleAlone(const Spot& s, int rule, bool open = false) {
  TableFixture f;
  Set(f, s);
  auto analysis = corvane::AnalyseMadrasso(f.table);
  for (int slot = 0; slot < 10 && open; ++slot) analysis.LegalSlots[slot] = corvane::IsCard(f.table.Hands[10 + slot]);
  return corvane::MadrassoRule(f.table, analysis, rule, f.random);
}

TEST(MadrassoPlayer, ATotalOf401StillCounts) {
  // Each rule with the named total at 401 chooses; at 402 it passes.
  const struct {
    Spot spot;
    int rule, slot;
    bool ours;  // whose total is set
  } cases[] = {
      {{"take with a plain card", {K(C, Six), K(C, Three)}, {}, {K(C, Five)}}, 2, 1, true},
      {{"take with a trump", {K(S, Four), K(S, Knight), K(D, Ace)}, {}, {K(C, Five)}}, 3, 1, true},
      {{"stop them with a plain card", {K(C, Four), K(C, King)}, {}, {K(C, Five)}}, 5, 1, false},
      {{"stop them with a trump", {K(S, Four), K(S, Ace), K(D, Two)}, {}, {K(C, Five)}}, 6, 0, false},
      {{"lead the top trump to win", {K(S, Ace), K(D, Four)}}, 18, 0, true},
      {{"lead the top trump near the end", {K(S, Ace), K(D, Four)}}, 34, 0, true},
      {{"lead a safe card to win", {K(D, King), K(B, Four)}, {}, {}, {K(D, Ace), K(D, Three)}, 15, 0}, 37, 0, true},
  };
  for (const auto& c : cases) {
    for (const int total : {401, 402}) {
      Spot s = c.spot;
      (c.ours ? s.our : s.their) = total;
      EXPECT_EQ(RuleAlone(s, c.rule), total == 401 ? c.slot : kNoSlot) << c.spot.name << " at " << total;
    }
  }
}

TEST(MadrassoPlayer, TakesTheWinAndBlocksTheLoss) {
  // They led the King of clubs (4); we hold no club and no trump; the Three of batons is
  // gone, so its Four is no longer at risk.
  const Spot lossSpot{"", {K(D, Jack), K(B, Four), K(B, Ace)}, {}, {K(C, King)}, {K(B, Three)}};
  const auto loss = [&](const char* name, int their) {
    Spot s = lossSpot;
    s.name = name;
    s.their = their;
    return s;
  };
  const RuleCase cases[] = {
      // 395 + 10 passes 400 only with the Three.
      {{"rule 2 plays the passing card", {K(C, Six), K(C, Three), K(B, Four)}, {}, {K(C, Five)}, {}, 5, 20, 395}, 2,
       1},
      {{"past 401 the Three is only a Three", {K(C, Six), K(C, Three), K(B, Four)}, {}, {K(C, Five)}, {}, 5, 20, 402},
       11, 1},
      {{"rule 3 with the Knight of trumps", {K(S, Four), K(S, Knight), K(D, Ace)}, {}, {K(C, Five)}, {}, 5, 20, 398}, 3,
       1},
      {{"no trump passes", {K(S, Four), K(S, Knight), K(D, Ace)}, {}, {K(C, Five)}, {}, 5, 20, 396}, 47, 0},
      // Their 399 with the led Jack passes: the King takes it.
      {{"rule 5 stops them", {K(C, Four), K(C, King), K(C, Knight)}, {}, {K(C, Jack)}, {}, 5, 20, 0, 399}, 5, 1},
      {{"rule 6 trumps them", {K(S, Four), K(S, Ace), K(D, Two)}, {}, {K(C, Jack)}, {}, 5, 20, 0, 399}, 6, 0},
      // Rule 42's Jack would carry their 395 + 4 past 400: the Four gives nothing.
      {loss("rule 53 gives them nothing", 395), 42, 1, true},
      {loss("rule 53 at 401", 401), 42, 1, true},
      {loss("402 is past every test", 402), 42, 0},
      {loss("their 394 stays below", 394), 42, 0},
  };
  for (const auto& c : cases) Check(c);
}

TEST(MadrassoPlayer, BeforeTheTrumpEveryCardIsPlain) {
  const RuleCase cases[] = {
      {{"rule 27 leads the Ace of spades", {K(S, Ace), K(D, Four)}, {}, {}, {}, 5, 20, 0, 0, kNoTrump, false}, 27, 0},
      {{"rule 28 leads the Three of spades", {K(S, Three), K(D, Four)}, {}, {}, {K(S, Ace)}, 5, 20, 0, 0, kNoTrump,
        false},
       28, 0},
      // With spades trumps, trumps are still out and neither rule leads.
      {{"with a trump, rule 42", {K(S, Ace), K(D, Four)}, {}, {}, {}, 5, 20, 0, 0, S, false}, 42, 1},
  };
  for (const auto& c : cases) Check(c);

  TableFixture f;
  Set(f, cases[0].spot);
  const auto a = corvane::AnalyseMadrasso(f.table);
  EXPECT_FALSE(a.TrumpOutstanding);
  EXPECT_EQ(a.TopTrumpSlot, kNoSlot);
  EXPECT_EQ(a.TopTrumpOut, kNoCard);
  for (const bool trump : a.SlotIsTrump) EXPECT_FALSE(trump);
}

TEST(MadrassoPlayer, HiddenTrumpsNeedTheCut) {
  // We hold the Ace and the King of spades; the Three of spades lies face up under the stock.
  const Spot spot{"", {K(S, Ace), K(S, King), K(D, Four)}, {}, {}, {}, 5, 20, 0, 0, S, true, K(S, Three)};
  const struct {
    bool cut;
    Card hidden, second, under;
    bool outstanding;
  } cases[] = {
      {true, K(S, Ace), K(S, King), K(S, King), true},
      {false, kNoCard, kNoCard, kNoCard, true},
  };
  for (const auto& c : cases) {
    TableFixture f;
    Spot s = spot;
    s.deckCut = c.cut;
    Set(f, s);
    const auto a = corvane::AnalyseMadrasso(f.table);
    EXPECT_EQ(a.TopTrumpOut, K(S, Ace)) << c.cut;
    EXPECT_EQ(a.TopTrumpHidden, c.hidden) << c.cut;
    EXPECT_EQ(a.SecondTrumpHidden, c.second) << c.cut;
    EXPECT_EQ(a.TrumpUnderTop, c.under) << c.cut;
    EXPECT_EQ(a.TrumpOutstanding, c.outstanding) << c.cut;
  }
  // Every other trump in the hand, played, or face up under a cut deck: none is out, and
  // none is either when the opponent is known to hold no trump.
  TableFixture f;
  Spot s = spot;
  s.played = {K(S, Two), K(S, Four), K(S, Five), K(S, Six), K(S, Seven), K(S, Jack), K(S, Knight)};
  Set(f, s);
  EXPECT_FALSE(corvane::AnalyseMadrasso(f.table).TrumpOutstanding);
  f.table.DeckCut = false;
  EXPECT_TRUE(corvane::AnalyseMadrasso(f.table).TrumpOutstanding);
  f.table.KnownVoid[0][S] = true;
  EXPECT_FALSE(corvane::AnalyseMadrasso(f.table).TrumpOutstanding);
}

TEST(MadrassoPlayer, TakingTrumpGivesWayWhileTheFaceUpCardWaits) {
  // They led the Three of clubs; the Knight of spades would take it. A face-up card worth 3
  // or more makes the cheapest card that lets the trick go the choice.
  const struct {
    Card face;
    int slot;
  } cases[] = {{K(D, King), 2}, {K(D, Knight), 2}, {K(D, Jack), 0}, {K(D, Five), 0}};
  for (const auto& c : cases) {
    const Spot s{"rule 16", {K(S, Knight), K(D, Jack), K(B, Four)}, {}, {K(C, Three)}, {}, 9, 2, 0, 0, S, true, c.face};
    EXPECT_EQ(RuleAlone(s, 16, true), c.slot) << int(c.face);
  }
  // Rule 47 starts from a ten-point card that takes the trick, plain or not, and keeps it
  // against a trump worth 3.
  const Spot three{"rule 47", {K(C, Three), K(S, Knight)}, {}, {K(C, Five)}};
  EXPECT_EQ(RuleAlone(three, 47, true), 0);
}

// The face-up card under the stock is still to come only in the stock's last round, while
// its mark shows. Each rule here reads it: at the stock size where its condition holds it
// decides, at the other it does not.
TEST(MadrassoPlayer, TheFaceUpCardWaitsOnlyInTheStocksLastRound) {
  const auto spot = [](const char* name, std::vector<Card> hand, std::vector<Card> table, Card face) {
    return Spot{name, hand, {}, table, {}, 5, 20, 0, 0, S, true, face};
  };
  const struct {
    Spot spot;
    int rule, slot;
    bool lastRound;  // the rule needs the face-up card still to come
  } cases[] = {
      // The face-up King is worth keeping our points away from the trick.
      {spot("rule 4", {K(D, Four), K(B, Jack)}, {K(C, Five)}, K(D, King)), 4, 0, true},
      {spot("rule 29", {K(D, Four), K(B, King)}, {}, K(D, King)), 29, 0, true},
      // Nothing to wait for: the Three or the King takes the trick.
      {spot("rule 11", {K(C, Three), K(C, Four), K(D, Two)}, {K(C, King)}, K(D, Five)), 11, 0, false},
      {spot("rule 14", {K(C, King), K(C, Four), K(D, Two)}, {K(C, Knight)}, K(D, Five)), 14, 0, false},
  };
  for (const auto& c : cases) {
    for (const bool lastRound : {true, false}) {
      Spot s = c.spot;
      s.stock = lastRound ? 2 : 20;
      s.tricks = lastRound ? 9 : 0;
      for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        TableFixture f(seed);
        Set(f, s);
        const auto choice = corvane::ChooseMadrassoMove(f.table, f.random);
        if (lastRound == c.lastRound) {
          EXPECT_EQ(choice.rule, c.rule) << c.spot.name << (lastRound ? ", last round" : ", twenty in the stock");
          EXPECT_EQ(choice.slot, c.slot) << c.spot.name;
        } else {
          EXPECT_NE(choice.rule, c.rule) << c.spot.name << (lastRound ? ", last round" : ", twenty in the stock");
        }
      }
    }
  }
}

// The rules that decide most moves of whole matches, each in a small position of its own.
// Spades are trumps; cards in no list lie in the stock or, once it is empty, with nobody.
TEST(MadrassoPlayer, TheRulesMetMostOften) {
  const auto spot = [](const char* name, std::vector<Card> hand, std::vector<Card> table, std::vector<Card> played = {}) {
    return Spot{name, hand, {}, table, played};
  };
  const auto late = [](const char* name, std::vector<Card> hand, std::vector<Card> theirs, std::vector<Card> table) {
    return Spot{name, hand, theirs, table, {}, 12, 0};
  };
  const RuleCase cases[] = {
      // Answering.
      {late("rule 1, our top trump takes", {K(S, King), K(D, Two)}, {}, {K(C, Four)}), 1, 0},
      {spot("rule 10, the Ace once the Three is gone", {K(C, Ace), K(C, Four)}, {K(C, King)}, {K(C, Three)}), 10, 0},
      {spot("rule 15, points that take safely", {K(C, Jack), K(C, Six)}, {K(C, Four)}, {K(C, Three)}), 15, 0},
      {spot("rule 17, a bare card of a live suit", {K(C, Four), K(C, Six), K(D, Two)}, {K(C, King)}), 17, 1},
      {spot("rule 46, the cheapest card that takes", {K(C, King), K(C, Knight)}, {K(C, Four)}), 46, 1},
      // Leading.
      {spot("rule 32, the Ace beside its Three", {K(B, Ace), K(B, Three), K(D, Four)}, {}), 32, 0},
      {spot("rule 33, a load whose Ace is gone", {K(B, Three), K(D, Four)}, {}, {K(B, Ace)}), 33, 0},
      {late("rule 36, a low trump", {K(S, Four), K(S, Knight), K(B, King)}, {K(S, Five), K(S, Six), K(S, Seven), K(D, Two)},
            {}),
       36, 0},
      {late("rule 38, the strongest of a suit without loads", {K(B, King), K(D, Four)}, {}, {}), 38, 0},
      {spot("rule 40, a low card of a dead suit", {K(B, Four), K(D, Jack)}, {}, {K(B, Three)}), 40, 0},
      {spot("rule 43, a bare card", {K(B, Four), K(B, Ace), K(D, King)}, {}), 43, 0},
      {spot("rule 44, the fewest points", {K(B, King), K(B, Ace), K(D, Knight), K(D, Three)}, {}), 44, 2},
  };
  for (const auto& c : cases) Check(c);
  // Rule 39 leads the King of a declared pair while we hold a trump.
  Spot pair = spot("rule 39", {K(S, Four), K(B, King), K(D, Two)}, {}, {K(B, Three)});
  pair.pairs = {B};
  Check({pair, 39, 1});
  // Rule 31 leads the Jack into the batons they are known to lack.
  Spot lacking = spot("rule 31", {K(D, King), K(B, Jack)}, {});
  lacking.theyAreVoidIn = {B};
  Check({lacking, 31, 1});
}

TEST(MadrassoPlayer, TheLastTwoTricksAreReadAhead) {
  // 18 tricks done, the stock empty, every other card played. Responding, they hold one card.
  const auto end = [](const char* name, std::vector<Card> ours, std::vector<Card> theirs, std::vector<Card> table) {
    return Spot{name, ours, theirs, table, {}, 18, 0, 0, 0, S, true, kNoCard, true};
  };
  const RuleCase cases[] = {
      {end("rule 7: B takes, their card cannot take A", {K(C, Four), K(C, Seven)}, {K(D, Four)}, {K(C, Five)}), 7, 1},
      {end("rule 8: both beat theirs, B when equal", {K(C, Four), K(C, Five)}, {K(C, Two)}, {K(C, King)}), 8, 1},
      {end("rule 9: A lets it go, B beats theirs", {K(C, Four), K(C, Ace)}, {K(C, Five)}, {K(C, King)}), 9, 0},
      {end("rule 19: keep the trump for the last", {K(S, Four), K(D, King)}, {K(C, Four), K(C, Five)}, {}), 19, 1},
      {end("rule 20: the weaker of one suit", {K(D, King), K(D, Knight)}, {K(D, Four), K(D, Five)}, {}), 20, 1},
      {end("rule 21: lose one, take the last", {K(D, Four), K(B, Ace)}, {K(D, Five), K(B, Two)}, {}), 21, 0},
  };
  for (const auto& c : cases) Check(c);
}

TEST(MadrassoPlayer, TheDrawTakesOnlyLegalCards) {
  // One legal card among many: always that card, whatever the generator draws.
  const Spot lone{"one legal card", {K(B, Ace), K(D, Three), K(C, Four), K(S, Two), K(B, King)}, {}, {K(C, Knight)}};
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    TableFixture f(seed);
    Set(f, lone);
    EXPECT_EQ(corvane::ChooseMadrassoCard(f.table, f.random), 2) << seed;
    EXPECT_EQ(corvane::MadrassoRule(f.table, corvane::AnalyseMadrasso(f.table), 52, f.random), 2) << seed;
  }
  TableFixture f;
  Set(f, {"empty hand", {}});
  EXPECT_EQ(corvane::ChooseMadrassoCard(f.table, f.random), kNoSlot);
  EXPECT_EQ(corvane::MadrassoRule(f.table, corvane::AnalyseMadrasso(f.table), 52, f.random), kNoSlot);
}

// The pairs declared in a hand, by value: 40 in trumps, 20 otherwise.
int PairPoints(const CardTable& t) {
  int points = 0;
  for (int suit = 0; suit < 4; ++suit) points += t.PairDeclared[suit] ? (suit == t.TrumpSuit ? 40 : 20) : 0;
  return points;
}

TEST(MadrassoPlayer, PositionsFromRealHandsAlwaysGetALegalCard) {
  int positions = 0, beforeTrump = 0, afterTrump = 0, drawn = 0;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    corvane::MatchDriver m(CardGame::Madrasso, {true, false}, seed, false);
    shell::RandomSource dice(seed), player(seed + 1000);
    const auto pick = [&](CardTable& t) {
      ++positions;
      (t.TrumpSuit == kNoTrump ? beforeTrump : afterTrump) += 1;
      const auto before = Snapshot(t);
      const auto choice = corvane::ChooseMadrassoMove(t, dice);
      drawn += choice.rule == corvane::kMadrassoDrawn;
      EXPECT_TRUE(choice.slot >= 0 && choice.slot < 10) << seed;
      EXPECT_TRUE(corvane::IsCard(t.Hands[choice.slot % 10])) << seed << " rule " << choice.rule;
      EXPECT_TRUE(t.CardAllowedAt(0, choice.slot % 10)) << seed << " rule " << choice.rule;
      EXPECT_TRUE(Snapshot(t) == before) << seed;
      // Side 0 plays a random legal card, so that the positions are not only the cascade's.
      std::vector<int> legal;
      for (int slot = 0; slot < 10; ++slot) {
        if (t.CardAllowedAt(0, slot)) legal.push_back(slot);
      }
      return legal.empty() ? 0 : legal[player.below(int(legal.size()))];
    };
    EXPECT_TRUE(m.Play(pick, [](const CardTable&, const auto&) {})) << seed;
  }
  EXPECT_GT(positions, 2000);
  EXPECT_GT(beforeTrump, 50);
  EXPECT_GT(afterTrump, 1000);
  EXPECT_GT(drawn, 0);
}

TEST(MadrassoPlayer, ComputerOnlyMatchesAddUpToTheirHandsAndPairs) {
  int pairs = 0;
  for (std::uint32_t seed = 1; seed <= 25; ++seed) {
    corvane::MatchDriver m(CardGame::Madrasso, {true, false}, seed, true);
    int hands = 0;
    std::array<int, 2> total{};
    const bool ended = m.Play([](CardTable&) { return 0; },
                              [&](const CardTable& t, const corvane::MatchDriver::HandEnd& h) {
                                ++hands;
                                pairs += PairPoints(t);
                                const int added = h.scoreAfter[0] + h.scoreAfter[1] - h.scoreBefore[0] - h.scoreBefore[1];
                                EXPECT_EQ(added, h.points[0] + h.points[1] + PairPoints(t)) << seed << " hand " << hands;
                                // A whole hand deals 120 points and 10 for the last trick.
                                if (!t.MatchOver) {
                                  EXPECT_EQ(h.points[0] + h.points[1], 130) << seed;
                                }
                                for (int side = 0; side < 2; ++side) total[side] += h.scoreAfter[side] - h.scoreBefore[side];
                              });
    EXPECT_TRUE(ended) << seed;
    EXPECT_GE(hands, 2) << seed;
    for (int side = 0; side < 2; ++side) EXPECT_EQ(total[side], m.Table().MatchScore[side]) << seed;
    EXPECT_GT(std::max(m.Table().MatchScore[0], m.Table().MatchScore[1]), corvane::kMadrassoMatchAbove) << seed;
  }
  EXPECT_GT(pairs, 0);
}

// Against a player who throws a random legal card the computer wins 76 % of these 400 hands
// (78 % over a thousand).
TEST(MadrassoPlayer, BeatsRandomPlay) {
  EXPECT_GE(ComputerHandShare(CardGame::Madrasso, {true, false}, 400), 73.0);
}

}  // namespace madrasso_player_test
