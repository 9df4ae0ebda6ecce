// The line games' shared refill and blink of new images.
#include "games/tiles/common/new_image_blink.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace tiles {
namespace {

TEST(RefillEmptyCells, FillsEveryEmptyCellOnceAndNothingElse) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    shell::RandomSource random(seed);
    std::array<std::int16_t, 100> board{};
    // Cells 0, 3 up to 99 are 34 full ones, which leaves 66 to fill. The value 7 lies outside the
    // kinds 1 to 4, so an overwritten cell would show.
    for (int cell = 0; cell < 100; cell += 3) board[cell] = 7;  // kept as they are
    const std::vector<NewImage> placed = RefillEmptyCells(board, 4, random);
    EXPECT_EQ(placed.size(), 66u);
    std::set<int> cells;
    for (const NewImage& image : placed) {
      EXPECT_NE(image.cell % 3, 0) << "a full cell was refilled";
      EXPECT_GE(image.kind, 1);
      EXPECT_LE(image.kind, 4);
      EXPECT_EQ(board[image.cell], image.kind);
      cells.insert(image.cell);
    }
    // A cell filled twice would appear once in the set but twice in the list, and the sizes would
    // differ.
    EXPECT_EQ(cells.size(), placed.size());
    for (int cell = 0; cell < 100; cell += 3) EXPECT_EQ(board[cell], 7);
  }
  std::array<std::int16_t, 100> full;
  full.fill(2);
  shell::RandomSource random(1);
  EXPECT_TRUE(RefillEmptyCells(full, 4, random).empty());
}

TEST(NewImageBlink, SevenLooksNormalAndUpsideDownInTurnEndingNormal) {
  NewImageBlink blink;
  EXPECT_FALSE(blink.running());
  blink.start({{12, 3}, {40, 1}});
  std::vector<bool> looks;
  // The look is read before each step, so the list holds every look shown, and the step after the
  // seventh ends the blink.
  while (blink.running()) {
    looks.push_back(blink.upsideDown());
    EXPECT_EQ(blink.blinkingKind(12), 3);
    EXPECT_EQ(blink.blinkingKind(40), 1);
    // Kind 0 means the cell is not blinking, as with a cell that was never started or any cell
    // once the blink is over.
    EXPECT_EQ(blink.blinkingKind(13), 0);
    blink.step();
  }
  EXPECT_EQ(looks, (std::vector<bool>{false, true, false, true, false, true, false}));
  EXPECT_EQ(NewImageBlink::kStepMs, 150);
  EXPECT_EQ(blink.blinkingKind(12), 0) << "after the blink the cell shows as the board has it";
  blink.start({});
  EXPECT_FALSE(blink.running()) << "nothing new, nothing blinks";
}

}  // namespace
}  // namespace tiles
