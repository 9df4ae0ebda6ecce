// The cut: who cuts and leads, the cut applied to the deck and sent, and what a received cut
// may be.
#include "corvane_table_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace corvane_test {
namespace {

using corvane::kCutNoSplit;
using corvane::kCutSplit;
using corvane::kCutTurnTop;
using corvane::kDeckSize;

// A connected two-player table whose deck holds card k at position k.
void Connected2P(TableFixture& f, CardGame game) {
  f.choose(game);
  f.table.Mode = PlayerMode::TwoPlayers;
  f.host.socketConnected = true;
  f.orderedDeck();
}

// One row of the cut table. A position is given for splits; the other modes leave it 0, and their
// command carries 39 for a turned card and 40 for no split. With card k at position k, a split at
// p leaves p at the bottom and the card before it on top: 12 gives 12 and 11, while 0 gives 0 and
// 39 with the order unchanged.
struct CutCase {
  const char* name;
  CardGame game;
  int firstPlayer;   // 0: this side cuts with the panel's option; 1: the peer's cut arrives
  int mode;
  int position;
  int bottomCard;    // DeckOrder 0 afterwards
  int topCard;       // DeckOrder 39 afterwards
  bool deckCut;
  const char* sent;  // by this side; "" for none
  const char* shown;
  const char* deal;
};

TEST(CorvaneCut, EachCutReordersTheDeckAndSendsItsCommand) {
  // A split at 0 still counts as a cut: DeckCut is true though no card moves, and it is false for
  // no split. The deal step differs by game: Briscola ends in 1 when the top card was turned,
  // Madrasso in 01 for a split and 10 otherwise, Tressette in 10 either way.
  const CutCase cases[] = {
      {"split at 0", CardGame::Briscola, 0, kCutSplit, 0, 0, 39, true, "2P::sys8000|", "cut animation 0", "deal briscola 0"},
      {"split at 39", CardGame::Briscola, 0, kCutSplit, 39, 39, 38, true, "2P::sys80039|", "cut animation 39", "deal briscola 0"},
      {"top card turned", CardGame::Briscola, 0, kCutTurnTop, 0, 39, 38, true, "2P::sys80239|", "cut card", "deal briscola 1"},
      {"no split", CardGame::Madrasso, 0, kCutNoSplit, 0, 0, 39, false, "2P::sys80140|", "", "deal ten 10"},
      {"madrasso split", CardGame::Madrasso, 0, kCutSplit, 12, 12, 11, true, "2P::sys80012|", "cut animation 12", "deal ten 01"},
      {"madrasso turned", CardGame::Madrasso, 0, kCutTurnTop, 0, 39, 38, true, "2P::sys80239|", "cut card", "deal ten 10"},
      {"received 5", CardGame::Tressette, 1, kCutSplit, 5, 5, 4, true, "", "cut animation 5", "deal ten 10"},
      {"received 35", CardGame::Briscola, 1, kCutSplit, 35, 35, 34, true, "", "cut animation 35", "deal briscola 0"},
      {"received turn", CardGame::Briscola, 1, kCutTurnTop, 0, 39, 38, true, "", "cut card", "deal briscola 1"},
      {"received no split", CardGame::Tressette, 1, kCutNoSplit, 0, 0, 39, false, "", "", "deal ten 10"},
  };
  for (const CutCase& c : cases) {
    TableFixture f;
    Connected2P(f, c.game);
    f.table.FirstPlayer = std::int16_t(c.firstPlayer);
    f.table.AwaitingCut = true;
    if (c.firstPlayer == 0) {
      f.table.CutOption = c.mode;
      // The split position of this side's own cut is the drawn one: find the seed's draw.
      for (std::uint32_t seed = 1;; ++seed) {
        shell::RandomSource probe(seed);
        // Replays the table's draws in their order: the choice of three comes first and is thrown
        // away here, the position second. A change in the number or order of draws in CutDeck2P
        // breaks this search, and a new split case needs a position the draw can give, or the loop
        // never ends.
        probe.below(3);
        if (c.mode != kCutSplit || probe.below(kDeckSize) == c.position) {
          f.random.seed(seed);
          break;
        }
      }
    } else {
      auto& peer = f.table.PeerStepFlags();
      peer.CutReceived = true;
      peer.PeerCutMode = c.mode;
      peer.PeerCutPosition = c.position;
    }
    // The deck as the deal receives it (the Madrasso exchange changes its bottom card later).
    std::array<Card, kDeckSize> dealtDeck{};
    // Runs inside CutDeck2P, so it catches the deck after the cut and before the deal changes it.
    f.host.onDealStart = [&] { dealtDeck = f.table.DeckOrder; };
    f.table.CutDeck2P();
    EXPECT_EQ(dealtDeck[0], c.bottomCard) << c.name;
    EXPECT_EQ(dealtDeck[39], c.topCard) << c.name;
    EXPECT_TRUE(corvane::IsWholeDeck(dealtDeck)) << c.name;
    EXPECT_EQ(f.table.DeckCut, c.deckCut) << c.name;
    std::vector<std::string> sent;
    if (*c.sent) sent.push_back(c.sent);
    sent.push_back("2P::sysKGMZ89|");  // the deal that follows is done
    // The whole list is compared, so the cut must go out before the done report, and a received
    // cut must not be sent back.
    EXPECT_EQ(f.host.sent, sent) << c.name;
    if (*c.shown) {
      EXPECT_TRUE(Has(f.host.steps, c.shown)) << c.name;
    }
    EXPECT_TRUE(Has(f.host.steps, c.deal)) << c.name;
    EXPECT_TRUE(Has(f.host.steps, "gate first trick 2P")) << c.name;
    EXPECT_TRUE(f.table.LocalStepFlags().CutApplied2P) << c.name;
    EXPECT_FALSE(f.table.AwaitingCut || f.table.PeerStepFlags().CutReceived) << c.name;
  }
}

TEST(CorvaneCut, ASplitAt39IsATurnedTopCard) {
  TableFixture split;
  TableFixture turned;
  for (TableFixture* f : {&split, &turned}) {
    f->table.Mode = PlayerMode::TwoPlayers;
    f->host.socketConnected = true;
    f->orderedDeck();
    f->table.FirstPlayer = 1;
    f->table.PeerStepFlags().CutReceived = true;
  }
  split.table.PeerStepFlags().PeerCutPosition = 39;
  turned.table.PeerStepFlags().PeerCutMode = kCutTurnTop;
  split.table.CutDeck2P();
  turned.table.CutDeck2P();
  EXPECT_EQ(split.table.DeckOrder, turned.table.DeckOrder);
  // Guards against two decks that match because neither was cut: with card 39 moved to the bottom,
  // card 0 sits at position 1.
  EXPECT_EQ(split.table.DeckOrder[1], 0);
}

TEST(CorvaneCut, TheComputerNeverTurnsTheTopCardInTressette) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    TableFixture f(seed);
    f.choose(CardGame::Tressette);
    f.orderedDeck();
    f.table.FirstPlayer = 1;
    f.table.StartCutStep2P();
    // Without this, a cut that never ran would pass the check below, since it shows no card
    // either.
    ASSERT_TRUE(Has(f.host.steps, "first trick 2P")) << seed;
    EXPECT_FALSE(Has(f.host.steps, "cut card")) << seed << ": a turned card is shown, a split animated";
  }
}

TEST(CorvaneCut, ThePlayerCutsOnThePanelOrTheComputerDrawsForThem) {
  TableFixture f;
  f.orderedDeck();
  f.table.StartCutStep2P();
  EXPECT_EQ(f.host.steps, std::vector<std::string>{"cut panel"});
  f.table.CutOption = kCutNoSplit;
  f.table.cmdSplit_Click();
  // Without a peer the click runs on to the first trick; the connected game stops at "gate first
  // trick 2P" instead.
  EXPECT_EQ(f.host.steps.back(), "first trick 2P");
  EXPECT_FALSE(f.table.DeckCut);

  // "Computer instead of you": no panel, and the panel shows the drawn choice.
  std::vector<int> chosen;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    TableFixture g(seed);
    g.orderedDeck();
    g.table.ComputerInsteadOfYou = true;
    // 7 is none of the three choices, so the check below cannot pass on a value left over from the
    // setup.
    g.table.CutOption = 7;
    shell::RandomSource probe(seed);
    // The choice must be the table's first draw from this seed, or the probe and the table part
    // ways.
    const int drawn = probe.below(3);
    g.table.StartCutStep2P();
    EXPECT_FALSE(Has(g.host.steps, "cut panel")) << seed;
    EXPECT_EQ(g.table.CutOption, drawn) << seed;
    EXPECT_EQ(g.table.DeckCut, drawn != kCutNoSplit) << seed;
    chosen.push_back(drawn);
  }
  EXPECT_EQ(std::set<int>(chosen.begin(), chosen.end()).size(), 3u);
}

TEST(CorvaneCut, TheConnectedCutWaitsAtItsGates) {
  TableFixture f;
  Connected2P(f, CardGame::Briscola);
  f.table.FirstPlayer = 1;
  f.table.StartCutStep2P();
  EXPECT_EQ(f.host.sent, std::vector<std::string>{"2P::sys78012|"});
  // This gate is the whole step list: the peer cuts, so no panel opens and nothing is dealt until
  // its cut is there.
  EXPECT_EQ(f.host.steps, std::vector<std::string>{"gate apply cut 2P"});
  EXPECT_TRUE(f.table.LocalStepFlags().CutPressed2P);
  EXPECT_EQ(f.table.Leader, 1);

  // Between games no ready report goes out.
  TableFixture g;
  Connected2P(g, CardGame::Briscola);
  g.table.FirstPlayer = 1;
  g.table.NoGameRunning = true;
  g.table.StartCutStep2P();
  EXPECT_TRUE(g.host.sent.empty());
}

TEST(CorvaneCut, FourPlayersLeaderFollowsTheVersion) {
  struct Case {
    int version;
    int firstPlayer;
    int ownSeat;
    int leader;
    const char* sent;
  };
  // Version 1 lets FirstPlayer lead; in the later versions tried here the seat opposite leads,
  // (FirstPlayer + 2) % 4, so 1 gives 3 and 3 gives 1. Where OwnSeat equals FirstPlayer this side
  // cuts: it gets the panel and sends nothing. Otherwise it sends its ready report and waits at
  // the gate.
  const Case cases[] = {
      {1, 1, 0, 1, "4P::sys078012|"}, {2, 1, 0, 3, "4P::sys078012|"}, {4, 3, 3, 1, nullptr}, {1, 2, 2, 2, nullptr}};
  for (const Case& c : cases) {
    TableFixture f;
    f.table.Mode = PlayerMode::FourPlayers;
    f.orderedDeck();
    f.table.ProtocolVersion = std::int16_t(c.version);
    f.table.FirstPlayer = std::int16_t(c.firstPlayer);
    f.table.OwnSeat = std::int16_t(c.ownSeat);
    f.table.StartCutStep4P();
    EXPECT_EQ(f.table.Leader, c.leader) << c.version << " " << c.firstPlayer;
    EXPECT_EQ(f.table.ToMove, c.leader);
    EXPECT_EQ(f.host.sent, c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{});
    EXPECT_EQ(f.host.steps.back(), c.sent ? "gate apply cut 4P" : "cut panel");
  }
  // The cutter's split goes to every seat; before version 3 its ready report follows.
  TableFixture f;
  f.table.Mode = PlayerMode::FourPlayers;
  f.orderedDeck();
  f.table.ProtocolVersion = 2;
  f.table.CutOption = kCutNoSplit;
  f.table.CutDeck4P();
  EXPECT_EQ(f.host.sent, (std::vector<std::string>{"4P::sys080140|", "4P::sys078012|", "4P::sys0KGMZ89|"}));
  EXPECT_EQ(f.host.steps.back(), "gate first trick 4P");
  EXPECT_EQ(f.table.Leader, 2);
}

// A received cut that cannot be: refused, the deck untouched, the game stopped.
TEST(CorvaneCut, AnImpossibleReceivedCutStopsTheGame) {
  struct Case {
    const char* name;
    CardGame game;
    PlayerMode mode;
    int cutMode;
    int position;
  };
  // The limits behind these rows: modes end at 2, Tressette allows no turned card, and a split
  // position runs from 0 to 39, so -1 and 40 are the nearest values outside.
  const Case cases[] = {
      {"mode 3", CardGame::Briscola, PlayerMode::TwoPlayers, 3, 0},
      {"turn in tressette", CardGame::Tressette, PlayerMode::TwoPlayers, kCutTurnTop, 0},
      {"position 40", CardGame::Madrasso, PlayerMode::TwoPlayers, kCutSplit, 40},
      {"negative position", CardGame::Briscola, PlayerMode::FourPlayers, kCutSplit, -1},
      {"four players mode 3", CardGame::Briscola, PlayerMode::FourPlayers, 3, 0},
  };
  for (const Case& c : cases) {
    TableFixture f;
    f.choose(c.game);
    f.table.Mode = c.mode;
    f.host.socketConnected = c.mode == PlayerMode::TwoPlayers;
    f.orderedDeck();
    f.table.FirstPlayer = 1;
    // Both flags start true so that a refusal that clears them, as a finished cut does with
    // AwaitingCut, would be seen at the end.
    f.table.DeckCut = true;
    f.table.AwaitingCut = true;
    auto& peer = f.table.PeerStepFlags();
    peer.CutReceived = true;
    peer.PeerCutMode = c.cutMode;
    peer.PeerCutPosition = c.position;
    const auto before = f.table.DeckOrder;
    if (c.mode == PlayerMode::FourPlayers) f.table.CutDeck4P();
    else f.table.CutDeck2P();
    EXPECT_TRUE(f.table.StoppedByPeer) << c.name;
    EXPECT_EQ(f.table.DeckOrder, before) << c.name;
    EXPECT_TRUE(f.table.DeckCut && f.table.AwaitingCut) << c.name;
    // The stop is the sole step: no cut is shown and no deal begins, and as nothing is sent, no
    // done report goes out either.
    EXPECT_EQ(f.host.steps, std::vector<std::string>{"stopped"}) << c.name;
    EXPECT_TRUE(f.host.sent.empty()) << c.name;
  }
}

}  // namespace
}  // namespace corvane_test
