// Makes Hurlane's levels 2 to 63 from recorded seeds, and every level's witness:
//   hurlane_levels <out dir>   writes <out dir>/levels.inc and <out dir>/solutions.inc
// A level grows a molecule from its seed (atoms bonded across, upright or aslant, sometimes
// through a link piece), walls a box with a few inner walls, lays the molecule inside and
// scatters it by slides made backwards: an atom whose next cell one way is blocked may have
// come from any cell back along the empty line, since the forward slide from there stops where
// it stands. The scatter reversed is the witness; where the exact search settles under its cap
// the witness is a shortest one instead. Of a few boards per level the hardest is kept.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/levels/hurlane/hurlane_rules.h"
#include "tools/hurlane_level_check.h"
#include "tools/hurlane_search.h"

namespace {

using hurlane::kSide;
using hurlane_search::Slide;

constexpr std::size_t kSearchCap = 100000;
// Past this many atoms the search never settles under its cap.
constexpr std::size_t kMostSearchedAtoms = 6;
// Small molecules are searched in full, so more of their boards are tried for a hard one.
int BoardsFor(int level) { return level <= 14 ? 12 : 4; }
// The levels whose text ends without its last "!".
const std::set<int> kUnmarkedEnd = {24, 36};

struct Cell {
  int row, column;
  bool operator<(const Cell& o) const { return row != o.row ? row < o.row : column < o.column; }
  bool operator==(const Cell& o) const { return row == o.row && column == o.column; }
};

struct Edge {
  Cell a, b;
  int order;
};

struct Molecule {
  std::vector<std::string> rows;  // the target rows
  std::map<char, std::string> definitions;
};

// Letters of a bond by its direction (rows, columns) and order.
char BondLetter(int rows, int columns, int order) {
  static const char* single = "hab" "g.c" "fed";
  if (order == 1) return single[(rows + 1) * 3 + columns + 1];
  const int way = rows == -1 ? 0 : columns == 1 ? 1 : rows == 1 ? 2 : 3;  // up, right, down, left
  return (order == 2 ? "ABCD" : "EFGH")[way];
}

// How many atoms and how wide a molecule level n grows: from three atoms in a small square to
// a dozen and more across the whole target's room.
int AtomsFor(int level) { return 3 + (level - 2) * 12 / 61; }
int SideFor(int level) { return std::min(8, 3 + (level - 2) / 10); }

std::string KindFor(int valence, std::mt19937& rng) {
  static const std::map<int, std::string> kinds = {{1, "1167"}, {2, "335"}, {3, "4"}, {4, "2"}};
  const auto found = kinds.find(valence);
  if (found == kinds.end() || rng() % 12 == 0) return "o";
  return std::string(1, found->second[rng() % found->second.size()]);
}

// A molecule of level n, or nothing when this seed grows one the set cannot use.
bool GrowMolecule(int level, std::mt19937& rng, Molecule& molecule, bool pairs) {
  const int side = SideFor(level), atoms = AtomsFor(level);
  std::map<Cell, char> links;  // link pieces by cell
  std::vector<Cell> cells{{0, 0}};
  std::vector<Edge> edges;
  std::map<Cell, int> valence;
  const auto taken = [&](Cell c) { return std::find(cells.begin(), cells.end(), c) != cells.end() || links.count(c); };
  const auto inside = [&](Cell c) {
    int top = c.row, bottom = c.row, left = c.column, right = c.column;
    for (const Cell& o : cells) top = std::min(top, o.row), bottom = std::max(bottom, o.row), left = std::min(left, o.column), right = std::max(right, o.column);
    for (const auto& [o, _] : links) top = std::min(top, o.row), bottom = std::max(bottom, o.row), left = std::min(left, o.column), right = std::max(right, o.column);
    return bottom - top < side && right - left < side;
  };
  for (int tries = 0; static_cast<int>(cells.size()) < atoms && tries < 2000; ++tries) {
    const Cell from = cells[rng() % cells.size()];
    if (valence[from] >= 4) continue;
    const int rows = static_cast<int>(rng() % 3) - 1, columns = static_cast<int>(rng() % 3) - 1;
    if (rows == 0 && columns == 0) continue;
    const bool aslant = rows != 0 && columns != 0;
    if (aslant && rng() % 3 != 0) continue;  // mostly across and upright
    const bool linked = !aslant && rng() % 6 == 0;
    const int reach = linked ? 2 : 1;
    const Cell to{from.row + rows * reach, from.column + columns * reach};
    const Cell middle{from.row + rows, from.column + columns};
    if (taken(to) || (linked && taken(middle)) || !inside(to) || (linked && !inside(middle))) continue;
    // Two aslant bonds that cross would draw an X: keep the other diagonal of the square free.
    if (aslant && std::any_of(edges.begin(), edges.end(), [&](const Edge& e) {
          return (e.a == Cell{from.row, to.column} && e.b == Cell{to.row, from.column}) ||
                 (e.b == Cell{from.row, to.column} && e.a == Cell{to.row, from.column});
        }))
      continue;
    int order = 1;
    const unsigned roll = rng() % 10;
    if (!aslant && !linked) order = roll < 2 ? 2 : roll < 3 ? 3 : 1;
    order = std::min(order, 4 - valence[from]);
    cells.push_back(to);
    if (linked) links[middle] = columns != 0 ? 'A' : 'C';
    edges.push_back({from, to, order});
    valence[from] += order;
    valence[to] += order;
  }
  if (static_cast<int>(cells.size()) < atoms) return false;
  int top = 99, left = 99, bottom = -99, right = -99;
  for (const Cell& c : cells) top = std::min(top, c.row), bottom = std::max(bottom, c.row), left = std::min(left, c.column), right = std::max(right, c.column);
  for (const auto& [c, _] : links) top = std::min(top, c.row), bottom = std::max(bottom, c.row), left = std::min(left, c.column), right = std::max(right, c.column);

  // Each atom's definition: its kind by how many bonds it makes, then its bonds clockwise.
  std::map<Cell, std::string> definition;
  for (const Cell& c : cells) {
    std::string bonds;
    for (const char* way = "abcdefghABCDEFGH"; *way; ++way)
      for (const Edge& e : edges) {
        for (int side2 = 0; side2 < 2; ++side2) {
          const Cell& here = side2 ? e.b : e.a;
          const Cell& there = side2 ? e.a : e.b;
          if (!(here == c)) continue;
          const int dr = (there.row > here.row) - (there.row < here.row), dc = (there.column > here.column) - (there.column < here.column);
          if (BondLetter(dr, dc, e.order) == *way) bonds += *way;
        }
      }
    definition[c] = KindFor(valence[c], rng) + "-" + bonds;
  }
  for (const auto& [c, link] : links) definition[c] = std::string(1, link) + "-";

  // Characters by first appearance in reading order; where pairs are asked for, the first three
  // definitions that stand exactly twice take "1", "6" and "9".
  std::map<std::string, int> count;
  for (const auto& [_, def] : definition) ++count[def];
  std::vector<std::string> order;
  for (const auto& [_, def] : definition)
    if (std::find(order.begin(), order.end(), def) == order.end()) order.push_back(def);
  if (order.size() > 19) return false;
  std::map<std::string, char> character;
  std::string free = hurlane_check::kAtomCharacters;
  if (pairs) {
    const std::string pairChars = "169";
    std::size_t k = 0;
    for (const std::string& def : order)
      if (count[def] == 2 && k < pairChars.size()) character[def] = pairChars[k++];
    if (k < pairChars.size()) return false;
    for (char c : pairChars) free.erase(free.find(c), 1);
  }
  for (const std::string& def : order)
    if (!character.count(def)) character[def] = free[character.size() - (pairs ? 3 : 0)];
  molecule.rows.assign(static_cast<std::size_t>(bottom - top + 1), std::string(static_cast<std::size_t>(right - left + 1), '.'));
  molecule.definitions.clear();
  for (const auto& [c, def] : definition) {
    molecule.rows[c.row - top][c.column - left] = character[def];
    molecule.definitions[character[def]] = def;
  }
  return true;
}

struct Level {
  std::string text;
  std::vector<Slide> witness;
  bool shortest = false;
};

std::string Text(const Molecule& m, const std::string& board, bool unmarkedEnd) {
  std::string text;
  for (const auto& [c, def] : m.definitions) text += std::string("atom_") + c + "=" + def + "!";
  for (int row = 0; row < kSide; ++row) text += hurlane_check::RowKey(row) + "=" + board.substr(row * kSide, kSide) + "!";
  for (std::size_t r = 0; r < m.rows.size(); ++r) text += "mole_" + std::to_string(r) + "=" + m.rows[r] + "!";
  if (unmarkedEnd) text.pop_back();
  return text;
}

// A walled box of level n with a few inner walls and the molecule laid in it, scattered by
// backward slides; false when the seed makes nothing fit to ship.
bool MakeLevel(int level, unsigned seed, Level& out) {
  std::mt19937 rng(seed);
  Molecule m;
  if (!GrowMolecule(level, rng, m, level == hurlane::kLevelCount)) return false;
  const int height = static_cast<int>(m.rows.size()), width = static_cast<int>(m.rows[0].size());
  const int inner = std::min(11, std::max({7, height + 3, width + 3}) + static_cast<int>(rng() % 3));
  const int innerRows = std::min(11, inner - static_cast<int>(rng() % 2));
  const int top = 1 + static_cast<int>(rng() % (12 - innerRows)), left = 1 + static_cast<int>(rng() % (12 - inner));
  std::string board(hurlane::kCells, '.');
  const auto at = [&](int r, int c) -> char& { return board[static_cast<std::size_t>(r * kSide + c)]; };
  for (int r = top; r <= top + innerRows + 1; ++r)
    for (int c = left; c <= left + inner + 1; ++c)
      if (r == top || r == top + innerRows + 1 || c == left || c == left + inner + 1) at(r, c) = '#';
  const int walls = inner * innerRows * (8 + static_cast<int>(rng() % 8)) / 100;
  for (int k = 0; k < walls; ++k) {
    const int r = top + 1 + static_cast<int>(rng() % innerRows);
    at(r, left + 1 + static_cast<int>(rng() % inner)) = '#';
  }
  // The molecule at a place of the box free of walls.
  std::vector<Cell> places;
  for (int r = top + 1; r + height <= top + innerRows + 1; ++r)
    for (int c = left + 1; c + width <= left + inner + 1; ++c) {
      bool free = true;
      for (int i = 0; i < height && free; ++i)
        for (int j = 0; j < width && free; ++j) free = m.rows[i][j] == '.' || at(r + i, c + j) == '.';
      if (free) places.push_back({r, c});
    }
  if (places.empty()) return false;
  const Cell place = places[rng() % places.size()];
  for (int i = 0; i < height; ++i)
    for (int j = 0; j < width; ++j)
      if (m.rows[i][j] != '.') at(place.row + i, place.column + j) = m.rows[i][j];

  std::vector<Slide> backwards;
  const int scatter = 4 + level / 2 + static_cast<int>(m.definitions.size());
  for (int tries = 0; static_cast<int>(backwards.size()) < scatter && tries < 5000; ++tries) {
    const int p = 1 + static_cast<int>(rng() % hurlane::kCells);
    if (!hurlane_search::IsAtom(board[p - 1])) continue;
    const hurlane::Direction d = hurlane::kDirections[rng() % 4];
    if (board[p + d.step - 1] == '.') continue;  // the forward slide would not stop here
    std::vector<int> from;
    for (int q = p - d.step; board[q - 1] == '.'; q -= d.step) from.push_back(q);
    if (from.empty()) continue;
    const int q = from[from.size() - 1 - rng() % ((from.size() + 1) / 2)];  // mostly far back
    std::swap(board[p - 1], board[q - 1]);
    backwards.push_back({q, d.letter});
  }
  out.text = Text(m, board, kUnmarkedEnd.count(level) != 0);
  if (!hurlane_check::LevelFault(out.text).empty()) return false;
  // The witness up to the first slide that forms the molecule.
  hurlane::CGame game(hurlane::LevelTable{out.text});
  game.NewLevel();
  out.witness.clear();
  for (auto s = backwards.rbegin(); s != backwards.rend() && !game.IsSolved(); ++s) {
    if (!game.SelectAtom(s->cell) || !game.MoveAtom(hurlane::StepOf(s->direction))) return false;
    out.witness.push_back(*s);
  }
  if (!game.IsSolved()) return false;
  if (hurlane_search::PositionKey(game.board()).size() / 2 > kMostSearchedAtoms) return true;
  const hurlane_search::Result best =
      hurlane_search::Shortest(hurlane_search::Loaded(out.text).board(), game.strSolution(), kSearchCap);
  out.shortest = best.solvable;
  if (best.solvable) out.witness = best.slides;
  return true;
}

// The board and target drawn as comment lines.
std::string Picture(const std::string& text) {
  const hurlane::CGame game = hurlane_search::Loaded(text);
  std::string picture;
  std::vector<std::string> target;
  for (int r = 0; r < 10; ++r)
    if (const std::string row = hurlane::LevelItem(text, "mole_" + std::to_string(r)); !row.empty()) target.push_back(row);
  for (int r = 0; r < kSide; ++r) {
    std::string line = "//   " + game.board().substr(r * kSide, kSide);
    if (r < static_cast<int>(target.size())) line += "    " + target[r];
    while (!line.empty() && line.back() == ' ') line.pop_back();
    picture += line + "\n";
  }
  return picture;
}

std::string Quoted(const std::string& text) {
  std::string q = "\"";
  for (std::size_t k = 0; k < text.size(); k += 100) q += text.substr(k, 100) + (k + 100 < text.size() ? "\"\n    \"" : "");
  return q + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: hurlane_levels <out dir>\n";
    return 2;
  }
  const std::string dir = argv[1];
  std::ofstream levels(dir + "/levels.inc"), solutions(dir + "/solutions.inc");
  levels << "// Made by tools/hurlane_levels: Hurlane's levels 2 to 63, each text under a picture of its\n"
            "// board and, beside it, its target (\"#\" wall, \".\" empty, the others atoms).\n";
  solutions << "// Made by tools/hurlane_levels: per level, slides that build its molecule, each the\n"
               "// atom's cell (1 to 225) and its direction; marked where the search found them shortest.\n";
  const std::string first = hurlane::HurlaneLevels()[0];
  const hurlane_search::Result one = hurlane_search::Shortest(hurlane_search::Loaded(first).board(),
                                                              hurlane_search::Loaded(first).strSolution(), kSearchCap);
  solutions << '"' << hurlane_search::SlidesText(one.slides) << "\",  // level 1, shortest\n";
  unsigned seed = 1000;
  for (int level = 2; level <= hurlane::kLevelCount; ++level) {
    Level best;
    unsigned bestSeed = 0;
    // A proved shortest witness measures a board's difficulty; a scatter's length only bounds
    // it, so a proved board goes before any board that is not.
    const auto harder = [](const Level& a, const Level& b) {
      return a.shortest != b.shortest ? a.shortest : a.witness.size() > b.witness.size();
    };
    for (int made = 0; made < BoardsFor(level); ++seed) {
      Level candidate;
      if (!MakeLevel(level, seed, candidate)) continue;
      ++made;
      if (best.text.empty() || harder(candidate, best)) best = candidate, bestSeed = seed;
    }
    levels << "// Level " << level << " (seed " << bestSeed << ")\n" << Picture(best.text) << Quoted(best.text) << ",\n";
    solutions << '"' << hurlane_search::SlidesText(best.witness) << "\",  // level " << level
              << (best.shortest ? ", shortest" : "") << "\n";
    std::printf("level %d: seed %u, %zu slides%s\n", level, bestSeed, best.witness.size(), best.shortest ? " (shortest)" : "");
    std::fflush(stdout);
  }
  return 0;
}
