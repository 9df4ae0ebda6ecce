// Telling public addresses from the rest, and sorting this computer's addresses into the
// internal, external and other ones.
#include "net/ip_check_control.h"
#include "support/loopback_net_config.h"

#include <gtest/gtest.h>

#include <optional>

namespace net {
namespace {

TEST(IsValidExtIP, PublicOnlyOutsideEveryReservedBlock) {
  const struct {
    const char* addr;
    bool isPublic;
  } cases[] = {
      // each block at its edges, and the addresses just outside them
      {"0.0.0.0", false},       {"0.255.255.255", false}, {"1.0.0.0", true},
      {"9.255.255.255", true},  {"10.0.0.0", false},      {"10.1.2.3", false},
      {"10.255.255.255", false}, {"11.0.0.0", true},      {"126.255.255.255", true},
      {"127.0.0.1", false},     {"128.0.0.0", true},      {"169.253.255.255", true},
      {"169.254.3.4", false},   {"169.255.0.0", true},    {"172.15.255.255", true},
      {"172.16.0.1", false},    {"172.31.255.255", false}, {"172.32.0.1", true},
      {"192.0.1.255", true},    {"192.0.2.0", false},     {"192.0.2.255", false},
      {"192.0.3.0", true},      {"192.88.98.1", true},    {"192.88.99.1", false},
      {"192.88.100.1", true},   {"192.167.255.255", true}, {"192.168.0.1", false},
      {"192.168.255.255", false}, {"192.169.0.0", true},  {"198.17.255.255", true},
      {"198.18.0.0", false},    {"198.19.255.255", false}, {"198.20.0.0", true},
      {"223.255.255.255", true}, {"224.0.0.1", false},    {"239.255.255.255", false},
      {"240.0.0.1", true},      {"255.255.255.254", true}, {"255.255.255.255", false},
      {"80.1.2.3", true},
      // texts that are not dotted addresses
      {"", false}, {"Unknown", false}, {"No IP", false}, {"80.1.2", false}, {"80.1.2.3.4", false},
      {"80.1.2.3x", false}, {" 80.1.2.3", false}, {"256.1.2.3", false}, {"www.quendara.net", false},
      {"::1", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IPcheckControl::is_valid_extIP(c.addr), c.isPublic) << c.addr;
  }
}

TEST(IPcheckControl, StartsWithEveryPropertyUnknown) {
  const IPcheckControl control;
  EXPECT_EQ(control.InternalIP(), "Unknown");
  EXPECT_EQ(control.externalIP(), "Unknown");
  EXPECT_EQ(control.OtherIPs(), "Unknown");
}

// One run of checkIPs on a fresh control: list and lokalnaIP go in, result is what the call
// returns, and the last three are what the properties hold afterwards.
struct Addresses {
  const char* what;
  std::optional<QStringList> list;  // none: the look-up fails
  const char* lokalnaIP;
  bool result;
  const char* internal;
  const char* external;
  // Every leftover address ends with "\r\n", the last one included; with nothing left over the
  // text is "No IP".
  const char* others;
};

const Addresses kAddressCases[] = {
    {"a private address alone, bound to it", QStringList{"192.168.1.5"}, "192.168.1.5", true, "192.168.1.5",
     "No IP", "No IP"},
    {"two public addresses: the later wins", QStringList{"80.1.2.3", "81.4.5.6"}, "81.4.5.6", true, "No IP",
     "81.4.5.6", "80.1.2.3\r\n"},
    {"a public bound address wins over the list's", QStringList{"10.0.0.7", "80.1.2.3"}, "81.4.5.6", true,
     "10.0.0.7", "81.4.5.6", "80.1.2.3\r\n"},
    {"the bound private address over the list's last", QStringList{"10.0.0.7", "192.168.1.5", "172.16.0.9"},
     "10.0.0.7", true, "10.0.0.7", "No IP", "192.168.1.5\r\n172.16.0.9\r\n"},
    {"unbound: the last private address", QStringList{"10.0.0.7", "192.168.1.5"}, "127.0.0.1", true,
     "192.168.1.5", "No IP", "10.0.0.7\r\n"},
    {"no addresses", QStringList{}, "127.0.0.1", true, "No IP", "No IP", "No IP"},
    {"the look-up fails", std::nullopt, "192.168.1.5", false, "Error", "Error", "Error"},
};

TEST(IPcheckControl, SortsTheMachinesAddresses) {
  for (const Addresses& c : kAddressCases) {
    SCOPED_TRACE(c.what);
    net::NetConfig config = shell_test::LoopbackNetConfig();
    // The look-up answers with this row's own copy of the list; std::nullopt, unlike an empty
    // list, makes checkIPs return false and set all three properties to "Error".
    config.addressProvider = [list = c.list] { return list; };
    shell_test::ScopedNetConfig installed(std::move(config));
    IPcheckControl control;
    EXPECT_EQ(control.checkIPs(c.lokalnaIP), c.result);
    EXPECT_EQ(control.InternalIP(), c.internal);
    EXPECT_EQ(control.externalIP(), c.external);
    EXPECT_EQ(control.OtherIPs(), c.others);
  }
}

TEST(IPcheckControl, KeepsWhatAnEarlierCallFound) {
  QStringList list{"192.168.1.5", "80.1.2.3"};
  net::NetConfig config = shell_test::LoopbackNetConfig();
  // Captured by reference, so that emptying the list below changes what the second checkIPs gets;
  // a copy would hand out the first two addresses again.
  config.addressProvider = [&list] { return std::optional<QStringList>(list); };
  shell_test::ScopedNetConfig installed(std::move(config));
  IPcheckControl control;
  ASSERT_TRUE(control.checkIPs("192.168.1.5"));
  list = {};  // the network went away
  ASSERT_TRUE(control.checkIPs("127.0.0.1"));
  // The second look-up finds neither kind of address, so the earlier ones stay, where a fresh
  // control would say "No IP". Only the others are replaced: they do not outlast the call that
  // found them.
  EXPECT_EQ(control.InternalIP(), "192.168.1.5");
  EXPECT_EQ(control.externalIP(), "80.1.2.3");
  EXPECT_EQ(control.OtherIPs(), "No IP");
}

}  // namespace
}  // namespace net
