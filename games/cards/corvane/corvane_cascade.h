#pragma once
// What every rule cascade of the computer players needs: the hand of ToMove by slot and the
// picks among its cards. A pick scans the slots in order and a later card replaces the kept
// one only when strictly better, so ties go to the lower slot.
#include "games/cards/corvane/corvane_computer.h"
#include "games/cards/corvane/corvane_table.h"

namespace corvane {

class HandPicker {
 protected:
  explicit HandPicker(const CardTable& table) : t_(table) {}

  Card At(int slot) const { return HandCard(t_, slot); }
  int Pts(Card c) const { return IsCard(c) ? t_.Points[c] : 0; }
  int Str(Card c) const { return IsCard(c) ? t_.Strength[c] : -1; }
  int SuitOf(Card c) const { return IsCard(c) ? t_.SuitOf[c] : -1; }

  template <class Wanted>
  int First(Wanted wanted) const {
    for (int slot = 0; slot < HandSlots(t_); ++slot) {
      if (IsCard(At(slot)) && wanted(At(slot))) return slot;
    }
    return kNoSlot;
  }
  template <class Wanted>
  int Last(Wanted wanted) const {
    for (int slot = HandSlots(t_) - 1; slot >= 0; --slot) {
      if (IsCard(At(slot)) && wanted(At(slot))) return slot;
    }
    return kNoSlot;
  }
  // The first candidate, replaced by each later one that better(later, kept) prefers.
  template <class Wanted, class Better>
  int Keep(Wanted wanted, Better better) const {
    int kept = kNoSlot;
    for (int slot = 0; slot < HandSlots(t_); ++slot) {
      const Card c = At(slot);
      if (IsCard(c) && wanted(c) && (kept == kNoSlot || better(c, At(kept)))) kept = slot;
    }
    return kept;
  }
  // The candidate whose measure is greatest (more = true) or least.
  template <class Wanted, class Measure>
  int Best(Wanted wanted, Measure measure, bool more) const {
    return Keep(wanted, [&](Card c, Card k) { return more ? measure(c) > measure(k) : measure(c) < measure(k); });
  }
  template <class Wanted>
  int MostPoints(Wanted wanted) const { return Best(wanted, [this](Card c) { return Pts(c); }, true); }
  template <class Wanted>
  int FewestPoints(Wanted wanted) const { return Best(wanted, [this](Card c) { return Pts(c); }, false); }
  template <class Wanted>
  int Strongest(Wanted wanted) const { return Best(wanted, [this](Card c) { return Str(c); }, true); }
  template <class Wanted>
  int Weakest(Wanted wanted) const { return Best(wanted, [this](Card c) { return Str(c); }, false); }

  const CardTable& t_;
};

}  // namespace corvane
