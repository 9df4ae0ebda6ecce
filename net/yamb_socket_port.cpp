#include "net/yamb_socket_port.h"

#include "net/net_config.h"
#include "net/peer_dispatch.h"
#include "net/peer_framing.h"
#include "net/yamb_net_side.h"

#include <algorithm>

namespace net {
namespace {

constexpr int kGameServerSockets = 6;
constexpr int kSendDeadlineMs = 5000;

bool IsControlMessage(const QString& text) { return text.startsWith(":sys1") || text.endsWith("quit|"); }

}  // namespace

YambSocketPort::YambSocketPort(YambNetSide& side)
    : YambNetPort(side), winsock1_(new SocketArray(&owner_)), winsock4_(new SocketArray(&owner_)) {
  QObject::connect(winsock1_, &SocketEvents::DataArrival, &owner_,
                   [this](std::int32_t index, std::int32_t) { ReadWholeMessages(index); });
  QObject::connect(winsock1_, &SocketEvents::Error, &owner_,
                   [this](std::int32_t index, std::int16_t, QString&, std::int32_t, const QString&, const QString&,
                          std::int32_t, bool&) { SocketFailed(index); });
  QObject::connect(winsock1_, &SocketEvents::StateChanged, &owner_,
                   [this](std::int32_t, std::int32_t) { CountClients(); });
  QObject::connect(winsock1_, &SocketEvents::SendComplete, &owner_, [this](std::int32_t index) { Completed(index); });
  QObject::connect(winsock1_, &SocketEvents::SendProgress, &owner_, [this] { shares_.Sent(); });
  for (int index = kYambFirstClient; index <= kYambLastClient; ++index) {
    QTimer& deadline = outboxes_[index].deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &owner_, [this, index] { SendTimedOut(index); });
  }
}

YambSocketPort::~YambSocketPort() {
  QObject::disconnect(winsock1_, nullptr, &owner_, nullptr);
  QObject::disconnect(winsock4_, nullptr, &owner_, nullptr);
}

bool YambSocketPort::ClientConnected(int index) const {
  return winsock1_->IsLoaded(index) && (*winsock1_)[index].state() == kSocketConnected;
}

bool YambSocketPort::LinkedToPeers() const {
  return connection().IsHost ? connection().ConnectedClients > 0 : ClientConnected(1);
}

QString YambSocketPort::ChatPrefix(int source) const {
  const bool known = (showAddresses_ || side().ShowAddressesInChat()) && connection().netMode != 2 && source >= 0 && winsock1_->IsLoaded(source);
  return known ? "[" + (*winsock1_)[source].RemoteHostIP() + "] " : QString();
}

void YambSocketPort::CountClients() {
  int clients = 0;
  for (int index = kYambFirstClient; index <= kYambLastClient; ++index) clients += ClientConnected(index) ? 1 : 0;
  connectionState().ConnectedClients = clients;
}

void YambSocketPort::ReadWholeMessages(int index) {
  const QString batch = TakeWholeMessages((*winsock1_)[index]);
  if (batch.isEmpty()) return;
  DispatchPeerMessages(index, batch);
  const bool relayed = connection().netMode == 0 && connection().IsHost && index >= kYambFirstClient &&
                       index <= kYambLastClient && ClientConnected(index);
  if (relayed) shares_.Took(index, batch.size());
}

// Also a peer that sent more than a socket keeps unread without ending a message.
void YambSocketPort::SocketFailed(int index) {
  if (connection().IsHost && index >= kYambFirstClient && index <= kYambLastClient) {
    ClientLeft(index);
    return;
  }
  setStatus({ConnectionStatus::Kind::NetworkError});
  (*winsock1_)[index].CloseSck();
  CountClients();
}

void YambSocketPort::DispatchPeerMessages(int index, const QString& text) {
  const YambConnection& state = connection();
  const bool direct = state.netMode == 0;
  PeerDispatchSteps steps;
  steps.catalogue = YambCommands();
  steps.origin = {state.IsHost, direct ? !state.IsHost && index == 1 : index == 0};
  // A direct client hears only its host, which passes on only what it took; the host reads
  // its clients, and on the game server every program reads every other.
  const bool fromClient = direct && state.IsHost && index >= kYambFirstClient && index <= kYambLastClient;
  if (fromClient || state.netMode == 2) {
    steps.admit = [this, index, origin = steps.origin, fromClient](QString& part) {
      return AdmitPart(index, part, origin, fromClient);
    };
  }
  steps.showChat = [this, index, client = direct && !state.IsHost](const QString& part) {
    AddChatLine(ChatPrefix(index) + part);
    if (!client) return;
    if (IsQuitLine(part)) side().playerLeft(part.left(part.indexOf(u':')));
    HostLineShown(part);
  };
  steps.isQuit = IsQuitLine;
  steps.quit = [this, index] {
    if (connection().netMode == 2) {
      connectionState().AllJoined = false;
      cgs2(4);
    } else if (connection().IsHost) {
      DropClient(index);
    }
  };
  steps.run = [this, index](const FoundCommand& command) { RunPeerCommand(index, command); };
  if (direct && state.IsHost) {
    steps.relay = [this, index](const QString& part) {
      for (int client = kYambFirstClient; client <= kYambLastClient; ++client) {
        if (client == index || !ClientConnected(client)) continue;
        if (IsQuitLine(part)) BroadcastConnectedCount();
        SendToClient(client, part + "|");
      }
    };
  }
  DispatchPeerBatch(text, steps);
}

void YambSocketPort::SendToClient(int index, const QString& text) {
  if (connection().netMode == 2) {
    sendToGameServer(text);
    return;
  }
  if (index < kYambFirstClient || index > kYambLastClient || !ClientConnected(index)) return;
  Outbox& outbox = outboxes_[index];
  // A client that takes nothing while others keep talking cannot hold the host's memory:
  // one message may be long, but what piles up behind it may not.
  if (outbox.waitingSize > CurrentNetConfig().peerSendCap) return SendTimedOut(index);
  outbox.waiting.push_back(text);
  outbox.waitingSize += text.size();
  Pump(index);
}

void YambSocketPort::Pump(int index) {
  Outbox& outbox = outboxes_[index];
  while ((!outbox.awaiting || closing_) && !outbox.waiting.empty() && ClientConnected(index)) {
    const QString text = outbox.waiting.front();
    outbox.waiting.pop_front();
    outbox.waitingSize -= text.size();
    if (IsControlMessage(text)) {
      sendComplete_ = false;
      outbox.awaiting = true;
      if (!closing_) outbox.deadline.start(CurrentNetConfig().ScaledMs(kSendDeadlineMs));
    }
    (*winsock1_)[index].SendData(text);
  }
}

void YambSocketPort::Completed(int index) {
  sendComplete_ = true;
  if (index >= kYambFirstClient && index <= kYambLastClient && outboxes_[index].awaiting) {
    outboxes_[index].awaiting = false;
    outboxes_[index].deadline.stop();
    Pump(index);
  }
  shares_.Sent();
}

qsizetype YambSocketPort::LargestBacklog() const {
  qsizetype largest = 0;
  for (int index = kYambFirstClient; index <= kYambLastClient; ++index) {
    if (ClientConnected(index)) largest = std::max(largest, outboxes_[index].waitingSize + (*winsock1_)[index].BytesUnsent());
  }
  return largest;
}

// A dead peer cannot hold the host: it goes, and the status says why.
void YambSocketPort::SendTimedOut(int index) {
  ClientLeft(index);
  setStatus({ConnectionStatus::Kind::NetworkError});
}

// A client gone without its quit line (closed, reset, failed, or no longer reading): the
// others read the line it would have sent, so that each knows who left.
void YambSocketPort::ClientLeft(int index) {
  const QString name = ClientName(index);
  DropClient(index);
  if (name.isEmpty()) return;
  AddChatLine(name + ":quit");
  BroadcastMessage(name + ":quit");
}

bool YambSocketPort::SendPending() const {
  return std::any_of(outboxes_.begin(), outboxes_.end(), [](const Outbox& outbox) { return outbox.awaiting; });
}

void YambSocketPort::sendToPeers(const QString& text) {
  for (int index = kYambFirstClient; index <= kYambLastClient; ++index) SendToClient(index, text);
}

// The least that dropping a client needs here: its socket closed and counted again; direct
// play adds the lobby and the announcement.
void YambSocketPort::DropClient(int index) {
  if (index < kYambFirstClient || index > kYambLastClient) return;
  const int seat = sourceSeats().seatOf(index);
  sourceSeats().forget(index);
  refusedMoves_[std::size_t(index)] = 0;
  Outbox& outbox = outboxes_[index];
  outbox.waiting.clear();
  outbox.waitingSize = 0;
  outbox.awaiting = false;
  outbox.deadline.stop();
  shares_.Forget(index);
  // The seat stays in the table, so its turns must still be played; a host that closes has
  // no table left to play.
  if (seat != SourceSeats::kUnseated && connection().IsHost && !closing_) side().seatGone(seat);
  if (!winsock1_->IsLoaded(index)) return;
  (*winsock1_)[index].CloseSck();
  CountClients();
  // What waited for it waits no more.
  shares_.Sent();
}

// The window goes: what waits is sent now, with no more waiting for completions.
void YambSocketPort::QuitNetworkOnUnload() {
  closing_ = true;
  for (int index = kYambFirstClient; index <= kYambLastClient; ++index) {
    outboxes_[index].deadline.stop();
    Pump(index);
  }
  if (connection().netMode == 2) {
    side().SetNoGameRunning(true);
    LeaveGameServer();
    for (int index = 0; index < kGameServerSockets; ++index) {
      if (!winsock4_->IsLoaded(index)) continue;
      (*winsock4_)[index].CloseSck();
      if (index > 0) winsock4_->Unload(index);
    }
  } else {
    bool sent = false;
    for (int index = kYambFirstClient; index <= kYambLastClient; ++index) {
      if (!ClientConnected(index)) continue;
      SendToClient(index, playerName() + ":quit|");
      sent = true;
    }
    if (sent) {
      for (int index = kYambFirstClient; index <= kYambLastClient; ++index) DropClient(index);
    } else if (!side().NoGameRunning() && (ClientConnected(0) || ClientConnected(1))) {
      for (int index = 0; index <= 4; ++index) {
        if (winsock1_->IsLoaded(index)) (*winsock1_)[index].CloseSck();
      }
      for (int index : {0, 2, 3, 4, 5}) winsock1_->Unload(index);
      CountClients();
    }
  }
  side().SetNoGameRunning(true);
}

}  // namespace net
