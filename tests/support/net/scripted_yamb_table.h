#pragma once
// A Yamb program's table for network tests: it keeps what the Yamb window keeps for the
// network (the throw, the dice, the announced and target cells, every player's values and
// filled cells, the options, the seat and the Roll button) and runs the window's steps for
// each entry point as the network play expects them, with a small table of its own: the
// cells of the columns and rows in play, each worth a simple sum of the dice. As the thrower
// it rolls and writes through its port, as the window does.
#include "net/yamb_net_port.h"
#include "net/yamb_net_side.h"
#include "shell/core/random.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>

namespace net_test {

class ScriptedYambTable final : public net::YambNetSide {
 public:
  static constexpr int kCells = 52;
  static constexpr int kRows = 13;
  static constexpr int kNoCell = 255;
  static constexpr int kPink = 16744703;
  static constexpr int kLightGreen = 8454016;

  struct State {
    int players = 1;
    int current = 1;      // 1 to the player count
    int throwNumber = 0;  // 0 before the first roll of a game
    int seat = 0;
    std::array<int, 6> faces{1, 1, 1, 1, 1, 1};
    std::array<int, 6> held{};
    int announced = kNoCell;
    int target = kNoCell;  // the computer's target cell
    bool writeDone = false;
    std::array<std::array<int, kCells>, 5> values{};
    std::array<std::array<bool, kCells>, 5> filled{};
    std::map<int, int> cellColours;  // the labels painted for an announced cell
    bool rollShown = false;
    bool viewMenus = false;
    bool menusLocked = false;  // "Reload configuration", the best results and "Test mode"
    bool sixDice = false;
    bool fourThrows = false;
    std::array<bool, 4> columns{true, true, true, true};
    std::array<bool, 14> rows{true, true, true, true, true, true, true, true, true, true, true, true, true, true};
    std::array<QString, 5> lobby{};
    std::array<QString, 5> names{};
    std::array<QChar, 5> types{};
    bool operator==(const State&) const = default;
  };

  State state;
  QStringList steps;  // the window steps run, in order ("ApplyTableOptions", "sound 13" ...)
  net::YambNetPort* port = nullptr;
  bool networkPlay = true;

  // The host's own start: its seat 0, the players, the options as it sends them.
  void StartAsHost(int players);
  // The options message the host sends for the table it plays.
  QString OptionsMessage() const;
  // As the thrower: one roll sent, the dice held as the script holds them.
  void Roll(shell::RandomSource& random);
  // As the thrower: the first free cell in play written and sent.
  void WriteFirstFree();
  bool Over() const;
  int Total(int player) const;  // player 1 to the player count
  int Winner() const;           // the first player with the highest total

  // --- net::YambNetSide
  bool NetworkPlayChecked() const override { return networkPlay; }
  bool NoGameRunning() const override { return Over(); }
  void SetNoGameRunning(bool) override {}
  net::YambThrowState currentThrow() const override;
  int writtenValue(int cell) const override;
  int PlayerCount() const override { return state.players; }
  bool SizeWindowForNetPanel(bool) override { return false; }
  void ResetForNewGame() override;
  void rollFromPeer(const net::YambThrowMessage& roll) override;
  void writeFromPeer(const net::YambThrowMessage& write) override;
  void optionsFromPeer(const net::YambOptionsMessage& options) override;
  void lobbyEntryFromPeer(int seat, int index, int count, const QString& entry) override;
  void brig_Click(int index) override;
  void ApplyLobbyPlayers() override;
  void UpdatePlayerMenus() override { steps.append("UpdatePlayerMenus"); }
  void UpdateRankingList() override { steps.append("UpdateRankingList"); }
  void DirectRoleChosen(bool host) override { steps.append(host ? "Check1(host)" : "Check1(client)"); }
  QString OptionsCommand() const override { return OptionsMessage(); }
  // The host's start: its menus closed and Roll for seat 0.
  void LobbyApproved(int /*seat*/) override {
    steps.append("LobbyApproved");
    state.menusLocked = true;
    ShowRollForNext();
  }

 private:
  bool InPlay(int cell) const;
  int ValueOf(int cell) const;
  int DiceInPlay() const { return state.sixDice ? 6 : 5; }
  // The dice and the turn as a message set them.
  void TakeTurn(const net::YambThrowMessage& m);
  bool WithOthers() const;
  void ShowRollForNext();
  bool WriteCell(int cell, int value);
};

}  // namespace net_test
