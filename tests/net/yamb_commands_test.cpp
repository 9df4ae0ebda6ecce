// The Yamb commands read through their catalogue: rolls and writes round trip for five and
// six dice, every field out of its range or unreadable leaves the table as it was, and the
// steps a receiver runs for rolls, writes, lobby entries and options.
#include "net/yamb_commands.h"
#include "net/yamb_socket_port.h"
#include "support/net/scripted_yamb_table.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"
#include "support/shell_state.h"  // prints texts in failures
#include "support/window_test.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using net_test::ScriptedYambTable;

// Leaves the part that the field readers take: the tag is cut from the front and the closing "|"
// from the end. Neither is checked, so the message must have both.
QString FieldsOf(const QString& message, const char* tag) { return message.mid(qstrlen(tag)).chopped(1); }

// A program's port as a client of the direct host, or on the game server; the host is its
// source 1 (direct) or 0 (game server).
class Receiver : public net::YambSocketPort {
 public:
  explicit Receiver(net::YambNetSide& side) : YambSocketPort(side) {}
  int greetings = 0;
  QStringList lobbyPlayers;
  void FromHost(const QString& text) { DispatchPeerMessages(connection().netMode == 2 ? 0 : 1, text); }
  // Counts the greeting instead of sounding it, so tests that use this port need no audio sink.
  void PlayGreeting() override { ++greetings; }
  void AddLobbyPlayer(int seat, const QString& entry) override {
    lobbyPlayers.append(QString::number(seat) + ":" + entry);
  }
};

// A scripted table and its port, each pointing at the other. The port is built with a reference to
// the table, so the table must be declared first; the table gets its pointer back in the
// constructor body, when both exist. A copy would still point into the original.
struct Program {
  explicit Program(int players, int seat = 1) {
    table.state.players = players;
    table.state.seat = seat;
    table.port = &port;
    port.setStatus({net::ConnectionStatus::Kind::Connected, players});
  }
  ScriptedYambTable table;
  Receiver port{table};
};

TEST(YambCommandsTest, RollsAndWritesRoundTripWithAllSixDice) {
  struct Case {
    // The dice count players from 1, and so do these rows; the message that is read back counts
    // from 0.
    net::YambThrowState dice;
    bool write;
    // Holds the cell of a write or the announced cell of a roll, where 255 means that nothing is
    // announced.
    int cellOrAnnounced;
    int value;
  };
  const Case cases[] = {
      {{1, 1, {3, 4, 4, 6, 1, 1}, {0, 0, 0, 0, 0, 0}}, false, 255, 0},  // five dice: the sixth still travels
      {{3, 3, {6, 6, 6, 6, 6, 2}, {1, 1, 1, 1, 1, 0}}, false, 41, 0},
      {{2, 2, {1, 2, 3, 4, 5, 6}, {0, 1, 0, 1, 0, 1}}, true, 5, 23},      // six dice
      {{4, 5, {2, 2, 3, 3, 1, 4}, {0, 0, 0, 0, 0, 0}}, true, 51, -7},     // a negative value
      {{1, 1, {5, 5, 5, 5, 5, 5}, {1, 1, 1, 1, 1, 1}}, true, 0, -125},
      {{3, 4, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}}, true, 12, 0},
  };
  for (const Case& c : cases) {
    const QString message = c.write ? net::YambWriteMessage(c.dice, c.cellOrAnnounced, c.value)
                                    : net::YambRollMessage(c.dice, c.cellOrAnnounced);
    SCOPED_TRACE(message.toStdString());
    // The 11 are the tag and the 15 are throw, kind, player and six pairs of face and held. A
    // write adds two cell digits, a sign and three value digits; a roll adds three digits for the
    // announced cell. The last 1 is the closing "|".
    EXPECT_EQ(message.size(), c.write ? 11 + 15 + 6 + 1 : 11 + 15 + 3 + 1);
    // The value is padded to three digits after its sign, so -7 must travel as "-007".
    if (c.value < 0) EXPECT_TRUE(message.contains("-" + QString::number(-c.value).rightJustified(3, u'0')));
    // The 5 is the number of players, which lets the row with player 5 through as index 4.
    const auto read = net::ReadYambThrow(FieldsOf(message, net::kYambThrowTag), 5);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->write, c.write);
    const net::YambThrowMessage& m = read->message;
    EXPECT_EQ(m.throwNumber, c.dice.throwNumber);
    EXPECT_EQ(m.playerIndex, c.dice.currentPlayer - 1);
    EXPECT_EQ(m.faces, c.dice.faces);
    EXPECT_EQ(m.held, c.dice.held);
    EXPECT_EQ(c.write ? m.cell : m.announcedCell, c.cellOrAnnounced);
    if (c.write) EXPECT_EQ(m.value, c.value);
  }
}

// Every command here has one field wrong and is ignored whole, or names no entry (index 9)
// and only counts: the table stays as it was.
TEST(YambCommandsTest, ACommandWithAFieldOutOfRangeOrUnreadableChangesNothing) {
  // The literals are split into tag, throw-kind-player, dice and the rest; the compiler joins
  // them. The player digit counts from 0, so 2 is already too high in a game of two.
  const char* const commands[] = {
      ":sys1KC4920" "102" "111111111111" "255",      // player 2 of two players
      ":sys1KC4920" "109" "111111111111" "255",      // player 9
      ":sys1KC4920" "011" "111111111111" "255",      // throw 0
      ":sys1KC4920" "511" "111111111111" "255",      // throw 5
      ":sys1KC4920" "101" "010101010101" "255",      // face 0
      ":sys1KC4920" "101" "111171111111" "255",      // face 7
      ":sys1KC4920" "101" "121111111111" "255",      // held 2
      ":sys1KC4920" "101" "111111111111" "052",      // announced 52
      ":sys1KC4920" "101" "111111111111" "254",
      ":sys1KC4920" "101" "111111111111" "25",       // announced cut short
      ":sys1KC4920" "121" "111111111111" "255",      // kind 2
      ":sys1KC4920" "111" "111111111111" "52+005",   // cell 52
      ":sys1KC4920" "111" "111111111111" "05*005",   // no sign
      ":sys1KC4920" "111" "111111111111" "05+0x5",   // a letter in the value
      ":sys1KC4920" "111" "111111111111" "05-05",    // the value cut short
      ":sys1KC4920" "1a1" "111111111111" "255",      // a letter for the kind
      ":sys1KC4920" "1 1" "111111111111" "255",
      ":sys1KC4920" "10",
      ":sys1KC4920",
      ":sys16358" "193" "3 HAna",                    // no entry: only counted
      ":sys16358" "153" "3 HAna",                    // entry 5
      ":sys16358" "503" "3 HAna",                    // seat 5
      ":sys16358" "130" "3 HAna",                    // no players
      ":sys16358" "136" "3 HAna",                    // six players
      ":sys16358" "1x3" "3 HAna",
      ":sys16358" "13",
      ":sys1SP70" "11" "1111" "1111111111111x",      // a letter in a row digit
      ":sys1SP70" "12" "1111" "11111111111111",      // a flag of 2
      ":sys1SP70" "11" "1111" "1111111111111",       // a row short
  };
  for (const char* command : commands) {
    SCOPED_TRACE(command);
    Program program(2);
    // A target other than 255 makes a wrongly accepted first throw visible, since such a throw
    // would clear it.
    program.table.state.target = 17;
    const ScriptedYambTable::State before = program.table.state;
    program.port.FromHost(QString(command) + "|");
    EXPECT_EQ(program.table.state, before);
    EXPECT_EQ(program.table.steps, QStringList{});
    EXPECT_TRUE(program.port.chatLines().isEmpty());
  }
}

TEST(YambCommandsTest, TheCountAndTheEntriesAreReadAsTheyMayStand) {
  // Only the counts 1 to 5 are read; a value outside them, a letter or an empty field gives no
  // count.
  const std::pair<const char*, std::optional<int>> counts[] = {
      {"1", 1}, {"5", 5}, {"0", std::nullopt}, {"6", std::nullopt}, {"x", std::nullopt}, {"", std::nullopt}};
  for (const auto& [fields, count] : counts) EXPECT_EQ(net::ReadYambCount(fields), count) << fields;
  const std::pair<const char*, const char*> entries[] = {
      {"", ""},
      {"1 HAna", "1 HAna"},
      {"4 CBo Ban", "4 CBo Ban"},
      {"2 XBo", "2 HBo"},           // any letter but C is a person
      {"3 C", "3 CPlayer"},         // a name cleaned to nothing
      {"x1 H<b>A|:b", "1 H<b>Ab"},  // "|" and ":" never stay; the text is shown as plain text
  };
  for (const auto& [entry, cleaned] : entries) EXPECT_EQ(net::CleanLobbyEntry(entry), cleaned) << entry;
}

TEST(YambCommandsTest, ARollAtThrowOneClearsTheTargetAndAnAnnouncedCellIsColoured) {
  Program program(3);
  ScriptedYambTable& table = program.table;
  table.state.target = 17;
  // Index 1 is the player who rolls in the messages below. Its cell 20 is filled and its cell 41
  // is not, which is why the two announcements end in different colours.
  table.state.filled[1][20] = true;
  // Throw 2, kind 0 for a roll, player index 1. The dice digits go in pairs of face and held, so
  // "314161213141" is 3, 4, 6, 2, 3, 4 with every die held. Nothing is announced.
  program.port.FromHost(":sys1KC4920" "201" "314161213141" "255|");
  EXPECT_EQ(table.state.target, 17) << "only the first throw clears it";
  EXPECT_EQ(table.state.throwNumber, 2);
  EXPECT_EQ(table.state.current, 2);
  EXPECT_TRUE(table.state.viewMenus);
  program.port.FromHost(":sys1KC4920" "101" "314161213141" "041|");
  // 255 stands for no target cell.
  EXPECT_EQ(table.state.target, 255);
  EXPECT_EQ(table.state.faces, (std::array<int, 6>{3, 4, 6, 2, 3, 4}));
  EXPECT_EQ(table.state.held, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
  program.port.FromHost(":sys1KC4920" "201" "314161213141" "020|");
  EXPECT_EQ(table.state.cellColours, (std::map<int, int>{{41, ScriptedYambTable::kPink}, {20, ScriptedYambTable::kLightGreen}}));
  // Three rolls, each redrawing the dice before sound 13. ApplyTableOptions belongs to the middle
  // one, the throw-one roll, as the other two are both second throws and run the same steps.
  EXPECT_EQ(table.steps, (QStringList{"RedrawDice", "sound 13", "ApplyTableOptions", "RedrawDice", "sound 13",
                                      "RedrawDice", "sound 13"}));
}

// Player 2 of three writes: only the program of seat 2 (player 3) gets the Roll button.
TEST(YambCommandsTest, AWritePassesTheRollButtonToTheNextPlayersProgramOnly) {
  // Throw 3, kind 1 for a write, player index 1, then cell 07 and the value -011, which is stored
  // as -11.
  const QString write = ":sys1KC4920" "311" "615160514161" "07-011|";
  for (int seat = 0; seat < 3; ++seat) {
    SCOPED_TRACE(seat);
    Program program(3, seat);
    // Each program starts with the button shown, so the write has to hide it for seats 0 and 1 and
    // not merely leave it alone.
    program.table.state.rollShown = true;
    program.port.FromHost(write);
    EXPECT_EQ(program.table.state.rollShown, seat == 2);
    EXPECT_TRUE(program.table.state.filled[1][7]);
    EXPECT_EQ(program.table.state.values[1][7], -11);
    const ScriptedYambTable::State written = program.table.state;
    program.port.FromHost(write);
    EXPECT_EQ(program.table.state, written) << "the same write again changes nothing";
  }
}

TEST(YambCommandsTest, FiveLobbyEntriesSetTheSeatThePlayersAndTheCount) {
  // The starting seat and player count differ from those in the entries, so both must come from
  // the messages.
  Program program(5, 0);
  // The third name carries a command's text. Without its colon it stays part of the name and
  // starts no new game.
  const char* entries[] = {"1 HAna", "2 CMarko", "3 Qivo:sys114120", "", ""};
  for (int index = 0; index < 5; ++index) {
    // Checked before each delivery, the fifth included: the closing steps must wait until all five
    // entries are in.
    EXPECT_EQ(program.table.steps.contains("brig_Click(2)"), false);
    // The digits after the tag are the receiver's seat, the entry's index and the number of
    // players, so "213" is seat 2, entry 1, three players.
    program.port.FromHost(":sys16358" "2" + QString::number(index) + "3" + entries[index] + "|");
  }
  const ScriptedYambTable::State& s = program.table.state;
  EXPECT_EQ(s.seat, 2);
  EXPECT_EQ(s.players, 3);
  EXPECT_EQ(s.current, 3) << "seat 0 throws first";
  EXPECT_EQ(s.lobby, (std::array<QString, 5>{"1 HAna", "2 CMarko", "3 Hivosys114120", "", ""}));
  EXPECT_EQ(s.names[2], "ivosys114120");
  EXPECT_EQ(s.types[2], u'H') << "a type letter other than C is a person";
  EXPECT_FALSE(s.rollShown);
  // Skips the first five recorded steps; the rest is the closing sequence in its order.
  EXPECT_EQ(program.table.steps.mid(5),
            (QStringList{"brig_Click(2)", "ApplyLobbyPlayers", "UpdatePlayerMenus", "UpdateRankingList"}));
  EXPECT_EQ(program.port.greetings, 0) << "only a game-server client is greeted";
}

// The game-server host sends s = position, i = the player there (9 for none): each program
// takes its seat from its own player's entry, and a position without one only counts.
TEST(YambCommandsTest, OnTheGameServerTheFifthEntryGreetsTheClientOnceUntilItLeaves) {
  Program program(1, 0);
  // Connected to the game server, with the others present, and not as the host.
  program.port.setGameServerState(true, true, false);
  program.port.setServerPlayerNumber(2);
  // Positions and players are crossed on purpose: this program is player 2, index 1 on the wire,
  // and sits at position 0. The seat is checked before the fifth entry, since it comes from the
  // player's own entry and not from the end of the set.
  const auto deliver = [&] {
    program.port.FromHost(":sys16358" "012" "2 HBlue|");  // player 2 sits at position 0
    program.port.FromHost(":sys16358" "102" "1 HServer|");
    program.port.FromHost(":sys16358" "292" "|");
    program.port.FromHost(":sys16358" "392" "|");
    EXPECT_EQ(program.table.state.seat, 0);
    program.port.FromHost(":sys16358" "492" "|");
  };
  deliver();
  EXPECT_EQ(program.table.state.players, 2);
  // The lobby is ordered by player index, not by position or arrival, so "1 HServer" stands first
  // although it came second.
  EXPECT_EQ(program.table.state.lobby, (std::array<QString, 5>{"1 HServer", "2 HBlue", "", "", ""}));
  EXPECT_EQ(program.port.greetings, 1);
  EXPECT_EQ(program.port.chatLines(), QStringList{"* Play."});
  EXPECT_TRUE(program.table.steps.contains("Check1(client)"));
  // The same five entries again must bring neither a second greeting nor a second chat line.
  deliver();
  EXPECT_EQ(program.port.greetings, 1);
  EXPECT_EQ(program.port.chatLines(), QStringList{"* Play."});
  // Leaves the server and joins again, after which a full set of entries greets once more.
  program.port.setGameServerState(false, false, false);
  program.port.setGameServerState(true, true, false);
  program.port.setServerPlayerNumber(2);
  deliver();
  EXPECT_EQ(program.port.greetings, 2) << "greeted again after a disconnect";
}

// The greeting's sound yields to input as it starts, so it plays from the event loop once the
// batch has been taken to its end.
TEST(YambCommandsTest, TheGreetingSoundPlaysAfterTheBatch) {
  shell::LoadPackSounds();
  // The record is shared because the sink itself is handed over to the shell, while the test still
  // has to read what was played.
  auto sounds = std::make_shared<shell_test::SoundRecord>();
  shell::SetPackAudioSink(std::make_unique<shell_test::RecordingSink>(sounds));
  const bool soundWasOn = shell::gSoundOn;
  shell::gSoundOn = true;
  ScriptedYambTable table;
  // A plain port, not Receiver, whose override would count the greeting and play nothing.
  net::YambSocketPort port(table);
  table.port = &port;
  port.setGameServerState(true, true, false);
  port.setServerPlayerNumber(2);
  // All five entries arrive in one delivery, so the greeting falls due while the batch is still
  // being handled.
  port.DeliverServerMessage(0, ":sys16358" "002" "1 HServer|:sys16358" "112" "2 HBlue|:sys16358" "292|"
                               ":sys16358" "392|:sys16358" "492|");
  EXPECT_TRUE(sounds->played.empty());
  // Runs the queued call that plays the sound.
  QCoreApplication::processEvents();
  EXPECT_EQ(sounds->played, std::vector<int>{14});
  // The sound switch and the sink are global, so both are put back for the tests that follow.
  shell::gSoundOn = soundWasOn;
  shell::SetPackAudioSink(nullptr);
}

TEST(YambCommandsTest, TheOptionsApplyDiceThrowsColumnsAndRowsAndLockTheMenus) {
  Program program(2);
  // Flags of 0 choose six dice and four throws; 1 chooses five and three, as the second message
  // shows. Then come four column flags and fourteen row flags, where the zeros turn off rows 2 and
  // 13.
  program.port.FromHost(":sys1SP70" "00" "1010" "11011111111110" "|");
  // A reference, so the checks after the second message see the new state.
  const ScriptedYambTable::State& s = program.table.state;
  EXPECT_TRUE(s.sixDice);
  EXPECT_TRUE(s.fourThrows);
  EXPECT_EQ(s.columns, (std::array<bool, 4>{true, false, true, false}));
  EXPECT_FALSE(s.rows[2]);
  EXPECT_FALSE(s.rows[13]);
  EXPECT_TRUE(s.rows[12]);
  EXPECT_TRUE(s.menusLocked);
  EXPECT_EQ(program.table.steps, (QStringList{"ApplyDiceOptions", "ApplyTableOptions"}));
  program.port.FromHost(":sys1SP70" "11" "1111" "11111111111111" "|");
  EXPECT_FALSE(s.sixDice);
  EXPECT_FALSE(s.fourThrows);
}

TEST(YambCommandsTest, ANewGameAndTheOptionsComeOnlyFromTheHost) {
  Program program(2);
  program.port.setHost(true);
  // Both commands come to a host from source 2, a client, and neither may run a step.
  program.port.DispatchPeerMessages(2, ":sys114120|:sys1SP70" "00" "1010" "11011111111110" "|");
  EXPECT_TRUE(program.table.steps.isEmpty());
  // The same program as a client does take the new game when it comes from its host.
  program.port.setHost(false);
  program.port.FromHost(":sys114120|");
  EXPECT_EQ(program.table.steps, QStringList{"ResetForNewGame"});
}

// Whatever arrives, the side meets only values inside their ranges.
TEST(YambCommandsTest, AFuzzTableOfCommandsGivesOnlyValuesInRange) {
  const char* const tags[] = {":sys1KC4920", ":sys16358", ":sys1SP70", ":sys14398", ":sys13428", ":sys114120"};
  // The digits are repeated so that they outweigh the signs, separators, letters and the two odd
  // characters, one of them a zero.
  const QString alphabet = QStringLiteral("0123456789012345678901234567890+-|: aHCx") + QChar(0xE8) + QChar(0);
  // A fixed seed makes a failing run repeatable.
  shell::RandomSource random(95);
  // The checks sit in the callbacks, so they judge what the port passes on after reading and not
  // the raw text.
  class Checking final : public net::YambNetSide {
   public:
    // Counts the rolls, writes, options, lobby entries and new games that got through, to show
    // that the checks had something to test.
    int calls = 0;
    bool NetworkPlayChecked() const override { return true; }
    bool NoGameRunning() const override { return false; }
    void SetNoGameRunning(bool) override {}
    net::YambThrowState currentThrow() const override { return {}; }
    int writtenValue(int) const override { return 0; }
    // Sets the limit that Dice checks: player indexes 0 to 2.
    int PlayerCount() const override { return 3; }
    bool SizeWindowForNetPanel(bool) override { return false; }
    void ResetForNewGame() override { ++calls; }
    void rollFromPeer(const net::YambThrowMessage& m) override {
      Dice(m);
      // 0 to 51 are the cells, and 255 is no announcement.
      EXPECT_TRUE(m.announcedCell == 255 || (m.announcedCell >= 0 && m.announcedCell <= 51));
    }
    void writeFromPeer(const net::YambThrowMessage& m) override {
      Dice(m);
      EXPECT_TRUE(m.cell >= 0 && m.cell <= 51);
      // The widest range that a sign and three digits can hold.
      EXPECT_TRUE(m.value >= -999 && m.value <= 999);
    }
    void optionsFromPeer(const net::YambOptionsMessage& m) override {
      ++calls;
      EXPECT_TRUE(Flag(m.firstDiceFlag) && Flag(m.firstThrowFlag));
      for (int f : m.columns) EXPECT_TRUE(Flag(f));
      for (int f : m.rows) EXPECT_TRUE(Flag(f));
    }
    void lobbyEntryFromPeer(int seat, int index, int count, const QString& entry) override {
      ++calls;
      // An entry may come without a seat for this program, which is passed on as kNoSeat.
      EXPECT_TRUE(seat == net::kNoSeat || (seat >= 0 && seat <= 4));
      EXPECT_TRUE(index >= 0 && index <= 4);
      EXPECT_TRUE(count >= 1 && count <= 5);
      // Either character left in a name could be taken for the start or end of a command if the
      // entry were sent on.
      EXPECT_FALSE(entry.contains(u'|') || entry.contains(u':'));
    }
    void brig_Click(int index) override { EXPECT_TRUE(index >= 0 && index <= 4); }
    void ApplyLobbyPlayers() override {}
    void UpdatePlayerMenus() override {}
    void UpdateRankingList() override {}

   private:
    static bool Flag(int f) { return f == 0 || f == 1; }
    void Dice(const net::YambThrowMessage& m) {
      ++calls;
      EXPECT_TRUE(m.throwNumber >= 1 && m.throwNumber <= 4);
      EXPECT_TRUE(m.playerIndex >= 0 && m.playerIndex < 3);
      for (int f : m.faces) EXPECT_TRUE(f >= 1 && f <= 6);
      for (int h : m.held) EXPECT_TRUE(h == 0 || h == 1);
    }
  } side;
  Receiver port(side);
  for (int i = 0; i < 4000; ++i) {
    QString text = tags[random.below(6)];
    // After its tag a roll needs 18 characters, an options message 20 and a write 21. Every fourth
    // text may be longer than the others, so overlong commands are tried as well as short ones.
    const int length = random.below(i % 4 == 0 ? 40 : 24);
    for (int k = 0; k < length; ++k) {
      // Mostly digits, so that many commands come near to fitting.
      text += k < 3 || random.below(4) ? QChar(u'0' + random.below(i % 3 == 0 ? 10 : 7))
                                       : alphabet[random.below(alphabet.size())];
    }
    port.FromHost(text + "|");
    // Stops at the first text that breaks a check and prints it, as the checks in the callbacks do
    // not know which text they came from.
    if (HasFailure()) {
      ADD_FAILURE() << text.toStdString();
      return;
    }
  }
  // Without this the test would also pass if every command were ignored.
  EXPECT_GT(side.calls, 100) << "some of them fitted";
}

}  // namespace
