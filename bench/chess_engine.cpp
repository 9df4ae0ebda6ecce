// Prints the chess engine's move-generation speed (perft nodes per second), its search
// speed (nodes per second at a fixed thinking time) on a few well-known positions, and, for
// the thinking times of the skill menu, how long it takes to answer and how far apart its
// yields to the window come on this machine.
#include "engine/chess/movegen.h"
#include "engine/chess/search.h"
#include "engine/omble_session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <time.h>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

double MsSince(Clock::time_point t) { return SecondsSince(t) * 1000; }

// The processor time of this thread, which is what the window waits for between two yields.
double ThreadCpuMs() {
  // The clock is per thread, so a difference between two readings means something only when both
  // come from the same thread. Seconds and nanoseconds are joined into milliseconds: 2 s and
  // 500,000,000 ns give 2500.
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Wall-clock milliseconds between successive yields since the last StartGaps, in order of arrival.
// The state is global because the yield callback takes no argument that could carry it.
std::vector<double> gYieldGaps;
Clock::time_point gLastYield;
// Processor time is tracked apart from the wall gaps, which also grow while the system runs
// something else on this core.
double gLastYieldCpu = 0, gLongestCpuGap = 0;

// Closes the gap that began at the previous yield, or at StartGaps, and opens the next. The clock
// is read again after the push, so a reallocation of the vector is charged to no wall gap.
void OnYield() {
  gYieldGaps.push_back(MsSince(gLastYield));
  gLastYield = Clock::now();
  const double cpu = ThreadCpuMs();
  gLongestCpuGap = std::max(gLongestCpuGap, cpu - gLastYieldCpu);
  gLastYieldCpu = cpu;
}

// Call it right before the work to be timed; otherwise the first gap also holds whatever ran since
// the last yield.
void StartGaps() {
  gYieldGaps.clear();
  gLastYield = Clock::now();
  gLastYieldCpu = ThreadCpuMs();
  gLongestCpuGap = 0;
}

void OnOutput(int32_t) {}

// The window's table and board commands, one after the other on one engine.
void PrintCommandGaps() {
  std::printf("window commands (longest processor time between two yields, or to the end)\n");
  omble::Session session;
  session.Start(&OnYield, &OnOutput);
  for (const char* command :
       {"mt = 2\nadaptive 80M 4M 256M 1M 64M\nphash 64M", "hash 1G", "new",
        "setboard r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "mt = 1\nhash 64K\nhashp 64K\nphash 64K"}) {
    // Restarted for each command, so a row covers that command alone; where a string holds several
    // lines, the row covers them together.
    StartGaps();
    session.Prompt(command);
    // Called by hand to close the stretch from the last yield to the command's end, so a command
    // that never yields still gets a figure. This adds one entry, which the printed count takes
    // off again; the entry also keeps that subtraction from going below zero.
    OnYield();
    std::string name(command);
    // Line breaks become spaces to keep the row on one line.
    std::replace(name.begin(), name.end(), '\n', ' ');
    std::printf("  %-44.44s %6zu yields, longest %6.2f ms\n", name.c_str(), gYieldGaps.size() - 1,
                gLongestCpuGap);
  }
}


void PrintLevels() {
  std::printf("levels (the engine's own clock; yield interval %lld ms or %llu nodes)\n",
              static_cast<long long>(chess::kYieldInterval.count()),
              static_cast<unsigned long long>(chess::kYieldNodes));
  const struct {
    int skill, tenths;
  } levels[] = {{20, 2}, {100, 2}, {80, 5}, {100, 10}};
  for (const auto& level : levels) {
    omble::Session session;
    // A fresh session for each level; skill and board are set before StartGaps, so their cost
    // stays out of the figures.
    session.Start(&OnYield, &OnOutput);
    session.Prompt("skill " + std::to_string(level.skill) + " " + std::to_string(level.tenths) +
                   " 1\nsetboard r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1\n");
    StartGaps();
    // The first gap and the total answer time start from the same instant.
    const Clock::time_point start = gLastYield;
    session.Prompt("go\n");
    const double ms = MsSince(start);
    const double longestCpu = gLongestCpuGap;
    std::vector<double> gaps = gYieldGaps;
    std::sort(gaps.begin(), gaps.end());
    // Picks from the sorted gaps by share: with 40 gaps, 0.9 gives index 36. The cap keeps a share
    // of 1 inside the vector, and no gaps at all gives 0.
    const auto at = [&](double share) {
      return gaps.empty() ? 0.0 : gaps[std::min(gaps.size() - 1, static_cast<std::size_t>(gaps.size() * share))];
    };
    std::printf("  skill %3d  %4d ms allowed  answered in %7.1f ms  %4zu yields, gaps: half within %5.2f ms, "
                "90%% within %5.2f ms, longest %6.2f ms (%5.2f ms of processor time)\n",
                level.skill, level.tenths * 100, ms, gaps.size(), at(0.5), at(0.9),
                gaps.empty() ? 0.0 : gaps.back(), longestCpu);
  }
}

}  // namespace

int main() {
  using namespace chess;
  const struct {
    const char* name;
    const char* fen;
    int depth;
  } perfts[] = {
      {"start", kStartFen, 5},
      {"start", kStartFen, 6},
      {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4},
      {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 5},
      {"position 3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 6},
      {"position 4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 5},
      {"position 5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4},
  };
  std::printf("perft (legal moves, the last ply counted from the move list)\n");
  std::uint64_t totalNodes = 0;
  double totalSeconds = 0;
  for (const auto& p : perfts) {
    Position pos;
    // The position is set up before the clock starts, so only Perft is timed.
    pos.SetFromFen(p.fen);
    const Clock::time_point start = Clock::now();
    const std::uint64_t nodes = Perft(pos, p.depth);
    const double seconds = SecondsSince(start);
    totalNodes += nodes;
    totalSeconds += seconds;
    std::printf("  %-10s depth %d  %12llu nodes  %7.3f s  %6.1f M nodes/s\n", p.name, p.depth,
                static_cast<unsigned long long>(nodes), seconds, nodes / seconds / 1e6);
  }
  // The overall speed is total nodes over total time, so long runs weigh more than in an average
  // of the rows.
  std::printf("  all        %26llu nodes  %7.3f s  %6.1f M nodes/s\n",
              static_cast<unsigned long long>(totalNodes), totalSeconds,
              totalNodes / totalSeconds / 1e6);

  const char* searches[] = {
      kStartFen,
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "r1bq1rk1/pp2bppp/2n2n2/3p4/3P4/2NBBN2/PP3PPP/R2QK2R w KQ - 0 9",
      "8/8/4k3/3p4/3P4/4K3/8/8 w - - 0 1",
  };
  std::printf("search (full strength, 2 s a position)\n");
  // One generator with a fixed seed serves all the searches in turn, so reordering the positions
  // changes which numbers each one draws.
  std::mt19937_64 random(1);
  totalNodes = 0;
  totalSeconds = 0;
  for (const char* fen : searches) {
    // A new table for each position, so no search profits from entries an earlier one stored.
    TranspositionTable table(64u << 20);
    Searcher searcher(table);
    Position pos;
    pos.SetFromFen(fen);
    SearchLimits limits;
    limits.timeMs = 2000;
    const Clock::time_point start = Clock::now();
    const SearchResult r = searcher.Think(pos, limits, SearchHooks{}, random);
    // Speed is worked out from the time measured, not the 2000 ms allowed, so a search that stops
    // early or late is still rated correctly.
    const double seconds = SecondsSince(start);
    totalNodes += r.nodes;
    totalSeconds += seconds;
    std::printf("  depth %2d  score %6d  %10llu nodes  %5.2f s  %5.2f M nodes/s  %s\n", r.depth,
                r.score, static_cast<unsigned long long>(r.nodes), seconds,
                r.nodes / seconds / 1e6, fen);
  }
  std::printf("  all %38llu nodes  %5.2f s  %5.2f M nodes/s\n",
              static_cast<unsigned long long>(totalNodes), totalSeconds,
              totalNodes / totalSeconds / 1e6);
  PrintLevels();
  PrintCommandGaps();
  return 0;
}
