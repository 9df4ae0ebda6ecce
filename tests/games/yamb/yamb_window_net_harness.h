#pragma once
// Yamb windows as separate programs in one process, each with its own network stack on
// 127.0.0.1: direct play through each window's connection panel, or the pack's game server
// started as its own program. The harness clicks as the players do (the Network play menu,
// the panel's OK, Roll, a die, a cell) and waits on the event loop for what crosses the
// sockets. The lobby's start is sent at the message level: five entries and the options, as
// the host's lobby sends them.
#include "games/yamb/yamb/yamb_window.h"
#include "net/yamb_direct_port.h"
#include "shell/core/random.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace yamb_test {

// Runs the event loop until done() holds; false when the deadline passed first.
bool WaitFor(const std::function<bool()>& done, int deadlineMs = 20000);

// The first free cell the player may write now, kNoCell when none.
int FirstWritableCell(const yamb::YambGame& g);

// A lobby entry as the host sends it: "<number> <type letter><name>", empty for a free seat.
QString LobbyEntry(int seat, QChar type, const QString& name);

// tools/game_server as its own program on 127.0.0.1 and a free port.
class GameServerProgram {
 public:
  GameServerProgram();
  ~GameServerProgram();
  bool running() const { return !listUrl_.isEmpty(); }
  const QString& listUrl() const { return listUrl_; }

 private:
  QProcess process_;
  QString listUrl_;
};

class YambNetPrograms {
 public:
  // Needs the window's registration and a loopback network configuration in place.
  explicit YambNetPrograms(int count, unsigned seed = 7);
  ~YambNetPrograms();

  int count() const { return int(windows_.size()); }
  yamb::frmYamb& window(int seat) const { return *windows_[std::size_t(seat)]; }
  net::YambDirectPort& port(int seat) const;

  // Direct play: the host's panel listens, then each client joins through its panel with its
  // name; true once every program counts all of them.
  bool ConnectDirect(const QStringList& names);
  // The game server: every program asks for a random game of `count` players, the others
  // with their names; true once all have joined and the first is the host.
  bool JoinGameServer(const QStringList& names);

  // Before the network play: the host's clicks on the column pictures and row headers that
  // take them out of the table (its table is fixed while it plays on the network).
  void DefineTable(const std::vector<int>& columnClicks, const std::vector<int>& rowClicks = {});
  // The host's dice item and the start: the five lobby entries to every client and the
  // host's own players, types and names. True once every client has the players.
  bool StartGame(const QString& types, const QStringList& names, int diceItem);

  // The one program whose Roll button shows, once every program has the same cells written;
  // null (and a test failure) when none or several show it.
  yamb::frmYamb* Thrower();
  // One turn as the thrower's player plays it: a person rolls, sometimes holds a die and
  // rolls again, and writes the first free cell; the computer plays its turn by itself.
  bool PlayTurn();
  // The program closes its window, as its player leaves.
  void Leave(int seat);
  bool PlayToEnd();
  bool AllOver() const;
  // Every program has the same count of written cells and none is rolling.
  bool Settled() const;
  // Each program's cells, throw, player and buttons, for a failure's message.
  std::string Describe() const;

 private:
  void Settle(yamb::frmYamb& window) const;

  std::vector<std::unique_ptr<shell::RandomSource>> randoms_;
  std::vector<std::unique_ptr<yamb::frmYamb>> windows_;
  int turns_ = 0;
};

}  // namespace yamb_test
