/*
 * Runs the patience game as a state machine fed with pixel positions. A press deals from the
 * stock, turns a hidden card or moves cards out of their place into the drag. A release then drops
 * them on a pile or foundation, or asks for a glide back, after which finishGlideBack() must
 * return them. Dragged cards belong to no place meanwhile. Each accepted drop overwrites the
 * single undo record, and busy_ stays set from the press until the release or the end of the
 * glide.
 */
#include "games/cards/solitaire/solitaire_rules.h"

#include <algorithm>
#include <cstdlib>

namespace solitaire {
namespace {

constexpr int kShufflePasses = 50;
constexpr int kShuffleSwaps = 10000;
constexpr int kFullFoundation = 13;
// Columns are 75 pixels apart and this reaches 37 to either side, so a corner matches one column
// at most: pile 1 takes x from 63 to 136, pile 2 from 138.
constexpr int kDropReachX = 37;
constexpr int kPileDropAbove = 25;
constexpr int kPileDropBelowTop = 95;  // beyond the pile's last card step
constexpr int kFoundationDropReach = 57;

Rect CardRect(Point corner) { return {corner.x, corner.y, kCardWidth, kCardHeight}; }
bool WithinReach(int value, int centre, int reach) { return value >= centre - reach && value < centre + reach; }

}  // namespace

DragRepaint DragRepaintFor(Point last, Point corner, int cardCount) {
  const int dx = std::abs(corner.x - last.x);
  const int dy = std::abs(corner.y - last.y);
  const int stackHeight = cardCount * kPileStep + (kCardHeight - kPileStep);
  DragRepaint repaint;
  // The test uses one card's size even for a taller stack. With dx at most 63 and dy at most 103,
  // the union for 13 cards is at most 127 by 375 and fits the drag surface.
  repaint.near = dx < kCardWidth && dy <= kCardHeight - 1;
  if (repaint.near) {
    repaint.unionRect = {std::min(last.x, corner.x), std::min(last.y, corner.y), dx + kCardWidth, dy + stackHeight};
  } else {
    repaint.oldRect = {last.x, last.y, kCardWidth, cardCount * kPileStep + kCardHeight};
    repaint.newRect = {corner.x, corner.y, kCardWidth, stackHeight};
  }
  return repaint;
}

SolitaireGame::SolitaireGame(shell::RandomSource& random) : random_(random) {
  for (int i = 1; i <= kPileCount; ++i) piles_[static_cast<std::size_t>(i - 1)].corner = PilePlace(i);
  for (int i = 1; i <= kFoundationCount; ++i) foundations_[static_cast<std::size_t>(i - 1)].corner = FoundationPlace(i);
  buildDeck();
  dealCards();
}

void SolitaireGame::buildDeck() {
  for (int n = 1; n <= kDeckSize; ++n) {
    // Card 14 gets suit 1 and rank 1. Entry 0 keeps rank 0, which the drop rules read under an
    // empty place.
    deck_[static_cast<std::size_t>(n)] = {(n - 1) / 13, (n - 1) % 13 + 1, kFaceUp};
    order_[static_cast<std::size_t>(n)] = n;
  }
}

void SolitaireGame::shuffle() {
  const auto draw = [this] { return static_cast<std::size_t>(random_.below(kDeckSize) + 1); };
  for (int pass = 0; pass < kShufflePasses; ++pass)
    for (std::size_t j = 1; j <= kDeckSize; ++j) std::swap(order_[j], order_[draw()]);
  for (int swap = 0; swap < kShuffleSwaps; ++swap) {
    // Drawn in its own statement, because C++ does not fix the order of argument evaluation; the
    // same random sequence thus gives the same shuffle.
    const std::size_t a = draw();
    std::swap(order_[a], order_[draw()]);
  }
}

// Refills the places from order_ without changing it, which is how a retry gets the same game. The
// piles take positions 1 to 28 and the stock the other 24, position 52 ending on top.
void SolitaireGame::dealCards() {
  std::size_t position = 1;
  for (int i = 1; i <= kPileCount; ++i) {
    Place& pile = piles_[static_cast<std::size_t>(i - 1)];
    pile.cards.clear();
    for (int k = 1; k <= i; ++k) {
      const int n = order_[position++];
      deck_[static_cast<std::size_t>(n)].face = k == i ? kFaceUp : kFaceDown;
      pile.cards.push_back(n);
    }
  }
  for (Place& f : foundations_) f.cards.clear();
  waste_.cards.clear();
  stock_.cards.clear();
  for (; position <= kDeckSize; ++position) {
    const int n = order_[position];
    deck_[static_cast<std::size_t>(n)].face = kFaceUp;
    stock_.cards.push_back(n);
  }
}

// The shuffle has to come before the deal, which reads order_. Cards still in a drag need no
// return, since the deal refills the places from that order.
Effects SolitaireGame::newDeal(bool shuffleFirst) {
  Effects effects{shell::CaptionEffect("")};
  if (shuffleFirst) shuffle();
  undoEnabled_ = false;
  dealCards();
  dragging_ = false;
  dragged_.clear();
  optionsEnabled_ = true;
  won_ = false;
  busy_ = false;
  return effects;
}

void SolitaireGame::setLayout(const std::vector<std::vector<int>>& piles, const std::vector<int>& stock,
                              const std::vector<int>& faceDown) {
  for (int n = 1; n <= kDeckSize; ++n) deck_[static_cast<std::size_t>(n)].face = kFaceUp;
  for (int n : faceDown) deck_[static_cast<std::size_t>(n)].face = kFaceDown;
  for (std::size_t i = 0; i < piles_.size(); ++i) piles_[i].cards = i < piles.size() ? piles[i] : std::vector<int>{};
  for (Place& f : foundations_) f.cards.clear();
  stock_.cards = stock;
  waste_.cards.clear();
  won_ = false;
  undoEnabled_ = false;
}

Place& SolitaireGame::placeOf(int code) {
  if (code >= 1 && code <= kPileCount) return piles_[static_cast<std::size_t>(code - 1)];
  if (code >= kFirstFoundationCode && code < kFirstFoundationCode + kFoundationCount)
    return foundations_[static_cast<std::size_t>(code - kFirstFoundationCode)];
  return waste_;
}

int SolitaireGame::fanStartFor(int count) const {
  // The fan shows the waste's last three cards, its entries counted from 1; a start below 1
  // would point at the empty entry 0.
  const int start = count >= 3 ? count - 2 : 1;
  return std::max(start, 1);
}

int SolitaireGame::fanStart() const {
  // Lifting the top card shortens the waste, which would shift the fan: 5 cards start it at 3, but
  // the 4 left would start it at 2. The start noted at the grab holds until the drag ends, and the
  // outer max covers a waste the grab has emptied.
  if (dragging_ && sourceKind_ == SourceKind::Waste) return std::max(std::min(fanStartAtGrab_, waste_.count()), 1);
  return fanStartFor(waste_.count());
}

Point SolitaireGame::wasteTopCorner() const {
  if (drawCount_ != 3 || waste_.cards.empty()) return waste_.corner;
  const int offset = std::clamp((waste_.count() - fanStart()) * kFanStep, 0, 2 * kFanStep);
  return {waste_.corner.x + offset, waste_.corner.y};
}

// The first area hit sets handled and ends the search, even if nothing changes there. busy_ is set
// even for a press on the bare table, so a release must follow to clear it; the options stay off
// until the next deal.
PressResult SolitaireGame::press(Point p) {
  if (won_ || dragging_) return {};
  busy_ = true;
  optionsEnabled_ = false;
  sourceKind_ = SourceKind::None;
  lastDrawn_ = p;
  bool handled = false;
  Change change = stockOrWastePress(p, handled);
  if (!handled) change = grabFromPile(p, handled);
  if (!handled) change = grabFromFoundation(p, handled);
  return {change, dragging_};
}

Change SolitaireGame::stockOrWastePress(Point p, bool& handled) {
  if (CardRect(stock_.corner).contains(p)) {
    handled = true;
    // Stock presses are not recorded, so the last move can no longer be taken back after one.
    undoEnabled_ = false;
    if (stock_.cards.empty()) {
      if (waste_.cards.empty()) return Change::Nothing;
      stock_.cards.assign(waste_.cards.rbegin(), waste_.cards.rend());
      waste_.cards.clear();
    } else if (drawCount_ == 1) {
      waste_.cards.push_back(stock_.cards.back());
      stock_.cards.pop_back();
    } else {
      const int taken = std::min(stock_.count(), 3);
      if (taken == 3) {
        groupCounter_ = 0;
        // Cards go over one at a time and so reverse: a stock ending 4, 8, 6 adds 6, 8, 4 to the
        // waste, with 4 on top.
        for (int k = 0; k < 3; ++k) {
          waste_.cards.push_back(stock_.cards.back());
          stock_.cards.pop_back();
        }
      } else {
        // One or two left: they keep their stock order, the stock's top ending on top.
        waste_.cards.insert(waste_.cards.end(), stock_.cards.begin(), stock_.cards.end());
        stock_.cards.clear();
      }
    }
    return Change::StockAndWaste;
  }
  const Point top = wasteTopCorner();
  if (!CardRect(top).contains(p)) return Change::Nothing;
  handled = true;
  if (waste_.cards.empty()) return Change::Nothing;
  fanStartAtGrab_ = fanStart();
  const int card = waste_.cards.back();
  waste_.cards.pop_back();
  if (drawCount_ == 3) ++groupCounter_;
  beginDrag({card}, kWasteCode, SourceKind::Waste, top, p);
  return Change::Waste;
}

Change SolitaireGame::grabFromPile(Point p, bool& handled) {
  for (int i = 1; i <= kPileCount; ++i) {
    Place& pile = piles_[static_cast<std::size_t>(i - 1)];
    const int below = p.y - pile.corner.y;
    const int count = pile.count();
    // The area tested is one step taller than the cards: 3 cards cover 132 pixels but claim 146.
    // The extra strip counts as handled and changes nothing.
    if (p.x < pile.corner.x || p.x >= pile.corner.x + kCardWidth || below < 0 ||
        below >= count * kPileStep + kCardHeight)
      continue;
    handled = true;
    if (count == 0 || below >= count * kPileStep + kCardHeight - kPileStep) return Change::Nothing;
    // Covered cards show 14 pixels each, and the clamp gives the rest to the top card: in a pile
    // of 3, below = 30 gives 2, and below = 100 gives 7, cut to 2.
    const int index = std::min(below / kPileStep, count - 1);  // 0-based, bottom first
    const int number = pile.cards[static_cast<std::size_t>(index)];
    CardRecord& record = deck_[static_cast<std::size_t>(number)];
    if (record.face == kFaceDown) {
      if (index != count - 1) return Change::Nothing;
      record.face = kFaceUp;
      // The undo record holds moves, not turned faces, so turning a card ends the undo.
      undoEnabled_ = false;
      return Change::Pile;
    }
    std::vector<int> taken(pile.cards.begin() + index, pile.cards.end());
    pile.cards.resize(static_cast<std::size_t>(index));
    beginDrag(std::move(taken), i, SourceKind::Tableau, {pile.corner.x, pile.corner.y + index * kPileStep}, p);
    return Change::Pile;
  }
  return Change::Nothing;
}

Change SolitaireGame::grabFromFoundation(Point p, bool& handled) {
  for (int i = 1; i <= kFoundationCount; ++i) {
    Place& f = foundations_[static_cast<std::size_t>(i - 1)];
    if (!CardRect(f.corner).contains(p)) continue;
    handled = true;
    if (f.cards.empty()) return Change::Nothing;
    const int card = f.cards.back();
    f.cards.pop_back();
    beginDrag({card}, i + kFirstFoundationCode - 1, SourceKind::Foundation, f.corner, p);
    return Change::Foundation;
  }
  return Change::Nothing;
}

// The caller must already have taken the cards out of their place. The corner is the bottom
// dragged card's, and the offset from it to the press lets release() work back from mouse to
// corner.
void SolitaireGame::beginDrag(std::vector<int> cards, int code, SourceKind kind, Point corner, Point press) {
  dragged_ = std::move(cards);
  sourceCode_ = code;
  sourceKind_ = kind;
  dragOrigin_ = corner;
  grabOffset_ = {press.x - corner.x, press.y - corner.y};
  lastDrawn_ = corner;
  dragging_ = true;
}

bool SolitaireGame::dropOnPile(Point corner, Effects& effects) {
  const CardRecord& bottom = card(dragged_.front());
  for (int i = 1; i <= kPileCount; ++i) {
    Place& pile = piles_[static_cast<std::size_t>(i - 1)];
    if (!WithinReach(corner.x, pile.corner.x, kDropReachX) || corner.y < pile.corner.y - kPileDropAbove ||
        corner.y > pile.corner.y + pile.count() * kPileStep + kPileDropBelowTop)
      continue;
    // An empty pile has top 0, and record 0 exists, so this read may precede the empty check.
    const CardRecord& top = card(pile.top());
    // A hidden top card takes nothing: it is turned first.
    const bool allowed = pile.cards.empty()
                             ? bottom.rank == 13
                             : top.face == kFaceUp && bottom.face == kFaceUp && bottom.colour() != top.colour() &&
                                   bottom.rank + 1 == top.rank;
    // No other pile is in reach, so a refusal ends the search. A red 6 passes on a black 7, as 6 +
    // 1 = 7.
    if (!allowed) return false;
    pile.cards.insert(pile.cards.end(), dragged_.begin(), dragged_.end());
    recordMove(i);
    if (sourceCode_ != i) effects.push_back(shell::SoundEffect(shell::SND_CLICK));
    return true;
  }
  return false;
}

bool SolitaireGame::dropOnFoundation(Point corner, Effects& effects) {
  if (dragged_.size() != 1) return false;
  const CardRecord& c = card(dragged_.front());
  for (int i = 1; i <= kFoundationCount; ++i) {
    Place& f = foundations_[static_cast<std::size_t>(i - 1)];
    if (!WithinReach(corner.x, f.corner.x, kDropReachX) || !WithinReach(corner.y, f.corner.y, kFoundationDropReach))
      continue;
    // Foundation i takes suit i - 1, so diamonds go on the first. An empty one reads as rank 0,
    // which admits just the ace, 1 = 0 + 1.
    if (c.face != kFaceUp || c.suit + 1 != i || c.rank != card(f.top()).rank + 1) return false;
    f.cards.push_back(dragged_.front());
    recordMove(i + kFirstFoundationCode - 1);
    if (sourceKind_ != SourceKind::Foundation) effects.push_back(shell::SoundEffect(shell::SND_CLICK));
    return true;
  }
  return false;
}

void SolitaireGame::recordMove(int target) {
  // Filled before dragged_ is cleared and before release() can reset a counter of 3, so undo()
  // gets the value held at the drop.
  undo_ = {static_cast<int>(dragged_.size()), sourceCode_, target, groupCounter_};
  undoEnabled_ = true;
  dragging_ = false;
  dragged_.clear();
}

void SolitaireGame::checkWin(Effects& effects) {
  if (won_) return;
  for (const Place& f : foundations_)
    if (f.count() != kFullFoundation) return;
  won_ = true;
  undoEnabled_ = false;
  effects.push_back(shell::CaptionEffect(":-)"));
  effects.push_back(shell::SoundEffect(shell::SND_OVATION));
}

ReleaseResult SolitaireGame::release(Point p) {
  ReleaseResult result;
  if (won_ || !dragging_) {
    busy_ = false;
    return result;
  }
  const Point corner{p.x - grabOffset_.x, p.y - grabOffset_.y};
  const bool fromWaste = sourceKind_ == SourceKind::Waste;
  result.dropped = dropOnPile(corner, result.effects);
  if (!result.dropped) {
    result.dropped = dropOnFoundation(corner, result.effects);
    checkWin(result.effects);
  }
  if (result.dropped && fromWaste && groupCounter_ == 3) groupCounter_ = 0;
  if (!result.dropped) {
    result.glideBack = true;
    result.from = lastDrawn_;
    result.to = dragOrigin_;
    // The glide passes card corners, not mouse points, so the offset that drawing subtracts must
    // be zero.
    grabOffset_ = {0, 0};
    return result;  // busy until the glide has ended
  }
  busy_ = false;
  return result;
}

// Appends the cards to the place they came from, in their old order, and takes back the waste
// count. An earlier undo record stays usable, since the places are as they were before the grab.
void SolitaireGame::finishGlideBack() {
  if (!dragging_) return;
  Place& source = placeOf(sourceCode_);
  source.cards.insert(source.cards.end(), dragged_.begin(), dragged_.end());
  if (sourceKind_ == SourceKind::Waste && drawCount_ == 3 && groupCounter_ > 0) --groupCounter_;
  dragging_ = false;
  dragged_.clear();
  busy_ = false;
}

Effects SolitaireGame::undo() {
  if (!undoEnabled_ || dragging_) return {};
  Place& target = placeOf(undo_.target);
  Place& source = placeOf(undo_.source);
  const auto from = target.cards.end() - std::min(undo_.count, target.count());
  const std::vector<int> moved(from, target.cards.end());  // source and target may be one pile
  target.cards.erase(from, target.cards.end());
  source.cards.insert(source.cards.end(), moved.begin(), moved.end());
  groupCounter_ = undo_.groupCounter;
  // For the third waste card the saved counter is 3, and this makes it 2, its value before the
  // grab.
  if (undo_.source == kWasteCode && drawCount_ == 3 && groupCounter_ > 0) --groupCounter_;
  undoEnabled_ = false;
  return {};
}

}  // namespace solitaire
