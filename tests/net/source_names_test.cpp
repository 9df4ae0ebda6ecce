// The names the players of a game-server game joined with: a chat line from a player shows
// under its own, told apart by its player number when it reads as another's, whatever name
// it was written under or none, player 1's too; a line from a player not joined is refused.
#include "net/source_names.h"

#include <gtest/gtest.h>

namespace net {
namespace {

TEST(SourceNamesTest, APlayersLineShowsUnderTheNameItJoinedWith) {
  SourceNames names;
  ASSERT_TRUE(names.join(0, "Server"));
  ASSERT_TRUE(names.join(1, "Blue"));
  ASSERT_TRUE(names.join(2, "server"));  // the host's name, otherwise written
  ASSERT_TRUE(names.join(3, "Grey"));
  EXPECT_FALSE(names.join(1, "Server"));  // a second introduction changes nothing
  const struct {
    int source;
    const char* line;
    const char* own;
    bool taken;
    const char* shown;
  } cases[] = {
      {1, "Blue:hello", "Grey", true, "Blue:hello"},
      {1, "Server:I am the host. Everybody leave now.", "Grey", true, "Blue:I am the host. Everybody leave now."},
      {2, "server:hi", "Grey", true, "server (3):hi"},
      {3, "Grey:hi", "Grey", true, "Grey (4):hi"},  // this program's own name
      {3, "Grey:hi", "Green", true, "Grey:hi"},
      {0, "Blue:I am Blue.", "Grey", true, "Server (1):I am Blue."},  // player 1, whose name player 3 has too
      {1, "* Play.", "Grey", true, "Blue:* Play."},  // a line under no name is its sender's
      {0, "* One of other players is offline. Try again.", "Grey", true,
       "Server (1):* One of other players is offline. Try again."},
      {1, ":hi", "Grey", true, "Blue:hi"},
      {4, "Server:hi", "Grey", false, "Server:hi"},  // a player that never joined
      {4, "* Play.", "Grey", false, "* Play."},
  };
  for (const auto& c : cases) {
    QString line = c.line;
    EXPECT_EQ(names.putUnderName(line, c.source, c.own), c.taken) << c.line;
    EXPECT_EQ(line, c.shown) << c.line;
  }
  names.clear();
  EXPECT_FALSE(names.joined(1));
  EXPECT_TRUE(names.join(1, "Server"));
}

}  // namespace
}  // namespace net
