/*
 * Turns socket error codes into English texts and packs failures into the results that calls hand
 * back. GetErrorDescription searches a sorted table; RaisedSystem takes its text from there, while
 * Raised carries a text given by the caller. Both name the failed operation through SocketSource.
 */
#include "net/socket_errors.h"

#include <algorithm>
#include <array>


namespace net {

namespace {

struct ErrorText {
  std::int32_t code;
  const char* text;
};

// Sorted by code.
constexpr std::array<ErrorText, 40> kErrorTexts{{
    {10004, "Interrupted function call."},
    {10013, "Permission denied."},
    {10014, "Bad address."},
    {10022, "Invalid argument."},
    {10024, "Too many open files."},
    {10035, "Resource temporarily unavailable."},
    {10036, "Operation now in progress."},
    {10037, "Operation already in progress."},
    {10038, "Socket operation on nonsocket."},
    {10039, "Destination address required."},
    {10040, "Message too long."},
    {10041, "Protocol wrong type for socket."},
    {10042, "Bad protocol option."},
    {10043, "Protocol not supported."},
    {10044, "Socket type not supported."},
    {10045, "Operation not supported."},
    {10046, "Protocol family not supported."},
    {10047, "Address family not supported by protocol family."},
    {10048, "Address already in use."},
    {10049, "Cannot assign requested address."},
    {10050, "Network is down."},
    {10051, "Network is unreachable."},
    {10052, "Network dropped connection on reset."},
    {10053, "Software caused connection abort."},
    {10054, "Connection reset by peer."},
    {10055, "No buffer space available."},
    {10056, "Socket is already connected."},
    {10057, "Socket is not connected."},
    {10058, "Cannot send after socket shutdown."},
    {10060, "Connection timed out."},
    {10061, "Connection refused."},
    {10065, "No route to host."},
    {10067, "Too many processes."},
    {10091, "Network subsystem is unavailable."},
    {10092, "Winsock.dll version out of range."},
    {10093, "Successful WSAStartup not yet performed."},
    {11001, "Host not found."},
    {11002, "Nonauthoritative host not found."},
    {11003, "This is a nonrecoverable error."},
    {11004, "Valid name, no data record of requested type."},
}};

// The binary search below is right only on a sorted table, so an entry added out of order stops
// the build.
static_assert(std::is_sorted(kErrorTexts.begin(), kErrorTexts.end(),
                             [](const ErrorText& a, const ErrorText& b) { return a.code < b.code; }));

}  // namespace

QString GetErrorDescription(std::int32_t code) {
  // Finds the first entry whose code is not below the one asked for, which need not be a match:
  // 10059 lands on the entry for 10060, and 11005 lands on the end.
  const auto* found = std::lower_bound(kErrorTexts.begin(), kErrorTexts.end(), code,
                                       [](const ErrorText& entry, std::int32_t c) { return entry.code < c; });
  // The test for the end has to come first, since there is no entry to compare there.
  if (found == kErrorTexts.end() || found->code != code) return QStringLiteral("Unknown error.");
  return QString::fromLatin1(found->text);
}

QString SocketSource(const char* operation) {
  return QStringLiteral("CSocketMaster.") + QString::fromLatin1(operation);
}

// For the layer's own failures, whose numbers, such as 40020, are not in the table.
SocketResult Raised(std::int32_t number, const char* description, const char* operation) {
  return {SocketError{number, QString::fromLatin1(description), SocketSource(operation)}};
}

// A code outside the table keeps its number and gets the text "Unknown error.".
SocketResult RaisedSystem(std::int32_t code, const char* operation) {
  return {SocketError{code, GetErrorDescription(code), SocketSource(operation)}};
}

}  // namespace net
