// Move generation counted against the published move-tree sizes of well-known positions.
#include "engine/chess/movegen.h"
#include "engine/omble_records.h"
#include "tests/engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

using namespace chess;

constexpr const char* kKiwipete =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
constexpr const char* kEndgame = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -";
constexpr const char* kPromotions =
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";
constexpr const char* kMiddlegame = "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8";

struct PerftCase {
  const char* fen;
  std::vector<std::uint64_t> counts;  // depth 1, 2, ...
};

const PerftCase kCases[] = {
    {kStartFen, {20, 400, 8902, 197281, 4865609}},
    {kKiwipete, {48, 2039, 97862, 4085603}},
    {kEndgame, {14, 191, 2812, 43238, 674624}},
    {kPromotions, {6, 264, 9467, 422333}},
    {kMiddlegame, {44, 1486, 62379}},
};

TEST(Perft, CoreCountsMatchThePublishedTrees) {
  for (const PerftCase& c : kCases) {
    Position pos;
    ASSERT_TRUE(pos.SetFromFen(c.fen)) << c.fen;
    const std::string before = pos.ToFen();
    for (std::size_t d = 0; d < c.counts.size(); ++d)
      EXPECT_EQ(Perft(pos, static_cast<int>(d + 1)), c.counts[d]) << c.fen << " depth " << d + 1;
    EXPECT_EQ(pos.ToFen(), before) << "moves were not all taken back";
  }
}

// The same tree walked through the library's records: GetMove for the list, MakeMove on a
// copy of the record, the side flipped by the caller as the window does.
std::uint64_t RecordPerft(const engine::OmbleLibrary& lib, const EnginePosition& record,
                          int side, int depth) {
  EngineMoveList list;
  std::memset(&list, 0xAB, sizeof list);
  lib.GetMove(&record, side, &list);
  if (depth == 1) return list.count;
  std::uint64_t nodes = 0;
  for (int i = 0; i < list.count; ++i) {
    EnginePosition next = record;
    lib.MakeMove(&next, &list.moves[i]);
    EXPECT_EQ(next.sideToMove, record.sideToMove);
    next.sideToMove = static_cast<int16_t>(~next.sideToMove);
    nodes += RecordPerft(lib, next, side ^ 1, depth - 1);
  }
  return nodes;
}

TEST(Perft, RecordsThroughTheLibraryGiveTheSameCounts) {
  const auto& lib = enginetest::Library();
  const struct {
    const char* fen;
    int depth;
  } cases[] = {{kStartFen, 3}, {kKiwipete, 3}, {kEndgame, 4}, {kPromotions, 3}, {kMiddlegame, 2}};
  for (const auto& c : cases) {
    const EnginePosition record = enginetest::RecordFromFen(c.fen);
    const int side = record.sideToMove ? 1 : 0;
    std::uint64_t expected = 0;
    for (const PerftCase& p : kCases)
      if (p.fen == c.fen) expected = p.counts[static_cast<std::size_t>(c.depth) - 1];
    EXPECT_EQ(RecordPerft(lib, record, side, c.depth), expected) << c.fen;
  }
}

TEST(Perft, PerftCommandCountsTheEnginesGame) {
  enginetest::TakeOutput();
  enginetest::Send({"new", "perft 4"});
  EXPECT_EQ(enginetest::TakeOutput(), "perft 4 197281\n");
  enginetest::Send({std::string("setboard ") + kKiwipete, "perft 3"});
  EXPECT_EQ(enginetest::TakeOutput(), "perft 3 97862\n");
  enginetest::Send({"new"});
}

}  // namespace
