// Hangman's rules played click by click on words chosen by the test.
#include "games/logic/hangman/hangman_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace hangman {
namespace {

using shell::CaptionEffect;
using shell::Effects;
using shell::SoundEffect;
using shell::WaitingSoundEffect;

// Plays the word game through its rules alone, with word lists small enough for the test to know
// the answers. A guess returns the effects it caused, while the game object keeps the word shown,
// the counts and the letters still on the keyboard, so a test can check both sides of a step. Most
// tests take a game already started on one word from the fixture. The constant here is what a
// guess returns while play goes on, whether it hits or misses.
const Effects kClick{WaitingSoundEffect(shell::SND_CLICK)};

class HangmanRulesTest : public ::testing::Test {
 protected:
  // With one word in the list the draw has a single outcome, so a test can spell out which letters
  // hit and which miss.
  HangmanGame gameOn(std::string word) {
    HangmanGame game({std::move(word)}, random);
    game.newGame();
    return game;
  }
  // Drops the effects of the guesses; it serves where the counts and the shown word matter and not
  // the sounds.
  static void Guess(HangmanGame& game, std::string_view letters) {
    for (char letter : letters) game.guess(letter);
  }
  // A fixed seed makes the draws the same on each run.
  shell::RandomSource random{7};
};

TEST_F(HangmanRulesTest, ANewGameShowsTheWordInUpperCaseAsQuestionMarks) {
  HangmanGame game({"puzzle"}, random);
  EXPECT_EQ(game.newGame(), Effects{CaptionEffect("")});
  EXPECT_EQ(game.hiddenWord(), "PUZZLE");
  EXPECT_EQ(game.shownWord(), "??????");
  EXPECT_FALSE(game.gameOver());
  for (char letter = 'A'; letter <= 'Z'; ++letter) EXPECT_TRUE(game.letterOnKeyboard(letter)) << letter;
}

TEST_F(HangmanRulesTest, ALetterIsUncoveredEverywhereWithOneClick) {
  HangmanGame game = gameOn("puzzle");
  EXPECT_EQ(game.guess('Z'), kClick);
  EXPECT_EQ(game.shownWord(), "??ZZ??");
  EXPECT_EQ(game.totalClicks(), 1);
  EXPECT_EQ(game.misses(), 0);
  EXPECT_EQ(game.lettersClicked(), " Z");
  EXPECT_FALSE(game.letterOnKeyboard('Z'));
  EXPECT_EQ(game.guess('Z'), Effects{}) << "a letter already taken does nothing";
  EXPECT_EQ(game.totalClicks(), 1);
  // Q is not in PUZZLE and U is, so there are three clicks in all but one miss. The repeated Z
  // counted for neither.
  Guess(game, "QU");
  EXPECT_EQ(game.shownWord(), "?UZZ??");
  EXPECT_EQ(game.lettersClicked(), " Z Q U");
  EXPECT_EQ(game.totalClicks(), 3);
  EXPECT_EQ(game.misses(), 1);
  EXPECT_EQ(game.gallowsPartsShown(), 1);
}

TEST_F(HangmanRulesTest, ATwoLetterWordIsWonAfterTwoRightClicks) {
  HangmanGame game = gameOn("go");
  EXPECT_EQ(game.guess('O'), kClick);
  // The winning guess still gives its click and adds the smiley caption and the ovation to it.
  EXPECT_EQ(game.guess('G'), (Effects{WaitingSoundEffect(shell::SND_CLICK), CaptionEffect(":-)"),
                                      SoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.won());
  EXPECT_EQ(game.shownWord(), "GO");
  EXPECT_EQ(game.guess('A'), Effects{}) << "clicks after the end do nothing";
  EXPECT_TRUE(game.letterOnKeyboard('A'));
  EXPECT_EQ(game.totalClicks(), 2);
}

TEST_F(HangmanRulesTest, TheTwelfthMissLosesWithTheWholeGallowsOnView) {
  HangmanGame game = gameOn("go");
  // Ten misses, with G left out because the word has it; L and M below are then the eleventh and
  // the twelfth.
  Guess(game, "ABCDEFHIJK");
  EXPECT_EQ(game.guess('L'), kClick) << "the eleventh miss still plays on";
  EXPECT_EQ(game.gallowsPartsShown(), kGallowsParts);
  EXPECT_FALSE(game.gameOver());
  EXPECT_EQ(game.guess('M'), (Effects{WaitingSoundEffect(shell::SND_CLICK), CaptionEffect(":-("),
                                      SoundEffect(shell::SND_OVER)}));
  EXPECT_TRUE(game.gameOver());
  EXPECT_FALSE(game.won());
  EXPECT_EQ(game.misses(), 12);
  // The gallows was complete after eleven misses, so the twelfth ends the game without adding a
  // part.
  EXPECT_EQ(game.gallowsPartsShown(), kGallowsParts);
  EXPECT_EQ(game.shownWord(), "GO") << "the word is shown in full";
  EXPECT_EQ(game.guess('G'), Effects{});
  EXPECT_EQ(game.totalClicks(), 12);
}

TEST_F(HangmanRulesTest, RetryStartsTheSameWordAfresh) {
  HangmanGame game({"apple", "zebra", "quiet"}, random);
  game.newGame();
  // Copied, so that it keeps the old word whatever happens to the game's own.
  const std::string word = game.hiddenWord();
  // E is in all three words and X, Y and W are in none, so whichever word was drawn there is one
  // hit and three misses to clear.
  Guess(game, "EXYW");
  game.retry();
  EXPECT_EQ(game.hiddenWord(), word);
  EXPECT_EQ(game.shownWord(), std::string(word.size(), '?'));
  EXPECT_EQ(game.totalClicks(), 0);
  EXPECT_EQ(game.misses(), 0);
  EXPECT_EQ(game.lettersClicked(), "");
  for (char letter = 'A'; letter <= 'Z'; ++letter) EXPECT_TRUE(game.letterOnKeyboard(letter)) << letter;
}

TEST_F(HangmanRulesTest, NewGamesDrawFromTheWholeList) {
  HangmanGame game({"ab", "cd", "ef"}, random);
  std::set<std::string> seen;
  // Sixty draws from three words: if the draws are even, the chance that one of them fails to come
  // up is below one in a billion.
  for (int i = 0; i < 60; ++i) {
    game.newGame();
    seen.insert(game.hiddenWord());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"AB", "CD", "EF"}));
}

TEST_F(HangmanRulesTest, WithoutWordsNoGameStarts) {
  HangmanGame game({}, random);
  game.newGame();
  EXPECT_EQ(game.shownWord(), "");
  // A game without a word counts as over from the start, though not as won, and a guess in it is
  // refused without being counted.
  EXPECT_TRUE(game.gameOver());
  EXPECT_FALSE(game.won());
  EXPECT_EQ(game.guess('A'), Effects{});
  EXPECT_EQ(game.totalClicks(), 0);
}

TEST_F(HangmanRulesTest, TheBuiltInListGivesWordsOfTwoToNineLetters) {
  HangmanGame game(random);
  // Adding a word to the built-in list or taking one out means changing this number too.
  EXPECT_EQ(game.words().size(), 3843u);
  game.newGame();
  EXPECT_GE(game.hiddenWord().size(), 2u);
  EXPECT_LE(game.hiddenWord().size(), 9u);
}

}  // namespace
}  // namespace hangman
