// Quennick's deal, its conflict check, the solved check after every swap and the laid-out
// solutions, played through the model.
#include "games/logic/quennick/quennick_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace quennick {
namespace {

using shell::Effect;

// Turns the two pattern strings, one digit per tile, into pairs of colour group and letter group.
// The pairs run row by row from index 0, whereas the game numbers its tiles from 1, so groups[0]
// is tile 1.
std::vector<std::array<int, 2>> PatternLayout(int n) {
  const std::string colours = ColourPattern(n);
  const std::string letters = LetterPattern(n);
  std::vector<std::array<int, 2>> groups;
  for (int i = 0; i < n * n; ++i) groups.push_back({colours[i] - '0', letters[i] - '0'});
  return groups;
}

// Touching pairs that share a letter or a colour, found by walking the eight neighbours.
struct Clash {
  int count = 0;
  // The part of count where the shared letter meets at a corner; when it equals count, the board
  // has no other kind of clash.
  int diagonalLetter = 0;
};
// An independent count to hold against FindConflict. Each tile looks only right, down-left, down
// and down-right, so every touching pair is met once, from its earlier tile.
Clash Clashes(const QuennickGame& g) {
  const int n = g.size();
  Clash clash;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      for (auto [dr, dc] : {std::pair{0, 1}, {1, -1}, {1, 0}, {1, 1}}) {
        const int r2 = r + dr;
        const int c2 = c + dc;
        // The steps never go up or straight left, so only the bottom edge and the two sides need
        // checking; down-left from column 0 gives -1.
        if (r2 >= n || c2 < 0 || c2 >= n) continue;
        // Tiles are numbered from 1, row by row: on a size 4 board, row 1, column 2 is 2 + 1 + 1 *
        // 4 = 7.
        const int a = c + 1 + r * n;
        const int b = c2 + 1 + r2 * n;
        const bool letter = g.letterGroup(a) == g.letterGroup(b);
        // A pair is skipped only when neither letter nor colour matches; one that shares both
        // still counts as a single clash.
        if (!letter && g.colourGroup(a) != g.colourGroup(b)) continue;
        ++clash.count;
        if (letter && dr != 0 && dc != 0) ++clash.diagonalLetter;
      }
  return clash;
}

TEST(QuennickRules, EverySizeDealsDistinctColoursAndLettersWithEveryPairOnce) {
  shell::RandomSource random(7);
  QuennickGame game(random);
  for (int seed = 0; seed < 20; ++seed)
    for (int n = kMinSize; n <= kMaxSize; ++n) {
      // Seeding again before each deal makes a board depend on its seed and size rather than on
      // the deals before it.
      random.seed(seed);
      EXPECT_EQ(game.newGame(n), Effects{shell::CaptionEffect("")});
      std::set<int> colours;
      std::set<char> letters;
      std::set<std::pair<int, char>> pairs;
      for (int p = 1; p <= n * n; ++p) {
        ASSERT_GE(game.colourAt(p), 1);
        ASSERT_LE(game.colourAt(p), kColourCount);
        ASSERT_GE(game.letterAt(p), 'A');
        ASSERT_LE(game.letterAt(p), 'I');
        colours.insert(game.colourAt(p));
        letters.insert(game.letterAt(p));
        pairs.insert({game.colourAt(p), game.letterAt(p)});
      }
      EXPECT_EQ(static_cast<int>(colours.size()), n) << "seed " << seed;
      EXPECT_EQ(static_cast<int>(letters.size()), n) << "seed " << seed;
      // With n colours and n letters there are n * n possible pairs, so that many distinct ones on
      // n * n tiles means each occurs exactly once, 16 on a size 4 board.
      EXPECT_EQ(static_cast<int>(pairs.size()), n * n) << "seed " << seed;
    }
}

TEST(QuennickRules, ColoursAreReadAsBlueGreenRedBytes) {
  EXPECT_EQ(TileColour(1).red, 255);
  const Rgb brown = TileColour(7);
  // Red and blue differ here, so reading the bytes in the opposite order would give 42, 42, 165
  // and fail.
  EXPECT_EQ((std::array{brown.red, brown.green, brown.blue}), (std::array{165, 42, 42}));
  const Rgb yellow = TileColour(9);
  EXPECT_EQ((std::array{yellow.red, yellow.green, yellow.blue}), (std::array{255, 255, 102}));
}

TEST(QuennickRules, EveryPatternUsesEachPairOnceWithoutConflict) {
  QuennickGame game;
  for (int n = kMinSize; n <= kMaxSize; ++n) {
    // The new game sets the board size that the layout then has to fit; the dealt tiles themselves
    // are replaced.
    game.newGame(n);
    const auto groups = PatternLayout(n);
    ASSERT_EQ(static_cast<int>(groups.size()), n * n);
    EXPECT_EQ(std::set(groups.begin(), groups.end()).size(), groups.size()) << n;
    game.layOut(groups);
    EXPECT_FALSE(game.FindConflict()) << n;
    EXPECT_EQ(Clashes(game).count, 0) << n;
  }
}

// Every single swap away from each solution, checked against a neighbour walk: among them are
// boards whose only clashes are letters met at a corner.
TEST(QuennickRules, ConflictsIncludeLettersTouchingOnlyAtACorner) {
  QuennickGame game;
  int cornerOnly = 0;
  for (int n = kMinSize; n <= kMaxSize; ++n) {
    game.newGame(n);
    auto groups = PatternLayout(n);
    // Starting b after a tries each unordered pair of tiles once, which is 16 * 15 / 2 = 120
    // boards at size 4.
    for (int a = 0; a < n * n; ++a)
      for (int b = a + 1; b < n * n; ++b) {
        std::swap(groups[a], groups[b]);
        game.layOut(groups);
        const Clash clash = Clashes(game);
        EXPECT_EQ(game.FindConflict(), clash.count > 0) << n << ": " << a << "<->" << b;
        if (clash.count > 0 && clash.diagonalLetter == clash.count) ++cornerOnly;
        // Swapping back restores the solution, so each board tested is exactly one swap away from
        // it.
        std::swap(groups[a], groups[b]);
      }
  }
  // Without at least one such board, the loop could pass even if FindConflict ignored letters
  // meeting at a corner.
  EXPECT_GT(cornerOnly, 0);
}

TEST(QuennickRules, TheSolvedCheckRunsAfterEverySwapEvenOneWithItself) {
  QuennickGame game;
  game.newGame(4);
  // Laying out a solution does not by itself count as solved; that waits for the next completed
  // swap.
  game.layOut(PatternLayout(4));
  EXPECT_EQ(game.selectTile(6), Effects{});
  EXPECT_EQ(game.selected(), 6);
  // The second press on the selected tile completes a swap with itself. Nothing moves, so there is
  // no click, but the check still runs and finds the board solved.
  EXPECT_EQ(game.selectTile(6), (Effects{shell::CaptionEffect(":-)"), shell::SoundEffect(shell::SND_OVATION)}))
      << "no click for a tile swapped with itself";
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(game.selected(), kNone);
  EXPECT_EQ(game.selectTile(1), Effects{}) << "presses on a solved board are ignored";
  EXPECT_EQ(game.selected(), kNone);

  auto groups = PatternLayout(4);
  // Indices 0 and 15 are tiles 1 and 16, so pressing 16 and then 1 undoes this exchange and solves
  // the board with a real swap, click included.
  std::swap(groups[0], groups[15]);
  game.newGame(4);
  game.layOut(groups);
  game.selectTile(16);
  EXPECT_EQ(game.selectTile(1), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect(":-)"),
                                         shell::SoundEffect(shell::SND_OVATION)}));

  game.newGame(4);
  game.layOut(groups);
  // From the same spoiled board, swapping tiles 2 and 3 leaves the clashes in place, so only the
  // click is heard.
  game.selectTile(2);
  EXPECT_EQ(game.selectTile(3), Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
  EXPECT_FALSE(game.solved());
}

TEST(QuennickRules, SolutionArrangesEverySizeWithoutTheSmileyThenNewGamePlays) {
  shell::RandomSource random(3);
  QuennickGame game(random);
  for (int n = kMinSize; n <= kMaxSize; ++n) {
    game.newGame(n);
    // A tile is selected first so that the later check shows the solution drops the selection.
    game.selectTile(1);
    EXPECT_EQ(game.showSolution(), Effects{shell::CaptionEffect("Solution")});
    EXPECT_FALSE(game.FindConflict()) << n;
    // The arrangement has no conflict, yet it must not count as solved, since the player did not
    // reach it.
    EXPECT_FALSE(game.solved());
    EXPECT_EQ(game.selected(), kNone);
    EXPECT_EQ(game.selectTile(2), Effects{}) << "presses in solution mode are ignored";
    EXPECT_EQ(game.selected(), kNone);

    // Called without a size, newGame keeps the current one; it also leaves solution mode, so the
    // next press selects a tile again.
    game.newGame();
    EXPECT_EQ(game.size(), n);
    EXPECT_FALSE(game.solutionMode());
    game.selectTile(2);
    EXPECT_EQ(game.selected(), 2);
  }
}

}  // namespace
}  // namespace quennick
