// The Madrasso cascade. Terms: a plain card is no trump (before the trump is chosen every
// card is plain); a load is an Ace or a Three; "beats" is BeatsCurrentBest, false for every
// card when leading; our top trump is the card in TopTrumpSlot. A total is the match score
// and the hand's points, and passing means going above 400. X is the card the opponent drew
// in a suit it was marked void in. The end position is 18 tricks done with the stock empty:
// our A and B are our last two cards in slot order, their A and B the opponent's.
#include "games/cards/corvane/corvane_madrasso_player.h"

#include "games/cards/corvane/corvane_cascade.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace corvane {
namespace {

constexpr int kAce = 0, kThree = 2, kKnight = 8, kKing = 9;
// "At most 401": a total of 401 has passed 400 already, yet the rules still ask.
constexpr int kStillCounting = 401;

// Cards are numbered suit by suit, ten to a suit, so the King of suit 2 is 2 * 10 + 9 = 29.
Card OfSuit(int suit, int rank) { return Card(suit * 10 + rank); }

}  // namespace

MadrassoAnalysis AnalyseMadrasso(const CardTable& t) {
  MadrassoAnalysis a;
  const int we = t.ToMove & 1, they = 1 - we;
  // The two hands lie end to end in Hands, ten slots each, so the opponent's begins at 10 when
  // ours begins at 0 and the reverse.
  const int ours = std::clamp<int>(t.HandBase, 0, 10), theirs = 10 - ours;
  const bool stockLeft = t.StockLeft > 0;
  for (int i = 0; i < 10; ++i) {
    if (const Card c = t.Hands[ours + i]; IsCard(c)) ++a.SuitCount[we][t.SuitOf[c]], ++a.OwnSuitCount[t.SuitOf[c]];
    // The opponent's actual hand is counted only once the stock is empty. Until then the deck loop
    // below counts just the cards known to be held there.
    if (const Card c = t.Hands[theirs + i]; IsCard(c) && !stockLeft) {
      ++a.SuitCount[they][t.SuitOf[c]], ++a.OppSuitCount[t.SuitOf[c]];
    }
    // Sides here are seats, not ours and theirs, so LastCardA and LastCardB are indexed by We()
    // and They() later. Before and after 18 tricks the loop does not run and they keep their
    // defaults.
    for (int side = 0; side < 2 && t.TricksDone == 18; ++side) {
      const Card c = t.Hands[10 * side + i];
      if (!IsCard(c)) continue;
      const bool first = !IsCard(a.LastCardA[side]);
      (first ? a.LastCardA[side] : a.LastCardB[side]) = c;
      (first ? a.LastSlotA[side] : a.LastSlotB[side]) = i;
    }
  }
  for (int c = 0; c < kDeckSize; ++c) {
    if (stockLeft && t.KnownHeld[they][c] && !t.CardPlayed[c]) {
      ++a.SuitCount[they][t.SuitOf[c]], ++a.OppSuitCount[t.SuitOf[c]];
    }
    if (t.CardPlayed[c]) ++a.PlayedSuitCount[t.SuitOf[c]];
  }
  for (int i = 0; i < 10; ++i) a.LegalSlots[i] = t.CardAllowedAt(ours, i);
  // Slots start exposed and only plain cards are cleared later, so trumps and empty slots stay
  // marked exposed.
  a.SlotExposed.fill(true);
  const Card led = t.TableCount > 0 ? t.TableCards[0] : kNoCard;
  for (int slot = 0; slot < 10; ++slot) {
    const Card c = t.Hands[ours + slot];
    if (!IsCard(c)) continue;
    const int suit = t.SuitOf[c];
    // Our whole hand must be marked before the exposure loop, which looks up whether we hold the
    // suit's Three.
    a.CardKnown[c] = true;
    a.SlotIsTrump[slot] = t.IsTrump(c);
    // Strength 8 is the Three and 9 the Ace, so a SlotLoad of 1 or 2 tells rules 11 and 10 which
    // load a slot holds.
    if (t.Strength[c] == 8) a.SlotLoad[slot] = 1;
    if (t.Strength[c] == 9) a.SlotLoad[slot] = 2;
    if (t.Strength[c] >= 8) ++a.OwnStrongCount[suit];
    // The 3-point and 4-point cards set separate bits, so a suit where we hold both ends with 3.
    if (t.Points[c] == 3) a.PairFlags[suit] |= 1;
    if (t.Points[c] == 4) a.PairFlags[suit] |= 2;
    if (t.Strength[c] >= 8 && !t.IsTrump(c) && IsCard(led) && t.SuitOf[led] == suit) a.LoadOfLedSuit = true;
    if (t.IsTrump(c) && (a.TopTrumpSlot == kNoSlot || t.Strength[c] > t.Strength[t.Hands[ours + a.TopTrumpSlot]])) {
      a.TopTrumpSlot = slot;
    }
  }
  // Exposed: a plain card the suit's Three or Ace may still fall on. A long suit guarded by
  // its Three, or a suit whose Three or Ace is gone, is safe, unless the opponent is out of
  // the suit led and will trump it.
  for (int slot = 0; slot < 10; ++slot) {
    const Card c = t.Hands[ours + slot];
    if (!IsCard(c) || t.IsTrump(c)) continue;
    const int suit = t.SuitOf[c];
    const bool guarded = a.OwnSuitCount[suit] > 2 && a.CardKnown[OfSuit(suit, kThree)];
    if (guarded || t.CardPlayed[OfSuit(suit, kThree)] || t.CardPlayed[OfSuit(suit, kAce)]) a.SlotExposed[slot] = false;
    // This must follow the clearing above, as it overrides it: when answering with the stock
    // empty, a card of a suit the opponent has run out of counts as exposed even if guarded.
    if (t.TableCount == 1 && !stockLeft && a.SuitCount[they][suit] == 0) a.SlotExposed[slot] = true;
  }
  if (t.TrumpSuit != kNoTrump && t.TrumpSuit < 4) {
    const int first = t.TrumpSuit * 10;
    // The deck's first entry is the face-up card; it counts as lying in the stock only while cards
    // remain there.
    const Card face = t.DeckOrder[0];
    const bool faceInStock = stockLeft && IsCard(face);
    const auto strongest = [&](auto wanted) {
      Card best = kNoCard;
      for (int c = first + 9; c >= first; --c) {
        if (wanted(Card(c)) && (best == kNoCard || t.Strength[c] > t.Strength[best])) best = Card(c);
      }
      return best;
    };
    const auto out = [&](Card c) { return !t.CardPlayed[c]; };
    // Trumps in either hand or in the stock all qualify here, our own included, so comparing our
    // top trump with this one tells whether anything stronger is left.
    a.TopTrumpOut = strongest(out);
    if (t.DeckCut) {
      const auto hidden = [&](Card c) { return out(c) && !(faceInStock && c == face); };
      // The visible face-up trump is left out, since its place is known. The second-strongest
      // search reads this result and so has to come after it.
      a.TopTrumpHidden = strongest(hidden);
      a.SecondTrumpHidden = strongest([&](Card c) { return hidden(c) && c != a.TopTrumpHidden; });
      if (IsCard(a.TopTrumpHidden) && a.CardKnown[a.TopTrumpHidden]) {
        a.TrumpUnderTop = strongest([&](Card c) {
          // The led card is let in even when already marked as played, because it still competes
          // in the current trick.
          return c != a.TopTrumpHidden && (out(c) || c == led) && !(faceInStock && c == face);
        });
      }
    }
    // A trump is outstanding when it is neither in our hand, nor played, nor the face-up card
    // after the cut.
    for (int c = first; c < first + 10; ++c) {
      const bool placed = a.CardKnown[c] || t.CardPlayed[c] || (faceInStock && t.DeckCut && c == face);
      a.TrumpOutstanding |= !placed;
    }
    // A known void means the remaining trumps are not in the opponent's hand, so it overrides the
    // count.
    if (t.KnownVoid[they][t.TrumpSuit]) a.TrumpOutstanding = false;
  }
  // The face-up card is in play only in the stock's last round, while its mark (zadnja) shows.
  a.FaceUpPending = stockLeft && t.LastCardMarkShown;
  FillTrickState(t, a);
  return a;
}

namespace {

class Cascade : HandPicker {
 public:
  Cascade(const CardTable& table, const MadrassoAnalysis& analysis, shell::RandomSource& random)
      : HandPicker(table), random_(random), a_(analysis) {}

  MadrassoChoice Run();
  // Rule numbers start at 1 and are not checked here; callers must keep them within 1 to 52.
  int Rule(int number) { return (this->*kRules[number - 1])(); }

 private:
  using RuleFn = int (Cascade::*)();
  // ---- Cards and the situation.
  bool Legal(int slot) const { return slot >= 0 && slot < 10 && IsCard(At(slot)) && a_.LegalSlots[slot]; }
  int SlotOfCard(Card c) const {
    // The card test in the loop condition keeps a missing card from matching an empty slot.
    for (int slot = 0; slot < 10 && IsCard(c); ++slot) {
      if (At(slot) == c) return slot;
    }
    return kNoSlot;
  }
  bool LegalCard(Card c) const { return Legal(SlotOfCard(c)); }
  bool Held(int c) const { return IsCard(c) && SlotOfCard(Card(c)) != kNoSlot; }
  bool Played(int c) const { return IsCard(c) && t_.CardPlayed[c]; }
  bool Trump(Card c) const { return t_.IsTrump(c); }
  bool Plain(Card c) const { return IsCard(c) && !t_.IsTrump(c); }
  bool Ace(Card c) const { return IsCard(c) && RankOfCard(c) == kAce; }
  bool Three(Card c) const { return IsCard(c) && RankOfCard(c) == kThree; }
  bool KnightOrKing(Card c) const { return IsCard(c) && (RankOfCard(c) == kKnight || RankOfCard(c) == kKing); }
  bool Load(Card c) const { return Str(c) >= 8; }
  bool Beats(Card c) const { return BeatsCurrentBest(t_, a_, c); }
  bool Beats(Card x, Card y) const { return CardBeats(t_, x, y); }
  // The card must be in our hand, since its slot is used as an index. The rules ensure this by
  // calling it inside L, after the legality test.
  bool Exposed(Card c) const { return a_.SlotExposed[SlotOfCard(c)]; }
  int We() const { return t_.ToMove & 1; }
  int They() const { return 1 - We(); }
  int Total(int side) const { return t_.MatchScore[side] + t_.HandPoints[side]; }
  int Our() const { return Total(We()); }
  int Their() const { return Total(They()); }
  int Tp() const { return a_.TablePoints; }
  bool Leading() const { return t_.TableCount == 0; }
  bool StockEmpty() const { return t_.StockLeft <= 0; }
  bool EndPosition() const { return t_.TricksDone == 18 && StockEmpty(); }
  Card Led() const { return t_.TableCount > 0 ? t_.TableCards[0] : kNoCard; }
  bool TheyHold() const { return a_.TrickHolder == They(); }
  bool TrumpChosen() const { return t_.TrumpSuit != kNoTrump && t_.TrumpSuit < 4; }
  int TrumpSuit() const { return t_.TrumpSuit; }
  bool HoldTrump() const { return a_.TopTrumpSlot != kNoSlot; }
  Card Top() const { return HoldTrump() ? At(a_.TopTrumpSlot) : kNoCard; }
  bool Pending() const { return a_.FaceUpPending; }
  Card Face() const { return t_.DeckOrder[0]; }
  // The card test keeps two missing cards from comparing as equal.
  bool FaceIsTopOut() const { return IsCard(Face()) && Face() == a_.TopTrumpOut; }
  // The face-up card still to come and worth keeping our points away from.
  bool FaceWorthWaitingFor() const { return Pending() && t_.DeckCut && (Pts(Face()) >= 3 || FaceIsTopOut()); }
  bool TheyAreVoid(int suit) const { return suit >= 0 && suit < 4 && t_.KnownVoid[They()][suit]; }
  bool PairDeclared(int suit) const { return suit >= 0 && suit < 4 && t_.PairDeclared[suit]; }
  int Own(int suit) const { return a_.OwnSuitCount[suit]; }
  int Opp(int suit) const { return a_.OppSuitCount[suit]; }
  int Strong(int suit) const { return a_.OwnStrongCount[suit]; }
  // True when each of the suit's ten cards has been located, for example 5 played, 3 ours and 2
  // theirs. With stock left, only known opposing cards count, so none of the suit can be hidden in
  // the stock.
  bool AllCounted(int suit) const { return a_.PlayedSuitCount[suit] + Own(suit) + Opp(suit) == 10; }
  Card X() const { return t_.DrawnVoidBreaker[They()]; }
  // X's suit when the opponent holds exactly one card of it.
  bool XLone() const { return IsCard(X()) && a_.SuitCount[They()][SuitOf(X())] == 1; }
  Card OurA() const { return a_.LastCardA[We()]; }
  Card OurB() const { return a_.LastCardB[We()]; }
  Card TheirA() const { return a_.LastCardA[They()]; }
  Card TheirB() const { return a_.LastCardB[They()]; }
  int Draw(int n) { return random_.below(n); }

  template <class Wanted>
  auto L(Wanted wanted) const {
    // Legality is tested first, so a rule's condition runs only on cards we hold and may look up
    // their slots.
    return [this, wanted](Card c) { return LegalCard(c) && wanted(c); };
  }
  // Of our last two cards, the first legal slot whose condition holds.
  int FirstOfOurs(bool aFits, bool bFits) const {
    const int as = aFits && Legal(a_.LastSlotA[We()]) ? a_.LastSlotA[We()] : kNoSlot;
    const int bs = bFits && Legal(a_.LastSlotB[We()]) ? a_.LastSlotB[We()] : kNoSlot;
    // kNoSlot is larger than any real slot, so the minimum picks the one that fits, or the earlier
    // when both do.
    return std::min(as, bs);
  }
  // Candidates kept by the trump-pair measure of rules 47 and 48: with the trump pair
  // declared a taking trump replaces the kept card when two below it or just above it.
  bool PairReplaces(Card c, Card kept) const {
    // With a kept trump of strength 6, a taking trump of strength 4 or less, or of exactly 7,
    // replaces it, while one of 5 does not.
    return TrumpChosen() && PairDeclared(TrumpSuit()) && Beats(c) && (Str(c) <= Str(kept) - 2 || Str(c) == Str(kept) + 1);
  }
  bool UsesPairMeasure(Card c) const { return TrumpChosen() && PairDeclared(TrumpSuit()) && Beats(c); }
  int CheapUnderFaceUp(bool most) const;
  int Random();
  int Revise(int chosen) const;

  // ---- The rules.
  int R1(); int R2(); int R3(); int R4(); int R5(); int R6(); int R7(); int R8(); int R9(); int R10();
  int R11(); int R12(); int R13(); int R14(); int R15(); int R16(); int R17(); int R18(); int R19();
  int R20(); int R21(); int R22(); int R23(); int R24(); int R25(); int R26(); int R27(); int R28();
  int R29(); int R30(); int R31(); int R32(); int R33(); int R34(); int R35(); int R36(); int R37();
  int R38(); int R39(); int R40(); int R41(); int R42(); int R43(); int R44(); int R45(); int R46();
  int R47(); int R48(); int R49(); int R50(); int R51(); int R52();

  // The rules in their order: 1 to 17 answer a trick, 18 to 40 lead, 41 to 52 serve both.
  static const std::array<RuleFn, 52> kRules;

  shell::RandomSource& random_;
  // Only a reference is held, so the analysis must outlive the cascade, as must the random source.
  const MadrassoAnalysis& a_;
};

const std::array<Cascade::RuleFn, 52> Cascade::kRules = {
    &Cascade::R1,  &Cascade::R2,  &Cascade::R3,  &Cascade::R4,  &Cascade::R5,  &Cascade::R6,  &Cascade::R7,
    &Cascade::R8,  &Cascade::R9,  &Cascade::R10, &Cascade::R11, &Cascade::R12, &Cascade::R13, &Cascade::R14,
    &Cascade::R15, &Cascade::R16, &Cascade::R17, &Cascade::R18, &Cascade::R19, &Cascade::R20, &Cascade::R21,
    &Cascade::R22, &Cascade::R23, &Cascade::R24, &Cascade::R25, &Cascade::R26, &Cascade::R27, &Cascade::R28,
    &Cascade::R29, &Cascade::R30, &Cascade::R31, &Cascade::R32, &Cascade::R33, &Cascade::R34, &Cascade::R35,
    &Cascade::R36, &Cascade::R37, &Cascade::R38, &Cascade::R39, &Cascade::R40, &Cascade::R41, &Cascade::R42,
    &Cascade::R43, &Cascade::R44, &Cascade::R45, &Cascade::R46, &Cascade::R47, &Cascade::R48, &Cascade::R49,
    &Cascade::R50, &Cascade::R51, &Cascade::R52};

MadrassoChoice Cascade::Run() {
  MadrassoChoice choice;
  // An empty hand returns the default choice before any rule looks at a card.
  if (First([](Card) { return true; }) == kNoSlot) return choice;
  const bool responding = t_.TableCount == 1;
  // The first rule to name a slot ends the search, so the order of the table is the priority. An
  // answering rule is skipped unless one card lies on the table, and a leading rule unless the
  // table is empty.
  for (int number = 1; number <= 52 && choice.slot == kNoSlot; ++number) {
    const bool answering = number <= 17, leading = number >= 18 && number <= 40;
    if ((answering && !responding) || (leading && !Leading())) continue;
    choice.slot = Rule(number);
    choice.rule = number;
  }
  // Every rule takes only legal cards; should one ever name another, the draw stands in.
  if (!Legal(choice.slot)) choice = {Random(), kMadrassoDrawn};
  // This also protects Revise, which reads the card at the chosen slot.
  if (choice.slot == kNoSlot) return choice;
  if (const int revised = Revise(choice.slot); revised != kNoSlot && revised != choice.slot) {
    choice.slot = revised;
    choice.revised = true;
  }
  return choice;
}

// ---- Answering a trick.

int Cascade::R1() {
  // With the stock empty and a stronger trump still out, a top trump worth points is cashed while
  // it can take a trick. Holding five or more trumps, or the strongest one left, removes the
  // hurry.
  const Card top = Top();
  if (!StockEmpty() || !HoldTrump() || Pts(top) == 0 || Own(TrumpSuit()) >= 5 || top == a_.TopTrumpOut) return kNoSlot;
  return LegalCard(top) && Beats(top) ? a_.TopTrumpSlot : kNoSlot;
}

// Takes with a plain card when that alone passes the limit: 380 in total, 10 on the table and a
// card worth 11 make 401, while 400 exactly is not enough.
int Cascade::R2() {
  if (Our() > kStillCounting) return kNoSlot;
  return MostPoints(L([&](Card c) { return Plain(c) && Beats(c) && Our() + Tp() + Pts(c) > kMadrassoMatchAbove; }));
}

// The same finish with a trump, tried second so that a plain card is spent first when one is
// enough.
int Cascade::R3() {
  if (Our() > kStillCounting || !HoldTrump()) return kNoSlot;
  return Strongest(L([&](Card c) { return Trump(c) && Beats(c) && Our() + Tp() + Pts(c) > kMadrassoMatchAbove; }));
}

// Stays under the trick on purpose, at the lowest cost in points, while a valuable face-up card is
// still to come.
int Cascade::R4() {
  if (!FaceWorthWaitingFor()) return kNoSlot;
  return FewestPoints(L([&](Card c) { return Plain(c) && !Beats(c); }));
}

// The points already on the table would carry the opponent past the limit, so the trick is taken
// with the plain card that also brings us the most.
int Cascade::R5() {
  if (!TheyHold() || Their() > kStillCounting || Their() + Tp() <= kMadrassoMatchAbove) return kNoSlot;
  return MostPoints(L([&](Card c) { return Plain(c) && Beats(c); }));
}

// The same emergency as rule 5 when no plain card takes: the weakest trump that does, keeping back
// the strongest one left in play.
int Cascade::R6() {
  if (!TheyHold() || Their() > kStillCounting || Their() + Tp() <= kMadrassoMatchAbove) return kNoSlot;
  return Weakest(L([&](Card c) { return Trump(c) && Beats(c) && c != a_.TopTrumpOut; }));
}

int Cascade::R7() {
  if (!EndPosition()) return kNoSlot;
  // Aims at both last tricks: one card beats the lead, and the opponent's remaining card, read as
  // TheirA, does not beat the other when we lead it.
  return FirstOfOurs(Beats(OurA(), Led()) && !Beats(TheirA(), OurB()), Beats(OurB(), Led()) && !Beats(TheirA(), OurA()));
}

int Cascade::R8() {
  if (!EndPosition() || !Beats(OurA(), TheirA()) || !Beats(OurB(), TheirA())) return kNoSlot;
  // Either card will beat the opponent's remaining one, so the cheaper goes now and the dearer is
  // kept for the last trick. Equal points play B.
  const bool a = Pts(OurA()) < Pts(OurB());
  return FirstOfOurs(a, !a);
}

int Cascade::R9() {
  if (!EndPosition()) return kNoSlot;
  // Gives up this trick with the card that cannot take it and saves the one that wins the last.
  return FirstOfOurs(!Beats(OurA(), Led()) && Beats(OurB(), TheirA()), !Beats(OurB(), Led()) && Beats(OurA(), TheirA()));
}

int Cascade::R10() {
  const Card led = Led();
  return First(L([&](Card c) {
    if (a_.SlotLoad[SlotOfCard(c)] != 2 || !Beats(c)) return false;
    const int s = SuitOf(c);
    const Card three = OfSuit(s, kThree);
    // The Three is not known to be with the opponent, or has already been played.
    const bool threeAway = !t_.KnownHeld[They()][three] || Played(three);
    // Spending an Ace needs a reason: a single card of the suit unaccounted for (say 4 played and
    // 5 ours), both loads in hand, the Three led or gone, or a total late in the match.
    const bool reason = (a_.PlayedSuitCount[s] + Own(s) == 9 && threeAway && !StockEmpty()) || Strong(s) == 2 ||
                        led == three || Played(three) || Our() > 390 || Their() > 350;
    // A trump Ace is held to a stricter test than a plain one: it takes its own suit's Three, or
    // waits until we are above 360.
    return reason && (Plain(c) || led == three || Our() > 360);
  }));
}

int Cascade::R11() {
  if (Pending()) return kNoSlot;
  // Takes with a Three, but a trump Three only once our total is above 380.
  return First(L([&](Card c) { return a_.SlotLoad[SlotOfCard(c)] == 1 && Beats(c) && (Plain(c) || Our() > 380); }));
}

// Keeping TP and our card within 19 while the face-up card waits: the lowest-point or the
// highest-point plain card that does not beat.
int Cascade::CheapUnderFaceUp(bool most) const {
  const auto wanted = L([&](Card c) { return Plain(c) && !Beats(c) && Tp() + Pts(c) <= 19; });
  return most ? MostPoints(wanted) : FewestPoints(wanted);
}

int Cascade::R12() {
  // The face-up card must be both the strongest trump left and worth ten points or more before we
  // duck for it here; rule 45 is less demanding.
  if (!Pending() || !t_.DeckCut || !FaceIsTopOut() || Pts(Face()) <= 9) return kNoSlot;
  return CheapUnderFaceUp(false);
}

int Cascade::R13() {
  // We hold the strongest trump left and the face-up card is the next one below it, so points are
  // given away to get both.
  if (!HoldTrump() || !Pending() || !t_.DeckCut || !IsCard(Face()) || Top() != a_.TopTrumpOut ||
      Str(Face()) != Str(Top()) - 1) {
    return kNoSlot;
  }
  return CheapUnderFaceUp(true);
}

int Cascade::R14() {
  if (Pending() || StockEmpty()) return kNoSlot;
  const Card led = Led();
  // Playing a Knight or King breaks a pair, so it is allowed when the pair is already declared,
  // the opponent is known to hold the King, or the Knight was led and can be taken.
  return MostPoints(L([&](Card c) {
    const int s = SuitOf(c);
    return Plain(c) && KnightOrKing(c) && Beats(c) &&
           (PairDeclared(s) || t_.KnownHeld[They()][OfSuit(s, kKing)] || led == OfSuit(s, kKnight));
  }));
}

int Cascade::R15() {
  const Card led = Led();
  return MostPoints(L([&](Card c) {
    const int s = SuitOf(c);
    if (!Plain(c) || !Beats(c) || Ace(c)) return false;
    // With the stock empty an exposed card is still accepted if the opponent has at most two cards
    // of the suit.
    const bool safe = !Exposed(c) || (Opp(s) < 3 && StockEmpty());
    // A Knight or King is kept back for its pair unless the stock is empty, the pair is declared,
    // the led card is worth 3, or the led suit's King is gone.
    const bool keepsPair = !KnightOrKing(c) || StockEmpty() || PairDeclared(s) || Pts(led) == 3 ||
                           Played(OfSuit(SuitOf(led), kKing));
    return safe && keepsPair;
  }));
}

int Cascade::R16() {
  if (Pending() && (!t_.DeckCut || (FaceIsTopOut() && Pts(Face()) > 9))) return kNoSlot;
  // Trumps are spent here only for a table worth ten points or more.
  if (!HoldTrump() || Tp() <= 9) return kNoSlot;
  int kept = kNoSlot;
  for (int slot = 0; slot < 10; ++slot) {
    const Card c = At(slot);
    if (!Legal(slot) || !Trump(c) || !Beats(c)) continue;
    if (kept == kNoSlot) kept = a_.TopTrumpSlot;
    // Starting from our top trump, a weaker one replaces it only if it is at least two steps
    // lower. From 9, trumps of 7, 6 and 3 met in that order move the choice to 7, pass over 6 and
    // end at 3.
    if (Str(c) <= Str(At(kept)) - 2) kept = slot;
  }
  if (kept == kNoSlot || !FaceWorthWaitingFor()) return kept;
  const int cheaper = FewestPoints(L([&](Card c) { return !Beats(c); }));
  // While the face-up card is worth waiting for, a card that loses the trick is preferred if it
  // costs fewer points than the trump.
  return cheaper != kNoSlot && Pts(At(cheaper)) < Pts(At(kept)) ? cheaper : kept;
}

int Cascade::R17() {
  // Discards the highest pointless card that a load could still capture, leaving the lower ones in
  // hand.
  return Strongest(L([&](Card c) { return Plain(c) && Pts(c) == 0 && !Beats(c) && Exposed(c); }));
}

// ---- Leading.

int Cascade::R18() {
  const Card top = a_.TopTrumpOut;
  if (!LegalCard(top) || Our() > kStillCounting) return kNoSlot;
  const int sum = Our() + Pts(top);
  // The suit can be used as an index because TopTrumpOut is a card only when a trump has been
  // chosen.
  const bool bothLoads = Strong(TrumpSuit()) == 2;
  // Below the limit, 391 is enough with both trump loads in hand: a further ten points make 401.
  return sum > kMadrassoMatchAbove || (sum >= 391 && bothLoads) ? SlotOfCard(top) : kNoSlot;
}

int Cascade::R19() {
  if (!EndPosition() || Trump(TheirA()) || Trump(TheirB())) return kNoSlot;
  // The opponent has no trump, so we lead the card beside our trump and keep the trump for the
  // last trick.
  return FirstOfOurs(Trump(OurB()), Trump(OurA()));
}

int Cascade::R20() {
  if (!EndPosition() || !IsCard(OurA()) || !IsCard(OurB())) return kNoSlot;
  const auto qualifies = [&](Card lead, Card other) {
    const auto replies = MarkOpponentSuit(t_, lead);
    const int ta = a_.LastSlotA[They()], tb = a_.LastSlotB[They()];
    // The opponent's reply must be legal and must lose to our lead, and the card left over must
    // lose to our other card. One such reply is enough to qualify the lead.
    const bool byB = tb < 10 && replies[tb] && !Beats(TheirB(), lead) && !Beats(TheirA(), other);
    const bool byA = ta < 10 && replies[ta] && !Beats(TheirA(), lead) && !Beats(TheirB(), other);
    return byB || byA;
  };
  const bool a = qualifies(OurA(), OurB()), b = qualifies(OurB(), OurA());
  // When both leads qualify in one suit the weaker goes first; in different suits B is led.
  if (a && b && SuitOf(OurA()) == SuitOf(OurB())) return FirstOfOurs(Str(OurA()) < Str(OurB()), Str(OurB()) < Str(OurA()));
  return b ? FirstOfOurs(false, true) : FirstOfOurs(a, false);
}

int Cascade::R21() {
  if (!EndPosition() || !IsCard(OurA()) || !IsCard(OurB())) return kNoSlot;
  // The value of leading a card the opponent takes, when our other card then takes the last
  // trick from the opponent's remaining card; -1 when no reply does that.
  const auto value = [&](Card lead, Card other) {
    const auto replies = MarkOpponentSuit(t_, lead);
    const struct { int slot; Card reply, remaining; } options[] = {
        {a_.LastSlotB[They()], TheirB(), TheirA()}, {a_.LastSlotA[They()], TheirA(), TheirB()}};
    int found = -1;
    for (const auto& o : options) {
      if (o.slot < 10 && replies[o.slot] && Beats(o.reply, lead) && Beats(other, o.remaining)) {
        // The value is what the last trick would hold. If both replies fit, the later option, the
        // reply with A, overwrites the earlier.
        found = Pts(other) + Pts(o.remaining);
      }
    }
    return found;
  };
  const int va = value(OurA(), OurB()), vb = value(OurB(), OurA());
  if (va < 0 && vb < 0) return kNoSlot;
  if (va < 0 || vb < 0) return FirstOfOurs(va >= 0, vb >= 0);
  const bool theirsShareSuit = IsCard(TheirA()) && IsCard(TheirB()) && SuitOf(TheirA()) == SuitOf(TheirB());
  // Equal values lead B. Our Three goes first regardless of value when both opposing cards share a
  // suit, and B's Three outranks A's.
  bool leadA = va > vb || (Three(OurA()) && theirsShareSuit);
  if (Three(OurB()) && theirsShareSuit) leadA = false;
  return FirstOfOurs(leadA, !leadA);
}

int Cascade::R22() {
  if (t_.TricksDone != 18) return kNoSlot;
  // Any plain card of a suit the opponent has run out of will do, so the weakest is spent.
  return Weakest(L([&](Card c) { return Plain(c) && TheyAreVoid(SuitOf(c)); }));
}

int Cascade::R23() {
  if (StockEmpty() || !XLone()) return kNoSlot;
  const int s = SuitOf(X());
  const Card ace = OfSuit(s, kAce);
  // The Ace goes after the lone X at once if X is the Three, even in trumps. Otherwise it must be
  // plain, with the suit's Three in our hand or already gone.
  const bool why = Three(X()) || (Plain(ace) && (Strong(s) == 2 || Played(OfSuit(s, kThree))));
  return why && LegalCard(ace) ? SlotOfCard(ace) : kNoSlot;
}

int Cascade::R24() {
  if (StockEmpty() || !XLone() || Ace(X())) return kNoSlot;
  // The Three can go after a lone X because X is not the Ace, the one card of the suit that would
  // beat it.
  const Card three = OfSuit(SuitOf(X()), kThree);
  return Plain(three) && LegalCard(three) ? SlotOfCard(three) : kNoSlot;
}

int Cascade::R25() {
  if (StockEmpty() || !XLone() || !Ace(X())) return kNoSlot;
  const int s = SuitOf(X());
  // The lone X is the Ace, so it is drawn out with something cheap. Until the suit's pair is
  // declared the limit of 3 points keeps the Knight and King back; afterwards it rises to just
  // under 10.
  return Weakest(L([&](Card c) { return SuitOf(c) == s && Pts(c) < (PairDeclared(s) ? 10 : 3); }));
}

int Cascade::R26() {
  if (!StockEmpty() || !TrumpChosen()) return kNoSlot;
  const int s = TrumpSuit();
  const Card ace = OfSuit(s, kAce);
  // The suit must be fully accounted for with one trump left opposite and the Three not yet
  // played; the Ace then draws that last trump.
  if (Opp(s) != 1 || !AllCounted(s) || Played(OfSuit(s, kThree)) || TheyAreVoid(s)) return kNoSlot;
  return LegalCard(ace) ? SlotOfCard(ace) : kNoSlot;
}

int Cascade::R27() {
  if (a_.TrumpOutstanding) return kNoSlot;
  return First(L([&](Card c) {
    const int s = SuitOf(c);
    const Card three = OfSuit(s, kThree), king = OfSuit(s, kKing), knight = OfSuit(s, kKnight);
    const bool threeSettled = Played(three) || Held(three);
    // While stock is left this test passes at once. With it empty, the Three must be ours or gone,
    // or the opponent must hold a single card of the suit.
    const bool safe = !StockEmpty() || threeSettled || (Opp(s) == 1 && StockEmpty());
    const bool pairSettled = !Held(king) && !Played(king) && !Held(knight) && !Played(knight);
    // Before a trump is chosen the Ace also needs its Three settled, or a suit in which no King or
    // Knight has been held or played.
    return Plain(c) && Ace(c) && safe && (TrumpChosen() || pairSettled || threeSettled);
  }));
}

int Cascade::R28() {
  if (a_.TrumpOutstanding) return kNoSlot;
  return First(L([&](Card c) {
    const Card ace = OfSuit(SuitOf(c), kAce);
    // A Three is led when no opposing Ace can answer it: we hold the Ace, it is gone, or the
    // opponent has none of the suit.
    return Plain(c) && Three(c) && (Held(ace) || Played(ace) || TheyAreVoid(SuitOf(c)));
  }));
}

int Cascade::R29() {
  if (!FaceWorthWaitingFor()) return kNoSlot;
  // With both trump loads gone, plain Aces and Threes are held back from this deliberately weak
  // lead.
  const bool spareLoads = Str(a_.TopTrumpOut) < 8;
  return Weakest(L([&](Card c) { return Plain(c) && !(spareLoads && Load(c)); }));
}

int Cascade::R30() {
  // While stock is left rule 23 already makes this lead, so this one counts when the stock is
  // empty.
  if (!XLone() || !Three(X())) return kNoSlot;
  const Card ace = OfSuit(SuitOf(X()), kAce);
  return LegalCard(ace) ? SlotOfCard(ace) : kNoSlot;
}

int Cascade::R31() {
  return Weakest(L([&](Card c) {
    // Below 3 points is cheap at any time; with the stock empty the limit is 10, and after 15
    // tricks there is none.
    const bool cheap = Pts(c) < 3 || (StockEmpty() && (Pts(c) < 10 || t_.TricksDone > 15));
    return Plain(c) && TheyAreVoid(SuitOf(c)) && cheap;
  }));
}

int Cascade::R32() {
  return First(L([&](Card c) {
    const int s = SuitOf(c);
    if (!Plain(c) || !Ace(c) || TheyAreVoid(s)) return false;
    return (StockEmpty() && AllCounted(s) && Opp(s) == 1) || Strong(s) == 2 || Played(OfSuit(s, kThree)) ||
           Our() > 350 || Their() > 350;
  }));
}

int Cascade::R33() {
  return First(L([&](Card c) {
    const int s = SuitOf(c);
    // With the suit's Ace gone the only load left is the Three, now its highest card. A trump
    // Three still waits until we are above 360.
    return Load(c) && Played(OfSuit(s, kAce)) && (Plain(c) || Our() > 360) && !TheyAreVoid(s);
  }));
}

int Cascade::R34() {
  const Card top = a_.TopTrumpOut;
  // A looser form of rule 18, reached after the safer leads were passed over: 369 plus a card
  // worth 11 is enough.
  if (!LegalCard(top) || Our() > kStillCounting || Our() + Pts(top) < 380) return kNoSlot;
  return SlotOfCard(top);
}

int Cascade::R35() {
  if (!StockEmpty()) return kNoSlot;
  return Weakest(L([&](Card c) {
    const Card ace = OfSuit(SuitOf(c), kAce);
    // With the stock empty, an Ace neither ours nor played is the opponent's, and one card of the
    // suit means it stands alone. A lesser card draws it out and frees our others.
    return Plain(c) && !Ace(c) && !Held(ace) && !Played(ace) && Opp(SuitOf(c)) == 1;
  }));
}

int Cascade::R36() {
  if (!TrumpChosen() || !HoldTrump() || !StockEmpty() || Top() == a_.TopTrumpOut) return kNoSlot;
  const int s = TrumpSuit();
  // Drawing trumps is left alone when we hold the Three or are just one or two trumps ahead. Own 4
  // against 2 stops here, while 5 against 2 or 3 against 3 goes on.
  if (Held(OfSuit(s, kThree)) || (Opp(s) < Own(s) && std::abs(Own(s) - Opp(s)) <= 2)) return kNoSlot;
  return Weakest(L([&](Card c) { return Trump(c) && Pts(c) < 10; }));
}

int Cascade::R37() {
  if (!StockEmpty() || Our() > kStillCounting) return kNoSlot;
  return Strongest(L([&](Card c) {
    const int s = SuitOf(c);
    // With both loads of the suit played, a high plain card is led if its own points pass the
    // limit.
    return Plain(c) && Played(OfSuit(s, kAce)) && Played(OfSuit(s, kThree)) && Our() + Pts(c) > kMadrassoMatchAbove;
  }));
}

int Cascade::R38() {
  if (!StockEmpty()) return kNoSlot;
  return Strongest(L([&](Card c) {
    const int s = SuitOf(c);
    // Leads high from suits where we hold neither load, so no Ace or Three of ours loses its
    // smaller companions.
    return Plain(c) && !Held(OfSuit(s, kAce)) && !Held(OfSuit(s, kThree));
  }));
}

int Cascade::R39() {
  if (!HoldTrump()) return kNoSlot;
  return Strongest(L([&](Card c) {
    // Knights and Kings fall in this range, so until the stock is empty the suit's pair must have
    // been declared.
    return Plain(c) && Pts(c) >= 1 && Pts(c) <= 9 && !Exposed(c) && (PairDeclared(SuitOf(c)) || StockEmpty());
  }));
}

int Cascade::R40() {
  return Weakest(L([&](Card c) { return Plain(c) && Pts(c) <= 2 && !Exposed(c); }));
}

// ---- Both positions.

int Cascade::R41() {
  // Rules from 41 on run in both positions, so a rule meant for leading has to test for it.
  if (!Leading()) return kNoSlot;
  return Weakest(L([&](Card c) { return Plain(c) && Pts(c) <= 2 && Played(OfSuit(SuitOf(c), kThree)); }));
}

int Cascade::R42() {
  // Beats is false when leading, so there the condition drops out and any low card of a suit
  // without a load of ours fits.
  return Weakest(L([&](Card c) { return Plain(c) && !Beats(c) && Str(c) <= 5 && Strong(SuitOf(c)) == 0; }));
}

int Cascade::R43() {
  const auto wanted = L([&](Card c) { return Plain(c) && Pts(c) == 0 && !Beats(c); });
  // Leading gives away the lowest pointless card; answering sheds the highest one that still
  // loses.
  return Leading() ? Weakest(wanted) : Strongest(wanted);
}

int Cascade::R44() {
  return FewestPoints(L([&](Card c) { return Plain(c) && Pts(c) <= 9 && !Beats(c); }));
}

int Cascade::R45() {
  if (!Pending() || !t_.DeckCut || !FaceIsTopOut()) return kNoSlot;
  // Unlike rule 12 this sets no minimum worth for the face-up trump and goes by strength instead
  // of points.
  return Weakest(L([&](Card c) { return Plain(c) && !Beats(c) && Tp() + Pts(c) <= 19; }));
}

int Cascade::R46() {
  // Nothing beats when leading, so this rule can only answer a trick.
  return FewestPoints(L([&](Card c) { return Plain(c) && Pts(c) <= 9 && Beats(c); }));
}

int Cascade::R47() {
  int kept = kNoSlot;
  for (int slot = 0; slot < 10; ++slot) {
    const Card c = At(slot);
    // A trump of ten points is considered only if it takes the trick, and one worth more is not
    // considered at all.
    const bool worth = Pts(c) < 10 || (Pts(c) == 10 && Beats(c));
    if (!Legal(slot) || !Trump(c) || !worth || (Beats(c) && Pending())) continue;
    if (kept == kNoSlot) {
      // The start: a ten-point card that takes the trick, of any suit, else this trump.
      kept = First(L([&](Card k) { return Pts(k) == 10 && Beats(k); }));
      if (kept == kNoSlot) kept = slot;
    }
    const Card k = At(kept);
    // The comparison is with the card kept so far, so the result can depend on slot order. Outside
    // the pair measure only a weaker trump worth less than 3 replaces it.
    if (UsesPairMeasure(c) ? PairReplaces(c, k) : (Pts(c) < 3 && Str(c) < Str(k))) kept = slot;
  }
  return kept;
}

int Cascade::R48() {
  int kept = kNoSlot;
  for (int slot = 0; slot < 10; ++slot) {
    const Card c = At(slot);
    if (!Legal(slot) || !Trump(c) || Pts(c) > 9) continue;
    if (kept == kNoSlot) {
      kept = slot;
      continue;
    }
    const Card k = At(kept);
    // With the pair declared and a trump of strength 3 kept, a taking trump of 1 or 4 replaces it
    // and one of 2 does not; otherwise the weaker simply wins.
    if (UsesPairMeasure(c) ? PairReplaces(c, k) : Str(c) < Str(k)) kept = slot;
  }
  return kept;
}

int Cascade::R49() {
  return First(L([&](Card c) {
    const Card ace = OfSuit(SuitOf(c), kAce);
    // When answering, any plain Three goes; when leading, its Ace must be ours or already played.
    return Plain(c) && Three(c) && (!Leading() || Played(ace) || Held(ace));
  }));
}

int Cascade::R50() {
  return First(L([&](Card c) {
    const Card three = OfSuit(SuitOf(c), kThree);
    return Plain(c) && Ace(c) && (Played(three) || Held(three));
  }));
}

int Cascade::R51() { return First(L([&](Card c) { return Plain(c) && Ace(c); })); }

// The draw comes last so that a hand with a legal card always gets an answer.
int Cascade::R52() { return Random(); }

// A uniform draw among the legal cards; 255 when there is none.
int Cascade::Random() {
  std::array<int, 10> legal{};
  int count = 0;
  for (int slot = 0; slot < 10; ++slot) {
    if (Legal(slot)) legal[count++] = slot;
  }
  // The random source is not touched when nothing is legal.
  return count == 0 ? kNoSlot : legal[Draw(count)];
}

// The opponent holds the trick and our card would carry it past 400: take the trick if we
// can, else give it as little as we can. Returns the replacement, or kNoSlot.
int Cascade::Revise(int chosen) const {
  if (t_.TableCount != 1 || !TheyHold() || Their() > kStillCounting ||
      Their() + Tp() + Pts(At(chosen)) <= kMadrassoMatchAbove) {
    return kNoSlot;
  }
  // The candidates are listed from best to last resort, and the first that exists is returned. The
  // final one accepts any legal card and may be the card already chosen, which Run does not report
  // as revised.
  const int replacements[] = {
      MostPoints(L([&](Card c) { return Plain(c) && Beats(c); })),
      Weakest(L([&](Card c) { return Trump(c) && Beats(c); })),
      First(L([&](Card c) { return Plain(c) && Pts(c) == 0 && !Beats(c); })),
      FewestPoints(L([&](Card c) { return Plain(c) && Pts(c) <= 9 && !Beats(c); })),
      FewestPoints(L([](Card) { return true; })),
  };
  for (const int slot : replacements) {
    if (slot != kNoSlot) return slot;
  }
  return kNoSlot;
}

}  // namespace

MadrassoChoice ChooseMadrassoMove(const CardTable& table, shell::RandomSource& random) {
  // The analysis is built afresh for each move, so nothing carries over from an earlier position.
  const MadrassoAnalysis analysis = AnalyseMadrasso(table);
  return Cascade(table, analysis, random).Run();
}

int MadrassoRule(const CardTable& table, const MadrassoAnalysis& analysis, int rule, shell::RandomSource& random) {
  if (rule < 1 || rule > 52) return kNoSlot;
  // Runs a single rule on its own, without the position checks and the revision that Run applies
  // around it.
  return Cascade(table, analysis, random).Rule(rule);
}

}  // namespace corvane
