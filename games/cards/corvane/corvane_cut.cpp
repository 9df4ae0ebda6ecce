// The cut: who cuts, the cut panel's button, and the cut applied to the deck before the deal.
#include "games/cards/corvane/corvane_table.h"

#include <algorithm>

namespace corvane {

// True for any mode but Single, either through server mode 1 or through an open peer socket.
bool CardTable::Connected2P() const {
  return Mode != PlayerMode::Single && (host_.ServerMode() == 1 || host_.PeerSocketConnected());
}

// Common start of both cut steps. False means the step must end there, with the hand stopped or
// refused; the options go out only once the deck has passed the check.
bool CardTable::BeginCutStep() {
  PeerStepFlags().DeckReceived = false;
  if (StopRequested) return false;
  // Never a hand on a deck with a card missing or twice.
  if (!IsWholeDeck(DeckOrder)) {
    // A deck that was never completely received or built ends the game here, before anybody cuts
    // it.
    StopGameFromPeer();
    return false;
  }
  host_.SendOptions();
  return true;
}

// The cutter at this computer gets the panel and the cut waits for the button. In all other cases
// the button's handler runs at once, so both ways go on through cmdSplit_Click.
void CardTable::OfferCut(bool onThePanel) {
  if (StopRequested) {
    host_.ReturnToStartScreen();
    return;
  }
  if (onThePanel) host_.ShowCutPanel();
  else cmdSplit_Click();
}

void CardTable::StartCutStep2P() {
  if (!BeginCutStep()) return;
  Leader = ToMove = FirstPlayer;
  // When side 1 cuts, the peer gets its command before this side moves on to its own step.
  if (Connected2P() && !NoGameRunning && FirstPlayer == 1) host_.SendToPeer2P(":sys78012|");
  // Side 0 is this computer's. If the computer plays in its place, no panel opens and CutDeck2P
  // fills in the choice.
  OfferCut(FirstPlayer == 0 && !ComputerInsteadOfYou);
}

void CardTable::StartCutStep4P() {
  if (!BeginCutStep()) return;
  Leader = ToMove = FirstLeader4P();
  if (!NoGameRunning && FirstPlayer != OwnSeat) host_.BroadcastMessage(":sys078012|");
  OfferCut(FirstPlayer == OwnSeat);
}

// Reached from the panel and, for a side that does not cut, straight from OfferCut. Without a peer
// the deck is cut immediately; with one, the press is recorded and the step gate takes over.
void CardTable::cmdSplit_Click() {
  CutCardShown = false;
  if (Mode == PlayerMode::FourPlayers) {
    ConfirmCut4P();
    return;
  }
  host_.HideCutPanel();
  host_.DoEventsIfInput();
  if (Connected2P() && !NoGameRunning && !StopRequested) {
    LocalStepFlags().CutPressed2P = true;
    host_.StepGateApplyCut2P();
  } else {
    CutDeck2P();
  }
}

void CardTable::ConfirmCut4P() {
  host_.HideCutPanel();
  host_.DoEventsIfInput();
  if (NoGameRunning || StopRequested) return;
  LocalStepFlags().CutPressed4P = true;
  host_.StepGateApplyCut4P();
}

// With nothing received it returns true and leaves mode and position as the caller drew them.
// False means the received cut was refused and the game stopped, so the caller must return without
// cutting.
bool CardTable::TakeReceivedCut(int& mode, int& position) {
  net::PeerStepFlags& peer = PeerStepFlags();
  if (!peer.CutReceived) return true;
  // Cleared before the checks, so one received cut is used up once, whether it is accepted or
  // refused.
  peer.CutReceived = false;
  const int received = peer.PeerCutMode;
  const bool modeKnown = received == kCutSplit || received == kCutNoSplit ||
                         (received == kCutTurnTop && Game != CardGame::Tressette);
  if (!modeKnown || (received == kCutSplit && (peer.PeerCutPosition < 0 || peer.PeerCutPosition >= kDeckSize))) {
    StopGameFromPeer();
    return false;
  }
  mode = received;
  // The position matters for a split only; in the other modes the caller's own draw stays in
  // place.
  if (received == kCutSplit) position = peer.PeerCutPosition;
  return true;
}

// Changes DeckOrder and DeckCut and returns the mode that was applied, or -1 if the choice fits no
// branch, in which case both stay as they were. With sends set, the choice goes to the other
// programs before the deck is turned here.
int CardTable::ApplyCut(int chosen, int position, bool sends) {
  const std::string prefix = FourPlayers() ? ":sys0" : ":sys";
  const auto send = [&](const std::string& command) {
    if (!sends) return;
    if (FourPlayers()) host_.BroadcastMessage(prefix + command);
    else host_.SendToPeer2P(prefix + command);
  };
  int applied = -1;
  if (chosen == kCutSplit) {
    DeckCut = true;
    send("800" + std::to_string(position) + "|");
    // The card at the position becomes the bottom card.
    std::rotate(DeckOrder.begin(), DeckOrder.begin() + position, DeckOrder.end());
    applied = kCutSplit;
  } else if (chosen == kCutNoSplit) {
    DeckCut = false;
    send("80140|");
    applied = kCutNoSplit;
  } else if (chosen == kCutTurnTop && Game != CardGame::Tressette) {
    DeckCut = true;
    send("80239|");
    // Cards are dealt from the end of DeckOrder, so the last entry is the top card. This rotation
    // moves it to index 0, the bottom, and every other card one place up.
    std::rotate(DeckOrder.begin(), DeckOrder.end() - 1, DeckOrder.end());
    applied = kCutTurnTop;
  }
  if (DeckCut) {
    if (applied == kCutSplit) host_.CutAnimation(position);
    else host_.ShowCutCard();
  }
  return applied;
}

void CardTable::PresentCutAndDeal(int applied) {
  DeckPictureShown = false;
  PlayerMayPlay = false;
  host_.ClearCutPictures();
  host_.SetStockCardUpright(false);
  switch (Game) {
    case CardGame::Briscola:
      // Turning the top card already shows the trump, so the Briscola deal starts with the bottom
      // card visible and skips its slide.
      DealBriscola(applied == kCutTurnTop);
      break;
    case CardGame::Tressette:
      DealTenCards(true, false);
      break;
    case CardGame::Madrasso:
      // The split-off or turned card lies upright under the stock as the trump candidate.
      if (applied == kCutSplit || applied == kCutTurnTop) host_.SetStockCardUpright(true);
      // After a split the bottom card is not yet visible and slides in during the deal; otherwise
      // it counts as shown from the start.
      DealTenCards(applied != kCutSplit, applied == kCutSplit);
      break;
  }
}

void CardTable::CutDeck2P() {
  PeerStepFlags().PeerReadyForCut = false;
  // The other side's choice: the computer's draw, replaced by a received one.
  int mode = random_.below(Game == CardGame::Tressette ? 2 : 3);
  // Ranges from 0 to kDeckSize - 1 and also serves this side's own split, since the panel's choice
  // is only a mode.
  int position = random_.below(kDeckSize);
  if (!TakeReceivedCut(mode, position)) return;
  if (StopRequested) return;
  // The computer cuts for side 0 by putting its drawn mode where the panel's choice would be.
  if (FirstPlayer == 0 && ComputerInsteadOfYou) CutOption = mode;

  // This side's choice is the panel's; the other side's is the mode.
  const int applied = ApplyCut(FirstPlayer == 0 ? CutOption : mode, position,
                               Connected2P() && !NoGameRunning && FirstPlayer == 0);
  host_.WaitMsUnlessReset(1000);
  // The wait can be cut short by a stop, and dealing then would write over a table that is being
  // given up.
  if (StopRequested) return;
  PresentCutAndDeal(applied);
  AwaitingCut = false;
  if (Connected2P() && !NoGameRunning && !StopRequested) {
    LocalStepFlags().CutApplied2P = true;
    host_.StepGateFirstTrick2P();
  } else {
    host_.StartFirstTrick2P();
  }
}

// The four-player form draws no mode: a cut that is neither this seat's nor received is a split at
// a random position. The leader is worked out again before the deal, which counts its seats from
// ToMove.
void CardTable::CutDeck4P() {
  PeerStepFlags().PeerReadyForCut = false;
  int mode = kCutSplit;
  int position = random_.below(kDeckSize);
  if (!TakeReceivedCut(mode, position)) return;
  if (StopRequested) return;
  Leader = ToMove = FirstLeader4P();

  const bool cutter = FirstPlayer == OwnSeat;
  const int applied = ApplyCut(cutter ? CutOption : mode, position, cutter && !NoGameRunning);
  host_.WaitMsUnlessReset(1000);
  if (StopRequested) return;
  // With a protocol below 3 the cutter repeats here the command that StartCutStep4P sends.
  if (ProtocolVersion < 3 && !NoGameRunning && cutter) host_.BroadcastMessage(":sys078012|");
  PresentCutAndDeal(applied);
  AwaitingCut = false;
  if (NoGameRunning || StopRequested) return;
  LocalStepFlags().CutApplied4P = true;
  host_.StepGateFirstTrick4P();
}

}  // namespace corvane
