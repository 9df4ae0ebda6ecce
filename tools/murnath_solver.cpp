// Finds a move list that solves each Murnath level and writes them: murnath_solver <file>
// reads solutions.inc, one text a level of moves "<blob><L|R|U|D|S>" (a one-unit drag step,
// or the right-click reshape), searches each level whose list is empty or no longer solves
// it, and writes the file back; each list is replayed through the game's mouse before it is
// written. A level whose searches all run out stays empty.
//
// Each level is tried first by the novelty-first search (murnath_width_search.h), then by the
// weighted one (murnath_search.h). One level alone, its list on the standard output and the
// figures on the error output:
//   murnath_solver --width <1..15> [overlap [positions [seconds]]]
//   murnath_solver --level <1..15> [weight [overlap [positions [seconds [newest first: 0|1 [reach]]]]]]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "tools/murnath_search.h"
#include "tools/murnath_width_search.h"

namespace {

using murnath::search::Outcome;
using murnath::search::Settings;
using murnath::search::WidthSettings;

// One search of a level, by either kind, with its settings in words.
struct Attempt {
  std::string settings;
  std::function<Outcome(int level)> run;
};

Attempt Weighted(const Settings& s) {
  return {"weight " + std::to_string(s.weight) + " overlap " + std::to_string(s.overlap) +
              (s.newestFirst ? " newest first" : "") + (s.reach >= 0 ? " reach " + std::to_string(s.reach) : ""),
          [s](int level) { return murnath::search::Search(level, s).run(); }};
}

Attempt Width(const WidthSettings& s) {
  return {"novelty first, overlap " + std::to_string(s.overlap),
          [s](int level) { return murnath::search::WidthSearch(level, s).run(); }};
}

std::string Report(int level, const std::string& settings, const Outcome& out) {
  const char* how = !out.list.empty() ? "solved" : out.exhausted ? "no solution" : out.outOfTime ? "out of time"
                                                                                                 : "out of positions";
  return "level " + std::to_string(level + 1) + " " + settings + ": " + how + ", " + std::to_string(out.stored) +
         " positions stored, " + std::to_string(out.expanded) + " expanded, " + std::to_string(out.seconds) + " s";
}

std::string SolveLevel(int level, const std::vector<Attempt>& tries) {
  for (const Attempt& attempt : tries) {
    const Outcome out = attempt.run(level);
    std::cerr << Report(level, attempt.settings, out) << std::endl;
    if (!out.list.empty() && murnath::search::Replays(level, out.list)) return out.list;
  }
  return {};
}

std::vector<std::string> ReadLists(const char* path) {
  std::vector<std::string> lists(murnath::kLevelCount);
  std::ifstream in(path);
  std::string line;
  std::size_t level = 0;
  while (level < lists.size() && std::getline(in, line)) {
    const auto open = line.find('"'), close = line.rfind('"');
    if (line.rfind("//", 0) == 0 || open == std::string::npos || close == open) continue;
    lists[level++] = line.substr(open + 1, close - open - 1);
  }
  return lists;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--level") {
    Settings s;
    if (argc > 3) s.weight = std::atoi(argv[3]);
    if (argc > 4) s.overlap = std::atoi(argv[4]);
    if (argc > 5) s.budget = std::strtoull(argv[5], nullptr, 10);
    if (argc > 6) s.seconds = std::atof(argv[6]);
    if (argc > 7) s.newestFirst = std::atoi(argv[7]) != 0;
    if (argc > 8) s.reach = std::atoi(argv[8]);
    const std::string list = SolveLevel(std::atoi(argv[2]) - 1, {Weighted(s)});
    std::cout << list << "\n";
    return list.empty() ? 1 : 0;
  }
  if (argc >= 3 && std::string(argv[1]) == "--width") {
    WidthSettings s;
    if (argc > 3) s.overlap = std::atoi(argv[3]);
    if (argc > 4) s.budget = std::strtoull(argv[4], nullptr, 10);
    if (argc > 5) s.seconds = std::atof(argv[5]);
    const std::string list = SolveLevel(std::atoi(argv[2]) - 1, {Width(s)});
    std::cout << list << "\n";
    return list.empty() ? 1 : 0;
  }
  if (argc != 2) {
    std::cerr << "usage: murnath_solver <solutions file> | --width <n> [overlap positions seconds]\n"
                 "       | --level <n> [weight overlap positions seconds newest-first reach]\n";
    return 2;
  }
  std::vector<std::string> lists = ReadLists(argv[1]);
  int failed = 0;
  for (int level = 0; level < murnath::kLevelCount; ++level) {
    std::string& list = lists[static_cast<std::size_t>(level)];
    if (!list.empty() && murnath::search::Replays(level, list)) continue;
    list = SolveLevel(level, {Width({2, 20000000, 600}), Width({3, 20000000, 600}), Weighted({5, 3, 20000000, 1800}),
                              Weighted({2, 3, 4000000, 600}), Weighted({8, 3, 20000000, 1800})});
    if (list.empty()) ++failed;
  }
  std::ofstream out(argv[1]);
  out << "// Made by tools/murnath_solver: per level, moves \"<blob><L|R|U|D|S>\" that solve it.\n";
  for (const std::string& list : lists) out << "    \"" << list << "\",\n";
  return failed == 0 ? 0 : 1;
}
