/*
 * Drives a two-sided match by reading the table's state flags and making the click each one waits
 * for, one per loop step. Each hand is recorded around BeginHand2P and reported through onHandEnd.
 * A state that no branch handles ends the run as a failure.
 */
#include "games/cards/corvane/corvane_match_driver.h"

#include <vector>

namespace corvane {

MatchDriver::MatchDriver(CardGame game, std::array<bool, 2> variant, std::uint32_t seed, bool playerIsComputer)
    : random_(seed), table_(host_, random_) {
  table_.StopRequested = table_.NoGameRunning = false;
  table_.Game = game;
  table_.VariantFlags = variant;
  table_.ComputerInsteadOfYou = playerIsComputer;
}

bool MatchDriver::Play(const std::function<int(CardTable&)>& pick,
                       const std::function<void(const CardTable&, const HandEnd&)>& onHandEnd) {
  // The leader and the score are read before BeginHand2P, so the record holds the state the hand
  // started from.
  const auto begin = [&](HandEnd& hand) {
    hand.leader = table_.FirstPlayer;
    hand.scoreBefore = {table_.MatchScore[0], table_.MatchScore[1]};
    table_.BeginHand2P();
  };
  const auto end = [&](HandEnd& hand) {
    hand.points = {table_.HandPoints[0], table_.HandPoints[1]};
    hand.scoreAfter = {table_.MatchScore[0], table_.MatchScore[1]};
    onHandEnd(table_, hand);
  };
  HandEnd hand{};
  begin(hand);
  // The cap ends a run that makes no progress, such as a pick that keeps naming a refused slot:
  // Drzim_Click then leaves PlayerMayPlay set and pick is asked again.
  for (int step = 0; step < 20000 && !table_.MatchOver; ++step) {
    if (table_.TrickWaiting) {
      table_.cmdNext_Click();
    } else if (host_.cutPanel) {
      table_.cmdSplit_Click();
    } else if (table_.TrumpPanelShown) {
      // Takes the highest enabled suit; 0 is the fallback and is clicked without a test.
      int suit = 3;
      while (suit > 0 && !table_.TrumpButtonsEnabled[suit]) --suit;
      table_.cmdTrump_Click(suit);
    } else if (table_.PlayerMayPlay) {
      table_.Drzim_Click(pick(table_));
    } else if (table_.ContinueShown) {
      end(hand);
      begin(hand);
    } else {
      return false;
    }
  }
  if (!table_.MatchOver) return false;
  // MatchOver leaves the loop before the Continue branch can report the last hand, so it is
  // reported here.
  end(hand);
  return table_.GameOverShown;
}

int RandomLegalSlot(const CardTable& table, shell::RandomSource& random) {
  std::vector<int> legal;
  const bool briscola = table.Game == CardGame::Briscola;
  for (int slot = 0; slot < (briscola ? table.LastHandSlot + 1 : 10); ++slot) {
    if (IsCard(table.Hands[slot]) && (briscola || table.CardAllowedAt(0, slot))) legal.push_back(slot);
  }
  // With no legal card the answer is slot 0, so the result alone does not prove a legal move.
  return legal.empty() ? 0 : legal[random.below(static_cast<int>(legal.size()))];
}

}  // namespace corvane
