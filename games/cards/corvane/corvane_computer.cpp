/*
 * Builds the computer's choice of a card from the table as it stands and holds the result back
 * until the move's pace has passed. ComputerMove picks the chooser of the current game and runs it
 * through PacedMove; the remaining functions answer questions about the table, such as which card
 * leads the trick and what the opponent could reply. They take the table as const and hand back
 * fresh values, so nothing is kept between two choices.
 */
#include "games/cards/corvane/corvane_computer.h"

#include "games/cards/corvane/corvane_briscola_player.h"
#include "games/cards/corvane/corvane_madrasso_player.h"
#include "games/cards/corvane/corvane_table.h"
#include "games/cards/corvane/corvane_tressette_player.h"

#include <algorithm>
#include <cmath>

namespace corvane {

int HandSlots(const CardTable& table) {
  if (table.Game != CardGame::Briscola) return 10;
  return std::clamp<int>(table.LastHandSlot + 1, 0, 4);
}

// Slot counts from HandBase, the start of the hand to move. A slot outside the hand or an entry
// that is no card gives kNoCard, so callers can loop over slots without checking bounds.
Card HandCard(const CardTable& table, int slot) {
  const int at = table.HandBase + slot;
  if (slot < 0 || slot >= HandSlots(table) || at < 0 || at >= static_cast<int>(table.Hands.size())) return kNoCard;
  return IsCard(table.Hands[at]) ? table.Hands[at] : kNoCard;
}

void FillTrickState(const CardTable& table, CardAnalysis& analysis) {
  analysis.BestOnTable = kNoCard;
  analysis.TablePoints = 0;
  analysis.TrickHolder = table.Leader;
  const int count = std::clamp<int>(table.TableCount, 0, 4);
  int bestIndex = 0;
  for (int index = 0; index < count; ++index) {
    const Card card = table.TableCards[index];
    if (!IsCard(card)) continue;
    analysis.TablePoints += table.Points[card];
    const Card best = analysis.BestOnTable;
    const bool trumps = table.Game != CardGame::Tressette;
    const bool higher = IsCard(best) && table.SuitOf[card] == table.SuitOf[best] && table.Strength[card] > table.Strength[best];
    // The first card starts as best; a stronger card of the same suit or a first trump replaces
    // it, and any other discard changes nothing but the points.
    if (!IsCard(best) || higher || (trumps && table.IsTrump(card) && !table.IsTrump(best))) {
      analysis.BestOnTable = card;
      bestIndex = index;
    }
  }
  if (table.Game == CardGame::Tressette) {
    // Without trumps only the led suit can win, so Tressette reports the led card as best and
    // leaves TrickHolder at the leader.
    analysis.BestOnTable = count > 0 ? table.TableCards[0] : kNoCard;
    return;
  }
  // Two sides play in turn, so even indexes are the leader's. With Leader 1 and the best card at
  // index 3, 1 ^ 1 gives side 0.
  if (IsCard(analysis.BestOnTable)) analysis.TrickHolder = table.Leader ^ (bestIndex % 2);
}

CardAnalysis AnalyseHands(const CardTable& table) {
  if (table.Game == CardGame::Briscola) return AnalyseBriscola(table);
  if (table.Game == CardGame::Tressette) return AnalyseTressette(table);
  return AnalyseMadrasso(table);
}

bool BeatsCurrentBest(const CardTable& table, const CardAnalysis& analysis, int card) {
  const Card best = analysis.BestOnTable;
  if (!IsCard(best) || !IsCard(card)) return false;
  if (table.SuitOf[card] == table.SuitOf[best] && table.Strength[card] > table.Strength[best]) return true;
  return table.Game != CardGame::Tressette && table.IsTrump(card) && !table.IsTrump(best);
}

bool CardBeats(const CardTable& table, int a, int b) {
  if (!IsCard(a) || !IsCard(b)) return false;
  if (table.SuitOf[a] == table.SuitOf[b] && table.Strength[a] > table.Strength[b]) return true;
  return table.Game != CardGame::Tressette && table.IsTrump(a) && !table.IsTrump(b);
}

std::array<bool, 10> MarkOpponentSuit(const CardTable& table, int card) {
  std::array<bool, 10> replies{};
  if (table.TableCount != 0 || !IsCard(card)) return replies;
  // The ten-card hands start at 0 and 10, so 10 minus one base gives the other.
  const int base = 10 - table.HandBase;
  if (base < 0 || base + 10 > static_cast<int>(table.Hands.size())) return replies;
  const auto flag = [&](auto wanted) {
    bool any = false;
    for (int slot = 0; slot < 10; ++slot) {
      const Card held = table.Hands[base + slot];
      if (IsCard(held) && wanted(held)) replies[slot] = any = true;
    }
    return any;
  };
  // The three calls go from the strictest duty to the loosest: follow suit, else trump, else play
  // anything. Each runs only if the one before flagged no card.
  if (flag([&](Card held) { return table.SuitOf[held] == table.SuitOf[card]; })) return replies;
  if (table.TrumpSuit != kNoTrump && flag([&](Card held) { return table.IsTrump(held); })) return replies;
  flag([](Card) { return true; });
  return replies;
}

int PacedMove(CardTableHost& host, int paceMs, const bool& stop, const std::function<int()>& choose) {
  host.StartPoolTimer(kComputerMoveTimer);
  const int chosen = choose();
  // The timer started before choose ran, so thinking time counts: 300 ms spent out of 1000 leaves
  // 700 to wait. The loop measures again because the wait can end early, and stop is a reference
  // so that a change made during event handling is seen.
  while (!stop) {
    const double left = paceMs - host.PoolTimerElapsedMs(kComputerMoveTimer);
    if (left <= 0) break;
    host.DoEventsIfInput();
    if (stop) break;
    host.WaitMsUnlessReset(static_cast<int>(std::ceil(left)));
  }
  return chosen;
}

int CardTable::ComputerMove() {
  if (FourPlayers()) return kNoSlot;
  const auto choose = [this] {
    // An empty hand gives kNoSlot from inside choose, so even that answer is paced; the
    // four-player refusal above returns at once.
    if (HandSlots(*this) == 0) return kNoSlot;
    bool any = false;
    for (int slot = 0; slot < HandSlots(*this); ++slot) any |= IsCard(HandCard(*this, slot));
    if (!any) return kNoSlot;
    if (Game == CardGame::Briscola) return ChooseBriscolaCard(*this, random_);
    if (Game == CardGame::Tressette) return ChooseTressetteCard(*this, random_);
    return ChooseMadrassoCard(*this, random_);
  };
  return PacedMove(host_, host_.ComputerMovePaceMs(), StopRequested, choose);
}

}  // namespace corvane
