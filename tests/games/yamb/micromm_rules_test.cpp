// Micro Mastermind: the pegs a guess earns, what a guess box may hold, and the game's course
// from the first OK to a win, a loss and the next game.
#include "games/yamb/micromm/micromm_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace micromm {

namespace {

TEST(MicroMMScoring, PegsForCodeAndGuess) {
  struct Case {
    const char* code;
    const char* guess;
    const char* result;
  };
  // An X is a digit in its place, an O a digit that is elsewhere in the code, and the X's come
  // first. For code 1662 and guess 2166 the third digit matches in place. The 1, 6 and 2 left in
  // the code then pair with the 2, 1 and 6 left in the guess, which gives XOOO.
  const Case cases[] = {
      {"1123", "1111", "XX"},    // the extra 1s find no unused 1 of the code
      {"1123", "2311", "OOOO"},  //
      {"6543", "3456", "OOOO"},  //
      {"6543", "6543", "XXXX"},  //
      {"1234", "5566", ""},      //
      {"1213", "3111", "XOO"},   // the place match is taken first, before any other 1
      {"2211", "1122", "OOOO"},  //
      {"1662", "2166", "XOOO"},  //
  };
  for (const Case& c : cases) EXPECT_EQ(ScoreGuess(c.code, c.guess), c.result) << c.code << " / " << c.guess;
}

TEST(MicroMMGuessBox, KeepsOnlyAValidStartOfAtMostFourDigits) {
  struct Case {
    std::string text;
    std::string kept;
  };
  // The text is cut at the first character that is not a guess digit, not filtered: in 12a3456 the
  // digits after the letter are lost too. A valid run is cut after four digits.
  const Case cases[] = {
      {"12a3456", "12"}, {"7777", ""}, {std::string(100, '5'), "5555"}, {"1234567", "1234"},
      {"0", ""},         {"", ""},     {"65", "65"},                    {"9", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GuessPrefix(c.text), c.kept) << c.text;
  // 0 and 7 are the neighbours of the allowed range 1 to 6.
  for (char c : std::string("0789a ")) EXPECT_FALSE(IsGuessDigit(c)) << c;
  for (char c : std::string("123456")) EXPECT_TRUE(IsGuessDigit(c)) << c;
}

class MicroMMGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EXPECT_EQ(game.solutionText(), "");
    game.ok("", random);  // the load's OK starts the first game
    // Has to follow the OK, because starting a game draws a new code. 6543 has four different
    // digits, which keeps the expected pegs easy to work out.
    game.setCodeForTests("6543");
  }
  MicroMMGame game;
  shell::RandomSource random{5};
};

TEST_F(MicroMMGameTest, TheFirstOkStartsAGameWithRowZeroOpen) {
  MicroMMGame fresh;
  // A full guess is given on purpose: with no game running, OK only starts one and does not score
  // the text.
  const shell::Effects effects = fresh.ok("1234", random);
  EXPECT_EQ(effects, (shell::Effects{shell::CaptionEffect("")}));
  EXPECT_TRUE(fresh.running());
  EXPECT_EQ(fresh.solutionText(), "????");
  ASSERT_EQ(fresh.code().size(), 4u);
  for (char c : fresh.code()) EXPECT_TRUE(IsGuessDigit(c));
  EXPECT_TRUE(fresh.rowShown(0));
  EXPECT_FALSE(fresh.rowShown(1));
  EXPECT_TRUE(fresh.pegsShown());
  for (int i = 0; i < kPegCount; ++i) EXPECT_EQ(fresh.peg(i), Peg::Unscored);
}

TEST_F(MicroMMGameTest, AShortGuessIsIgnored) {
  EXPECT_TRUE(game.ok("654", random).empty());
  EXPECT_EQ(game.row(), 0);
  EXPECT_TRUE(game.rowEnabled(0));
  EXPECT_EQ(game.peg(0), Peg::Unscored);
}

TEST_F(MicroMMGameTest, PegsAreBlackFirstThenWhiteAndTheNextRowOpens) {
  // Against 6543 the 6 and 5 are in place while 3 and 4 have changed places, so the score is XXOO.
  // The pegs show the score in that order and do not tell which digit earned which peg.
  EXPECT_EQ(game.ok("6534", random), (shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
  EXPECT_EQ(game.peg(0), Peg::Black);
  EXPECT_EQ(game.peg(1), Peg::Black);
  EXPECT_EQ(game.peg(2), Peg::White);
  EXPECT_EQ(game.peg(3), Peg::White);
  EXPECT_FALSE(game.rowEnabled(0));
  EXPECT_EQ(game.row(), 1);
  EXPECT_TRUE(game.rowShown(1));
  EXPECT_EQ(game.solutionText(), "????");
}

TEST_F(MicroMMGameTest, TheRightGuessWinsAtOnce) {
  // A miss first, so that the win falls in row 1 and its pegs are 4 to 7.
  game.ok("3456", random);
  const shell::Effects effects = game.ok("6543", random);
  EXPECT_EQ(effects, (shell::Effects{shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_CLICK),
                                     shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_EQ(game.solutionText(), "6543");
  EXPECT_FALSE(game.running());
  EXPECT_FALSE(game.rowShown(2));
  for (int j = 4; j < 8; ++j) EXPECT_EQ(game.peg(j), Peg::Black);
}

TEST_F(MicroMMGameTest, TheEighthMissShowsTheCodeAndTheNextOkStartsAnew) {
  shell::Effects last;
  // The code holds no 1, so none of the eight guesses can win.
  for (int r = 0; r < kRowCount; ++r) last = game.ok("1111", random);
  EXPECT_EQ(last, (shell::Effects{shell::CaptionEffect(":-("), shell::WaitingSoundEffect(shell::SND_CLICK),
                                  shell::WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_EQ(game.solutionText(), "6543");
  // After the last miss the row stays at 7 instead of moving past the end.
  EXPECT_EQ(game.row(), kRowCount - 1);
  const int games = game.gamesStarted();
  // As with the very first OK, the guess passed here is not scored; it only starts the next game.
  game.ok("1111", random);
  EXPECT_TRUE(game.running());
  EXPECT_EQ(game.gamesStarted(), games + 1);
  EXPECT_EQ(game.row(), 0);
  // The new game enables all rows again, though row 7 stays hidden until it is reached.
  EXPECT_TRUE(game.rowEnabled(7));
  EXPECT_FALSE(game.rowShown(7));
  EXPECT_EQ(game.peg(0), Peg::Unscored);
}

}  // namespace

}  // namespace micromm
