#pragma once
// Direct play of the card window: the connection panel, hosting and joining, following the
// two-player connection, the four-player star with its lobby list and connected count, and
// the status after a close or a failure. The sockets are the card port's.
#include "net/card_socket_port.h"
#include "net/direct_play.h"
#include "net/lobby_rules.h"

#include <QTimer>

namespace net {

class CardDirectPort : public CardSocketPort {
 public:
  explicit CardDirectPort(CardNetSide& side);
  ~CardDirectPort() override;

  ConnectionPanel& panel() { return *panel_; }
  const LobbyHosts& listHosts() const { return listHosts_; }
  void setTryUpnp(bool tried) override { tryUpnp_ = tried; }
  void tpnp_Click(bool checked) override;
  void RemovePortMappingNat() override;
  void CleanOldPortMappings() override;
  UpnpMapping* upnp() { return upnp_.get(); }

  // OK (Command5): hosts or joins by the panel; false when a client's fields only beeped.
  bool Start();
  void DropClient(int index) override;
  // Also the client's lobby entry goes.
  void closeClientSocket(int index) override;
  void BroadcastConnectedCount() override;
  void ShowNetworkError(int index);
  // A reset or a close: the pending waits end without acting.
  void CancelWaits();
  void closeSockets() override;
  void offerDirectSetup(bool host, const QString& name) override;

  // The four-player lobby (card_lobby.cpp): the entries named as the players introduce
  // themselves, the popup menu prepared for the selection, a player moved to a seat or
  // disconnected, and the approval of the order, false while somebody is missing.
  void AddLobbyPlayer(int index, const QString& name) override;
  void selectLobbyEntry(int position, bool selected);
  const LobbyMenuState& listHosts_MouseDown(int button);
  const LobbyMenuState& lobbyMenu() const { return lobbyMenu_; }
  void setas_Click(int seat);
  void menuDisconnect_Click();
  bool cmdServerAproves_Click();

 protected:
  QWidget* makePanel(CardPanel panel, QWidget* parent) override;
  // The approval's refusal; a box over the window.
  virtual void ShowGameMsg(const QString& text);
  // The seating list: the lobby's frame with its popup menu.
  QWidget* makeLobbyPanel(QWidget* parent);
  // The lobby follows the chat window's language.
  void chatWindowChanged() override;
  QString ClientName(int index) override;
  bool ClientIntroduced(int index) override;
  QString NewcomerName(int index, const QString& name) override;

 private:
  void LobbyChanged();
  int ElementOfHandle(std::int32_t handle);
  void ForgetEntry(int index);

  bool FourPlayers() const;
  bool Direct() const { return connection().ServerMode == 0; }
  void ListenFailed();
  void Follow2P(std::int32_t state);
  void Request2P(std::int32_t requestID);
  void Connected2P();
  void Closed2P();
  void Failed2P();
  void RequestStar(std::int32_t requestID);
  void ConnectedStar(int index);
  void ClosedStar(int index);
  void FailedStar(int index);
  void Introduce();
  // A client that has not introduced itself in time goes.
  void DropSilent(int index);
  void AfterFailure();
  // The panel's own texts, then the card window's rows on top.
  void languageChanged(bool croatian) override;

  QObject events_;
  PortPanel panel_;
  IPcheckControl addresses_;
  LobbyHosts listHosts_;
  std::array<std::int32_t, kCardLastClient + 1> entryHandles_{-1, -1, -1, -1};  // by client element
  LobbyMenuState lobbyMenu_;
  QTimer connectedWait_;  // the second after "Connected"
  QTimer introduction_;   // a client's introduction to its host
  IntroductionDeadlines silentClients_{[this](int index) { DropSilent(index); }};
  bool following_ = false;
  bool tryUpnp_ = true;
  std::unique_ptr<UpnpMapping> upnp_;
};

// From now on every card window made gets a direct-play port over real sockets (the
// program's start-up; a test's own factory replaces it).
void InstallCardDirectPorts();

}  // namespace net
