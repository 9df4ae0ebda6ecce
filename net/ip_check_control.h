#pragma once
// Works out this computer's addresses for a player about to host or join: its internal
// (private) address, its external (public) one and any others, which the window shows so the
// host can tell them to the other players. A plain object each networked window keeps once.
#include <QString>

namespace net {

// What an address property holds before it holds an address.
inline constexpr const char* kIpUnknown = "Unknown";  // nothing looked up yet
inline constexpr const char* kIpNone = "No IP";       // looked up, none found
inline constexpr const char* kIpError = "Error";      // the look-up failed

class IPcheckControl {
 public:
  // lokalnaIP: the local address of the socket that is about to listen or connect. Reads the
  // machine's addresses from the network configuration; false when they cannot be read, and
  // all three properties then read "Error". An address an earlier call found stays unless this
  // call finds another.
  bool checkIPs(const QString& lokalnaIP);

  QString InternalIP() const { return internalIP_; }
  void SetInternalIP(const QString& New_InternalIP) { internalIP_ = New_InternalIP; }
  QString externalIP() const { return externalIP_; }
  void SetExternalIP(const QString& New_ExternalIP) { externalIP_ = New_ExternalIP; }
  // Any number of addresses, each followed by CR LF; or a mark.
  QString OtherIPs() const { return otherIPs_; }
  void SetOtherIPs(const QString& New_OtherIPS) { otherIPs_ = New_OtherIPS; }

  // True for a dotted IPv4 address that is public unicast: none of the private, loopback,
  // link-local, documentation, benchmarking, relay, multicast or broadcast blocks.
  static bool is_valid_extIP(const QString& addr);

 private:
  void MarkAll(const QString& mark);

  QString internalIP_ = kIpUnknown;
  QString externalIP_ = kIpUnknown;
  QString otherIPs_ = kIpUnknown;
};

}  // namespace net
