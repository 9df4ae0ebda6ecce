// Turns, the pick-up and the scores: whole single-player matches on the fallback, the hand
// and match ends as tables, and a peer's card checked before anything changes.
#include "corvane_table_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace corvane_test;
using corvane::kNoCard;

// Plays a whole match with the computer on both sides, pressing the pick-up; false when it
// stalls. At each hand's end the hand's card points must add up to the deck's.
bool PlayMatch(TableFixture& f, std::string& fault) {
  auto& t = f.table;
  // With the computer on both sides the turns run on inside the calls below. They come back when a
  // trick waits for its pick-up, a hand waits for Continue or the match is over; anything else is
  // a stall.
  t.ComputerInsteadOfYou = true;
  t.BeginHand2P();
  for (int step = 0; step < 5000; ++step) {
    if (t.MatchOver) return t.GameOverShown && !t.ContinueShown && !t.PlayerMayPlay;
    if (t.TrickWaiting) {
      t.cmdNext_Click();
    } else if (t.ContinueShown) {
      const int total = t.HandPoints[0] + t.HandPoints[1];
      // Tressette counts in thirds: 32 in the cards and 3 for the last trick make 35. Madrasso has
      // 120 in the cards and 10 for the last trick. Briscola has the 120 alone.
      const int expected = t.Game == CardGame::Tressette ? 35 : t.Game == CardGame::Madrasso ? 130 : 120;
      // A hand cut short by OnVictoryBreak leaves cards unplayed, so its total may fall below the
      // deck's.
      if (total != expected && !t.OnVictoryBreak) {
        fault = "hand points " + std::to_string(total);
        return false;
      }
      t.BeginHand2P();
    } else {
      fault = "stalled";
      return false;
    }
  }
  fault = "never ended";
  return false;
}

TEST(CorvanePlay, WholeSinglePlayerMatchesEndWithGameOver) {
  const struct {
    CardGame game;
    bool firstVariant;
    bool victoryBreak;
  } cases[] = {{CardGame::Briscola, true, false},  {CardGame::Briscola, false, false},
               {CardGame::Briscola, true, true},   {CardGame::Tressette, true, false},
               {CardGame::Tressette, false, false}, {CardGame::Madrasso, true, false}};
  for (const auto& c : cases) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      TableFixture f(seed);
      f.choose(c.game);
      f.table.VariantFlags[0] = c.firstVariant;
      f.table.OnVictoryBreak = c.victoryBreak;
      std::string fault;
      ASSERT_TRUE(PlayMatch(f, fault)) << int(c.game) << " seed " << seed << ": " << fault;
      // Briscola counts hands won and ends at exactly 4. The Tressette target is kept in thirds
      // and the match score in whole points, hence the factor 3. Madrasso needs more than 400: a
      // score of 400 plays on.
      const int best = std::max(f.table.MatchScore[0], f.table.MatchScore[1]);
      if (c.game == CardGame::Briscola) EXPECT_EQ(best, 4);
      if (c.game == CardGame::Tressette) EXPECT_GE(best * 3, f.table.TressetteTarget);
      if (c.game == CardGame::Madrasso) EXPECT_GT(best, 400);
      EXPECT_FALSE(f.table.StoppedByPeer);
    }
  }
}

// A hand in progress: the two hands given, the trick empty, the leader set.
void Deal(TableFixture& f, CardGame game, const std::vector<Card>& own, const std::vector<Card>& other, int leader) {
  // The order counts: the trick size follows from the game and its variant, and HandBaseOf is
  // asked only after both are set, since the slot where the other hand starts differs between
  // games.
  f.choose(game);
  f.table.SetTrickSizeForHand2P();
  // Zero is a card, the B Ace, so an empty slot must hold kNoCard.
  f.table.Hands.fill(kNoCard);
  const int base = f.table.HandBaseOf(1);
  for (std::size_t i = 0; i < own.size(); ++i) f.table.Hands[i] = own[i];
  for (std::size_t i = 0; i < other.size(); ++i) f.table.Hands[base + i] = other[i];
  f.table.Leader = f.table.ToMove = std::int16_t(leader);
  // Five tricks done puts the hand past its opening, where the declarations belong; a test of the
  // opening sets this back to 0.
  f.table.TricksDone = 5;
  f.table.StockLeft = 0;
  f.table.AwaitingCut = false;
}

TEST(CorvanePlay, DoubleBriscolaAlternatesAndTheLeaderHasTheFirstAndThirdPlace) {
  TableFixture f;
  f.table.VariantFlags[0] = false;
  // The variant comes before Deal, which works out the trick size from it. With the first flag
  // false, Briscola is played with four cards to a trick.
  f.table.ApplyVariant();
  Deal(f, CardGame::Briscola, {K(B, Four), K(B, Five), K(B, Six), K(B, Seven)}, {K(D, Four), K(D, Five), K(D, Six), K(D, Seven)}, 0);
  ASSERT_EQ(f.table.CardsPerTrick, 4);
  f.table.NextTurn();
  f.table.Drzim_Click(0);
  EXPECT_TRUE(f.table.PlayerMayPlay) << "the computer answered and the turn came back";
  // The second click fills place 2, and the computer's reply fills place 3 and completes the
  // trick. The computer is free to choose among its four cards, so only the suit of places 1 and 3
  // is checked.
  f.table.Drzim_Click(1);
  ASSERT_TRUE(f.table.TrickWaiting);
  EXPECT_EQ(f.table.TableCards[0], K(B, Four));
  EXPECT_EQ(f.table.TableCards[2], K(B, Five));
  EXPECT_EQ(corvane::SuitOfCard(f.table.TableCards[1]), D);
  EXPECT_EQ(corvane::SuitOfCard(f.table.TableCards[3]), D);
  // The first and third are the leader's: a trumping third card wins for the leader.
  f.table.TrumpSuit = B;
  f.table.cmdNext_Click();
  EXPECT_EQ(f.table.Leader, 0);
}

TEST(CorvanePlay, ComputerInsteadOfYouNeedsNoClickButEveryTrickWaits) {
  TableFixture f;
  Deal(f, CardGame::Briscola, {K(B, Four), K(B, Five), K(B, Six)}, {K(D, Four), K(D, Five), K(D, Six)}, 0);
  f.table.ComputerInsteadOfYou = true;
  f.table.NextTurn();
  EXPECT_TRUE(f.table.TrickWaiting);
  EXPECT_EQ(f.table.TableCount, 2);
  EXPECT_TRUE(f.table.NextButtonShown);
}

TEST(CorvanePlay, TheCardCommandCarriesTheCardInTwoDigitsAndAClickHidesTheTrumpPanel) {
  TableFixture f;
  f.table.Mode = PlayerMode::TwoPlayers;
  f.host.socketConnected = true;
  Deal(f, CardGame::Briscola, {K(D, Four), K(D, Five), K(B, Seven)}, {K(S, Four)}, 0);
  f.table.NextTurn();
  f.table.TrumpPanelShown = true;
  f.table.Drzim_Click(2);
  // The clicked slot, 2, stands before the # and the card after it. The B Seven is 0 * 10 + 6, so
  // it needs the leading zero to fill two digits.
  EXPECT_EQ(f.host.sent, std::vector<std::string>{"2P::sys6372" "2" "#" "06" "|"});
  EXPECT_FALSE(f.table.TrumpPanelShown);
  EXPECT_TRUE(Has(f.host.steps, "trump panel hidden"));
}

TEST(CorvanePlay, FourPlayersSendTheCardOrNinetyNine) {
  TableFixture f;
  f.table.Mode = PlayerMode::FourPlayers;
  f.choose(CardGame::Briscola);
  f.table.OwnSeat = 1;
  f.table.Leader = 0;
  f.table.Hands = {};
  f.table.Hands.fill(kNoCard);
  f.table.Hands[0] = K(C, Two);
  // The own hand is kept twice, in Hands and under its seat in SeatHands, so the card goes into
  // both.
  f.table.SeatHands[1][0] = K(C, Two);
  f.table.SeatHands[0][0] = K(B, Two);
  f.table.OwnCardAllowed = true;
  f.table.PlayRemoteCard4P(K(B, Two));
  f.table.NextTurn();
  ASSERT_TRUE(f.table.PlayerMayPlay);
  f.table.Drzim_Click(0);
  // The first text goes out without a card of this side and ends in 99. The second follows the
  // click and ends in the card itself: the C Two is 2 * 10 + 1, so 21.
  EXPECT_EQ(f.host.sent, (std::vector<std::string>{"4P::sys0999199|", "4P::sys0999121|"}));
  EXPECT_EQ(f.table.TableCount, 2);
}

TEST(CorvanePlay, TressetteDeclarationsCountAtTheSidesFirstCard) {
  TableFixture f;
  f.table.VariantFlags[0] = false;
  f.table.ApplyVariant();
  Deal(f, CardGame::Tressette, {K(B, Ace), K(D, Ace), K(C, Ace), K(B, Four)}, {K(B, Five), K(D, Five)}, 0);
  // Deal left this at 5; the declarations need the first trick.
  f.table.TricksDone = 0;
  f.table.HandBase = 0;
  f.table.ToMove = 0;
  f.table.TressetteDeclarations();
  EXPECT_EQ(f.table.MatchScore[0], 0) << "not at the deal";
  f.table.NextTurn();
  f.table.Drzim_Click(3);
  EXPECT_EQ(f.table.MatchScore[0], 3);
  // The points move to the match score and are zeroed here, so the side's later cards can't credit
  // them again.
  EXPECT_EQ(f.table.DeclarationPoints[0], 0);
  EXPECT_TRUE(f.table.Label4Shown);
}

// The hand's end from the points of its last trick.
TEST(CorvaneScoring, HandAndMatchEnds) {
  // The rows give the hand points with the last trick's bonus counted for Madrasso but not for
  // Tressette. A 60-60 hand scores for nobody and leaves the first player as it was; in the other
  // rows the first player changes.
  const struct {
    const char* name;
    CardGame game;
    std::array<std::int16_t, 2> hand, match;
    std::array<std::int16_t, 2> matchAfter;
    int firstAfter;  // FirstPlayer 0 before
    bool over;
  } cases[] = {
      {"61-59", CardGame::Briscola, {61, 59}, {0, 0}, {1, 0}, 1, false},
      {"60-60", CardGame::Briscola, {60, 60}, {2, 1}, {2, 1}, 0, false},
      {"fourth hand", CardGame::Briscola, {30, 90}, {0, 3}, {0, 4}, 1, true},
      {"3-3", CardGame::Briscola, {70, 50}, {2, 3}, {3, 3}, 1, false},
      // 26 thirds and the last trick's 3: 9 points, the 2 thirds lost.
      {"tressette thirds", CardGame::Tressette, {26, 6}, {0, 0}, {9, 2}, 1, false},
      {"madrasso 400", CardGame::Madrasso, {70, 60}, {330, 0}, {400, 60}, 1, false},
      {"madrasso 401", CardGame::Madrasso, {71, 60}, {330, 0}, {401, 60}, 1, true},
  };
  for (const auto& c : cases) {
    TableFixture f;
    Deal(f, c.game, {}, {}, 0);
    f.table.HandPoints = c.hand;
    f.table.MatchScore = c.match;
    // The last trick's 10 (Madrasso) or 3 thirds (Tressette) go to side 0, the leader.
    if (c.game == CardGame::Madrasso) f.table.HandPoints[0] = std::int16_t(c.hand[0] - 10);
    // Twenty tricks of two cards use up the deck. With empty hands and no stock, AfterTrick2P
    // closes the hand without a trick being played.
    f.table.TricksDone = 20;
    f.table.FirstPlayer = 0;
    f.table.AfterTrick2P();
    EXPECT_EQ(f.table.MatchScore, c.matchAfter) << c.name;
    EXPECT_EQ(f.table.FirstPlayer, c.firstAfter) << c.name;
    EXPECT_EQ(f.table.GameOverShown, c.over) << c.name;
    EXPECT_EQ(f.table.ContinueShown, !c.over) << c.name;
    EXPECT_TRUE(f.table.HandScoreShown) << c.name;
  }
}

TEST(CorvaneScoring, TheTargetEndsTheMatchInTheMiddleOfAHand) {
  const struct {
    const char* name;
    CardGame game;
    std::array<std::int16_t, 2> hand, match, matchAfter;
    bool over;
  } cases[] = {
      {"29 and 6 thirds", CardGame::Tressette, {6, 2}, {29, 0}, {31, 0}, true},
      {"29 and 5 thirds", CardGame::Tressette, {5, 2}, {29, 0}, {29, 0}, false},
      {"390 and 11", CardGame::Madrasso, {11, 0}, {390, 0}, {401, 0}, true},
      {"390 and 10", CardGame::Madrasso, {10, 0}, {390, 0}, {390, 0}, false},
  };
  // Points of the running hand count towards the target before they are credited. In Tressette 6
  // thirds are 2 points, and 29 + 2 = 31 ends the match; 5 thirds make only 1, and 30 does not.
  // Where the match goes on, MatchScore stays as it was.
  for (const auto& c : cases) {
    TableFixture f;
    Deal(f, c.game, {K(B, Four)}, {K(B, Five)}, 0);
    f.table.HandPoints = c.hand;
    f.table.MatchScore = c.match;
    f.table.StockLeft = 10;
    f.table.UpdateScores();
    EXPECT_EQ(f.table.MatchOver, c.over) << c.name;
    EXPECT_EQ(f.table.GameOverShown, c.over) << c.name;
    EXPECT_EQ(f.table.MatchScore, c.matchAfter) << c.name;
    if (c.over) {
      EXPECT_EQ(f.table.StockLeft, 0) << c.name;
      f.table.NextTurn();
      EXPECT_FALSE(f.table.PlayerMayPlay) << c.name << ": no turn after the match";
    }
  }
}

TEST(CorvaneScoring, OnVictoryBreakStopsTheHandAtSixtyOne) {
  TableFixture f;
  // The computer holds only the Three: with a choice it would keep it off this trick.
  Deal(f, CardGame::Briscola, {K(B, Ace), K(D, Four)}, {K(B, Three)}, 0);
  f.table.OnVictoryBreak = true;
  // The trick brings 11 for the Ace and 10 for the Three, so 50 becomes 71 and passes 61. The
  // stock of 10 shows that the hand would otherwise go on.
  f.table.HandPoints = {50, 0};
  f.table.StockLeft = 10;
  f.table.NextTurn();
  f.table.Drzim_Click(0);
  f.table.cmdNext_Click();  // Ace and Three: 21 points to the leader
  EXPECT_EQ(f.table.HandPoints[0], 71);
  EXPECT_EQ(f.table.StockLeft, 0);
  EXPECT_EQ(f.table.MatchScore[0], 1);
  EXPECT_TRUE(f.table.ContinueShown);
  EXPECT_TRUE(corvane::IsCard(f.table.Hands[1])) << "the rest of the hand is not played";
}

TEST(CorvaneTrickPickUp, DrawsLastRoundMarkAndVoids) {
  // Double Briscola: each side draws two, the winner first; at one round left zadnja shows.
  TableFixture f;
  f.table.VariantFlags[0] = false;
  f.table.ApplyVariant();
  Deal(f, CardGame::Briscola, {K(B, Four), K(B, Five)}, {K(D, Four), K(D, Five)}, 1);
  // Side 1 leads, so places 0 and 2 are its cards and places 1 and 3 are side 0's. The C Ace in
  // place 1 beats the rest of its suit and wins for side 0.
  f.table.TableCards = {K(C, Two), K(C, Ace), K(C, Four), K(C, Five)};
  f.table.TableCount = 4;
  f.table.TrickWaiting = true;
  f.orderedDeck();
  // Cards are drawn from the highest position left: with 8 in the stock, positions 7, 6, 5 and 4
  // in turn. The sides alternate, and each fills its empty slots 2 and 3; side 1's hand starts at
  // slot 4.
  f.table.StockLeft = 8;
  f.table.cmdNext_Click();
  EXPECT_EQ(f.table.Leader, 0) << "the Ace, second place, is the other side's";
  EXPECT_EQ(f.table.StockLeft, 4);
  EXPECT_TRUE(f.table.LastCardMarkShown);
  EXPECT_EQ(f.table.Hands[2], 7) << "the winner draws first";
  EXPECT_EQ(f.table.Hands[6], 6);
  EXPECT_EQ(f.table.Hands[3], 5);
  EXPECT_EQ(f.table.Hands[7], 4);

  // Tressette: the drawn card shows for a second, and the last draw rebuilds the voids.
  TableFixture t;
  Deal(t, CardGame::Tressette, {K(B, Four)}, {K(D, Four)}, 0);
  t.table.TableCards = {K(B, Five), K(B, Six), kNoCard, kNoCard};
  t.table.TableCount = 2;
  t.table.TrickWaiting = true;
  // Position 1 is drawn before position 0, so the trick's winner, side 1, gets the C Five and side
  // 0 the S Five.
  t.table.DeckOrder[0] = K(S, Five);
  t.table.DeckOrder[1] = K(C, Five);
  t.table.StockLeft = 2;
  // Both marks are set against what side 1 will hold, the D Four and the C Five, so only a rebuild
  // from the hands can put them right.
  t.table.KnownVoid[1][D] = true;
  t.table.KnownVoid[1][S] = false;
  t.table.cmdNext_Click();
  EXPECT_EQ(t.table.StockLeft, 0);
  // The Six wins: the opponent draws the coppe first, the player the spade.
  EXPECT_FALSE(t.table.KnownVoid[1][D]) << "it holds a danari";
  EXPECT_FALSE(t.table.KnownVoid[1][C]);
  EXPECT_TRUE(t.table.KnownVoid[1][S]);
  EXPECT_TRUE(t.table.KnownVoid[0][D]);
}

TEST(CorvaneFallback, PlaysTheOnlyLegalCardAndNothingFromAnEmptyHand) {
  const struct {
    const char* name;
    std::vector<Card> other;
    Card expected;
  } cases[] = {
      {"one of the led suit", {K(D, Four), K(B, King), K(S, Two), K(C, Two)}, K(B, King)},
      {"one card left", {kNoCard, kNoCard, kNoCard, K(S, Two)}, K(S, Two)},
      {"emptied by a reset", {}, kNoCard},
  };
  // The computer picks with the generator's help, so many seeds are tried: where one card is
  // legal, no seed may lead to another.
  for (const auto& c : cases) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      TableFixture f(seed);
      Deal(f, CardGame::Tressette, {K(B, Four), K(D, Five)}, c.other, 0);
      f.table.NextTurn();
      f.table.Drzim_Click(0);
      EXPECT_EQ(f.table.TableCards[1], c.expected) << c.name;
      EXPECT_EQ(f.table.TrickWaiting, c.expected != kNoCard) << c.name;
    }
  }
}

// A received card on a two-player table whose opponent must answer the player's lead.
struct Received {
  CardGame game;
  int slot, card;
  int version = 4;
};

TEST(CorvaneReceivedMove, ImpossibleValuesStopTheGameBeforeAnythingChanges) {
  const struct {
    const char* name;
    Received move;
  } cases[] = {
      {"briscola slot 3 in Ordinary", {CardGame::Briscola, 3, K(D, Six)}},
      {"briscola empty slot", {CardGame::Briscola, 2, 255}},
      {"briscola slot not holding the card", {CardGame::Briscola, 0, K(D, Five)}},
      {"a card the opponent does not hold", {CardGame::Tressette, 0, K(S, King)}},
      {"card 40", {CardGame::Tressette, 0, 40}},
      {"a card already played", {CardGame::Tressette, 0, K(B, Four)}},
      {"no card from version 1", {CardGame::Tressette, 0, 255}},
      {"version 0 slot not holding it", {CardGame::Tressette, 1, K(D, Four), 0}},
  };
  for (const auto& c : cases) {
    TableFixture f;
    f.table.Mode = PlayerMode::TwoPlayers;
    f.host.socketConnected = true;
    // The opponent has the D Four in slot 0, the D Six in slot 1, nothing in slot 2 and the B
    // Seven in slot 3. The version 0 row names slot 1 with the D Four: the card is held, but in
    // slot 0, and that version goes by the slot.
    Deal(f, c.move.game, {K(B, Four), K(S, Two)}, {K(D, Four), K(D, Six), kNoCard, K(B, Seven)}, 0);
    f.table.ProtocolVersion = std::int16_t(c.move.version);
    f.table.NextTurn();
    f.table.Drzim_Click(0);
    // Taken after the player's lead, so the comparison covers just what OpponentMove does. The
    // lead stays on the table, hence the count of 1 below.
    const auto hands = f.table.Hands;
    const auto table = f.table.TableCards;
    f.table.OpponentMove(c.move.slot, c.move.card);
    EXPECT_TRUE(f.table.StoppedByPeer) << c.name;
    EXPECT_TRUE(f.table.NoGameRunning) << c.name;
    EXPECT_EQ(f.host.stopMessage, "The game was stopped: another player's program sent a move that is not possible here.")
        << c.name;
    EXPECT_EQ(f.table.Hands, hands) << c.name;
    EXPECT_EQ(f.table.TableCards, table) << c.name;
    EXPECT_EQ(f.table.TableCount, 1) << c.name;
  }
}

TEST(CorvaneReceivedMove, AHeldCardThatBreaksTheDutyIsRefusedAndTheNextIsPlayedByItsCard) {
  // The receiver keeps the hidden hand in its own order: the card, not the slot, counts. A
  // held card that breaks the duty is refused and logged, and the turn stays with the peer.
  struct LoggingHost : RecordingHost {
    std::vector<std::string> log;
    void LogLine(const std::string& text) override { log.push_back(text); }
  };
  TableFixture f;
  LoggingHost host;
  // The fixture's table is bound to the plain recording host, so this test builds its own on the
  // logging one and borrows only the generator. The setup the fixture would do is repeated here.
  CardTable table(host, f.random);
  table.StopRequested = table.NoGameRunning = false;
  table.Mode = PlayerMode::TwoPlayers;
  host.socketConnected = true;
  table.Game = CardGame::Tressette;
  table.SetCardValues();
  table.Hands.fill(kNoCard);
  table.Hands[0] = K(B, Four);
  table.Hands[10] = K(B, Five);
  table.Hands[11] = K(D, Six);
  table.TricksDone = 5;
  table.NextTurn();
  table.Drzim_Click(0);
  // The D Six lies at index 11, not in the slot named. The opponent still holds the B Five, so it
  // must follow the led suit.
  table.OpponentMove(0, K(D, Six));
  EXPECT_FALSE(table.StoppedByPeer);
  EXPECT_EQ(table.TableCount, 1);
  EXPECT_EQ(table.TableCards[1], kNoCard);
  EXPECT_EQ(table.Hands[11], K(D, Six));
  EXPECT_EQ(host.log.size(), 1u);
  EXPECT_FALSE(table.TrickWaiting);
  // Slot 1 is named, but the B Five lies at index 10, the opponent's slot 0. It is found by its
  // value and played from there.
  table.OpponentMove(1, K(B, Five));
  EXPECT_FALSE(table.StoppedByPeer);
  EXPECT_EQ(table.TableCards[1], K(B, Five));
  EXPECT_EQ(table.Hands[10], kNoCard);
  EXPECT_TRUE(table.TrickWaiting);
}

TEST(CorvaneReceivedMove, FourPlayerCardsComeOnlyFromTheSeatToPlay) {
  const struct {
    const char* name;
    int card;
    bool stops;
  } cases[] = {{"the thrower's card", K(B, Two), false},
               {"another seat's card", K(D, Two), true},
               {"card 40", 40, true},
               {"already played", K(C, Two), true}};
  for (const auto& c : cases) {
    TableFixture f;
    f.table.Mode = PlayerMode::FourPlayers;
    f.choose(CardGame::Briscola);
    f.table.OwnSeat = 0;
    // With no card on the table the leader, seat 3, is the one to play. The D Two is held by seat
    // 2, so it is refused although it is a real card still in play.
    f.table.Leader = 3;
    f.table.SeatHands[3][0] = K(B, Two);
    f.table.SeatHands[2][0] = K(D, Two);
    f.table.SeatHands[3][1] = K(C, Two);
    // The C Two stays in seat 3's hand while it is marked as played, so the row shows that the
    // mark alone is enough to refuse it.
    f.table.CardPlayed[K(C, Two)] = true;
    f.table.PlayRemoteCard4P(c.card);
    EXPECT_EQ(f.table.StoppedByPeer, c.stops) << c.name;
    EXPECT_EQ(f.table.TableCount, c.stops ? 0 : 1) << c.name;
  }
}

}  // namespace
