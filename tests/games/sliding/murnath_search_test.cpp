// The novelty-first search behind tools/murnath_solver: a list it finds plays through the
// mouse to the master's corner, and a search that runs out of positions has visited every
// position a player could reach, so that "no solution" can be trusted.
#include "tools/murnath_width_search.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace murnath::search {
namespace {

using Button = MurnathGame::Button;

MurnathGame Laid(int width, int height, const std::vector<Blob>& blobs) {
  MurnathGame game;
  game.setPosition(width, height, blobs);
  return game;
}

// A budget far above what the boards below need, so that the tables stay small.
WidthSettings Roomy() {
  WidthSettings settings;
  settings.budget = 200000;
  return settings;
}

std::vector<int> Placements(const MurnathGame& game) {
  std::vector<int> all;
  for (int i = 0; i < game.blobCount(); ++i) all.insert(all.end(), {game.blob(i).shape, game.blob(i).x, game.blob(i).y});
  return all;
}

// Every position a player reaches from the start with the mouse alone: a press on each blob
// where it can be picked, then a pull of one unit each way, or a right-click.
std::size_t ReachableByMouse(const MurnathGame& start) {
  std::set<std::vector<int>> seen{Placements(start)};
  std::vector<MurnathGame> todo{start};
  const int pullX[] = {-1, 1, 0, 0, 0}, pullY[] = {0, 0, -1, 1, 0};
  while (!todo.empty()) {
    const MurnathGame here = todo.back();
    todo.pop_back();
    for (int blob = 0; blob < here.blobCount(); ++blob)
      for (int pull = 0; pull < 5; ++pull) {
        MurnathGame game = here;
        const auto [x, y] = game.GripPixel(blob);
        if (x < 0) continue;
        game.mouseDown(pull == 4 ? Button::Right : Button::Left, static_cast<float>(x), static_cast<float>(y));
        if (pull < 4)
          game.mouseMove(true, static_cast<float>(x + kUnit * pullX[pull]), static_cast<float>(y + kUnit * pullY[pull]));
        game.mouseUp();
        if (seen.insert(Placements(game)).second) todo.push_back(game);
      }
  }
  return seen.size();
}

TEST(MurnathWidthSearch, FindsAListThePlayerCanPlayAndStopsAtItsBudget) {
  // The master must pass round the blob in the middle and push the one in its corner away.
  const MurnathGame game =
      Laid(20, 14, {{kRound, 16, 3}, {kRound, 3, 11}, {kWide, 13, 12}, {kRound, 9, 7}, {kRound, 3, 4}});
  const Outcome out = WidthSearch(game, Roomy()).run();
  ASSERT_FALSE(out.list.empty());
  EXPECT_TRUE(Replays(game, out.list));

  WidthSettings small = Roomy();
  small.budget = 50;
  const Outcome cut = WidthSearch(game, small).run();
  EXPECT_TRUE(cut.list.empty());
  EXPECT_TRUE(cut.outOfPositions);
  EXPECT_FALSE(cut.exhausted);
}

TEST(MurnathWidthSearch, AnExhaustedSearchHasVisitedEveryReachablePosition) {
  // Shafts too narrow for the master to pass the blobs below it.
  const MurnathGame shafts[] = {
      Laid(10, 12, {{kRound, 3, 3}, {kRound, 7, 9}}),
      Laid(9, 18, {{kRound, 3, 3}, {kRound, 6, 9}, {kRound, 3, 15}}),
      Laid(14, 8, {{kWide, 7, 2}, {kWide, 7, 6}}),
  };
  for (const MurnathGame& game : shafts) {
    const Outcome out = WidthSearch(game, Roomy()).run();
    EXPECT_TRUE(out.exhausted);
    EXPECT_TRUE(out.list.empty());
    EXPECT_EQ(out.stored, ReachableByMouse(game)) << game.boardW() << " x " << game.boardH();
  }
}

}  // namespace
}  // namespace murnath::search
