// Beginning a hand (the game and protocol version the programs share, the shuffle and the
// cut step) and the deals of Briscola and of the ten-card games, with the Madrasso exchange
// in which the Two or the Seven of trump takes the face-up card under the stock.
#include "games/cards/corvane/corvane_table.h"

#include <vector>

namespace corvane {
namespace {

// The value of a digit in a peer's text; 0 when it is missing or no digit.
int DigitAt(const std::string& text, std::size_t index) {
  if (index >= text.size() || text[index] < '0' || text[index] > '9') return 0;
  return text[index] - '0';
}

// A deal order: the side that goes first (f) or the other (g) and the hand position, or the
// moment the card under the stock slides in.
using DealOrder = std::vector<CardTable::DealStep>;

// Both ends are included: Run('f', 1, 3) gives the first side's positions 1, 2 and 3.
DealOrder Run(char who, int from, int to) {
  DealOrder order;
  for (int position = from; position <= to; ++position) order.push_back({who, position});
  return order;
}

DealOrder Join(std::initializer_list<DealOrder> parts) {
  DealOrder order;
  for (const DealOrder& part : parts) order.insert(order.end(), part.begin(), part.end());
  return order;
}

// The position is not read for this step.
const DealOrder kSlide{{'*', 0}};

// Strengths of the two cards that may take the face-up card; QualifyingSlot relies on the Two
// being the lowest and on the Seven standing at 4.
constexpr int kTwoStrength = 0;
constexpr int kSevenStrength = 4;
constexpr int kBack = 40;

}  // namespace

// Settles on the lower of the two versions and never raises it: with 4 here, "!2" gives 2 and "!7"
// leaves 4. Text without the leading mark sets 0, the oldest form.
void CardTable::TakePeerVersion(const std::string& versionText) {
  if (versionText.empty() || versionText[0] != '!') {
    ProtocolVersion = 0;
    return;
  }
  const int version = DigitAt(versionText, 1);
  if (version < ProtocolVersion) ProtocolVersion = static_cast<std::int16_t>(version);
}

bool CardTable::GameAndVersionFromPeer4P(int game, const std::string& versionText) {
  // Values from 9 up carry no game, so HostGame4P stays and only the version is taken. 0 to 2 name
  // a game, and 3 to 8 or a negative value stop the game.
  if (game < 9) {
    if (game < 0 || game > 2) {
      StopGameFromPeer();
      return false;
    }
    HostGame4P = static_cast<std::int16_t>(game);
  }
  TakePeerVersion(versionText);
  return true;
}

// Agrees on game and version with the peer, sets up the rules and values, then shuffles and starts
// the cut. The order matters: the protocol version must be settled before the deck goes out,
// because it decides the form of the deck message.
void CardTable::BeginHand2P() {
  ContinueShown = false;
  if (Connected2P()) {
    PeerStepFlags().GameAndVersion = false;
    if (StopRequested) return;
    if (!PeerGameText.empty() && PeerGameText[0] == '#') {
      const int peerGame = DigitAt(PeerGameText, 1);
      if (peerGame > 2) {
        StopGameFromPeer();
        return;
      }
      if (peerGame != static_cast<int>(Game)) {
        // A different but valid game is only warned about and marked, and the hand goes on; a
        // digit above 2 ends it.
        host_.WarnGameMismatch(peerGame, static_cast<int>(Game));
        GameMismatch = true;
      }
    }
    TakePeerVersion(PeerVersionText);
  }
  stepFlags_->PeerTrickAck = false;
  stepFlags_->AwaitingTrickAck = false;
  host_.HideTurnMarker();
  PlayerMayPlay = false;
  if (StopRequested) return;
  SetTrickSizeForHand2P();
  // The variant menus are read on the dealing side only.
  if (Mode == PlayerMode::Single || ThisComputerIsServer) {
    host_.ReadVariantMenus();
    ApplyVariant();
    // Two players always play tricks of two, except in Double Briscola.
    SetTrickSizeForHand2P();
  }
  SetCardValues();
  // Returns without shuffling on a side that is not the server; that side needs the server's deck
  // first, which is why it waits at the gate below.
  ShuffleAndSendDeck();
  if (Connected2P() && !ThisComputerIsServer && !NoGameRunning && !StopRequested) {
    LocalStepFlags().ReadyForCut2P = true;
    host_.StepGateCut2P();
  } else {
    StartCutStep2P();
  }
}

void CardTable::BeginHand4P() {
  ContinueShown = false;
  PeerStepFlags().GameAndVersion = false;
  PeerStepFlags().GameAndVersionCopies = 0;
  stepFlags_->PeerTrickAck = false;
  stepFlags_->AwaitingTrickAck = false;
  host_.HideTurnMarker();
  PlayerMayPlay = false;
  if (StopRequested) return;
  // The host's game replaces the local one before the display and the card values are set from it.
  if (!ThisComputerIsServer) Game = static_cast<CardGame>(HostGame4P);
  host_.ShowHandGame4P();
  if (ThisComputerIsServer) {
    host_.ReadVariantMenus();
    ApplyVariant();
  }
  SetCardValues();
  ShuffleAndSendDeck();
  if (!ThisComputerIsServer && !NoGameRunning && !StopRequested) {
    LocalStepFlags().ReadyForCut4P = true;
    host_.StepGateCut4P();
  } else {
    StartCutStep4P();
  }
}

void CardTable::ClearForDeal() {
  TableCards.fill(kNoCard);
  CardPlayed.fill(false);
  Hands.fill(kNoCard);
  for (auto& seat : SeatHands) seat.fill(kNoCard);
}

void CardTable::StartCounting() {
  HandPoints = {0, 0};
  UpdateScores();
  // The dealing functions take DeckOrder[StockLeft - 1], so the count must be full before the
  // first card and falls by one with each.
  StockLeft = kDeckSize;
  TricksDone = 0;
  InitialDeal = true;
}

// Turns f and g into real sides: with FirstPlayer 1, f is side 1 and g side 0. A slide step does
// nothing if the bottom card is already shown, so callers can leave it in every order.
void CardTable::DealInOrder(const std::vector<DealStep>& order) {
  const int f = FirstPlayer;
  for (const DealStep& step : order) {
    if (StopRequested) return;
    if (step.who != '*') {
      DealOneCard(step.who == 'f' ? f : 1 - f, step.position);
    } else if (!BottomCardShown) {
      BottomCardShown = true;
      host_.SlideInStock();
    }
  }
}

void CardTable::DealBriscola(bool trumpShown) {
  ClearForDeal();
  BottomCardShown = trumpShown;
  // Index 0 is the bottom card, the last one drawn, and its suit is trump for the whole hand.
  TrumpSuit = SuitOf[DeckOrder[0]];
  host_.BeginDealPictures(true, trumpShown, false);
  StartCounting();
  if (FourPlayers()) {
    DealBriscola4P();
    return;
  }
  DealOrder order;
  // Tricks of two mean three cards each. Otherwise each side gets four, in two rounds of two after
  // a cut and in one go without one.
  if (CardsPerTrick == 2) order = Join({Run('f', 1, 3), kSlide, Run('g', 1, 3)});
  else if (DeckCut) order = Join({Run('f', 1, 2), Run('g', 1, 2), kSlide, Run('f', 3, 4), Run('g', 3, 4)});
  else order = Join({Run('f', 1, 4), kSlide, Run('g', 1, 4)});
  DealInOrder(order);
  FinishDeal(false);
}

void CardTable::DealBriscola4P() {
  TableCards.fill(kNoCard);
  // Three cards in a row for each seat, starting at ToMove: with ToMove 2, card 7 goes to seat (2
  // + 2) % 4 = 0 at position 1.
  for (int n = 1; n <= 12 && !StopRequested; ++n) DealOneCard((ToMove + (n - 1) / 3) % 4, (n - 1) % 3 + 1);
  if (!BottomCardShown && !StopRequested) {
    BottomCardShown = true;
    host_.SlideInStock();
  }
  FinishDeal(true);
}

void CardTable::DealTenCards(bool bottomShown, bool bottomSlidesIn) {
  ClearForDeal();
  LastLedSuit.fill(kNoTrump);
  Label4.clear();
  // Tressette has no trump, whatever the window's last hand had.
  TrumpSuit = Game == CardGame::Madrasso && DeckCut ? SuitOf[DeckOrder[0]] : kNoTrump;
  BottomCardShown = bottomShown;
  host_.BeginDealPictures(false, bottomShown, bottomSlidesIn);
  DeclarationPoints = {0, 0};
  StartCounting();
  if (FourPlayers()) {
    DealFourPlayers(bottomSlidesIn);
    return;
  }
  const DealOrder slide = bottomSlidesIn ? kSlide : DealOrder{};
  // A cut deck is dealt in rounds of five and an uncut one in rounds of ten. The slide falls after
  // the first ten cards, and in Madrasso exchanges become possible from then on.
  const DealOrder order = DeckCut ? Join({Run('f', 1, 5), Run('g', 1, 5), slide, Run('f', 6, 10), Run('g', 6, 10)})
                                  : Join({Run('f', 1, 10), slide, Run('g', 1, 10)});
  DealInOrder(order);
  const int f = FirstPlayer;
  const int g = 1 - f;
  if (StopRequested) {
    host_.ResetTableState();
    return;
  }
  // Only the cards drawn after tricks count as known to the other side.
  for (auto& side : KnownVoid) side.fill(false);
  for (auto& side : KnownHeld) side.fill(false);
  DrawnVoidBreaker.fill(kNoCard);
  SortHand(0, 0);
  // The other hand is sorted only if it is played by the computer, laid open, or shared with a
  // peer.
  if (ComputerInsteadOfYou || LearnMode || SendsToPeer2P()) SortHand(1, 0);
  TableCount = 0;
  ToMove = static_cast<std::int16_t>(f);
  HandBase = static_cast<std::int16_t>(10 * f);
  // Each side declares as the side to move, so ToMove and HandBase are switched together to the
  // second side and then put back. Leaving either behind would let the wrong side lead or read the
  // wrong hand.
  if (Game == CardGame::Tressette && VariantFlags[1]) {
    TressetteDeclarations();
    ToMove = static_cast<std::int16_t>(g);
    HandBase = static_cast<std::int16_t>(10 * g);
    TressetteDeclarations();
    ToMove = static_cast<std::int16_t>(f);
    HandBase = static_cast<std::int16_t>(10 * f);
  }
  FinishDeal(false);
}

void CardTable::DealFourPlayers(bool bottomSlidesIn) {
  const int s0 = ToMove;
  const bool madrasso = Game == CardGame::Madrasso;
  TableCards.fill(kNoCard);
  for (auto& seat : SeatHands) seat.fill(kNoCard);
  if (DeckCut) {
    // Five cards in a row for each seat: with s0 = 1, card 12 goes to seat (1 + 2) % 4 = 3 at
    // position 2.
    for (int n = 1; n <= 20 && !StopRequested; ++n) DealOneCard((s0 + (n - 1) / 5) % 4, (n - 1) % 5 + 1);
    if (bottomSlidesIn && !StopRequested) {
      BottomCardShown = true;
      host_.SlideInStock();
    }
    // In Madrasso the bottom card is not dealt: it becomes the last seat's tenth card below.
    const int last = madrasso ? 39 : 40;
    // Card 21 is back at s0, at position 6. Madrasso's card 39 is the last seat's ninth, which
    // leaves one card in the stock and slot 9 open.
    for (int n = 21; n <= last && !StopRequested; ++n) DealOneCard((s0 + (n - 1) / 5) % 4, (n - 1) % 5 + 6);
  } else {
    for (int n = 1; n <= 40 && !StopRequested; ++n) DealOneCard((s0 + (n - 1) / 10) % 4, (n - 1) % 10 + 1);
  }
  if (madrasso && !StopRequested) {
    BottomCardShown = false;
    host_.HideStockCard();
    const int lastSeat = (s0 + 3) % 4;
    // An uncut deal has handed out all 40 cards, so nothing is left and this step is skipped.
    if (DeckCut && StockLeft == 1) {
      // Every program has modelled each seat's exchanges alike, so the card lying face up now
      // is the one card no seat holds: it is the last seat's tenth.
      const Card tenth = DeckOrder[0];
      SeatHands[lastSeat][9] = tenth;
      StockLeft = 0;
      if (lastSeat == OwnSeat) {
        Hands[9] = tenth;
        host_.ShowHandSlot(9, tenth);
        if (IsTrump(tenth) && Strength[tenth] == kTwoStrength) Announce(":* I take 2", ":* Uzimam dvicu");
        if (IsTrump(tenth) && Strength[tenth] == kSevenStrength) {
          Announce(":* I take 7 for 2", ":* Uzimam sedmicu za dvicu");
        }
      }
    }
  }
  if (StopRequested) {
    host_.ResetTableState();
    return;
  }
  SortHand(0, 0);
  FinishDeal(true);
}

// Common end of every deal. The peers get their command only after the last card lies, and a
// stopped deal resets the table without telling them.
void CardTable::FinishDeal(bool fourPlayers) {
  if (StopRequested) {
    host_.ResetTableState();
    return;
  }
  TableCount = 0;
  host_.PlaceLastCardMark();
  if (fourPlayers) {
    if (!NoGameRunning) host_.BroadcastMessage(":sys0KGMZ89|");
    OwnCardAllowed = true;
  } else if (SendsToPeer2P() && !NoGameRunning) {
    host_.SendToPeer2P(":sysKGMZ89|");
  }
}

// Gives one card to a side or seat, in the deal and in later draws; positions count from 1 and
// slots from 0. A call with an empty stock or a position outside 1 to 10 does nothing.
void CardTable::DealOneCard(int side, int position) {
  if (NoGameRunning || StockLeft <= 0 || position < 1 || position > 10) return;
  if (Game == CardGame::Briscola) DealBriscolaCard(side, position);
  else DealAnimation2P(side, position);
  host_.SetHandTooltips();
}

void CardTable::DealBriscolaCard(int side, int position) {
  const Card card = DeckOrder[StockLeft - 1];
  const bool othersShown = ComputerInsteadOfYou || LearnMode;
  if (FourPlayers()) {
    // Every seat's cards are kept, so that a card a seat plays can be checked against them.
    auto& seat = SeatHands[side];
    int slot = position - 1;
    // If another seat's place is still filled, the card goes to the first free slot instead, with
    // slot 9 as the end of the search.
    if (side != OwnSeat && seat[slot] != kNoCard) {
      for (slot = 0; slot < 9 && seat[slot] != kNoCard; ++slot) {
      }
    }
    seat[slot] = card;
    if (side == OwnSeat) Hands[position - 1] = card;
    host_.DealOneCard(side, side == OwnSeat ? position - 1 : -1, card, side == OwnSeat || othersShown);
  } else {
    // Two-player hands lie four slots apart in Briscola: side 1's position 3 is slot 6.
    const int slot = position - 1 + 4 * side;
    Hands[slot] = card;
    host_.DealOneCard(side, slot, card, side == 0 || othersShown);
  }
  // With one card left, the card being dealt is the face-up one itself.
  if (StockLeft == 1) BottomCardShown = false;
  --StockLeft;
}

// Finds the first card of the face-up card's suit that may take it, or returns -1. The Two takes
// strengths 1 to 4 and the Seven anything above 4, so against strength 7 only the Seven qualifies,
// and a Seven lying there can be taken by the Two.
int CardTable::QualifyingSlot(const Card* hand) const {
  const Card up = DeckOrder[0];
  if (!IsCard(up)) return -1;
  for (int slot = 0; slot < 10; ++slot) {
    const Card card = hand[slot];
    if (!IsCard(card) || SuitOf[card] != SuitOf[up]) continue;
    const bool twoTakes = Strength[card] == kTwoStrength && Strength[up] >= 1 && Strength[up] <= 4;
    const bool sevenTakes = Strength[card] == kSevenStrength && Strength[up] > 4;
    if (twoTakes || sevenTakes) return slot;
  }
  return -1;
}

// Swaps the hand entry with the bottom card. Both are of the same suit, so the trump stays the
// same. For four players entry lies in SeatHands, and the copy in Hands must be changed by the
// caller.
void CardTable::ExchangeFaceUpCard(Card& entry) {
  const Card held = entry;
  entry = DeckOrder[0];
  DeckOrder[0] = held;
  host_.ShowStockCard(held);
  host_.SetHandTooltips();
}

// False means the hand was stopped during the half second; the caller must then leave before the
// swap.
bool CardTable::ShowExchange(int slot, int first, int after) {
  host_.ShowHandSlot(slot, first);
  host_.WaitMsUnlessReset(500);
  if (StopRequested) return false;
  host_.ShowHandSlot(slot, after);
  return true;
}

void CardTable::Announce(const std::string& english, const std::string& croatian) {
  host_.AnnounceLine(Croatian ? croatian : english);
}

void CardTable::DealAnimation2P(int side, int position) {
  if (NoGameRunning) return;
  if (FourPlayers()) {
    DealAnimation4P(side, position);
    return;
  }
  if (StockLeft <= 0 || side < 0 || side > 1) return;
  const Card card = DeckOrder[StockLeft - 1];
  const int suit = SuitOf[card];
  // Must come before KnownVoid is cleared below: it remembers the card that ended a known lack of
  // this suit.
  if (KnownVoid[side][suit]) DrawnVoidBreaker[side] = card;
  const int slot = position - 1 + 10 * side;
  const bool othersShown = ComputerInsteadOfYou || LearnMode;
  Hands[slot] = card;
  KnownHeld[side][card] = true;
  KnownVoid[side][suit] = false;
  if (StockLeft == 1) BottomCardShown = false;
  host_.DealOneCard(side, slot, card, side == 0 || othersShown);
  host_.DoEventsIfInput();

  // StockLeft still counts the card just dealt, so at least two cards remain after it when an
  // exchange is allowed.
  if (Game == CardGame::Madrasso && BottomCardShown && StockLeft > 2 && DeckCut) {
    // One exchange can open the next. If the Seven takes a strong card in round 0, a Two in either
    // hand can take that Seven in round 1; a Two lying there can be taken by nothing.
    for (int round = 0; round < 2; ++round) {
      for (int exchanger = 0; exchanger < 2; ++exchanger) {
        const int found = QualifyingSlot(&Hands[10 * exchanger]);
        if (found < 0) continue;
        const int at = 10 * exchanger + found;
        const Card up = DeckOrder[0];
        // The hidden side's given card shows briefly and its slot then turns to the back, so the
        // player sees what was given up. An open hand shows the back first and then the card
        // gained.
        const bool hidden = exchanger == 1 && !othersShown;
        if (!ShowExchange(at, hidden ? Hands[at] : kBack, hidden ? kBack : up)) return;
        ExchangeFaceUpCard(Hands[at]);
        // The opening deal runs from StockLeft 40 down to 21 and fills slots by position, so
        // sorting waits for the later draws.
        if ((Mode == PlayerMode::Single || ProtocolVersion > 0) && StockLeft < 21) SortWholeHand(exchanger);
      }
    }
  }
  --StockLeft;
}

void CardTable::DealAnimation4P(int seat, int position) {
  if (NoGameRunning || StockLeft <= 0 || seat < 0 || seat > 3) return;
  const Card card = DeckOrder[StockLeft - 1];
  const int slot = position - 1;
  const bool own = seat == OwnSeat;
  SeatHands[seat][slot] = card;
  if (own) Hands[slot] = card;
  if (StockLeft == 1) BottomCardShown = false;
  // A card for another seat is passed with slot -1 and face down.
  host_.DealOneCard(seat, own ? slot : -1, card, own);
  host_.DoEventsIfInput();

  // Every program models every seat's exchanges in the same order, so all agree on the hands.
  if (Game == CardGame::Madrasso && BottomCardShown && DeckCut) {
    for (int round = 0; round < 2; ++round) {
      // Only the seat that just got a card is searched, twice for the same reason: its Seven may
      // take the card and its Two may then take the Seven.
      const int found = QualifyingSlot(SeatHands[seat].data());
      if (found < 0) continue;
      const Card held = SeatHands[seat][found];
      if (own) {
        if (!ShowExchange(found, kBack, DeckOrder[0])) return;
        if (Strength[held] == kTwoStrength) Announce(":* I have 2 for stronger", ":* Imam dvicu za jaču");
        else Announce(":* I have 7 for lowermost", ":* Imam sedmicu za najdonju");
        // Copied before the swap, while DeckOrder[0] still holds the card this seat is gaining.
        Hands[found] = DeckOrder[0];
      }
      ExchangeFaceUpCard(SeatHands[seat][found]);
    }
  }
  --StockLeft;
}

}  // namespace corvane
