// Plays computer-only card matches, both sides the computer, with no window and no pacing,
// from fixed seeds, and prints per game: matches per second, hands per match, the average
// hand points of each side and the share of hands won by the side that led the hand.
#include "games/cards/corvane/corvane_match_driver.h"

#include <chrono>
#include <cstdio>

namespace {

struct Game {
  const char* name;
  corvane::CardGame game;
  std::array<bool, 2> variant;
};

}  // namespace

int main() {
  constexpr int kMatches = 200;
  const Game games[] = {
      {"Briscola, Ordinary", corvane::CardGame::Briscola, {true, false}},
      {"Briscola, Double", corvane::CardGame::Briscola, {false, true}},
      {"Tressette, up to 31", corvane::CardGame::Tressette, {true, false}},
      {"Tressette, up to 41", corvane::CardGame::Tressette, {false, true}},
      {"Madrasso", corvane::CardGame::Madrasso, {true, false}},
  };
  std::printf("%-22s %10s %8s %9s %9s %8s %8s\n", "game", "matches/s", "hands", "points 0", "points 1", "led won",
              "stalled");
  for (const Game& g : games) {
    long hands = 0, ledWon = 0, points[2] = {0, 0};
    int stalled = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int match = 0; match < kMatches; ++match) {
      corvane::MatchDriver driver(g.game, g.variant, 1000u + match, true);
      const bool ended = driver.Play([](corvane::CardTable&) { return 0; },
                                     [&](const corvane::CardTable&, const corvane::MatchDriver::HandEnd& h) {
                                       ++hands;
                                       points[0] += h.points[0];
                                       points[1] += h.points[1];
                                       ledWon += h.points[h.leader & 1] > h.points[1 - (h.leader & 1)];
                                     });
      stalled += !ended;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double perHand = hands > 0 ? 1.0 / hands : 0.0;
    std::printf("%-22s %10.1f %8.2f %9.1f %9.1f %7.1f%% %8d\n", g.name, kMatches / seconds,
                double(hands) / kMatches, points[0] * perHand, points[1] * perHand, 100.0 * ledWon * perHand, stalled);
  }
  return 0;
}
