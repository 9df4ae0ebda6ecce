#pragma once
// Every window of the game table once, with the first title that opens it: the cases of the
// tests that hold for all windows.
#include "shell/window/game_table_rows.h"

#include <set>
#include <string>
#include <vector>

namespace games_test {

struct WindowCase {
  std::string window;
  std::string title;  // the first title of the table that opens it
};

inline std::vector<WindowCase> EveryWindow() {
  std::vector<WindowCase> cases;
  std::set<std::string> seen;
  for (const shell::GameTableRow& row : shell::GameTableRows()) {
    const std::string text = row.text;
    if (!seen.insert(row.window).second) continue;
    cases.push_back({row.window, text.substr(0, text.find(" ::"))});
  }
  return cases;
}

}  // namespace games_test
