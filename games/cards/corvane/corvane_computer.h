#pragma once
// The computer player's frame, shared by the three games: the analysis a chooser reads, built
// fresh from the table for each choice and thrown away after it, the trick tests, the
// opponent's possible replies, and the pacing that keeps a computer move from showing sooner
// than a second after it was asked for. A choice reads the table and never changes it.
#include "games/cards/corvane/corvane_cards.h"

#include <array>
#include <cstdint>
#include <functional>

namespace corvane {

class CardTable;
class CardTableHost;

inline constexpr int kNoSlot = 255;
// The pool timer that paces a computer move.
inline constexpr int kComputerMoveTimer = 18;
// The shortest time from asking for a computer move to its showing, in the window.
inline constexpr int kComputerMoveMs = 1000;

struct CardAnalysis {
  std::array<bool, kDeckSize> CardKnown{};
  Card BestOnTable = kNoCard;
  int TablePoints = 0;
  int TrickHolder = 0;
  std::array<bool, 10> SlotIsTrump{};
  std::array<std::int16_t, 10> SlotLoad{};
  std::array<bool, 10> SlotExposed{};
  int TopTrumpSlot = kNoSlot;
  Card TopTrumpOut = kNoCard;
  Card SecondTrumpOut = kNoCard;
  Card TopTrumpHidden = kNoCard;
  Card SecondTrumpHidden = kNoCard;
  Card TrumpUnderTop = kNoCard;
  bool TrumpOutstanding = false;
  bool FaceUpPending = false;
  int TrumpCount = 0;
  int LoadCount = 0;
  int PlainLoadCount = 0;
  bool LoadOfLedSuit = false;
};

// The slots of the hand of ToMove a chooser may name: 0 to LastHandSlot in Briscola, 0 to 9
// in the ten-card games.
int HandSlots(const CardTable& table);
Card HandCard(const CardTable& table, int slot);

// The trick as it lies: the best card so far, its points and who holds it.
void FillTrickState(const CardTable& table, CardAnalysis& analysis);
// The pass of the chosen game.
CardAnalysis AnalyseHands(const CardTable& table);

// Would the card take the trick from the best card on the table? Never on an empty table.
bool BeatsCurrentBest(const CardTable& table, const CardAnalysis& analysis, int card);
// Does card a beat card b (b 255: no)? Tressette has no trumps.
bool CardBeats(const CardTable& table, int a, int b);
// The opponent's replies the follow-and-trump duty would allow if card were led; every flag
// clear unless the table is empty.
std::array<bool, 10> MarkOpponentSuit(const CardTable& table, int card);

// Runs choose on a started pool timer, then waits until paceMs have passed since the start or
// stop is set, and returns choose's result unchanged.
int PacedMove(CardTableHost& host, int paceMs, const bool& stop, const std::function<int()>& choose);

}  // namespace corvane
