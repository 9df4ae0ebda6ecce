// The card table's rules: what each card is worth in each game, the variants, which card a
// hand may play, and who wins a trick.
#include "corvane_table_fixture.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace corvane_test {
namespace {

// Each case sets up a TableFixture, picks a game with choose, writes the table's fields directly
// and then asks a rule method, so no trick is played through to reach a position. Card order,
// legal slots and trick winners are rows of data run by a shared test body, and a new rule is best
// added as a row. The legality rows put one position to several methods and hold them to the same
// marks, so these can't drift apart. kEmpty stands for no card, in a hand slot or on the table,
// and kNone for a hand without a trump suit.
constexpr Card kEmpty = corvane::kNoCard;
constexpr int kNone = corvane::kNoTrump;

// Neighbours in strongestFirst are compared pair by pair; greater-than carries along the chain, so
// nine checks per suit fix the order of all ten ranks. Only cards of one suit are compared, which
// leaves strength across suits open.
TEST(CorvaneCardValues, EachGameOrdersItsRanksAndCountsItsDeck) {
  struct Case {
    CardGame game;
    std::vector<Rank> strongestFirst;
    // Sum over the whole Points table, in that table's own unit. Tressette counts in thirds of a
    // point, so 32 is ten points and two thirds.
    int deckPoints;
  };
  const Case cases[] = {
      {CardGame::Tressette, {Three, Two, Ace, King, Knight, Jack, Seven, Six, Five, Four}, 32},
      {CardGame::Briscola, {Ace, Three, King, Knight, Jack, Seven, Six, Five, Four, Two}, 120},
      {CardGame::Madrasso, {Ace, Three, King, Knight, Jack, Seven, Six, Five, Four, Two}, 120},
  };
  for (const Case& c : cases) {
    TableFixture f;
    f.choose(c.game);
    for (int suit = 0; suit < 4; ++suit) {
      for (std::size_t i = 1; i < c.strongestFirst.size(); ++i) {
        EXPECT_GT(f.table.Strength[K(Suit(suit), c.strongestFirst[i - 1])], f.table.Strength[K(Suit(suit), c.strongestFirst[i])])
            << "game " << int(c.game) << " suit " << suit << " place " << i;
      }
    }
    EXPECT_EQ(std::accumulate(f.table.Points.begin(), f.table.Points.end(), 0), c.deckPoints) << int(c.game);
    EXPECT_EQ(f.table.SuitOf[K(S, King)], S);
  }
}

TEST(CorvaneVariant, FlagsGiveTrickSizeHandSizeAndTarget) {
  TableFixture f;
  f.table.VariantFlags = {true, false};
  f.table.ApplyVariant();
  EXPECT_EQ(f.table.CardsPerTrick, 2);
  // An index, not a count: 2 gives the slots 0 to 2, a hand of three, and 3 gives a hand of four.
  EXPECT_EQ(f.table.LastHandSlot, 2);
  EXPECT_EQ(f.table.TressetteTarget, 93);
  EXPECT_GE(31 * 3, f.table.TressetteTarget) << "31 whole points reach Up to 31";

  f.table.VariantFlags = {false, true};
  f.table.ApplyVariant();
  EXPECT_EQ(f.table.CardsPerTrick, 4);
  EXPECT_EQ(f.table.LastHandSlot, 3);
  // 41 whole points in thirds: 41 * 3 = 123.
  EXPECT_EQ(f.table.TressetteTarget, 123);

  // A two-player hand sets its trick size again: four cards only in Double Briscola.
  f.choose(CardGame::Tressette);
  // The same table goes from four cards to two and back to four, so each call must leave both
  // fields right for the game just chosen, whatever the earlier hand left there.
  f.table.SetTrickSizeForHand2P();
  EXPECT_EQ(f.table.CardsPerTrick, 2);
  EXPECT_EQ(f.table.LastHandSlot, 2);
  f.choose(CardGame::Briscola);
  f.table.SetTrickSizeForHand2P();
  EXPECT_EQ(f.table.CardsPerTrick, 4);
  EXPECT_EQ(f.table.LastHandSlot, 3);
}

// Which slots of a hand may play: "x" allowed, "." refused, one mark per slot given.
struct LegalCase {
  const char* name;
  CardGame game;
  int trump;
  // In slot order. kEmpty marks a slot without a card, which must be refused even when nothing has
  // been led.
  std::vector<Card> hand;
  Card led;  // kEmpty: the table is empty
  const char* allowed;
};

class CorvaneLegality : public ::testing::TestWithParam<LegalCase> {};

// The hand is written twice, from slot 0 and from HandBaseOf(1), and HandBase is set to the second
// copy before ComputeLegalMoves runs. As both copies hold the same cards, all the answers can be
// held against one string of marks. LegalSlots is indexed by the slot within the hand, without the
// base added.
TEST_P(CorvaneLegality, TheClickAndTheLegalMoveTableAgree) {
  const LegalCase& c = GetParam();
  TableFixture f;
  f.choose(c.game);
  f.table.TrumpSuit = std::int16_t(c.trump);
  // TableCards[0] is filled either way, so the count is what separates a led card from an empty
  // table.
  f.table.TableCount = c.led == kEmpty ? 0 : 1;
  f.table.TableCards[0] = c.led;
  const int base = f.table.HandBaseOf(1);
  for (std::size_t slot = 0; slot < c.hand.size(); ++slot) {
    f.table.Hands[slot] = c.hand[slot];
    f.table.Hands[base + slot] = c.hand[slot];
  }
  f.table.HandBase = std::int16_t(base);
  f.table.ComputeLegalMoves();
  for (std::size_t slot = 0; slot < c.hand.size(); ++slot) {
    const bool expected = c.allowed[slot] == 'x';
    EXPECT_EQ(f.table.CardAllowedAt(0, int(slot)), expected) << c.name << " slot " << slot;
    if (c.game == CardGame::Tressette) {
      EXPECT_EQ(f.table.TressetteCardAllowed(int(slot)), expected) << c.name;
    }
    if (c.game == CardGame::Madrasso) {
      EXPECT_EQ(f.table.MadrassoCardAllowed(int(slot)), expected) << c.name;
    }
    // LegalSlots is compared for Tressette and Madrasso only; the Briscola rows rest on
    // CardAllowedAt alone.
    if (c.game != CardGame::Briscola) {
      EXPECT_EQ(f.table.LegalSlots[slot], expected) << c.name << " table slot " << slot;
    }
  }
  // These slots, up to where the second hand begins, get no card from this test, so the refusal
  // depends on the fixture starting with them empty.
  for (int slot = int(c.hand.size()); slot < base; ++slot) {
    EXPECT_FALSE(f.table.CardAllowedAt(0, slot)) << c.name << " empty slot " << slot;
  }
}

// In "madrasso must trump" S is led and the hand has no S, so both C cards are allowed, the Two as
// well as the King, and the rest refused. With kNone as trump, a hand without the led suit may
// play anything.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorvaneLegality,
    ::testing::Values(
        LegalCase{"briscola plays anything", CardGame::Briscola, C, {K(B, Four), K(C, Two), K(S, Six)}, K(S, Five), "xxx"},
        LegalCase{"tressette must follow", CardGame::Tressette, kNone, {K(B, Four), K(S, Three), K(D, King)}, K(S, Five), ".x."},
        LegalCase{"tressette void plays anything", CardGame::Tressette, kNone, {K(B, Four), K(D, King)}, K(S, Five), "xx"},
        LegalCase{"madrasso must trump", CardGame::Madrasso, C, {K(B, Four), K(C, Two), K(C, King), K(D, Ace)}, K(S, Five), ".xx."},
        LegalCase{"madrasso follows before trumping", CardGame::Madrasso, C, {K(S, Six), K(C, Two)}, K(S, Five), "x."},
        LegalCase{"madrasso neither suit nor trump", CardGame::Madrasso, C, {K(B, Four), K(D, Ace)}, K(S, Five), "xx"},
        LegalCase{"madrasso before trump must follow", CardGame::Madrasso, kNone, {K(B, Four), K(C, Two), K(S, Six)}, K(S, Five), "..x"},
        LegalCase{"madrasso before trump void", CardGame::Madrasso, kNone, {K(B, Four), K(C, Two)}, K(S, Five), "xx"},
        LegalCase{"briscola empty slot, empty table", CardGame::Briscola, C, {kEmpty, K(B, Four)}, kEmpty, ".x"},
        LegalCase{"tressette empty slot, empty table", CardGame::Tressette, kNone, {kEmpty, K(B, Four)}, kEmpty, ".x"},
        LegalCase{"madrasso empty slot, empty table", CardGame::Madrasso, C, {K(S, Six), kEmpty, K(C, Two)}, kEmpty, "x.x"}));

struct TrickCase {
  const char* name;
  CardGame game;
  PlayerMode mode;
  int trump;
  // Seat that laid cards[0]; the other cards follow in the order played.
  int leader;
  std::vector<Card> cards;
  int bestIndex;
  // Seat owning the best card: leader plus bestIndex, wrapped at the number of seats. Leader 3 of
  // four with index 2 gives 5 mod 4 = 1; leader 1 of two with index 2 gives 3 mod 2 = 1.
  int winner;
};

TEST(CorvaneTrick, TheBestCardsPlayerWins) {
  // In "four seats tressette" C is led: the Three of C beats the King and the later Two, and the
  // Three of S can't win because its suit wasn't led. That leaves index 1, played by seat 2.
  const TrickCase cases[] = {
      {"trump two over ace", CardGame::Briscola, PlayerMode::Single, C, 0, {K(B, Ace), K(C, Two)}, 1, 1},
      {"third suit loses to a led four", CardGame::Briscola, PlayerMode::Single, C, 1, {K(B, Four), K(D, Ace)}, 0, 1},
      {"three under ace", CardGame::Briscola, PlayerMode::Single, C, 0, {K(B, Three), K(B, Ace)}, 1, 1},
      {"led trump holds", CardGame::Briscola, PlayerMode::Single, C, 1, {K(C, Four), K(B, Ace)}, 0, 1},
      {"higher trump over trump", CardGame::Madrasso, PlayerMode::Single, C, 0, {K(C, Four), K(C, Seven)}, 1, 1},
      {"madrasso before trump", CardGame::Madrasso, PlayerMode::Single, kNone, 0, {K(S, Four), K(C, Ace)}, 0, 0},
      {"tressette three over ace", CardGame::Tressette, PlayerMode::Single, kNone, 0, {K(S, Ace), K(S, Three)}, 1, 1},
      {"tressette two over ace", CardGame::Tressette, PlayerMode::Single, kNone, 1, {K(S, Ace), K(S, Two)}, 1, 0},
      {"tressette off-suit three", CardGame::Tressette, PlayerMode::Single, kNone, 0, {K(S, Four), K(B, Three)}, 0, 0},
      {"double: leader's third card", CardGame::Briscola, PlayerMode::Single, S, 0, {K(B, Jack), K(B, King), K(B, Ace), K(B, Three)}, 2, 0},
      {"double: leader 1, index 2", CardGame::Briscola, PlayerMode::Single, S, 1, {K(B, Jack), K(B, King), K(B, Ace), K(B, Three)}, 2, 1},
      {"double: leader's first card", CardGame::Briscola, PlayerMode::Single, S, 1, {K(B, Ace), K(B, King), K(D, Ace), K(B, Three)}, 0, 1},
      {"double: last trump", CardGame::Briscola, PlayerMode::Single, S, 0, {K(B, Ace), K(B, King), K(D, Ace), K(S, Two)}, 3, 1},
      {"four seats from leader 3", CardGame::Briscola, PlayerMode::FourPlayers, S, 3, {K(B, Four), K(B, King), K(B, Three), K(D, Ace)}, 2, 1},
      {"four seats, trump last", CardGame::Madrasso, PlayerMode::FourPlayers, D, 2, {K(B, Four), K(B, King), K(B, Three), K(D, Two)}, 3, 1},
      {"four seats tressette", CardGame::Tressette, PlayerMode::FourPlayers, kNone, 1, {K(C, King), K(C, Three), K(S, Three), K(C, Two)}, 1, 2},
  };
  for (const TrickCase& c : cases) {
    TableFixture f;
    f.choose(c.game);
    // Four cards are two rounds between two seats in Single but one round of four seats in
    // FourPlayers, so the count alone can't tell whose card won.
    f.table.Mode = c.mode;
    f.table.TrumpSuit = std::int16_t(c.trump);
    f.table.Leader = std::int16_t(c.leader);
    f.table.TableCount = std::int16_t(c.cards.size());
    std::copy(c.cards.begin(), c.cards.end(), f.table.TableCards.begin());
    EXPECT_EQ(f.table.TrickWinnerIndex(), c.bestIndex) << c.name;
    EXPECT_EQ(f.table.TrickWinner(), c.winner) << c.name;
  }
}

}  // namespace
}  // namespace corvane_test
