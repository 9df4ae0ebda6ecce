#pragma once
// Direct play of the Yamb window: the connection panel, hosting and joining, the star of up
// to four clients with its lobby list and connected count, the status after a close or a
// failure, and the network panel shown by the "Network play" menu. The sockets are the Yamb
// port's.
#include "net/direct_play.h"
#include "net/lobby_rules.h"
#include "net/yamb_socket_port.h"

#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace net {

class YambDirectPort : public YambSocketPort {
 public:
  explicit YambDirectPort(YambNetSide& side);
  ~YambDirectPort() override;

  ConnectionPanel& panel() { return *panel_; }
  const LobbyHosts& listHosts() const { return listHosts_; }
  void setTryUpnp(bool tried) override { tryUpnp_ = tried; }
  void tpnp_Click(bool checked) override;
  void RemovePortMappingNat() override;
  void CleanOldPortMappings() override;
  // Leaving the network at close, then the clean-up of the mappings.
  void QuitNetworkOnUnload() override;
  UpnpMapping* upnp() { return upnp_.get(); }

  // OK (Command5): hosts or joins by the panel; false when a client's fields only beeped.
  bool Start();
  void DropClient(int index) override;
  // Also the client's lobby entry goes.
  void closeClientSocket(int index) override;
  void BroadcastConnectedCount() override;
  void ShowNetworkError(int index);
  void ShowDirectNetPanel() override;
  bool LobbyFrameShown() const override { return lobbyFrameShown_ && panelShown(YambPanel::Network); }
  // The connection panel speaks the window's language too.
  // A reset or a close: the pending introduction and label flash end without acting.
  void CancelWaits();

  // The lobby (yamb_lobby.cpp): its entries, panels and texts, the popup menu, moving and
  // disconnecting a player, and the host's start, false while somebody is missing.
  void AddLobbyPlayer(int source, const QString& text) override;
  void ShowLobbyTexts() override;
  void ShowGameServerPanel() override;
  void selectLobbyEntry(int position, bool selected);
  const LobbyMenuState& listHosts_MouseDown(int button);
  const LobbyMenuState& lobbyMenu() const { return lobbyMenu_; }
  void setas_Click(int seat);
  void menuDisconnect_Click();
  bool cmdServerApproves_Click();
  // Label7's lobby text, as ShowLobbyTexts last set it.
  const QString& lobbyText() const { return lobbyText_; }

 protected:
  bool CroatianTexts() const override { return panel_->croatian(); }
  // The start's refusal; a box over the window.
  virtual void ShowGameMsg(const QString& text);
  QWidget* makePanel(YambPanel panel, QWidget* parent) override;
  void LanguageChosen(bool croatian) override;
  QString ClientName(int index) override;
  bool ClientIntroduced(int index) override;
  QString NewcomerName(int index, const QString& name) override;
  void HostLineShown(const QString& line) override;

 private:
  bool Direct() const { return connection().netMode != 2; }
  void RequestStar(std::int32_t requestID);
  void ConnectedStar(int index);
  void ClosedStar(int index);
  void FailedStar(int index);
  void Introduce();
  // A client that has not introduced itself in time goes.
  void DropSilent(int index);
  void LobbyChanged();
  int ElementOfHandle(std::int32_t handle);
  void ForgetEntry(int index);

  void ShowTypeTip();

  QObject events_;
  PortPanel panel_;
  // The player's type (TPL) beside the name, "H" or "C"; the panel owns it.
  QPointer<QToolButton> TPL_ = new QToolButton;
  IPcheckControl addresses_;
  LobbyHosts listHosts_;
  std::array<std::int32_t, kYambLastClient + 1> entryHandles_{-1, -1, -1, -1, -1};  // by client element
  LobbyMenuState lobbyMenu_;
  QString lobbyText_;
  bool lobbyFrameShown_ = false;  // Frame10: only the host's
  bool hostGreeted_ = false;  // the game-server host's "* Play." since the server was chosen
  QTimer introduction_;
  // A client that has introduced itself takes the name the host greets it under, until then
  // the one it typed: its own lines read as the others read them, in the lobby already.
  bool greetingAwaited_ = false;
  IntroductionDeadlines silentClients_{[this](int index) { DropSilent(index); }};
  bool tryUpnp_ = true;
  std::unique_ptr<UpnpMapping> upnp_;
};

}  // namespace net
