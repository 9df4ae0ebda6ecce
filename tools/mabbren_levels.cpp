// Makes Mabbren's levels 2 to 20 and a click path for every level:
//   mabbren_levels <folder>   writes <folder>/levels.inc and <folder>/solutions.inc
// Each level plants a path from the bottom row to a jewel in the top row: a walk that never
// touches itself, cut by changers into runs of one colour each. The rest of the level's shape
// is filled with balls, a few of each run's colour beside it as false trails. From a fixed seed
// several candidates are drawn for each level, and the one whose search meets about as many dead
// ends as the level's number asks for is kept (the search stops at a cap, and a level it cannot
// solve there counts as hardest); the path, the changers and the false trails grow alike.
// Level 1 is the game's own; its path is found by the search.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "games/levels/mabbren/mabbren_rules.h"
#include "games/levels/mabbren/mabbren_search.h"
#include "shell/core/random.h"

namespace {

using namespace mabbren;

constexpr int kCandidates = 40;
constexpr long kSearchCap = 30000;

struct Made {
  LevelTexts texts;
  std::vector<int> path;
  long hardness = 0;
};

// The level's shape: which cells may hold something, by its kind.
bool InShape(int kind, int r, int c) {
  const int fromMiddle = c > 9 ? c - 9 : 9 - c;
  switch (kind) {
    case 0: return true;                                              // the whole board
    case 1: return fromMiddle <= r + 1;                               // a pyramid
    case 2: return fromMiddle + (r > 4 ? r - 4 : 4 - r) <= 10;        // a diamond
    case 3: return (c % 6 != 2 || r % 3 == 0);                        // pillars with bridges
    default: return (r + c) % 7 != 3 && (r * 3 + c) % 11 != 5;       // holes all over
  }
}

// A walk from the bottom row to the top row that never touches itself, about `length` long.
std::vector<int> Walk(shell::RandomSource& random, int length) {
  for (int attempt = 0; attempt < 200000; ++attempt) {
    std::vector<int> path = {IndexOf(kRows - 1, random.below(kColumns))};
    const double climb = 9.0 / length;
    while (RowOf(path.back()) > 0 && static_cast<int>(path.size()) < 2 * length) {
      std::vector<std::pair<int, double>> options;
      const int r = RowOf(path.back()), c = ColumnOf(path.back());
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          const int nr = r + dr, nc = c + dc;
          if ((dr == 0 && dc == 0) || nr < 0 || nr >= kRows || nc < 0 || nc >= kColumns) continue;
          const int n = IndexOf(nr, nc);
          bool touches = false;
          for (std::size_t k = 0; k + 1 < path.size() && !touches; ++k) touches = n == path[k] || Neighbours(n, path[k]);
          if (touches) continue;
          options.push_back({n, dr < 0 ? climb * 3 : dr == 0 ? 1.0 : 0.25});
        }
      if (options.empty()) break;
      double total = 0;
      for (const auto& o : options) total += o.second;
      double pick = random.rnd() * total;
      std::size_t chosen = 0;
      while (chosen + 1 < options.size() && pick >= options[chosen].second) pick -= options[chosen++].second;
      path.push_back(options[chosen].first);
    }
    const int size = static_cast<int>(path.size());
    if (RowOf(path.back()) == 0 && size >= length * 4 / 5 && size <= length * 5 / 4) return path;
  }
  return {};
}

Made MakeLevel(shell::RandomSource& random, int number) {
  const double t = (number - 2) / 18.0;
  const int length = 14 + static_cast<int>(t * 44);
  const int changers = 2 + static_cast<int>(t * 10 + 0.5);
  const double trails = 0.15 + 0.35 * t;
  const int kind = (number * 7) % 5;
  Made made;
  made.path = Walk(random, length);
  const int cells = static_cast<int>(made.path.size());

  // The changers, spread over the path, never on its first or last cell or side by side.
  std::vector<int> changerAt;
  while (static_cast<int>(changerAt.size()) < changers) {
    const int slot = static_cast<int>(changerAt.size());
    const int from = 1 + slot * (cells - 2) / changers, to = (slot + 1) * (cells - 2) / changers;
    changerAt.push_back(from + random.below(std::max(1, to - from)));
  }
  std::string sequence;
  for (int k = 0; k < 20; ++k) {
    int colour;
    do colour = 1 + random.below(7);
    while (!sequence.empty() && colour == sequence.back() - '0');
    sequence += static_cast<char>('0' + colour);
  }

  ColourBoard board{};
  std::vector<int> runOf(kCells, -1);
  int run = 0;
  for (int k = 0; k < cells; ++k) {
    const bool changer = std::find(changerAt.begin(), changerAt.end(), k) != changerAt.end();
    const std::size_t cell = static_cast<std::size_t>(made.path[static_cast<std::size_t>(k)]);
    board[cell] = static_cast<std::int8_t>(k == cells - 1 ? kJewel : changer ? kChanger : sequence[static_cast<std::size_t>(run)] - '0');
    runOf[cell] = run;
    if (changer) ++run;
  }
  std::vector<int> jewels = {made.path.back()};
  for (int tries = 0; number == 19 && jewels.size() < 6; ++tries) {
    if (tries == 1000) return {};
    const int c = random.below(kColumns);
    const int cell = IndexOf(0, c);
    if (board[static_cast<std::size_t>(cell)] == kEmpty && runOf[static_cast<std::size_t>(cell)] < 0 && c > 0 &&
        std::none_of(made.path.begin(), made.path.end(), [&](int p) { return Neighbours(p, cell); })) {
      board[static_cast<std::size_t>(cell)] = kJewel;
      jewels.push_back(cell);
    }
  }
  // The filling: a ball of a neighbouring run's colour now and then, else any colour.
  for (int cell = 0; cell < kCells; ++cell) {
    const std::size_t at = static_cast<std::size_t>(cell);
    if (board[at] != kEmpty || !InShape(kind, RowOf(cell), ColumnOf(cell)) || cell == 0) continue;
    if (std::any_of(jewels.begin(), jewels.end(), [&](int j) { return Neighbours(j, cell); })) continue;
    int beside = -1;
    for (int p : made.path)
      if (Neighbours(p, cell) && runOf[static_cast<std::size_t>(p)] >= 0) beside = runOf[static_cast<std::size_t>(p)];
    if (beside >= 0 && random.rnd() < trails) board[at] = static_cast<std::int8_t>(sequence[static_cast<std::size_t>(beside)] - '0');
    else if (random.rnd() < 0.03) board[at] = kChanger;
    else board[at] = static_cast<std::int8_t>(1 + random.below(7));
  }
  // Each further jewel keeps one ball beside it, so that it can be reached at all.
  for (std::size_t j = 1; j < jewels.size(); ++j) board[static_cast<std::size_t>(jewels[j] + kColumns)] = static_cast<std::int8_t>(1 + random.below(7));

  for (int r = 0; r < kRows; ++r) {
    std::string row;
    for (int c = 0; c < kColumns; ++c) row += static_cast<char>('0' + board[static_cast<std::size_t>(IndexOf(r, c))]);
    made.texts.push_back(row);
  }
  made.texts.push_back(sequence);
  // Some levels blank a few balls of the filling when they start.
  const int blanks = number % 3 == 0 ? 1 + random.below(3) : 0;
  for (int k = 0; k < kPairs; ++k) {
    int cell = 0;
    for (int tries = 0; k < blanks && tries < 1000 && cell == 0; ++tries) {
      const int c = random.below(kCells);
      if (runOf[static_cast<std::size_t>(c)] < 0 && board[static_cast<std::size_t>(c)] >= 1 && board[static_cast<std::size_t>(c)] <= 7) cell = c;
    }
    made.texts.push_back(std::to_string(ColumnOf(cell)));
    made.texts.push_back(std::to_string(RowOf(cell)));
  }
  LevelTexts started = made.texts;
  ApplyPairs(started);
  made.hardness = FindWayOut(BoardOf(started), sequence, kSearchCap).nodes;
  return made;
}

// How far a level's search is from the hardness wanted of its number, which grows by half
// again from level to level until the last ones the search gives up on.
double Miss(const Made& made, int number) {
  const double wanted = std::min(20.0 * std::pow(1.55, number - 2), static_cast<double>(kSearchCap));
  return std::abs(std::log(static_cast<double>(std::max(1L, made.hardness)) / wanted));
}

bool Replays(const LevelTexts& texts, const std::vector<int>& path) {
  shell::RandomSource random;
  MabbrenGame game(random, {texts});
  game.startLevel(1);
  for (int cell : path) game.ClickCell(cell);
  return game.solved();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mabbren_levels <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  shell::RandomSource random(20181);
  std::ofstream levels(folder + "/levels.inc"), solutions(folder + "/solutions.inc");
  levels << "// Made by tools/mabbren_levels: levels 2 to 20, each its ten rows, its colour sequence and\n"
            "// its five pairs (column, row) of cells emptied at the start.\n";
  solutions << "// Made by tools/mabbren_levels: a click path (cell indexes) for each of levels 1 to 20.\n";
  {
    const LevelTexts& one = MabbrenLevels().front();
    LevelTexts started = one;
    ApplyPairs(started);
    const WaySearch way = FindWayOut(BoardOf(started), one[kSequenceText], kSearchCap);
    if (!way.path || !Replays(one, *way.path)) {
      std::fprintf(stderr, "no way found through level 1\n");
      return 1;
    }
    solutions << "{";
    for (std::size_t k = 0; k < way.path->size(); ++k) solutions << (k ? ", " : "") << (*way.path)[k];
    solutions << "},\n";
  }
  for (int number = 2; number <= kLevelCount; ++number) {
    Made best;
    for (int k = 0; k < kCandidates; ++k) {
      Made made = MakeLevel(random, number);
      if (made.path.empty() || !CheckLevel(made.texts, number).empty() || !Replays(made.texts, made.path)) continue;
      if (best.path.empty() || Miss(made, number) < Miss(best, number)) best = made;
    }
    if (best.path.empty()) {
      std::fprintf(stderr, "no level %d made\n", number);
      return 1;
    }
    std::fprintf(stderr, "level %d: path %zu, search %ld\n", number, best.path.size(), best.hardness);
    levels << "// Level " << number << "\n{";
    for (int k = 0; k < kLevelTexts; ++k) {
      levels << (k == 0 ? "" : k <= kSequenceText ? ",\n " : ", ") << '"' << best.texts[static_cast<std::size_t>(k)] << '"';
    }
    levels << "},\n";
    solutions << "{";
    for (std::size_t k = 0; k < best.path.size(); ++k) solutions << (k ? ", " : "") << best.path[k];
    solutions << "},\n";
  }
  return 0;
}
