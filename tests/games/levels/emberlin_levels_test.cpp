// Emberlin's 30 shipped levels: each keeps the level rules, is filled by its stored way played
// click by click through the game, and is filled from its "o" cell and from no other, as a
// search over every placing and slide shows.
#include "games/levels/emberlin/emberlin_rules.h"
#include "games/levels/emberlin/emberlin_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace emberlin {
namespace {

TEST(EmberlinLevels, EveryLevelKeepsTheRulesAndItsStoredWayFillsIt) {
  const LevelTable& levels = EmberlinLevels();
  ASSERT_EQ(levels.size(), static_cast<std::size_t>(kLevelCount));
  EXPECT_EQ(levels[0].text, "------o-+--+-------++----");
  shell::RandomSource random;
  EmberlinGame game(random);
  for (int level = 1; level <= kLevelCount; ++level) {
    const EmberlinLevel& shipped = levels[static_cast<std::size_t>(level - 1)];
    SCOPED_TRACE("level " + std::to_string(level));
    EXPECT_EQ(CheckLevel(shipped.text, level), "");
    const std::size_t o = shipped.text.find('o');
    game.goToLevel(level);
    const int side = 5 + (level - 1) / 10;
    ASSERT_EQ(game.boardSize(), side);
    EXPECT_EQ(shipped.solution.substr(0, 2), std::to_string(o % side) + std::to_string(o / side)) << "it starts on the o";
    EXPECT_EQ(game.PlayArrowCell(shipped.solution[0] - '0', shipped.solution[1] - '0'),
              Effects{shell::SoundEffect(shell::SND_CLICK)});
    for (const char letter : shipped.solution.substr(2)) {
      const auto way = std::find_if(kDirections.begin(), kDirections.end(), [&](const Direction& d) { return d.letter == letter; });
      ASSERT_NE(way, kDirections.end()) << letter;
      EXPECT_FALSE(game.ended()) << "ended before its last slide";
      const Effects played = game.PlayArrowCell(game.board().pieceX + way->dx, game.board().pieceY + way->dy);
      ASSERT_FALSE(played.empty()) << "a slide that did not move";
    }
    EXPECT_TRUE(game.solved());
  }
}

TEST(EmberlinLevels, OnlyTheOCellFillsTheBoard) {
  const LevelTable& levels = EmberlinLevels();
  for (std::size_t index = 0; index < levels.size(); ++index) {
    const std::string& text = levels[index].text;
    const int side = 5 + static_cast<int>(index) / 10;
    const auto o = static_cast<int>(text.find('o'));
    EXPECT_EQ(FillingStarts(ArrowBoard::FromText(text)), (std::vector<std::pair<int, int>>{{o % side, o / side}}))
        << "level " << index + 1;
  }
}

TEST(EmberlinSearch, FindsEveryFillingStartAndNoneWhereNoWayFills) {
  // A 3 x 3 ring round a black middle fills from each of its cells; a black cell cutting a
  // corner off leaves a board no start fills.
  EXPECT_EQ(FillingStarts(ArrowBoard::FromText("----+----")).size(), 8u);
  EXPECT_TRUE(FillingStarts(ArrowBoard::FromText("-+-+-----")).empty());
  ArrowBoard placed = ArrowBoard::FromText("----+----");
  placed.Place(0, 0);
  EXPECT_EQ(FillFrom(placed), "RDLU");
  const WayCount ways = CountWays(placed);
  EXPECT_EQ(ways.filled, 2);  // round either way
  EXPECT_EQ(ways.stuck, 0);
}

}  // namespace
}  // namespace emberlin
