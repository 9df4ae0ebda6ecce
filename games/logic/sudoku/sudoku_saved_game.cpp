/*
 * Turns a board into game file text and back. Reading cuts the text into tokens, has CellCode
 * check each one and gives up at the first bad one, so the caller gets a whole board or nothing.
 */
#include "games/logic/sudoku/sudoku_saved_game.h"

namespace sudoku {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

// A whole number from 0 to 19, leading zeros allowed.
std::optional<int> CellCode(std::string_view token) {
  int value = 0;
  for (char c : token) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Tested after each digit, so a long token cannot overflow value: "190" reaches 190 and fails
    // at once, while "0019" passes as 19.
    if (value > 19) return std::nullopt;
  }
  return value;
}

}  // namespace

std::string GameFileText(const Board& board) {
  std::string text;
  for (int code : board) text += ' ' + std::to_string(code) + " \r\n";
  return text;
}

std::optional<Board> ParseGameFile(std::string_view text) {
  if (text.size() > kMostGameFileBytes || text.find('\0') != std::string_view::npos) return std::nullopt;
  Board board{};
  int count = 0;
  std::size_t at = 0;
  while (count < kCells) {
    while (at < text.size() && IsSeparator(text[at])) ++at;
    // The text ran out before the 81st number.
    if (at == text.size()) return std::nullopt;
    std::size_t end = at;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    const std::optional<int> code = CellCode(text.substr(at, end - at));
    if (!code) return std::nullopt;
    board[count++] = *code;
    at = end;
  }
  return board;
}

}  // namespace sudoku
