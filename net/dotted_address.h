#pragma once
// Dotted IPv4 addresses as the socket layer takes them.
#include <QString>

namespace net {

// Four decimal numbers 0..255 joined by dots. Names, shortened forms ("127.1") and IPv6 are
// not dotted addresses.
bool IsDottedIPv4(const QString& text);

}  // namespace net
