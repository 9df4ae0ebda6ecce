// The Tressette cascade. Terms: a high card is a Two or a Three (Strength 8 or more), a low
// card Four to King (Strength 6 or less); "takes" is BeatsCurrentBest, false for every card
// when leading; "beats" between two named cards is CardBeats. The end position is 18 tricks
// done with the stock empty: A and B are our last two cards, X and Y the opponent's.
// Totals are in thirds: 3 x the match score + the hand's points.
#include "games/cards/corvane/corvane_tressette_player.h"

#include "games/cards/corvane/corvane_cascade.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

// Picks one card for the side to move, as a slot number in its ten-card hand. AnalyseTressette
// first condenses the table into per-suit counts, strongest cards and flags; the cascade object
// keeps that result unchanged and its rules read both the analysis and the table. Run tries the
// rules by number, skipping those that do not suit the number of cards on the table, and stops at
// the first one that names a slot. An unplayable pick is exchanged for a random legal card, and
// the guard then has the last word. The order of the rules is therefore part of their meaning:
// many rely on earlier ones having found nothing.
constexpr int kAce = 0, kTwo = 1, kThree = 2, kJack = 7;

bool High(const CardTable& t, Card c) { return IsCard(c) && t.Strength[c] >= 8; }

// The slot of the hand starting at base that holds the card, or kNoSlot.
int SlotOf(const CardTable& t, int base, Card card) {
  // The IsCard test matters because kNoCard would otherwise match the first empty slot of the
  // hand.
  for (int slot = 0; slot < 10 && IsCard(card); ++slot) {
    if (t.Hands[base + slot] == card) return slot;
  }
  return kNoSlot;
}

}  // namespace

// Built in passes that lean on each other: counts and top slots of our hand come first, then the
// exposed marks and second-best slots, then the cards on the table, and last the per-suit summary
// that needs every known card marked.
TressetteAnalysis AnalyseTressette(const CardTable& t) {
  TressetteAnalysis a;
  const int we = t.ToMove & 1, they = 1 - we;
  // The two hands lie at 0 and 10 of Hands, so 10 minus our base is the other one.
  const int ours = std::clamp<int>(t.HandBase, 0, 10), theirs = 10 - ours;
  a.TwoThreeOut.fill(true);
  for (int i = 0; i < 10; ++i) {
    if (const Card c = t.Hands[ours + i]; IsCard(c)) ++a.SuitCount[we][t.SuitOf[c]];
    // The opponent's hand is counted from its slots only once the stock is empty. Until then the
    // loop over the deck counts just the cards it is known to hold, and as the two conditions
    // exclude each other no card is counted twice.
    if (const Card c = t.Hands[theirs + i]; IsCard(c) && t.StockLeft < 1) ++a.SuitCount[they][t.SuitOf[c]];
    // Indexed by table side rather than by ours and theirs, as LastCardA and LastCardB are.
    for (int side = 0; side < 2 && t.TricksDone == 18; ++side) {
      const Card c = t.Hands[10 * side + i];
      if (!IsCard(c)) continue;
      (IsCard(a.LastCardA[side]) ? a.LastCardB[side] : a.LastCardA[side]) = c;
    }
  }
  for (int c = 0; c < kDeckSize; ++c) {
    const bool knownHeld = t.StockLeft > 0 && t.KnownHeld[they][c] && !t.CardPlayed[c];
    if (knownHeld) ++a.SuitCount[they][t.SuitOf[c]], ++a.OppSuitCount[t.SuitOf[c]];
    if (t.CardPlayed[c]) ++a.PlayedSuitCount[t.SuitOf[c]];
    a.CardKnown[c] = t.CardPlayed[c];
  }
  for (int i = 0; i < 10; ++i) {
    a.LegalSlots[i] = t.CardAllowedAt(ours, i);
    // Empty slots keep this value; the second pass over our hand overwrites it for each card held.
    a.SlotExposed[i] = true;
    if (const Card c = t.Hands[theirs + i]; IsCard(c) && t.StockLeft < 1) ++a.OppSuitCount[t.SuitOf[c]];
  }
  const Card led = t.TableCount > 0 ? t.TableCards[0] : kNoCard;
  for (int slot = 0; slot < 10; ++slot) {
    const Card c = t.Hands[ours + slot];
    if (!IsCard(c)) continue;
    const int suit = t.SuitOf[c];
    if (a.OwnTopSlot[suit] == kNoSlot || t.Strength[c] > t.Strength[t.Hands[ours + a.OwnTopSlot[suit]]]) {
      a.OwnTopSlot[suit] = slot;
    }
    ++a.OwnSuitCount[suit];
    a.CardKnown[c] = true;
    if (High(t, c)) ++a.OwnStrongCount[suit];
    if (RankOfCard(c) == kAce) {
      a.SlotLoad[slot] = 1;
      if (IsCard(led) && t.SuitOf[led] == suit) a.LoadOfLedSuit = true;
    }
  }
  // A second pass is needed because the top slot, the strong count and our own known cards of a
  // suit must be complete before any of its cards is judged.
  for (int slot = 0; slot < 10; ++slot) {
    const Card c = t.Hands[ours + slot];
    if (!IsCard(c)) continue;
    const int suit = t.SuitOf[c];
    const bool aceOut = !a.CardKnown[suit * 10 + kAce];
    // A slot is exposed while the suit's Ace is neither played nor ours, except when we lead with
    // the stock empty and hold no Two or Three of the suit. Leading then with Four and King gives
    // false for both; with the Two beside them all three are true.
    a.SlotExposed[slot] = aceOut && (t.TableCount > 0 || a.OwnStrongCount[suit] > 0 || t.StockLeft > 0);
    if (RankOfCard(c) == kAce) a.OwnAce[suit] = true;
    int& second = a.OwnSecondSlot[suit];
    // Leaving out the top slot and keeping the strongest of the rest gives the second best; a suit
    // with one card keeps kNoSlot.
    if (slot != a.OwnTopSlot[suit] && (second == kNoSlot || t.Strength[c] > t.Strength[t.Hands[ours + second]])) {
      second = slot;
    }
  }
  for (int index = 0; index < std::clamp<int>(t.TableCount, 0, 4); ++index) {
    if (IsCard(t.TableCards[index])) a.CardKnown[t.TableCards[index]] = true;
  }
  // The strongest unplayed card may be in either hand, in the stock or on the table, and stays
  // kNoCard once all ten are played.
  for (int suit = 0; suit < 4; ++suit) {
    for (int c = suit * 10 + 9; c >= suit * 10; --c) {
      const Card top = a.SuitTopOut[suit];
      if (!t.CardPlayed[c] && (!IsCard(top) || t.Strength[c] > t.Strength[top])) a.SuitTopOut[suit] = Card(c);
    }
    // Known means played, in our hand or on the table, which is why this comes after the table's
    // cards are marked.
    if (a.CardKnown[suit * 10 + kTwo] && a.CardKnown[suit * 10 + kThree]) a.TwoThreeOut[suit] = false;
  }
  FillTrickState(t, a);
  return a;
}

namespace {

// Serves a single choice: the analysis is taken in the constructor and is const, so an object kept
// while the table changes would judge by old counts.
class Cascade : HandPicker {
 public:
  Cascade(const CardTable& table, shell::RandomSource& random)
      : HandPicker(table), random_(random), a_(AnalyseTressette(table)) {}

  TressetteChoice Run();

 private:
  using Rule = int (Cascade::*)();
  // ---- Cards and the situation.
  bool Legal(int slot) const { return slot >= 0 && slot < 10 && IsCard(At(slot)) && a_.LegalSlots[slot]; }
  // Searches the hand at HandBase alone, so a card of the opponent gives kNoSlot.
  int SlotOfCard(Card c) const { return SlotOf(t_, t_.HandBase, c); }
  bool LegalCard(Card c) const { return Legal(SlotOfCard(c)); }
  bool Ace(Card c) const { return IsCard(c) && RankOfCard(c) == kAce; }
  bool Two(Card c) const { return IsCard(c) && RankOfCard(c) == kTwo; }
  bool Three(Card c) const { return IsCard(c) && RankOfCard(c) == kThree; }
  bool High(Card c) const { return IsCard(c) && Str(c) >= 8; }
  bool Low(Card c) const { return IsCard(c) && Str(c) <= 6; }
  bool Takes(Card c) const { return BeatsCurrentBest(t_, a_, c); }
  bool Beats(Card x, Card y) const { return CardBeats(t_, x, y); }
  // The card must be in our hand: for any other card the slot is kNoSlot, which lies beyond the
  // array.
  bool Exposed(Card c) const { return a_.SlotExposed[SlotOfCard(c)]; }
  bool Played(int card) const { return IsCard(card) && t_.CardPlayed[card]; }
  int We() const { return t_.ToMove & 1; }
  int They() const { return 1 - We(); }
  // A match score of 10 with 7 thirds taken in this hand gives 37, the scale TressetteTarget is
  // compared in.
  int Total(int side) const { return 3 * t_.MatchScore[side] + t_.HandPoints[side]; }
  int Target() const { return t_.TressetteTarget; }
  int Tp() const { return a_.TablePoints; }
  int Tricks() const { return t_.TricksDone; }
  bool StockEmpty() const { return t_.StockLeft <= 0; }
  bool EndPosition() const { return Tricks() == 18 && StockEmpty(); }
  Card Led() const { return t_.TableCount > 0 ? t_.TableCards[0] : kNoCard; }
  int LedSuit() const { return SuitOf(Led()); }
  bool TheyHold() const { return a_.TrickHolder == They(); }
  bool Ours(Card c) const { return SlotOfCard(c) != kNoSlot; }
  // Nothing still unplayed in the suit can beat such a card.
  bool TopOut(Card c) const { return IsCard(c) && a_.SuitTopOut[SuitOf(c)] == c; }
  bool TheyAreVoid(Card c) const { return IsCard(c) && t_.KnownVoid[They()][SuitOf(c)]; }
  int Own(int suit) const { return a_.OwnSuitCount[suit]; }
  int Opp(int suit) const { return a_.OppSuitCount[suit]; }
  int Strong(int suit) const { return a_.OwnStrongCount[suit]; }
  // A suit has ten cards, so 4 of ours, 1 known with the opponent and 5 played leave none
  // unaccounted for. With an empty stock the opponent's count is complete anyway.
  bool CountedOut(int suit) const { return Opp(suit) + Own(suit) + a_.PlayedSuitCount[suit] == 10 || StockEmpty(); }
  Card A() const { return a_.LastCardA[We()]; }
  Card B() const { return a_.LastCardB[We()]; }
  Card X() const { return a_.LastCardA[They()]; }
  Card Y() const { return a_.LastCardB[They()]; }
  // The card drawn from the stock in a suit the opponent was void in, while it holds just
  // one card of that suit.
  Card LoneBreaker() const {
    const Card drawn = t_.DrawnVoidBreaker[They()];
    return IsCard(drawn) && a_.SuitCount[They()][SuitOf(drawn)] == 1 ? drawn : kNoCard;
  }
  int Draw(int n) { return random_.below(n); }

  // Picks restricted to legal cards.
  template <class Wanted>
  auto L(Wanted wanted) const {
    // The predicate is copied into the returned lambda, because the parameter is gone by the time
    // a picker calls it.
    return [this, wanted](Card c) { return LegalCard(c) && wanted(c); };
  }
  // The first candidate, replaced by a later one that has points and is weaker.
  template <class Wanted>
  int FirstThenCheaperWithPoints(Wanted wanted) const {
    return Keep(wanted, [this](Card c, Card k) { return Pts(c) > 0 && Str(c) < Str(k); });
  }
  // Of two named slots, the first in slot order whose condition holds.
  int FirstOf(Card a, bool aFits, Card b, bool bFits) const;

  // Shared parts of several rules.
  int WeakestHighOfBreakerSuit() const;
  int AceWithTwoAndThreeKnown() const;
  int CountedSuitLead(int most, int points, bool spareExposedTwo) const;
  int HighCardLead(int rule) const;
  int CountedOutLowest(bool lone) const;
  int ByHighCards(int strong, bool lowCards) const;
  int UnforcedDiscard(int strong, bool lowCards) const;
  int Random();
  int Guard(int chosen, int& step) const;

  // ---- The rules.
  int R1(); int R2(); int R3(); int R4(); int R5(); int R6(); int R7(); int R8(); int R9(); int R10();
  int R11(); int R12(); int R13(); int R14(); int R15(); int R16(); int R17(); int R18(); int R19();
  int R20(); int R21(); int R22(); int R23(); int R24(); int R25(); int R26(); int R27(); int R28();
  int R29(); int R30(); int R31(); int R32(); int R33(); int R34(); int R35(); int R36(); int R37();
  int R38(); int R39(); int R40(); int R41(); int R42(); int R43(); int R44(); int R45(); int R46();
  int R47(); int R48(); int R49(); int R50(); int R51(); int R52(); int R53(); int R54(); int R55();
  int R56(); int R57(); int R58();

  // The rules in their order: 1 to 11 answer a trick, 12 to 50 lead, 51 to 58 serve both.
  static const std::array<Rule, 58> kRules;

  shell::RandomSource& random_;
  const TressetteAnalysis a_;
};

// Rule n stands at index n - 1. Moving an entry changes its priority, the number reported for it
// and, across 11/12 or 50/51, the positions in which Run tries it.
const std::array<Cascade::Rule, 58> Cascade::kRules = {
    &Cascade::R1,  &Cascade::R2,  &Cascade::R3,  &Cascade::R4,  &Cascade::R5,  &Cascade::R6,  &Cascade::R7,
    &Cascade::R8,  &Cascade::R9,  &Cascade::R10, &Cascade::R11, &Cascade::R12, &Cascade::R13, &Cascade::R14,
    &Cascade::R15, &Cascade::R16, &Cascade::R17, &Cascade::R18, &Cascade::R19, &Cascade::R20, &Cascade::R21,
    &Cascade::R22, &Cascade::R23, &Cascade::R24, &Cascade::R25, &Cascade::R26, &Cascade::R27, &Cascade::R28,
    &Cascade::R29, &Cascade::R30, &Cascade::R31, &Cascade::R32, &Cascade::R33, &Cascade::R34, &Cascade::R35,
    &Cascade::R36, &Cascade::R37, &Cascade::R38, &Cascade::R39, &Cascade::R40, &Cascade::R41, &Cascade::R42,
    &Cascade::R43, &Cascade::R44, &Cascade::R45, &Cascade::R46, &Cascade::R47, &Cascade::R48, &Cascade::R49,
    &Cascade::R50, &Cascade::R51, &Cascade::R52, &Cascade::R53, &Cascade::R54, &Cascade::R55, &Cascade::R56,
    &Cascade::R57, &Cascade::R58};

TressetteChoice Cascade::Run() {
  TressetteChoice choice;
  // With no card in hand the choice stays at kNoSlot with rule 0, and the random source is not
  // touched.
  if (First([](Card) { return true; }) == kNoSlot) return choice;
  const bool second = t_.TableCount == 1;
  for (int number = 1; number <= 58 && choice.slot == kNoSlot; ++number) {
    const bool answering = number <= 11, leading = number >= 12 && number <= 50;
    // With one card on the table rules 1 to 11 and 51 to 58 are tried, with none 12 to 58, and
    // with any other count only 51 to 58.
    if ((answering && !second) || (leading && t_.TableCount != 0)) continue;
    choice.slot = (this->*kRules[number - 1])();
    // Also written for rules that found nothing, so after a full miss it holds 58; the draw below
    // then replaces both slot and number.
    choice.rule = number;
  }
  // A rule may name a card the duty to follow forbids (the end-position rules do): the draw
  // replaces it, as it stands in for every rule that found nothing.
  if (!Legal(choice.slot)) choice = {Random(), kTressetteDrawn};
  if (choice.slot == kNoSlot) return choice;
  // The guard also checks a drawn card. When it replaces the slot, the rule number stays that of
  // the first choice and the guard field tells the step.
  if (const int guarded = Guard(choice.slot, choice.guard); guarded != kNoSlot) choice.slot = guarded;
  return choice;
}

int Cascade::FirstOf(Card a, bool aFits, Card b, bool bFits) const {
  // kNoSlot is 255, above every real slot, so min returns the lower fitting slot, the single
  // fitting one, or kNoSlot when neither fits.
  const int as = aFits ? SlotOfCard(a) : kNoSlot, bs = bFits ? SlotOfCard(b) : kNoSlot;
  return std::min(as, bs);
}

// ---- Answering a trick.

int Cascade::R1() {
  // Wins the match with this trick: with a target of 63, a total of 57 and 3 on the table, a
  // taking card worth 3 is just enough.
  if (Total(We()) > Target()) return kNoSlot;
  return MostPoints(L([&](Card c) { return Takes(c) && Total(We()) + Tp() + Pts(c) >= Target(); }));
}

int Cascade::R2() {
  // The points already on the table would bring the opponent to the target, so the weakest taking
  // card denies them before any thought of saving cards.
  if (!TheyHold() || Total(They()) > Target() || Total(They()) + Tp() < Target()) return kNoSlot;
  return Weakest(L([&](Card c) { return Takes(c); }));
}

int Cascade::R3() {
  if (!EndPosition()) return kNoSlot;
  // Takes the trick with one card when X does not beat the other, so the card kept for the last
  // trick is not lost to X.
  return FirstOf(A(), !Beats(X(), B()) && Takes(A()), B(), !Beats(X(), A()) && Takes(B()));
}

int Cascade::R4() {
  // Either card would beat X later, so the one with fewer points goes now and the richer one is
  // kept; on equal points B goes. Legality is left to Run here.
  if (!EndPosition() || !Beats(A(), X()) || !Beats(B(), X())) return kNoSlot;
  return SlotOfCard(Pts(A()) < Pts(B()) ? A() : B());
}

int Cascade::R5() {
  if (!EndPosition()) return kNoSlot;
  // Gives up this trick with the card that cannot take it and keeps the one that beats X.
  return FirstOf(A(), Beats(B(), X()) && !Takes(A()), B(), Beats(A(), X()) && !Takes(B()));
}

int Cascade::R6() { return First(L([&](Card c) { return Ace(c) && Takes(c); })); }

int Cascade::R7() {
  // A Two or Three that would take is held back while its slot is exposed; with 17 tricks done
  // this holds for every exposed card.
  return FirstThenCheaperWithPoints(L([&](Card c) {
    const bool spared = Exposed(c) && ((Ace(c) || High(c)) || Tricks() == 17);
    return Takes(c) && !spared;
  }));
}

int Cascade::R8() {
  bool twoSuitsMissing = false;
  for (int s = 0; s < 4; ++s) {
    for (int u = s + 1; u < 4; ++u) twoSuitsMissing |= Own(s) == 0 && Own(u) == 0;
  }
  // With 16 tricks done the rule needs cards in at least three suits; with 17 the suits do not
  // matter.
  if (!((Tricks() == 16 && !twoSuitsMissing) || Tricks() == 17)) return kNoSlot;
  return Keep(L([&](Card c) {
                const int s = SuitOf(c);
                // With three cards left, a lesser card may go from a suit of one or two whose
                // strongest unplayed card is ours, even if the opponent still has that suit.
                const bool ourTop = Tricks() == 17 && Ours(a_.SuitTopOut[s]) && !TopOut(c) && Own(s) < 3;
                return s != LedSuit() && !Takes(c) && (a_.SuitCount[They()][s] == 0 || ourTop);
              }),
              [&](Card c, Card k) { return Pts(c) < Pts(k) || (Pts(c) == Pts(k) && Str(c) < Str(k)); });
}

int Cascade::R9() {
  if (!StockEmpty()) return kNoSlot;
  // Spends the lower card of a pair in the led suit and keeps the Two or Three. The Three is
  // itself the top while unplayed, so the TopOut test rules it out here.
  return Last(L([&](Card c) {
    const int s = SuitOf(c);
    return Takes(c) && s == LedSuit() && Own(s) == 2 && !Two(c) && !TopOut(c) && Strong(s) > 0;
  }));
}

int Cascade::R10() {
  if (!StockEmpty()) return kNoSlot;
  // The pair rule 9 passes over: a Two that takes while the Three of its suit is still unplayed.
  return Last(L([&](Card c) { return Two(c) && Takes(c) && SuitOf(c) == LedSuit() && Own(SuitOf(c)) == 2 && !TopOut(c); }));
}

int Cascade::R11() { return First(L([&](Card c) { return !Takes(c) && Pts(c) == 0 && Exposed(c); })); }

// ---- Leading.

int Cascade::R12() { return First([&](Card c) { return Ace(c) && TheyAreVoid(c); }); }

// A lead the opponent cannot follow wins the trick, as Tressette has no trumps.
int Cascade::R13() { return Tricks() == 18 ? First([&](Card c) { return TheyAreVoid(c); }) : kNoSlot; }

int Cascade::WeakestHighOfBreakerSuit() const {
  const Card drawn = LoneBreaker();
  // The opponent's one card of the suit is the Ace, so leading our Two or Three there makes it
  // fall to us; the weakest that does so is used.
  if (!Ace(drawn)) return kNoSlot;
  return Weakest([&](Card c) { return High(c) && SuitOf(c) == SuitOf(drawn); });
}

int Cascade::R14() { return Tricks() != 18 ? WeakestHighOfBreakerSuit() : kNoSlot; }

int Cascade::AceWithTwoAndThreeKnown() const {
  // With the Two and the Three both played or in our hand, nothing can beat the Ace we lead.
  return First([&](Card c) { return Ace(c) && !a_.TwoThreeOut[SuitOf(c)]; });
}

int Cascade::R15() { return Tricks() != 18 ? AceWithTwoAndThreeKnown() : kNoSlot; }

int Cascade::R16() {
  const int total = Total(We());
  // Applies within three thirds of the target, so from 60 to 63 with a target of 63, and then
  // leads a card that nothing unplayed in its suit can beat.
  if (total + Tp() < Target() - 3 || total + Tp() > Target() || total > Target()) return kNoSlot;
  return Weakest([&](Card c) { return TopOut(c); });
}

int Cascade::R17() {
  if (!EndPosition() || !IsCard(X()) || !IsCard(Y()) || SuitOf(X()) == SuitOf(Y())) return kNoSlot;
  // Pairs each of our cards with one of theirs: A may be led when it beats one of the opponent's
  // cards and the other does not beat B. The next line is the same with A and B exchanged.
  const bool a = (!Beats(X(), B()) && Beats(A(), Y())) || (!Beats(Y(), B()) && Beats(A(), X()));
  const bool b = (!Beats(X(), A()) && Beats(B(), Y())) || (!Beats(Y(), A()) && Beats(B(), X()));
  return FirstOf(A(), a, B(), b);
}

int Cascade::R18() {
  if (!EndPosition()) return kNoSlot;
  // B is led first when A beats one of the opponent's cards but B does not beat the other, which
  // keeps the winning card for the end.
  const bool b = (Beats(A(), X()) && !Beats(B(), Y())) || (Beats(A(), Y()) && !Beats(B(), X()));
  const bool a = (Beats(B(), X()) && !Beats(A(), Y())) || (Beats(B(), Y()) && !Beats(A(), X()));
  // Both orders fit, so points decide: the card with more of them is led, and B on a tie.
  if (a && b) return SlotOfCard(Pts(A()) > Pts(B()) ? A() : B());
  return a ? SlotOfCard(A()) : b ? SlotOfCard(B()) : kNoSlot;
}

// Rules 14 and 15 leave out 18 tricks only so that the end-position leads come first.
int Cascade::R19() { return WeakestHighOfBreakerSuit(); }

int Cascade::R20() { return AceWithTwoAndThreeKnown(); }

int Cascade::R21() {
  const Card drawn = LoneBreaker();
  if (!IsCard(drawn)) return kNoSlot;
  // The opponent has to follow with its one card of the suit, which our Ace beats if it is a Four
  // to King.
  return First([&](Card c) { return Ace(c) && SuitOf(c) == SuitOf(drawn) && Str(c) > Str(drawn); });
}

int Cascade::R22() {
  const Card drawn = LoneBreaker();
  if (!IsCard(drawn)) return kNoSlot;
  const int s = SuitOf(drawn);
  // A Two or Three is spent on the lone card only when the Ace is played or ours; otherwise only
  // lower cards qualify. Against a lone Five, holding Six and Two, the Six is led as the weakest
  // that beats it.
  const bool aceSafe = Played(s * 10 + kAce) || a_.OwnAce[s];
  return Weakest([&](Card c) { return SuitOf(c) == s && Str(c) > Str(drawn) && (!High(c) || aceSafe); });
}

int Cascade::R23() {
  const Card drawn = LoneBreaker();
  if (!IsCard(drawn) || Ace(drawn)) return kNoSlot;
  // No stronger card served, so a weaker one draws the lone card out; an Ace is not offered, since
  // this trick is meant to be lost.
  return Weakest([&](Card c) { return SuitOf(c) == SuitOf(drawn) && Str(c) < Str(drawn) && !Ace(c); });
}

// Jack, Horse and King are ranks 7 to 9; they carry points, and an opponent without the suit
// cannot win them.
int Cascade::R24() { return Weakest([&](Card c) { return TheyAreVoid(c) && RankOfCard(c) >= kJack; }); }

int Cascade::R25() { return Weakest([&](Card c) { return TheyAreVoid(c) && Pts(c) == 0; }); }

int Cascade::R26() {
  // Takes what the earlier rules for void suits left, but holds back the suit's strongest unplayed
  // card while the stock lasts and the Ace is out.
  return Weakest([&](Card c) { return TheyAreVoid(c) && !(TopOut(c) && !StockEmpty() && Exposed(c)); });
}

int Cascade::R27() {
  if (!StockEmpty()) return kNoSlot;
  int left = 0;
  for (int slot = 0; slot < 10; ++slot) left += IsCard(At(slot));
  // Each card the opponent has in a suit we lack is subtracted from our hand: five cards and three
  // such leads leave 2, the one result that lets the rule go on.
  for (int s = 0; s < 4; ++s) left -= t_.KnownVoid[We()][s] ? Opp(s) : 0;
  if (left != 2) return kNoSlot;
  return First([&](Card c) { return Ace(c) && !Ours(a_.SuitTopOut[SuitOf(c)]) && Opp(SuitOf(c)) == 2; });
}

int Cascade::R28() {
  if (Tricks() == 18 || StockEmpty()) return kNoSlot;
  // An Ace in our own hand also clears the exposed mark, so the Played test is what limits this to
  // suits whose Ace is gone.
  return Strongest([&](Card c) { return !Ace(c) && !Exposed(c) && Played(SuitOf(c) * 10 + kAce); });
}

// Three cards each: a lone card of ours in a suit where the opponent holds a stronger one,
// so that its card falls to ours later; the last such card of ours.
int Cascade::CountedSuitLead(int most, int points, bool spareExposedTwo) const {
  if (Tricks() != 17) return kNoSlot;
  const int theirs = t_.HandBaseOf(They());
  return Last(L([&](Card c) {
    const int s = SuitOf(c);
    // A negative points value stands for one or more; 0 and 1 must match exactly.
    const bool pointsFit = points < 0 ? Pts(c) >= 1 : Pts(c) == points;
    if (Opp(s) > most || !pointsFit || Own(s) != 1 || (spareExposedTwo && Two(c) && Exposed(c))) return false;
    for (int slot = 0; slot < 10; ++slot) {
      const Card o = t_.Hands[theirs + slot];
      if (IsCard(o) && SuitOf(o) == s && Str(o) > Str(c)) return true;
    }
    return false;
  }));
}

// Rules 29 to 34 go from one opposing card in the suit to at most two, and within each from no
// points upwards. As a card worth 1 would already have been led, the -1 rules come down to cards
// worth more.
int Cascade::R29() { return CountedSuitLead(1, 0, false); }
int Cascade::R30() { return CountedSuitLead(1, 1, false); }
int Cascade::R31() { return CountedSuitLead(1, -1, false); }
int Cascade::R32() { return CountedSuitLead(2, 0, true); }
int Cascade::R33() { return CountedSuitLead(2, 1, true); }
int Cascade::R34() { return CountedSuitLead(2, -1, true); }

// The first suit that meets the rule's condition decides; its card is led when it is the one
// the rule names.
int Cascade::HighCardLead(int rule) const {
  for (int s = 0; s < 4; ++s) {
    const int known = Own(s) + a_.PlayedSuitCount[s];
    // While the stock lasts, seven of the ten cards seen in our hand or among the played are
    // enough, such as 4 held and 3 played.
    const bool longStock = t_.StockLeft > 3 && known > 6;
    const bool holdsTwoThree = Ours(Card(s * 10 + kTwo)) && Ours(Card(s * 10 + kThree));
    bool fits = false;
    int slot = kNoSlot;
    Card wanted = kNoCard;
    if (rule == 35) {
      fits = (CountedOut(s) || (longStock && holdsTwoThree)) && Own(s) > 2 && Opp(s) <= 2;
      // If our second best is the Two, our best is the Three, so the Two can be led without losing
      // control of the suit.
      slot = a_.OwnSecondSlot[s], wanted = Card(s * 10 + kTwo);
    } else if (rule == 36) {
      fits = (CountedOut(s) || (longStock && Played(s * 10 + kTwo))) && Own(s) > 1 && Opp(s) <= 1;
      slot = a_.OwnTopSlot[s], wanted = Card(s * 10 + kThree);
    } else {
      fits = CountedOut(s) && Own(s) > 1 && Opp(s) <= 1 && Two(a_.SuitTopOut[s]);
      slot = a_.OwnTopSlot[s], wanted = Card(s * 10 + kTwo);
    }
    if (fits) return slot != kNoSlot && At(slot) == wanted ? slot : kNoSlot;
  }
  return kNoSlot;
}

int Cascade::R35() { return HighCardLead(35); }
int Cascade::R36() { return HighCardLead(36); }
int Cascade::R37() { return HighCardLead(37); }

int Cascade::R38() {
  if (Tricks() >= 17 || !StockEmpty()) return kNoSlot;
  // The lead pulls the opponent's last card of the suit, after which our remaining ones there
  // cannot be beaten.
  return First([&](Card c) { return Own(SuitOf(c)) > 1 && Opp(SuitOf(c)) == 1 && TopOut(c); });
}

int Cascade::CountedOutLowest(bool lone) const {
  if (Tricks() >= 17) return kNoSlot;
  return FewestPoints([&](Card c) {
    const int s = SuitOf(c);
    // The lone form wants a single card of ours facing at least one of theirs, the other form any
    // number of ours facing at most one. Both keep back the suit's strongest unplayed card.
    const bool counts = lone ? Own(s) == 1 && Opp(s) >= 1 : Own(s) >= 1 && Opp(s) <= 1;
    return CountedOut(s) && counts && !TopOut(c);
  });
}

int Cascade::R39() { return CountedOutLowest(false); }
int Cascade::R40() { return CountedOutLowest(true); }

int Cascade::R41() {
  if (!StockEmpty()) return kNoSlot;
  return Strongest([&](Card c) {
    const int s = SuitOf(c);
    // Unplayed Ace and unexposed slot together mean that the Ace is ours, or that it is out and we
    // hold no Two or Three of the suit.
    return Low(c) && !Exposed(c) && Opp(s) < Own(s) && !Played(s * 10 + kAce);
  });
}

int Cascade::R42() {
  return Keep([&](Card c) { return Low(c) && !Exposed(c); },
              [&](Card c, Card k) {
                const int s = SuitOf(c), ks = SuitOf(k);
                // A Two or Three counts twice, once as a card and once as strong: three cards with
                // a Two make 4 and outrank three low ones.
                if (Own(s) + Strong(s) > Own(ks) + Strong(ks)) return true;
                return Own(s) == Own(ks) && Str(c) > Str(k);
              });
}

// Rules 43 to 46: the cards of suits whose Ace the opponent is not seen to hold, by our high
// cards in the suit; a card passes when the opponent did not lead its suit last or its slot
// is not exposed.
int Cascade::ByHighCards(int strong, bool lowCards) const {
  const auto fits = [&](Card c) {
    const int s = SuitOf(c);
    return !t_.KnownHeld[They()][s * 10 + kAce] && Strong(s) == strong && (lowCards ? Low(c) : Pts(c) == 0);
  };
  const auto passes = [&](Card c) { return SuitOf(c) != t_.LastLedSuit[They()] || !Exposed(c); };
  if (!lowCards) return First(L([&](Card c) { return fits(c) && passes(c); }));
  const int first = First(L([&](Card c) { return fits(c) && passes(c); }));
  if (first == kNoSlot) return kNoSlot;
  int kept = first;
  for (int slot = first + 1; slot < 10; ++slot) {
    // Only the first card has to pass the test on the last led suit; a later, stronger one
    // replaces it by fitting alone.
    if (Legal(slot) && fits(At(slot)) && Str(At(slot)) > Str(At(kept))) kept = slot;
  }
  return kept;
}

int Cascade::R43() { return ByHighCards(0, false); }
int Cascade::R44() { return ByHighCards(0, true); }
int Cascade::R45() { return ByHighCards(1, false); }
int Cascade::R46() { return ByHighCards(1, true); }

int Cascade::UnforcedDiscard(int strong, bool lowCards) const {
  // Fallback for rules 43 to 46 with the same counts of high cards, but without regard to the
  // opponent's Ace or the suit it led last.
  const auto fits = [&](Card c) { return Strong(SuitOf(c)) == strong; };
  if (lowCards) return Strongest([&](Card c) { return fits(c) && Low(c); });
  return First([&](Card c) { return fits(c) && Pts(c) == 0; });
}

int Cascade::R47() { return UnforcedDiscard(0, false); }
int Cascade::R48() { return UnforcedDiscard(0, true); }
int Cascade::R49() { return UnforcedDiscard(1, false); }
int Cascade::R50() { return UnforcedDiscard(1, true); }

// ---- Every position.

int Cascade::R51() {
  if (t_.TableCount != 1) return kNoSlot;
  // Plays from our longest suit, and the weaker card when two suits are equally long.
  return Keep(L([&](Card c) { return Low(c); }), [&](Card c, Card k) {
    const int mine = Own(SuitOf(c)), kept = Own(SuitOf(k));
    return mine > kept || (mine == kept && Str(c) < Str(k));
  });
}

int Cascade::R52() {
  return First(L([&](Card c) {
    const int second = a_.OwnSecondSlot[SuitOf(c)];
    // A second-best Two means we hold Three and Two together, and suits with that pair are left
    // alone; so are suits with a single card.
    return !Takes(c) && Pts(c) == 0 && second != kNoSlot && !Two(At(second));
  }));
}

int Cascade::R53() { return First(L([&](Card c) { return !Takes(c) && Pts(c) == 0; })); }

int Cascade::R54() { return Weakest(L([&](Card c) { return Low(c) && !Takes(c); })); }

int Cascade::R55() { return FirstThenCheaperWithPoints(L([&](Card c) { return Low(c) && Takes(c); })); }

int Cascade::R56() { return Weakest(L([&](Card c) { return Pts(c) == 0 && Takes(c); })); }

int Cascade::R57() {
  // Rejects the pick of rule 58 if it is its suit's strongest unplayed card. Rule 58 then returns
  // that same slot, so the two differ only in the number reported.
  const int slot = R58();
  return slot != kNoSlot && TopOut(At(slot)) ? kNoSlot : slot;
}

// If every legal card takes the trick or is an Ace, this finds nothing and the draw decides.
int Cascade::R58() { return Weakest(L([&](Card c) { return !Takes(c) && !Ace(c); })); }

// Nothing chosen, or a card that may not be played: any legal card, drawn uniformly.
int Cascade::Random() {
  std::array<int, 10> legal{};
  int count = 0;
  for (int slot = 0; slot < 10; ++slot) {
    // Legal slots are packed to the front so that one draw below count reaches each equally; with
    // none, no random number is used.
    if (Legal(slot)) legal[count++] = slot;
  }
  return count == 0 ? kNoSlot : legal[Draw(count)];
}

// The opponent led and our card would carry its trick to the target: take it if we can,
// else give it as little as we can. Returns the replacement and its step, or kNoSlot. The
// rules never change the table, so the cascade's analysis is still the table's.
int Cascade::Guard(int chosen, int& step) const {
  const int theirs = Total(They());
  const bool theyLed = t_.Leader == They() && t_.TableCount == 1;
  // Counts the chosen card as if it went to the opponent: with a target of 63, a total of 58 and 3
  // on the table, a card worth 1 makes 62 and stays, one worth 3 makes 64 and is reconsidered.
  if (!theyLed || theirs > Target() || theirs + Tp() + Pts(At(chosen)) < Target()) return kNoSlot;
  const int replacements[] = {
      Weakest(L([&](Card c) { return Ace(c) && Takes(c); })),
      Weakest(L([&](Card c) { return Takes(c); })),
      First(L([&](Card c) { return !Takes(c) && Pts(c) == 0; })),
      Weakest(L([&](Card c) { return !Takes(c) && Pts(c) <= 1; })),
      Weakest(L([](Card) { return true; })),
  };
  // The order is the preference: an Ace that takes, any card that takes, a loser without points, a
  // loser worth at most 1, then the weakest legal card. The last step finds something whenever the
  // chosen slot is legal, possibly that same slot.
  for (int index = 0; index < 5; ++index) {
    if (replacements[index] != kNoSlot) {
      step = index + 1;
      return replacements[index];
    }
  }
  return kNoSlot;
}

}  // namespace

// Each call builds a fresh analysis and advances the random source at most once, in the draw.
TressetteChoice ChooseTressetteMove(const CardTable& table, shell::RandomSource& random) {
  return Cascade(table, random).Run();
}

}  // namespace corvane
