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

// Small positions where a pin, a check or an en-passant capture decides what is legal: the
// double push that may not be taken because the rank would open onto the king, the one whose
// capture ends a check, double check, castling through or out of check, pinned pieces, the
// king stepping back along a checking ray, and promotions onto a rook's square. The counts
// were made by playing every move and looking for an attacked king.
TEST(Perft, PinsChecksAndEnPassantGiveTheCountsOfPlayingEveryMove) {
  const PerftCase cases[] = {
      {"8/8/8/KPp4r/8/8/8/7k w - c6 0 1", {4, 56, 259, 4225}},
      {"8/8/8/8/k2Pp2Q/8/8/3K4 b - d3 0 1", {6, 136, 863, 20471}},
      {"8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1", {9, 50, 379, 2369}},
      {"4k3/8/8/8/8/8/4r3/R3K2R w KQ - 0 1", {3, 41, 842, 12032}},
      {"r3k2r/8/8/8/4q3/8/8/R3K2R w KQkq - 0 1", {4, 204, 3696, 163887}},
      {"4k3/4r3/8/8/4N3/8/8/4K2b w - - 0 1", {5, 85, 938, 18660}},
      {"3k4/8/8/8/1b6/8/3N1n2/4K3 w - - 0 1", {3, 51, 543, 9462}},
      {"r3k3/1P6/8/8/8/8/8/4K3 w q - 0 1", {13, 124, 1434, 18285}},
  };
  for (const PerftCase& c : cases) {
    Position pos;
    ASSERT_TRUE(pos.SetFromFen(c.fen)) << c.fen;
    for (std::size_t d = 0; d < c.counts.size(); ++d)
      EXPECT_EQ(Perft(pos, static_cast<int>(d + 1)), c.counts[d]) << c.fen << " depth " << d + 1;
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
