#pragma once
// The Sudoku game file: the 81 cell codes in index order, one a line, each printed as " n "
// (a blank in place of the sign, the number, a blank) and ended by CR LF. 0 is an empty open
// cell, 1 to 9 an open digit, 10 an empty frozen cell and 11 to 19 a frozen digit.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "games/logic/sudoku/sudoku_board.h"

namespace sudoku {

// A game file holds under 400 bytes; anything past this is not one.
inline constexpr std::size_t kMostGameFileBytes = 64 * 1024;

std::string GameFileText(const Board& board);

// The board of a game file, or nothing when the text is not one: larger than the limit, binary
// (a NUL byte anywhere), fewer than 81 numbers, or a token among the first 81 that is not a
// whole number from 0 to 19. Numbers are parted by blanks, tabs, commas and line ends; what
// follows the 81st is ignored.
std::optional<Board> ParseGameFile(std::string_view text);

}  // namespace sudoku
