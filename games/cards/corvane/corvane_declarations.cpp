// What a hand scores by holding: the Tressette declarations (three or four Aces, Twos or
// Threes, and the Napoletana: Ace, Two and Three of one suit), and the Madrasso pairs of King
// and Knight, with the choice of trump when the cut left none.
#include "games/cards/corvane/corvane_table.h"

namespace corvane {
namespace {

constexpr int kKnightRank = 8;
constexpr int kKingRank = 9;

bool HoldsCard(const Card* hand, int card) {
  for (int slot = 0; slot < 10; ++slot) {
    if (hand[slot] == card) return true;
  }
  return false;
}

bool HoldsPair(const Card* hand, int suit) {
  return HoldsCard(hand, suit * 10 + kKnightRank) && HoldsCard(hand, suit * 10 + kKingRank);
}

}  // namespace

void CardTable::AddDeclaration(int side, const std::string& text, bool announce) {
  Label4 += (side == 0 ? OwnSideWord : OtherSideWord) + text + "\r";
  if (announce) host_.AnnounceLine(":* " + text);
}

int CardTable::DeclareTressette(const Card* hand, int side, bool announce) {
  int points = 0;
  // Aces, Twos and Threes are ranks 0, 1 and 2, named by the first three words.
  for (int rank = 0; rank < 3; ++rank) {
    int count = 0;
    int missing = -1;
    for (int suit = 0; suit < 4; ++suit) {
      if (HoldsCard(hand, suit * 10 + rank)) ++count;
      else if (missing < 0) missing = suit;
    }
    if (count == 3) {
      points += 3;
      AddDeclaration(side, "3 " + DeclWords[rank] + "," + DeclWords[3] + SuitNames[missing], announce);
    } else if (count == 4) {
      points += 4;
      AddDeclaration(side, "4 " + DeclWords[rank], announce);
    }
  }
  for (int suit = 0; suit < 4; ++suit) {
    if (HoldsCard(hand, suit * 10) && HoldsCard(hand, suit * 10 + 1) && HoldsCard(hand, suit * 10 + 2)) {
      points += 3;
      AddDeclaration(side, "Napoletana," + SuitNames[suit].substr(1), announce);
    }
  }
  return points;
}

void CardTable::TressetteDeclarations() {
  const int side = ToMove;
  if (side < 0 || side > 1 || HandBase < 0 || HandBase > 10) return;
  DeclarationPoints[side] = static_cast<std::int16_t>(DeclareTressette(&Hands[HandBase], side, false));
}

void CardTable::TressetteDeclarations4P(int seat) {
  if (seat < 0 || seat > 3) return;
  const int side = SideOfSeat(seat);
  DeclarationPoints[side] = static_cast<std::int16_t>(DeclareTressette(SeatHands[seat].data(), side, seat == OwnSeat));
}

bool CardTable::ExaminePairs(const Card* hand, int side, bool announce) {
  const bool trumpKnown = DeckCut || TrumpSuit != kNoTrump;
  PairAwaitingTrump.fill(false);
  for (int suit = 0; suit < 4; ++suit) {
    if (!HoldsPair(hand, suit) || PairDeclared[suit] || MatchOver) continue;
    if (!trumpKnown) {
      PairAwaitingTrump[suit] = true;
      continue;
    }
    PairDeclared[suit] = true;
    const int value = suit == TrumpSuit ? 40 : 20;
    AddDeclaration(side, std::to_string(value) + SuitNames[suit], announce);
    MatchScore[side] = static_cast<std::int16_t>(MatchScore[side] + value);
    Label4Shown = !StopRequested;
    if (!StopRequested) host_.ShowDeclarations();
  }
  for (const bool declared : PairDeclared) {
    if (declared) {
      UpdateScores();
      return false;
    }
  }
  for (const bool awaiting : PairAwaitingTrump) {
    if (awaiting) return true;
  }
  return false;
}

void CardTable::MadrassoPairs(int side) {
  if (FourPlayers()) {
    MadrassoPairs4P(side);
    return;
  }
  if (side < 0 || side > 1) return;
  if (ExaminePairs(&Hands[10 * side], side, false)) ChooseMadrassoTrump(side);
}

void CardTable::MadrassoPairs4P(int seat) {
  // Pairs count only in the first trick, while every hand is whole.
  if (TricksDone != 0 || seat < 0 || seat > 3) return;
  if (ExaminePairs(SeatHands[seat].data(), SideOfSeat(seat), seat == OwnSeat)) ChooseMadrassoTrump(seat);
}

void CardTable::ChooseMadrassoTrump(int side) {
  if (FourPlayers()) {
    ShowTrumpChoice4P(side);
    return;
  }
  if (side == 1 && Connected2P()) return;  // the opponent's choice arrives from its program
  if (side == 0 && !ComputerInsteadOfYou) {
    OfferTrumpPanel();
    return;
  }
  // The computer takes the highest suit it may.
  int suit = 3;
  while (suit >= 0 && !PairAwaitingTrump[suit]) --suit;
  if (suit < 0) return;
  TrumpSuit = static_cast<std::int16_t>(suit);
  if (Connected2P() && !NoGameRunning) host_.SendToPeer2P(":sysAKZ561" + std::to_string(suit) + "|");
  MadrassoPairs(side);
  host_.ShowTrumpLabel();
}

void CardTable::ShowTrumpChoice4P(int seat) {
  // The panel offers the own hand's pairs only, so only at the own seat's examination.
  if (seat == OwnSeat && ToMove == OwnSeat) OfferTrumpPanel();
}

void CardTable::OfferTrumpPanel() {
  // The ball waits for the choice: a redraw meanwhile (a change of language) keeps it hidden.
  BallShown = false;
  host_.HideTurnMarker();
  PlayerMayPlay = false;
  TrumpButtonsEnabled = PairAwaitingTrump;
  TrumpPanelShown = true;
  host_.ShowTrumpPanel(TrumpButtonsEnabled);
}

void CardTable::cmdTrump_Click(int selected) {
  if (FourPlayers()) {
    ChooseTrump4P(selected);
    return;
  }
  if (!TrumpPanelShown || selected < 0 || selected > 3 || !TrumpButtonsEnabled[selected]) return;
  TrumpPanelShown = false;
  host_.HideTrumpPanel();
  TrumpSuit = static_cast<std::int16_t>(selected);
  if (Connected2P() && !NoGameRunning) host_.SendToPeer2P(":sysAKZ561" + std::to_string(selected) + "|");
  MadrassoPairs(0);
  host_.ShowTrumpLabel();
  NextTurn();
}

void CardTable::ChooseTrump4P(int selected) {
  if (!TrumpPanelShown || selected < 0 || selected > 3 || !TrumpButtonsEnabled[selected]) return;
  TrumpPanelShown = false;
  host_.HideTrumpPanel();
  TrumpSuit = static_cast<std::int16_t>(selected);
  if (!NoGameRunning) {
    host_.BroadcastMessage(":sys0AKZ561" + std::to_string(selected) + std::to_string(OwnSeat) + "|");
  }
  MadrassoPairs4P(OwnSeat);
  host_.ShowTrumpLabel();
  NextTurn();
}

void CardTable::TrumpFromPeer(int suit, int seat) {
  if (AwaitingCut) return;
  const bool four = FourPlayers();
  const bool seatKnown = !four || (seat >= 0 && seat <= 3 && seat != OwnSeat);
  const bool suitKnown = suit >= 0 && suit <= 3;
  // Only a choice that could have been made: Madrasso with no trump yet, by a side or seat
  // that holds the suit's King and Knight.
  const bool may = Game == CardGame::Madrasso && TrumpSuit == kNoTrump && !DeckCut && suitKnown && seatKnown &&
                   HoldsPair(four ? SeatHands[seat].data() : &Hands[10], suit);
  if (!may) {
    StopGameFromPeer();
    return;
  }
  if (four) {
    TrumpPanelShown = false;
    host_.HideTrumpPanel();
  }
  TrumpSuit = static_cast<std::int16_t>(suit);
  host_.ShowTrumpLabel();
  MadrassoPairs(four ? seat : 1);
}

}  // namespace corvane
