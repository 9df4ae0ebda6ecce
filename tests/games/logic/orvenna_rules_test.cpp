// Orvenna's rules: how a word is laid out over the 3 x 3 grid, which presses count, the word
// drawn for each new game, and what "Retry" and "Solution" do.
#include "games/logic/orvenna/orvenna_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "orvenna_test_support.h"

namespace orvenna {
namespace {

using orvenna_test::Cell;
using orvenna_test::CellsSpelling;
using shell::Effects;

// The grid as a 9-character picture, row by row: the letter, '_' for taken, '.' for empty.
std::string Picture(const OrvennaGame& g) {
  std::string picture;
  // Rows go in the outer loop, so character i of the picture belongs to cell (i % 3, i / 3); the
  // tests below turn an index back into a cell that way.
  for (int y = 0; y < kGridSize; ++y)
    for (int x = 0; x < kGridSize; ++x) picture += g.cell(x, y).empty() ? '.' : g.cell(x, y)[0];
  return picture;
}

// Presses the cells in order and hands back only the last press's effects, which is what a test
// needs to see whether the final letter solved the word. With no cells the result is empty.
Effects Click(OrvennaGame& g, const std::vector<Cell>& cells) {
  Effects last;
  for (Cell c : cells) last = g.clickLetter(c.x, c.y);
  return last;
}

// Six, eight and nine letters leave three, one and no cells empty on the nine-cell grid, so both a
// partly filled and a full grid are covered.
TEST(OrvennaLayOut, TheWordsLettersFillAsManyCellsAndTheRestStayEmptyToPresses) {
  for (const std::string word : {"garden", "laughter", "chocolate"}) {
    shell::RandomSource random(3);
    OrvennaGame g({word}, random);
    g.newWord();
    const std::string picture = Picture(g);
    std::string letters;
    for (char ch : picture)
      if (ch != '.') letters += ch;
    EXPECT_EQ(letters.size(), word.size()) << picture;
    // The permutation check reads only as many characters of the word as there are letters on the
    // grid, so the size check before it is what catches a letter left out.
    EXPECT_TRUE(std::is_permutation(letters.begin(), letters.end(), word.begin())) << picture;
    for (int i = 0; i < kCells; ++i)
      if (picture[static_cast<std::size_t>(i)] == '.') {
        // A press on an empty cell must return no effects at all; the two checks after the loop
        // make sure it also left the spelling and the grid as they were.
        EXPECT_TRUE(g.clickLetter(i % 3, i / 3).empty());
      }
    EXPECT_TRUE(g.clicked().empty());
    EXPECT_EQ(Picture(g), picture);
  }
}

TEST(OrvennaLayOut, RetryLaysOutExactlyTheSameGrid) {
  shell::RandomSource random(11);
  OrvennaGame g(random);
  ASSERT_EQ(g.words().size(), 2074u);
  for (int game = 0; game < 20; ++game) {
    g.newWord();
    const std::string picture = Picture(g);
    const std::string word = g.hiddenWord();
    // The presses only have to disturb the game before the retry. With a short word some of these
    // cells may be empty, and the checks below hold either way.
    g.clickLetter(0, 0);
    g.clickLetter(2, 2);
    g.clickLetter(1, 1);
    EXPECT_EQ(g.retry(), Effects{shell::CaptionEffect("")});
    EXPECT_EQ(Picture(g), picture);
    EXPECT_EQ(g.hiddenWord(), word);
    EXPECT_TRUE(g.clicked().empty());
  }
}

// Follows the last two word indices through 40 games per seed. A run such as 0, 1, 0 sets cameBack
// at its third game, while a fixed cycle 0, 1, 2, 0, 1, 2 would never set it and so fail.
TEST(OrvennaLayOut, NewGameNeverRepeatsTheWordJustPlayedButMayTakeItAGameLater) {
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    shell::RandomSource random(seed);
    OrvennaGame g({"garden", "laughter", "chocolate"}, random);
    int previous = -1, beforeThat = -1;
    bool cameBack = false;
    for (int game = 0; game < 40; ++game) {
      g.newWord();
      ASSERT_NE(g.wordIndex(), previous) << "seed " << seed << " game " << game;
      cameBack = cameBack || g.wordIndex() == beforeThat;
      // The older index must be saved before previous is overwritten, or both would hold the word
      // just played.
      beforeThat = previous;
      previous = g.wordIndex();
    }
    EXPECT_TRUE(cameBack) << "seed " << seed;
  }
}

// With a single word the rule against repeating has to give way: the second newWord must still
// return, with index 0 again.
TEST(OrvennaLayOut, AListOfOneWordGivesThatWordAgain) {
  shell::RandomSource random(5);
  OrvennaGame g({"planet"}, random);
  g.newWord();
  g.newWord();
  EXPECT_EQ(g.wordIndex(), 0);
  EXPECT_EQ(g.hiddenWord(), "planet");
}

TEST(OrvennaPlay, SpellingTheWordSolvesItAndAnotherWordOfItsLettersDoesNot) {
  shell::RandomSource random(9);
  OrvennaGame g({"listen"}, random);
  g.newWord();
  // "silent" uses all six letters of "listen", so every letter ends up taken and only the order is
  // wrong. The game must compare the spelling, not just count the taken letters.
  const std::vector<Cell> silent = CellsSpelling(g, "silent");
  ASSERT_EQ(silent.size(), 6u);
  for (Cell c : silent) EXPECT_EQ(g.clickLetter(c.x, c.y), Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(g.clicked(), "silent");
  EXPECT_FALSE(g.solved());
  EXPECT_EQ(g.shownWord(), "SILENT");
  EXPECT_TRUE(g.clickLetter(silent[0].x, silent[0].y).empty()) << "a taken letter";

  // The retry has to come before the next search: a taken cell no longer shows its letter, so
  // CellsSpelling would find nothing to match.
  g.retry();
  const std::vector<Cell> listen = CellsSpelling(g, "listen");
  // The solving press still clicks, then sets the caption, then plays the ovation; the comparison
  // fixes that order too.
  EXPECT_EQ(Click(g, listen), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect(":-)"),
                                       shell::SoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(g.solved());
  for (int i = 0; i < kCells; ++i) EXPECT_TRUE(g.clickLetter(i % 3, i / 3).empty());
}

TEST(OrvennaPlay, TheSolutionShowsTheWordAndTakesNoMorePressesUntilRetried) {
  shell::RandomSource random(4);
  OrvennaGame g({"garden"}, random);
  g.newWord();
  const std::vector<Cell> cells = CellsSpelling(g, "garden");
  // One letter is pressed first so that the checks can tell the two texts apart: the shown word
  // becomes the whole solution while the player's own spelling stays "g".
  g.clickLetter(cells[0].x, cells[0].y);
  EXPECT_EQ(g.showSolution(), Effects{shell::CaptionEffect("Solution")});
  EXPECT_EQ(g.shownWord(), "GARDEN");
  for (int i = 0; i < kCells; ++i) EXPECT_TRUE(g.clickLetter(i % 3, i / 3).empty());
  EXPECT_EQ(g.clicked(), "g");

  g.retry();
  EXPECT_FALSE(g.solutionShown());
  EXPECT_EQ(g.shownWord(), "");
  // The cells found before the solution are still right here, because a retry keeps the layout.
  EXPECT_FALSE(Click(g, cells).empty());
  EXPECT_TRUE(g.solved());
}

}  // namespace
}  // namespace orvenna
