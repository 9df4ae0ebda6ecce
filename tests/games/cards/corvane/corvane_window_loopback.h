#pragma once
// Two or four card windows in one process, each in its own host and with its own port over
// real sockets on 127.0.0.1, played by scripted clicks as their players would: the connection
// panel's OK, Start, Continue, the cut, a trump, the first card each may play and the pick-up.
// Seat 0 hosts; with four players its lobby's approval button seats them once every player
// has introduced itself.
//
//   corvane_loopback::Match m(2);
//   ASSERT_TRUE(m.connectDirect(CardGame::Tressette));
//   ASSERT_TRUE(m.playHand());
#include "games/cards/corvane/corvane_table.h"
#include "games/cards/corvane/corvane_window.h"
#include "shell/window/game_host.h"
#include "support/loopback_net_config.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/card_direct_port.h"

namespace corvane_loopback {

using corvane::CardGame;
using corvane::CardTable;
using corvane::frmCorvane;

// The direct-play port, noting each command its dispatcher hands on ("2P :sys78012").
class WatchedPort final : public net::CardDirectPort {
 public:
  using CardDirectPort::CardDirectPort;
  QStringList received;

 protected:
  void RunPeerCommand2P(const net::FoundCommand& command) override;
  void RunPeerCommand4P(int source, const net::FoundCommand& command) override;
};

struct Player {
  Player();
  ~Player();
  QWidget main;
  shell::GameHost host{&main};
  frmCorvane* window = nullptr;

  CardTable& table() const { return window->table(); }
  WatchedPort& port() const;
  template <class T = QWidget>
  T* child(const char* name) const {
    return window->findChild<T*>(QString::fromLatin1(name));
  }
  bool shown(const char* name) const;
  void press(const char* button) const;
  void choose(const char* list, int index) const;
  // The game's variant in the Options menu (Briscola: 0 Ordinary, 1 Double; Tressette: 0 up
  // to 31, 1 up to 41); the host's choice is the table's.
  void chooseVariant(CardGame game, int variant) const;
  // The player's next click: the cut, a trump, the pick-up, a card or Continue; false when
  // nothing waits for this player.
  bool act();
  // The table's state in a line, for a failure's message.
  std::string describe() const;
};

// tools/game_server started as a process of its own on 127.0.0.1, until this goes.
class ServerProcess {
 public:
  ServerProcess();
  ~ServerProcess();
  // The list address it printed; empty when it did not start.
  const QString& listUrl() const { return listUrl_; }

 private:
  QProcess process_;
  QString listUrl_;
};

// A peer that speaks the protocol by hand over a raw socket on 127.0.0.1, as a client of a
// window that hosts or as the host a window joins. It answers as its rules say and notes all
// it hears.
class RawPeer {
 public:
  RawPeer();
  // Joins a window listening at that port; false when no link is made.
  bool connectTo(int port);
  // Listens for one window; the port to give it.
  int listen();
  // Whenever a read brings a text holding `heard`, the reply goes back.
  void answer(const QByteArray& heard, const QByteArray& reply) { rules_.push_back({heard, reply}); }
  void write(const QByteArray& text);
  bool connected() const { return socket_ && socket_->state() == QAbstractSocket::ConnectedState; }
  const QByteArray& heard() const { return heard_; }

 private:
  void attach(QTcpSocket* socket);
  struct Rule {
    QByteArray heard, reply;
  };
  QTcpServer server_;
  QTcpSocket own_;
  QTcpSocket* socket_ = nullptr;
  std::vector<Rule> rules_;
  QByteArray heard_;
};

class Match {
 public:
  // Opens that many card windows, each through its own host; every later card window made
  // in the test gets a direct-play port too, until the match goes. With a list address the
  // Game Server menu meets on that server.
  explicit Match(int players, const QString& serverList = {});
  ~Match();

  int players() const { return static_cast<int>(seats_.size()); }
  Player& operator[](int seat) const { return *seats_[static_cast<std::size_t>(seat)]; }

  // Chooses the game, the mode and Start on every window; the host listens through its
  // connection panel and each client connects to it. True once every link is made (and with
  // four, the seats approved) and Continue shows everywhere.
  bool connectDirect(CardGame game);
  // The four-player host's lobby approved by its button once it lists every player by name;
  // false when the list never filled or the approval was refused.
  bool approveSeats();
  // The same through the game server: each window joins by its Game Server menu (seat 0
  // first, so that it hosts) and Continue shows everywhere.
  bool joinServer(CardGame game);
  // Two players with a raw peer: seat 0 hosts and the peer joins it (answering the host's
  // steps as a client does until the first trick), or seat 0 joins the peer as its host.
  // True once the link is made and Continue shows.
  bool hostRawPeer(CardGame game, RawPeer& peer);
  bool joinRawHost(CardGame game, RawPeer& peer);
  // Then the host's Continue and clicks until the peer has heard the host lead the first
  // trick; false when the window stopped first or the card never came.
  bool leadToRawPeer(const RawPeer& peer);
  // Continue pressed everywhere (the clients first), then clicks until every table shows
  // the hand's end, the match's end or a stop; false when nothing moved for too long.
  ::testing::AssertionResult playHand();
  // Whole hands until the match is over (or a stop), the tables agreeing at each hand's end.
  ::testing::AssertionResult playMatch(int handLimit = 60);

  // That player's window closes (its program quits), the others play on.
  void close(int seat);
  // Plays on until a trick or more has gone by on the host's table.
  bool playIntoHand(int tricks = 1);

  bool anyStopped() const;
  bool all(const std::function<bool(const Player&)>& holds) const;
  // Runs the event loop until the condition holds; false after about ten seconds without.
  static bool waitFor(const std::function<bool()>& condition, int ms = 10000);

 private:
  shell_test::ScopedNetConfig netConfig_;  // every socket on 127.0.0.1
  std::vector<std::unique_ptr<Player>> seats_;
};

// Every table holds the same scores, hand points, tricks and played cards as seat 0, each
// seen from its own side, and the same deck.
::testing::AssertionResult TablesAgree(const Match& m);

}  // namespace corvane_loopback
