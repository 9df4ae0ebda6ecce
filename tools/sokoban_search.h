#pragma once
// A search over Drenvik Sokoban positions, where the man both pushes and pulls. A position is
// the set of box cells and the region the man can walk to, so the search counts box moves: each
// step walks the man anywhere in his region and then pushes or pulls one box one cell. The level
// maker uses it to find short solutions, the bench times it and the tests settle small levels
// with it. It reads the level notation ("#" wall, "$" box, "." goal, "*" box on a goal, "@" the
// man, rows ending in "!", the level in "& ") and links nothing of the game.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace sokoban_search {

// Left, up, right, down: the arrows' letters, capital for a push or a walk, small for a pull.
inline constexpr char kLetters[4] = {'L', 'U', 'R', 'D'};
inline constexpr int kDc[4] = {-1, 0, 1, 0};
inline constexpr int kDr[4] = {0, -1, 0, 1};
inline int Opposite(int dir) { return (dir + 2) % 4; }

// The level's cells with a ring of wall around them, so that every neighbour of a cell exists.
// The blanks before and after a row's first and last character block like walls.
struct Grid {
  int width = 0, height = 0;
  std::vector<char> wall, goal;
  int step(int dir) const { return kDc[dir] + kDr[dir] * width; }
  int cells() const { return width * height; }
};

struct Position {
  std::vector<char> box;
  int man = -1;
  friend bool operator==(const Position&, const Position&) = default;
};

// The man, standing on `from`, moves one cell in `dir` and pushes the box ahead of him or, when
// `pull`, pulls the box behind him.
struct Step {
  int from = 0, dir = 0;
  bool pull = false;
};

inline std::vector<std::string> Rows(std::string text) {
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "& ") == 0) text.resize(text.size() - 2);
  std::vector<std::string> rows;
  std::size_t from = 0;
  for (std::size_t bang; (bang = text.find('!', from)) != std::string::npos; from = bang + 1)
    rows.push_back(text.substr(from, bang - from));
  return rows;
}

inline void Parse(const std::string& text, Grid& grid, Position& position) {
  const std::vector<std::string> rows = Rows(text);
  std::size_t width = 0;
  for (const std::string& row : rows) width = std::max(width, row.size());
  grid.width = static_cast<int>(width) + 2;
  grid.height = static_cast<int>(rows.size()) + 2;
  grid.wall.assign(static_cast<std::size_t>(grid.cells()), 1);
  grid.goal.assign(grid.wall.size(), 0);
  position.box.assign(grid.wall.size(), 0);
  position.man = -1;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string& row = rows[r];
    const std::size_t first = row.find_first_not_of(' '), last = row.find_last_not_of(' ');
    if (first == std::string::npos) continue;
    for (std::size_t c = first; c <= last; ++c) {
      const std::size_t cell = (r + 1) * static_cast<std::size_t>(grid.width) + c + 1;
      const char ch = row[c];
      grid.wall[cell] = ch == '#' || (ch != ' ' && ch != '$' && ch != '*' && ch != '.' && ch != '@');
      grid.goal[cell] = ch == '.' || ch == '*';
      position.box[cell] = ch == '$' || ch == '*';
      if (ch == '@') position.man = static_cast<int>(cell);
    }
  }
}

inline bool Free(const Grid& grid, const Position& p, int cell) {
  return !grid.wall[static_cast<std::size_t>(cell)] && !p.box[static_cast<std::size_t>(cell)];
}

inline bool Solved(const Grid& grid, const Position& p) {
  for (std::size_t i = 0; i < p.box.size(); ++i)
    if (p.box[i] && !grid.goal[i]) return false;
  return true;
}

// The cells the man can walk to; the first entry is his own cell.
inline std::vector<int> Region(const Grid& grid, const Position& p, std::vector<char>& seen) {
  seen.assign(static_cast<std::size_t>(grid.cells()), 0);
  std::vector<int> region{p.man};
  seen[static_cast<std::size_t>(p.man)] = 1;
  for (std::size_t i = 0; i < region.size(); ++i)
    for (int dir = 0; dir < 4; ++dir) {
      const int next = region[i] + grid.step(dir);
      if (!seen[static_cast<std::size_t>(next)] && Free(grid, p, next)) {
        seen[static_cast<std::size_t>(next)] = 1;
        region.push_back(next);
      }
    }
  return region;
}

// Every box move the man can make from where he may walk.
inline std::vector<Step> Moves(const Grid& grid, const Position& p, const std::vector<int>& region) {
  std::vector<Step> moves;
  for (int cell : region)
    for (int dir = 0; dir < 4; ++dir) {
      const int ahead = cell + grid.step(dir), behind = cell - grid.step(dir);
      if (p.box[static_cast<std::size_t>(ahead)] && Free(grid, p, ahead + grid.step(dir))) moves.push_back({cell, dir, false});
      if (p.box[static_cast<std::size_t>(behind)] && Free(grid, p, ahead)) moves.push_back({cell, dir, true});
    }
  return moves;
}

inline void Apply(const Grid& grid, Position& p, const Step& s) {
  const int d = grid.step(s.dir);
  if (s.pull) {
    p.box[static_cast<std::size_t>(s.from - d)] = 0;
    p.box[static_cast<std::size_t>(s.from)] = 1;
  } else {
    p.box[static_cast<std::size_t>(s.from + d)] = 0;
    p.box[static_cast<std::size_t>(s.from + 2 * d)] = 1;
  }
  p.man = s.from + d;
}

// The step that takes `s` back: a push is undone by a pull the other way, and a pull by a push.
inline Step Inverse(const Grid& grid, const Step& s) { return {s.from + grid.step(s.dir), Opposite(s.dir), !s.pull}; }

// A position's key: the lowest cell of the man's region, then the box cells as bits.
inline std::string Key(const Position& p, const std::vector<int>& region) {
  const int low = *std::min_element(region.begin(), region.end());
  std::string key(2 + (p.box.size() + 7) / 8, '\0');
  key[0] = static_cast<char>(low & 0xff);
  key[1] = static_cast<char>(low >> 8);
  for (std::size_t i = 0; i < p.box.size(); ++i)
    if (p.box[i]) key[2 + i / 8] = static_cast<char>(key[2 + i / 8] | (1 << (i % 8)));
  return key;
}

inline std::string Key(const Grid& grid, const Position& p) {
  std::vector<char> seen;
  return Key(p, Region(grid, p, seen));
}

struct Result {
  bool settled = false;  // the search ended within its cap
  bool solvable = false;
  std::vector<Step> steps;  // a shortest solution in box moves
  std::size_t states = 0;
};

inline Position FromKey(const std::string& key) {
  Position p;
  p.man = static_cast<unsigned char>(key[0]) | static_cast<unsigned char>(key[1]) << 8;
  p.box.assign((key.size() - 2) * 8, 0);
  for (std::size_t i = 0; i < p.box.size(); ++i) p.box[i] = (key[2 + i / 8] >> (i % 8)) & 1;
  return p;
}

// Breadth first over positions, up to `cap` of them. A position is kept only as its key, the
// man standing on the lowest cell of his region, which has the same moves.
inline Result Shortest(const Grid& grid, const Position& start, std::size_t cap) {
  struct Node {
    const std::string* key;
    int parent;
    Step step;
  };
  Result result;
  std::unordered_map<std::string, int> index;
  std::vector<Node> nodes{{&index.emplace(Key(grid, start), 0).first->first, -1, {}}};
  std::vector<char> seen;
  for (std::size_t at = 0; at < nodes.size(); ++at) {
    Position here = FromKey(*nodes[at].key);
    here.box.resize(static_cast<std::size_t>(grid.cells()));
    if (Solved(grid, here)) {
      result.settled = result.solvable = true;
      for (int n = static_cast<int>(at); nodes[static_cast<std::size_t>(n)].parent >= 0;
           n = nodes[static_cast<std::size_t>(n)].parent)
        result.steps.push_back(nodes[static_cast<std::size_t>(n)].step);
      std::reverse(result.steps.begin(), result.steps.end());
      result.states = nodes.size();
      return result;
    }
    for (const Step& s : Moves(grid, here, Region(grid, here, seen))) {
      Position next = here;
      Apply(grid, next, s);
      const auto [it, added] = index.emplace(Key(grid, next), static_cast<int>(nodes.size()));
      if (!added) continue;
      if (nodes.size() >= cap) {
        result.states = nodes.size();
        return result;
      }
      nodes.push_back({&it->first, static_cast<int>(at), s});
    }
  }
  result.settled = true;
  result.states = nodes.size();
  return result;
}

// The shortest walk from the man's cell to `to` as arrow letters; walking never moves a box.
inline std::string Walk(const Grid& grid, const Position& p, int to) {
  std::vector<int> from(static_cast<std::size_t>(grid.cells()), -1);
  std::deque<int> queue{p.man};
  from[static_cast<std::size_t>(p.man)] = p.man;
  while (!queue.empty() && from[static_cast<std::size_t>(to)] < 0) {
    const int cell = queue.front();
    queue.pop_front();
    for (int dir = 0; dir < 4; ++dir) {
      const int next = cell + grid.step(dir);
      if (from[static_cast<std::size_t>(next)] < 0 && Free(grid, p, next)) {
        from[static_cast<std::size_t>(next)] = cell;
        queue.push_back(next);
      }
    }
  }
  std::string letters;
  for (int cell = to; cell != p.man; cell = from[static_cast<std::size_t>(cell)]) {
    const int back = from[static_cast<std::size_t>(cell)];
    for (int dir = 0; dir < 4; ++dir)
      if (back + grid.step(dir) == cell) letters += kLetters[dir];
  }
  std::reverse(letters.begin(), letters.end());
  return letters;
}

// The keys a player presses for the steps: the walk to each step's cell, then its arrow.
inline std::string Keys(const Grid& grid, Position p, const std::vector<Step>& steps) {
  std::string keys;
  for (const Step& s : steps) {
    keys += Walk(grid, p, s.from);
    keys += s.pull ? static_cast<char>(kLetters[s.dir] - 'A' + 'a') : kLetters[s.dir];
    Apply(grid, p, s);
  }
  return keys;
}

}  // namespace sokoban_search
