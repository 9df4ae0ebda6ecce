#pragma once
// Plays Solitaire through the model's press and release, as the mouse would: picking cards up
// at their drawn places and letting go over the target's place.
#include "games/cards/solitaire/solitaire_rules.h"

#include <vector>

namespace solitaire_test {

using solitaire::Point;
using solitaire::SolitaireGame;

// A point inside the card at index k (0 = bottom) of tableau pile i.
inline Point PileCardPoint(const SolitaireGame& g, int pile, int k) {
  const Point c = g.pile(pile).corner;
  return {c.x + 10, c.y + k * solitaire::kPileStep + 5};
}
inline Point PileTopPoint(const SolitaireGame& g, int pile) {
  return PileCardPoint(g, pile, std::max(g.pile(pile).count() - 1, 0));
}
inline Point StockPoint() { return {solitaire::kStockPlace.x + 20, solitaire::kStockPlace.y + 40}; }
inline Point WasteTopPoint(const SolitaireGame& g) {
  const Point c = g.wasteTopCorner();
  return {c.x + 8, c.y + 50};
}

// Lets the dragged cards go with their bottom card's corner at the target's next place.
inline solitaire::ReleaseResult ReleaseOnPile(SolitaireGame& g, int pile) {
  const Point c = g.pile(pile).corner;
  const Point o = g.grabOffset();
  return g.release({c.x + o.x, c.y + g.pile(pile).count() * solitaire::kPileStep + o.y});
}
inline solitaire::ReleaseResult ReleaseOnFoundation(SolitaireGame& g, int foundation) {
  const Point c = g.foundation(foundation).corner;
  const Point o = g.grabOffset();
  return g.release({c.x + o.x, c.y + o.y});
}
// Releases, and lets a refused drop glide home at once.
inline solitaire::ReleaseResult Settle(SolitaireGame& g, solitaire::ReleaseResult r) {
  if (r.glideBack) g.finishGlideBack();
  return r;
}

// The index of the lowest face-up card of a pile, or -1 when it holds none.
int LowestFaceUp(const SolitaireGame& g, int pile);
// One sensible move in draw one (foundations first, then uncovering, then the waste, then
// the stock); false when a whole turn of the stock brought nothing new.
bool PlayOneMove(SolitaireGame& g, int& idleStockPresses);
// Plays until won or stuck; true when won.
bool PlayToTheEnd(SolitaireGame& g);

}  // namespace solitaire_test
