#include "net/yamb_direct_port.h"

#include "net/direct_play.h"
#include "net/direct_texts.h"
#include "net/net_config.h"
#include "net/yamb_net_side.h"
#include "shell/media/pack_sounds.h"

#include <QToolButton>

namespace net {
namespace {

constexpr int kYambSurplus = 5;
using Kind = ConnectionStatus::Kind;

}  // namespace

YambDirectPort::YambDirectPort(YambNetSide& window)
    : YambSocketPort(window),
      upnp_(std::make_unique<UpnpMapping>(
          UpnpMappingSetup{QStringLiteral("DruvoYamb"), QStringLiteral("Druvo Yamb (Net+)")}, panel_.get())) {
  introduction_.setSingleShot(true);
  QObject::connect(&introduction_, &QTimer::timeout, &events_, [this] { Introduce(); });
  QObject::connect(panel_.get(), &ConnectionPanel::startClicked, &events_, [this] { Start(); });
  TPL_->setObjectName(QStringLiteral("TPL"));
  TPL_->setText(side().PlayerTypeLetter());
  panel_->addBesideName(TPL_);
  QObject::connect(TPL_, &QToolButton::clicked, &events_, [this] {
    side().TPL_Click();
    TPL_->setText(side().PlayerTypeLetter());
  });
  ShowTypeTip();
  QObject::connect(panel_.get(), &ConnectionPanel::hostToggled, &events_, [this](bool host) {
    if (side().NetworkPlayChecked() || !Direct()) side().DirectRoleChosen(host);
  });
  WireStar(Winsock1(), events_,
           {[this](std::int32_t id) { RequestStar(id); }, [this](int index) { ConnectedStar(index); },
            [this](int index) { ClosedStar(index); }, [this](int index) { FailedStar(index); }});
}

YambDirectPort::~YambDirectPort() {
  QObject::disconnect(&Winsock1(), nullptr, &events_, nullptr);
}

bool YambDirectPort::Start() {
  ConnectionPanel& shown = *panel_;
  const bool host = shown.host();
  if (!host && !ClientFieldsUsable(shown)) {
    shell::BeepIfSound();
    return false;
  }
  setHost(host);
  setPlayerName(shown.playerName());
  greetingAwaited_ = false;
  SocketArray& star = Winsock1();
  bool listening = true;
  if (host) {
    for (int index = 0; index <= kYambLastClient; ++index) star[index].CloseSck();
    star[0].SetLocalPort(ListenPortChoice(shown.autoPort(), shown.ownPortText()));
    listening = star[0].Listen().ok();
  } else {
    star[1].CloseSck();
    star[1].SetLocalPort(0);
    star[1].Connect(shown.serverAddress(), shown.serverPort());
  }
  const PanelAddresses addresses = AddressesFor(addresses_, star[host ? 0 : 1]);
  shown.showConnecting(addresses, CountConnectedPlayers() == 1);
  if (!listening) {
    // Nothing listens: the setup comes back so that another port can be tried.
    setStatus({Kind::NetworkError});
    shown.setStateText(SocketStateText(9, shown.croatian()));
    shown.showSetup();
    return true;
  }
  MapPortIfPrivate(addresses, host, tryUpnp_, upnp_.get());
  return true;
}

void YambDirectPort::RequestStar(std::int32_t requestID) {
  if (!Direct() || !connection().IsHost) return;
  BroadcastConnectedCount();
  SocketArray& star = Winsock1();
  if (const int index = FreeElement(star, kYambFirstClient, kYambLastClient); index >= 0) {
    // Only a host showing its panel, past the setup, takes a player in.
    const bool welcome = panelShown(YambPanel::Network) && !panel_->setupShown();
    const bool accepted = AcceptOn(star[index], requestID);
    if (accepted && !welcome) star[index].CloseSck();
    CountClients();
    if (!accepted || !welcome) return;
    ConnectedStar(index);
    BroadcastConnectedCount();
    ReadWholeMessages(index);
  } else if (CountConnectedPlayers() == 5) {
    RefuseSurplus(star[kYambSurplus], requestID);
  }
}

void YambDirectPort::ConnectedStar(int index) {
  if (!Direct() || index < kYambFirstClient || index > kYambLastClient) return;
  SocketArray& star = Winsock1();
  CountClients();
  side().HideRollButton();
  const QString entry = side().PlayerTypeLetter() + playerName();
  if (CountConnectedPlayers() <= 2) {
    StartLobby(listHosts_, star[0]);
    AddLobbyPlayer(0, entry);
  }
  if (connection().IsHost) {
    silentClients_.start(index);
  } else if (star[index].state() == kSocketConnected) {
    introduction_.start(CurrentNetConfig().ScaledMs(kIntroductionMs));
  }
  listHosts_.add(star[index].RemoteHostIP(), star[index].SocketHandle());
  entryHandles_[std::size_t(index)] = star[index].SocketHandle();
  BroadcastConnectedCount();
  ShowLobbyTexts();
}

void YambDirectPort::DropSilent(int index) {
  if (ClientConnected(index) && !ClientIntroduced(index)) DropClient(index);
}

void YambDirectPort::Introduce() {
  greetingAwaited_ = true;
  SendToClient(1, ":sys13428" + side().PlayerTypeLetter() + playerName() + "|");
}

// The first greeting of a newcomer under the typed name, or under it numbered, after the
// introduction is taken as this client's own. Another newcomer of that name greeted while
// the introduction was on its way would be taken for it; the host's start names every
// client for certain.
void YambDirectPort::HostLineShown(const QString& line) {
  if (!greetingAwaited_) return;
  const QString greeted = GreetedName(line, playerName());
  if (greeted.isEmpty()) return;
  greetingAwaited_ = false;
  setPlayerName(greeted);
}

void YambDirectPort::ClosedStar(int index) {
  if (!Direct()) return;
  if (connection().IsHost) {
    ClientLeft(index);
    return;
  }
  introduction_.stop();
  Winsock1()[1].CloseSck();
  CountClients();
  ShowNetworkError(index);
  setStatus({Kind::Disconnected});
  panel_->setStateText(ConnectionStatusText({Kind::Disconnected}, panel_->croatian()));
}

// The Yamb port has already dropped a host's client, or closed a client's socket.
void YambDirectPort::FailedStar(int index) {
  if (!Direct() || index < kYambFirstClient || connection().IsHost) return;
  introduction_.stop();
  setStatus({Kind::NetworkError});
  panel_->setStateText(SocketStateText(9, panel_->croatian()));
}

void YambDirectPort::closeClientSocket(int index) {
  if (index < kYambFirstClient || index > kYambLastClient || !Winsock1().IsLoaded(index)) return;
  ForgetEntry(index);
  YambSocketPort::closeClientSocket(index);
}

// The entry goes by the handle its connection had when it came: a socket already closed (a
// reset, a failure) has none any more.
void YambDirectPort::ForgetEntry(int index) {
  std::int32_t& handle = entryHandles_[std::size_t(index)];
  if (handle != -1) listHosts_.removeHandle(handle);
  handle = -1;
  LobbyChanged();
}

void YambDirectPort::DropClient(int index) {
  if (index < kYambFirstClient || index > kYambLastClient || !Winsock1().IsLoaded(index)) return;
  ForgetEntry(index);
  YambSocketPort::DropClient(index);
  BroadcastConnectedCount();
  if (!connection().IsHost) ShowNetworkError(index);
}

void YambDirectPort::BroadcastConnectedCount() {
  if (!Direct() || !connection().IsHost) return;
  const int count = CountConnectedPlayers();
  setStatus({Kind::Connected, count});
  BroadcastMessage(":sys14398" + QString::number(count) + "|");
}

void YambDirectPort::ShowNetworkError(int index) {
  setStatus({Kind::NetworkError});
  const bool closed = ElementClosed(Winsock1(), index);
  if (!connection().IsHost && closed) setStatus({Kind::Disconnected});
}

void YambDirectPort::ShowDirectNetPanel() {
  if (!Direct()) return;
  if (!side().NetworkPlayChecked()) {
    side().SizeWindowForNetPanel(false);
    showPanel(YambPanel::Network, false);
    CancelWaits();
    // Each connection goes with what still waited for it, so that nothing of it (a message,
    // a send's deadline) reaches whoever takes its socket next.
    for (int index = kYambFirstClient; index <= kYambLastClient; ++index) YambSocketPort::DropClient(index);
    // The players listed were those of the connections just closed.
    listHosts_.clear();
    if (connection().status.kind != Kind::Empty) setStatus({Kind::Unknown});
    return;
  }
  showPanel(YambPanel::Network, true);
  // The panel lies beside the table: a window of the plain size would hide it.
  side().SizeWindowForNetPanel(true);
  if (CountConnectedPlayers() == 1) {
    panel_->showSetup();
    lobbyFrameShown_ = false;
    LobbyChanged();
  } else {
    BroadcastConnectedCount();
    ShowLobbyTexts();
  }
  panel_->ShowPortFrames();
  side().DirectRoleChosen(panel_->host());
}

void YambDirectPort::CancelWaits() {
  introduction_.stop();
  panel_->resetTimers();
  if (upnp_) upnp_->EndWait();
}

void YambDirectPort::ShowTypeTip() {
  if (!TPL_) return;
  TPL_->setToolTip(panel_->croatian() ? QStringLiteral("Vaš igrač: H osoba, C računalo")
                                      : QStringLiteral("Your player: H a person, C the computer"));
}

void YambDirectPort::tpnp_Click(bool checked) {
  setTryUpnp(checked);
  panel_->setAutoPort(checked);
}

void YambDirectPort::RemovePortMappingNat() {
  if (upnp_ && upnp_->NatTried) upnp_->RemovePortMappingNat();
}

void YambDirectPort::CleanOldPortMappings() { FinishUpnpMapping(std::move(upnp_)); }

void YambDirectPort::QuitNetworkOnUnload() {
  YambSocketPort::QuitNetworkOnUnload();
  RemovePortMappingNat();
  CleanOldPortMappings();
}

}  // namespace net
