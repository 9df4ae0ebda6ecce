/*
 * Checks how a socket error number becomes text and how that text travels in a failed result. A
 * listed code gives its own sentence and the unlisted ones tried here give the unknown text; a
 * raised failure carries number, sentence and source, while a result without an error counts as
 * success.
 */
#include "net/socket_errors.h"
#include "support/shell_state.h"

#include <gtest/gtest.h>

namespace net {
namespace {

TEST(SocketErrors, TextOfEachCodeAndUnknownOutsideTheTable) {
  const struct {
    std::int32_t code;
    const char* text;
  } cases[] = {
      {10004, "Interrupted function call."},   // first
      {10040, "Message too long."},
      {10051, "Network is unreachable."},
      {10055, "No buffer space available."},
      {10061, "Connection refused."},
      {10093, "Successful WSAStartup not yet performed."},
      {11004, "Valid name, no data record of requested type."},  // last
      {0, "Unknown error."},
      {10059, "Unknown error."},  // a gap inside the table
      {10003, "Unknown error."},
      {11005, "Unknown error."},
      {-10061, "Unknown error."},
  };
  for (const auto& c : cases) EXPECT_EQ(GetErrorDescription(c.code), QString::fromUtf8(c.text)) << c.code;
}

TEST(SocketErrors, RaisedFailuresCarryNumberTextAndSource) {
  // Only "Listen" is passed in; the class name and the dot are put before it.
  const SocketResult system = RaisedSystem(10048, "Listen");
  ASSERT_FALSE(system.ok());
  EXPECT_EQ(system.error->number, 10048);
  EXPECT_EQ(system.error->description, "Address already in use.");
  EXPECT_EQ(system.error->source, "CSocketMaster.Listen");
  EXPECT_TRUE(SocketResult{}.ok());
}

}  // namespace
}  // namespace net
