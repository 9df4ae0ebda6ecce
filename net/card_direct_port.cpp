/*
 * Runs direct play over sockets: two players share one connection, while with four the host keeps
 * a star of sockets, one for each client. Start() reads the connection panel and listens or
 * connects; from then on socket events and timers move things along, through the 2P handlers or
 * the Star handlers, which also bring the chat status and the window's option menus up to date. A
 * star connection gets an entry in the lobby list, and entryHandles_ remembers which one, so that
 * it can be removed when the client goes. Closing the sockets must first end the waits, or a timer
 * could act on a connection that is being taken down.
 */
#include "net/card_direct_port.h"

#include "net/card_net_side.h"
#include "net/card_net_texts.h"
#include "net/direct_play.h"
#include "net/direct_texts.h"
#include "net/net_config.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/dark_choice.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLayout>
#include <QPalette>

namespace net {
namespace {

// The star element that RequestStar uses for a caller who comes when four players are already
// connected.
constexpr int kCardSurplus = 4;
constexpr int kConnectedWaitMs = 1000;
using Kind = ConnectionStatus::Kind;

}  // namespace

// The mapping receives the panel's pointer here, so panel_ must be constructed before upnp_. The
// stop request goes in as a callback and is asked for at the time it matters, not once now.
CardDirectPort::CardDirectPort(CardNetSide& window)
    : CardSocketPort(window),
      upnp_(std::make_unique<UpnpMapping>(
          UpnpMappingSetup{QStringLiteral("CorvanePro"), QStringLiteral("Corvane Pro (Net+)")}, panel_.get(),
          [this] { return side().StopRequested(); })) {
  connectedWait_.setSingleShot(true);
  introduction_.setSingleShot(true);
  QObject::connect(&connectedWait_, &QTimer::timeout, &events_, [this] {
    // Asked again when the time is up, as the player may have stopped during the wait.
    if (!side().StopRequested()) side().PeerConnected2P(connection().IsHost);
  });
  QObject::connect(&introduction_, &QTimer::timeout, &events_, [this] { Introduce(); });
  QObject::connect(panel_.get(), &ConnectionPanel::startClicked, &events_, [this] { Start(); });

  Socket& peer = Winsock();
  QObject::connect(&peer, &SocketEvents::StateChanged, &events_,
                   [this](std::int32_t, std::int32_t state) { Follow2P(state); });
  QObject::connect(&peer, &SocketEvents::ConnectionRequest, &events_,
                   [this](std::int32_t, std::int32_t id) { Request2P(id); });
  QObject::connect(&peer, &SocketEvents::ConnectEvent, &events_, [this](std::int32_t) { Connected2P(); });
  QObject::connect(&peer, &SocketEvents::CloseSckEvent, &events_, [this](std::int32_t) { Closed2P(); });
  QObject::connect(&peer, &SocketEvents::Error, &events_,
                   [this](std::int32_t, std::int16_t, QString&, std::int32_t, const QString&, const QString&,
                          std::int32_t, bool&) { Failed2P(); });

  // The handlers go by position: request, connected, closed, failed. A request brings only its id,
  // since no element has been chosen for it yet; the other three bring the element's index.
  WireStar(Winsock1(), events_,
           {[this](std::int32_t id) { RequestStar(id); }, [this](int index) { ConnectedStar(index); },
            [this](int index) { ClosedStar(index); }, [this](int index) { FailedStar(index); }});
}

// The handlers capture this port, so they are cut off first; an event during the rest of the
// destruction would otherwise call into an object that is partly gone.
CardDirectPort::~CardDirectPort() {
  QObject::disconnect(&Winsock(), nullptr, &events_, nullptr);
  QObject::disconnect(&Winsock1(), nullptr, &events_, nullptr);
}

bool CardDirectPort::FourPlayers() const { return side().PlayerMode() == 2; }

// Returns false only when a client's address fields cannot be used, before anything is changed but
// the stop request. A failed listen still returns true, as ListenFailed has then dealt with it.
bool CardDirectPort::Start() {
  // A stop left from an earlier try would make Follow2P, Introduce and the connected wait do
  // nothing.
  side().ClearStopRequest();
  ConnectionPanel& shown = *panel_;
  const bool host = shown.host();
  if (!host && !ClientFieldsUsable(shown)) {
    shell::BeepIfSound();
    return false;
  }
  setHost(host);
  setPlayerName(shown.playerName());
  side().DirectSetupChosen(host, shown.playerName());
  const std::int32_t ownPort = ListenPortChoice(shown.autoPort(), shown.ownPortText());
  bool listening = true;
  // The socket whose addresses the panel will show. Element 0 is the one a four-player host
  // listens on; the other cases put their own in its place.
  Socket* opened = &Winsock1()[0];
  if (!FourPlayers()) {
    opened = &Winsock();
    // A two-player connection that already stands is kept, and outside direct play nothing is
    // opened.
    if (Direct() && Winsock().state() != kSocketConnected) {
      Winsock().CloseSck();
      if (host) {
        Winsock().SetLocalPort(ownPort);
        setChatStatus({Kind::Listening});
        listening = Winsock().Listen().ok();
      } else {
        // Port 0 lets the system pick a free local port; only a host needs one that others can
        // know beforehand.
        Winsock().SetLocalPort(0);
        Winsock().Connect(shown.serverAddress(), shown.serverPort());
      }
    }
  } else if (host) {
    // Clients of an earlier game are closed along with the listener, so hosting starts with an
    // empty star.
    for (int index = 0; index <= kCardLastClient; ++index) Winsock1()[index].CloseSck();
    Winsock1()[0].SetLocalPort(ownPort);
    listening = Winsock1()[0].Listen().ok();
  } else {
    // A client uses element 1 alone, for its link to the host; ClosedStar and Introduce rely on
    // that.
    opened = &Winsock1()[1];
    opened->CloseSck();
    opened->SetLocalPort(0);
    opened->Connect(shown.serverAddress(), shown.serverPort());
  }
  const PanelAddresses addresses = AddressesFor(addresses_, *opened);
  shown.showConnecting(addresses, !side().StopRequested());
  // Tested only after showConnecting, because ListenFailed brings the setup back and would
  // otherwise be covered by the connecting view. Returning here also keeps a port on which nothing
  // listens from being mapped.
  if (!listening) {
    ListenFailed();
    return true;
  }
  MapPortIfPrivate(addresses, host, tryUpnp_, upnp_.get());
  // Only the two-player socket is followed by its state; the star reports through its own
  // handlers.
  following_ = !FourPlayers() && Direct();
  return true;
}

// Nothing listens: the setup comes back so that another port can be tried.
void CardDirectPort::ListenFailed() {
  setChatStatus({Kind::NetworkError});
  panel_->setStateText(SocketStateText(9, panel_->croatian()));
  panel_->showSetup();
  side().ReenableOptionMenus();
}

// The two-player connection as its socket's state moves on, until it is made or lost.
// A change arrives after the fact, so the socket's state now is the one acted on; only an
// error, whose socket the card port has closed since, is taken as it came.
void CardDirectPort::Follow2P(std::int32_t changed) {
  if (!following_ || side().StopRequested()) return;
  const std::int32_t state = changed == 9 ? 9 : Winsock().state();
  const bool croatian = panel_->croatian();
  panel_->setStateText(SocketStateText(state, croatian));
  switch (state) {
    case 0:
      following_ = false;
      side().ReenableOptionMenus();
      break;
    case 1:
      if (!connection().IsHost) Winsock().CloseSck();
      break;
    case kSocketConnected:
      // The connection is made, so its later loss is left to Closed2P and Failed2P. The window
      // hears of the peer only when the wait below has run out.
      following_ = false;
      connectedWait_.start(CurrentNetConfig().ScaledMs(kConnectedWaitMs));
      break;
    case 9:
      // Cleared before the socket is closed, so that a state change caused by the closing returns
      // at the top and the error text stays on the panel.
      following_ = false;
      side().ReenableOptionMenus();
      Winsock().CloseSck();
      break;
    default:
      break;
  }
}

// The host stops listening and takes the one peer on the same socket.
void CardDirectPort::Request2P(std::int32_t requestID) {
  if (!Direct() || FourPlayers()) return;
  if (Winsock().state() != 0) Winsock().CloseSck();
  const bool accepted = Winsock().Accept(requestID).ok();
  SocketStateChanged(-1);
  // The host calls this itself once it has accepted; the client arrives there through its connect
  // event.
  if (accepted) Connected2P();
}

void CardDirectPort::Connected2P() {
  if (!Direct() || FourPlayers()) return;
  SocketStateChanged(-1);
  setChatStatus({Kind::PeerConnected});
  connectionState().HasConnected = true;
  // The words are built here, so the peer reads the greeting in the sender's language.
  SendToPeer2P(playerName() + (chatWindow().croatian ? ":* spojen|" : ":* connected|"));
}

void CardDirectPort::Closed2P() {
  if (!Direct() || FourPlayers()) return;
  Winsock().CloseSck();
  SocketStateChanged(-1);
  side().peerGone2P();
  setChatStatus({Kind::ConnectionClosed});
  side().ReenableOptionMenus();
  side().ReadVariantMenus();
}

// The card port has already shown the error and closed the socket.
void CardDirectPort::Failed2P() {
  if (!Direct() || FourPlayers()) return;
  side().ReenableOptionMenus();
  side().ReadVariantMenus();
}

void CardDirectPort::RequestStar(std::int32_t requestID) {
  if (!Direct() || !connection().IsHost) return;
  SocketArray& star = Winsock1();
  // A negative index means that no client element is free.
  if (const int index = FreeElement(star, kCardFirstClient, kCardLastClient); index >= 0) {
    const bool accepted = AcceptOn(star[index], requestID);
    SocketStateChanged(index);
    if (!accepted) return;
    ConnectedStar(index);
    BroadcastConnectedCount();
    // Reading comes last, when the client has its lobby entry and its time for an introduction is
    // running.
    ReadWholeMessages(star[index], index);
  } else if (CountConnectedPlayers() == 4) {
    RefuseSurplus(star[kCardSurplus], requestID);
  }
}

void CardDirectPort::ConnectedStar(int index) {
  if (!Direct() || index < kCardFirstClient || index > kCardLastClient) return;
  SocketArray& star = Winsock1();
  const bool host = connection().IsHost;
  SocketStateChanged(index);
  // On the host the first client makes two players, so the lobby starts afresh with the host's own
  // name in place 0. The next client makes three and is only added to the list below.
  if (CountConnectedPlayers() <= 2) {
    StartLobby(listHosts_, star[0]);
    AddLobbyPlayer(0, playerName());
  }
  // The two ends work together: the host gives the new client a limited time, after which
  // DropSilent may remove it, and the client sends its name after a wait of its own.
  if (host) {
    silentClients_.start(index);
  } else if (star[index].state() == kSocketConnected) {
    introduction_.start(CurrentNetConfig().ScaledMs(kIntroductionMs));
  }
  listHosts_.add(star[index].RemoteHostIP(), star[index].SocketHandle());
  entryHandles_[std::size_t(index)] = star[index].SocketHandle();
  BroadcastConnectedCount();
  connectionState().HasConnected = true;
  side().StarConnected(host);
}

void CardDirectPort::DropSilent(int index) {
  // A client that has left or has given its name by then is not dropped.
  if (connection().ClientConnected[index] && !ClientIntroduced(index)) DropClient(index);
}

void CardDirectPort::Introduce() {
  // The connection may have gone while the timer ran. IsLoaded is tested before the element is
  // used.
  if (side().StopRequested() || !Winsock1().IsLoaded(1) || Winsock1()[1].state() != kSocketConnected) return;
  // Sent from this one place, since AdmitPart4P refuses a second introduction from a client that
  // has already made one.
  SendToSocket4P(1, ":sys08790" + playerName() + "|");
}

void CardDirectPort::ClosedStar(int index) {
  if (!Direct()) return;
  // For the host a close concerns one client; for a client it is the only link, so the whole
  // connection is over.
  if (connection().IsHost) {
    ClientLeft(index);
  } else {
    Winsock1()[1].CloseSck();
    SocketStateChanged(1);
    introduction_.stop();
    ShowNetworkError(index);
    // Set after ShowNetworkError, which may have put NetworkError there: the status set last is
    // the one that stays.
    setChatStatus({Kind::Disconnected});
    panel_->setStateText(ConnectionStatusText({Kind::Disconnected}, panel_->croatian()));
    side().ClearSeatLabels();
  }
  AfterFailure();
}

// The card port has already dropped a host's client, or closed a client's socket.
void CardDirectPort::FailedStar(int index) {
  if (!Direct() || index < kCardFirstClient) return;
  if (!connection().IsHost) {
    introduction_.stop();
    setChatStatus({Kind::NetworkError});
    panel_->setStateText(SocketStateText(9, panel_->croatian()));
  }
  AfterFailure();
}

void CardDirectPort::AfterFailure() {
  side().ReenableOptionMenus();
  side().ReadVariantMenus();
}

void CardDirectPort::closeClientSocket(int index) {
  // An index outside the client range, or an element not loaded, is ignored. Otherwise the lobby
  // entry goes first and the base class then closes the socket.
  if (index < kCardFirstClient || index > kCardLastClient || !Winsock1().IsLoaded(index)) return;
  ForgetEntry(index);
  CardSocketPort::closeClientSocket(index);
}

// The entry goes by the handle its connection had when it came: a socket already closed (a
// reset, a failure) has none any more.
void CardDirectPort::ForgetEntry(int index) {
  // A reference, so that the -1 below reaches the array. It marks an element without an entry: a
  // second call removes nothing, even if the system has since given the same handle to another
  // socket.
  std::int32_t& handle = entryHandles_[std::size_t(index)];
  if (handle != -1) listHosts_.removeHandle(handle);
  handle = -1;
  LobbyChanged();
}

void CardDirectPort::DropClient(int index) {
  if (index < kCardFirstClient || index > kCardLastClient || !Winsock1().IsLoaded(index)) return;
  ForgetEntry(index);
  CardSocketPort::DropClient(index);
  // Comes after the base class has dropped the connection, because ShowNetworkError looks at
  // whether the element is closed.
  if (!connection().IsHost) ShowNetworkError(index);
  side().ClearSeatLabels();
}

void CardDirectPort::BroadcastConnectedCount() {
  if (!Direct() || !FourPlayers() || !connection().IsHost) return;
  const int count = CountConnectedPlayers();
  setChatStatus({Kind::Connected, count});
  // Seat names hold only for a full table, so any other count clears them.
  if (count != 4) connectionState().SeatNames.fill({});
  // With three players this sends ":sys078983|": the tag, then the one digit from 1 to 4 that its
  // row in the command table allows.
  BroadcastMessage(":sys07898" + QString::number(count) + "|");
}

void CardDirectPort::ShowNetworkError(int index) {
  setChatStatus({Kind::NetworkError});
  const bool closed = ElementClosed(Winsock1(), index);
  // A client whose element is closed has lost its host, so Disconnected replaces the error; a host
  // keeps NetworkError.
  if (!connection().IsHost && closed) setChatStatus({Kind::Disconnected});
  side().ReenableOptionMenus();
}

void CardDirectPort::CancelWaits() {
  connectedWait_.stop();
  introduction_.stop();
  panel_->resetTimers();
  // From here on Follow2P ignores state changes, including those that closing the socket brings.
  following_ = false;
  if (upnp_) upnp_->EndWait();
}

void CardDirectPort::tpnp_Click(bool checked) {
  setTryUpnp(checked);
  panel_->setAutoPort(checked);
}

void CardDirectPort::RemovePortMappingNat() {
  if (upnp_ && upnp_->NatTried) upnp_->RemovePortMappingNat();
}

// Ownership passes on here, so upnp_ may be empty afterwards; CancelWaits and RemovePortMappingNat
// test it before use.
void CardDirectPort::CleanOldPortMappings() { FinishUpnpMapping(std::move(upnp_)); }

void CardDirectPort::offerDirectSetup(bool host, const QString& name) {
  panel_->setHost(host);
  panel_->setName(name);
  panel_->ShowPortFrames();
}

// The connection panel is the window's once placed; the seating list is the lobby's frame.
QWidget* CardDirectPort::makePanel(CardPanel panel, QWidget* parent) {
  if (panel == CardPanel::Seating) return makeLobbyPanel(parent);
  if (panel != CardPanel::Connect || !panel_.get()) return nullptr;
  // A Qt parent deletes its children, so from here on the panel lives no longer than the widget it
  // is placed in.
  panel_->setParent(parent);
  // In the colours of the card window's start screen: light texts on its dark wood, which
  // covers the window's own stand-in controls below.
  QPalette palette = panel_->palette();
  palette.setColor(QPalette::Window, QColor(44, 25, 10));
  panel_->setPalette(palette);
  // A child widget does not fill its own background by default, so the palette's dark colour would
  // not show without this.
  panel_->setAutoFillBackground(true);
  panel_->setStyleSheet(QStringLiteral(
      "QGroupBox { background: transparent; color: rgb(255, 236, 190); border: 1px solid rgba(255, 236, 190, 90);"
      " border-radius: 6px; margin-top: 8px; padding-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 8px; }"
      "QLabel, QCheckBox { color: rgb(255, 236, 190); }"
      // The notes read as the start screen's own note does; a bold one needs more room than the
      // island has.
      "QLabel#Label10, QLabel#Label7 { font-weight: normal; }"));
  // Close together, so that the host's whole note, down to its waiting line, fits the island.
  if (QLayout* column = panel_->layout()) {
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(3);
  }
  for (QGroupBox* frame : panel_->findChildren<QGroupBox*>()) {
    if (QLayout* inside = frame->layout()) inside->setContentsMargins(8, 2, 8, 4);
  }
  // findChildren searches all levels, so boxes inside the group frames are reached too.
  for (QCheckBox* box : panel_->findChildren<QCheckBox*>()) shell::DarkChoiceBox(box);
  return panel_.get();
}

void InstallCardDirectPorts() {
  // The function captures nothing, so it can be kept and called at any later time; each call makes
  // a new port for the window it is given.
  SetCardNetPortFactory([](CardNetSide& side) { return std::make_unique<CardDirectPort>(side); });
}

void CardDirectPort::closeSockets() {
  // The waits end first, so that no timer fires and no state is followed while the sockets close.
  CancelWaits();
  CardSocketPort::closeSockets();
}

void CardDirectPort::languageChanged(bool croatian) {
  panel_->setCroatian(croatian);
  // Applied after the panel has changed its language, so that the card game's own texts are the
  // ones that remain.
  ApplyCardNetTexts(panel_.get(), croatian);
}

}  // namespace net
