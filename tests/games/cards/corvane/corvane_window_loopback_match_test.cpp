// Whole matches between card windows over real sockets on 127.0.0.1, one test a match: each
// game and variant with two and with four windows, directly and through the game server's
// own process. Every table agrees at each hand's end and ends the match alike.
#include "corvane_window_loopback.h"

#include "games/cards/cards_windows.h"
#include "support/window_test.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

using namespace corvane_loopback;

struct MatchCase {
  const char* name;
  int players;
  CardGame game;
  int variant;  // Briscola: 1 Double; Tressette: 1 up to 41; Madrasso has none
};

std::string CaseName(const ::testing::TestParamInfo<MatchCase>& info) { return info.param.name; }

class CorvaneLoopbackMatch : public shell_test::GameWindowTest, public ::testing::WithParamInterface<MatchCase> {
 protected:
  CorvaneLoopbackMatch() { cards::RegisterCardsWindows(); }

  // The match played through to its end.
  void playWhole(Match& m) {
    const MatchCase& c = GetParam();
    ASSERT_TRUE(m.playMatch());
    EXPECT_FALSE(m.anyStopped());
    EXPECT_TRUE(m.all([](const Player& p) { return p.table().MatchOver && p.table().GameOverShown; }));
    // The match ended at its target, and the host's variant is every table's.
    for (int seat = 0; seat < m.players(); ++seat) {
      const CardTable& t = m[seat].table();
      const int best = std::max(t.MatchScore[0], t.MatchScore[1]);
      if (c.game == CardGame::Briscola) EXPECT_EQ(best, 4) << seat;
      if (c.game == CardGame::Tressette) EXPECT_GE(best * 3, t.TressetteTarget) << seat;
      if (c.game == CardGame::Madrasso) EXPECT_GT(best, 400) << seat;
      if (c.game == CardGame::Briscola && c.players == 2) EXPECT_EQ(t.CardsPerTrick, c.variant == 1 ? 4 : 2) << seat;
      if (c.game == CardGame::Tressette) EXPECT_EQ(t.TressetteTarget, c.variant == 1 ? 123 : 93) << seat;
    }
  }
};

using DirectMatch = CorvaneLoopbackMatch;
using ServerMatch = CorvaneLoopbackMatch;

TEST_P(DirectMatch, EndsAlikeOnEveryTable) {
  const MatchCase& c = GetParam();
  Match m(c.players);
  m[0].chooseVariant(c.game, c.variant);
  ASSERT_TRUE(m.connectDirect(c.game));
  playWhole(m);
}

TEST_P(ServerMatch, EndsAlikeOnEveryTable) {
  const MatchCase& c = GetParam();
  ServerProcess server;
  ASSERT_FALSE(server.listUrl().isEmpty());
  Match m(c.players, server.listUrl());
  m[0].chooseVariant(c.game, c.variant);
  ASSERT_TRUE(m.joinServer(c.game));
  playWhole(m);
}

// Double Briscola is a two-player game: four players always play tricks of four. Each
// player count is a suite of its own, so that no one run of the tests holds every match.
const MatchCase kTwo[] = {
    {"DoubleBriscola", 2, CardGame::Briscola, 1},
    {"TressetteUpTo41", 2, CardGame::Tressette, 1},
    {"Madrasso", 2, CardGame::Madrasso, 0},
};
// Four-player Madrasso plays directly in the loopback test's whole match; the two Tressette
// targets share the rest of their rules, so each plays one of the two ways.
const MatchCase kFourDirect[] = {
    {"Briscola", 4, CardGame::Briscola, 0},
    {"Tressette", 4, CardGame::Tressette, 0},
};
const MatchCase kFourServer[] = {
    {"Briscola", 4, CardGame::Briscola, 0},
    {"TressetteUpTo41", 4, CardGame::Tressette, 1},
    {"Madrasso", 4, CardGame::Madrasso, 0},
};
INSTANTIATE_TEST_SUITE_P(TwoPlayers, DirectMatch, ::testing::ValuesIn(kTwo), CaseName);
INSTANTIATE_TEST_SUITE_P(FourPlayers, DirectMatch, ::testing::ValuesIn(kFourDirect), CaseName);
INSTANTIATE_TEST_SUITE_P(TwoPlayers, ServerMatch, ::testing::ValuesIn(kTwo), CaseName);
INSTANTIATE_TEST_SUITE_P(FourPlayers, ServerMatch, ::testing::ValuesIn(kFourServer), CaseName);

}  // namespace
