#pragma once
// Yamb windows as separate programs in one process, each with its own network stack on
// 127.0.0.1: direct play through each window's connection panel, or the pack's game server
// started as its own program. The harness clicks as the players do (the Network play menu,
// the panel's OK and the player's type, the lobby's seats and start button, Roll, a die, a
// cell) and waits on the event loop for what crosses the sockets.
#include "games/yamb/yamb/yamb_window.h"
#include "games/yamb/yamb_windows.h"
#include "net/net_config.h"
#include "net/yamb_direct_port.h"
#include "shell/core/random.h"
#include "support/loopback_net_config.h"
#include "support/window_test.h"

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

// Loopback play on the game server at that list: each channel asks again within a few
// milliseconds of a reply, while the slow timer leaves an exchange of a loaded machine
// (the server is a program of its own) the better part of a second before it restarts it.
net::NetConfig GameServerConfig(const QString& listUrl);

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
  // name; a program whose letter in `types` is "C" joins with the computer as its player.
  // True once every program counts all of them and the host's lobby names them all.
  bool ConnectDirect(const QStringList& names, const QString& types = {});
  // A client in network play joins the host's listening port through its panel with that
  // name; true once the host counts one more.
  bool JoinDirect(int seat, const QString& name);
  // The game server: every program asks for a random game of `count` players and is named
  // by its number ("Server", "Blue", ...); every player joins as a person but the host, whose
  // type is `hostType`. True once all have joined, the first is the host and its lobby
  // lists them all.
  bool JoinGameServer(QChar hostType = u'H');

  // Before the network play: the host's clicks on the column pictures and row headers that
  // take them out of the table (its table is fixed while it plays on the network).
  void DefineTable(const std::vector<int>& columnClicks, const std::vector<int>& rowClicks = {});
  // A lobby entry moved: the entry at `position` changes places with the one at `seat`.
  struct SeatMove {
    int position;
    int seat;
  };
  // The host's start as its player makes it: New Game, the dice item, the entries moved
  // ("Set as ...") and the lobby's start button. True once every client has the host's
  // players and table and each program has the seat its lobby entry holds.
  bool StartGame(int diceItem, const std::vector<SeatMove>& moves = {});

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

// A window test of Yamb programs in direct play on loopback.
class YambDirectWindowsTest : public shell_test::GameWindowTest {
 protected:
  YambDirectWindowsTest() {
    yamb::RegisterYambWindows();
    net::SetYambNetPortFactory([](net::YambNetSide& side) { return std::make_unique<net::YambDirectPort>(side); });
  }
  ~YambDirectWindowsTest() override { net::SetYambNetPortFactory({}); }

  shell_test::ScopedNetConfig netConfig;
};

}  // namespace yamb_test
