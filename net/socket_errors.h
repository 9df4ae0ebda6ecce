#pragma once
// How the socket layer reports what went wrong: the system's socket error codes with their
// English texts, and the failures a call gives back to its caller (number, description and
// the operation that raised it, "CSocketMaster.Connect" and so on).
#include <QString>

#include <cstdint>
#include <optional>

namespace net {

// The socket error codes the layer names; their texts come from GetErrorDescription.
inline constexpr std::int32_t kErrAccessDenied = 10013;
inline constexpr std::int32_t kErrWouldBlock = 10035;
inline constexpr std::int32_t kErrMessageTooLong = 10040;
inline constexpr std::int32_t kErrOperationNotSupported = 10045;
inline constexpr std::int32_t kErrAddressInUse = 10048;
inline constexpr std::int32_t kErrAddressNotAvailable = 10049;
inline constexpr std::int32_t kErrNetworkUnreachable = 10051;
inline constexpr std::int32_t kErrNoBufferSpace = 10055;
inline constexpr std::int32_t kErrNotConnected = 10057;
inline constexpr std::int32_t kErrHostNotFound = 11001;
inline constexpr std::int32_t kErrNoAddressRecord = 11004;

// The layer's own failures of a call.
inline constexpr std::int32_t kErrWrongState = 40020;
inline constexpr std::int32_t kErrBadArgument = 40014;
inline constexpr std::int32_t kErrUnsupportedType = 40018;
inline constexpr std::int32_t kErrWrongProtocolOrState = 40006;

inline constexpr const char* kTextWrongState = "Invalid operation at current state";
inline constexpr const char* kTextOutOfRange =
    "The argument passed to a function was not in the correct format or in the specified range.";
inline constexpr const char* kTextInvalidArgument = "Invalid argument";
inline constexpr const char* kTextUnsupportedType = "Unsupported variant type.";
inline constexpr const char* kTextWrongProtocolOrState =
    "Wrong protocol or connection state for the requested transaction or request";

// The text of a socket error code; "Unknown error." for a code outside the table.
QString GetErrorDescription(std::int32_t code);

struct SocketError {
  std::int32_t number = 0;
  QString description;
  QString source;  // "CSocketMaster." and the operation
};

// The answer of a call: empty error when it succeeded.
struct SocketResult {
  std::optional<SocketError> error;
  std::int32_t count = 0;  // GetData and PeekData: the bytes taken

  bool ok() const { return !error; }
};

// "CSocketMaster." followed by the operation's name.
QString SocketSource(const char* operation);

// A failure of the operation with the layer's own description.
SocketResult Raised(std::int32_t number, const char* description, const char* operation);
// A failure of the operation with a system code and its text from the table.
SocketResult RaisedSystem(std::int32_t code, const char* operation);

}  // namespace net
