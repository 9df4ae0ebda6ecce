// The replay that proves every shipped level solvable, on a stand-in puzzle of three levels:
// sound witnesses pass, and each kind of fault is named with its level and move.
#include "support/level_witnesses.h"

#include "support/level_stand_in.h"

#include <gtest/gtest.h>

namespace {

using shell_test::StandInLevelGame;

TEST(LevelWitnessReplay, PassesSoundWitnessesAndNamesTheLevelAndMoveOfAFault) {
  // A copy cut down to three levels, to match the three level strings of each case.
  shell::LevelVariant variant = shell::LevelVariantOf(shell::LevelPuzzle::Corlith);
  variant.levelCount = 3;
  // The replay asks validate for a fault in the level, an empty text meaning none, and then hands
  // the moves to play one by one. With split left empty a witness such as "1 0" is read as the
  // moves 1 and 0.
  const shell_test::WitnessReplay<StandInLevelGame> replay{
      .validate = [](const StandInLevelGame& game, int level) -> std::string {
        return game.levelText(level).find('.') == std::string::npos ? "nothing to fill" : "";
      },
      .play = [](StandInLevelGame& game, const std::string& move) { return game.fill(std::stoi(move)); },
      .split = {}};
  // fault is the whole expected message, empty for a pass. In the second case "1 0 1" solves ".."
  // with its second move, so the fault is reported at move 2 of 3, not at the spare third one.
  const struct {
    std::vector<std::string> levels, witnesses;
    std::string fault;
  } cases[] = {
      {{".", "..", "x."}, {"0", "1 0", "1"}, ""},
      {{".", "..", "x."}, {"0", "1 0 1", "1"}, "level 2, move 2 of 3 (0): solved before the witness's last move"},
      {{".", "..", "x."}, {"0", "1", "1"}, "level 2, move 1 of 1 (1): not solved by the witness's last move"},
      {{".", "..", "x."}, {"0", "1 0", "0 1"}, "level 3, move 1 of 2 (0): the level failed"},
      {{".", "..", "x."}, {"0", "1 0", ""}, "level 3: no witness"},
      {{".", "##", "x."}, {"0", "1 0", "1"}, "level 2: nothing to fill"},
      {{".", "..", "x."}, {"0", "1 0"}, "2 witnesses for 3 levels"},
  };
  shell::RandomSource random(5);
  for (const auto& c : cases) {
    StandInLevelGame game(variant, random, c.levels);
    const ::testing::AssertionResult result = shell_test::WitnessesSolveEveryLevel(game, c.witnesses, replay);
    // The cast is needed because an AssertionResult turns into a bool only explicitly.
    EXPECT_EQ(static_cast<bool>(result), c.fault.empty());
    EXPECT_EQ(result.message(), c.fault);
  }
}

}  // namespace
