// What the exchange on a capture's square is worth, played out with the least valuable
// pieces first, pieces behind pieces joining in, and each side free to stop.
#include "engine/chess/exchange.h"
#include "engine/chess/notation.h"

#include <gtest/gtest.h>

namespace {

TEST(StaticExchange, PlaysTheExchangeOutWithEachSideFreeToStop) {
  const struct {
    const char* fen;
    const char* move;
    int value;
  } cases[] = {
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "exd5", 100},            // undefended
      {"4k3/8/2p5/3p4/8/8/3R4/4K3 w - - 0 1", "Rxd5", -400},         // rook for a pawn
      {"4k3/8/4p3/3p4/8/4N3/8/4K3 w - - 0 1", "Nxd5", -220},         // knight for a pawn
      {"4k3/3r4/8/3p4/8/8/3R4/3RK3 w - - 0 1", "Rxd5", 100},         // the rook behind
      {"3rk3/3r4/8/3p4/8/8/3R4/3RK3 w - - 0 1", "Rxd5", -400},       // outnumbered
      {"4k3/8/8/3q4/4P3/8/8/4K3 w - - 0 1", "exd5", 950},            // a queen for nothing
      {"4k3/8/2b5/3n4/8/8/8/3QK3 w - - 0 1", "Qxd5", 320 - 950},     // defended by a bishop
      {"4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", "Kxd2", 100},              // the king takes alone
      {"4k3/8/8/2pP4/8/8/8/4K3 w - c6 0 1", "dxc6", 100},            // en passant
  };
  for (const auto& c : cases) {
    chess::Position pos;
    ASSERT_TRUE(pos.SetFromFen(c.fen)) << c.fen;
    const chess::Move move = chess::ParseMoveText(pos, c.move);
    ASSERT_NE(move, chess::kNoMove) << c.fen << " " << c.move;
    EXPECT_EQ(chess::StaticExchange(pos, move), c.value) << c.fen << " " << c.move;
  }
}

}  // namespace
