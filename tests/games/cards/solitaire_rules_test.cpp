// Solitaire's model played through the mouse's press and release: the deal and its replay,
// what each place accepts, the stock in both draw counts, the draw-three fan, undo, the win,
// and many random games that must never break a rule.
#include "games/cards/solitaire/solitaire_rules.h"

#include "solitaire_test_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace solitaire {
namespace {

using namespace solitaire_test;

// Plays the solitaire model without a window: a test sets up a game from a seed or with setLayout,
// presses at a point, releases over a place and compares the whole position. A card is a number
// from 1 to 52, suit * 13 + rank, so the Three of hearts is 1 * 13 + 3 = 16. Every press needs its
// release, and a refused drag also needs finishGlideBack before the cards are home again. Take
// copies a position for comparing, while ExpectSound checks the rules that hold in any position,
// which the random games use after each step.
int Card(int suit, int rank) { return suit * 13 + rank; }
// The order matters: suit s belongs on foundation s + 1, and the two red suits come before the two
// black ones.
constexpr int kDiamonds = 0, kHearts = 1, kClubs = 2, kSpades = 3;

// Holds the cards of each place, always in the same order, and the face of each card. A card being
// dragged is in none of the places, so a snapshot taken in mid-drag differs from the one before
// it.
struct Snapshot {
  std::vector<std::vector<int>> places;
  std::vector<int> faces;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};
Snapshot Take(const SolitaireGame& g) {
  Snapshot s;
  for (int i = 1; i <= kPileCount; ++i) s.places.push_back(g.pile(i).cards);
  for (int i = 1; i <= kFoundationCount; ++i) s.places.push_back(g.foundation(i).cards);
  s.places.push_back(g.stock().cards);
  s.places.push_back(g.waste().cards);
  // Cards are numbered from 1, so the loop runs up to and including kDeckSize.
  for (int n = 1; n <= kDeckSize; ++n) s.faces.push_back(g.card(n).face);
  return s;
}

TEST(SolitaireDeal, AFixedSeedDealsAFixedGameAndRetryDealsItAgain) {
  // Two sources with the same seed, since a shared one would have moved on by the second deal.
  shell::RandomSource a(11), b(11);
  SolitaireGame first(a), second(b);
  first.newDeal(true);
  second.newDeal(true);
  EXPECT_EQ(Take(first), Take(second));
  for (int i = 1; i <= kPileCount; ++i) {
    // Pile i gets i cards and only its last one is face up. The seven piles take 1 + 2 + ... + 7 =
    // 28 cards, which leaves the 24 in the stock.
    ASSERT_EQ(first.pile(i).count(), i);
    for (int k = 0; k < i; ++k) EXPECT_EQ(first.card(first.pile(i).cards[k]).face, k == i - 1 ? kFaceUp : kFaceDown);
  }
  EXPECT_EQ(first.stock().count(), 24);
  // deckOrder counts from 1, so entry 52 is the last card of the deck and the first to be drawn.
  EXPECT_EQ(first.stock().top(), first.deckOrder()[52]);
  const Snapshot dealt = Take(first);
  // This move and the stock press lead away from the deal, so that newDeal(false) has something to
  // restore. The int is a throwaway that lives until the call ends.
  PlayOneMove(first, *std::make_unique<int>(0));
  first.press(StockPoint());
  first.release(StockPoint());
  const auto effects = first.newDeal(false);
  EXPECT_EQ(Take(first), dealt);
  EXPECT_EQ(effects, Effects{shell::CaptionEffect("")});
  EXPECT_TRUE(first.optionsEnabled());
  // With true the source, which has moved on since the first deal, gives a new order.
  first.newDeal(true);
  EXPECT_NE(Take(first), dealt);
}

// Two piles and a foundation laid out by hand, and one drag each.
struct DropCase {
  const char* what;
  std::vector<int> source;  // pile 1, all face up
  int takeFrom;             // index in pile 1
  std::vector<int> target;  // pile 2, all face up
  int foundationCards;      // cards already on the target foundation (Ace up, of the suit)
  int targetPile;           // 0: the foundation below
  int foundation;
  bool dropped;
};

TEST(SolitaireDrops, EachPlaceTakesOnlyWhatTheRulesAllow) {
  // In the last case the Two of hearts alone would fit on its Ace; it is refused because a second
  // card lies on it.
  const DropCase cases[] = {
      {"a King on an empty pile", {Card(kClubs, 13)}, 0, {}, 0, 2, 0, true},
      {"a Queen on an empty pile", {Card(kClubs, 12)}, 0, {}, 0, 2, 0, false},
      {"a red Nine on a black Ten", {Card(kHearts, 9)}, 0, {Card(kSpades, 10)}, 0, 2, 0, true},
      {"a black Nine on a black Ten", {Card(kClubs, 9)}, 0, {Card(kSpades, 10)}, 0, 2, 0, false},
      {"a red Eight on a black Ten", {Card(kHearts, 8)}, 0, {Card(kSpades, 10)}, 0, 2, 0, false},
      {"a run of two on a King", {Card(kHearts, 12), Card(kClubs, 11)}, 0, {Card(kSpades, 13)}, 0, 2, 0, true},
      {"an Ace on its own foundation", {Card(kHearts, 1)}, 0, {}, 0, 0, 2, true},
      {"an Ace on another suit's foundation", {Card(kHearts, 1)}, 0, {}, 0, 0, 3, false},
      {"a Two on its Ace", {Card(kSpades, 2)}, 0, {}, 1, 0, 4, true},
      {"a Three on its Ace", {Card(kSpades, 3)}, 0, {}, 1, 0, 4, false},
      {"two cards on a foundation", {Card(kHearts, 2), Card(kClubs, 1)}, 0, {}, 1, 0, 2, false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.what);
    SolitaireGame g;
    g.setLayout({c.source, c.target}, {}, {});
    // Cases that aim at a pile have foundation 0 and so suit -1, which is never used because their
    // foundationCards is 0.
    const int suit = c.foundation - 1;
    // Foundation cards come from pile 3 so that the layout holds them legally.
    for (int r = 1; r <= c.foundationCards; ++r) {
      g.setLayout({c.source, c.target, {Card(suit, r)}}, {}, {});
      g.press(PileTopPoint(g, 3));
      ASSERT_TRUE(ReleaseOnFoundation(g, c.foundation).dropped);
    }
    const Snapshot before = Take(g);
    g.press(PileCardPoint(g, 1, c.takeFrom));
    ASSERT_TRUE(g.dragging());
    // A press takes the card and all that lie on it: two cards taken from index 0 make a drag of 2
    // - 0 = 2.
    ASSERT_EQ(g.dragged().size(), c.source.size() - c.takeFrom);
    const ReleaseResult r = c.targetPile ? ReleaseOnPile(g, c.targetPile) : ReleaseOnFoundation(g, c.foundation);
    EXPECT_EQ(r.dropped, c.dropped);
    // A real drag ends in exactly one of two ways, dropped or gliding back.
    EXPECT_EQ(r.glideBack, !c.dropped);
    if (c.dropped) { EXPECT_TRUE(g.undoEnabled()); }
    if (!c.dropped) {
      EXPECT_EQ(r.to, g.pile(1).corner) << "glides home to the pile it came from";
      // Until this call the refused cards are still on their way and the game is busy, so only
      // afterwards can the position equal the one before.
      g.finishGlideBack();
      EXPECT_EQ(Take(g), before);
      EXPECT_FALSE(g.busy());
    } else {
      EXPECT_EQ(r.effects, Effects{shell::SoundEffect(shell::SND_CLICK)});
      // One undo takes back the whole run and then switches itself off, so there is no second step
      // back.
      g.undo();
      EXPECT_EQ(Take(g), before) << "undo restores exactly";
      EXPECT_FALSE(g.undoEnabled());
    }
  }
}

TEST(SolitaireDrops, PressesThatTakeNothingChangeNothing) {
  SolitaireGame g;
  g.newDeal(true);
  const Snapshot dealt = Take(g);
  const Point pile7 = g.pile(7).corner;
  // The first point adds up to the corner plus 6 * kPileStep + kCardHeight + 4: the seventh card
  // starts six steps down, and the point is 4 pixels below its lower edge.
  const Point presses[] = {
      {pile7.x + 10, pile7.y + 7 * kPileStep + kCardHeight - kPileStep + 4},  // just below the top card
      {pile7.x + 10, pile7.y + 5},                                            // a hidden card under others
      {630, 450},                                                             // beside every place
      {g.foundation(1).corner.x + 5, g.foundation(1).corner.y + 5},           // an empty foundation
  };
  for (const Point p : presses) {
    const PressResult pr = g.press(p);
    EXPECT_FALSE(pr.dragStarted);
    EXPECT_FALSE(g.optionsEnabled()) << "any press closes the options";
    // The release comes although nothing was picked up, and must then report neither a drop nor a
    // glide, so that a caller can pass on every release.
    const ReleaseResult r = ReleaseOnFoundation(g, 1);
    EXPECT_FALSE(r.dropped);
    EXPECT_FALSE(r.glideBack);
    EXPECT_EQ(Take(g), dealt);
  }
}

TEST(SolitaireDrops, DroppingBackOntoTheSamePileIsAMoveWithoutSound) {
  SolitaireGame g;
  g.setLayout({std::vector<int>{Card(kSpades, 10), Card(kHearts, 9)}}, {}, {});
  g.press(PileTopPoint(g, 1));
  // The grab offset is where in the card the mouse took hold. Added to a corner, it gives the
  // mouse point that puts the dragged card at that corner.
  const Point o = g.grabOffset();
  // Over the place it came from: the pile's top is the Ten it lay on.
  const ReleaseResult r = g.release({g.pile(1).corner.x + o.x, g.pile(1).corner.y + kPileStep + o.y});
  EXPECT_TRUE(r.dropped);
  EXPECT_TRUE(r.effects.empty());
  // The position is as before, and still the drop counts as a move that can be undone.
  EXPECT_TRUE(g.undoEnabled());
}

TEST(SolitaireDrops, AHiddenTopCardTurnsAndTakesNoCardsOnIt) {
  SolitaireGame g;
  // The third argument of setLayout lists the cards that lie face down.
  g.setLayout({{Card(kSpades, 10)}, {Card(kHearts, 9)}}, {}, {Card(kSpades, 10)});
  g.press(PileTopPoint(g, 2));
  EXPECT_FALSE(ReleaseOnPile(g, 1).dropped) << "a hidden Ten takes no Nine";
  g.finishGlideBack();
  // A press on a hidden top card only turns it over: no drag starts, and the turn cannot be
  // undone.
  const PressResult turned = g.press(PileTopPoint(g, 1));
  EXPECT_EQ(turned.change, Change::Pile);
  EXPECT_FALSE(turned.dragStarted);
  EXPECT_EQ(g.card(Card(kSpades, 10)).face, kFaceUp);
  EXPECT_FALSE(g.undoEnabled());
}

// The press does the drawing; the release follows because the model is fed whole clicks.
void PressStock(SolitaireGame& g) {
  g.press(StockPoint());
  g.release(StockPoint());
}

TEST(SolitaireStock, DrawOneTurnsTheWasteOverWhenEmpty) {
  SolitaireGame g;
  // Places list their cards from bottom to top, so 3 is the stock's top and is drawn first.
  g.setLayout({}, {1, 2, 3}, {});
  PressStock(g);
  PressStock(g);
  EXPECT_EQ(g.waste().cards, (std::vector<int>{3, 2}));
  PressStock(g);
  EXPECT_TRUE(g.stock().cards.empty());
  EXPECT_EQ(g.stock().count(), 0);
  EXPECT_EQ(g.waste().cards, (std::vector<int>{3, 2, 1}));
  // The stock is empty now, so this press only turns the waste over and draws nothing. The waste
  // 3, 2, 1 goes back reversed as 1, 2, 3, with 3 on top again.
  PressStock(g);
  EXPECT_TRUE(g.waste().cards.empty());
  EXPECT_EQ(g.stock().cards, (std::vector<int>{1, 2, 3}));
  PressStock(g);
  EXPECT_EQ(g.waste().cards, (std::vector<int>{3})) << "the card drawn first comes first again";
}

TEST(SolitaireStock, DrawThreeTakesThreeOrWhatIsLeft) {
  SolitaireGame g;
  g.setDrawCount(3);
  g.setLayout({}, {1, 2, 3, 4, 5}, {});
  PressStock(g);
  EXPECT_EQ(g.waste().cards, (std::vector<int>{5, 4, 3}));
  EXPECT_EQ(g.groupCounter(), 0);
  // Only 1 and 2 are left. A full group is turned over card by card, 5, 4, 3, but a short one
  // keeps the stock's order, so 2 ends on top.
  PressStock(g);
  EXPECT_EQ(g.waste().cards, (std::vector<int>{5, 4, 3, 1, 2})) << "the stock's top ends on top";
  EXPECT_TRUE(g.stock().cards.empty());
}

TEST(SolitaireStock, AStockPressDisablesUndoAndAnEmptyOneMovesNothing) {
  SolitaireGame g;
  // The single stock card is the Ace of hearts, so that once it is on its foundation both stock
  // and waste are empty.
  g.setLayout({std::vector<int>{Card(kClubs, 13)}}, {Card(kHearts, 1)}, {});
  g.press(PileTopPoint(g, 1));
  ASSERT_TRUE(ReleaseOnPile(g, 2).dropped);
  ASSERT_TRUE(g.undoEnabled());
  PressStock(g);
  EXPECT_FALSE(g.undoEnabled());
  g.press(WasteTopPoint(g));
  ASSERT_TRUE(ReleaseOnFoundation(g, 2).dropped);
  ASSERT_TRUE(g.undoEnabled());
  const Snapshot before = Take(g);
  // With nothing to draw or turn over the press reports no change, and yet it switches undo off
  // like any other stock press.
  EXPECT_EQ(g.press(StockPoint()).change, Change::Nothing);
  g.release(StockPoint());
  EXPECT_FALSE(g.undoEnabled());
  EXPECT_EQ(Take(g), before);
}

// Draw three from a stock of Aces and Twos, taking cards to the foundations: the fan starts
// at entry 1 or later, and the card under the press is the one taken.
TEST(SolitaireFan, TheCardDrawnUnderThePressIsTheCardTaken) {
  // The first press draws the Aces of diamonds, hearts and spades, with spades on top, and all
  // three can go to their foundations. After two presses the Two of diamonds is on top and after
  // three the Two of hearts; both are refused, which tests the glide back.
  const std::vector<int> stock = {Card(kHearts, 2), Card(kDiamonds, 2), Card(kClubs, 1), Card(kSpades, 2),
                                  Card(kSpades, 1), Card(kHearts, 1), Card(kDiamonds, 1)};
  std::set<std::pair<int, int>> seen;  // (group counter, waste count) pressed on
  for (int presses = 1; presses <= 3; ++presses) {
    for (int takes = 0; takes <= 4; ++takes) {
      SolitaireGame g;
      g.setDrawCount(3);
      g.setLayout({}, stock, {});
      for (int s = 0; s < presses; ++s) PressStock(g);
      // Each pass takes one card off the waste and so uncovers the next, and the fan is checked
      // again at every count.
      for (int t = 0; t < takes && !g.waste().cards.empty(); ++t) {
        SCOPED_TRACE(testing::Message() << presses << " presses, take " << t);
        ASSERT_GE(g.fanStart(), 1);
        const int top = g.waste().top();
        const int n = g.waste().count();
        seen.insert({g.groupCounter(), n});
        const Point corner = g.wasteTopCorner();
        // The fan's first card lies at the waste's place and each later one kFanStep further
        // right: with three cards and a fan starting at entry 1, the top one is two steps over.
        EXPECT_EQ(corner.x, kWastePlace.x + (n - g.fanStart()) * kFanStep);
        g.press(WasteTopPoint(g));
        ASSERT_TRUE(g.dragging());
        EXPECT_EQ(g.dragged(), std::vector<int>{top});
        // Asked again while the top card is in the hand, since the start of the fan must not fall
        // below 1 then either.
        EXPECT_GE(g.fanStart(), 1);
        EXPECT_EQ(g.grabOffset(), (Point{8, 50}));
        const ReleaseResult r = ReleaseOnFoundation(g, g.card(top).suit + 1);
        if (r.glideBack) {
          EXPECT_EQ(r.to, corner) << "a refused waste card glides to where it was drawn";
          g.finishGlideBack();
          EXPECT_EQ(g.wasteTopCorner(), corner);
          // The refused card is on top again, so another try would only repeat this one.
          break;
        }
      }
    }
  }
  // The checks above run only for states the loop reaches. These pairs prove that it met a full
  // group of three, then two cards with one taken, then one card with two taken.
  for (const auto& state : {std::pair{1, 2}, std::pair{2, 1}, std::pair{0, 3}})
    EXPECT_TRUE(seen.count(state)) << state.first << ", " << state.second;
}

TEST(SolitaireWin, TheFiftySecondCardWinsAndFurtherPressesAreIgnored) {
  SolitaireGame g;
  // Each pile holds one suit from the King at the bottom to the Ace on top, so the cards can go up
  // rank by rank without any other move.
  std::vector<std::vector<int>> piles(4);
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 13; rank >= 1; --rank) piles[suit].push_back(Card(suit, rank));
  g.setLayout(piles, {}, {});
  Effects last;
  for (int rank = 1; rank <= 13; ++rank)
    for (int suit = 0; suit < 4; ++suit) {
      EXPECT_FALSE(g.won());
      g.press(PileTopPoint(g, suit + 1));
      const ReleaseResult r = ReleaseOnFoundation(g, suit + 1);
      ASSERT_TRUE(r.dropped);
      last = r.effects;
    }
  EXPECT_TRUE(g.won());
  // The order counts too: the drop's own click first, then the caption, then the ovation.
  EXPECT_EQ(last, (Effects{shell::SoundEffect(shell::SND_CLICK), shell::CaptionEffect(":-)"),
                           shell::SoundEffect(shell::SND_OVATION)}));
  EXPECT_FALSE(g.undoEnabled());
  const Snapshot won = Take(g);
  // A foundation's top card can be picked up during play, but a won game starts no drag.
  EXPECT_FALSE(g.press({g.foundation(1).corner.x + 5, g.foundation(1).corner.y + 5}).dragStarted);
  EXPECT_EQ(Take(g), won);
  g.newDeal(false);
  EXPECT_FALSE(g.won());
}

// A deal the greedy player below wins from its fixed seed, replayed move by move.
TEST(SolitaireWin, AWholeGameFromAFixedSeedIsWon) {
  int wins = 0;
  int firstWin = 0;
  // Looks for the first seed that the player wins and stops there, so wins is 0 or 1 at the end.
  for (std::uint32_t seed = 1; seed <= 60 && !firstWin; ++seed) {
    shell::RandomSource random(seed);
    SolitaireGame g(random);
    g.newDeal(true);
    if (PlayToTheEnd(g)) {
      ++wins;
      firstWin = static_cast<int>(seed);
    }
  }
  ASSERT_GT(wins, 0);
  // A fresh source with the winning seed deals the same cards, and the same play must win once
  // more.
  shell::RandomSource random(static_cast<std::uint32_t>(firstWin));
  SolitaireGame g(random);
  g.newDeal(true);
  EXPECT_TRUE(PlayToTheEnd(g));
  for (int i = 1; i <= kFoundationCount; ++i) EXPECT_EQ(g.foundation(i).count(), 13);
}

// The rules every position keeps, whatever is played.
void ExpectSound(const SolitaireGame& g) {
  // A multiset keeps doubles: 52 entries here and 52 different ones in the set below mean that no
  // card is lost and none is there twice.
  std::multiset<int> all;
  const auto add = [&](const Place& p) { all.insert(p.cards.begin(), p.cards.end()); };
  for (int i = 1; i <= kPileCount; ++i) add(g.pile(i));
  for (int i = 1; i <= kFoundationCount; ++i) add(g.foundation(i));
  add(g.stock());
  add(g.waste());
  // Cards in the hand have left their place and must be counted separately.
  all.insert(g.dragged().begin(), g.dragged().end());
  ASSERT_EQ(all.size(), 52u);
  ASSERT_EQ(std::set<int>(all.begin(), all.end()).size(), 52u);
  for (int i = 1; i <= kFoundationCount; ++i) {
    const auto& cards = g.foundation(i).cards;
    for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
      ASSERT_EQ(g.card(cards[k]).suit, i - 1);
      // Entry k has rank k + 1, so a foundation runs from the Ace up without gaps.
      ASSERT_EQ(g.card(cards[k]).rank, k + 1);
    }
  }
  for (int i = 1; i <= kPileCount; ++i) {
    const auto& cards = g.pile(i).cards;
    const int low = LowestFaceUp(g, i);
    // A negative result means that no card in the pile is face up, so there is no run to check.
    if (low < 0) continue;
    for (int k = low + 1; k < static_cast<int>(cards.size()); ++k) {
      ASSERT_EQ(g.card(cards[k]).face, kFaceUp);
      ASSERT_NE(g.card(cards[k]).colour(), g.card(cards[k - 1]).colour());
      // From the lowest open card on, each card is one rank below the card it lies on and of the
      // other colour: a Nine on a Ten gives 9 + 1 = 10.
      ASSERT_EQ(g.card(cards[k]).rank + 1, g.card(cards[k - 1]).rank);
    }
  }
  if (g.drawCount() == 3) { ASSERT_GE(g.fanStart(), 1); }
}

TEST(SolitaireRandomPlay, ManySeedsNeverBreakARule) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    // Deal and moves have separate sources, both derived from the seed, so the moves drawn cannot
    // change the deal and a failing seed can be played again.
    shell::RandomSource deal(seed), moves(seed * 7 + 1);
    SolitaireGame g(deal);
    // Odd seeds draw one card and even seeds three, which gives twenty games of each.
    g.setDrawCount(seed % 2 ? 1 : 3);
    g.newDeal(true);
    for (int step = 0; step < 400 && !g.won(); ++step) {
      // 0 presses the stock, 1 undoes, and the other eight values in ten make a drag.
      const int what = moves.below(10);
      if (what == 0) {
        PressStock(g);
      } else if (what == 1) {
        g.undo();
      } else {
        // Pick something up anywhere and let it go over a random place.
        const int from = moves.below(kPileCount + 2);
        Point at;
        if (from == kPileCount) {
          at = WasteTopPoint(g);
        } else if (from == kPileCount + 1) {
          const Point c = g.foundation(moves.below(4) + 1).corner;
          at = {c.x + 20, c.y + 20};
        } else {
          const int pile = from + 1;
          // LowestFaceUp can be negative, which is raised to 0. An empty pile then asks for
          // below(1), never below(0), and gives index 0; with 6 cards open from index 3 the choice
          // is 3 to 5.
          const int low = std::max(LowestFaceUp(g, pile), 0);
          at = PileCardPoint(g, pile, low + moves.below(std::max(g.pile(pile).count() - low, 1)));
        }
        g.press(at);
        // With seven piles, 0 to 6 mean piles 1 to 7 and 7 to 10 mean foundations 1 to 4, as 7 - 7
        // + 1 = 1.
        const int to = moves.below(kPileCount + kFoundationCount);
        Settle(g, to < kPileCount ? ReleaseOnPile(g, to + 1) : ReleaseOnFoundation(g, to - kPileCount + 1));
      }
      ASSERT_FALSE(g.dragging());
      ExpectSound(g);
      // A failed ASSERT inside ExpectSound leaves only that function, so the test has to stop
      // itself here.
      if (HasFatalFailure()) return;
    }
  }
}

TEST(SolitaireDrag, ADiagonalDragOfThirteenRepaintsOnlyTheUnion) {
  // The move is 63 across and 103 down, each one pixel short of a card of 64 by 104. The union is
  // 63 + 64 = 127 wide and 103 + 272 = 375 high, where 272 is one card and twelve steps of 14.
  const DragRepaint near = DragRepaintFor({100, 164}, {163, 267}, 13);
  EXPECT_TRUE(near.near);
  EXPECT_EQ(near.unionRect, (Rect{100, 164, 127, 375}));
  EXPECT_LE(near.unionRect.width, kDragSurfaceWidth);
  EXPECT_LE(near.unionRect.height, kDragSurfaceHeight);
  // A move of 64 across is a full card's width, so old and new places no longer overlap and are
  // repainted as two rectangles.
  const DragRepaint far = DragRepaintFor({100, 164}, {164, 164}, 1);
  EXPECT_FALSE(far.near);
  EXPECT_EQ(far.oldRect, (Rect{100, 164, 64, 118}));
  EXPECT_EQ(far.newRect, (Rect{164, 164, 64, 104}));
}

}  // namespace
}  // namespace solitaire
