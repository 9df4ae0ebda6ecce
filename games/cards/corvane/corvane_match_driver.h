#pragma once
// A two-sided match played through the table alone, with no window: the driver presses
// what a player would press (the cut, the trump choice, the pick-up, "Continue") and the
// computer plays its moves without pacing. The bench and the tests play whole matches with it.
#include "games/cards/corvane/corvane_table.h"

#include <array>
#include <cstdint>
#include <functional>

namespace corvane {

class MatchDriver {
 public:
  // playerIsComputer: the computer plays side 0 too; otherwise Play's pick chooses its cards.
  MatchDriver(CardGame game, std::array<bool, 2> variant, std::uint32_t seed, bool playerIsComputer);
  MatchDriver(const MatchDriver&) = delete;
  MatchDriver& operator=(const MatchDriver&) = delete;

  CardTable& Table() { return table_; }

  // What a hand ended with: its points, the side that led its first trick, and the match
  // score before and after it.
  struct HandEnd {
    std::array<int, 2> points;
    int leader;
    std::array<int, 2> scoreBefore, scoreAfter;
  };
  // Plays to the match's end; pick names side 0's slot when the computer does not play it.
  // False when the match stalls.
  bool Play(const std::function<int(CardTable&)>& pick, const std::function<void(const CardTable&, const HandEnd&)>& onHandEnd);

 private:
  struct Host : CardTableHost {
    bool cutPanel = false;
    double clockMs = 0;
    void ShowCutPanel() override { cutPanel = true; }
    void HideCutPanel() override { cutPanel = false; }
    // The clock steps on at every reading, so a wait for it always ends.
    double PoolTimerElapsedMs(int) override { return clockMs += 1; }
  };
  Host host_;
  shell::RandomSource random_;
  CardTable table_;
};

// A player who throws a random card: a slot of side 0's hand drawn among those it may play.
int RandomLegalSlot(const CardTable& table, shell::RandomSource& random);

}  // namespace corvane
