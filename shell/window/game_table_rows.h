#pragma once
// The pack's fixed list of games: each row's window and its text,
// title + " :: " + description + " (" + player marks + ", " + year + ")".
#include <span>

namespace shell {

struct GameTableRow {
  const char* window;
  const char* text;
};

// The rows in their fixed order; a row's table index is its place in this list.
std::span<const GameTableRow> GameTableRows();

}  // namespace shell
