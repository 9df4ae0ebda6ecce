/*
 * Chooses moves by a fixed priority and makes them only through press and release, so a game here
 * exercises the same input path as a mouse. The helpers judge a fit from the records first, and
 * the drop's own result then decides whether the move counted. PlayToTheEnd owns the idle counter
 * that PlayOneMove resets on progress and raises on each stock press, so it must survive from call
 * to call.
 */
#include "solitaire_test_player.h"

namespace solitaire_test {

using solitaire::kFaceUp;

int LowestFaceUp(const SolitaireGame& g, int pile) {
  const auto& cards = g.pile(pile).cards;
  for (int k = 0; k < static_cast<int>(cards.size()); ++k)
    if (g.card(cards[static_cast<std::size_t>(k)]).face == kFaceUp) return k;
  return -1;
}

namespace {

bool FitsFoundation(const SolitaireGame& g, int card) {
  const auto& c = g.card(card);
  // No case for an empty foundation: an Ace fits there only because the record read for its top
  // has rank 0.
  return c.rank == g.card(g.foundation(c.suit + 1).top()).rank + 1;
}

bool FitsPile(const SolitaireGame& g, int card, int pile) {
  const auto& c = g.card(card);
  const auto& p = g.pile(pile);
  if (p.cards.empty()) return c.rank == 13;
  const auto& top = g.card(p.top());
  return top.face == kFaceUp && top.colour() != c.colour() && top.rank == c.rank + 1;
}

bool TryTop(SolitaireGame& g, Point at, int card) {
  if (!card || !FitsFoundation(g, card)) return false;
  // The press must come first, since the release point is worked out from grabOffset().
  g.press(at);
  return Settle(g, ReleaseOnFoundation(g, g.card(card).suit + 1)).dropped;
}

}  // namespace

bool PlayOneMove(SolitaireGame& g, int& idle) {
  if (g.drawCount() == 1 && !g.waste().cards.empty() && TryTop(g, WasteTopPoint(g), g.waste().top())) return idle = 0, true;
  for (int i = 1; i <= solitaire::kPileCount; ++i) {
    const int top = g.pile(i).top();
    if (top && g.card(top).face == kFaceUp && TryTop(g, PileTopPoint(g, i), top)) return idle = 0, true;
  }
  for (int i = 1; i <= solitaire::kPileCount; ++i) {
    const int top = g.pile(i).top();
    if (top && g.card(top).face != kFaceUp) {
      g.press(PileTopPoint(g, i));
      g.release(PileTopPoint(g, i));
      return idle = 0, true;
    }
  }
  for (int i = 1; i <= solitaire::kPileCount; ++i) {
    const int k = LowestFaceUp(g, i);
    if (k < 0) continue;
    const int card = g.pile(i).cards[static_cast<std::size_t>(k)];
    // Otherwise it could hop between empty piles for ever, each hop resetting idle.
    if (k == 0 && g.card(card).rank == 13) continue;  // a King already heading a pile stays
    for (int j = 1; j <= solitaire::kPileCount; ++j) {
      if (j == i || !FitsPile(g, card, j)) continue;
      g.press(PileCardPoint(g, i, k));
      if (Settle(g, ReleaseOnPile(g, j)).dropped) return idle = 0, true;
    }
  }
  if (!g.waste().cards.empty()) {
    const int card = g.waste().top();
    for (int j = 1; j <= solitaire::kPileCount; ++j) {
      if (!FitsPile(g, card, j)) continue;
      g.press(WasteTopPoint(g));
      if (Settle(g, ReleaseOnPile(g, j)).dropped) return idle = 0, true;
    }
  }
  if (g.stock().cards.empty() && g.waste().cards.empty()) return false;
  // Only stock presses count here, so kDeckSize + 2 of them in a row without another move means
  // stuck.
  if (++idle > solitaire::kDeckSize + 2) return false;
  g.press(StockPoint());
  g.release(StockPoint());
  return true;
}

bool PlayToTheEnd(SolitaireGame& g) {
  int idle = 0;
  // The cap ends the loop even if moves keep resetting idle.
  for (int step = 0; step < 5000 && !g.won(); ++step)
    if (!PlayOneMove(g, idle)) break;
  return g.won();
}

}  // namespace solitaire_test
