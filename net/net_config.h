#pragma once
// Where network play may go and how long it waits: one object from which every part of the
// layer takes its addresses, its times and its outside helpers. The program runs on the
// defaults below; tests install one that keeps everything on 127.0.0.1 and runs fast.
#include <QDateTime>
#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace net {

// A port mapping kept by the system's NAT service.
struct NatMapping {
  std::int32_t externalPort = 0;
  QString protocol;  // "TCP" or "UDP"
  std::int32_t internalPort = 0;
  QString internalClient;
  QString description;
  QString externalAddress;
};

// The system's own NAT port-mapping service, where a platform has one.
class NatMapper {
 public:
  virtual ~NatMapper() = default;
  virtual bool Add(const NatMapping& mapping) = 0;
  virtual bool Remove(std::int32_t externalPort, const QString& protocol) = 0;
  virtual std::vector<NatMapping> Mappings() = 0;
};

struct NetConfig {
  // Where listening sockets, and sockets bound without an address, are bound.
  QHostAddress listenAddress{QHostAddress::AnyIPv4};

  // Where the gateway search datagram goes, and where its socket is bound.
  QHostAddress ssdpTarget{QHostAddress::Broadcast};
  std::uint16_t ssdpPort = 1900;
  QHostAddress ssdpBindAddress{QHostAddress::AnyIPv4};

  // The address of the game servers' list file.
  std::function<QString()> gameServerListUrl;

  // This computer's IPv4 addresses as dotted texts (empty when the look-up failed).
  std::function<std::optional<QStringList>()> addressProvider;
  // Opens a web address in the desktop's browser; false when it could not.
  std::function<bool(const QString&)> openBrowser;
  // None on this platform.
  std::shared_ptr<NatMapper> natMapper;
  // A host with no public address asks the gateway to forward its listening port to this
  // internal address; empty until a UPnP client is installed.
  std::function<void(const QString& internalAddress, std::int32_t port)> upnpPortMapping;

  // The networks a gateway's answer may come from: (network, prefix length) pairs.
  std::vector<std::pair<QHostAddress, int>> gatewayNetworks;

  // Every wait and deadline of network play is multiplied by this.
  double timingScale = 1.0;
  // The game server's channels, before the scale: the wait before a channel asks again after
  // each reply, and the unit of the slow timer (3 units at first) that restarts a channel
  // silent for two of its periods. A test that scales the first down to a few milliseconds
  // keeps the second long enough for a loaded machine's exchange to end before its restart.
  int serverRearmMs = 300;
  int serverPollUnitMs = 500;
  // What a socket keeps unread before it gives up on its peer: a peer's messages, and an
  // HTTP reply or page.
  std::int32_t peerBufferCap = 64 * 1024;
  std::int32_t replyBufferCap = 256 * 1024;
  // What a connection may hold unsent for a peer that does not read; past it the peer's
  // connection ends as if the peer had closed it.
  std::int32_t peerSendCap = 256 * 1024;
  // The system's own send buffer of a connection, where one is asked for; 0 leaves the
  // system's (which grows to megabytes): a test makes it small, as a busy link would.
  std::int32_t systemSendBuffer = 0;
  // A direct host closes a connection that has not introduced itself this long after it was
  // taken in (a client introduces itself after 3 s). Not scaled: a test that wants it short
  // sets it.
  int introductionDeadlineMs = 10000;
  std::function<QDateTime()> clock;

  // A wait of `ms` milliseconds, scaled; never less than 1.
  int ScaledMs(int ms) const;
  bool GatewayAllowed(const QHostAddress& address) const;
};

inline constexpr const char* kGameServerListKey = "GameServerList";
inline constexpr const char* kGameServerListDefault = "https://www.quendara.net/GS/QD_GameServer_105.txt";

// The program's configuration: the machine's own interfaces and browser, the pack store's
// list address, the private and link-local networks for gateways.
NetConfig ProductionNetConfig();

// The configuration in use; the production one until another is installed.
const NetConfig& CurrentNetConfig();
// Installs a configuration and gives back the one it replaces.
NetConfig InstallNetConfig(NetConfig config);

}  // namespace net
