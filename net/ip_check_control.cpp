/*
 * Sorts the machine's addresses into internal, external and others. checkIPs takes the list from
 * the configured provider and asks is_valid_extIP about each address, which compares its octets
 * with a table of blocks. Each property holds either addresses or a mark, and a leading digit
 * tells them apart.
 */
#include "net/ip_check_control.h"

#include "net/dotted_address.h"
#include "net/net_config.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace net {

namespace {

// Both ends are included; the default range accepts every octet.
struct Range {
  int low = 0;
  int high = 255;
  bool Holds(int octet) const { return octet >= low && octet <= high; }
};
constexpr Range kAny{};
constexpr Range Is(int octet) { return {octet, octet}; }

// The blocks that are not public, by their first three octets (the broadcast address by all
// four). Everything else, the reserved block from 240 up included, counts as public.
struct Block {
  const char* name;
  Range octets[4];
};
constexpr Block kNotPublic[] = {
    {"broadcast", {Is(255), Is(255), Is(255), Is(255)}},
    {"this network", {Is(0), kAny, kAny, kAny}},
    {"private", {Is(10), kAny, kAny, kAny}},
    {"loopback", {Is(127), kAny, kAny, kAny}},
    {"link-local", {Is(169), Is(254), kAny, kAny}},
    {"private", {Is(172), {16, 31}, kAny, kAny}},
    {"documentation", {Is(192), Is(0), Is(2), kAny}},
    {"relay anycast", {Is(192), Is(88), Is(99), kAny}},
    {"private", {Is(192), Is(168), kAny, kAny}},
    {"benchmarking", {Is(198), {18, 19}, kAny, kAny}},
    {"multicast", {{224, 239}, kAny, kAny, kAny}},
};

// A property holds an address once it starts with a number; the marks never do.
bool HoldsAddress(const QString& property) { return !property.isEmpty() && property.front().isDigit(); }

}  // namespace

bool IPcheckControl::is_valid_extIP(const QString& addr) {
  // Must come first, since the loop below reads four parts.
  if (!IsDottedIPv4(addr)) return false;
  const QStringList parts = addr.split(QLatin1Char('.'));
  std::array<int, 4> octets{};
  for (int i = 0; i < 4; ++i) octets[i] = parts[i].toInt();
  return std::none_of(std::begin(kNotPublic), std::end(kNotPublic), [&](const Block& block) {
    for (int i = 0; i < 4; ++i) {
      if (!block.octets[i].Holds(octets[i])) return false;
    }
    return true;
  });
}

void IPcheckControl::MarkAll(const QString& mark) {
  internalIP_ = mark;
  externalIP_ = mark;
  otherIPs_ = mark;
}

bool IPcheckControl::checkIPs(const QString& lokalnaIP) {
  const auto& provider = CurrentNetConfig().addressProvider;
  // A missing provider counts as a failed look-up, but an empty list does not: it leads to "No IP"
  // where no address was known.
  const std::optional<QStringList> addresses = provider ? provider() : std::nullopt;
  if (!addresses) {
    MarkAll(kIpError);
    return false;
  }
  QString lastPrivate;
  for (const QString& address : *addresses) {
    const bool isPublic = is_valid_extIP(address);
    // The socket's own address becomes the internal one only if the machine lists it and it is not
    // public.
    if (address == lokalnaIP && !isPublic) internalIP_ = address;
    if (isPublic) {
      externalIP_ = address;  // so the last public address of the list wins
    } else {
      // Holds the last non-public address of whatever kind, as a fallback.
      lastPrivate = address;
    }
  }
  // A public socket address overrides the list's choice, even when it is not listed.
  if (is_valid_extIP(lokalnaIP)) externalIP_ = lokalnaIP;
  // The fallback applies only if neither this call nor an earlier one set an internal address.
  if (!HoldsAddress(internalIP_) && HoldsAddress(lastPrivate)) internalIP_ = lastPrivate;
  // Replaces a leftover "Unknown" or "Error", as the look-up itself has succeeded.
  if (!HoldsAddress(internalIP_)) internalIP_ = kIpNone;
  if (!HoldsAddress(externalIP_)) externalIP_ = kIpNone;

  // Rebuilt on each successful call, after both other properties are final, because it takes what
  // they left over.
  otherIPs_.clear();
  for (const QString& address : *addresses) {
    if (address != internalIP_ && address != externalIP_) otherIPs_ += address + QStringLiteral("\r\n");
  }
  if (otherIPs_.isEmpty()) otherIPs_ = kIpNone;
  return true;
}

}  // namespace net
