// A hosting window's port mapping against the stand-in gateway and a fake NAT mapper on
// 127.0.0.1, with scaled timing: the mapper first, the search targets in their order, the
// services, the mapping and its lease, and the clean-up that deletes only our own entries.
#include "net/card_direct_port.h"
#include "net/yamb_direct_port.h"
#include "net/connection_panel.h"
#include "net/ip_check_control.h"
#include "net/net_config.h"
#include "net/upnp_mapping.h"
#include "shell/store/pack_store.h"
#include "socket_test_support.h"
#include "support/recording_net_sides.h"
#include "support/shell_state.h"
#include "tools/fake_gateway/fake_gateway.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace net {
namespace {

using fake_gateway::FakeGateway;
using fake_gateway::PortMapping;
using net_test::WaitUntil;

// The config's addressProvider returns this as the sole local address, and the tests pass it to
// HostMapping, so a mapping entry counts as this computer's when its client equals it.
const QString kInternal = QStringLiteral("192.168.1.20");
// The settings owner under which the number of the search target that answered is kept, in section
// "Settings", key "Wen". It is separate from the tag "CorvanePro", which goes into the mapping's
// description.
const QString kOwner = QStringLiteral("Corvane Pro (Net+)");
constexpr std::int32_t kPort = 6500;

// An in-memory mapper in which adding and removing succeed at once. With externalAddress left
// empty it offers no public address, so the tests that leave it so go on to the search of the
// gateway.
class FakeNatMapper : public NatMapper {
 public:
  bool Add(const NatMapping& mapping) override {
    // The argument is const, so a copy takes the address the test set. Mappings() then reports the
    // new entry with that address.
    NatMapping added = mapping;
    added.externalAddress = externalAddress;
    entries.push_back(added);
    return true;
  }
  bool Remove(std::int32_t externalPort, const QString& protocol) override {
    removed.append(QString::number(externalPort) + "/" + protocol);
    // The port alone selects what is erased. The protocol goes into `removed`, as in "7000/TCP",
    // where a test can check it.
    std::erase_if(entries, [&](const NatMapping& entry) { return entry.externalPort == externalPort; });
    return true;
  }
  std::vector<NatMapping> Mappings() override { return entries; }

  QString externalAddress;
  std::vector<NatMapping> entries;
  QStringList removed;
};

// A base class and not a member: bases are built before members, so the gateway is running, and
// its port known, when the fixture's netConfig member is initialized through Config().
struct StartedGateway {
  StartedGateway() { EXPECT_TRUE(gateway.Start()); }
  FakeGateway gateway;
};

class UpnpMappingTest : public ::testing::Test, protected StartedGateway {
 protected:
  // Config() runs here during member initialization. It reads the gateway, which is in a base, and
  // `nat`, which is declared above netConfig; moving `nat` below it would hand over a pointer not
  // yet built.
  UpnpMappingTest() : netConfig(Config()) {}

  // Tests where a whole exchange must fit in one target's wait take a slower scale.
  NetConfig Config(double timingScale = 0.05) {
    NetConfig config = shell_test::LoopbackNetConfig();
    config.ssdpPort = gateway.ssdpPort();
    config.addressProvider = [] { return std::optional<QStringList>(QStringList{kInternal}); };
    // The pointer is shared, so what a test puts into `nat` after this point is seen by the
    // mapping, and what the mapping adds is seen by the test.
    config.natMapper = nat;
    config.timingScale = timingScale;
    return config;
  }

  // A mapping on a fresh panel, as the card window makes it.
  std::unique_ptr<UpnpMapping> Make() {
    // The last argument is a question, not a value: it reads resetMark when it is called, so a
    // test can set the mark after hosting has begun.
    return std::make_unique<UpnpMapping>(UpnpMappingSetup{QStringLiteral("CorvanePro"), kOwner}, &panel,
                                         [this] { return resetMark; });
  }

  // The requests in the order they came. Fetching the gateway's description carries no action and
  // shows up as an empty string.
  QStringList Actions() const {
    QStringList actions;
    for (const auto& request : gateway.requests) actions.append(request.action);
    return actions;
  }
  int Count(const QString& action) const { return static_cast<int>(Actions().count(action)); }

  // Hosts and waits until the attempt ends at "Connecting".
  void HostAndWait(UpnpMapping& mapping, const QString& internal = kInternal) {
    mapping.HostMapping(internal, kPort);
    // The text alone is not enough, since it can read "Connecting" while requests still go out for
    // later targets. The client's step must be idle too. A failed ASSERT leaves this helper but
    // not the test that called it.
    ASSERT_TRUE(WaitUntil([&] { return panel.stateText() == "Connecting" && mapping.client().UpnpStep == kUpnpIdle; }));
  }

  shell_test::ShellSandbox sandbox;
  // Must stay above netConfig, whose initializer copies this pointer.
  std::shared_ptr<FakeNatMapper> nat = std::make_shared<FakeNatMapper>();
  shell_test::ScopedNetConfig netConfig;
  ConnectionPanel panel;
  bool resetMark = false;
};

// When the mapper yields a public address, the whole job is done inside HostMapping, so the
// results are checked with no wait before them.
TEST_F(UpnpMappingTest, ANatMapperWithAPublicAddressSendsNoSearch) {
  nat->externalAddress = QStringLiteral("198.51.100.4");
  // This entry carries our tag and our address and has to go. The next one has the same address
  // but another description, and has to stay.
  nat->entries.push_back({7000, "TCP", 7000, kInternal, "CorvanePro", ""});  // from an earlier run
  nat->entries.push_back({7001, "TCP", 7001, kInternal, "Other", ""});
  auto mapping = Make();
  mapping->HostMapping(kInternal, kPort);
  EXPECT_EQ(nat->removed, QStringList{"7000/TCP"});
  // Two entries at the start, less port 7000, plus the new one, leaves two. The new one was pushed
  // last, so back() is ours.
  ASSERT_EQ(nat->entries.size(), 2u);
  EXPECT_EQ(nat->entries.back().description, "CorvanePro");
  EXPECT_EQ(nat->entries.back().internalClient, kInternal);
  EXPECT_EQ(panel.externalText(), "198.51.100.4");
  EXPECT_FALSE(mapping->waiting());
  // A search would need the event loop to reach the fake gateway. Without this pause the empty
  // list below would prove nothing.
  QTest::qWait(50);
  EXPECT_TRUE(gateway.searches.isEmpty());
}

// The turn starts at the saved target and wraps round: with 2 saved and four targets, (2 + i) % 4
// gives 2, 3, 0, 1.
TEST_F(UpnpMappingTest, ASilentGatewayGetsEachTargetInTurnFromTheSavedOne) {
  gateway.silent = true;
  shell::SavePackSetting(kOwner, "Settings", "Wen", 2);
  nat->externalAddress = QStringLiteral("10.0.0.1");  // a private address is no help
  auto mapping = Make();
  mapping->HostMapping(kInternal, kPort);
  // No events are processed between the call and these two checks, so the text and the waiting
  // state are set within HostMapping itself.
  EXPECT_EQ(panel.stateText(), "12 sec max");
  EXPECT_TRUE(mapping->waiting());
  ASSERT_TRUE(WaitUntil([&] { return panel.stateText() == "Connecting"; }));
  EXPECT_FALSE(mapping->waiting());
  // The panel's text says nothing about how many datagrams the gateway has read by then, so their
  // count gets a wait of its own.
  ASSERT_TRUE(WaitUntil([&] { return gateway.searches.size() == 4; }));
  const int order[] = {2, 3, 0, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(gateway.searches[i], SsdpSearchDatagram(QString::fromLatin1(kUpnpSearchTargets[order[i]])).toLatin1());
  }
  // No target answered, so the saved number stays as it was.
  EXPECT_EQ(shell::GetPackSetting<int>(kOwner, "Settings", "Wen", 0), 2);
  EXPECT_TRUE(gateway.requests.empty());
}

// The wait can end in two ways: the reset mark, which the mapping asks for through its callback,
// and EndWait, which is called directly. Either one must stop the later targets from being
// searched.
TEST_F(UpnpMappingTest, AResetOrACloseEndsTheWait) {
  for (const bool byReset : {true, false}) {
    gateway.silent = true;
    // Both passes share the gateway and the mark, so the first pass's search and its reset are
    // cleared before the second.
    gateway.searches.clear();
    resetMark = false;
    auto mapping = Make();
    mapping->HostMapping(kInternal, kPort);
    if (byReset) {
      resetMark = true;
    } else {
      mapping->EndWait();
    }
    // Three target waits are long enough for further searches to go out if the mapping had carried
    // on; the count staying at 1 shows that it stopped.
    QTest::qWait(CurrentNetConfig().ScaledMs(3 * kUpnpTargetWaitMs));
    EXPECT_EQ(gateway.searches.size(), 1) << byReset;
    EXPECT_NE(panel.stateText(), "Connecting") << byReset;
  }
}

// Nothing is saved yet, so the turn starts at target 0. That one gets no answer, target 1 does,
// and the search ends there: two datagrams, and 1 is saved.
TEST_F(UpnpMappingTest, TheFirstTargetTheGatewayAnswersIsSavedAndMapped) {
  gateway.answeredTargets = {QString::fromLatin1(kUpnpSearchTargets[1])};
  // Replaces the fixture's config until the test ends. Make() must come after it for the mapping
  // to run wholly on the slower scale.
  shell_test::ScopedNetConfig scoped(Config(0.25));
  auto mapping = Make();
  HostAndWait(*mapping);
  EXPECT_EQ(gateway.searches.size(), 2);
  EXPECT_EQ(shell::GetPackSetting<int>(kOwner, "Settings", "Wen", 0), 1);
  EXPECT_EQ(mapping->SavedTarget, 1);
  EXPECT_EQ(panel.externalText(), "203.0.113.7");
  EXPECT_EQ(mapping->ExternalAddress, "203.0.113.7");
  EXPECT_TRUE(mapping->OwnMappingMade);
  ASSERT_EQ(gateway.mappings.size(), 1u);
  const PortMapping& made = gateway.mappings[0];
  EXPECT_EQ(made.externalPort, kPort);
  EXPECT_EQ(made.internalPort, kPort);
  EXPECT_EQ(made.internalClient, kInternal);
  EXPECT_EQ(made.description, "CorvanePro");
  EXPECT_EQ(made.leaseSeconds, kUpnpLeaseSeconds);
}

// Each row gives the gateway's behaviour and the exact run of actions it must cause. A refused PPP
// service means a second address request, to the IP service; a refused lease means a second
// AddPortMapping, with lease 0. Without a usable internal address the public address is still
// fetched and shown, but nothing is mapped.
TEST_F(UpnpMappingTest, TheAddressAndTheMappingFollowTheGatewaysAnswers) {
  struct Case {
    const char* name;
    bool failPpp;
    bool refuseFiniteLease;
    const char* externalAddress;
    QString internal;
    QStringList actions;  // after the description
    bool mapped;
  };
  shell_test::ScopedNetConfig scoped(Config(1.0));
  const QString get = "GetExternalIPAddress";
  const QString add = "AddPortMapping";
  const Case cases[] = {
      {"PPP answers", false, false, "203.0.113.7", kInternal, {get, add}, true},
      {"PPP fails, IP takes over", true, false, "203.0.113.7", kInternal, {get, get, add}, true},
      {"a finite lease refused", false, true, "203.0.113.7", kInternal, {get, add, add}, true},
      {"no internal address", false, false, "203.0.113.7", "No IP", {get}, false},
      {"loopback as internal", false, false, "203.0.113.7", "127.0.0.1", {get}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gateway.requests.clear();
    gateway.mappings.clear();
    gateway.failPpp = c.failPpp;
    gateway.refuseFiniteLease = c.refuseFiniteLease;
    gateway.externalAddress = QString::fromLatin1(c.externalAddress);
    auto mapping = Make();
    HostAndWait(*mapping, c.internal);
    // Gives a surplus request time to arrive, so that the exact comparison of the actions would
    // catch it.
    QTest::qWait(20);
    // The leading empty string is the fetch of the description.
    EXPECT_EQ(Actions(), QStringList{""} + c.actions);
    EXPECT_EQ(mapping->OwnMappingMade, c.mapped);
    EXPECT_EQ(panel.externalText(), "203.0.113.7");
    ASSERT_EQ(gateway.mappings.size(), c.mapped ? 1u : 0u);
    if (c.mapped) EXPECT_EQ(gateway.mappings[0].leaseSeconds, c.refuseFiniteLease ? 0 : kUpnpLeaseSeconds);
    // The service that answered stays chosen for what follows. With PPP failing, the last request
    // is the AddPortMapping on the IP path; in the unmapped rows it is the address request on the
    // PPP path.
    const QByteArray lastPath = c.failPpp ? fake_gateway::kIpControlPath : fake_gateway::kPppControlPath;
    EXPECT_TRUE(gateway.requests.back().bytes.contains(lastPath));
  }
}

TEST_F(UpnpMappingTest, APrivateOrZeroAddressIsAFailureAndLaterTargetsAskTheGatewayDirectly) {
  shell_test::ScopedNetConfig scoped(Config(0.1));
  for (const char* address : {"10.1.2.3", "0.0.0.0"}) {
    SCOPED_TRACE(address);
    gateway.requests.clear();
    gateway.searches.clear();
    gateway.externalAddress = QString::fromLatin1(address);
    // The panel is shared by both passes. Starting from this known text, the check at the end
    // shows that the refused address was never left on display.
    panel.setExternalText("No IP");
    auto mapping = Make();
    mapping->HostMapping(kInternal, kPort);
    ASSERT_TRUE(WaitUntil([&] { return panel.stateText() == "Connecting"; }));
    // One search found the gateway; each later target asked for the address at once. The
    // first asked both services; the service that failed last stays chosen.
    ASSERT_TRUE(WaitUntil([&] { return Count("GetExternalIPAddress") == 2 + 3; }));
    EXPECT_EQ(gateway.searches.size(), 1);
    EXPECT_EQ(Count("AddPortMapping"), 0);
    EXPECT_EQ(mapping->ExternalAddress, "No IP");
    EXPECT_EQ(panel.externalText(), "No IP");
    // The default is -1 and not 0, because 0 is itself a valid target number and would hide a
    // wrongly saved one.
    EXPECT_EQ(shell::GetPackSetting<int>(kOwner, "Settings", "Wen", -1), -1);
  }
}

// Deleting needs the description, the internal client and the protocol to match together. In the
// first row each foreign entry misses in one respect: another description, another client, a
// longer description that merely starts with our tag, or UDP. Port 6501 matches in full and goes
// with the mapping made in this run.
TEST_F(UpnpMappingTest, TheCleanUpAtCloseDeletesOnlyOurOwnEntries) {
  struct Case {
    const char* name;
    std::vector<PortMapping> others;
    // In the first row the gateway holds our new mapping and five others, so six requests are
    // answered and the seventh, past the end, stops the listing: 7. In the second row 201 entries
    // stand there, and the listing stops at its own limit instead.
    int listed;  // GetGenericPortMappingEntry requests
    QList<int> deletedOthers;  // besides the mapping this run made
  };
  const auto entry = [](int port, const char* description, const QString& client, const char* protocol = "TCP") {
    PortMapping m;
    m.externalPort = port;
    m.internalPort = port;
    m.protocol = QString::fromLatin1(protocol);
    m.internalClient = client;
    m.description = QString::fromLatin1(description);
    return m;
  };
  std::vector<PortMapping> many;
  for (int i = 0; i < 200; ++i) many.push_back(entry(10000 + i, "Other", "192.168.1.40"));
  const Case cases[] = {
      {"our two beside foreign ones",
       {entry(7000, "Other", kInternal), entry(6501, "CorvanePro", kInternal), entry(6502, "CorvanePro", "192.168.1.33"),
        entry(6503, "CorvanePro old", kInternal), entry(6504, "CorvanePro", kInternal, "UDP")},
       7,
       {6501}},
      {"a gateway that never refuses an index", many, kUpnpMaxListedEntries, {}},
  };
  // The clean-up's whole deadline: a long listing takes its time.
  shell_test::ScopedNetConfig scoped(Config(1.0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gateway.requests.clear();
    gateway.mappings.clear();
    auto mapping = Make();
    HostAndWait(*mapping);
    ASSERT_TRUE(mapping->OwnMappingMade);
    // Added after hosting, so our new mapping stands first and these follow it in the table's
    // order.
    for (const PortMapping& other : c.others) gateway.mappings.push_back(other);
    // Drops the requests made while hosting, so the counts below are those of the clean-up alone.
    gateway.requests.clear();
    // Ownership passes to the finisher, and `mapping` is empty afterwards. The call returns before
    // the clean-up is done: one finisher is pending now, and it is gone once the last answer has
    // been handled.
    FinishUpnpMapping(std::move(mapping));
    EXPECT_EQ(PendingUpnpFinishers(), 1);
    ASSERT_TRUE(WaitUntil([] { return PendingUpnpFinishers() == 0; }));
    EXPECT_EQ(Count("GetGenericPortMappingEntry"), c.listed);
    EXPECT_EQ(Count("DeletePortMapping"), 1 + c.deletedOthers.size());
    // The lists are compared in order, and kPort is not among the expected ones, so this also
    // shows that our own mapping is gone.
    QList<int> expectedLeft, left;
    for (const PortMapping& other : c.others) {
      if (!c.deletedOthers.contains(other.externalPort)) expectedLeft.append(other.externalPort);
    }
    for (const PortMapping& m : gateway.mappings) left.append(m.externalPort);
    EXPECT_EQ(left, expectedLeft);
  }
}

// The gateway stays silent, so OwnMappingMade was never set and there is nothing to delete.
// FinishUpnpMapping then leaves no finisher for the exit to wait for.
TEST_F(UpnpMappingTest, NoCleanUpRunsWithoutAMappingOfOurs) {
  gateway.silent = true;
  auto mapping = Make();
  mapping->HostMapping(kInternal, kPort);
  FinishUpnpMapping(std::move(mapping));
  EXPECT_EQ(PendingUpnpFinishers(), 0);
}

// Overloads let HostMapAndClose stay one template although the two ports close differently: this
// one takes two calls, the other a single one.
void CloseAsTheWindowDoes(CardDirectPort& port) {
  port.RemovePortMappingNat();
  port.CleanOldPortMappings();
}
void CloseAsTheWindowDoes(YambDirectPort& port) { port.QuitNetworkOnUnload(); }

// Hosts on the port, waits for its mapping, then closes as the window does: the clean-up
// finishes after the port has gone, and the exit waits for it.
template <class Port>
void HostMapAndClose(Port& port, FakeGateway& gateway, const char* tag) {
  port.panel().setHost(true);
  port.panel().setAutoPort(true);
  ASSERT_TRUE(port.Start());
  // The address is shown before the mapping is made, as AddPortMapping follows the address
  // request. Hence two waits, one for each.
  ASSERT_TRUE(WaitUntil([&] { return port.panel().externalText() == "203.0.113.7"; }));
  ASSERT_TRUE(WaitUntil([&] { return port.upnp()->OwnMappingMade; }));
  ASSERT_EQ(gateway.mappings.size(), 1u);
  // Compared with the port the socket really listens on, not with kPort.
  EXPECT_EQ(gateway.mappings[0].externalPort, port.Winsock1()[0].LocalPort());
  EXPECT_EQ(gateway.mappings[0].internalClient, kInternal);
  EXPECT_EQ(gateway.mappings[0].description, tag);

  // The click follows its argument and sets the panel's mark. The mark is on again before closing,
  // and the mapping made earlier must still be cleaned up.
  port.tpnp_Click(false);
  EXPECT_FALSE(port.panel().autoPort());
  port.tpnp_Click(true);
  EXPECT_TRUE(port.panel().autoPort());

  CloseAsTheWindowDoes(port);
  // The deletion is still pending here. The caller destroys the port next, so the finisher must
  // not depend on it.
  EXPECT_EQ(PendingUpnpFinishers(), 1);
}

TEST_F(UpnpMappingTest, HostingShowsTheGatewaysPublicAddressAndClosingRemovesTheMapping) {
  {
    net_test::RecordingCardSide side;
    side.playerMode = 2;  // the four-player host listens on the star's first socket
    CardDirectPort port(side);
    HostMapAndClose(port, gateway, "CorvanePro");
  }
  // The block above has ended and the port is destroyed, so this wait proves that the clean-up
  // completes without it.
  WaitForUpnpFinishers();
  EXPECT_EQ(PendingUpnpFinishers(), 0);
  EXPECT_TRUE(gateway.mappings.empty());
  EXPECT_EQ(Count("DeletePortMapping"), 1);
  {
    net_test::RecordingYambSide side;
    YambDirectPort port(side);
    port.ShowDirectNetPanel();
    HostMapAndClose(port, gateway, "DruvoYamb");
  }
  WaitForUpnpFinishers();
  EXPECT_TRUE(gateway.mappings.empty());
  // The requests are not cleared between the two halves, so the count is a running total: one
  // deletion for each port.
  EXPECT_EQ(Count("DeletePortMapping"), 2);
}

}  // namespace
}  // namespace net
