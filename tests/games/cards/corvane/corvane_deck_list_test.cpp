/*
 * Checks the text and byte handling behind the deck menu with literals alone, without a window or
 * a file. A list's text becomes a fixed array of names, a name is joined to its number as a
 * caption, and a stored item number is brought back to one the menu has. The byte flip works in
 * place and is its own inverse.
 */
#include "games/cards/corvane/corvane_deck_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

using Fields = std::array<std::string, kCustomDecks>;

TEST(CustomDeckList, FieldsSplitOnCommasAndLinesAndQuotesHoldCommas) {
  struct Case {
    const char* text;
    Fields fields;
  };
  // CR LF ends a field once, and two commas in a row leave an empty one between them. Fields after
  // the fifth are dropped, and an unclosed quote runs to the end of the text.
  const std::vector<Case> cases = {
      {"Alpha,Beta\nGamma\r\nDelta,Epsilon", {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"}},
      {"\"One, two\",\" Three\"", {"One, two", " Three", "", "", ""}},
      {"A,,C", {"A", "", "C", "", ""}},
      {"", {"", "", "", "", ""}},
      {"a,b,c,d,e,f,g", {"a", "b", "c", "d", "e"}},
      {"\"unclosed, still one", {"unclosed, still one", "", "", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCustomDeckList(c.text), c.fields) << c.text;
}

TEST(CustomDeckList, FieldsLoseControlCharactersAndStopAtFortyCharacters) {
  std::string accented;
  for (int i = 0; i < 45; ++i) accented += "\xc5\xa1";  // "š", two bytes each
  const Fields fields = ParseCustomDeckList("\"Tab\there\x01\x7f & co\xc2\x85\",\"" + std::string(60, 'x') + "\"," +
                                            std::string(45, 'y') + "," + accented);
  // The tab, 01, 7F and the two-byte control character C2 85 vanish without leaving a space.
  EXPECT_EQ(fields[0], "Tabhere & co");
  EXPECT_EQ(fields[1], std::string(40, 'x'));
  EXPECT_EQ(fields[2], std::string(40, 'y'));
  // The limit counts characters, not bytes: forty two-byte letters make 80 bytes, and no letter is
  // cut in half.
  EXPECT_EQ(fields[3], accented.substr(0, 80));
}

TEST(CustomDeckList, CaptionAppendsTheFieldDirectly) {
  EXPECT_EQ(CustomDeckCaption(3, " Nice"), "Custom deck 3 Nice");
  EXPECT_EQ(CustomDeckCaption(5, ""), "Custom deck 5");
}

TEST(DeckChoice, StoredItemsOutsideTheMenuOrOnSeparatorsReadAsTheBuiltInDeck) {
  // 1 and 12 lie between valid items and still read as 0; 17 is the last item kept.
  const std::vector<std::pair<int, int>> cases = {{0, 0},  {1, 0},   {2, 2},   {11, 11}, {12, 0},
                                                  {13, 13}, {17, 17}, {18, 0}, {99, 0},  {-1, 0}};
  for (const auto& [stored, shown] : cases) EXPECT_EQ(ValidDeckItem(stored), shown) << stored;
}

TEST(DeckScramble, FlipsOnlyTheHeadAndUndoesItself) {
  std::vector<std::uint8_t> bytes(150);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
  const auto original = bytes;
  FlipDeckHead(bytes, 0x5C);
  EXPECT_EQ(bytes[0], 0x5C);
  // The head is 100 bytes long: index 99 is the last one flipped and index 100 keeps its value.
  EXPECT_EQ(bytes[99], 99 ^ 0x5C);
  EXPECT_EQ(bytes[100], 100);
  FlipDeckHead(bytes, 0x5C);
  EXPECT_EQ(bytes, original);

  // Data shorter than the head is flipped to its end and no further: 01 ^ FF = FE.
  std::vector<std::uint8_t> shortData = {1, 2, 3};
  FlipDeckHead(shortData, 0xFF);
  EXPECT_EQ(shortData, (std::vector<std::uint8_t>{0xFE, 0xFD, 0xFC}));
}

}  // namespace
}  // namespace corvane
