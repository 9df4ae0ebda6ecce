#pragma once
// A direct host passes on what each client says. One that says more than the others take in
// would fill their connections until the host counts a reader that keeps up as one that
// stopped reading. So each client's share is counted: while what waits to go to some client
// is over its mark, a client that has sent more than its share within one window (and since
// the waiting was last low) is read no further until it is low again. What it sends meanwhile
// waits in its own connection: nothing is lost, and only the one who floods is slowed.
// The window is there for a reader that is slow but still reads: what waits for it may stay
// over the mark for as long as it plays, and counted without end a steady player's short
// rolls and lines would add up to a share and have that player held like a flooder.
// A client whose waiting stays high (one that no longer reads) holds nobody back for longer
// than a send deadline: then everyone is read again, and that client meets the send cap.
#include <QDeadlineTimer>
#include <QTimer>
#include <QtGlobal>

#include <array>
#include <functional>

namespace net {

class RelayShares {
 public:
  // hold(client, held) holds or lets go the reading of a client's socket; backlog() is the
  // most that waits to go to any one client.
  RelayShares(std::function<void(int client, bool held)> hold, std::function<qsizetype()> backlog);

  // After a batch of that many characters from the client was taken and passed on.
  void Took(int client, qsizetype characters);
  // After something that waited for a client went out, or the client went.
  void Sent();
  void Forget(int client);
  // The client's reading is held back now.
  bool Held(int client) const;

 private:
  void LetAllGo();

  std::function<void(int, bool)> hold_;
  std::function<qsizetype()> backlog_;
  std::array<qsizetype, 5> sent_{};  // by client element, in its window since the waiting was last low
  std::array<QDeadlineTimer, 5> window_{};  // by client element, when its window ends; expired before its first batch
  std::array<bool, 5> held_{};
  QTimer longestHold_;
};

}  // namespace net
