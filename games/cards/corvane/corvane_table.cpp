/*
 * Holds the table's basic rules: which card may be played, which card takes the trick, and the
 * lookup tables both rest on. The suits are the same for each game, but strength and points are
 * not, so SetCardValues has to run again when Game changes. TableCards[0] is the led card, from
 * which both the duty to follow suit and the search for the winner start.
 */
#include "games/cards/corvane/corvane_table.h"

namespace corvane {

CardTable::CardTable(CardTableHost& host, shell::RandomSource& random) : host_(host), random_(random) {
  // Card numbers start at 0, so a zeroed array would not read as empty.
  Hands.fill(kNoCard);
  for (auto& seat : SeatHands) seat.fill(kNoCard);
  TableCards.fill(kNoCard);
  DeckOrder.fill(kNoCard);
  receivedDeck_.fill(kNoCard);
  FillSuitOf();
  SetCardValues();
  SuitNames = SuitNamesFor(Style());
}

void CardTable::FillSuitOf() {
  for (int card = 0; card < kDeckSize; ++card) SuitOf[card] = static_cast<std::int16_t>(SuitOfCard(card));
}

void CardTable::SetCardValues() {
  const RankValues& values = RankValuesOf(Game);
  for (int card = 0; card < kDeckSize; ++card) {
    Strength[card] = values.strength[RankOfCard(card)];
    Points[card] = values.points[RankOfCard(card)];
  }
}

void CardTable::ApplyVariant() {
  const bool first = VariantFlags[0];
  CardsPerTrick = first ? 2 : 4;
  LastHandSlot = first ? 2 : 3;
  // Counted in thirds of a point: 93 is 31 points, 123 is 41.
  TressetteTarget = first ? 93 : 123;
}

void CardTable::SetTrickSizeForHand2P() {
  CardsPerTrick = (Game == CardGame::Briscola && !VariantFlags[0]) ? 4 : 2;
  // Integer division gives 4 - 4 / 4 = 3 and 2 - 2 / 4 = 2.
  LastHandSlot = static_cast<std::int16_t>(CardsPerTrick - CardsPerTrick / 4);
}

bool CardTable::SideHoldsSuit(int base, int suit) const {
  for (int slot = 0; slot < 10; ++slot) {
    const Card card = Hands[base + slot];
    if (IsCard(card) && SuitOf[card] == suit) return true;
  }
  return false;
}

bool CardTable::CardAllowedAt(int base, int slot) const {
  if (slot < 0 || slot > 9 || base < 0 || base + slot >= static_cast<int>(Hands.size())) return false;
  const Card card = Hands[base + slot];
  if (!IsCard(card)) return false;
  if (Game == CardGame::Briscola || TableCount == 0 || !IsCard(TableCards[0])) return true;
  const int led = SuitOf[TableCards[0]];
  if (SuitOf[card] == led) return true;
  if (SideHoldsSuit(base, led)) return false;
  if (Game == CardGame::Tressette || TrumpSuit == kNoTrump) return true;
  // Madrasso: having none of the led suit, a side that holds a trump must play one.
  return IsTrump(card) || !SideHoldsSuit(base, TrumpSuit);
}

void CardTable::FillLegalSlots() {
  for (int slot = 0; slot < 10; ++slot) LegalSlots[slot] = CardAllowedAt(HandBase, slot);
}

void CardTable::ComputeLegalMoves() {
  if (Game != CardGame::Briscola) FillLegalSlots();
}

int CardTable::TrickWinnerIndex() const {
  const bool trumps = Game != CardGame::Tressette;
  int best = 0;
  for (int index = 1; index < TableCount && index < 4; ++index) {
    const Card card = TableCards[index];
    const Card bestCard = TableCards[best];
    if (!IsCard(card) || !IsCard(bestCard)) continue;
    // On equal strength the earlier card stays ahead. Trump against trump is settled here as well,
    // since both share a suit.
    const bool higherOfSuit = SuitOf[card] == SuitOf[bestCard] && Strength[card] > Strength[bestCard];
    const bool trumpsIt = trumps && !IsTrump(bestCard) && IsTrump(card);
    if (higherOfSuit || trumpsIt) best = index;
  }
  return best;
}

int CardTable::TrickWinner() const {
  const int index = TrickWinnerIndex();
  // With four players, leader 3 and index 2 give seat 5 % 4 = 1. With two, the sides alternate, so
  // even indexes are the leader's.
  if (Mode == PlayerMode::FourPlayers) return (Leader + index) % 4;
  return index % 2 == 0 ? Leader : 1 - Leader;
}

// The flags are set before the host is told, so its handler already finds the game stopped.
void CardTable::StopGameFromPeer() {
  StoppedByPeer = true;
  NoGameRunning = true;
  StopRequested = true;
  *stepFlags_ = net::CardStepFlags{};
  ForgetReceivedDeck();
  host_.GameStoppedByPeer();
}

}  // namespace corvane
