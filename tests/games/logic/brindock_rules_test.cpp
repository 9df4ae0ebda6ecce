// Brindock's rules: the letter draw, the chain of neighbours a word is spelled along, and what
// "OK" and "Undo" do with the word in progress, the grid and the score.
#include "games/logic/brindock/brindock_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace brindock {
namespace {

using shell::Effect;
using shell::Effects;

struct Cell {
  int x, y;
};

char Char(int number) { return static_cast<char>('a' + number - 1); }

// The word the cells spell on the grid that a game seeded so starts with.
std::string Spelled(std::uint32_t seed, const std::vector<Cell>& cells) {
  shell::RandomSource random(seed);
  BrindockGame g({}, random);
  g.newLetterGrid();
  std::string word;
  for (Cell c : cells) word += Char(g.letter(c.x, c.y));
  return word;
}

// A game whose list holds the words; seeded so, it starts on the grid Spelled reads.
struct Fixture {
  explicit Fixture(std::vector<std::string> words, std::uint32_t seed = 7) : random(seed), game(words, random) {
    game.newLetterGrid();
  }
  Effects take(const std::vector<Cell>& cells) {
    Effects all;
    for (Cell c : cells) {
      const Effects e = game.takeLetter(c.x, c.y);
      all.insert(all.end(), e.begin(), e.end());
    }
    return all;
  }
  shell::RandomSource random;
  BrindockGame game;
};

const std::vector<Cell> kRow{{1, 2}, {2, 2}, {3, 2}};

TEST(BrindockDraw, TheFirstSixtyFourPlacesOfTheBagGetThirteenDrawsInAThousandTheOthersTwelve) {
  ASSERT_EQ(kLetterBag.size(), 78u);
  std::map<char, int> perLetter, expected;
  for (int v = 0; v < 1000; ++v) ++perLetter[Char(LetterOfDraw(v))];
  for (std::size_t i = 0; i < kLetterBag.size(); ++i) expected[kLetterBag[i]] += i < 64 ? 13 : 12;
  EXPECT_EQ(perLetter, expected);
  // A few letters in full: 'a', 'e' and 's' lie among the first 64 places, 't' just after the
  // line, and the rarest letters have one place of twelve.
  const std::vector<std::pair<char, int>> chances{{'a', 78}, {'e', 117}, {'s', 52}, {'t', 72}, {'z', 12}};
  for (auto [letter, draws] : chances) EXPECT_EQ(perLetter[letter], draws) << letter;
  const std::vector<std::pair<int, char>> places{{0, 'a'}, {63, 's'}, {64, 't'}, {77, 'z'}, {78, 'a'}, {999, 's'}};
  for (auto [v, letter] : places) EXPECT_EQ(Char(LetterOfDraw(v)), letter) << v;
}

TEST(BrindockDraw, ANewGridHoldsOnlyLettersOfTheBagAndScoresNothing) {
  Fixture f({});
  EXPECT_EQ(f.game.newLetterGrid(), Effects{shell::CaptionEffect("S 0")});
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      EXPECT_NE(kLetterBag.find(Char(f.game.letter(x, y))), std::string_view::npos) << x << "," << y;
  EXPECT_FALSE(f.game.building());
}

TEST(BrindockChain, TheFirstLetterMayBeAnyCellAndTakingItEmptiesTheCell) {
  for (Cell c : {Cell{0, 0}, Cell{6, 6}, Cell{3, 0}, Cell{6, 1}}) {
    Fixture f({});
    const int letter = f.game.letter(c.x, c.y);
    EXPECT_EQ(f.game.takeLetter(c.x, c.y), Effects{shell::SoundEffect(shell::SND_CLICK)});
    EXPECT_EQ(f.game.currentWord(), std::string(1, Char(letter)));
    EXPECT_EQ(f.game.letter(c.x, c.y), 0);
  }
}

TEST(BrindockChain, ASecondLetterMustTouchTheLastOneUnlessConnectingAnywhere) {
  struct Case {
    Cell next;
    bool touches;
  };
  const std::vector<Case> cases{{{2, 2}, true},  {{4, 4}, true},  {{2, 4}, true},  {{4, 2}, true}, {{3, 2}, true},
                                {{3, 4}, true},  {{5, 3}, false}, {{1, 3}, false}, {{3, 5}, false},
                                {{3, 1}, false}, {{5, 5}, false}, {{0, 6}, false}};
  for (bool anywhere : {false, true})
    for (const Case& c : cases) {
      Fixture f({});
      f.game.setConnectAnywhere(anywhere);
      f.game.takeLetter(3, 3);
      const bool taken = !f.game.takeLetter(c.next.x, c.next.y).empty();
      EXPECT_EQ(taken, anywhere || c.touches) << c.next.x << "," << c.next.y << " anywhere " << anywhere;
      EXPECT_EQ(f.game.currentWord().size(), taken ? 2u : 1u);
      EXPECT_EQ(f.game.letter(c.next.x, c.next.y) == 0, taken);
    }
}

TEST(BrindockChain, ATakenCellAndAFourteenthLetterAreIgnored) {
  Fixture f({});
  f.game.takeLetter(0, 0);
  EXPECT_TRUE(f.game.takeLetter(0, 0).empty());
  // Thirteen letters along the snake of the first two columns, then a fourteenth refused.
  std::vector<Cell> snake;
  for (int y = 1; y < kGridSize; ++y) snake.push_back({0, y});
  for (int y = kGridSize - 1; y >= 0; --y) snake.push_back({1, y});
  for (std::size_t i = 0; i + 1 < snake.size(); ++i) f.game.takeLetter(snake[i].x, snake[i].y);
  ASSERT_EQ(f.game.currentWord().size(), 13u);
  EXPECT_TRUE(f.game.takeLetter(snake.back().x, snake.back().y).empty());
  EXPECT_NE(f.game.letter(snake.back().x, snake.back().y), 0);
  EXPECT_EQ(f.game.currentWord().size(), 13u);
}

TEST(BrindockSubmit, ShortWordsGetTheSoundAndUnknownOnesTheMessage) {
  Fixture f({Spelled(7, kRow)});
  EXPECT_EQ(f.game.submitWord(), Effects{shell::SoundEffect(shell::SND_O_NO)}) << "no word at all";
  f.take({{0, 0}, {1, 1}});
  EXPECT_EQ(f.game.submitWord(), Effects{shell::SoundEffect(shell::SND_O_NO)});
  EXPECT_EQ(f.game.currentWord().size(), 2u);

  f.game.undoWord();
  f.take({{0, 0}, {1, 0}, {2, 0}});
  ASSERT_NE(f.game.currentWord(), Spelled(7, kRow));
  EXPECT_EQ(f.game.submitWord(), Effects{shell::MessageEffect("Not in the word list!")});
  EXPECT_TRUE(f.game.building()) << "the player may go on spelling";
  EXPECT_EQ(f.game.letter(2, 0), 0);
  EXPECT_FALSE(f.game.takeLetter(3, 1).empty());
  EXPECT_EQ(f.game.score(), 0);
}

TEST(BrindockSubmit, AWordOfTheListScoresItsLengthAndItsCellsGetNewLetters) {
  const std::string word = Spelled(7, kRow);
  // The list is compared in upper case, so a list word in capitals counts as well.
  for (const std::string& listed : {word, std::string(1, static_cast<char>(word[0] - 32)) + word.substr(1)}) {
    Fixture f({"zz", listed});
    f.take(kRow);
    EXPECT_EQ(f.game.submitWord(), (Effects{shell::CaptionEffect("S 3"), shell::SoundEffect(shell::SND_BOTTLE)}));
    EXPECT_FALSE(f.game.building());
    EXPECT_TRUE(f.game.currentWord().empty());
    for (Cell c : kRow) EXPECT_GT(f.game.letter(c.x, c.y), 0);
    // The new letters are the grid's now: "Undo" of the next word keeps them.
    const int kept = f.game.letter(2, 2);
    f.take({{2, 2}});
    f.game.undoWord();
    EXPECT_EQ(f.game.letter(2, 2), kept);
  }
}

TEST(BrindockSubmit, UndoGivesTheLettersBackAndKeepsTheScore) {
  const std::string word = Spelled(7, kRow);
  Fixture f({word});
  f.take(kRow);
  f.game.submitWord();
  std::vector<int> before;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y) before.push_back(f.game.letter(x, y));
  f.take({{4, 4}, {5, 5}, {6, 6}});
  EXPECT_TRUE(f.game.undoWord().empty());
  std::vector<int> after;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y) after.push_back(f.game.letter(x, y));
  EXPECT_EQ(after, before);
  EXPECT_FALSE(f.game.building());
  EXPECT_EQ(f.game.score(), 3);
  // After "Undo" the next letter starts a new word anywhere.
  EXPECT_FALSE(f.game.takeLetter(0, 6).empty());
  EXPECT_EQ(f.game.currentWord().size(), 1u);
}

TEST(BrindockSubmit, TheSameWordScoresAgainAndNewGameStartsTheScoreAgain) {
  // Spelled again from cells anywhere on the new grid: the first seed whose grid still holds
  // the word's letters once it has scored.
  for (std::uint32_t seed = 1; seed < 100; ++seed) {
    const std::string word = Spelled(seed, kRow);
    Fixture f({word}, seed);
    f.game.setConnectAnywhere(true);
    f.take(kRow);
    ASSERT_EQ(f.game.submitWord().front(), shell::CaptionEffect("S 3"));
    for (char letter : word) {
      for (int i = 0; i < kGridSize * kGridSize; ++i)
        if (Char(f.game.letter(i / kGridSize, i % kGridSize)) == letter) {
          f.game.takeLetter(i / kGridSize, i % kGridSize);
          break;
        }
    }
    if (f.game.currentWord() != word) continue;
    EXPECT_EQ(f.game.submitWord().front(), shell::CaptionEffect("S 6"));
    EXPECT_EQ(f.game.score(), 6);
    EXPECT_EQ(f.game.newLetterGrid(), Effects{shell::CaptionEffect("S 0")});
    return;
  }
  FAIL() << "no grid held the word's letters again";
}

}  // namespace
}  // namespace brindock
