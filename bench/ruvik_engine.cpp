// Ruvik Chess: nodes and time of the engine's reply in middle-game positions, and its rate,
// against the two seconds a reply may take.
#include <chrono>
#include <cstdio>

#include "games/board/ruvik/ruvik_engine.h"
#include "tests/games/board/ruvik_positions.h"

// Each position is searched with five seeds, every time by a newly built engine, so no run starts
// with an engine another run has used. The clock covers the search alone, as set-up comes before
// it and the node count is read after it.
int main() {
  using namespace ruvik;
  double slowest = 0, totalMs = 0;
  long long totalNodes = 0, most = 0;
  for (const TestPosition& p : MiddleGamePositions()) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      shell::RandomSource random(seed);
      RuvikEngine engine(random);
      engine.setUserPlaysWhite(p.userWhite);
      engine.EasyEngineCommand("NewGame");
      CastleRights none;
      // Both kings count as moved, so neither side starts with castling rights.
      none.kingMoved = {true, true};
      engine.setPosition(*BoardFromText(p.text), none, false);
      const auto start = std::chrono::steady_clock::now();
      const std::string reply = engine.EasyEngineSearch();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      const long long nodes = engine.lastSearch().nodes;
      std::printf("%-14s seed %u  reply %s  %8lld nodes  %8.1f ms\n", p.name, seed, reply.c_str(), nodes, ms);
      slowest = ms > slowest ? ms : slowest;
      most = nodes > most ? nodes : most;
      totalMs += ms;
      totalNodes += nodes;
    }
  }
  // Dividing total nodes by total time lets long searches weigh more than short ones: 300,000
  // nodes in 1,500 ms make 200,000 a second.
  std::printf("slowest reply %.1f ms (limit 2000 ms), most nodes %lld, %.0f nodes per second\n", slowest, most,
              totalNodes / (totalMs / 1000.0));
}
