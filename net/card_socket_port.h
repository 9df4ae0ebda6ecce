#pragma once
// The card window's port over real sockets: the two-player socket Winsock and the four-player
// array Winsock1 (on the host element 0 listens and 1 to 3 hold the clients; on a client
// element 1 leads to the host). What arrives is framed, filtered, shown, acted on and, on the
// four-player host, relayed to the other clients. Setting up and ending the connections
// belongs to direct play, which reaches the sockets through Winsock() and Winsock1().
#include "net/card_net_port.h"
#include "net/peer_commands.h"
#include "net/peer_framing.h"
#include "net/socket_control.h"
#include "net/source_seats.h"

#include <QObject>

namespace net {

struct ParsedCardCommand;
struct PeerStepFlags;
enum class CardCommand;

// The copy counter a report counts with, or nullptr when one copy is the report.
int* CopyCounter(CardCommand command, PeerStepFlags& peer);

// The four-player host's client sockets: 1 to 3, one for each other seat.
constexpr int kCardFirstClient = 1;
constexpr int kCardLastClient = 3;

class CardSocketPort : public CardNetPort {
 public:
  explicit CardSocketPort(CardNetSide& side);
  ~CardSocketPort() override;

  Socket& Winsock() { return *winsock_; }
  SocketArray& Winsock1() { return *winsock1_; }

  // The connection as direct play or the game server set it up.
  void setServerMode(int mode) { connectionState().ServerMode = mode; }
  void setHost(bool host) { connectionState().IsHost = host; }
  // "Show IP address in the chat" (ipad).
  void setShowAddresses(bool shown) { showAddresses_ = shown; }

  // A batch of whole messages, from the two-player peer or from a source (the socket's
  // element, or on the game server the sender's player number minus 1).
  void DispatchPeerMessages2P(const QString& text);
  void DispatchPeerMessages4P(int index, const QString& text);
  void ForgetRepeats() override;
  void DeliverServerMessage(int source, const QString& message) override {
    if (connection().ServerMode == 2) return DispatchPeerMessages4P(source, message);
    DispatchPeerMessages2P(message);
  }

  void DropClient(int index) override;
  // A client left without its quit line: named to everybody, then dropped.
  void ClientLeft(int index);
  void BroadcastConnectedCount() override;
  void closeSockets() override;
  // Which seat each source holds: the direct host's clients once it seated them, on the game
  // server every player number from the seating.
  SourceSeats& sourceSeats() { return sourceSeats_; }

 protected:
  // The command catalogues' actions (card_socket_commands.cpp); `source` as for
  // DispatchPeerMessages4P.
  virtual void RunPeerCommand2P(const FoundCommand& command);
  virtual void RunPeerCommand4P(int source, const FoundCommand& command);
  // The peer of two-player direct play left: the socket closed and the status shown.
  virtual void PeerClosed2P();

  void sendOnPeerSocket(const QString& text) override;
  void sendOnSocket(int index, const QString& text) override;
  void closeClientSocket(int index) override;
  // A client's name as its lobby entry gives it (its address until it introduces itself;
  // empty without a lobby), and whether it has introduced itself.
  virtual QString ClientName(int index);
  virtual bool ClientIntroduced(int /*index*/) { return false; }
  // The name under which the direct host lists and greets the client at `index` that
  // introduced itself so.
  virtual QString NewcomerName(int /*index*/, const QString& name) { return name; }

  // The whole messages that have come on that socket (index -1 the two-player one), dispatched.
  void ReadWholeMessages(Socket& socket, int index);
  // The connection flags read again from the sockets (-1 the two-player one); their state
  // changes arrive later from the event loop, so whoever accepts or closes calls this at once.
  void SocketStateChanged(int index);

 private:
  void RunCardCommand(int players, int source, const FoundCommand& command);
  // card_admission.cpp: whether a part from that source is taken (and relayed), a chat line
  // from a client put under its own name.
  bool AdmitPart4P(int index, QString& part, const PartOrigin& origin, bool fromClient);
  bool SeatMayAct(int source, const ParsedCardCommand& parsed) const;
  // The direct host counts each client's copy of a report once until the report is in, and
  // every program on the game server each player's.
  bool CopyAlreadyCounted(int source, CardCommand command);
  void NoteCopyFrom(int source, CardCommand command);
  void DeckCardReceived(int players, int position, int card);
  void Introduced(int source, const QString& name);
  void SeatListed(const std::array<int, 3>& values, const QString& entry);
  void SocketFailed(int index);
  QString WithAddress(const QString& line, const QString& address) const;
  bool Croatian() const { return chatWindow().croatian; }

  QObject owner_;  // the sockets' parent and the receiver of their events
  Socket* winsock_;
  SocketArray* winsock1_;
  RepeatFilter2P repeats2P_;
  RepeatFilter4P repeats4P_;
  SourceSeats sourceSeats_;
  std::array<unsigned, 32> copySources_{};  // by report: a bit for each client counted
  bool showAddresses_ = false;
};

}  // namespace net
