#pragma once
// What the Sallowen tests share: the cells of a generated word's slot, and playing a crossword
// through the player's command, each word into its generated slot.
#include <algorithm>
#include <string>
#include <vector>

#include "games/logic/sallowen/sallowen_rules.h"

namespace sallowen_test {

struct Cell {
  int r, c;
};

inline std::vector<Cell> SlotCells(const sallowen::Placement& p) {
  std::vector<Cell> cells;
  for (int i = 0; i < static_cast<int>(p.word.size()); ++i)
    cells.push_back(p.down ? Cell{p.start + i, p.line} : Cell{p.line, p.start + i});
  return cells;
}

inline std::string Upper(std::string word) {
  for (char& ch : word) ch = static_cast<char>(ch - 'a' + 'A');
  return word;
}

// The list row that shows the placement's word.
inline int RowOf(const sallowen::SallowenGame& g, const sallowen::Placement& p) {
  const std::vector<std::string>& rows = g.listRows();
  return static_cast<int>(std::find(rows.begin(), rows.end(), Upper(p.word)) - rows.begin());
}

// What the board shows of a solution cell once its word is in.
inline char Shown(char solution) { return solution == '0' ? '0' : static_cast<char>(solution - 'a' + 'A'); }

// Whether the word fits the run of white board cells through (r, c) along the other direction
// than the placement's: the cell where pressing would send the word elsewhere.
inline bool CrossingFits(const sallowen::SallowenGame& g, const sallowen::Placement& p, Cell at,
                         const std::string& word) {
  const int n = g.gridSize();
  const bool down = !p.down;
  auto shown = [&](int i) { return down ? g.board(i, at.c) : g.board(at.r, i); };
  int first = down ? at.r : at.c, last = first;
  while (first > 0 && shown(first - 1) != '0') --first;
  while (last + 1 < n && shown(last + 1) != '0') ++last;
  if (last - first + 1 != static_cast<int>(word.size())) return false;
  for (int i = first; i <= last; ++i)
    if (shown(i) != '_' && shown(i) != word[static_cast<std::size_t>(i - first)]) return false;
  return true;
}

// A cell of the placement's slot that no other fitting slot crosses, or {-1, -1}.
inline Cell LoneCell(const sallowen::SallowenGame& g, const sallowen::Placement& p) {
  for (Cell cell : SlotCells(p))
    if (!CrossingFits(g, p, cell, Upper(p.word))) return cell;
  return {-1, -1};
}

}  // namespace sallowen_test
