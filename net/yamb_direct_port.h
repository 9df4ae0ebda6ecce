#pragma once
// Direct play of the Yamb window: the connection panel, hosting and joining, the star of up
// to four clients with its lobby list and connected count, the status after a close or a
// failure, and the network panel shown by the "Network play" menu. The sockets are the Yamb
// port's.
#include "net/direct_play.h"
#include "net/yamb_socket_port.h"

#include <QTimer>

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
  // The connection panel speaks the window's language too.
  void setChatLanguage(bool croatian) override;
  // A reset or a close: the pending introduction and label flash end without acting.
  void CancelWaits();

 protected:
  bool CroatianTexts() const override { return panel_->croatian(); }
  // The connection panel goes onto the window beside the table.
  QWidget* MakeNetworkPanel(QWidget* parent) override;

 private:
  bool Direct() const { return connection().netMode != 2; }
  void RequestStar(std::int32_t requestID);
  void ConnectedStar(int index);
  void ClosedStar(int index);
  void FailedStar(int index);
  void Introduce();

  QObject events_;
  PortPanel panel_;
  IPcheckControl addresses_;
  LobbyHosts listHosts_;
  QTimer introduction_;
  bool tryUpnp_ = true;
  std::unique_ptr<UpnpMapping> upnp_;
};

}  // namespace net
