// Whole plays through the model: from a new game, move by move, to the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>

#include "games/tiles/drop/drop_rules.h"
#include "games/tiles/drop/drop_texts.h"
#include "games/tiles/drop/title_rules.h"
#include "shell/core/random.h"

namespace drop {
namespace {

void Seed(std::int16_t seed) {
  std::int16_t use = 1;
  shell::SeedRandom(seed, use);
}

// After every move the images stand on the floor and the non-empty columns stand to the left.
void ExpectSettled(const Cells& b) {
  // Each column is read from the floor upwards, so an image found after a gap is floating. The
  // assertions leave only this function, and the calling test runs on.
  bool emptyColumnSeen = false;
  for (int c = 0; c < kSide; ++c) {
    bool gapSeen = false;
    for (int r = kSide - 1; r >= 0; --r) {
      const bool empty = b[r * kSide + c] == kEmpty;
      if (!empty) {
        ASSERT_FALSE(gapSeen) << "floating image at row " << r << ", column " << c;
      }
      gapSeen = gapSeen || empty;
    }
    // Looking at the floor cell is enough, because the loop above has shown that nothing floats
    // over an empty one.
    const bool columnEmpty = b[(kSide - 1) * kSide + c] == kEmpty;
    if (!columnEmpty) {
      ASSERT_FALSE(emptyColumnSeen) << "column " << c << " stands right of a gap";
    }
    emptyColumnSeen = emptyColumnSeen || columnEmpty;
  }
}

// The first clicked cell that removes something under the title's own rule (Pasqua may pick a way).
std::optional<int> FindRemovingClick(DropGame& g) {
  const Cells& b = g.cells();
  for (int i = 0; i < 100; ++i) {
    if (b[i] == kEmpty) continue;
    switch (g.title()) {
      case Title::Tandry:
        if (!TandryRemoval(b, i).empty()) return i;
        break;
      case Title::Gallendo:
        if (!GallendoRemoval(b, i).empty()) return i;
        break;
      case Title::Pasqua:
        for (PasquaWay w : {PasquaWay::Horizontal, PasquaWay::Vertical, PasquaWay::Cross})
          if (!PasquaRemoval(b, i, w).empty()) {
            // Sets the way that was found to work, so that the click made by the caller removes
            // the same cells.
            g.chooseWay(w);
            return i;
          }
        break;
      case Title::Vossel:
        // The last column is left out because i + 1 would be the first cell of the next row, as
        // with 9 and 10, or lie beyond the board for 99.
        if (i % kSide < kSide - 1 && b[i + 1] == b[i]) return i;
        break;
    }
  }
  return std::nullopt;
}

// Makes one move and returns false only when nothing can be removed and no helper is affordable.
// The caller has to let the board settle before the next move.
bool PlayOneMove(DropGame& g) {
  if (auto cell = FindRemovingClick(g)) {
    const int cashBefore = g.cash();
    g.clickCell(*cell);
    if (g.title() == Title::Vossel) {
      g.clickCell(*cell + 1);
      EXPECT_EQ(g.combination().label, "Pair (2$)");
      g.cashIn();
    }
    EXPECT_GT(g.cash(), cashBefore);
    return true;
  }
  // Stuck: the cheapest helper that clears something, aimed at the lowest image on the left.
  for (Helper h : {Helper::VerticalLadder, Helper::HorizontalLadder, Helper::Bomb, Helper::Heart}) {
    if (g.price(h) > g.cash()) continue;
    g.buyHelper(h);
    // On a settled board that still has images, the lower left corner is occupied, so the helper
    // has something to hit.
    g.clickCell((kSide - 1) * kSide);
    return true;
  }
  return false;
}

class DropPlay : public ::testing::TestWithParam<Title> {};

TEST_P(DropPlay, FromANewGameToTheNextLevel) {
  // Seeding inside the test gives every title the same sequence whichever tests ran before, so a
  // failing play can be repeated.
  Seed(1234);
  DropGame g(GetParam());
  g.takeEvents();
  int moves = 0;
  bool levelChanged = false;
  while (!levelChanged && moves < 500) {
    ASSERT_TRUE(PlayOneMove(g)) << "no cash for a helper after " << moves << " moves";
    ++moves;
    int frames = 0;
    while (g.step()) ASSERT_LT(++frames, 200) << "the fall never ends";
    // The sound event with value 8 is taken as the sign of a finished level. The flag is only ever
    // switched on, so later events of the same move cannot undo it.
    for (const DropEvent& e : g.takeEvents()) levelChanged = levelChanged || e == DropEvent{DropEvent::Kind::SoundAndWait, 8};
    if (!levelChanged) ExpectSettled(g.cells());
    EXPECT_FALSE(g.busy());
  }
  ASSERT_TRUE(levelChanged);
  EXPECT_EQ(g.level(), 2);
  EXPECT_FALSE(g.skillMenuEnabled());
  EXPECT_EQ(std::count(g.cells().begin(), g.cells().end(), kEmpty), 0) << "the next board is full";
  std::cout << "  level 2 after " << moves << " moves with " << g.cash() << "$\n";
}

// GoogleTest adds this to the test's name, so titles must stay distinct and use only characters
// allowed there.
std::string TitleParamName(const ::testing::TestParamInfo<Title>& info) { return TitleName(info.param); }

INSTANTIATE_TEST_SUITE_P(EachTitle, DropPlay,
                         ::testing::Values(Title::Tandry, Title::Pasqua, Title::Gallendo, Title::Vossel),
                         TitleParamName);

}  // namespace
}  // namespace drop
