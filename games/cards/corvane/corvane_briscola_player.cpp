// The Briscola cascade. Terms: a plain card is no trump; a load is an Ace (Strength 9) or a
// Three (Strength 8); "beats" is BeatsCurrentBest, false for every card when leading; our top
// trump is the card in TopTrumpSlot, and a rule that speaks of it is passed over without one.
#include "games/cards/corvane/corvane_briscola_player.h"

#include "games/cards/corvane/corvane_cascade.h"

#include <algorithm>
#include <array>

namespace corvane {

// Gathers what the player to move may know, in a fixed order: hand and played cards first, then
// exposure, then the table and the face-up card, and the trump fields last. CardKnown grows along
// the way, so moving a step changes the meaning of the steps that read it.
CardAnalysis AnalyseBriscola(const CardTable& table) {
  CardAnalysis a;
  for (int card = 0; card < kDeckSize; ++card) a.CardKnown[card] = table.CardPlayed[card];
  const int slots = HandSlots(table);
  const Card led = table.TableCount > 0 ? table.TableCards[0] : kNoCard;
  for (int slot = 0; slot < slots; ++slot) {
    const Card c = HandCard(table, slot);
    if (!IsCard(c)) continue;
    a.CardKnown[c] = true;
    a.SlotIsTrump[slot] = table.IsTrump(c);
    // Three is marked 1 and Ace 2; a slot without a load keeps its default.
    if (table.Strength[c] == 8) a.SlotLoad[slot] = 1;
    if (table.Strength[c] == 9) a.SlotLoad[slot] = 2;
    if (table.Strength[c] > 7) ++a.LoadCount;
    if (table.IsTrump(c)) ++a.TrumpCount;
    if (table.Strength[c] > 7 && !table.IsTrump(c)) {
      ++a.PlainLoadCount;
      // Only plain loads of the led suit count; a trump load does not set this even when trumps
      // were led.
      if (IsCard(led) && table.SuitOf[c] == table.SuitOf[led]) a.LoadOfLedSuit = true;
    }
  }
  // Exposed: the suit's Ace or Three may still fall on this card. Only the hand and the
  // played cards count as known here; the table and the face-up card are marked after.
  for (int slot = 0; slot < slots; ++slot) {
    const Card c = HandCard(table, slot);
    if (!IsCard(c) || table.IsTrump(c)) continue;
    // A suit's cards are ten in a row with the Ace first and the Three two above it: for card 17
    // the Ace is 10 and the Three 12, and 17 stays exposed until both are known.
    const int ace = c - c % 10;
    a.SlotExposed[slot] = !a.CardKnown[ace] || !a.CardKnown[ace + 2];
  }
  for (int slot = 0; slot < slots; ++slot) {
    const Card c = HandCard(table, slot);
    if (!table.IsTrump(c)) continue;
    // The strict comparison starts from the first trump found and moves only to a stronger one.
    if (a.TopTrumpSlot == kNoSlot || table.Strength[c] > table.Strength[HandCard(table, a.TopTrumpSlot)]) {
      a.TopTrumpSlot = slot;
    }
  }
  for (int index = 0; index < std::clamp<int>(table.TableCount, 0, 4); ++index) {
    if (IsCard(table.TableCards[index])) a.CardKnown[table.TableCards[index]] = true;
  }
  const Card face = table.DeckOrder[0];
  const bool faceInStock = table.StockLeft > 0 && IsCard(face);
  if (faceInStock) a.CardKnown[face] = true;

  // Without a trump suit the fields below keep their defaults, so rules that ask for a real card
  // in them pass.
  if (table.TrumpSuit != kNoTrump && table.TrumpSuit < 4) {
    const int first = table.TrumpSuit * 10;
    const auto strongest = [&](auto wanted) {
      Card best = kNoCard;
      // The counter is a plain int, so it can go below 0 and end the loop when the trump suit is
      // the first one.
      for (int c = first + 9; c >= first; --c) {
        if (wanted(Card(c)) && (best == kNoCard || table.Strength[c] > table.Strength[best])) best = Card(c);
      }
      return best;
    };
    // "Out" means not yet played and includes our own hand; "hidden" also leaves out the card
    // lying face up in the stock. With trumps 10 to 19, card 10 face up and 12 unplayed, the
    // strongest out is 10 and the strongest hidden is 12.
    const auto out = [&](Card c) { return !table.CardPlayed[c]; };
    const auto hidden = [&](Card c) { return out(c) && !(faceInStock && c == face); };
    a.TopTrumpOut = strongest(out);
    a.SecondTrumpOut = strongest([&](Card c) { return out(c) && c != a.TopTrumpOut; });
    a.TopTrumpHidden = strongest(hidden);
    a.SecondTrumpHidden = strongest([&](Card c) { return hidden(c) && c != a.TopTrumpHidden; });
    bool holdsTop = false;
    for (int slot = 0; slot < slots; ++slot) holdsTop |= IsCard(a.TopTrumpHidden) && HandCard(table, slot) == a.TopTrumpHidden;
    if (holdsTop) {
      a.TrumpUnderTop = strongest([&](Card c) {
        // The led card counts here even when it is already marked as played, so a rule can tell
        // that the lead was the trump right below our top one.
        return c != a.TopTrumpHidden && (out(c) || c == led) && !(faceInStock && c == face);
      });
    }
    // CardKnown now covers the hand, the played cards, the table and the face-up card, so this
    // says whether a trump may still be in the opponent's hand or unseen in the stock.
    for (int c = first; c < first + 10; ++c) a.TrumpOutstanding |= !a.CardKnown[c];
  }
  // The face-up card is in play only in the stock's last round, while its mark (zadnja) shows.
  a.FaceUpPending = table.StockLeft > 0 && table.LastCardMarkShown;
  FillTrickState(table, a);
  return a;
}

namespace {

// Decides one move. The table is analysed once on construction, and the rules read that result
// through the short helpers below. A rule returns a slot, or kNoSlot to pass the decision on to
// the next.
class Cascade : HandPicker {
 public:
  Cascade(const CardTable& table, shell::RandomSource& random)
      : HandPicker(table), random_(random), a_(AnalyseBriscola(table)) {}

  BriscolaChoice Run();

 private:
  using Rule = int (Cascade::*)();
  // ---- Cards and the situation.
  bool Trump(Card c) const { return t_.IsTrump(c); }
  // Tests for a real card itself, so a rule may hand it an empty slot.
  bool Plain(Card c) const { return IsCard(c) && !t_.IsTrump(c); }
  bool Ace(Card c) const { return Str(c) == 9; }
  bool Three(Card c) const { return Str(c) == 8; }
  bool Load(Card c) const { return Str(c) > 7; }
  bool Known(int c) const { return IsCard(c) && a_.CardKnown[c]; }
  // Valid for a Three only, since the Ace lies two below it: for 12 it asks about 10. ThreeKnown
  // is the same step upwards, for an Ace.
  bool AceKnown(Card c) const { return Known(c - 2); }   // of a Three
  bool ThreeKnown(Card c) const { return Known(c + 2); } // of an Ace
  bool Beats(Card c) const { return BeatsCurrentBest(t_, a_, c); }
  // Points of the player to move; there are two players, so the other index is one minus ours.
  int Our() const { return t_.HandPoints[t_.ToMove & 1]; }
  int Their() const { return t_.HandPoints[1 - (t_.ToMove & 1)]; }
  int Tp() const { return a_.TablePoints; }
  int Tc() const { return t_.TableCount; }
  bool Ordinary() const { return t_.CardsPerTrick == 2; }
  bool Double() const { return t_.CardsPerTrick == 4; }
  // True when our card completes the trick: one card lies there in the ordinary game, three in the
  // Double game.
  bool Last() const { return Tc() + 1 == t_.CardsPerTrick; }
  bool StockEmpty() const { return t_.StockLeft <= 0; }
  bool Pending() const { return a_.FaceUpPending; }
  Card Face() const { return t_.DeckOrder[0]; }
  // The strongest unplayed trump is the face-up card, and the stock's last round has come.
  bool FaceIsTopOut() const { return Pending() && Face() == a_.TopTrumpOut; }
  Card Top() const { return a_.TopTrumpSlot == kNoSlot ? kNoCard : At(a_.TopTrumpSlot); }
  bool WeHold() const { return a_.TrickHolder == t_.ToMove; }
  bool TheyHold() const { return a_.TrickHolder == 1 - t_.ToMove; }
  Card Led() const { return Tc() > 0 ? t_.TableCards[0] : kNoCard; }
  // A draw advances the random source even if the rule then passes, so moving one across a test
  // changes the draws that follow.
  int Draw(int n) { return random_.below(n); }

  // Shared parts of several rules.
  int LeadOrAnswerWithPlainForTrump();
  bool LoadRidesOnTopTrump() const;
  bool LoadLeadGuarded() const;
  int CheapPlainUnderFaceUp();
  int TakeWithTrump(int tableOver, bool cheap);

  // ---- The rules.
  int R1(); int R2(); int R3(); int R4(); int R5(); int R6(); int R7(); int R8(); int R9(); int R10();
  int R11(); int R12(); int R13(); int R14(); int R15(); int R16(); int R17(); int R18(); int R19();
  int R20(); int R21(); int R22(); int R23(); int R24(); int R25(); int R26(); int R27(); int R28();
  int R29(); int R30(); int R31(); int R32(); int R33(); int R34(); int R35(); int R36(); int R37();
  int R38(); int R39(); int R40(); int R41(); int R42(); int R43(); int R44(); int R45(); int R46();
  int R47(); int R48(); int R49(); int R50(); int R51(); int R52(); int R53(); int R54(); int R55();
  int R56(); int R57(); int R58(); int R59(); int R60();
  int R20Or21(bool aceOnly);
  int R61();
  int R62(int chosen);

  // The rules in their order: 1 to 38 answer a trick, 39 to 48 lead, 49 to 60 serve both.
  static const std::array<Rule, 60> kRules;

  shell::RandomSource& random_;
  // Constant during the decision, so all rules judge the same situation and may be tried in any
  // number without side effects on it.
  const CardAnalysis a_;
};

const std::array<Cascade::Rule, 60> Cascade::kRules = {
    &Cascade::R1,  &Cascade::R2,  &Cascade::R3,  &Cascade::R4,  &Cascade::R5,  &Cascade::R6,  &Cascade::R7,
    &Cascade::R8,  &Cascade::R9,  &Cascade::R10, &Cascade::R11, &Cascade::R12, &Cascade::R13, &Cascade::R14,
    &Cascade::R15, &Cascade::R16, &Cascade::R17, &Cascade::R18, &Cascade::R19, &Cascade::R20, &Cascade::R21,
    &Cascade::R22, &Cascade::R23, &Cascade::R24, &Cascade::R25, &Cascade::R26, &Cascade::R27, &Cascade::R28,
    &Cascade::R29, &Cascade::R30, &Cascade::R31, &Cascade::R32, &Cascade::R33, &Cascade::R34, &Cascade::R35,
    &Cascade::R36, &Cascade::R37, &Cascade::R38, &Cascade::R39, &Cascade::R40, &Cascade::R41, &Cascade::R42,
    &Cascade::R43, &Cascade::R44, &Cascade::R45, &Cascade::R46, &Cascade::R47, &Cascade::R48, &Cascade::R49,
    &Cascade::R50, &Cascade::R51, &Cascade::R52, &Cascade::R53, &Cascade::R54, &Cascade::R55, &Cascade::R56,
    &Cascade::R57, &Cascade::R58, &Cascade::R59, &Cascade::R60};

BriscolaChoice Cascade::Run() {
  BriscolaChoice choice;
  // An empty hand gives back the default choice. Past this point a card exists, so rule 60 finds a
  // slot at the latest and the revisions get a valid one.
  if (First([](Card) { return true; }) == kNoSlot) return choice;
  for (int number = 1; number <= 60 && choice.slot == kNoSlot; ++number) {
    const bool responding = number <= 38, leading = number >= 39 && number <= 48;
    // Skipped rules make no random draws either.
    if ((responding && Tc() == 0) || (leading && Tc() != 0)) continue;
    choice.slot = (this->*kRules[number - 1])();
    choice.rule = number;
  }
  // Both revisions run whatever rule has chosen. The second sees the slot the first may have
  // changed, so their order matters.
  if (const int revised = R61(); revised != kNoSlot) choice = {revised, 61};
  if (const int revised = R62(choice.slot); revised != kNoSlot) choice = {revised, 62};
  return choice;
}

// ---- Answering a trick.

int Cascade::R1() {
  // We complete the trick, so the trump surely takes it. It is spent now because a stronger one is
  // still out and could beat it later.
  const bool fits = Double() && Tc() == 3 && StockEmpty() && TheyHold();
  return fits && IsCard(Top()) && Top() != a_.TopTrumpOut && Beats(Top()) ? a_.TopTrumpSlot : kNoSlot;
}

int Cascade::R2() {
  // The same idea in the two-card game: 18 tricks used 36 of the 40 cards, so this is the last
  // trick but one.
  const bool fits = Ordinary() && t_.TricksDone == 18 && StockEmpty() && Tc() == 1;
  return fits && IsCard(Top()) && Top() != a_.TopTrumpOut && Beats(Top()) ? a_.TopTrumpSlot : kNoSlot;
}

// A plain card that, with our top trump to follow, reaches the hand's win: 61 when our top
// trump is the strongest out (it cannot be beaten, so the sum is certain), else 60.
int Cascade::LeadOrAnswerWithPlainForTrump() {
  const Card top = Top();
  // Above 60 the hand is won already, and the rule has nothing left to reach.
  if (!IsCard(top) || Our() > 60) return kNoSlot;
  const int need = top == a_.TopTrumpOut ? 61 : 60;
  return MostPoints([&](Card c) {
    // The top trump must be the strongest hidden one, or the only stronger one must be lying face
    // up; in that case the plain card is below 10 points or the face-up card is itself a load.
    // With 40 points, an empty table, a Three for 10 and the trump Ace for 11, the sum is 61.
    const bool safe = top == a_.TopTrumpHidden || (Pts(c) < 10 && FaceIsTopOut()) || (FaceIsTopOut() && Pts(Face()) > 9);
    return Plain(c) && safe && Our() + Tp() + Pts(c) + Pts(top) >= need;
  });
}

int Cascade::R3() {
  // We play second and fourth in this trick, so the top trump can still follow the plain card.
  if (!Double() || Tc() != 1 || !IsCard(a_.TopTrumpHidden) || a_.TrumpCount == 0) return kNoSlot;
  return LeadOrAnswerWithPlainForTrump();
}

int Cascade::R4() {
  // The trick is ours and complete with this card, so the richest card is brought home, trumps
  // included.
  if (!Double() || Tc() != 3 || !WeHold() || !StockEmpty() || !IsCard(Top()) || Top() == a_.TopTrumpOut) return kNoSlot;
  return MostPoints([](Card) { return true; });
}

int Cascade::R5() {
  if (!Last() || Our() > 60) return kNoSlot;
  // No card follows in this trick, so the points are certain; 60 is enough for a draw.
  return MostPoints([&](Card c) { return Plain(c) && Beats(c) && Our() + Tp() + Pts(c) >= 60; });
}

int Cascade::R6() {
  if (!Last() || Our() > 60) return kNoSlot;
  // Tried after the plain cards, so a trump is spent only when none of them does it.
  return MostPoints([&](Card c) { return Trump(c) && Beats(c) && Our() + Tp() + Pts(c) >= 60; });
}

int Cascade::R7() {
  if (Tc() != 2 || !Pending() || Our() > 60) return kNoSlot;
  return MostPoints([&](Card c) {
    // A load is risked only when the strongest trump out is the face-up card and a load itself, so
    // it cannot be in the opponent's hand.
    return Plain(c) && Our() + Tp() + Pts(c) >= 60 && (Pts(c) < 10 || (FaceIsTopOut() && Pts(Face()) > 9)) &&
           (Beats(c) || WeHold());
  });
}

int Cascade::R8() {
  if (Tc() != 2 || !StockEmpty() || !IsCard(a_.SecondTrumpHidden) || a_.TrumpCount < 2 || Our() > 60) return kNoSlot;
  return Strongest([&](Card c) {
    const int sum = Our() + Tp() + Pts(c);
    // Reaching exactly 60 is no win, so the strongest trump out is not spent on it.
    return Trump(c) && Beats(c) && c != a_.SecondTrumpHidden && (sum > 60 || (sum == 60 && c != a_.TopTrumpOut));
  });
}

int Cascade::R9() {
  // The division gives 0 in the ordinary game and 1 in the Double game, so the rule starts with
  // the second card there and with the third card here.
  if (Tc() <= t_.CardsPerTrick / 4 || a_.TrumpCount == 0 || Our() > 60) return kNoSlot;
  const bool faceIsAce = IsCard(Face()) && Ace(Face());
  const auto wanted = [&](Card c) {
    const int sum = Our() + Tp() + Pts(c);
    const bool worth = c == a_.TopTrumpHidden || TheyHold() || Pts(c) < 10 || faceIsAce || Last();
    return Trump(c) && Beats(c) && worth && (sum > 60 || (sum == 60 && c != a_.TopTrumpOut));
  };
  // As the last card the weakest winner is enough; earlier the opponent can still overtake, so the
  // strongest is taken.
  return Last() ? Weakest(wanted) : Strongest(wanted);
}

int Cascade::R10() {
  if (!Double() || Tc() <= 1 || !StockEmpty() || Tp() > 14) return kNoSlot;
  const Card top = Top();
  // The top trump is kept back for a richer trick, as at most 14 points lie here.
  return Strongest([&](Card c) { return Trump(c) && Beats(c) && c != top; });
}

int Cascade::R11() {
  if (Tc() != 2 || a_.TrumpOutstanding || !WeHold()) return kNoSlot;
  // With no trump unseen a load can join our own trick; the Three goes only when its Ace can no
  // longer appear from hiding.
  const int ace = First([&](Card c) { return Plain(c) && Ace(c); });
  return ace != kNoSlot ? ace : First([&](Card c) { return Plain(c) && Three(c) && AceKnown(c); });
}

int Cascade::R12() {
  if (!Double() || Tc() <= 1 || !StockEmpty() || a_.TrumpOutstanding || !IsCard(a_.SecondTrumpHidden)) return kNoSlot;
  // No unseen trump remains, so the cheapest trump that takes the trick will do.
  return Weakest([&](Card c) { return Trump(c) && Beats(c); });
}

int Cascade::R13() {
  if (!Double() || Tc() != 1 || a_.PlainLoadCount <= 2) return kNoSlot;
  const auto plainLoad = [&](Card c) { return Plain(c) && Load(c); };
  const bool loadTakes = First([&](Card c) { return plainLoad(c) && Beats(c); }) != kNoSlot;
  // Without trumps, and with a load that can take a plain lead, the choice is left to later rules.
  if (Plain(Led()) && a_.TrumpCount == 0 && loadTakes) return kNoSlot;
  return Weakest(plainLoad);
}

int Cascade::R14() {
  // The draw lets the limit on the opponent's points plus the table vary from 30 to 35.
  const int r6 = Draw(6);
  if (Tc() <= 1 || !WeHold() || !Pending() || !(Pts(Face()) >= 4 || FaceIsTopOut())) return kNoSlot;
  if (!(Tp() < 10 || (Tc() == 2 && Tp() < 20 && FaceIsTopOut() && Their() + Tp() < 30 + r6))) return kNoSlot;
  return MostPoints([&](Card c) { return Plain(c); });
}

int Cascade::R15() {
  const int r6 = Draw(6);
  // The same limit as in rule 14, for a face-up card that is the second strongest trump out.
  const bool fits = Tp() < 10 && Pending() && Face() == a_.SecondTrumpOut && Their() + Tp() < 30 + r6;
  if (!fits || Tc() <= 1 || !WeHold()) return kNoSlot;
  return MostPoints([&](Card c) { return Plain(c); });
}

int Cascade::R16() {
  if (Tc() <= 1 || Tp() >= 16 || !Pending() || !(Pts(Face()) >= 4 || FaceIsTopOut())) return kNoSlot;
  if (!TheyHold() && Tc() != 2) return kNoSlot;
  // Stays below the trick at the lowest price when the face-up card is worth 4 points or more, or
  // is the strongest trump out.
  return FewestPoints([&](Card c) { return !Beats(c); });
}

// Rules 17 and 18: our top trump, the strongest still unseen, takes the trick, so a load may ride on it.
bool Cascade::LoadRidesOnTopTrump() const {
  return Double() && Tc() == 1 && IsCard(Top()) && Top() == a_.TopTrumpHidden && Beats(Top()) &&
         (Our() + Tp() >= 46 || (!Pending() && a_.LoadCount > 2));
}

int Cascade::R17() {
  return LoadRidesOnTopTrump() ? First([&](Card c) { return Plain(c) && Ace(c); }) : kNoSlot;
}

int Cascade::R18() {
  return LoadRidesOnTopTrump() ? First([&](Card c) { return Plain(c) && Three(c); }) : kNoSlot;
}

int Cascade::R19() {
  const Card top = Top();
  if (!Double() || Tc() != 1 || a_.PlainLoadCount < 1 || !IsCard(top) || !Beats(top)) return kNoSlot;
  const int loads = a_.PlainLoadCount;
  // A top trump that can still be beaten is worth the attempt with one plain load, or with two if
  // it is a load itself.
  const bool cheap = Pts(top) > 0 && (loads < 2 || (loads == 2 && Pts(top) > 9)) && Tp() < 10 && top != a_.TopTrumpOut;
  // Here the trump is the strongest unseen, and a second load or trump will remain after both
  // cards are gone.
  const bool safe = top == a_.TopTrumpHidden && (loads > 1 || a_.TrumpCount > 1);
  return cheap || safe ? First([&](Card c) { return Plain(c) && Load(c); }) : kNoSlot;
}

// We led L with a trump and the opponent answered: a load now rides on a trick that our
// trump should keep.
int Cascade::R20Or21(bool aceOnly) {
  if (!Double() || Tc() != 2 || !IsCard(a_.TopTrumpHidden) || !WeHold() || a_.PlainLoadCount < 1) return kNoSlot;
  // Drawn anew for rule 21, so a lead that chance refused in rule 20 may pass there, where any
  // plain load will do.
  const int m = Draw(4), r8 = Draw(8), r2 = Draw(2);
  const Card lead = t_.TableCards[0], answer = t_.TableCards[1];
  const bool strongLead = lead == a_.TrumpUnderTop || lead == a_.TopTrumpHidden;
  if (!Trump(lead) || !(Pts(answer) < 10 || strongLead)) return kNoSlot;
  const int s = Str(lead);
  // A pointless trump lead passes by strength: 2 or more freely, 1 in two draws of four, 0 in one
  // of four. The opponent's limit varies from 23 to 30, and a table of 4 to 9 points passes half
  // the time.
  const bool lowLead = Pts(lead) == 0 && Their() < 23 + r8 && (s >= 2 || (s == 1 && m < 2) || (s == 0 && m == 0)) &&
                       (Tp() < 4 || (Tp() < 10 && r2 == 0));
  if (!(Pts(lead) > 0 || strongLead || lowLead)) return kNoSlot;
  return First([&](Card c) { return Plain(c) && (aceOnly ? Ace(c) : Load(c)); });
}

int Cascade::R20() { return R20Or21(true); }
int Cascade::R21() { return R20Or21(false); }

int Cascade::R22() {
  if (!Double() || Tc() != 3 || !WeHold()) return kNoSlot;
  // The fourth card ends the trick, so the points we add to our own trick cannot be lost.
  return MostPoints([&](Card c) { return Plain(c); });
}

int Cascade::R23() {
  // Acts when the trick would bring the opponent to 60 or more: 52 points and 8 on the table are
  // enough.
  if (!Last() || !TheyHold() || Their() > 60 || Their() + Tp() < 60) return kNoSlot;
  return MostPoints([&](Card c) { return Plain(c) && Beats(c); });
}

int Cascade::R24() {
  if (!TheyHold() || Their() > 60 || Their() + Tp() < 60 || Tp() < 1) return kNoSlot;
  // Unlike rule 23 this need not be the last card, and the strongest trump out is held back.
  return Weakest([&](Card c) { return Trump(c) && Beats(c) && c != a_.TopTrumpOut; });
}

int Cascade::R25() {
  if (!Last()) return kNoSlot;
  return First([&](Card c) { return Plain(c) && Ace(c) && (Beats(c) || WeHold()); });
}

int Cascade::R26() {
  if (!Last()) return kNoSlot;
  return First([&](Card c) { return Plain(c) && Three(c) && (Beats(c) || WeHold()); });
}

// A plain card that stays under the trick and keeps it small, while the strongest trump lies
// face up to be drawn.
int Cascade::CheapPlainUnderFaceUp() {
  // Ten on the table allows a card of 4 points, giving 14, but not a Three, giving 20.
  const auto wanted = [&](Card c) { return Plain(c) && !Beats(c) && Tp() + Pts(c) <= 19; };
  return Double() ? MostPoints(wanted) : FewestPoints(wanted);
}

int Cascade::R27() {
  if (!FaceIsTopOut() || Pts(Face()) <= 9 || !(Ordinary() || (Tc() == 2 && WeHold()))) return kNoSlot;
  return CheapPlainUnderFaceUp();
}

int Cascade::R28() {
  const Card top = Top();
  // The face-up card ranks right below our own strongest trump, for example 8 under 9, so getting
  // it would give us both.
  if (!Pending() || !IsCard(top) || top != a_.TopTrumpOut || Str(Face()) != Str(top) - 1) return kNoSlot;
  if (!(Ordinary() || Tc() == 3 || (Tc() == 2 && WeHold()))) return kNoSlot;
  return CheapPlainUnderFaceUp();
}

int Cascade::R29() {
  if (!Double() || Tc() != 3 || Tp() <= 9) return kNoSlot;
  // More than 9 points lie here and nobody plays after us, so the richest plain winner is safe
  // from being overtaken.
  return MostPoints([&](Card c) { return Plain(c) && Beats(c); });
}

int Cascade::R30() {
  const int r6 = Draw(6);
  // One draw in six lifts both limits, this one on a load of the led suit and the next on having a
  // plain load at all.
  if (Pending() || !(!a_.LoadOfLedSuit || r6 == 0 || Tc() == 2)) return kNoSlot;
  if (!(r6 == 0 || a_.PlainLoadCount >= 1 || Tc() == 2)) return kNoSlot;
  return MostPoints([&](Card c) {
    // In the ordinary game the trick must be worth more than 4 points with our card; in the Double
    // game only the second and third places qualify.
    const bool size = (Ordinary() && Tp() + Pts(c) > 4) || (Double() && (Tc() == 1 || Tc() == 2));
    return Plain(c) && Beats(c) && Tp() < 10 && (Pts(c) < 10 || Ordinary()) && size;
  });
}

int Cascade::R31() {
  if (Pending() || !Double() || Tc() != 1 || a_.PlainLoadCount < 1) return kNoSlot;
  if (a_.PlainLoadCount < 2 && a_.LoadOfLedSuit) return kNoSlot;
  // Takes the lead cheaply while a plain load waits in the hand to follow; trump loads and the
  // strongest trump out are not used.
  return Weakest([&](Card c) { return Trump(c) && Pts(c) <= 9 && Beats(c) && c != a_.TopTrumpOut; });
}

// Rules 32 and 33: taking the trick with a trump once the table is worth it. The comparison
// starts from our top trump, so the top trump can be the answer without being a candidate.
int Cascade::TakeWithTrump(int tableOver, bool cheap) {
  const bool tableFits = Ordinary() || Tc() > 1;
  const bool reason = TheyHold() || Ordinary() || (a_.TrumpOutstanding && !Trump(Led()));
  if (Tp() <= tableOver || !tableFits || !reason || a_.TopTrumpSlot == kNoSlot) return kNoSlot;
  int kept = kNoSlot;
  for (int slot = 0; slot < HandSlots(t_); ++slot) {
    const Card c = At(slot);
    if (!IsCard(c) || !Trump(c) || !Beats(c)) continue;
    const int r7 = Draw(7);
    // Third to play, the trump Ace is spared for a table of at most 19 points while our sum would
    // not pass 60 and the opponent is low, with a limit from 15 to 21.
    const bool spareAce = Tc() == 2 && Ace(c) && Tp() <= 19 && Our() + Tp() + Pts(Top()) <= 60 && Their() <= 15 + r7;
    if (spareAce) continue;
    if (kept == kNoSlot) kept = a_.TopTrumpSlot;
    const Card k = At(kept);
    const bool oddPlace = Ordinary() || (Double() && (Tc() == 1 || Tc() == 3));
    const bool thirdPlace = Double() && Tc() == 2;
    // In second or last place a replacement must be at least two ranks weaker: from strength 7 the
    // choice moves to 5, not to 6. In third place a trump just below the kept one serves instead:
    // with 9 and 8 the 8 is played and the 9 stays.
    if ((oddPlace && Str(c) <= Str(k) - 2) ||
        (thirdPlace && (!cheap || Tp() < 16) && Str(c) >= Str(k) - 1 && slot != a_.TopTrumpSlot) ||
        (thirdPlace && c == a_.SecondTrumpHidden && a_.TopTrumpHidden == a_.TopTrumpOut)) {
      kept = slot;
    }
  }
  if (kept == kNoSlot || !cheap) return kept;
  // When a good face-up card is about to be drawn and the table is small, the cheapest card of the
  // whole hand replaces the trump, even one that does not take the trick.
  if (Tp() < 16 && Pending() && (Pts(Face()) >= 4 || Face() == a_.TopTrumpOut) && Tc() > 1) {
    for (int slot = 0; slot < HandSlots(t_); ++slot) {
      if (IsCard(At(slot)) && Pts(At(slot)) < Pts(At(kept))) kept = slot;
    }
  }
  return kept;
}

int Cascade::R32() {
  // With a load lying face up as the strongest trump out, the trick is left to the rules that stay
  // under it.
  if (FaceIsTopOut() && Pts(Face()) > 9) return kNoSlot;
  return TakeWithTrump(9, true);
}

int Cascade::R33() {
  // A trump Three is not risked in the Double game while a stronger trump is hidden.
  if (Double() && IsCard(Top()) && Three(Top()) && Top() != a_.TopTrumpHidden) return kNoSlot;
  return TakeWithTrump(19, false);
}

int Cascade::R34() {
  if (Tc() != 2 || a_.LoadCount <= 2) return kNoSlot;
  // Needs three loads in the hand, trumps included; rule 35 asks for three plain ones before it
  // risks an Ace.
  return First([&](Card c) { return Plain(c) && Three(c) && Beats(c); });
}

int Cascade::R35() {
  if (Tc() != 2 || a_.PlainLoadCount <= 2) return kNoSlot;
  return First([&](Card c) { return Plain(c) && Ace(c) && Beats(c); });
}

int Cascade::R36() {
  if (Pending() || t_.StockLeft <= 0 || Tc() != 2 || !TheyHold()) return kNoSlot;
  // Before the stock's last round, a card of at most 2 points, plain or trump, may win the trick
  // back from the opponent.
  return Weakest([&](Card c) { return Pts(c) <= 2 && Beats(c) && c != a_.TopTrumpOut; });
}

int Cascade::R37() {
  // With fewer than two loads the rule goes on in one draw of four.
  const int r4 = Draw(4);
  if (Tc() != 2 || Tp() >= 10 || Pending() || Their() >= 30 || !(a_.LoadCount >= 2 || r4 == 0)) return kNoSlot;
  return FewestPoints([&](Card c) {
    const bool kind = Plain(c) && (Ace(c) || (Three(c) && AceKnown(c)));
    return kind && (Beats(c) || (WeHold() && Trump(Led())));
  });
}

int Cascade::R38() {
  for (int slot = 0; slot < HandSlots(t_); ++slot) {
    const Card c = At(slot);
    // A worthless card whose suit still has a load unseen is a poor one to lead later, so it is
    // thrown away first.
    if (Plain(c) && Pts(c) == 0 && !Beats(c) && a_.SlotExposed[slot]) return slot;
  }
  return kNoSlot;
}

// ---- Leading.

int Cascade::R39() {
  // Once no trump is unseen, a plain Ace that is led cannot be beaten; rule 40 extends this to a
  // Three whose Ace is known.
  return a_.TrumpOutstanding ? kNoSlot : First([&](Card c) { return Plain(c) && Ace(c); });
}

int Cascade::R40() {
  return a_.TrumpOutstanding ? kNoSlot : First([&](Card c) { return Plain(c) && Three(c) && AceKnown(c); });
}

int Cascade::R41() {
  if (!Double() || t_.StockLeft <= 0 || !IsCard(a_.TopTrumpHidden) || a_.TrumpCount == 0) return kNoSlot;
  // The same sum as for rule 3, but we lead, so the top trump follows as the third card.
  return LeadOrAnswerWithPlainForTrump();
}

int Cascade::R42() {
  if (Our() != 60) return kNoSlot;
  // One more point wins the hand, and the strongest trump is kept to make sure of a later trick.
  return Weakest([&](Card c) { return Trump(c) && c != a_.TopTrumpOut; });
}

int Cascade::R43() {
  if (!Ordinary() || !FaceIsTopOut()) return kNoSlot;
  // If the strongest trump out is weaker than a Three, plain loads are held back.
  const bool spareLoads = Str(a_.TopTrumpOut) < 8;
  int kept = kNoSlot;
  for (int slot = 0; slot < HandSlots(t_); ++slot) {
    const Card c = At(slot);
    if (!Plain(c) || (spareLoads && Load(c))) continue;
    // Plain cards worth 2, 4 and 10 points leave the 4 chosen, as a load does not replace a kept
    // card.
    if (kept == kNoSlot || (Pts(c) > Pts(At(kept)) && Pts(c) < 10)) kept = slot;
  }
  return kept;
}

// Rules 44 and 45: leading a load while our top trump guards the suit's return.
bool Cascade::LoadLeadGuarded() const {
  const Card top = Top();
  return Double() && a_.PlainLoadCount >= 1 && IsCard(top) && top == a_.TopTrumpHidden &&
         (a_.PlainLoadCount > 1 || (a_.LoadCount > 2 && Pts(a_.TopTrumpOut) > 9) ||
          a_.TopTrumpHidden != a_.TopTrumpOut || StockEmpty());
}

int Cascade::R44() {
  return LoadLeadGuarded() ? First([&](Card c) { return Plain(c) && Ace(c); }) : kNoSlot;
}

int Cascade::R45() {
  // Rule 44 has the same condition and takes an Ace first, so a Three is what remains for this
  // rule.
  return LoadLeadGuarded() ? First([&](Card c) { return Plain(c) && Load(c); }) : kNoSlot;
}

int Cascade::R46() {
  if (!Double() || a_.PlainLoadCount < 1 || a_.TrumpCount == 0) return kNoSlot;
  if (Our() < 46 && Pending() && a_.PlainLoadCount < 2) return kNoSlot;
  int kept = kNoSlot;
  for (int slot = 0; slot < HandSlots(t_); ++slot) {
    const Card c = At(slot);
    if (!IsCard(c)) continue;
    // Drawn again for each occupied slot, so the limit of 23 to 30 points can differ between two
    // cards of one hand.
    const int r8 = Draw(8), r2 = Draw(2);
    const bool lowOk = Their() < 23 + r8 && (Str(c) > 1 || r2 == 0);
    const bool candidate = Trump(c) && c != a_.TopTrumpOut && Pts(c) <= 9 && (Pts(c) > 0 || lowOk);
    if (candidate && (kept == kNoSlot || Str(c) > Str(At(kept)))) kept = slot;
  }
  return kept;
}

int Cascade::R47() {
  for (int slot = 0; slot < HandSlots(t_); ++slot) {
    // Both high cards of the suit are known, so no unseen load can fall on this lead.
    if (Plain(At(slot)) && Pts(At(slot)) == 0 && !a_.SlotExposed[slot]) return slot;
  }
  return kNoSlot;
}

int Cascade::R48() {
  int kept = kNoSlot;
  for (int slot = 0; slot < HandSlots(t_); ++slot) {
    const Card c = At(slot);
    if (!Plain(c) || Pts(c) > 9 || a_.SlotExposed[slot]) continue;
    // Widens rule 47 to cards with points below a load, and the cheapest is led.
    if (kept == kNoSlot || Pts(c) < Pts(At(kept))) kept = slot;
  }
  return kept;
}

// ---- Every position.

int Cascade::R49() {
  if (Pending() || !Double() || Tc() == 3) return kNoSlot;
  // No card beats an empty table, so this can fire only in second or third place.
  return MostPoints([&](Card c) { return Plain(c) && Pts(c) <= 9 && Beats(c); });
}

// Also serves as a lead, where no card counts as beating; rule 62 uses it again as a discard.
int Cascade::R50() { return First([&](Card c) { return Plain(c) && Pts(c) == 0 && !Beats(c); }); }

int Cascade::R51() { return FewestPoints([&](Card c) { return Plain(c) && Pts(c) <= 9 && !Beats(c); }); }

int Cascade::R52() {
  if (!FaceIsTopOut() || !TheyHold() || !(Tc() == 3 || Ordinary())) return kNoSlot;
  // Lets the opponent keep a trick of at most 19 points while the strongest trump out waits face
  // up.
  return FewestPoints([&](Card c) { return Plain(c) && !Beats(c) && Tp() + Pts(c) <= 19; });
}

int Cascade::R53() {
  if (Tc() == 3) return kNoSlot;
  return MostPoints([&](Card c) { return Plain(c) && Pts(c) >= 1 && Pts(c) <= 9 && Beats(c); });
}

int Cascade::R54() {
  if (Tc() != 3) return kNoSlot;
  // Last in the Double game, any plain card below a load will do, whether it takes the trick or
  // not.
  return Weakest([&](Card c) { return Plain(c) && Pts(c) <= 9; });
}

// Trumps are included, so a worthless trump can take the trick here.
int Cascade::R55() { return Weakest([&](Card c) { return Pts(c) == 0 && Beats(c); }); }

int Cascade::R56() {
  int kept = kNoSlot;
  for (int slot = 0; slot < HandSlots(t_); ++slot) {
    const Card c = At(slot);
    // During the stock's last round a trump that would take the trick is left out.
    if (!Trump(c) || Pts(c) > 9 || (Beats(c) && Pending())) continue;
    // In fourth place the comparison starts from the top trump if the first fitting card takes the
    // trick.
    if (kept == kNoSlot) kept = Beats(c) && Tc() == 3 && a_.TopTrumpSlot != kNoSlot ? a_.TopTrumpSlot : slot;
    const Card k = At(kept);
    // When leading or in the Double game, a trump must be two ranks weaker to replace the kept
    // one; answering in the ordinary game, any weaker one does.
    if (((Tc() == 0 || Double()) && Str(c) <= Str(k) - 2) || (Tc() > 0 && Ordinary() && Str(c) < Str(k))) kept = slot;
  }
  // If the strongest trump out is what remains, the rule passes instead of choosing it.
  return kept != kNoSlot && At(kept) == a_.TopTrumpOut ? kNoSlot : kept;
}

int Cascade::R57() {
  // When leading, the Three waits until its Ace is known; in an answer that is not asked.
  return First([&](Card c) { return Plain(c) && Three(c) && (Tc() > 0 || AceKnown(c)); });
}

int Cascade::R58() { return First([&](Card c) { return Plain(c) && Ace(c) && ThreeKnown(c); }); }

int Cascade::R59() { return First([&](Card c) { return Plain(c) && Ace(c); }); }

// No rule fired: any card, drawn uniformly among the occupied slots.
int Cascade::R60() {
  std::array<int, 10> occupied{};
  int count = 0;
  for (int slot = 0; slot < HandSlots(t_); ++slot) {
    if (IsCard(At(slot))) occupied[count++] = slot;
  }
  // The count is tested first, so no number is drawn from an empty range.
  return count == 0 ? kNoSlot : occupied[Draw(count)];
}

// ---- Revisions of the choice.

// Third to play in the Double game: a trump that takes the trick when the opponent would win
// the hand with it, or when it wins the hand for us.
int Cascade::R61() {
  if (Tc() != 2) return kNoSlot;
  int kept = kNoSlot;
  for (int slot = 0; slot < HandSlots(t_); ++slot) {
    const Card c = At(slot);
    // Looks at what the opponent would reach: 50 points and 11 on the table make 61, so the trick
    // must be taken.
    if (!Trump(c) || !Beats(c) || Their() + Tp() <= 60) continue;
    // A later trump up to one rank weaker still replaces the kept one: 8 followed by 7 ends with
    // 7.
    if (kept == kNoSlot || Str(c) >= Str(At(kept)) - 1) kept = slot;
  }
  if (kept != kNoSlot || a_.TrumpCount == 0 || !IsCard(a_.TopTrumpHidden)) return kept;
  // A trump Three may win the hand only when our top trump is the strongest hidden one; other
  // trumps need no such cover.
  const bool threeAllowed = Top() == a_.TopTrumpHidden;
  return First([&](Card c) {
    return Trump(c) && Beats(c) && Our() + Tp() + Pts(c) > 60 && (!Three(c) || threeAllowed);
  });
}

// Last to play on the opponent's trick: never hand it the points that carry it past 60.
int Cascade::R62(int chosen) {
  // The chosen card's points go to the opponent too: 50 with 4 on the table and a Three for 10
  // make 64, so the choice is revised.
  if (!TheyHold() || !Last() || Their() > 60 || Their() + Tp() + Pts(At(chosen)) <= 60) return kNoSlot;
  // The fallbacks run from best to worst: take the trick with a plain card, then with the weakest
  // trump, then give nothing, then give a little that keeps the sum at 60 or below, and at last
  // play the weakest card.
  if (const int s = MostPoints([&](Card c) { return Plain(c) && Beats(c); }); s != kNoSlot) return s;
  if (const int s = Weakest([&](Card c) { return Trump(c) && Beats(c); }); s != kNoSlot) return s;
  if (const int s = R50(); s != kNoSlot) return s;
  const auto small = [&](Card c) { return Plain(c) && Pts(c) <= 9 && !Beats(c) && Their() + Tp() + Pts(c) <= 60; };
  if (const int s = FewestPoints(small); s != kNoSlot) return s;
  return Weakest([](Card) { return true; });
}

}  // namespace

// Builds a new cascade for each move, so nothing carries over between moves but the state of the
// random source.
BriscolaChoice ChooseBriscolaMove(const CardTable& table, shell::RandomSource& random) {
  return Cascade(table, random).Run();
}

}  // namespace corvane
