#pragma once
// A hosting window's port mapping: it first asks the system's NAT mapper to forward the
// game's TCP port and, when that gives no public address, asks the Internet gateway itself
// through its UPnP client (search, description, external address, AddPortMapping). On closing
// it removes its own mappings again. Every wait is a single-shot deadline on the event loop;
// the socket's events move the steps on.
#include "net/upnp_client.h"

#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

namespace net {

class ConnectionPanel;

// What differs between the two networked windows.
struct UpnpMappingSetup {
  QString mappingTag;     // "CorvanePro", "DruvoYamb": the description of our mappings
  QString settingsOwner;  // the pack store's owner of "Wen"
};

// Each of the first three search targets waits this long for the gateway; the fourth none.
inline constexpr int kUpnpTargetWaitMs = 4000;
// The clean-up of our old mappings gives up after this.
inline constexpr int kUpnpCleanUpMs = 7000;
// The listing of the gateway's mappings asks for at most this many entries.
inline constexpr std::int32_t kUpnpMaxListedEntries = 128;
// Our mappings ask for a lease of one day, so that one left behind by a program that ended
// abnormally does not stay for good; a gateway that takes only permanent ones is asked again.
inline constexpr std::int32_t kUpnpLeaseSeconds = 24 * 60 * 60;

class UpnpMapping : public QObject {
  Q_OBJECT

 public:
  // The panel shows the attempt (Label8) and the external address (IPext); the reset mark,
  // while it answers true, keeps the socket from sending.
  UpnpMapping(UpnpMappingSetup setup, ConnectionPanel* panel, std::function<bool()> resetMark = {});

  // From hosting, on a host with no public address: the NAT mapper's entries of ours
  // removed, the mapping asked of it, then of the gateway.
  void HostMapping(const QString& internalAddress, std::int32_t port);

  QString AddPortMappingNat(const QString& internalClient, std::int32_t port);
  void RemovePortMappingNat();
  void RunUpnpMapping(const QString& ext);
  void RequestPortMapping(const QString& port);
  // Lists the gateway's mappings, then deletes ours one by one; CleanUpFinished follows when
  // done or at the deadline. Nothing to do (no gateway known) finishes at once.
  void CleanOldPortMappings();
  void DeleteNextOldMapping();
  void UpnpReply();
  // A reset or a close: no further search target is tried.
  void EndWait();
  // The window has gone: nothing more is shown.
  void ForgetPanel() { panel_ = nullptr; }

  UpnpClient& client() { return client_; }
  bool waiting() const { return searchDeadline_.isActive(); }
  bool cleaningUp() const { return cleanUpDeadline_.isActive(); }

  bool NatTried = false;
  bool OwnMappingMade = false;
  QString ExternalAddress;
  std::int16_t SavedTarget = 0;
  std::vector<std::int32_t> OldMappingPorts;  // external ports of ours still to delete
  std::int32_t EntryIndex = 0;

 signals:
  void CleanUpFinished();

 private:
  void StartSearches();
  void NextSearch();
  void EndSearches();
  void ShowState(const char* english, const char* croatian);
  void ReadExternalAddress(const QString& text);
  void ReadMappingResult(const QString& text);
  void ReadListedEntry(const QString& text);
  bool OwnEntry(const QString& entry) const;
  void FinishCleanUp();

  UpnpMappingSetup setup_;
  QPointer<ConnectionPanel> panel_;
  UpnpClient client_;
  QTimer searchDeadline_;
  QTimer cleanUpDeadline_;
  int searchesSent_ = 0;
  QString mappedPort_;
  bool internalUsable_ = false;
  std::function<void()> afterCleanUp_;
};

// True for an address in 10/8, 172.16/12 or 192.168/16.
bool IsPrivateIPv4(const QString& address);

// The clean-up at a window's close, after the mapper's entries of ours are removed: when the
// gateway took a mapping of ours, the gateway's listing and deletions run on in a finisher of
// the net layer, so the window closes at once; otherwise the mapping simply ends. The program's exit waits for the finishers,
// each at most its clean-up deadline.
void FinishUpnpMapping(std::unique_ptr<UpnpMapping> mapping);
// The finishers still running.
int PendingUpnpFinishers();
// Runs the event loop until every finisher is done (each ends at its deadline).
void WaitForUpnpFinishers();

}  // namespace net
