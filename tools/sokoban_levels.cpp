// Writes Drenvik Sokoban's 195 levels and a key list that solves each: sokoban_levels <out folder>
// makes levels.inc (each level's text under a picture of it) and solutions.inc (per level the
// arrows a player presses, capital for a push or a walk, small for a pull with Shift held).
//
// Level 1 is fixed. Every other level is a room of corridors and halls grown from two crossing
// spines to its size, its goals in one to three clusters with the boxes standing on them, and
// then the boxes moved away by random pushes and pulls from the solved position. Pushes and
// pulls undo each other, so that walk taken back is a solution; the search replaces it with a
// shortest one wherever it settles. Everything comes from seeds fixed per level and try, so a
// second run writes the same files.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/sokoban_search.h"

namespace {

using sokoban_search::Grid;
using sokoban_search::Position;
using sokoban_search::Step;

const char* const kLevel1 = "  ####!###  ##!#   $ #!# #.#@#!# #$ .#!#  .$ #!##   ##! #####!& ";

// Levels whose top wall is broken by a run of blanks (drawn as floor) and the one whose rows
// end in blanks.
bool NotchedTop(int level) { return level == 115 || level == 127 || level == 140; }
constexpr int kTrailingBlanks = 153;

// A search cap the level maker can afford for each try; past the first levels the positions
// are too many for any cap, and the walk taken back is kept.
constexpr std::size_t kSearchCap = 250000;
constexpr int kLastSearchedLevel = 60;
constexpr int kTries = 24;

struct LevelPlan {
  int level, width, height, boxes;
  int target;   // box moves a try must reach to be kept at once
  int scramble; // random box moves made from the solved position
};

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

// Sizes and counts grow with the level number, with a little wobble so that neighbours differ;
// the ends of every range are placed on purpose.
LevelPlan PlanOf(int level) {
  std::mt19937 rng(static_cast<unsigned>(level * 104729 + 11));
  const double t = (level - 2) / 193.0;
  const int wobble = static_cast<int>(rng() % 3) - 1;
  LevelPlan s{level, Clamp(7 + static_cast<int>(std::lround(13 * t)) + wobble, 7, 20),
         Clamp(6 + static_cast<int>(std::lround(11 * t)) - wobble, 6, 17),
         Clamp(3 + static_cast<int>(std::lround(31 * std::pow(t, 1.15))) + static_cast<int>(rng() % 3) - 1, 3, 34), 0,
         0};
  struct Fixed {
    int level, width, height, boxes;
  };
  static constexpr Fixed kFixed[] = {{2, 7, 6, 3}, {3, 8, 6, 3}, {150, 18, 13, 24}, {153, 17, 13, 24},
                                     {170, 19, 15, 28}, {180, 18, 16, 30}, {190, 20, 16, 32}, {193, 19, 17, 33},
                                     {195, 20, 17, 34}};
  for (const Fixed& f : kFixed)
    if (f.level == level) s = {level, f.width, f.height, f.boxes, 0, 0};
  if (NotchedTop(level)) s.width = std::max(s.width, 12);
  s.boxes = std::min(s.boxes, (s.width - 2) * (s.height - 2) / 5);
  s.target = std::min(6 + level / 3, 3 * s.boxes + 4);
  s.scramble = s.boxes * (8 + static_cast<int>(12 * t));
  return s;
}

struct Room {
  int width = 0, height = 0;
  std::vector<char> floor;
  char& at(int r, int c) { return floor[static_cast<std::size_t>(r * width + c)]; }
  char at(int r, int c) const { return floor[static_cast<std::size_t>(r * width + c)]; }
};

int Below(std::mt19937& rng, int n) { return n <= 0 ? 0 : static_cast<int>(rng() % static_cast<unsigned>(n)); }

bool Connected(const Room& room) {
  int total = 0, start = -1;
  for (int i = 0; i < room.width * room.height; ++i)
    if (room.floor[static_cast<std::size_t>(i)]) ++total, start = start < 0 ? i : start;
  if (start < 0) return false;
  std::vector<char> seen(room.floor.size(), 0);
  std::vector<int> todo{start};
  seen[static_cast<std::size_t>(start)] = 1;
  for (std::size_t i = 0; i < todo.size(); ++i)
    for (int d = 0; d < 4; ++d) {
      const int r = todo[i] / room.width + sokoban_search::kDr[d], c = todo[i] % room.width + sokoban_search::kDc[d];
      const int n = r * room.width + c;
      if (r >= 0 && c >= 0 && r < room.height && c < room.width && room.floor[static_cast<std::size_t>(n)] &&
          !seen[static_cast<std::size_t>(n)])
        seen[static_cast<std::size_t>(n)] = 1, todo.push_back(n);
    }
  return static_cast<int>(todo.size()) == total;
}

int FloorCount(const Room& room) { return static_cast<int>(std::count(room.floor.begin(), room.floor.end(), 1)); }

// Two spines reach all four sides of the interior, so the level has its full size; halls grown
// onto them and single pillars knocked out of them give each room its shape.
Room MakeRoom(const LevelPlan& s, std::mt19937& rng) {
  Room room{s.width, s.height, std::vector<char>(static_cast<std::size_t>(s.width * s.height), 0)};
  const int spineRow = NotchedTop(s.level) ? 2 + Below(rng, s.height - 4) : 1 + Below(rng, s.height - 2);
  const int spineColumn = 1 + Below(rng, s.width - 2);
  for (int c = 1; c < s.width - 1; ++c) room.at(spineRow, c) = 1;
  for (int r = 1; r < s.height - 1; ++r) room.at(r, spineColumn) = 1;
  const int interior = (s.width - 2) * (s.height - 2);
  const int wanted = std::min(interior * 3 / 4, std::max(interior / 2, s.boxes * 5 + 10));
  for (int tries = 0; FloorCount(room) < wanted && tries < 400; ++tries) {
    const int rw = 2 + Below(rng, std::max(1, (s.width - 2) / 2)), rh = 2 + Below(rng, std::max(1, (s.height - 2) / 2));
    const int r0 = 1 + Below(rng, s.height - 1 - rh), c0 = 1 + Below(rng, s.width - 1 - rw);
    bool touches = false;
    for (int r = r0; r < r0 + rh; ++r)
      for (int c = c0; c < c0 + rw; ++c) touches = touches || room.at(r, c);
    if (!touches) continue;
    for (int r = r0; r < r0 + rh && r < s.height - 1; ++r)
      for (int c = c0; c < c0 + rw && c < s.width - 1; ++c) room.at(r, c) = 1;
  }
  for (int pillars = interior / 14, tries = 0; pillars > 0 && tries < 100; ++tries) {
    const int r = 1 + Below(rng, s.height - 2), c = 1 + Below(rng, s.width - 2);
    if (!room.at(r, c) || r == spineRow || c == spineColumn) continue;
    room.at(r, c) = 0;
    if (Connected(room)) --pillars;
    else room.at(r, c) = 1;
  }
  return room;
}

// The room's cells in the level notation, before boxes: floor " ", wall "#" where it touches
// floor, "x" for a cell beyond the walls.
std::vector<std::string> Outline(const Room& room) {
  std::vector<std::string> rows(static_cast<std::size_t>(room.height), std::string(static_cast<std::size_t>(room.width), 'x'));
  for (int r = 0; r < room.height; ++r)
    for (int c = 0; c < room.width; ++c) {
      if (room.at(r, c)) {
        rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = ' ';
        continue;
      }
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          const int rr = r + dr, cc = c + dc;
          if (rr >= 0 && cc >= 0 && rr < room.height && cc < room.width && room.at(rr, cc))
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = '#';
        }
    }
  return rows;
}

// Cells beyond the walls before a row's first and after its last wall are the blanks that lie
// outside; between two walls a blank would be floor, so such cells are filled with wall, except
// in a notched top row, whose blanks are meant to show.
std::string LevelText(std::vector<std::string> rows, int level) {
  std::string text;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::string& row = rows[r];
    const std::size_t first = row.find_first_not_of('x'), last = row.find_last_not_of('x');
    for (std::size_t c = 0; c < row.size(); ++c)
      if (row[c] == 'x') row[c] = c < first || c > last || (r == 0 && NotchedTop(level)) ? ' ' : '#';
    row.erase(last + 1);
    if (level == kTrailingBlanks) row += std::string(1 + r % 2, ' ');
    text += row + "!";
  }
  return text + "& ";
}

bool HasNotch(const std::string& topRow) {
  const std::size_t first = topRow.find_first_not_of('x'), last = topRow.find_last_not_of('x');
  const std::size_t gap = topRow.find('x', first);
  return gap != std::string::npos && gap < last;
}

// Floor cells nearest a few random centres, so that goals gather as they do in a store room.
std::vector<int> PlaceGoals(const Room& room, int count, std::mt19937& rng) {
  std::vector<int> floor;
  for (int i = 0; i < room.width * room.height; ++i)
    if (room.floor[static_cast<std::size_t>(i)]) floor.push_back(i);
  std::vector<char> taken(room.floor.size(), 0);
  std::vector<int> goals;
  const int clusters = 1 + Below(rng, std::min(4, 1 + count / 5));
  for (int k = 0; k < clusters; ++k) {
    const int share = k + 1 == clusters ? count - static_cast<int>(goals.size()) : count / clusters;
    std::vector<int> dist(room.floor.size(), -1);
    const int centre = floor[static_cast<std::size_t>(Below(rng, static_cast<int>(floor.size())))];
    std::deque<int> queue{centre};
    dist[static_cast<std::size_t>(centre)] = 0;
    std::vector<std::pair<int, int>> order;
    while (!queue.empty()) {
      const int cell = queue.front();
      queue.pop_front();
      order.push_back({dist[static_cast<std::size_t>(cell)] * 64 + Below(rng, 64), cell});
      for (int d = 0; d < 4; ++d) {
        const int next = cell + sokoban_search::kDc[d] + sokoban_search::kDr[d] * room.width;
        if (room.floor[static_cast<std::size_t>(next)] && dist[static_cast<std::size_t>(next)] < 0)
          dist[static_cast<std::size_t>(next)] = dist[static_cast<std::size_t>(cell)] + 1, queue.push_back(next);
      }
    }
    std::sort(order.begin(), order.end());
    for (const auto& [rank, cell] : order) {
      if (share <= 0) break;
      if (taken[static_cast<std::size_t>(cell)]) continue;
      taken[static_cast<std::size_t>(cell)] = 1;
      goals.push_back(cell);
      if (static_cast<int>(goals.size()) == (k + 1 == clusters ? count : (k + 1) * (count / clusters))) break;
    }
  }
  return goals;
}

// Each box's walking distance from the nearest goal, which the scramble likes to grow.
std::vector<int> GoalDistance(const Grid& grid) {
  std::vector<int> dist(static_cast<std::size_t>(grid.cells()), -1);
  std::deque<int> queue;
  for (int i = 0; i < grid.cells(); ++i)
    if (grid.goal[static_cast<std::size_t>(i)]) dist[static_cast<std::size_t>(i)] = 0, queue.push_back(i);
  while (!queue.empty()) {
    const int cell = queue.front();
    queue.pop_front();
    for (int d = 0; d < 4; ++d) {
      const int next = cell + grid.step(d);
      if (!grid.wall[static_cast<std::size_t>(next)] && dist[static_cast<std::size_t>(next)] < 0)
        dist[static_cast<std::size_t>(next)] = dist[static_cast<std::size_t>(cell)] + 1, queue.push_back(next);
    }
  }
  return dist;
}

int BoxTarget(const Grid& grid, const Step& s) {
  return s.pull ? s.from : s.from + 2 * grid.step(s.dir);
}
int BoxSource(const Grid& grid, const Step& s) { return s.pull ? s.from - grid.step(s.dir) : s.from + grid.step(s.dir); }

// Random box moves from the solved position. The walk is kept without its loops (a position
// seen before cuts it back there) and starts over whenever it passes a solved position, so taken
// back it ends at the first solved position it meets.
std::vector<Step> Scramble(const Grid& grid, Position& p, int moves, std::mt19937& rng) {
  const std::vector<int> dist = GoalDistance(grid);
  std::vector<Step> path;
  std::vector<std::string> keys{sokoban_search::Key(grid, p)};
  std::unordered_map<std::string, std::size_t> at{{keys[0], 0}};
  std::vector<char> seen;
  for (int i = 0; i < moves; ++i) {
    const std::vector<Step> all = sokoban_search::Moves(grid, p, sokoban_search::Region(grid, p, seen));
    if (all.empty()) break;
    std::vector<Step> away;
    for (const Step& s : all)
      if (dist[static_cast<std::size_t>(BoxTarget(grid, s))] > dist[static_cast<std::size_t>(BoxSource(grid, s))])
        away.push_back(s);
    const std::vector<Step>& pool = !away.empty() && Below(rng, 4) != 0 ? away : all;
    const Step s = pool[static_cast<std::size_t>(Below(rng, static_cast<int>(pool.size())))];
    sokoban_search::Apply(grid, p, s);
    const std::string key = sokoban_search::Key(grid, p);
    if (sokoban_search::Solved(grid, p)) {
      path.clear(), keys.assign(1, key), at.clear(), at[key] = 0;
    } else if (const auto found = at.find(key); found != at.end()) {
      const std::size_t back = found->second;
      for (std::size_t k = back + 1; k < keys.size(); ++k) at.erase(keys[k]);
      path.resize(back), keys.resize(back + 1);
    } else {
      path.push_back(s), keys.push_back(key), at[key] = keys.size() - 1;
    }
  }
  std::vector<Step> back;
  for (auto it = path.rbegin(); it != path.rend(); ++it) back.push_back(sokoban_search::Inverse(grid, *it));
  return back;
}

struct Built {
  std::string text, keys;
  int boxMoves = 0, seed = 0;
  bool shortest = false;
};

bool TryLevel(const LevelPlan& s, int seed, Built& built) {
  std::mt19937 rng(static_cast<unsigned>(seed));
  const Room room = MakeRoom(s, rng);
  std::vector<std::string> rows = Outline(room);
  if (NotchedTop(s.level) && !HasNotch(rows[0])) return false;
  if (FloorCount(room) < s.boxes * 3 + 4) return false;
  const std::vector<int> goalCells = PlaceGoals(room, s.boxes, rng);
  if (static_cast<int>(goalCells.size()) != s.boxes) return false;

  // The level's own grid: the room framed by the search's ring.
  Grid grid;
  grid.width = room.width + 2, grid.height = room.height + 2;
  grid.wall.assign(static_cast<std::size_t>(grid.cells()), 1);
  grid.goal.assign(grid.wall.size(), 0);
  Position p;
  p.box.assign(grid.wall.size(), 0);
  auto gridCell = [&](int roomCell) { return (roomCell / room.width + 1) * grid.width + roomCell % room.width + 1; };
  std::vector<int> free;
  for (int i = 0; i < room.width * room.height; ++i)
    if (room.floor[static_cast<std::size_t>(i)]) grid.wall[static_cast<std::size_t>(gridCell(i))] = 0;
  for (int g : goalCells) {
    grid.goal[static_cast<std::size_t>(gridCell(g))] = 1;
    p.box[static_cast<std::size_t>(gridCell(g))] = 1;
  }
  for (int i = 0; i < grid.cells(); ++i)
    if (!grid.wall[static_cast<std::size_t>(i)] && !p.box[static_cast<std::size_t>(i)]) free.push_back(i);
  if (free.empty()) return false;
  p.man = free[static_cast<std::size_t>(Below(rng, static_cast<int>(free.size())))];

  std::vector<Step> steps = Scramble(grid, p, s.scramble, rng);
  if (steps.empty()) return false;
  // The notation has no man on a goal: he starts on the nearest floor of his region instead,
  // which changes no move.
  std::vector<char> seen;
  const std::vector<int> region = sokoban_search::Region(grid, p, seen);
  const auto floor = std::find_if(region.begin(), region.end(), [&](int cell) { return !grid.goal[static_cast<std::size_t>(cell)]; });
  if (floor == region.end()) return false;
  p.man = *floor;
  const sokoban_search::Result shortest =
      sokoban_search::Shortest(grid, p, s.level <= kLastSearchedLevel ? kSearchCap : 1);
  if (shortest.settled && !shortest.solvable) return false;  // cannot happen: the scramble is a witness
  if (shortest.solvable) steps = shortest.steps;

  // The level text: the outline with the position written into it.
  for (int r = 0; r < room.height; ++r)
    for (int c = 0; c < room.width; ++c) {
      if (!room.at(r, c)) continue;
      const std::size_t cell = static_cast<std::size_t>((r + 1) * grid.width + c + 1);
      char& ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      ch = p.box[cell] ? (grid.goal[cell] ? '*' : '$') : grid.goal[cell] ? '.' : ' ';
      if (static_cast<int>(cell) == p.man) ch = '@';
    }
  built.text = LevelText(rows, s.level);
  built.keys = sokoban_search::Keys(grid, p, steps);
  built.boxMoves = static_cast<int>(steps.size());
  built.seed = seed;
  built.shortest = shortest.solvable;
  return true;
}

// The searched levels keep their first try that is long enough; the others, cheap to try, keep
// their longest of several.
Built BuildLevel(const LevelPlan& s) {
  Built best;
  const bool searched = s.level <= kLastSearchedLevel;
  for (int attempt = 0, made = 0; attempt < kTries * 8; ++attempt) {
    Built built;
    if (!TryLevel(s, s.level * 7919 + attempt, built)) continue;
    ++made;
    if (built.boxMoves > best.boxMoves) best = built;
    if (searched ? best.boxMoves >= s.target || attempt >= kTries : made >= kTries) break;
  }
  return best;
}

std::string Picture(const std::string& text) {
  std::string picture;
  for (const std::string& row : sokoban_search::Rows(text)) picture += "//   " + row + "\n";
  return picture;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\",\n"; }

// Level 1's key list: its shortest in box moves.
std::string Level1Keys() {
  Grid grid;
  Position p;
  sokoban_search::Parse(kLevel1, grid, p);
  return sokoban_search::Keys(grid, p, sokoban_search::Shortest(grid, p, kSearchCap).steps);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: sokoban_levels <out folder> [last level]\n";
    return 2;
  }
  const int last = argc > 2 ? std::atoi(argv[2]) : 195;
  std::string levelTexts = "// Level 1\n" + Picture(kLevel1) + Quoted(kLevel1), keyTexts = Quoted(Level1Keys());
  for (int level = 2; level <= last; ++level) {
    const LevelPlan s = PlanOf(level);
    const Built b = BuildLevel(s);
    if (b.text.empty()) {
      std::cerr << "level " << level << " could not be made\n";
      return 1;
    }
    std::cerr << "level " << level << ": " << s.width << "x" << s.height << ", " << s.boxes << " boxes, " << b.boxMoves
              << " box moves" << (b.shortest ? " (shortest)" : "") << ", " << b.keys.size() << " keys\n";
    levelTexts += "// Level " + std::to_string(level) + " (seed " + std::to_string(b.seed) + ")\n" + Picture(b.text) +
                  Quoted(b.text);
    keyTexts += Quoted(b.keys);
  }
  std::ofstream levels(std::string(argv[1]) + "/levels.inc", std::ios::binary);
  std::ofstream solutions(std::string(argv[1]) + "/solutions.inc", std::ios::binary);
  levels << "// Made by tools/sokoban_levels: Drenvik Sokoban's levels, each text under a picture of it.\n"
         << levelTexts;
  solutions << "// Made by tools/sokoban_levels: per level, the arrows that solve it; L, U, R, D walk or push,\n"
               "// l, u, r, d pull the box behind the man (the arrow with Shift held).\n"
            << keyTexts;
  return 0;
}
