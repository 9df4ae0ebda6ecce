// Writes Falvrin's 50 levels and a key list that solves each: falvrin_levels <out folder>
// makes levels.inc (each level's text lines under a picture of its start) and solutions.inc
// (per level its keys: L turns left, R turns right, U steps).
//
// Levels 5 and 12 are fixed. Every other level is a board of scattered walls, its free cells
// joined into one region, with the arrows on random cells and headings; then a random walk
// of the keys moves them, and the cells they end on become their goals, so the walk solves
// the level. The search replaces the walk with a shortest key list wherever it settles under
// its cap. Each level keeps the best of a few tries, whose seeds are fixed per level and try,
// so a second run writes the same files.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tools/falvrin_search.h"

namespace {

using falvrin::LevelText;

constexpr std::size_t kSearchCap = 400000;

struct LevelPlan {
  int rows, cols, followers, rebels;
};

// Sizes and arrow counts by level; rebels only where the set wants them, and level 50 with the
// most arrows of all.
constexpr LevelPlan kPlans[falvrin::kLevelCount] = {
    {4, 6, 1, 0},    {5, 6, 1, 0},    {5, 7, 1, 0},    {6, 6, 2, 0},    {5, 5, 1, 0},    // 1-5
    {6, 7, 2, 0},    {6, 8, 2, 0},    {7, 7, 3, 0},    {7, 8, 3, 0},    {8, 8, 3, 0},    // 6-10
    {8, 9, 3, 0},    {5, 5, 2, 0},    {8, 10, 4, 0},   {9, 9, 4, 0},    {10, 21, 5, 0},  // 11-15
    {9, 10, 5, 0},   {10, 10, 5, 0},  {10, 11, 6, 0},  {11, 11, 6, 0},  {11, 12, 7, 0},  // 16-20
    {12, 12, 7, 0},  {12, 13, 8, 0},  {13, 13, 8, 0},  {10, 10, 3, 1},  {11, 11, 3, 2},  // 21-25
    {11, 12, 4, 2},  {12, 12, 4, 3},  {12, 13, 5, 3},  {13, 13, 5, 4},  {13, 14, 6, 4},  // 26-30
    {14, 14, 6, 5},  {14, 15, 7, 5},  {14, 16, 10, 0}, {11, 23, 8, 6},  {15, 15, 12, 0}, // 31-35
    {15, 16, 13, 0}, {15, 17, 8, 7},  {16, 16, 9, 8},  {16, 17, 10, 9}, {17, 17, 10, 10},  // 36-40
    {17, 18, 11, 11}, {18, 18, 18, 0}, {18, 19, 20, 0}, {19, 19, 22, 0}, {18, 20, 12, 12}, // 41-45
    {19, 20, 13, 13}, {20, 19, 26, 0}, {20, 20, 28, 0}, {20, 20, 15, 13}, {20, 20, 35, 0}, // 46-50
};

const LevelText kLevel5 = {"1, 1, 1, 1, 1", "1, 1, 3, 1, 1", "1, 1, 0, 1, 1", "1, 1, 2, 1, 1", "1, 1, 1, 1, 1",
                           "guide, 1, 2, 2", "follower, 3, 2, 2"};
const LevelText kLevel12 = {"2, 3, 3, 1, 1", "1, 1, 1, 1, 1", "1, 1, 0, 1, 1", "1, 1, 1, 1, 1", "1, 1, 1, 1, 1",
                            "follower, 4, 2, 1", "follower, 4, 3, 1", "guide, 4, 4, 1"};

// Levels 12 to 14 list their followers before the guide.
bool FollowersFirst(int level) { return level >= 12 && level <= 14; }

// The shortest key list a level should at least need, and what its tries aim at.
int Target(int level) { return 4 + level * 6 / 5; }

struct Made {
  LevelText text;
  std::string keys;
  unsigned seed = 0;
  bool shortest = false;
  std::size_t states = 0;
};

struct Arrow {
  const char* kind;
  int row, col, d;
};

std::string Line(const Arrow& a) {
  return std::string(a.kind) + ", " + std::to_string(a.row) + ", " + std::to_string(a.col) + ", " +
         std::to_string(a.d);
}

// Scattered walls with the free cells kept to the largest joined region; empty when the
// region is too small or leaves an edge of the board all wall.
std::vector<int> MakeBoard(const LevelPlan& s, std::mt19937& rng, int arrows) {
  std::vector<int> cells(static_cast<std::size_t>(s.rows * s.cols));
  const double walls = 0.12 + 0.14 * (rng() % 100) / 100.0;
  std::uniform_real_distribution<double> unit(0, 1);
  for (int& c : cells) c = unit(rng) < walls ? falvrin::kWall : falvrin::kFloor;
  std::vector<int> region(cells.size(), -1);
  int best = -1, bestSize = 0;
  for (std::size_t at = 0; at < cells.size(); ++at) {
    if (cells[at] == falvrin::kWall || region[at] >= 0) continue;
    std::vector<std::size_t> todo{at};
    region[at] = static_cast<int>(at);
    for (std::size_t i = 0; i < todo.size(); ++i) {
      const int r = static_cast<int>(todo[i]) / s.cols, c = static_cast<int>(todo[i]) % s.cols;
      const int dr[] = {-1, 1, 0, 0}, dc[] = {0, 0, -1, 1};
      for (int d = 0; d < 4; ++d) {
        const int nr = r + dr[d], nc = c + dc[d];
        if (nr < 0 || nc < 0 || nr >= s.rows || nc >= s.cols) continue;
        const std::size_t n = static_cast<std::size_t>(nr * s.cols + nc);
        if (cells[n] == falvrin::kWall || region[n] >= 0) continue;
        region[n] = static_cast<int>(at);
        todo.push_back(n);
      }
    }
    if (static_cast<int>(todo.size()) > bestSize) best = static_cast<int>(at), bestSize = static_cast<int>(todo.size());
  }
  for (std::size_t at = 0; at < cells.size(); ++at)
    if (region[at] != best) cells[at] = falvrin::kWall;
  if (bestSize < 3 * arrows + 4) return {};
  const auto freeAt = [&](int r, int c) { return cells[static_cast<std::size_t>(r * s.cols + c)] != falvrin::kWall; };
  bool top = false, bottom = false, left = false, right = false;
  for (int c = 0; c < s.cols; ++c) top |= freeAt(0, c), bottom |= freeAt(s.rows - 1, c);
  for (int r = 0; r < s.rows; ++r) left |= freeAt(r, 0), right |= freeAt(r, s.cols - 1);
  if (!(top && bottom && left && right)) return {};
  return cells;
}

LevelText TextOf(const LevelPlan& s, const std::vector<int>& cells, const std::vector<Arrow>& arrows, bool followersFirst) {
  LevelText text;
  for (int r = 0; r < s.rows; ++r) {
    std::string row;
    for (int c = 0; c < s.cols; ++c)
      row += (c ? ", " : "") + std::to_string(cells[static_cast<std::size_t>(r * s.cols + c)]);
    text.push_back(row);
  }
  // arrows[0] is the guide.
  if (!followersFirst) text.push_back(Line(arrows[0]));
  for (std::size_t k = 1; k < arrows.size(); ++k) text.push_back(Line(arrows[k]));
  if (followersFirst) text.push_back(Line(arrows[0]));
  return text;
}

// The keys of a walk with its loops taken out (a stretch that comes back to a position seen
// before), cut at the first key that fills every goal; empty when none does.
std::string CutAtSolved(const LevelText& text, const std::string& walk) {
  const falvrin::FalvrinBoard board = falvrin::BuildBoard(text);
  falvrin::FalvrinArrows arrows = falvrin::CreateArrows(text);
  std::vector<std::string> passed{falvrin_search::PositionKey(arrows)};
  std::string keys;
  for (char key : walk) {
    falvrin_search::Press(board, arrows, key);
    const std::string here = falvrin_search::PositionKey(arrows);
    const auto again = std::find(passed.begin(), passed.end(), here);
    if (again != passed.end()) {
      keys.resize(static_cast<std::size_t>(again - passed.begin()));
      passed.erase(again + 1, passed.end());
      continue;
    }
    keys += key;
    passed.push_back(here);
    if (key == 'U' && falvrin::AllGoalsFilled(board, arrows)) return keys;
  }
  return {};
}

// Whether an arrow starts on a goal of another colour.
bool StartsOnOtherGoal(const LevelText& text) {
  const falvrin::FalvrinBoard board = falvrin::BuildBoard(text);
  bool found = false;
  falvrin_search::EachArrow(falvrin::CreateArrows(text), [&](const falvrin::mMover& a) {
    for (const falvrin::mMover& goal : board.goals)
      found |= goal.row == a.row && goal.col == a.col && goal.mType != a.mType;
  });
  return found;
}

// One try: a board, arrows on it, a walk and the goals it leaves; nothing when it fails.
bool Try(int level, unsigned seed, Made& made) {
  const LevelPlan& s = kPlans[level - 1];
  std::mt19937 rng(seed);
  const int count = 1 + s.followers + s.rebels;
  std::vector<int> cells = MakeBoard(s, rng, count);
  if (cells.empty()) return false;
  std::vector<int> open;
  for (std::size_t at = 0; at < cells.size(); ++at)
    if (cells[at] != falvrin::kWall) open.push_back(static_cast<int>(at));
  std::shuffle(open.begin(), open.end(), rng);
  std::vector<Arrow> arrows;
  for (int k = 0; k < count; ++k) {
    const char* kind = k == 0 ? "guide" : k <= s.followers ? "follower" : "rebel";
    arrows.push_back({kind, open[static_cast<std::size_t>(k)] / s.cols, open[static_cast<std::size_t>(k)] % s.cols,
                      static_cast<int>(rng() % 4)});
  }
  LevelText text = TextOf(s, cells, arrows, FollowersFirst(level));
  const falvrin::FalvrinBoard plain = falvrin::BuildBoard(text);
  falvrin::FalvrinArrows moved = falvrin::CreateArrows(text);

  // The walk: mostly steps, never a turn that takes back the one before.
  std::string walk;
  const int length = Target(level) * 2 + static_cast<int>(rng() % 8);
  for (int misses = 0; static_cast<int>(walk.size()) < length && misses < 200;) {
    const unsigned roll = rng() % 10;
    const char key = roll < 6 ? 'U' : roll < 8 ? 'L' : 'R';
    if (!walk.empty() && ((key == 'L' && walk.back() == 'R') || (key == 'R' && walk.back() == 'L'))) continue;
    if (falvrin_search::Press(plain, moved, key)) walk += key;
    else ++misses;
  }
  while (!walk.empty() && walk.back() != 'U') walk.pop_back();
  if (walk.empty()) return false;

  const int goalCode[] = {falvrin::kGuideGoal, falvrin::kFollowerGoal, falvrin::kRebelGoal};
  falvrin_search::EachArrow(moved, [&](const falvrin::mMover& a) {
    const int kind = a.mType == "guide" ? 0 : a.mType == "follower" ? 1 : 2;
    cells[static_cast<std::size_t>(a.row * s.cols + a.col)] = goalCode[kind];
  });
  text = TextOf(s, cells, arrows, FollowersFirst(level));
  const falvrin::FalvrinBoard board = falvrin::BuildBoard(text);
  const falvrin::FalvrinArrows start = falvrin::CreateArrows(text);
  if (falvrin::AllGoalsFilled(board, start)) return false;
  const falvrin_search::Result found = falvrin_search::Shortest(board, start, kSearchCap);
  made = {text, found.solvable ? found.keys : CutAtSolved(text, walk), seed, found.solvable, found.states};
  return !made.keys.empty();
}

// Prefers a settled search, then a length near the level's target, then an arrow on a goal
// of another colour.
double Score(int level, const Made& m) {
  const int len = static_cast<int>(m.keys.size());
  const double nearness = -std::abs(std::min(len, 2 * Target(level)) - Target(level));
  return (m.shortest ? 1000 : 0) + nearness + (StartsOnOtherGoal(m.text) ? 3 : 0);
}

Made MakeLevel(int level) {
  if (level == 5 || level == 12) {
    Made m{level == 5 ? kLevel5 : kLevel12, "", 0, false, 0};
    const falvrin_search::Result found =
        falvrin_search::Shortest(falvrin::BuildBoard(m.text), falvrin::CreateArrows(m.text), kSearchCap);
    m.keys = found.keys, m.shortest = found.solvable, m.states = found.states;
    return m;
  }
  // Fewer tries for the large levels, whose searches run to the cap.
  int kept = level <= 30 ? 24 : 6;
  Made best;
  double bestScore = -1e9;
  for (int t = 0; t < 400 && kept > 0; ++t) {
    Made m;
    if (!Try(level, static_cast<unsigned>(level * 7919 + t * 104729 + 17), m)) continue;
    if (static_cast<int>(m.keys.size()) < Target(level) / 2 + 2) continue;
    --kept;
    const double score = Score(level, m);
    if (score > bestScore) best = m, bestScore = score;
  }
  return best;
}

const char kCellChar[] = {'#', '.', 'b', 'g', 'r'};
const char kHeadingChar[] = {'<', '^', '>', 'v'};

// A picture of the start: three characters a cell, the cell ("#" wall, "." floor, "b", "g"
// and "r" the blue, green and red goals), then the arrow on it ("B" the guide, "G" a
// follower, "R" a rebel) and its heading.
std::vector<std::string> Picture(const LevelText& text) {
  const falvrin::FalvrinBoard board = falvrin::BuildBoard(text);
  std::vector<std::string> rows;
  for (int r = 0; r < board.boardRows; ++r) {
    std::string row;
    for (int c = 0; c < board.boardCols; ++c) row += std::string(1, kCellChar[board.at(r, c)]) + "  ";
    rows.push_back(row);
  }
  falvrin_search::EachArrow(falvrin::CreateArrows(text), [&](const falvrin::mMover& a) {
    std::string& row = rows[static_cast<std::size_t>(a.row)];
    row[static_cast<std::size_t>(3 * a.col + 1)] = a.mType == "guide" ? 'B' : a.mType == "follower" ? 'G' : 'R';
    row[static_cast<std::size_t>(3 * a.col + 2)] = kHeadingChar[a.direction / 2];
  });
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: falvrin_levels <out folder>\n";
    return 2;
  }
  std::vector<Made> made(falvrin::kLevelCount);
  std::mutex lock;
  int next = 1;
  const auto work = [&] {
    for (;;) {
      int level;
      {
        std::lock_guard<std::mutex> hold(lock);
        if (next > falvrin::kLevelCount) return;
        level = next++;
      }
      Made m = MakeLevel(level);
      std::lock_guard<std::mutex> hold(lock);
      std::fprintf(stderr, "level %d: %zu keys%s, %zu positions\n", level, m.keys.size(),
                   m.shortest ? " (shortest)" : "", m.states);
      made[static_cast<std::size_t>(level - 1)] = std::move(m);
    }
  };
  std::thread other(work);
  work();
  other.join();

  const std::string folder = argv[1];
  std::ofstream levels(folder + "/levels.inc"), solutions(folder + "/solutions.inc");
  levels << "// Made by tools/falvrin_levels: Falvrin's levels, each text under a picture of its start.\n"
            "// A cell is \"#\" wall, \".\" floor, \"b\", \"g\" or \"r\" a blue, green or red goal; an arrow\n"
            "// on it is \"B\" the guide, \"G\" a follower or \"R\" a rebel, with its heading.\n";
  solutions << "// Made by tools/falvrin_levels: per level, keys that solve it (L turns left, R turns\n"
               "// right, U steps); marked where the search found them shortest.\n";
  for (int level = 1; level <= falvrin::kLevelCount; ++level) {
    const Made& m = made[static_cast<std::size_t>(level - 1)];
    levels << "// Level " << level;
    if (m.seed) levels << " (seed " << m.seed << ")";
    levels << "\n";
    for (const std::string& row : Picture(m.text)) levels << "//   " << row.substr(0, row.find_last_not_of(' ') + 1) << "\n";
    levels << "{";
    for (std::size_t k = 0; k < m.text.size(); ++k) levels << (k ? ", " : "") << '"' << m.text[k] << '"';
    levels << "},\n";
    solutions << "\"" << m.keys << "\",  // level " << level << (m.shortest ? ", shortest" : "") << "\n";
  }
  return 0;
}
