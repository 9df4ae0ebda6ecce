/*
 * Checks the text form of a saved Sudoku board in both directions: GameFileText writes one board
 * code a line, and ParseGameFile gives back a board or nothing. Codes run from 0 to 19, and a
 * frozen cell has 10 added to its digit.
 */
#include "games/logic/sudoku/sudoku_saved_game.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

// Every kind of cell: empty open, open digits, an empty frozen cell, frozen digits.
Board MixedBoard() {
  Board board{};
  for (int i = 0; i < kCells; ++i) board[i] = i % 20;
  return board;
}

std::string Numbers(int count, const char* separator = "\r\n") {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(i % 20) + separator;
  return text;
}

TEST(SudokuGameFileTest, TheTextIsOneBlankedNumberALineAndReadsBack) {
  const std::string text = GameFileText(MixedBoard());
  EXPECT_EQ(text.substr(0, 25), " 0 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n");
  // Ten lines of five characters come first, so offset 50 is where code 10 starts.
  EXPECT_EQ(text.substr(10 * 5, 14), " 10 \r\n 11 \r\n 1");
  EXPECT_EQ(text.size(), 41u * 5 + 40u * 6);  // 41 codes of one digit, 40 of two
  EXPECT_EQ(ParseGameFile(text), MixedBoard());
}

TEST(SudokuGameFileTest, NumbersArePartedByBlanksCommasAndLineEnds) {
  const std::optional<Board> expected = ParseGameFile(Numbers(81));
  ASSERT_TRUE(expected);
  // Reading ends with the 81st number, so the garbage behind it does no harm, and 00 reads as 0.
  for (const std::string& text : {Numbers(81, ","), Numbers(81, " "), Numbers(81, "\n"), Numbers(81, " ,\t"),
                                  "  " + Numbers(81, ",\r\n"), Numbers(81) + "garbage 25 -1",
                                  "00" + Numbers(81).substr(1)})
    EXPECT_EQ(ParseGameFile(text), expected) << text;
}

TEST(SudokuGameFileTest, AnythingButEightyOneSmallNumbersIsRefused) {
  // Bad tokens stand before the 81st number, since later ones would be ignored; a NUL byte or too
  // many bytes are refused even at the end.
  const std::string good = Numbers(81);
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"80 numbers", Numbers(80)},
      {"a 20", "20 " + good},
      {"a 25", good.substr(0, 6) + "25 " + good.substr(6)},
      {"a -1", "-1 " + good},
      {"a sign", "+1 " + good},
      {"letters", "ab " + good},
      {"a digit with letters", "1a " + good},
      {"1e9", "1e9 " + good},
      {"a fraction", "1.5 " + good},
      {"a huge number", "99999999999999999999 " + good},
      {"a NUL byte", good + std::string(1, '\0')},
      {"over 64 KiB", good + std::string(kMostGameFileBytes, ' ')},
  };
  for (const auto& bad : cases) EXPECT_FALSE(ParseGameFile(bad.text)) << bad.what;
}

}  // namespace
}  // namespace sudoku
