#pragma once
// The proof that every shipped level of a level puzzle can be solved: each level's stored
// witness, replayed move by move through the game's own rules from the level's start, must
// bring the solved caption "L n :-)" exactly with its last move. Before the replay the game's
// validator looks at the level as its table holds it.
//
//   const std::vector<std::string> kWitnesses = {
//   #include "data/corlith/solutions.inc"
//   };
//   TEST(CorlithLevels, EveryLevelIsSolvedByItsWitness) {
//     CorlithGame game;
//     EXPECT_TRUE(shell_test::WitnessesSolveEveryLevel<CorlithGame>(game, kWitnesses, {
//         .validate = [](const CorlithGame& g, int level) { return CheckCorlithLevel(g.table(), level); },
//         .play = [](CorlithGame& g, const std::string& move) { return g.click(std::stoi(move)); }}));
//   }
#include "shell/core/effects.h"
#include "shell/core/level_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace shell_test {

template <class Game>
struct WitnessReplay {
  // What is wrong with level n as the table holds it; empty when it is sound.
  std::function<std::string(const Game&, int level)> validate;
  // Plays one move of a witness; what the move reported.
  std::function<shell::Effects(Game&, const std::string& move)> play;
  // Cuts a witness into its moves; by default at blanks.
  std::function<std::vector<std::string>(const std::string& witness)> split;
};

inline std::vector<std::string> WitnessMovesAtBlanks(const std::string& witness) {
  std::istringstream in(witness);
  std::vector<std::string> moves;
  for (std::string move; in >> move;) moves.push_back(move);
  return moves;
}

inline bool ShowsCaption(const shell::Effects& effects, const std::string& caption) {
  for (const shell::Effect& e : effects)
    if (e.kind == shell::Effect::Kind::Caption && e.text == caption) return true;
  return false;
}

// witnesses[n - 1] is level n's. The failure names the level and the move.
template <class Game>
::testing::AssertionResult WitnessesSolveEveryLevel(Game& game, const std::vector<std::string>& witnesses,
                                                    const WitnessReplay<Game>& replay) {
  if (static_cast<int>(witnesses.size()) != game.levelCount())
    return ::testing::AssertionFailure() << witnesses.size() << " witnesses for " << game.levelCount() << " levels";
  for (int level = 1; level <= game.levelCount(); ++level) {
    const std::string n = std::to_string(level);
    if (replay.validate) {
      const std::string fault = replay.validate(game, level);
      if (!fault.empty()) return ::testing::AssertionFailure() << "level " << n << ": " << fault;
    }
    game.startLevel(level);
    const std::string& witness = witnesses[static_cast<std::size_t>(level - 1)];
    const std::vector<std::string> moves = replay.split ? replay.split(witness) : WitnessMovesAtBlanks(witness);
    if (moves.empty()) return ::testing::AssertionFailure() << "level " << n << ": no witness";
    for (std::size_t i = 0; i < moves.size(); ++i) {
      const bool last = i + 1 == moves.size();
      const shell::Effects effects = replay.play(game, moves[i]);
      const bool solved = ShowsCaption(effects, "L " + n + " :-)");
      if (solved == last && !game.failed()) continue;
      auto failure = ::testing::AssertionFailure()
                     << "level " << n << ", move " << i + 1 << " of " << moves.size() << " (" << moves[i] << "): ";
      if (game.failed()) return failure << "the level failed";
      return failure << (solved ? "solved before the witness's last move" : "not solved by the witness's last move");
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace shell_test
