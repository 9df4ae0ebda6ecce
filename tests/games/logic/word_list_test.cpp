// The built-in word list as stored, and the one reader the word games share.
#include "games/logic/common/word_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace logic {
namespace {

// Checks the stored word list as raw text and as parsed words, then the length filter that each
// game applies to it. The fixed counts tie these checks together: the table by word length
// explains both the total and the number each game keeps. A change to the list therefore means
// updating the size, the table and the game counts together.
TEST(WordListTest, TheStoredListHoldsItsCountOfEveryLength) {
  const std::string_view stored = BuiltInWordListResource();
  // The size follows from the table below: 23474 letters, one blank after each of the 3975 words,
  // 11 characters up to the first word and 6 from the closing quote on.
  EXPECT_EQ(stored.size(), 27466u);
  EXPECT_TRUE(stored.starts_with("WordList=\" "));
  EXPECT_TRUE(stored.ends_with(" \";\r\n\r\n"));
  const std::vector<std::string> words = ReadWordList(stored);
  ASSERT_EQ(words.size(), 3975u);
  EXPECT_EQ(words.front(), "abide");
  EXPECT_EQ(words.back(), "zone");
  EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
  // Looking at neighbours is enough to find repeats because the list is sorted.
  EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end()) << "no repeats";
  std::map<std::size_t, int> perLength;
  for (const std::string& word : words) {
    EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << word;
    ++perLength[word.size()];
  }
  // Comparing whole maps also catches a length that should not occur, such as an entry for 0 made
  // by an empty word.
  const std::map<std::size_t, int> wanted{{2, 22},  {3, 232}, {4, 717}, {5, 798}, {6, 832}, {7, 641}, {8, 407},
                                          {9, 194}, {10, 81}, {11, 34}, {12, 12}, {13, 3},  {14, 2}};
  EXPECT_EQ(perLength, wanted) << "no empty word and nothing from outside the quotes";
}

TEST(WordListTest, NoWordOfTheExclusionListIsStored) {
  // The macro is a string literal joined to the path at compile time, so the test needs the source
  // tree when it runs.
  std::ifstream exclusions(QUENDARA_SOURCE_DIR "/tools/wordlist_exclusions.txt");
  ASSERT_TRUE(exclusions) << "the generator's exclusion list";
  const std::vector<std::string> list = ReadWordList(BuiltInWordListResource());
  const std::set<std::string> words(list.begin(), list.end());
  int read = 0;
  for (std::string line; std::getline(exclusions, line);) {
    // Blank lines and # comments are skipped; any other line is compared whole, so an entry must
    // be a bare word.
    if (line.empty() || line[0] == '#') continue;
    ++read;
    EXPECT_EQ(words.count(line), 0u) << line;
  }
  // Guards against a list with no entries, with which the loop would pass without checking
  // anything.
  EXPECT_GT(read, 0);
}

TEST(WordListTest, ReadsTheTextBetweenTheQuotesOnly) {
  struct Case {
    std::string_view resource;
    std::vector<std::string> words;
  };
  // Runs of blanks give no empty words, text after the second quote is ignored, and a missing
  // quote gives an empty list.
  const std::vector<Case> cases{
      {"WordList=\"  to  be   or \";\r\n\r\n", {"to", "be", "or"}},
      {"WordList=\"no blank at the ends\";", {"no", "blank", "at", "the", "ends"}},
      {"ignored\" one \" ignored too \" two \"", {"one"}},
      {"WordList=\"   \";", {}},
      {"WordList= no quotes at all;", {}},
      {"WordList=\" only the opening quote;", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadWordList(c.resource), c.words) << c.resource;
}

TEST(WordListTest, EachGameKeepsItsLengths) {
  struct Game {
    const char* name;
    int shortest, longest;
    std::size_t kept;
  };
  // Both bounds are inclusive. Lengths 3 to 13 drop the 22 shortest and 2 longest words, 3975 - 24
  // = 3951; lengths 6 to 9 keep 832 + 641 + 407 + 194 = 2074.
  for (const Game& g : {Game{"Sallowen", 0, 18, 3975}, Game{"Brindock", 3, 13, 3951}, Game{"Orvenna", 6, 9, 2074},
                        Game{"Hangman", 2, 9, 3843}}) {
    const std::vector<std::string> words = BuiltInWords(g.shortest, g.longest);
    EXPECT_EQ(words.size(), g.kept) << g.name;
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end())) << g.name << " keeps list order";
  }
}

}  // namespace
}  // namespace logic
