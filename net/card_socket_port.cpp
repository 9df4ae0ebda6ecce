/*
 * Joins the sockets to the card game's command handling. Arriving data passes through
 * ReadWholeMessages to the two-player or four-player dispatcher, which fills in a set of steps
 * (filter repeats, show chat, handle a quit, run a command) and lets DispatchPeerBatch apply them.
 * A negative index stands for the single two-player socket, others for an element of the socket
 * array. Errors and state changes come in beside the data and keep the connection flags current;
 * the paths that close one socket also refresh its flag themselves, so that what follows reads the
 * new state.
 */
#include "net/card_socket_port.h"

#include "net/card_net_side.h"
#include "net/peer_dispatch.h"

namespace net {
CardSocketPort::CardSocketPort(CardNetSide& side)
    : CardNetPort(side), winsock_(new Socket(-1, &owner_)), winsock1_(new SocketArray(&owner_)) {
  QObject::connect(winsock_, &SocketEvents::DataArrival, &owner_,
                   [this](std::int32_t, std::int32_t) { ReadWholeMessages(*winsock_, -1); });
  QObject::connect(winsock1_, &SocketEvents::DataArrival, &owner_,
                   [this](std::int32_t index, std::int32_t) { ReadWholeMessages((*winsock1_)[index], index); });
  // One handler serves both the single socket and the array; the index it receives tells
  // SocketFailed which of them failed.
  const auto failed = [this](std::int32_t index, std::int16_t, QString&, std::int32_t, const QString&,
                             const QString&, std::int32_t, bool&) { SocketFailed(index); };
  QObject::connect(winsock_, &SocketEvents::Error, &owner_, failed);
  QObject::connect(winsock1_, &SocketEvents::Error, &owner_, failed);
  const auto changed = [this](std::int32_t index, std::int32_t) { SocketStateChanged(index); };
  QObject::connect(winsock_, &SocketEvents::StateChanged, &owner_, changed);
  QObject::connect(winsock1_, &SocketEvents::StateChanged, &owner_, changed);
}

// The sockets go before the port they report to.
CardSocketPort::~CardSocketPort() {
  // The handlers capture this, so a signal raised while the sockets are being destroyed would
  // otherwise call into a port that is already partly gone.
  QObject::disconnect(winsock_, nullptr, &owner_, nullptr);
  QObject::disconnect(winsock1_, nullptr, &owner_, nullptr);
}

void CardSocketPort::ReadWholeMessages(Socket& socket, int index) {
  const QString batch = TakeWholeMessages(socket);
  // Empty when no message has ended yet; the next arrival tries again.
  if (batch.isEmpty()) return;
  if (index < 0) {
    DispatchPeerMessages2P(batch);
  } else {
    DispatchPeerMessages4P(index, batch);
  }
}

// Also a peer that sent more than a socket keeps unread without ending a message.
void CardSocketPort::SocketFailed(int index) {
  // On the host a failed client costs only that client its place: the other connections stay open
  // and no network error is shown. Any other failure is of this program's own link, which is
  // reported and closed.
  if (index >= kCardFirstClient && index <= kCardLastClient && connection().IsHost) {
    ClientLeft(index);
    return;
  }
  setChatStatus({ConnectionStatus::Kind::NetworkError});
  if (index < 0) {
    Winsock().CloseSck();
  } else {
    Winsock1()[index].CloseSck();
  }
  SocketStateChanged(index);
}

void CardSocketPort::SocketStateChanged(int index) {
  CardConnection& state = connectionState();
  if (index < 0) {
    state.PeerSocketConnected = winsock_->state() == kSocketConnected;
  } else if (index >= kCardFirstClient && index <= kCardLastClient) {
    state.ClientConnected[index] = winsock1_->IsLoaded(index) && (*winsock1_)[index].state() == kSocketConnected;
  }
  // This mark is only ever set here, so it outlasts a lost connection. Element 1 counts because on
  // a direct client it is the link to the host.
  if (state.PeerSocketConnected || state.ClientConnected[1]) state.HasConnected = true;
}

QString CardSocketPort::WithAddress(const QString& line, const QString& address) const {
  const bool shown = showAddresses_ || side().ShowAddressesInChat();
  return shown && connection().ServerMode == 0 ? "[" + address + "] " + line : line;
}

void CardSocketPort::DispatchPeerMessages2P(const QString& text) {
  const CardConnection& state = connection();
  PeerDispatchSteps steps;
  steps.catalogue = CardCommands2P();
  // Whether this side hosts, then whether the sender does: with two players exactly one of them is
  // the host.
  steps.origin = {state.IsHost, !state.IsHost};
  steps.accept = [this](const QString& part) { return repeats2P_.Accept(part); };
  steps.showChat = [this](const QString& part) { AddChatLine(WithAddress(part, winsock_->RemoteHostIP())); };
  steps.isQuit = IsQuitLine2P;
  steps.quit = [this] {
    if (connection().ServerMode == 0) {
      PeerClosed2P();
      return;
    }
    AddChatLine(Croatian() ? "* Drugi igrač je offline." : "* Other player is offline.");
    // Item 8 is the menu's "Disconnect from Game Server": once the opponent has gone, this side
    // leaves too.
    if (connection().ServerMode == 1) cgs2(8);
  };
  steps.run = [this](const FoundCommand& command) { RunPeerCommand2P(command); };
  DispatchPeerBatch(text, steps);
}

void CardSocketPort::DispatchPeerMessages4P(int index, const QString& text) {
  const CardConnection& state = connection();
  const bool direct = state.ServerMode == 0;
  PeerDispatchSteps steps;
  steps.catalogue = CardCommands4P();
  // The host is heard on socket 1 by a direct client, but on channel 0 on the game server.
  steps.origin = {state.IsHost, direct ? !state.IsHost && index == 1 : index == 0};
  // A direct client hears only its host, which passes on only what it took; the host reads
  // its clients, and on the game server every program reads every other.
  const bool fromClient = direct && state.IsHost && index >= kCardFirstClient && index <= kCardLastClient;
  if (fromClient || state.ServerMode == 2) {
    // The part goes in by reference, so the check can alter its text as well as refuse it.
    steps.admit = [this, index, origin = steps.origin, fromClient](QString& part) {
      return AdmitPart4P(index, part, origin, fromClient);
    };
  }
  steps.accept = [this, index](const QString& part) { return repeats4P_.Accept(index, part); };
  steps.showChat = [this, index](const QString& part) {
    // Tested before the array is indexed, as the line may come from an index with no loaded
    // socket.
    const bool known = index >= 0 && Winsock1().IsLoaded(index);
    AddChatLine(WithAddress(part, known ? Winsock1()[index].RemoteHostIP() : QString()));
  };
  steps.isQuit = IsQuitLine;
  steps.quit = [this, index] {
    if (connection().ServerMode == 2) {
      cgs2(8);
    } else if (connection().ServerMode == 0) {
      if (connection().IsHost) {
        DropClient(index);
      } else {
        side().ClearSeatLabels();
      }
    }
  };
  steps.run = [this, index](const FoundCommand& command) { RunPeerCommand4P(index, command); };
  // Direct clients are linked only to the host, so the host must pass each part on. The sender is
  // skipped, or it would read its own line again.
  if (direct && state.IsHost) {
    steps.relay = [this, index](const QString& part) {
      for (int client = kCardFirstClient; client <= kCardLastClient; ++client) {
        if (client == index || !connection().ClientConnected[client]) continue;
        if (IsQuitLine(part)) BroadcastConnectedCount();
        SendToSocket4P(client, part + "|");
      }
    };
  }
  DispatchPeerBatch(text, steps);
}

// A new game rightly repeats command texts of the last one; with the old memories kept, they would
// be dropped as duplicates.
void CardSocketPort::ForgetRepeats() {
  repeats2P_.Forget();
  repeats4P_.Forget();
}

void CardSocketPort::PeerClosed2P() {
  winsock_->CloseSck();
  // The flag is refreshed before the window hears of it, so peerGone2P already finds the peer
  // disconnected.
  SocketStateChanged(-1);
  side().peerGone2P();
  setChatStatus({ConnectionStatus::Kind::ConnectionClosed});
}

// The least that dropping a client needs here: its socket closed and the others told the
// count; direct play adds the lobby and the seats.
void CardSocketPort::DropClient(int index) {
  if (index < kCardFirstClient || index > kCardLastClient || !winsock1_->IsLoaded(index)) return;
  // Read before forget, which erases the seat; the test at the end still needs to know whether the
  // client had one.
  const bool seated = sourceSeats_.seatOf(index) != SourceSeats::kUnseated;
  sourceSeats_.forget(index);
  (*winsock1_)[index].CloseSck();
  // Must come before the count is sent, so that the client just closed is no longer marked as
  // connected.
  SocketStateChanged(index);
  BroadcastConnectedCount();
  // Nobody plays a seat that has gone: the host's table goes back to the start for all.
  if (seated && connection().IsHost && !side().NoGameRunning()) side().seatGone4P();
}

// A client gone without its quit line (closed, reset, failed, or no longer reading): the
// others read the line it would have sent, so that each knows who left.
void CardSocketPort::ClientLeft(int index) {
  // The name is fetched while the client is still there, since dropping it may clear its entry. A
  // client that never gave a name leaves without a quit line, but the new count has gone out by
  // then.
  const QString name = ClientName(index);
  DropClient(index);
  if (name.isEmpty()) return;
  AddChatLine(name + ":quit");
  BroadcastMessage(name + ":quit");
}

void CardSocketPort::BroadcastConnectedCount() {
  const int count = CountConnectedPlayers();
  setChatStatus({ConnectionStatus::Kind::Connected, count});
  // The number follows the tag directly: with three players the others receive ":sys078983|".
  BroadcastMessage(":sys07898" + QString::number(count) + "|");
}

void CardSocketPort::closeSockets() {
  // Cleared so that a later client on the same index does not inherit a seat from the old
  // connection.
  sourceSeats_.clear();
  winsock_->CloseSck();
  for (int index = 0; index <= 4; ++index) {
    if (winsock1_->IsLoaded(index)) (*winsock1_)[index].CloseSck();
  }
  connectionState().PeerSocketConnected = false;
  // All flags are reset at once instead of through SocketStateChanged, which handles one index at
  // a time. HasConnected is left as it was.
  connectionState().ClientConnected.fill(false);
}

void CardSocketPort::sendOnPeerSocket(const QString& text) { winsock_->SendData(text); }

void CardSocketPort::sendOnSocket(int index, const QString& text) { (*winsock1_)[index].SendData(text); }

// Closes the socket and refreshes its flag, nothing more: unlike DropClient it keeps the seat
// entry and tells the other players nothing.
void CardSocketPort::closeClientSocket(int index) {
  if (index < kCardFirstClient || index > kCardLastClient || !winsock1_->IsLoaded(index)) return;
  (*winsock1_)[index].CloseSck();
  SocketStateChanged(index);
}

}  // namespace net
