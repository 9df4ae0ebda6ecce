/*
 * Gets a hosting port forwarded to this computer and takes the forwarding away again. A public
 * address read back from the system's NAT mapper ends the attempt; otherwise the gateway is
 * searched for under four targets, and each reply the client signals reaches UpnpReply, which
 * reads it by the client's UpnpStep and sends the next request. Two deadlines run beside that
 * chain: one moves on to the next target, the other bounds a clean-up. When a window closes, a
 * mapping the gateway took is handed to an application-wide finisher, and quitting runs an event
 * loop until the finishers are done.
 */
#include "net/upnp_mapping.h"

#include "net/connection_panel.h"
#include "net/dotted_address.h"
#include "net/ip_check_control.h"
#include "net/net_config.h"
#include "shell/store/pack_store.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <memory>
#include <utility>

namespace net {

namespace {

const QString kSection = QStringLiteral("Settings");
const QString kWenKey = QStringLiteral("Wen");
constexpr int kTargets = 4;
// The seconds Label8 counts down from, one wait of each target gone after each search.
constexpr int kShownSeconds = 12;
// A gateway that takes only permanent leases answers with this error.
const QString kOnlyPermanentLeases = QStringLiteral("725");

// The five entities a gateway's XML may carry, in the order they are replaced.
constexpr std::pair<const char*, const char*> kEntities[] = {
    {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};

QString DecodeEntities(QString text) {
  for (const auto& [entity, plain] : kEntities) text.replace(QLatin1String(entity), QLatin1String(plain));
  return text;
}

// Without a provider, or when it has no list to give, the address counts as not ours, so no
// gateway is asked to forward to it.
bool IsOwnAddress(const QString& address) {
  const auto& provider = CurrentNetConfig().addressProvider;
  const std::optional<QStringList> addresses = provider ? provider() : std::nullopt;
  return addresses && addresses->contains(address);
}

}  // namespace

bool IsPrivateIPv4(const QString& address) {
  // The form is checked first because parts[0] and parts[1] are read without a look at the list's
  // size.
  if (!IsDottedIPv4(address)) return false;
  const QStringList parts = address.split(QLatin1Char('.'));
  const int first = parts[0].toInt();
  const int second = parts[1].toInt();
  return first == 10 || (first == 172 && second >= 16 && second <= 31) || (first == 192 && second == 168);
}

UpnpMapping::UpnpMapping(UpnpMappingSetup setup, ConnectionPanel* panel, std::function<bool()> resetMark)
    : setup_(std::move(setup)), panel_(panel), client_(this) {
  ExternalAddress = kIpNone;
  client_.MappingTag = setup_.mappingTag;
  client_.LeaseSeconds = kUpnpLeaseSeconds;
  client_.ResetMarkSet = std::move(resetMark);
  const auto saved = shell::GetPackSetting<std::int16_t>(setup_.settingsOwner, kSection, kWenKey, 0);
  // The saved value becomes an index into the four search targets, so anything outside 0 to 3
  // falls back to the first.
  SavedTarget = saved >= 0 && saved < kTargets ? saved : 0;
  searchDeadline_.setSingleShot(true);
  cleanUpDeadline_.setSingleShot(true);
  connect(&searchDeadline_, &QTimer::timeout, this, &UpnpMapping::NextSearch);
  connect(&cleanUpDeadline_, &QTimer::timeout, this, &UpnpMapping::FinishCleanUp);
  connect(&client_, &UpnpClient::UpnpReplyDue, this, &UpnpMapping::UpnpReply);
}

void UpnpMapping::HostMapping(const QString& internalAddress, std::int32_t port) {
  NatTried = true;
  mappedPort_ = QString::number(port);
  // The gateway is asked to forward only to a private address this computer really has.
  internalUsable_ = IsPrivateIPv4(internalAddress) && IsOwnAddress(internalAddress);
  client_.InternalClient = internalUsable_ ? internalAddress : QString();
  // Our old entries go before the new one is added; in the other order this loop would remove the
  // new one too, as both carry the same tag.
  RemovePortMappingNat();
  RunUpnpMapping(AddPortMappingNat(internalAddress, port));
}

QString UpnpMapping::AddPortMappingNat(const QString& internalClient, std::int32_t port) {
  const std::shared_ptr<NatMapper> mapper = CurrentNetConfig().natMapper;
  if (!mapper) return {};
  NatMapping wanted;
  wanted.externalPort = port;
  wanted.protocol = client_.MappingProtocol;
  wanted.internalPort = port;
  wanted.internalClient = internalClient;
  wanted.description = setup_.mappingTag;
  mapper->Add(wanted);
  // The public address is known only to the mapper, so it is read back from the entry with our tag
  // and port. An empty result sends RunUpnpMapping on to the gateway.
  for (const NatMapping& entry : mapper->Mappings()) {
    if (entry.description == setup_.mappingTag && entry.internalPort == port) return entry.externalAddress;
  }
  return {};
}

void UpnpMapping::RemovePortMappingNat() {
  const std::shared_ptr<NatMapper> mapper = CurrentNetConfig().natMapper;
  if (!mapper) return;
  for (const NatMapping& entry : mapper->Mappings()) {
    if (entry.description == setup_.mappingTag) mapper->Remove(entry.externalPort, client_.MappingProtocol);
  }
}

void UpnpMapping::RunUpnpMapping(const QString& ext) {
  if (IPcheckControl::is_valid_extIP(ext)) {
    if (panel_) panel_->setExternalText(ext);
    return;
  }
  if (OwnMappingMade) {
    // A mapping from an earlier hosting goes first; the searches follow its clean-up.
    OwnMappingMade = false;
    // Both the cleared flag and this continuation must be in place before the clean-up starts.
    // With no gateway known it finishes inside the call, and a flag still set would make
    // NextSearch stop before its first search.
    afterCleanUp_ = [this] { StartSearches(); };
    CleanOldPortMappings();
    return;
  }
  StartSearches();
}

void UpnpMapping::StartSearches() {
  // Starts one step before the saved target because NextSearch advances first. With SavedTarget 2
  // this gives (2 + 3) % 4 = 1, and the searches then go 2, 3, 0, 1.
  client_.TargetIndex = static_cast<std::int16_t>((SavedTarget + kTargets - 1) % kTargets);
  searchesSent_ = 0;
  ShowState("Waiting", "Čekanje");
  NextSearch();
}

// The saved target first, then the others in order; each but the last gets its wait.
void UpnpMapping::NextSearch() {
  // A set reset mark breaks the chain: nothing is sent, the deadline is not started again and the
  // state text stays as it was.
  if (client_.ResetMarkSet && client_.ResetMarkSet()) return;
  if (OwnMappingMade || searchesSent_ >= kTargets) {
    EndSearches();
    return;
  }
  client_.TargetIndex = static_cast<std::int16_t>((client_.TargetIndex + 1) % kTargets);
  client_.UpnpSearch();
  if (panel_) {
    // The four searches show 12, 8, 4 and 0; the 0 is replaced at once, since the fourth goes
    // straight on to EndSearches.
    panel_->setStateText(QString::number(kShownSeconds - searchesSent_ * kUpnpTargetWaitMs / 1000) +
                         QStringLiteral(" sec max"));
  }
  ++searchesSent_;
  if (searchesSent_ < kTargets) {
    searchDeadline_.start(CurrentNetConfig().ScaledMs(kUpnpTargetWaitMs));
  } else {
    // Only the deadline ends here. UpnpStep is left alone, so an answer to the last search is
    // still read.
    EndSearches();
  }
}

void UpnpMapping::EndSearches() {
  searchDeadline_.stop();
  ShowState("Connecting", "Spajanje");
}

void UpnpMapping::EndWait() { searchDeadline_.stop(); }

void UpnpMapping::ShowState(const char* english, const char* croatian) {
  if (!panel_) return;
  // The texts are decoded as UTF-8 because the first letter of "Čekanje" does not exist in
  // Latin-1.
  panel_->setStateText(panel_->croatian() ? QString::fromUtf8(croatian) : QString::fromUtf8(english));
}

void UpnpMapping::RequestPortMapping(const QString& port) {
  if (!client_.GatewayKnown()) return;
  if (!internalUsable_) {
    // Nothing to forward to: the attempt ends here.
    client_.UpnpStep = kUpnpIdle;
    EndSearches();
    return;
  }
  client_.UpnpStep = kUpnpAddMapping;
  client_.UpnpSendSoap(port);
}

void UpnpMapping::UpnpReply() {
  // An empty text moves nothing on; during a clean-up it is then the deadline that ends the wait.
  if (client_.UpnpStep == kUpnpIdle || client_.UpnpReplyText.isEmpty()) return;
  const QString text = DecodeEntities(client_.UpnpReplyText);
  switch (client_.UpnpStep) {
    case kUpnpAwaitSearchAnswer:
      client_.UpnpReplyText.clear();
      if (HttpReplyFailed(text) == 0) client_.FetchUpnpDescription(text);
      break;
    case kUpnpAwaitDescription:
      client_.UpnpReplyText.clear();
      client_.FindControlUrl(text);
      client_.UpnpStep = kUpnpGetExternalAddress;
      // The argument is empty because GetExternalIPAddress takes none.
      client_.UpnpSendSoap(QString());
      break;
    case kUpnpGetExternalAddress:
      ReadExternalAddress(text);
      break;
    case kUpnpAddMapping:
      ReadMappingResult(text);
      break;
    case kUpnpListMapping:
      ReadListedEntry(text);
      break;
    case kUpnpDeleteMapping:
      // The answer to a deletion is not looked at, so one refused port does not keep the others
      // from being deleted.
      DeleteNextOldMapping();
      break;
    default:
      break;
  }
}

void UpnpMapping::ReadExternalAddress(const QString& text) {
  client_.UpnpReplyText.clear();
  const bool failed = client_.UpnpErrorMark != 0 || HttpReplyFailed(text) != 0;
  const QString address = failed ? QString() : ExtractXmlValue(text, QStringLiteral("NewExternalIPAddress"));
  if (IPcheckControl::is_valid_extIP(address)) {
    ExternalAddress = address;
    if (panel_) panel_->setExternalText(address);
    // The target in use when a public address arrived is saved, so the next hosting begins with
    // it.
    SavedTarget = client_.TargetIndex;
    shell::SavePackSetting(setup_.settingsOwner, kSection, kWenKey, SavedTarget);
    RequestPortMapping(mappedPort_);
    return;
  }
  ExternalAddress = kIpNone;
  // Service 1 is the last to ask. The search deadline is not stopped, so targets still to come get
  // their turn.
  if (client_.ServiceIndex == 1) {
    client_.UpnpStep = kUpnpIdle;
    return;
  }
  // The other service is asked on a fresh connection.
  client_.UpnpErrorMark = 0;
  client_.WinsockSOAP().CloseSck();
  client_.ServiceIndex = 1;
  client_.UpnpStep = kUpnpGetExternalAddress;
  client_.UpnpSendSoap(QString());
}

void UpnpMapping::ReadMappingResult(const QString& text) {
  client_.UpnpReplyText.clear();
  const bool failed = client_.UpnpErrorMark != 0 || HttpReplyFailed(text) != 0;
  client_.UpnpErrorMark = 0;
  if (!failed) {
    OwnMappingMade = true;
    client_.UpnpStep = kUpnpIdle;
    EndSearches();
    return;
  }
  // The error code comes in a reply that has already counted as failed. The retry changes the
  // lease from 86400 to 0, and the test for a lease other than 0 keeps a second 725 from causing
  // another. UpnpStep stays at kUpnpAddMapping, so the new answer is read here again.
  if (client_.LeaseSeconds != 0 && ExtractXmlValue(text, QStringLiteral("errorCode")) == kOnlyPermanentLeases) {
    client_.LeaseSeconds = 0;
    client_.WinsockSOAP().CloseSck();
    client_.UpnpSendSoap(mappedPort_);
    return;
  }
  client_.UpnpStep = kUpnpIdle;
}

// Ours: our tag as the whole description, forwarding to this computer, over TCP. Another
// computer's mapping, or one whose description only contains the tag, is left alone.
bool UpnpMapping::OwnEntry(const QString& entry) const {
  // ExtractXmlValue gives an empty text for a missing element, so without the isEmpty test an
  // entry that names no client would match while we have no usable address.
  return ExtractXmlValue(entry, QStringLiteral("NewPortMappingDescription")) == setup_.mappingTag &&
         !client_.InternalClient.isEmpty() &&
         ExtractXmlValue(entry, QStringLiteral("NewInternalClient")) == client_.InternalClient &&
         ExtractXmlValue(entry, QStringLiteral("NewProtocol")).compare(client_.MappingProtocol, Qt::CaseInsensitive) == 0;
}

void UpnpMapping::ReadListedEntry(const QString& text) {
  client_.UpnpReplyText.clear();
  const bool refused = client_.UpnpErrorMark != 0 || HttpReplyFailed(text) != 0;
  client_.UpnpErrorMark = 0;
  // A refusal is how the list ends: with three entries, indexes 0 to 2 are answered and 3 is
  // refused. Ports are only gathered here and deleted afterwards, as deleting during the listing
  // could shift the indexes.
  if (!refused) {
    if (OwnEntry(text)) {
      bool numeric = false;
      const int port = ExtractXmlValue(text, QStringLiteral("NewExternalPort")).toInt(&numeric);
      if (numeric && port > 0 && port <= 65535) OldMappingPorts.push_back(port);
    }
    ++EntryIndex;
    // A gateway that never refuses an index would be listed for ever.
    if (EntryIndex < kUpnpMaxListedEntries) {
      client_.UpnpSendSoap(QString::number(EntryIndex));
      return;
    }
  }
  client_.UpnpStep = kUpnpDeleteMapping;
  DeleteNextOldMapping();
}

void UpnpMapping::DeleteNextOldMapping() {
  client_.UpnpReplyText.clear();
  client_.WinsockSOAP().CloseSck();
  if (OldMappingPorts.empty()) {
    client_.UpnpStep = kUpnpCleanUpDone;
    FinishCleanUp();
    return;
  }
  const std::int32_t port = OldMappingPorts.front();
  // The port leaves the list before its request goes out, so each is tried once and the list is
  // sure to run empty.
  OldMappingPorts.erase(OldMappingPorts.begin());
  client_.UpnpStep = kUpnpDeleteMapping;
  client_.UpnpSendSoap(QString::number(port));
}

void UpnpMapping::CleanOldPortMappings() {
  if (!client_.GatewayKnown()) {
    FinishCleanUp();
    return;
  }
  client_.UpnpStep = kUpnpListMapping;
  client_.UpnpErrorMark = 0;
  client_.UpnpReplyText.clear();
  EntryIndex = 0;
  OldMappingPorts.clear();
  // One deadline covers the listing and all deletions together; it is not started again for each
  // request.
  cleanUpDeadline_.start(CurrentNetConfig().ScaledMs(kUpnpCleanUpMs));
  client_.UpnpSendSoap(QStringLiteral("0"));
}

// Reached with kUpnpCleanUpDone after the last deletion, and with another step at the deadline or
// when no gateway is known.
void UpnpMapping::FinishCleanUp() {
  cleanUpDeadline_.stop();
  if (client_.UpnpStep != kUpnpCleanUpDone) {
    // Out of time: what is still under way is dropped.
    client_.WinsockSOAP().CloseSck();
    client_.UpnpStep = kUpnpIdle;
  }
  emit CleanUpFinished();
  // The member is emptied before the call, so a continuation runs once and may itself set up
  // another. Reading it after the signal relies on receivers deleting this object with
  // deleteLater, not at once.
  if (auto next = std::exchange(afterCleanUp_, nullptr)) next();
}

// ---- The finishers of closed windows ----

namespace {

// Lives as a child of the application, so whatever is left goes with it.
class UpnpFinishers : public QObject {
 public:
  static UpnpFinishers* Get() {
    static QPointer<UpnpFinishers> finishers;
    // The QPointer turns null when the application deletes the finishers, and without an
    // application none are made, so callers must allow for null.
    if (!finishers && QCoreApplication::instance()) {
      finishers = new UpnpFinishers(QCoreApplication::instance());
      connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, finishers, &WaitForUpnpFinishers);
    }
    return finishers;
  }
  int pending = 0;

 private:
  using QObject::QObject;
};

}  // namespace

void FinishUpnpMapping(std::unique_ptr<UpnpMapping> mapping) {
  UpnpFinishers* finishers = UpnpFinishers::Get();
  // On this early return the unique_ptr still owns the mapping and deletes it.
  if (!mapping || !finishers || !mapping->OwnMappingMade || !mapping->client().GatewayKnown()) return;
  UpnpMapping* running = mapping.release();
  // The window and its reset mark are gone; the window's closing sets that mark, and the
  // clean-up must still send.
  running->ForgetPanel();
  running->client().ResetMarkSet = nullptr;
  running->EndWait();
  running->setParent(finishers);
  ++finishers->pending;
  // Connected and counted before the clean-up starts, because a clean-up that finished within the
  // call would otherwise never lower the count or delete the mapping.
  QObject::connect(running, &UpnpMapping::CleanUpFinished, finishers, [finishers, running] {
    --finishers->pending;
    running->deleteLater();
  });
  running->OwnMappingMade = false;
  running->CleanOldPortMappings();
}

int PendingUpnpFinishers() {
  UpnpFinishers* finishers = UpnpFinishers::Get();
  return finishers ? finishers->pending : 0;
}

void WaitForUpnpFinishers() {
  UpnpFinishers* finishers = UpnpFinishers::Get();
  if (!finishers || finishers->pending == 0) return;
  QEventLoop loop;
  QTimer poll;
  // The clean-ups need socket events and timers to get on, so the wait runs an event loop and
  // looks at the count every 10 ms instead of blocking.
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (finishers->pending == 0) loop.quit();
  });
  poll.start(10);
  loop.exec();
}

}  // namespace net
