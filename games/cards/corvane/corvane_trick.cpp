// Picking up a trick: its winner and points, the cards off the table, the early ends of a
// hand, the draws from the stock, and the acknowledgement that keeps every program from
// starting the next trick before all have picked this one up.
#include "games/cards/corvane/corvane_table.h"

namespace corvane {

// Closes a completed trick, from the player's click through to the step that follows it. The
// two-sided path hands over to the four-player one when needed; both find the winner, let
// TakeTrick book the points and empty the table, test for an early end, draw from the stock where
// the game has one, count the trick and wait for the other programs. Leader is updated first,
// because scoring, drawing and the next move all start from it. Calls to the host can set
// StopRequested, so it is tested again after them and the remaining steps are dropped.
void CardTable::cmdNext_Click() {
  if (!TrickWaiting || TableCount < TrickSize()) return;
  NextButtonShown = false;
  BallShown = false;
  PlayerMayPlay = false;
  TrickWaiting = false;
  host_.RefreshLabels();
  PickUpTrick2P();
}

void CardTable::PickUpTrick2P() {
  if (StopRequested) return;
  InitialDeal = false;
  LastCardMarkShown = false;
  BallShown = false;
  PlayerMayPlay = false;
  // Kept because TableCount is zeroed before TakeTrick needs to know how many cards to add up.
  const int cards = TableCount;
  if (FourPlayers()) {
    PickUpTrick4P();
    return;
  }
  const int best = TrickWinnerIndex();  // read before the table is counted empty
  TableCount = 0;
  // Odd places in the trick belong to the side that did not lead, so a winner at place 1 or 3
  // passes the lead over.
  if (best % 2 == 1) Leader = static_cast<std::int16_t>(1 - Leader);
  // On false the table has already been reset.
  if (!TakeTrick(Leader, cards)) return;
  // Must precede the draws and the count below: it empties the stock so that nothing is drawn and
  // leaves TricksDone one short.
  EarlyEnds(false);
  // Set before drawing, since DrawTenCards2P derives HandBase from it.
  ToMove = Leader;
  if (Game == CardGame::Briscola) DrawBriscola2P();
  else DrawTenCards2P();
  if (StopRequested) {
    host_.ResetTableState();
    return;
  }
  ++TricksDone;
  if (Connected2P() && !NoGameRunning) host_.SendToPeer2P(":sysw98OKPRC|");
  if (Mode == PlayerMode::Single) {
    AfterTrick2P();
  } else {
    // Briscola's 40 cards make 20 tricks with two cards each or 10 with four.
    const int lastTrick = Game == CardGame::Briscola ? 40 / CardsPerTrick : 20;
    AwaitTrickAck(TricksDone >= lastTrick, &CardTable::AfterTrick2P);
  }
  if (StopRequested) host_.ResetTableState();
}

bool CardTable::TakeTrick(int winnerSide, int cards) {
  int points = 0;
  // The points are read here, before TableCards is cleared further down.
  for (int place = 0; place < cards; ++place) points += IsCard(TableCards[place]) ? Points[TableCards[place]] : 0;
  HandPoints[winnerSide] = static_cast<std::int16_t>(HandPoints[winnerSide] + points);
  host_.PlayCardSound(17);
  host_.MoveTrickOff(Leader);
  if (StopRequested) {
    host_.ResetTableState();
    return false;
  }
  Label4Shown = false;
  Label4.clear();
  TableCards.fill(kNoCard);
  UpdateScores();
  return true;
}

void CardTable::AwaitTrickAck(bool lastTrick, void (CardTable::*afterTrick)()) {
  // The hand's last trick never waits: its end shows on each side at once.
  if (lastTrick) stepFlags_->PeerTrickAck = true;
  // An acknowledgement that arrived early lets the next step run at once. Otherwise only the flag
  // is set; afterTrick is not stored.
  if (stepFlags_->PeerTrickAck || StopRequested) {
    (this->*afterTrick)();
  } else {
    stepFlags_->AwaitingTrickAck = true;
    WaitLabelShown = true;
    host_.RefreshLabels();
  }
}

void CardTable::EarlyEnds(bool fourPlayers) {
  bool ends = false;
  for (int side = 0; side < 2; ++side) {
    // Over 60 of the hand's points ends Briscola only with OnVictoryBreak set. The other games
    // look at the match score alone, which Tressette turns into thirds first.
    if (Game == CardGame::Briscola) ends |= OnVictoryBreak && HandPoints[side] > 60;
    else if (Game == CardGame::Tressette) ends |= MatchScore[side] * 3 >= TressetteTarget;
    else ends |= MatchScore[side] > 400;
  }
  if (!ends) return;
  // One short of the last trick: the pick-up counts this one as the last.
  const int tricks = fourPlayers ? 10 : (Game == CardGame::Briscola ? 40 / CardsPerTrick : 20);
  // With 20 tricks this gives 19, and the caller's increment makes it 20.
  TricksDone = static_cast<std::int16_t>(tricks - 1);
  StockLeft = 0;
}

void CardTable::DrawOne(int side, int slot) {
  if (Game != CardGame::Briscola && !FourPlayers()) {
    // The next card lies at StockLeft - 1, so callers must make sure the stock is not empty. It is
    // shown before being dealt, and a stop during the pause leaves it undealt.
    const Card card = DeckOrder[StockLeft - 1];
    host_.ShowDrawnCard(side, slot, card);
    host_.PlayCardSound(16);
    host_.WaitMsUnlessReset(1000);
    if (StopRequested) return;
  }
  // DealOneCard counts slots from one, unlike the loops that search for the gap.
  DealOneCard(side, slot + 1);
}

void CardTable::DrawBriscola2P() {
  // The winner draws first and the sides alternate until the trick's cards are replaced or the
  // stock runs out.
  for (int draw = 0; draw < CardsPerTrick && StockLeft > 0 && !StopRequested; ++draw) {
    const int side = (Leader + draw) % 2;
    int slot = 0;
    while (slot < 3 && IsCard(Hands[4 * side + slot])) ++slot;
    DrawOne(side, slot);
  }
  LastCardMarkShown = StockLeft == CardsPerTrick;
}

void CardTable::DrawTenCards2P() {
  HandBase = static_cast<std::int16_t>(ToMove * 10);
  for (int draw = 0; draw < 2 && StockLeft > 0 && !StopRequested; ++draw) {
    const int side = (Leader + draw) % 2;
    int slot = 0;
    while (slot < 9 && IsCard(Hands[10 * side + slot])) ++slot;
    DrawOne(side, slot);
    if (StopRequested) return;
    SortHand(0, side == 0 ? slot : 0);
    if (ComputerInsteadOfYou || LearnMode || Connected2P()) SortHand(1, side == 1 ? slot : 0);
    // Done right after the draw that empties the stock, when both hands are final.
    if (StockLeft == 0) RebuildVoidsFromCounts();
  }
  LastCardMarkShown = StockLeft == 2;
}

void CardTable::RebuildVoidsFromCounts() {
  // The stock is empty: every card's place is known, and so is every void.
  for (int side = 0; side < 2; ++side) {
    // Overwrites the flags in both directions, so a void noted earlier is cleared if that side has
    // since drawn the suit.
    for (int suit = 0; suit < 4; ++suit) KnownVoid[side][suit] = !SideHoldsSuit(10 * side, suit);
  }
}

void CardTable::PickUpTrick4P() {
  host_.ShowThrower4P(-1);
  const int best = TrickWinnerIndex();
  TableCount = 0;
  // Here Leader is a seat: seat 3 leading and place 2 winning gives (3 + 2) % 4, seat 1.
  Leader = static_cast<std::int16_t>((Leader + best) % 4);
  host_.ShowSeatMarks(Leader);
  TrickWinnerSide = static_cast<std::int16_t>(SideOfSeat(Leader));
  if (!TakeTrick(TrickWinnerSide, 4)) return;
  EarlyEnds(true);
  ToMove = Leader;
  if (Game == CardGame::Briscola) DrawBriscola4P();
  if (StopRequested) {
    host_.ResetTableState();
    return;
  }
  ++TricksDone;
  if (!NoGameRunning) host_.BroadcastMessage(":sys0w98OKPRC|");
  AwaitTrickAck(TricksDone > 9, &CardTable::AfterTrick4P);
  if (StopRequested) host_.ResetTableState();
}

void CardTable::DrawBriscola4P() {
  for (int draw = 0; draw < 4 && StockLeft > 0 && !StopRequested; ++draw) {
    const int seat = (Leader + draw) % 4;
    int slot = 0;
    // Only our own hand is searched for its gap; the other seats are dealt with slot 0.
    if (seat == OwnSeat) {
      while (slot < 2 && IsCard(Hands[slot])) ++slot;
    }
    DealOneCard(seat, slot + 1);
  }
  LastCardMarkShown = StockLeft == 4;
}

void CardTable::AfterTrick2P() {
  // Both flags are cleared even on a stop, so that an old acknowledgement cannot release the next
  // trick.
  stepFlags_->PeerTrickAck = stepFlags_->AwaitingTrickAck = false;
  WaitLabelShown = false;
  // A count of one is left as it is.
  if (TableCount > 1) TableCount = 0;
  if (StopRequested) return;
  if (Game == CardGame::Briscola) EndOfTrickBriscola();
  else EndOfTrickTenCards();
}

void CardTable::AfterTrick4P() {
  stepFlags_->PeerTrickAck = stepFlags_->AwaitingTrickAck = false;
  WaitLabelShown = false;
  if (TableCount > 1) TableCount = 0;
  if (StopRequested) return;
  EndOfHand4P();
}

}  // namespace corvane
