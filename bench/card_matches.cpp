// Plays card matches with no window and no pacing, from fixed seeds, and prints per game:
// - computer-only matches: matches per second, hands per match, the average hand points of
//   each side and the share of hands won by the side that led the hand;
// - the computer against a player who throws a random legal card: the share of hands the
//   computer wins;
// - how often each rule of the computer's cascade decided a move in the computer-only
//   matches, so that a change's effect on play can be read side by side.
#include "games/cards/corvane/corvane_briscola_player.h"
#include "games/cards/corvane/corvane_madrasso_player.h"
#include "games/cards/corvane/corvane_match_driver.h"
#include "games/cards/corvane/corvane_tressette_player.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Game {
  const char* name;
  corvane::CardGame game;
  std::array<bool, 2> variant;
};

constexpr int kMatches = 200;

// The rule that decided side 0's move, named as the cascade names it: Briscola 61 and 62
// are its revisions, Madrasso's "+53" and Tressette's "/g" the last steps that replaced it.
std::string DecidingRule(corvane::CardTable& t, shell::RandomSource& random, int& slot) {
  switch (t.Game) {
    case corvane::CardGame::Briscola: {
      const auto c = corvane::ChooseBriscolaMove(t, random);
      slot = c.slot;
      return std::to_string(c.rule);
    }
    case corvane::CardGame::Tressette: {
      const auto c = corvane::ChooseTressetteMove(t, random);
      slot = c.slot;
      return std::to_string(c.rule) + (c.guard != 0 ? "/g" + std::to_string(c.guard) : "");
    }
    case corvane::CardGame::Madrasso: {
      const auto c = corvane::ChooseMadrassoMove(t, random);
      slot = c.slot;
      return std::to_string(c.rule) + (c.revised ? "+53" : "");
    }
  }
  return "?";
}

void ComputerOnly(const Game& g) {
  long hands = 0, ledWon = 0, points[2] = {0, 0}, moves = 0;
  int stalled = 0;
  std::map<std::string, long> rules;
  const auto start = std::chrono::steady_clock::now();
  for (int match = 0; match < kMatches; ++match) {
    // Side 0 plays through the cascade here, so that its deciding rule can be counted; side 1
    // is the table's own computer.
    corvane::MatchDriver driver(g.game, g.variant, 1000u + match, false);
    shell::RandomSource random(5000u + match);
    const bool ended = driver.Play(
        [&](corvane::CardTable& t) {
          int slot = 0;
          ++rules[DecidingRule(t, random, slot)];
          ++moves;
          return slot;
        },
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
  std::printf("%-22s %10.1f %8.2f %9.1f %9.1f %7.1f%% %8d\n", g.name, kMatches / seconds, double(hands) / kMatches,
              points[0] * perHand, points[1] * perHand, 100.0 * ledWon * perHand, stalled);
  std::printf("  rules deciding side 0's %ld moves (rule: count):", moves);
  std::vector<std::pair<std::string, long>> sorted(rules.begin(), rules.end());
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    return std::stoi(a.first) != std::stoi(b.first) ? std::stoi(a.first) < std::stoi(b.first) : a.first < b.first;
  });
  int column = 0;
  for (const auto& [rule, count] : sorted) {
    if (column++ % 8 == 0) std::printf("\n   ");
    std::printf(" %7s:%6ld", rule.c_str(), count);
  }
  std::printf("\n");
}

// The computer is side 1; a hand is won with more points than the other side.
void AgainstRandom(const Game& g) {
  long hands = 0, won = 0;
  for (int match = 0; match < kMatches; ++match) {
    corvane::MatchDriver driver(g.game, g.variant, 1000u + match, false);
    shell::RandomSource random(9000u + match);
    driver.Play([&](corvane::CardTable& t) { return corvane::RandomLegalSlot(t, random); },
                [&](const corvane::CardTable&, const corvane::MatchDriver::HandEnd& h) {
                  ++hands;
                  won += h.points[1] > h.points[0];
                });
  }
  std::printf("  against random play: the computer wins %ld of %ld hands, %.1f%%\n", won, hands,
              hands > 0 ? 100.0 * won / hands : 0.0);
}

}  // namespace

int main() {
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
    ComputerOnly(g);
    AgainstRandom(g);
  }
  return 0;
}
