// The order of the ten-card hands (suits together from spade down, the strongest card of
// each suit first) and the names the window shows for cards, suits and the trump.
#include "games/cards/corvane/corvane_table.h"

#include <algorithm>

namespace corvane {

// Side 0 may be sorted whenever a game runs. SortWholeHand and SortHand both ask here, so neither
// can reorder a protected hand when called alone.
bool CardTable::HandSortAllowed(int side) const {
  if (NoGameRunning) return false;
  if (side != 1 || ComputerInsteadOfYou || LearnMode) return true;
  // The opponent's hidden hand: a peer from protocol version 1 on reads our copy of it by
  // card, so it keeps the peer's order; with no peer there is nothing to keep in order.
  if (Mode == PlayerMode::Single) return false;
  if (Mode == PlayerMode::TwoPlayers) return Connected2P() && ProtocolVersion == 0;
  return true;
}

// Returns a slot within the side's hand, 0 to 9, not an index into Hands; callers add 10 * side.
// kNoCard means that no card is left from there on.
int CardTable::NextOccupiedSlot(int side, int from) const {
  for (int slot = std::max(from, 0); slot < 10; ++slot) {
    if (IsCard(Hands[10 * side + slot])) return slot;
  }
  return kNoCard;
}

// The suit is taken from the card in the reference slot; an empty or out-of-range reference ends
// the search with kNoCard.
int CardTable::NextSameSuitSlot(int side, int from, int reference) const {
  if (reference < 0 || reference > 9) return kNoCard;
  const Card card = Hands[10 * side + reference];
  if (!IsCard(card)) return kNoCard;
  for (int slot = std::max(from, 0); slot < 10; ++slot) {
    const Card other = Hands[10 * side + slot];
    if (IsCard(other) && SuitOf[other] == SuitOf[card]) return slot;
  }
  return kNoCard;
}

// Sorts by exchange in two passes, first by suit and then by strength inside each suit. Suits 1,
// 3, 2 become 3, 1, 2 in the first round and 3, 2, 1 in the second.
void CardTable::SortWholeHand(int side) {
  if (!HandSortAllowed(side)) return;
  const int base = 10 * side;
  for (int i = NextOccupiedSlot(side, 0); i != kNoCard && !StopRequested; i = NextOccupiedSlot(side, i + 1)) {
    for (int j = i + 1; j < 10; ++j) {
      // Read again in every round, because a swap puts another card in slot i.
      const Card a = Hands[base + i];
      const Card b = Hands[base + j];
      if (IsCard(b) && SuitOf[a] < SuitOf[b]) SwapHandSlots(base + i, base + j);
    }
  }
  for (int j = NextSameSuitSlot(side, 0, 0); j != kNoCard && !StopRequested;
       j = NextSameSuitSlot(side, j + 1, j + 1)) {
    for (int k = j + 1; k < 10; ++k) {
      const Card a = Hands[base + j];
      const Card b = Hands[base + k];
      // Only cards of equal suit change places, so the grouping made by the first pass survives.
      if (IsCard(b) && SuitOf[a] == SuitOf[b] && Strength[a] < Strength[b]) SwapHandSlots(base + j, base + k);
    }
  }
  host_.RefreshHandPictures();
}

// Takes indexes into Hands, not slots. An empty slot stops the exchange, so a card is never
// carried across a gap.
void CardTable::BubbleStep(int lower, int upper) {
  // lower is the slot nearer the front: it keeps the higher suit, then the stronger card.
  if (!IsCard(Hands[lower]) || !IsCard(Hands[upper])) return;
  if (SuitOf[Hands[lower]] < SuitOf[Hands[upper]]) SwapHandSlots(lower, upper);
  // After a swap by suit the two suits still differ, so this test fails and a step swaps at most
  // once.
  if (SuitOf[Hands[lower]] == SuitOf[Hands[upper]] && Strength[Hands[lower]] < Strength[Hands[upper]]) {
    SwapHandSlots(lower, upper);
  }
}

// From slot 4 it compares 3 with 4, then 2 with 3, down to 0 with 1. In a hand otherwise in order,
// the card stops at its place and the remaining steps change nothing.
void CardTable::BubbleCardLeft(int side, int slot) {
  for (int n = slot; n >= 1; --n) BubbleStep(n - 1 + 10 * side, n + 10 * side);
}

// Ends at 8 because each step also touches slot i + 1, and 9 is the hand's last.
void CardTable::BubbleCardRight(int side, int slot) {
  for (int i = slot; i <= 8; ++i) BubbleStep(i + 10 * side, i + 1 + 10 * side);
}

// Sorts the whole hand with four players or while more than 19 cards remain in the stock; later it
// moves only the card at the given slot, which is enough when the other cards are already in
// order.
void CardTable::SortHand(int side, int slot) {
  if (!HandSortAllowed(side)) return;
  if (Mode == PlayerMode::FourPlayers || StockLeft > 19) {
    SortWholeHand(side);
    if (Mode == PlayerMode::FourPlayers && ToMove == OwnSeat && OwnSeat >= 0 && OwnSeat < 4) {
      // The own seat's hand is kept twice; copying the sorted order keeps SeatHands in step with
      // Hands.
      std::copy_n(Hands.begin(), 10, SeatHands[OwnSeat].begin());
    }
    host_.RefreshHandPictures();
    return;
  }
  // Slot 0 has no left neighbour to compare with, so the card can only move right.
  if (slot <= 0) {
    BubbleCardRight(side, 0);
  } else if (slot <= 9) {
    const Card left = Hands[10 * side + slot - 1];
    const Card drawn = Hands[10 * side + slot];
    if (IsCard(left) && IsCard(drawn)) {
      // One comparison with the left neighbour picks the direction: a higher suit, or a stronger
      // card of the same suit, belongs nearer the front.
      const bool goesLeft = SuitOf[left] != SuitOf[drawn] ? SuitOf[left] < SuitOf[drawn]
                                                          : Strength[left] < Strength[drawn];
      if (goesLeft) BubbleCardLeft(side, slot);
      else BubbleCardRight(side, slot);
    }
  }
  host_.RefreshHandPictures();
}

// SuitNames is a stored result, so it has to be set again when the style changes; StockCardName
// asks for the style on each call.
void CardTable::SetSuitNames() { SuitNames = SuitNamesFor(Style()); }

int CardTable::HandTooltipSlots() const {
  if (!ShowTooltips) return 0;
  const bool briscola = Game == CardGame::Briscola;
  if (Mode == PlayerMode::FourPlayers) return briscola ? 3 : 10;
  const int sides = (ComputerInsteadOfYou || LearnMode) ? 2 : 1;
  // Briscola counts four slots a side when four cards make a trick or both hands are shown,
  // otherwise three: two sides give 8, one side with smaller tricks gives 3.
  const int lastSlot = !briscola ? 9 : (CardsPerTrick == 4 || sides == 2) ? 3 : 2;
  return sides * (lastSlot + 1);
}

bool CardTable::StockCardFaceUp() const { return Game == CardGame::Briscola || (Game == CardGame::Madrasso && DeckCut); }

std::string CardTable::StockCardName() const { return StockCardFaceUp() ? CardName(DeckOrder[0], Style()) : std::string{}; }

// Without a trump, Madrasso shows the word for none, while other games get an empty label without
// even the heading.
std::string CardTable::TrumpLabelText() const {
  const std::string head = TrumpWord + "\r";
  if (TrumpSuit >= 0 && TrumpSuit < 4) return head + SuitNames[TrumpSuit];
  if (Game == CardGame::Madrasso) return head + NoneWord;
  return {};
}

// An unknown name or an index outside 0 to 3 is ignored. DeclWords 0 to 2 name the ranks in
// declarations, and 3 precedes the missing suit.
void CardTable::SetLanguageWord(std::string_view name, int index, const std::string& word) {
  if (name == "TrumpWord") TrumpWord = word;
  else if (name == "NoneWord") NoneWord = word;
  else if (name == "OwnSideWord") OwnSideWord = word;
  else if (name == "OtherSideWord") OtherSideWord = word;
  else if (name == "DeclWords" && index >= 0 && index < 4) DeclWords[static_cast<std::size_t>(index)] = word;
}

}  // namespace corvane
