// Turns and playing a card: whose turn it is, the player's click, the computer's or the
// peer's card, and the card going to the table with the command every other program needs
// to stay in step. A peer's card is checked before anything changes: a value that cannot be
// right here stops the game, since playing on would let the tables drift apart; a card its
// hand holds but may not play now is refused, and the turn stays with that player.
#include "games/cards/corvane/corvane_table.h"

#include <algorithm>

namespace corvane {

int CardTable::FallbackSlot(int base, int slots, bool legalOnly) {
  if (legalOnly) ComputeLegalMoves();
  std::vector<int> choices;
  for (int slot = 0; slot < slots; ++slot) {
    if (IsCard(Hands[base + slot]) && (!legalOnly || LegalSlots[slot])) choices.push_back(slot);
  }
  if (choices.empty()) return -1;
  return choices[random_.below(static_cast<int>(choices.size()))];
}

int CardTable::PlayedSlot(int side) {
  const int chosen = ComputerMove();
  if (chosen != kNoCard) return chosen;
  const bool briscola = Game == CardGame::Briscola;
  HandBase = static_cast<std::int16_t>(HandBaseOf(side));
  return FallbackSlot(HandBase, briscola ? LastHandSlot + 1 : 10, !briscola);
}

void CardTable::NextTurn() {
  if (ContinueShown || StopRequested) return;
  if (FourPlayers()) {
    NextTurn4P();
    return;
  }
  if (TrickFull() || NoGameRunning || (GameMismatch && Connected2P())) return;
  BallShown = false;
  PlayerMayPlay = false;
  ToMove = 0;
  HandBase = 0;
  if (Game == CardGame::Madrasso) MadrassoPairs(0);
  if (MatchOver || TrumpPanelShown || StopRequested) {
    host_.RefreshLabels();
    return;
  }
  if (!ComputerInsteadOfYou) {
    BallShown = PlayerMayPlay = true;
    host_.RefreshLabels();
    return;
  }
  const int slot = PlayedSlot(0);
  if (slot < 0 || StopRequested || NoGameRunning) return;
  HandBase = 0;
  TableCards[TableCount] = Hands[slot];
  ThrowCard(0, slot);
  if (Connected2P() && !NoGameRunning) {
    host_.SendToPeer2P(":sys6372" + std::to_string(slot) + "#" + TwoDigits(TableCards[TableCount]) + "|");
  }
  Hands[slot] = kNoCard;
  if (!StopRequested) ++TableCount;
  AfterCard2P(OpponentAnswersLocally());
}

void CardTable::NextTurn4P() {
  BallShown = false;
  PlayerMayPlay = false;
  if (TableCount >= 4) {
    // The three copies of the trick's last card are in: it waits for the pick-up.
    host_.ShowSeatMarks(-1);
    WaitForPickUp();
    return;
  }
  ToMove = static_cast<std::int16_t>((Leader + TableCount) % 4);
  host_.ShowSeatMarks(ToMove);
  // Every program examines the pairs of the seat whose turn begins, as the holder's own does
  // before it plays: a pair that ends the match there ends it here too, and no program waits
  // for a card that will never come.
  if (Game == CardGame::Madrasso && !NoGameRunning) MadrassoPairs(ToMove);
  if (ToMove == OwnSeat && !NoGameRunning) {
    HandBase = 0;
    if (!StopRequested && !MatchOver) BallShown = PlayerMayPlay = true;
  }
  host_.RefreshLabels();
}

void CardTable::StartFirstTrick2P() {
  auto& peer = PeerStepFlags();
  peer.DealDone = peer.PeerReadyForCut = false;
  peer.DealDoneCopies = peer.ReadyForCutCopies = 0;
  if (StopRequested) return;
  if (FirstPlayer == 1) {
    OpponentTurn2P();
  } else {
    NextTurn();
  }
  if (StopRequested) host_.ReturnToStartScreen();
  host_.StartFirstTrick2P();
}

void CardTable::StartFirstTrick4P() {
  auto& peer = PeerStepFlags();
  peer.DealDone = peer.PeerReadyForCut = false;
  peer.DealDoneCopies = peer.ReadyForCutCopies = 0;
  if (StopRequested) return;
  host_.RefreshLabels();
  host_.ShowSeatMarks(ToMove);
  NextTurn();
  if (StopRequested) host_.ReturnToStartScreen();
  host_.StartFirstTrick4P();
}

void CardTable::Drzim_Click(int index) {
  if (!PlayerMayPlay || index < 0 || index > (Game == CardGame::Briscola ? 3 : 9)) return;
  if (FourPlayers()) {
    PlayerCard4P(index);
    return;
  }
  PlayerMayPlay = false;
  if (GameMismatch && Connected2P()) return;
  if (!IsCard(Hands[index]) || (Game != CardGame::Briscola && !CardAllowedAt(0, index))) {
    PlayerMayPlay = true;
    host_.Beep();
    return;
  }
  if (TrumpPanelShown) host_.HideTrumpPanel();
  TrumpPanelShown = false;
  BallShown = false;
  HandBase = 0;
  ToMove = 0;
  const Card card = Hands[index];
  TableCards[TableCount] = card;
  ThrowCard(0, index);
  if (Connected2P() && !ComputerInsteadOfYou && !NoGameRunning) {
    host_.SendToPeer2P(":sys6372" + std::to_string(index) + "#" + TwoDigits(card) + "|");
  }
  Hands[index] = kNoCard;
  if (!StopRequested) ++TableCount;
  AfterCard2P(OpponentAnswersLocally());
}

void CardTable::PlayerCard4P(int slot) {
  if (!OwnCardAllowed) return;
  PlayerMayPlay = false;
  if (!IsCard(Hands[slot]) || (Game != CardGame::Briscola && !CardAllowedAt(0, slot))) {
    PlayerMayPlay = true;
    host_.Beep();
    return;
  }
  OwnCardAllowed = false;
  ToMove = OwnSeat;
  if (TrumpPanelShown) host_.HideTrumpPanel();
  TrumpPanelShown = false;
  BallShown = false;
  TableCards[TableCount] = Hands[slot];
  ThrowCard(0, slot);
}

int CardTable::CheckedPeerSlot(int slot, int card) {
  // Only the opponent's turn takes a card: its place in the trick alternates from the leader.
  if (TrickWaiting || TrickFull() || stepFlags_->AwaitingTrickAck || (Leader + TableCount) % 2 != 1) return -1;
  const int base = HandBaseOf(1);
  if (Game == CardGame::Briscola) {
    if (slot < 0 || slot > LastHandSlot || !IsCard(Hands[base + slot])) return -1;
    return card == kNoCard || Hands[base + slot] == card ? slot : -1;
  }
  // The receiver does not keep the hidden hand in the sender's order, so from version 1
  // the card names the slot; version 0 sent its own slot, which must hold the card.
  if (ProtocolVersion >= 1 || IsCard(card)) {
    if (!IsCard(card)) return -1;
    for (int at = 0; at < 10; ++at) {
      if (Hands[base + at] != card) continue;
      return ProtocolVersion >= 1 || at == slot ? at : -1;
    }
    return -1;
  }
  return slot >= 0 && slot <= 9 && IsCard(Hands[base + slot]) ? slot : -1;
}

void CardTable::OpponentMove(int slot, int card) {
  if (StopRequested || AwaitingCut) return;
  if (FourPlayers()) {
    PlayRemoteCard4P(card);
    return;
  }
  const bool fromPeer = slot >= 0;
  if (Mode != PlayerMode::Single && Connected2P() && GameMismatch) return;
  if (fromPeer && NoGameRunning) return;
  int played = -1;
  if (fromPeer) {
    played = CheckedPeerSlot(slot, card);
    if (played < 0) {
      StopGameFromPeer();
      return;
    }
    // Refused as the player's own click would be: nothing moves and the turn stays with the peer.
    if (Game != CardGame::Briscola && !CardAllowedAt(HandBaseOf(1), played)) {
      LogDutyBroken("The opponent", Hands[HandBaseOf(1) + played]);
      return;
    }
  }
  ToMove = 1;
  HandBase = static_cast<std::int16_t>(HandBaseOf(1));
  if (NoGameRunning) return;
  PlayerMayPlay = false;
  BallShown = false;
  if (Game == CardGame::Madrasso) MadrassoPairs(1);
  if (MatchOver) return;
  if (Mode == PlayerMode::Single) {
    played = PlayedSlot(1);
  } else if (!Connected2P()) {
    played = -1;
  } else {
    ComputeLegalMoves();
  }
  if (played < 0 || StopRequested || NoGameRunning) return;
  HandBase = static_cast<std::int16_t>(HandBaseOf(1));
  TableCards[TableCount] = Hands[HandBase + played];
  ThrowCard(1, played);
  Hands[HandBase + played] = kNoCard;
  if (!StopRequested) ++TableCount;
  AfterCard2P(false);
}

void CardTable::AfterCard2P(bool opponentAnswersLocally) {
  if (MatchOver || StopRequested) {
    host_.RefreshLabels();
    return;
  }
  if (TrickFull()) {
    WaitForPickUp();
  } else if (ToMove == 1) {
    NextTurn();
  } else if (opponentAnswersLocally) {
    OpponentMove(-1);
  } else {
    OpponentTurn2P();
  }
  host_.RefreshLabels();
}

void CardTable::OpponentTurn2P() {
  if (OpponentAnswersLocally()) {
    OpponentMove(-1);
    return;
  }
  // The peer examines its pairs as its turn begins, before it plays; this side does the
  // same with the peer's hand, so that a pair that ends the match there ends it here too.
  if (Game == CardGame::Madrasso && !NoGameRunning && !StopRequested) {
    MadrassoPairs(1);
    if (MatchOver) host_.RefreshLabels();
  }
}

void CardTable::WaitForPickUp() {
  NextButtonShown = !StopRequested;
  TrickWaiting = true;
  host_.RefreshLabels();
}

bool CardTable::PeerCardAllowed4P(int card) const {
  if (!IsCard(card) || CardPlayed[card] || TableCount >= 4) return false;
  const int thrower = (Leader + TableCount) % 4;
  if (thrower == OwnSeat) return false;
  for (const Card held : SeatHands[thrower]) {
    if (held == card) return true;
  }
  return false;
}

bool CardTable::BreaksDuty4P(int card) const {
  if (!IsCard(card) || NoGameRunning || AwaitingCut || TableCount >= 4) return false;
  const auto& hand = SeatHands[(Leader + TableCount) % 4];
  return std::find(hand.begin(), hand.end(), card) != hand.end() && !CardAllowedFrom(hand.data(), card);
}

void CardTable::PlayRemoteCard4P(int card) {
  if (NoGameRunning || StopRequested || AwaitingCut) return;
  if (!PeerCardAllowed4P(card)) {
    StopGameFromPeer();
    return;
  }
  if (BreaksDuty4P(card)) {
    LogDutyBroken("Seat " + std::to_string((Leader + TableCount) % 4 + 1), card);
    return;
  }
  PlayerMayPlay = false;
  BallShown = false;
  TableCards[TableCount] = static_cast<Card>(card);
  ThrowCard(1, card);
}

void CardTable::LogDutyBroken(const std::string& who, int card) {
  host_.LogLine(who + " played " + CardName(card, {}) +
                ", which breaks the duty to follow suit or to trump; it is refused.");
}

void CardTable::ThrowCard(int side, int x) {
  if (StopRequested || AwaitingCut) return;
  ThrowInProgress = true;
  const int place = TableCount;
  const Card card = TableCards[place];
  CardPlayed[card] = true;
  if (FourPlayers()) {
    const int thrower = (Leader + TableCount) % 4;
    ToMove = static_cast<std::int16_t>(thrower);
    host_.ShowThrower4P(thrower);
    // Another seat's pairs are read from its hand as its own program read them, with the
    // thrown card still in it: a pair's King or Knight may be the card it throws.
    if (Game == CardGame::Madrasso && side == 1 && !MatchOver) MadrassoPairs(thrower);
    for (Card& held : SeatHands[thrower]) {
      if (held == card) held = kNoCard;
    }
    if (side == 0) Hands[x] = kNoCard;
    host_.MoveThrownCard(thrower, side == 0 ? x : -1, card, place);
    if (Game != CardGame::Briscola && !StopRequested) {
      if (TressetteTarget == 123 && Game == CardGame::Tressette && TricksDone == 0) {
        TressetteDeclarations4P(thrower);
        CreditDeclarations(SideOfSeat(thrower));
      }
    }
    if (StopRequested) {
      host_.ResetTableState();
    } else {
      ++TableCount;
      // The next seat's turn shows at once, though it waits for every copy of this card.
      host_.ShowSeatMarks(TableCount >= 4 ? -1 : (thrower + 1) % 4);
      if (!NoGameRunning) host_.BroadcastMessage(":sys09991" + (side == 0 ? TwoDigits(card) : "99") + "|");
      host_.DoEventsIfInput();
    }
  } else if (Game == CardGame::Briscola) {
    host_.MoveThrownCard(side, x + 4 * side, card, place);
    if (StopRequested) host_.ResetTableState();
  } else {
    ThrowTenCards2P(side, x, card);
  }
  UpdateScores();
  ThrowInProgress = false;
  host_.PlayCardSound(18);
  host_.SetHandTooltips();
}

void CardTable::ThrowTenCards2P(int side, int slot, Card card) {
  const int suit = SuitOf[card];
  if (Game == CardGame::Tressette && TableCount == 0) LastLedSuit[side] = static_cast<std::int16_t>(suit);
  if (TableCount == 1 && IsCard(TableCards[0]) && SuitOf[TableCards[0]] != suit) {
    KnownVoid[side][SuitOf[TableCards[0]]] = true;
  }
  if (DrawnVoidBreaker[side] == card) {
    int known = 0;
    for (int at = 0; at < 10; ++at) {
      const Card held = Hands[HandBaseOf(side) + at];
      if (IsCard(held) && SuitOf[held] == suit) ++known;
    }
    if (known == 1) KnownVoid[side][suit] = true;
    DrawnVoidBreaker[side] = kNoCard;
  }
  KnownHeld[side][card] = false;
  host_.MoveThrownCard(side, slot + 10 * side, card, TableCount);
  if (StopRequested) {
    host_.ResetTableState();
    return;
  }
  if (Game == CardGame::Tressette && TressetteTarget == 123 && TricksDone == 0) CreditDeclarations(side);
}

void CardTable::CreditDeclarations(int side) {
  Label4Shown = !StopRequested && !Label4.empty();
  if (Label4Shown) host_.ShowDeclarations();
  MatchScore[side] = static_cast<std::int16_t>(MatchScore[side] + DeclarationPoints[side]);
  DeclarationPoints[side] = 0;
  UpdateScores();
}

}  // namespace corvane
