// Druvo Yamb's turns as the window plays them: the first Roll, passing and writing, holding,
// announcing, forced writes, the computer's automatic throws and turns, the options and
// headers, and what the other programs send (rolls, options, lobby), each checked whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/yamb/yamb/yamb_turns.h"
#include "tests/games/yamb/yamb_test_tables.h"

namespace yamb {

namespace {

// Plays YambTurns without a window and reads a Beep among the returned effects as a refusal. Table
// seats the players, picks the dice and starts a new game; its Roll then follows the whole chain
// of throws. Throws are random, so a test that needs a certain score overwrites the dice after
// rolling. Client continues from Table with a host's first roll already taken, and the network
// tests compare the PeerTaken answer with what changed in the game.
bool Beeps(const shell::Effects& effects) {
  return std::any_of(effects.begin(), effects.end(), [](const shell::Effect& e) { return e.kind == shell::Effect::Kind::Beep; });
}

struct Table {
  // One letter seats one player, so "CCH" is two computers and a person. Item 0 means five dice
  // and three throws.
  explicit Table(const char* types, int item = 0) {
    turns.game.gYambPlayers = int(std::char_traits<char>::length(types));
    for (int i = 0; i < turns.game.gYambPlayers; ++i) turns.game.playerType[std::size_t(i)] = types[i];
    turns.gata(item);
    turns.NewGame();
  }
  // A press of Roll and every throw the computer then makes by itself.
  shell::Effects Roll() {
    // The effects of every throw in the chain are joined, so a Beep in a later throw is not lost
    // to the caller.
    YambTurns::Step step = turns.PressRoll(random, {});
    shell::Effects all = step.effects;
    while (step.again) {
      step = turns.NextThrow(random, {});
      all.insert(all.end(), step.effects.begin(), step.effects.end());
    }
    return all;
  }
  // Replaces the faces only; the throw number, the held dice and the player stay as the last Roll
  // left them.
  void Dice(const Dice& faces) { turns.game.dice = faces; }
  YambGame& g() { return turns.game; }

  YambTurns turns;
  shell::RandomSource random{7};
};

TEST(YambTurnsTest, TheFirstRollIsPlayerOnesFirstThrow) {
  Table t("HH");
  EXPECT_FALSE(t.turns.started);
  t.Roll();
  EXPECT_TRUE(t.turns.started);
  EXPECT_FALSE(t.turns.tableDefinable);
  EXPECT_EQ(t.g().gYambCurPlayer, 1);
  EXPECT_EQ(t.g().gYambThrow, 1);
}

TEST(YambTurnsTest, APersonWritesBeforeTheTurnPassesAndHoldsNothingAfter) {
  Table t("HH");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Beeps(t.Roll()));
  // Nothing has been written yet, so the fourth press can neither throw again nor pass the turn:
  // throw 3 of player 1 stays.
  EXPECT_TRUE(Beeps(t.Roll())) << "the last throw is used";
  EXPECT_EQ(t.g().gYambThrow, 3);
  EXPECT_EQ(t.g().gYambCurPlayer, 1);
  EXPECT_FALSE(Beeps(t.turns.ClickDie(0)));
  EXPECT_EQ(t.g().held[0], 1);
  t.Dice({6, 6, 6, 2, 1, 0});
  EXPECT_FALSE(Beeps(t.turns.ClickCell(CellOf(kFree, kSixes), 1, false)));
  EXPECT_TRUE(t.g().Written(CellOf(kFree, kSixes)));
  EXPECT_EQ(t.g().Value(CellOf(kFree, kSixes)), 18);
  EXPECT_TRUE(Beeps(t.turns.ClickDie(1)));
  // The dice show no five, so this write would be a zero. Ctrl is given to leave the one write a
  // turn as the reason for the refusal.
  EXPECT_TRUE(Beeps(t.turns.ClickCell(CellOf(kFree, kFives), 1, true))) << "one write a turn";
  t.Roll();
  EXPECT_EQ(t.g().gYambCurPlayer, 2);
  EXPECT_EQ(t.g().gYambThrow, 1);
}

TEST(YambTurnsTest, AnnouncingIsARightClickAtTheFirstThrow) {
  Table t("H");
  t.Roll();
  const int poker = CellOf(kAnnounced, kPoker);
  t.turns.ClickCell(poker, 2, false);
  EXPECT_EQ(t.g().announcedCell, poker);
  t.turns.ClickCell(poker, 2, false);
  EXPECT_EQ(t.g().announcedCell, kNoCell) << "withdrawn";
  // Each right click on the same cell toggles the announcement, so this third one sets it again
  // for the checks below.
  t.turns.ClickCell(poker, 2, false);
  EXPECT_TRUE(Beeps(t.turns.ClickCell(CellOf(kFree, kPoker), 2, false))) << "outside the announced column";
  // While Poker is announced, other cells are refused even with Ctrl, in the announced column as
  // well.
  for (const bool ctrl : {false, true}) {
    EXPECT_TRUE(Beeps(t.turns.ClickCell(CellOf(kFree, kSixes), 1, ctrl)));
    EXPECT_TRUE(Beeps(t.turns.ClickCell(CellOf(kAnnounced, kYamb), 1, ctrl)));
  }
  t.Roll();
  EXPECT_TRUE(Beeps(t.turns.ClickCell(CellOf(kAnnounced, kYamb), 2, false))) << "throw 2";
  EXPECT_EQ(t.g().announcedCell, poker);
}

TEST(YambTurnsTest, CtrlWritesTheDiceTrueValueOrNothing) {
  struct Case {
    int cell;
    Dice dice;
    int value;
  };
  // Ctrl accepts a zero but does not force one: five fours still give 5 * 4 + 50 = 70. The three
  // threes would be 9, but count 0 in the announced column without an announcement.
  const Case cases[] = {
      {CellOf(kFree, kYamb), {1, 2, 3, 4, 6, 0}, 0},
      {CellOf(kAnnounced, kThrees), {3, 3, 3, 1, 1, 0}, 0},  // not announced
      {CellOf(kFree, kYamb), {4, 4, 4, 4, 4, 0}, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    Table t("H");
    t.Roll();
    t.Dice(c.dice);
    EXPECT_FALSE(Beeps(t.turns.ClickCell(c.cell, 1, true)));
    EXPECT_TRUE(t.g().Written(c.cell));
    EXPECT_EQ(t.g().Value(c.cell), c.value);
  }
}

TEST(YambTurnsTest, AMaxOf15NeedsCtrlUnlessAnnounced) {
  const Dice fifteen{1, 2, 3, 4, 5, 0};
  Table t("H");
  t.Roll();
  // Fills the rows above Max, so that its turn has come in this column. Cells written by hand do
  // not use up the turn's one write.
  yamb_test::WriteByHand(t.g(), 1, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 5}});
  t.Dice(fifteen);
  const int max = CellOf(kTopDown, kMax);
  EXPECT_TRUE(Beeps(t.turns.ClickCell(max, 1, false)));
  EXPECT_FALSE(t.g().Written(max));
  EXPECT_FALSE(Beeps(t.turns.ClickCell(max, 1, true)));
  EXPECT_EQ(t.g().Value(max), 15);

  Table a("H");
  a.Roll();
  a.Dice(fifteen);
  const int announcedMax = CellOf(kAnnounced, kMax);
  a.turns.ClickCell(announcedMax, 2, false);
  EXPECT_FALSE(Beeps(a.turns.ClickCell(announcedMax, 1, false)));
  EXPECT_EQ(a.g().Value(announcedMax), 15);
}

TEST(YambTurnsTest, AutoNextPlaysTheComputersUpToThePersonsFirstThrow) {
  Table t("CCH");
  t.turns.autoNext = true;
  t.Roll();
  // One press plays both computers' turns, one cell each, and stops once the person's first throw
  // is made.
  EXPECT_EQ(t.g().gYambCurPlayer, 3);
  EXPECT_EQ(t.g().gYambThrow, 1);
  EXPECT_EQ(t.g().gYambCellsWritten, 2);

  Table alone("CCH");
  // With autoThrow alone the chain ends after each computer's write, and the next player needs
  // another press.
  alone.turns.autoThrow = true;
  for (int player = 1; player <= 2; ++player) {
    alone.Roll();
    EXPECT_EQ(alone.g().gYambCurPlayer, player);
    EXPECT_TRUE(alone.g().wroteThisTurn) << "one press, one whole computer turn";
    EXPECT_EQ(alone.g().gYambCellsWritten, player);
  }
}

TEST(YambTurnsTest, ComputersPlayAWholeGameInEveryVariant) {
  for (int item = 0; item < 4; ++item) {
    SCOPED_TRACE(item);
    Table t("CC", item);
    t.turns.autoNext = true;
    t.Roll();
    EXPECT_TRUE(t.g().gameOver);
    // Two players fill all 4 * 13 = 52 cells each from a single press, so the chain must end by
    // itself at game over.
    EXPECT_EQ(t.g().gYambCellsWritten, 2 * kCells);
    EXPECT_TRUE(Beeps(t.Roll()));
  }
}

TEST(YambTurnsTest, TheDicesItemsSetTheDiceAndThrows) {
  struct Case {
    int item, lastDie, throws;
  };
  // lastDie is an index, so 4 means five dice and 5 means six. Items 1 and 3 are the variants with
  // one throw more.
  for (const Case c : {Case{0, 4, 3}, Case{1, 4, 4}, Case{2, 5, 2}, Case{3, 5, 3}}) {
    YambTurns turns;
    turns.gata(c.item);
    EXPECT_EQ(turns.game.lastDie, c.lastDie) << c.item;
    EXPECT_EQ(turns.game.throwsPerTurn, c.throws) << c.item;
  }
}

TEST(YambTurnsTest, TheHeadersDefineTheTableOnlyBeforeTheGame) {
  Table t("H");
  for (int c = 1; c < kColumns; ++c) t.turns.ClickColumnHeader(c);
  EXPECT_EQ(t.g().CellsInPlay(), kRows);
  t.turns.ClickColumnHeader(0);
  EXPECT_EQ(t.g().CellsInPlay(), kCells) << "the only column switched off brings all four back";
  EXPECT_TRUE(Beeps(t.turns.ClickRowHeader(13))) << "Sum 1";
  EXPECT_EQ(t.g().rowsInPlay, kRows);
  // Unlike the columns, the rows do not come back when the last one is switched off. The table may
  // be left empty, and then Roll refuses to start.
  for (int r = 0; r < kRows; ++r) t.turns.ClickRowHeader(r);
  EXPECT_EQ(t.g().rowsInPlay, 0);
  EXPECT_TRUE(Beeps(t.Roll())) << "no row in play";
  EXPECT_FALSE(t.turns.started);
  t.turns.ClickRowHeader(kYamb);
  t.Roll();
  EXPECT_TRUE(Beeps(t.turns.ClickRowHeader(kOnes)));
  EXPECT_TRUE(Beeps(t.turns.ClickColumnHeader(0)));
  EXPECT_EQ(t.g().rowsInPlay, 1);
}

TEST(YambTurnsTest, NamesAreCleanedWhereverTheyComeFrom) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // Quotes, commas, bars and control characters are dropped, spaces stay, and an empty result
  // becomes the fallback. The limit of 20 counts characters, not bytes: the Croatian letters take
  // two bytes each in UTF-8, yet 20 characters are kept.
  const Case cases[] = {
      {"Ana", "Ana"},
      {"  Ivo  ", "  Ivo  "},
      {"A\"n,a|\x01\x7f", "Ana"},
      {"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrst"},
      {"Čćžšđ Čćžšđ Čćžšđ Čćžšđ", "Čćžšđ Čćžšđ Čćžšđ Čć"},
      {"\"|,", "Player 3"},
      {"", "Player 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanPlayerName(c.typed, "Player 3"), c.kept) << c.typed;
}

TEST(YambTurnsTest, TheRankingListIsHighestFirst) {
  Table t("HHH");
  yamb_test::WriteByHand(t.g(), 2, {{CellOf(kFree, kSixes), 24}});
  yamb_test::WriteByHand(t.g(), 3, {{CellOf(kFree, kSixes), 12}});
  // Ranking gives seats counted from 0, while WriteByHand counts players from 1: player 2 with 24
  // points comes first as 1.
  const auto order = t.turns.Ranking();
  EXPECT_EQ(order[0], 1);
  EXPECT_EQ(order[1], 2);
  EXPECT_EQ(order[2], 0);
}

// A client's table of two persons at player 1's first throw, taken from the host's roll.
struct Client : Table {
  // The member roll is initialised before this body runs, so it can be taken here although it is
  // declared below.
  Client() : Table("HH") {
    EXPECT_EQ(turns.TakePeerRoll(roll), PeerTaken::Taken);
  }
  // In order: throw number, seat from 0, faces, held flags and the announced cell.
  PeerRoll roll{1, 0, {2, 3, 4, 5, 6, 1}, {}, kNoCell};
};

TEST(YambTurnsTest, APeersRollIsTakenOnlyAsTheNextThrow) {
  struct Case {
    const char* what;
    PeerRoll roll;
  };
  const Case ignored[] = {
      {"throw 3 after throw 1", {3, 0, {1, 1, 1, 1, 1, 1}, {}, kNoCell}},
      {"the wrong player", {2, 1, {1, 1, 1, 1, 1, 1}, {}, kNoCell}},
      {"face 0", {2, 0, {1, 0, 1, 1, 1, 1}, {}, kNoCell}},
      {"held 2", {2, 0, {1, 1, 1, 1, 1, 1}, {0, 2}, kNoCell}},
      {"a cell outside the announced column", {2, 0, {1, 1, 1, 1, 1, 1}, {}, 38}},
      {"throw 1 again", {1, 0, {1, 1, 1, 1, 1, 1}, {}, kNoCell}},
  };
  // A new Client for each case keeps one roll from affecting the next. An ignored roll must leave
  // both the throw and the dice as they were.
  for (const Case& c : ignored) {
    Client t;
    EXPECT_FALSE(t.turns.PeerRollFits(c.roll)) << c.what;
    EXPECT_EQ(t.turns.TakePeerRoll(c.roll), PeerTaken::Ignored) << c.what;
    EXPECT_EQ(t.g().gYambThrow, 1) << c.what;
    EXPECT_EQ(t.g().dice, t.roll.faces) << c.what;
  }
  Client t;
  // A cell announced after throw 1 travels with the roll of throw 2. A different cell sent with
  // throw 3 does not replace it, though that roll is taken.
  const PeerRoll next{2, 0, {1, 1, 1, 1, 1, 1}, {1, 1}, CellOf(kAnnounced, kFull)};
  EXPECT_TRUE(t.turns.PeerRollFits(next));
  EXPECT_EQ(t.g().gYambThrow, 1) << "judged, not taken";
  EXPECT_EQ(t.turns.TakePeerRoll(next), PeerTaken::Taken);
  EXPECT_EQ(t.g().announcedCell, CellOf(kAnnounced, kFull)) << "announced after throw 1";
  EXPECT_EQ(t.g().held[1], 1);
  EXPECT_EQ(t.turns.TakePeerRoll({3, 0, {1, 1, 1, 1, 1, 1}, {}, CellOf(kAnnounced, kYamb)}), PeerTaken::Taken);
  EXPECT_EQ(t.g().announcedCell, CellOf(kAnnounced, kFull)) << "it stays as known";

  Client first;
  EXPECT_EQ(first.turns.TakePeerRoll({2, 0, {1, 1, 1, 1, 1, 1}, {}, kNoCell}), PeerTaken::Taken);
  EXPECT_EQ(first.turns.TakePeerRoll({3, 0, {1, 1, 1, 1, 1, 1}, {}, CellOf(kAnnounced, kYamb)}), PeerTaken::Taken);
  EXPECT_EQ(first.g().announcedCell, kNoCell) << "too late to announce";
}

TEST(YambTurnsTest, TheHostsBadOptionsAndLobbyStopOrAreLeftOut) {
  Table t("HH");
  PeerOptions options;
  // A switch may be 0 or 1. The 2 stops the program, and not even the valid columns are applied.
  options.columns = {1, 2, 1, 1};
  EXPECT_EQ(t.turns.TakePeerOptions(options), PeerTaken::Stop);
  EXPECT_EQ(t.g().gYambColumnOn, (std::array<bool, kColumns>{true, true, true, true})) << "unchanged before the stop";

  Table lobby("HH");
  EXPECT_EQ(lobby.turns.TakeLobbyEntry(7, 2, "1 HAna"), PeerTaken::Ignored);
  EXPECT_FALSE(lobby.turns.stopped);
  // An entry is a number, a space, a type letter and a name. The unknown letter X becomes H and
  // the bar is dropped from the name. The seats are filled by ApplyLobbyPlayers.
  EXPECT_EQ(lobby.turns.TakeLobbyEntry(0, 2, "1 XA|na"), PeerTaken::Taken);
  EXPECT_EQ(lobby.turns.TakeLobbyEntry(1, 2, "2 CBot"), PeerTaken::Taken);
  lobby.turns.ApplyLobbyPlayers();
  EXPECT_EQ(lobby.g().playerType[0], 'H');
  EXPECT_EQ(lobby.turns.names[0], "Ana");
  EXPECT_EQ(lobby.g().playerType[1], 'C');
  EXPECT_EQ(lobby.turns.names[1], "Bot");
  EXPECT_EQ(lobby.turns.TakeLobbyEntry(0, 6, "1 HAna"), PeerTaken::Stop);

  Table good("HH");
  options = {};
  // Six dice have two throws, and the extra one makes three. One column without Min leaves 13 - 1
  // = 12 cells.
  options.fiveDice = 0;
  options.extraThrow = 1;
  options.columns = {0, 0, 1, 0};
  options.rowLeftOut[kMin] = 1;
  EXPECT_EQ(good.turns.TakePeerOptions(options), PeerTaken::Taken);
  EXPECT_EQ(good.g().throwsPerTurn, 3);
  EXPECT_EQ(good.g().DiceInPlay(), 6);
  EXPECT_EQ(good.g().CellsInPlay(), kRows - 1);
}

// A client shows the seat of a player who left as the computer's, found by its lobby name: never
// its own seat, and no seat when two hold that name or the name is nobody's.
TEST(YambTurnsTest, APlayerWhoLeftIsShownAsTheComputerBySeatName) {
  struct Case {
    const char* name;
    std::string typesAfter;
  };
  const Case cases[] = {
      {"Bo", "HHCH"},   // the one seat of that name
      {"Ana", "HHHH"},  // this program's own seat
      {"Cy", "HHHH"},   // two seats of that name
      {"B", "HHHH"},    // part of a name is no name
      {"Dan", "HHHH"},  // nobody's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table t("HHHH");
    int index = 0;
    for (const char* entry : {"1 HCy", "2 HAna", "3 HBo", "4 HCy"}) t.turns.TakeLobbyEntry(index++, 4, entry);
    t.turns.ApplyLobbyPlayers();
    t.turns.myPlayer = 1;
    // The result tells whether a seat was changed, so it is true just for the case whose types
    // differ from "HHHH".
    EXPECT_EQ(t.turns.MarkSeatLeft(c.name), c.typesAfter != "HHHH");
    EXPECT_EQ(std::string(t.g().playerType.begin(), t.g().playerType.begin() + 4), c.typesAfter);
  }
}

}  // namespace

}  // namespace yamb
