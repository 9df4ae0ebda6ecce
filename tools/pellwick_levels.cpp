// Makes Pellwick's levels from recorded seeds, and every level's witness:
//   pellwick_levels <out dir>   writes <out dir>/levels.inc and <out dir>/solutions.inc
// Level 1 is kept as the game has always had it. Every other level lays a recipe of pieces
// (letters to collect, boxes, bombs) into columns of random heights, resting under gravity,
// and keeps it only when a search solves it under its cap; of a few boards per level the one
// with the longest solution is kept, one whose solution lifts the box first where the recipe
// wants the box used. Level 15 as it was first given is searched in full first: it stays when
// a solution exists, and is otherwise laid out afresh from its own pieces.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "games/levels/pellwick/pellwick_rules.h"
#include "tools/pellwick_level_check.h"
#include "tools/pellwick_search.h"

namespace {

using pellwick::kSide;
using pellwick_search::Result;

// The breadth-first search settles the small levels under this cap; a larger level gets the
// eager search's solution instead, under the larger cap.
constexpr std::size_t kSearchCap = 60000;
constexpr std::size_t kEagerCap = 200000;
constexpr int kWorkers = 3;
constexpr std::size_t kFullCap = 20000000;

const std::string kLevelOne = "                                              #*  *****A***DB***";

struct Recipe {
  std::string pieces;  // level characters, one a piece
  int tallest;         // the highest column
  bool wantsBox;        // a board whose solution lifts the box is preferred
  unsigned seed;
  int boards;  // how many solvable boards are compared
};

// Levels 2 to 20 grow from two letters and a bomb to many letters under piles of bombs, with
// the box wanted more and more often to pin a piece for a pull.
const std::map<int, Recipe> kRecipes = {
    {2, {"AB*", 2, false, 200, 6}},
    {3, {"ABC**", 3, false, 300, 6}},
    {4, {"AABC#**", 3, false, 400, 6}},
    {5, {"ABCD#***", 3, true, 500, 6}},
    {6, {"AABBCD#***", 4, false, 600, 6}},
    {7, {"ABCDE#****", 4, true, 700, 6}},
    {8, {"AABCDEF#****", 4, false, 800, 5}},
    {9, {"ABBCDEFG#*****", 4, true, 900, 5}},
    {10, {"AABCDEFGH#*****", 5, true, 1000, 5}},
    {11, {"ABCDEFGHJ#******", 5, false, 1100, 4}},
    {12, {"AABBCDEFGHJ#******", 5, true, 1200, 4}},
    {13, {"ABCDEFGHJKL#*******", 5, true, 1300, 4}},
    {14, {"AABCDEFGHJKLM#*******", 5, true, 1400, 3}},
    {16, {"ABCDEFGHJKLMN#********", 6, true, 1600, 3}},
    {17, {"AABBCDEFGHJKLMNP#********", 6, true, 1700, 3}},
    {18, {"ABCDEFGHJKLMNPRS#*********", 6, true, 1800, 3}},
    {19, {"AABCDEFGHJKLMNPRST#*********", 6, true, 1900, 2}},
    {20, {"ABCDEFGHJKLMNPRSTUVXY#**********", 7, true, 2000, 2}},
};

std::string FifteenPieces() {
  std::string pieces;
  for (char c : pellwick_check::FifteenAsGiven())
    if (c != ' ') pieces += c;
  return pieces;
}

// The pieces shuffled into columns of random heights up to `tallest`, bottom up.
std::string Lay(std::string pieces, int tallest, std::mt19937& rng) {
  std::shuffle(pieces.begin(), pieces.end(), rng);
  std::vector<int> heights(kSide, 0);
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    std::vector<int> room;
    for (int c = 0; c < kSide; ++c)
      if (heights[static_cast<std::size_t>(c)] < tallest) room.push_back(c);
    if (room.empty()) return "";
    ++heights[static_cast<std::size_t>(room[rng() % room.size()])];
  }
  std::string text(kSide * kSide, ' ');
  std::size_t next = 0;
  for (int c = 0; c < kSide; ++c)
    for (int h = 0; h < heights[static_cast<std::size_t>(c)]; ++h)
      text[static_cast<std::size_t>((kSide - 1 - h) * kSide + c)] = pieces[next++];
  return text;
}

struct Level {
  std::string text, note;
  Result result;
  bool shortest = false;
  std::string replaced;  // the level as first given, where it had no solution
};

bool LiftsTheBox(const std::string& text, const Result& result) {
  pellwick::PellwickGame game = pellwick_search::Loaded(text);
  for (const pellwick_search::Action& a : result.actions) {
    pellwick_search::Play(game, a);
    if (game.carried() == pellwick::kBox) return true;
  }
  return false;
}

// Whether the actions solve the level at their last one, each changing the position.
bool Solves(const std::string& text, const std::vector<pellwick_search::Action>& actions) {
  pellwick::PellwickGame game = pellwick_search::Loaded(text);
  for (const pellwick_search::Action& a : actions) {
    if (game.ended()) return false;
    const pellwick::PellwickGame::Position before = game.position();
    pellwick_search::Play(game, a);
    if (game.position() == before) return false;
  }
  return game.solved();
}

// The eager search wanders: every action it took that the solution does without goes.
void Shorten(const std::string& text, std::vector<pellwick_search::Action>& actions) {
  for (std::size_t k = actions.size(); k-- > 0;) {
    std::vector<pellwick_search::Action> without = actions;
    without.erase(without.begin() + static_cast<std::ptrdiff_t>(k));
    if (Solves(text, without)) actions = without;
  }
}

// Whether the board solves, its solution a shortest one where the search settles.
bool Fit(const std::string& text, Level& level) {
  if (!pellwick_check::LevelFault(text).empty()) return false;
  level.result = pellwick_search::Shortest(text, kSearchCap);
  level.shortest = level.result.solvable;
  if (level.result.settled) return level.result.solvable;
  level.result = pellwick_search::Search(text, kEagerCap, pellwick_search::Order::Eager);
  if (level.result.solvable) Shorten(text, level.result.actions);
  return level.result.solvable;
}

// Of the recipe's first solvable boards the hardest: where the recipe asks for the box, one
// whose solution lifts it comes first, then the longest solution.
Level Make(int n, const Recipe& r) {
  Level best;
  int bestScore = -1;
  int found = 0;
  for (unsigned seed = r.seed; found < r.boards; ++seed) {
    std::mt19937 rng(seed);
    const std::string text = Lay(r.pieces, r.tallest, rng);
    Level level;
    if (text.empty() || !Fit(text, level)) continue;
    ++found;
    const int score = (r.wantsBox && LiftsTheBox(text, level.result) ? 1000 : 0) + static_cast<int>(level.result.actions.size());
    if (score > bestScore) {
      bestScore = score;
      best = level;
      best.text = text;
      best.note = "seed " + std::to_string(seed);
    }
  }
  std::cerr << "level " << n << ": " << best.note << ", " << best.result.actions.size() << " actions"
            << (best.shortest ? " (shortest), " : ", ") << best.result.states << " positions"
            << (LiftsTheBox(best.text, best.result) ? ", lifts the box" : "") << "\n";
  return best;
}

// The board drawn as comment lines, "." an empty cell.
std::string Picture(const std::string& text) {
  std::string picture;
  for (int r = 0; r < kSide; ++r) {
    std::string row = text.substr(static_cast<std::size_t>(r * kSide), kSide);
    std::replace(row.begin(), row.end(), ' ', '.');
    picture += "//   " + row + "\n";
  }
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: pellwick_levels <out dir>\n";
    return 2;
  }
  const std::string dir = argv[1];
  std::vector<Level> levels(pellwick::kLevelCount);
  levels[0] = {kLevelOne, "as the game has always had it", pellwick_search::Shortest(kLevelOne, kSearchCap), true};
  std::vector<std::pair<int, Recipe>> work(kRecipes.begin(), kRecipes.end());

  const std::string fifteen = pellwick_check::FifteenAsGiven();
  const auto began = std::chrono::steady_clock::now();
  const Result given = pellwick_search::Shortest(fifteen, kFullCap);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cerr << "level 15 as given: " << given.states << " positions in " << seconds << " s, "
            << (given.solvable ? "solved" : given.settled ? "no solution" : "not settled") << "\n";
  if (!given.settled) return 1;
  if (given.solvable) levels[14] = {fifteen, "as first given", given, true};
  else work.push_back({15, {FifteenPieces(), 6, true, 1500, 3}});

  // The levels are made apart from each other, a few at a time, the largest first.
  std::reverse(work.begin(), work.end());
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (int k = 0; k < kWorkers; ++k)
    workers.emplace_back([&] {
      for (std::size_t at; (at = next++) < work.size();)
        levels[static_cast<std::size_t>(work[at].first - 1)] = Make(work[at].first, work[at].second);
    });
  for (std::thread& worker : workers) worker.join();
  if (!given.solvable) {
    levels[14].replaced = "// It replaces level 15 as first given (ten cells short, the missing cells read as \"A\"),\n"
                          "// which has no solution: the full search visits its " + std::to_string(given.states) +
                          " positions and solves none\n// (this tool and bench_pellwick_search 3000000 15 15 search it again):\n" +
                          Picture(fifteen) + "// Level 15 as shipped, the same pieces laid out afresh:\n";
  }

  std::ofstream out(dir + "/levels.inc"), solutions(dir + "/solutions.inc");
  out << "// Made by tools/pellwick_levels: Pellwick's levels 1 to 20, each text under a picture of its\n"
         "// board (\".\" an empty cell).\n";
  solutions << "// Made by tools/pellwick_levels: per level, a list of actions that solves it, marked\n"
               "// where the search found it shortest: a pick-up (P) or drop (D) at a board column, a pull\n"
               "// of a row by the left (L) or right (R) magnet, or a delivery (X).\n";
  for (int n = 1; n <= pellwick::kLevelCount; ++n) {
    const Level& level = levels[static_cast<std::size_t>(n - 1)];
    if (level.text.empty() || !level.result.solvable) {
      std::cerr << "level " << n << " was not made\n";
      return 1;
    }
    out << "// Level " << n << " (" << level.note << ")\n" << level.replaced << Picture(level.text) << "\"" << level.text << "\",\n";
    solutions << "\"" << pellwick_search::TextOf(level.result.actions) << "\",  // level " << n
              << (level.shortest ? ", shortest" : "") << "\n";
  }
  return 0;
}
