// Finds a move list that solves each Murnath level and writes them: murnath_solver <file>
// reads solutions.inc, one text a level of moves "<blob><L|R|U|D|S>" (a one-unit drag step,
// or the right-click reshape), searches each level whose list is empty or no longer solves
// it, and writes the file back; each list is replayed through the game's mouse before it is
// written. A level whose searches all run out stays empty.
//
// One level alone, its list on the standard output and the figures on the error output:
//   murnath_solver --level <1..15> [weight [overlap [positions [seconds [newest first: 0|1 [reach]]]]]]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/murnath_search.h"

namespace {

using murnath::search::Outcome;
using murnath::search::Settings;

std::string Report(int level, const Settings& s, const Outcome& out) {
  const char* how = !out.list.empty() ? "solved" : out.exhausted ? "no solution" : out.outOfTime ? "out of time"
                                                                                                 : "out of positions";
  return "level " + std::to_string(level + 1) + " weight " + std::to_string(s.weight) + " overlap " +
         std::to_string(s.overlap) + (s.newestFirst ? " newest first" : "") +
         (s.reach >= 0 ? " reach " + std::to_string(s.reach) : "") + ": " + how + ", " + std::to_string(out.stored) + " positions stored, " +
         std::to_string(out.expanded) + " expanded, " + std::to_string(out.seconds) + " s";
}

std::string SolveLevel(int level, const std::vector<Settings>& tries) {
  for (const Settings& s : tries) {
    const Outcome out = murnath::search::Search(level, s).run();
    std::cerr << Report(level, s, out) << std::endl;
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
    const std::string list = SolveLevel(std::atoi(argv[2]) - 1, {s});
    std::cout << list << "\n";
    return list.empty() ? 1 : 0;
  }
  if (argc != 2) {
    std::cerr << "usage: murnath_solver <solutions file> | --level <n> [weight overlap positions seconds newest-first reach]\n";
    return 2;
  }
  std::vector<std::string> lists = ReadLists(argv[1]);
  int failed = 0;
  for (int level = 0; level < murnath::kLevelCount; ++level) {
    std::string& list = lists[static_cast<std::size_t>(level)];
    if (!list.empty() && murnath::search::Replays(level, list)) continue;
    list = SolveLevel(level, {{5, 3, 20000000, 1800}, {2, 3, 4000000, 600}, {8, 3, 20000000, 1800}});
    if (list.empty()) ++failed;
  }
  std::ofstream out(argv[1]);
  out << "// Made by tools/murnath_solver: per level, moves \"<blob><L|R|U|D|S>\" that solve it.\n";
  for (const std::string& list : lists) out << "    \"" << list << "\",\n";
  return failed == 0 ? 0 : 1;
}
