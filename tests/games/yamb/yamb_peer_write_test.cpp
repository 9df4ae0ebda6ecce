// A write received from another player's program: taken when this table could have made it,
// ignored when it repeats the last one, and otherwise refused whole so that the game stops.
#include <gtest/gtest.h>

#include <functional>

#include "games/yamb/yamb/yamb_rules.h"
#include "tests/games/yamb/yamb_test_tables.h"

namespace yamb {
using yamb_test::TableWith;
using yamb_test::WriteByHand;

namespace {

// Everything a refused write must leave as it was.
struct Snapshot {
  YambGame::Table written, writable;
  std::array<std::array<std::int16_t, kCells>, kMaxPlayers> values;
  int cellsWritten, player, throwNumber, announced;
  Dice dice;
  std::array<std::uint8_t, kMaxDice> held;
  bool wrote, over;
  std::array<int, kMaxPlayers> totals;
  // The default comparison takes in each member, so a new one is compared without further code,
  // provided that Of fills it.
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The values are matched to the members of Snapshot by position, so a member added there needs its
// value at the same place here.
Snapshot Of(const YambGame& g) {
  return {g.gYambWritten, g.gYambWritable, g.gYambValue, g.gYambCellsWritten, g.gYambCurPlayer, g.gYambThrow,
          g.announcedCell, g.dice, g.held, g.wroteThisTurn, g.gameOver, g.playerTotal};
}

// Player 2 of two, a person on another program, at its second throw; this side's player 1 has
// written its free Ones.
YambGame PeerAtSecondThrow(const char* types = "HH") {
  // The letters give the players' kinds in order: H is a person and C a computer.
  YambGame game = TableWith({{1, 2, 3, 4, 5}, 1, 3, types});
  // This cell belongs to player 2, whose turn is about to begin. It gives that player a total of 2
  // before the peer's write, and a cell that is already taken for the refused cases.
  WriteByHand(game, 2, {{CellOf(kFree, kOnes), 2}});
  game.BeginTurn(2);
  game.gYambThrow = 2;
  // Empties the effects left by the set-up, so that those found later come from the write under
  // test.
  game.TakeEffects();
  return game;
}

// The free Yamb of five 6s at that throw, the first two dice held.
PeerWrite FreeYambOfSixes() { return {2, 1, {6, 6, 6, 6, 6, 1}, {1, 1, 0, 0, 0, 0}, CellOf(kFree, kYamb), 80}; }

// The write arrives with its own dice and holds, which replace the table's 1, 2, 3, 4, 5. A
// PeerWrite and the table's arrays count players from 0, while BeginTurn and WriteByHand count
// from 1: player 2 is index 1.
TEST(YambPeerWrite, AWriteThisTableCouldHaveMadeIsTaken) {
  YambGame game = PeerAtSecondThrow();
  EXPECT_EQ(game.TakePeerWrite(FreeYambOfSixes()), PeerWriteResult::Written);
  EXPECT_TRUE(game.gYambWritten[1][std::size_t(CellOf(kFree, kYamb))]);
  EXPECT_EQ(game.gYambValue[1][std::size_t(CellOf(kFree, kYamb))], 80);
  // The Ones from the set-up and this Yamb, which also explains the total of 2 + 80 = 82.
  EXPECT_EQ(game.gYambCellsWritten, 2);
  EXPECT_EQ(game.dice, (Dice{6, 6, 6, 6, 6, 1}));
  EXPECT_EQ(game.held, (std::array<std::uint8_t, kMaxDice>{1, 1, 0, 0, 0, 0}));
  EXPECT_TRUE(game.wroteThisTurn);
  EXPECT_EQ(game.playerTotal[1], 82);
}

struct AcceptedCase {
  const char* what;
  // May alter the table as well as the write, since some cases need both to agree.
  std::function<void(YambGame&, PeerWrite&)> change;
  int value;  // stored
};

TEST(YambPeerWrite, TheWritesItTakes) {
  const AcceptedCase cases[] = {
      {"a 0 for any cell it may write", [](YambGame&, PeerWrite& w) { w.value = 0; }, 0},
      {"a 0 the dice do not make", [](YambGame&, PeerWrite& w) { w.cell = CellOf(kFree, kFull), w.value = 0; }, 0},
      {"an announced-column cell before the announcement arrived",
       [](YambGame&, PeerWrite& w) { w.cell = CellOf(kAnnounced, kYamb); }, 80},
      {"the announced cell", [](YambGame& g, PeerWrite& w) {
         g.announcedCell = CellOf(kAnnounced, kYamb);
         w.cell = g.announcedCell;
       }, 80},
      {"an unannounced cell written 0 at its last throw", [](YambGame& g, PeerWrite& w) {
         g.gYambThrow = 3;
         // The throw is moved on in the table and in the write together, because a write from an
         // earlier throw than the table's is refused.
         w.throwNumber = 3;
         w.cell = CellOf(kAnnounced, kPoker);
         w.value = 0;
       }, 0},
      {"five dice: the sixth die's face is not in play", [](YambGame&, PeerWrite& w) { w.faces[5] = 9; }, 80},
      {"six dice: all six count", [](YambGame& g, PeerWrite& w) {
         // With six dice the last face counts: five 6s and a 1 make a Max of 31. With five dice
         // the same place may even hold 9, as the case before shows.
         g.SetDice(6, false);
         w.faces[5] = 1;
         w.cell = CellOf(kFree, kMax);
         w.value = 31;
       }, 31},
  };
  for (const AcceptedCase& c : cases) {
    YambGame game = PeerAtSecondThrow();
    PeerWrite write = FreeYambOfSixes();
    c.change(game, write);
    // Judging must leave no trace. Had it recorded the write, TakePeerWrite below would answer
    // Repeated.
    EXPECT_EQ(game.JudgePeerWrite(write), PeerWriteResult::Written) << c.what;
    EXPECT_EQ(game.TakePeerWrite(write), PeerWriteResult::Written) << c.what;
    EXPECT_EQ(game.gYambValue[1][std::size_t(write.cell)], c.value) << c.what;
  }
}

struct RefusedCase {
  const char* what;
  std::function<void(YambGame&, PeerWrite&)> change;
};

// Each case starts from a write that would be taken and spoils it in one respect. The value must
// fit the faces sent: five 5s make a Yamb of 75, so 80 is refused. The sixth die's hold must be 0
// or 1 even with five dice, although its face is then ignored.
TEST(YambPeerWrite, AnyOtherWriteStopsTheGameWithTheTableUnchanged) {
  const RefusedCase cases[] = {
      {"the wrong player", [](YambGame&, PeerWrite& w) { w.player = 0; }},
      {"a player beyond the game", [](YambGame&, PeerWrite& w) { w.player = 4; }},
      {"cell 52", [](YambGame&, PeerWrite& w) { w.cell = 52; }},
      {"a cell below 0", [](YambGame&, PeerWrite& w) { w.cell = -1; }},
      {"a written cell", [](YambGame&, PeerWrite& w) { w.cell = CellOf(kFree, kOnes), w.value = 0; }},
      {"a cell not yet in turn", [](YambGame&, PeerWrite& w) { w.cell = CellOf(kTopDown, kTwos), w.value = 0; }},
      {"a row out of play", [](YambGame& g, PeerWrite&) {
         g.rowInPlay[kYamb] = false;
         // The row leaves play only when the options are applied; the Yamb cell in the write is
         // then no longer writable.
         g.ApplyTableOptions();
       }},
      {"face 0", [](YambGame&, PeerWrite& w) { w.faces[2] = 0; }},
      {"face 7", [](YambGame&, PeerWrite& w) { w.faces[4] = 7; }},
      {"six dice: the sixth die's face 0", [](YambGame& g, PeerWrite& w) {
         g.SetDice(6, true);
         w.faces[5] = 0;
       }},
      {"held 2", [](YambGame&, PeerWrite& w) { w.held[1] = 2; }},
      {"held -1 on the sixth die", [](YambGame&, PeerWrite& w) { w.held[5] = -1; }},
      {"throw 5", [](YambGame&, PeerWrite& w) { w.throwNumber = 5; }},
      {"an earlier throw than the last roll's", [](YambGame&, PeerWrite& w) { w.throwNumber = 1; }},
      {"before any roll of the game", [](YambGame& g, PeerWrite& w) {
         // Table and write agree on throw 0, so comparing the two would not refuse it: a write
         // needs a roll before it.
         g.gYambThrow = 0;
         w.throwNumber = 0;
       }},
      // A 0 passes the value rule, so only the announcement stops these.
      {"another cell after an announcement", [](YambGame& g, PeerWrite& w) {
         g.announcedCell = CellOf(kAnnounced, kYamb);
         w.value = 0;
       }},
      {"an announced-column cell after another's announcement", [](YambGame& g, PeerWrite& w) {
         // Here the cell is in the announced column and still not the one announced. Without an
         // announcement on the table the same cell is accepted.
         g.announcedCell = CellOf(kAnnounced, kPoker);
         w.cell = CellOf(kAnnounced, kYamb);
         w.value = 0;
       }},
      {"a value neither 0 nor the dice's", [](YambGame&, PeerWrite& w) { w.value = 79; }},
      {"a value of other dice", [](YambGame&, PeerWrite& w) { w.faces = {5, 5, 5, 5, 5, 0}; }},
      {"a negative value", [](YambGame&, PeerWrite& w) { w.value = -80; }},
      {"a second write in the turn", [](YambGame& g, PeerWrite&) { g.wroteThisTurn = true; }},
  };
  for (const RefusedCase& c : cases) {
    YambGame game = PeerAtSecondThrow();
    PeerWrite write = FreeYambOfSixes();
    c.change(game, write);
    // Some changes may leave effects of their own. They are taken out, and the snapshot made,
    // after the change, so that the checks below see just what the refused write did.
    game.TakeEffects();
    const Snapshot before = Of(game);
    EXPECT_EQ(game.JudgePeerWrite(write), PeerWriteResult::Stop) << c.what;
    EXPECT_EQ(game.TakePeerWrite(write), PeerWriteResult::Stop) << c.what;
    EXPECT_TRUE(Of(game) == before) << c.what;
    EXPECT_TRUE(game.TakeEffects().empty()) << c.what;
  }
}

// A write equal to the last one taken is harmless and changes nothing; a different one in the same
// turn stops the game.
TEST(YambPeerWrite, TheLastWriteOnceMoreIsIgnoredAndAnotherAfterItStops) {
  YambGame game = PeerAtSecondThrow();
  const PeerWrite write = FreeYambOfSixes();
  ASSERT_EQ(game.TakePeerWrite(write), PeerWriteResult::Written);
  const Snapshot after = Of(game);
  EXPECT_EQ(game.TakePeerWrite(write), PeerWriteResult::Repeated);
  EXPECT_TRUE(Of(game) == after);
  PeerWrite other = write;
  other.cell = CellOf(kFree, kPoker);
  // The right value for four 6s, 24 + 40, in a cell still open. The write is refused because the
  // turn already has one.
  other.value = 64;
  EXPECT_EQ(game.TakePeerWrite(other), PeerWriteResult::Stop);
  EXPECT_TRUE(Of(game) == after);
  // Still a repeat when it comes again after the next player's turn has begun.
  game.BeginTurn(1);
  // Player 1 is now on turn, so judged as a new write this would be refused for its player. The
  // comparison with the last write has to come before that check.
  EXPECT_EQ(game.TakePeerWrite(write), PeerWriteResult::Repeated);
  // A new game forgets it.
  game.PrepareNewGame();
  // With the last write forgotten, the same message is judged like a new one, and the fresh game
  // has had no roll that it could belong to.
  EXPECT_EQ(game.TakePeerWrite(write), PeerWriteResult::Stop);
}

// The second player is a computer here. Its held dice are shown as they were sent, five of them,
// and not worked out again on this side.
TEST(YambPeerWrite, APeerComputersWriteShowsTheDiceThatMadeIt) {
  YambGame game = PeerAtSecondThrow("HC");
  PeerWrite write = FreeYambOfSixes();
  write.held = {1, 1, 1, 1, 1, 0};
  ASSERT_EQ(game.TakePeerWrite(write), PeerWriteResult::Written);
  EXPECT_EQ(game.held, (std::array<std::uint8_t, kMaxDice>{1, 1, 1, 1, 1, 0}));
}

TEST(YambPeerWrite, ThePeersLastWriteEndsTheGame) {
  YambGame game = PeerAtSecondThrow();
  game.columnChoice = {false, false, true, false};
  // Leaves one cell for each of the two players, the free Yamb, so that two writes fill the table.
  game.rowInPlay.fill(false);
  game.rowInPlay[kYamb] = true;
  // The set-up counted player 2's free Ones, which is now out of play. Left in, it would make the
  // count one too high for the two cells that remain.
  game.gYambCellsWritten = 0;
  game.ApplyTableOptions();
  // Player 1's cell is filled first, so the peer's write is the last one of the game.
  WriteByHand(game, 1, {{CellOf(kFree, kYamb), 50}});
  ASSERT_EQ(game.TakePeerWrite(FreeYambOfSixes()), PeerWriteResult::Written);
  EXPECT_TRUE(game.gameOver);
}

}  // namespace

}  // namespace yamb
