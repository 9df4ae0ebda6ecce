#pragma once
// What makes a Hurlane level text fit to ship, used by the level maker before it writes a
// level and by the levels' test on every level of the table. LevelFault names the first fault
// found, or gives an empty text.
#include <map>
#include <string>
#include <vector>

#include "games/levels/hurlane/hurlane_rules.h"

namespace hurlane_check {

using hurlane::kSide;

inline constexpr const char* kAtomCharacters = "123456789abcdefghij";
inline constexpr const char* kKinds = "123456789aoABCD";
inline constexpr int kMostTargetSide = 8;

inline bool IsAtomCharacter(char c) { return c != '\0' && std::string(kAtomCharacters).find(c) != std::string::npos; }

struct Item {
  std::string key, value;
};

// The items in text order; a text whose last item lacks its "!" reads the same.
inline std::vector<Item> Items(const std::string& level) {
  std::vector<Item> items;
  std::size_t at = 0;
  while (at < level.size()) {
    std::size_t end = level.find('!', at);
    if (end == std::string::npos) end = level.size();
    const std::string item = level.substr(at, end - at);
    const std::size_t eq = item.find('=');
    items.push_back(eq == std::string::npos ? Item{item, ""} : Item{item.substr(0, eq), item.substr(eq + 1)});
    at = end + 1;
  }
  return items;
}

inline std::string RowKey(int row) { return (row < 10 ? "feld_0" : "feld_") + std::to_string(row); }

// A bond of an atom definition: its direction as a step on the 15-wide field and its order.
struct Bond {
  int rows, columns, order;
};

inline bool BondOf(char letter, Bond& bond) {
  static const std::map<char, Bond> bonds = {
      {'a', {-1, 0, 1}}, {'b', {-1, 1, 1}}, {'c', {0, 1, 1}}, {'d', {1, 1, 1}},  {'e', {1, 0, 1}},
      {'f', {1, -1, 1}}, {'g', {0, -1, 1}}, {'h', {-1, -1, 1}}, {'A', {-1, 0, 2}}, {'B', {0, 1, 2}},
      {'C', {1, 0, 2}},  {'D', {0, -1, 2}}, {'E', {-1, 0, 3}}, {'F', {0, 1, 3}},  {'G', {1, 0, 3}},
      {'H', {0, -1, 3}}};
  const auto found = bonds.find(letter);
  if (found == bonds.end()) return false;
  bond = found->second;
  return true;
}

// The link piece that lies along a bond in this direction: "A" across, "C" upright, "B"
// rising, "D" falling.
inline char LinkAlong(int rows, int columns) {
  if (rows == 0) return 'A';
  if (columns == 0) return 'C';
  return rows == -columns ? 'B' : 'D';
}

// Every bond stub of the target faces a neighbour in the target that bonds back with the same
// order, or a link piece lying along it; a stub into nothing draws a broken molecule.
inline std::string PictureFault(const std::vector<std::string>& target, const std::map<char, std::string>& definitions) {
  const auto at = [&](int r, int c) {
    return r >= 0 && r < static_cast<int>(target.size()) && c >= 0 && c < static_cast<int>(target[r].size()) ? target[r][c] : '.';
  };
  for (int r = 0; r < static_cast<int>(target.size()); ++r)
    for (int c = 0; c < static_cast<int>(target[r].size()); ++c) {
      if (target[r][c] == '.') continue;
      const std::string& def = definitions.at(target[r][c]);
      for (std::size_t k = 2; k < def.size(); ++k) {
        Bond bond{};
        BondOf(def[k], bond);
        const char other = at(r + bond.rows, c + bond.columns);
        if (other == '.') return std::string("a bond of \"") + target[r][c] + "\" into nothing";
        const std::string& theirs = definitions.at(other);
        if (theirs.size() == 2 && theirs[0] == LinkAlong(bond.rows, bond.columns)) continue;
        bool back = false;
        for (std::size_t j = 2; j < theirs.size() && !back; ++j) {
          Bond b{};
          BondOf(theirs[j], b);
          back = b.rows == -bond.rows && b.columns == -bond.columns && b.order == bond.order;
        }
        if (!back) return std::string("a bond of \"") + target[r][c] + "\" that \"" + other + "\" does not return";
      }
    }
  return {};
}

inline std::string LevelFault(const std::string& level) {
  const std::vector<Item> items = Items(level);
  std::map<char, std::string> definitions;
  std::size_t k = 0;
  for (; k < items.size() && items[k].key.rfind("atom_", 0) == 0; ++k) {
    const std::string& def = items[k].value;
    const char c = items[k].key.size() == 6 ? items[k].key[5] : '\0';
    if (!IsAtomCharacter(c)) return "an atom key \"" + items[k].key + "\"";
    if (definitions.count(c)) return std::string("two definitions of \"") + c + "\"";
    if (def.size() < 2 || std::string(kKinds).find(def[0]) == std::string::npos || def[1] != '-')
      return "a definition \"" + def + "\"";
    for (std::size_t j = 2; j < def.size(); ++j) {
      Bond bond{};
      if (!BondOf(def[j], bond)) return "a bond letter in \"" + def + "\"";
    }
    definitions[c] = def;
  }
  std::string board;
  for (int row = 0; row < kSide; ++row, ++k) {
    if (k >= items.size() || items[k].key != RowKey(row)) return "no row " + RowKey(row) + " in its place";
    if (static_cast<int>(items[k].value.size()) != kSide) return RowKey(row) + " is not 15 cells";
    board += items[k].value;
  }
  std::vector<std::string> target;
  for (; k < items.size() && items[k].key == "mole_" + std::to_string(target.size()); ++k) target.push_back(items[k].value);
  if (k != items.size()) return "an item \"" + items[k].key + "\" out of place";
  if (target.empty()) return "no target";
  if (target.size() > kMostTargetSide) return "a target of more than 8 rows";
  std::map<char, int> wanted, laid;
  for (const std::string& row : target) {
    if (row.empty() || row.size() > kMostTargetSide) return "a target row of " + std::to_string(row.size()) + " characters";
    for (char c : row)
      if (c != '.') ++wanted[c];
  }
  for (char c : board) {
    if (c == '#' || c == '.') continue;
    if (!IsAtomCharacter(c)) return std::string("a board character \"") + c + "\"";
    ++laid[c];
  }
  if (wanted.empty()) return "an empty target";
  for (const auto& [c, n] : wanted)
    if (!definitions.count(c)) return std::string("no definition of \"") + c + "\"";
  if (wanted != laid) return "the board's atoms are not the target's";
  if (definitions.size() != laid.size()) return "a definition of an atom the level lacks";
  if (const std::string fault = PictureFault(target, definitions); !fault.empty()) return fault;

  // Each atom must stay off the border rows and columns, whatever slides are made: a flood
  // from it over every cell that is not a wall must not touch them.
  std::vector<bool> reached(board.size() + 1, false);
  std::vector<int> todo;
  for (int p = 1; p <= hurlane::kCells; ++p)
    if (hurlane_check::IsAtomCharacter(board[static_cast<std::size_t>(p - 1)])) todo.push_back(p), reached[p] = true;
  while (!todo.empty()) {
    const int p = todo.back();
    todo.pop_back();
    const int row = (p - 1) / kSide, column = (p - 1) % kSide;
    if (row == 0 || row == kSide - 1 || column == 0 || column == kSide - 1) return "an atom that can reach the border";
    for (const hurlane::Direction& d : hurlane::kDirections) {
      const int next = p + d.step;
      if (!reached[next] && board[static_cast<std::size_t>(next - 1)] != '#') reached[next] = true, todo.push_back(next);
    }
  }
  hurlane::CGame game(hurlane::LevelTable{level});
  if (!game.NewLevel()) return "no atom that can move";
  if (game.IsSolved()) return "solved at its start";
  return {};
}

}  // namespace hurlane_check
