#pragma once
// The Yamb window's port over real sockets: the array Winsock1 (on the host element 0
// listens and 1 to 4 hold the clients; on a client element 1 leads to the host) and the game
// server's sockets Winsock4 (0 to 5). What arrives is framed, shown, acted on and, on the
// host, relayed to the other clients. Setting up the connections belongs to direct play and
// the game server, which reach the sockets through Winsock1() and Winsock4().
#include "net/peer_commands.h"
#include "net/relay_shares.h"
#include "net/socket_control.h"
#include "net/yamb_net_port.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <deque>

namespace net {

// The Yamb host's client sockets: 1 to 4, one for each other player.
constexpr int kYambFirstClient = 1;
constexpr int kYambLastClient = 4;

class YambSocketPort : public YambNetPort {
 public:
  explicit YambSocketPort(YambNetSide& side);
  ~YambSocketPort() override;

  SocketArray& Winsock1() { return *winsock1_; }
  SocketArray& Winsock4() { return *winsock4_; }

  void setNetMode(int mode) { connectionState().netMode = mode; }
  void setHost(bool host) { connectionState().IsHost = host; }
  // "Show IP addresses in the chat".
  void setShowAddresses(bool shown) { showAddresses_ = shown; }
  // A control message to some client waits for its completion.
  bool SendPending() const;
  // Set by every SendComplete, cleared before each control message.
  bool SendCompleteFlag() const { return sendComplete_; }

  // A batch of whole messages from a source: the socket's element, or on the game server
  // the sender's player number minus 1.
  void DispatchPeerMessages(int index, const QString& text);
  void DeliverServerMessage(int source, const QString& message) override { DispatchPeerMessages(source, message); }
  // One client socket (1 to 4), when it is connected; on the game server into its queue.
  // Never waits: each client's messages go out in order, and a control message (":sys1...",
  // "...quit|") only once the previous control message has been sent whole. A client that
  // takes no control message within the deadline is dropped with "Network error".
  void SendToClient(int index, const QString& text);
  void QuitNetworkOnUnload() override;
  void DropClient(int index) override;
  void ForgetRefusedMoves() override { refusedMoves_.fill(0); }
  // A client left without its quit line: named to everybody, then dropped.
  void ClientLeft(int index);
  // The host reads that client no further for now: it sent more than its share while what
  // waits for another client is high.
  bool ReadingHeld(int index) const { return shares_.Held(index); }

 protected:
  virtual void RunPeerCommand(int source, const FoundCommand& command) { RunYambCommand(source, command); }
  bool LinkedToPeers() const override;
  QString ChatPrefix(int source) const override;
  void sendToPeers(const QString& text) override;
  void sendChatToClient(int index, const QString& text) override { SendToClient(index, text); }
  void closeClientSocket(int index) override { YambSocketPort::DropClient(index); }
  bool ClientConnected(int index) const;
  // The clients counted again from the sockets; their state changes arrive later from the
  // event loop, so whoever accepts or closes calls this at once.
  void CountClients();
  // A client's name as its lobby entry gives it (its address until it introduces itself;
  // empty without a lobby), and whether it has introduced itself.
  virtual QString ClientName(int index);
  virtual bool ClientIntroduced(int /*index*/) { return false; }
  // The whole messages that have come on that socket, dispatched.
  void ReadWholeMessages(int index);
  // A direct client has shown a chat line from its host.
  virtual void HostLineShown(const QString& /*line*/) {}

 private:
  // yamb_admission.cpp: whether a part from that source is taken (and relayed), a chat line
  // from a client put under its own name.
  bool AdmitPart(int index, QString& part, const PartOrigin& origin, bool fromClient);
  // A client's roll or write refused; false.
  bool RefuseMove(int index);
  void SocketFailed(int index);
  void Pump(int index);
  void Completed(int index);
  void SendTimedOut(int index);
  // The most that waits to go to one client: in its outbox and in its socket.
  qsizetype LargestBacklog() const;

  // Per client: what waits to go out, and the deadline of the control message under way.
  struct Outbox {
    std::deque<QString> waiting;
    qsizetype waitingSize = 0;  // the characters waiting
    bool awaiting = false;
    QTimer deadline;
  };
  std::array<Outbox, 5> outboxes_;
  std::array<int, 5> refusedMoves_{};  // per client, in this game
  bool sendComplete_ = false;
  bool closing_ = false;

  QObject owner_;
  SocketArray* winsock1_;
  SocketArray* winsock4_;
  bool showAddresses_ = false;
  RelayShares shares_{[this](int index, bool held) { (*winsock1_)[index].HoldReading(held); },
                      [this] { return LargestBacklog(); }};
};

}  // namespace net
