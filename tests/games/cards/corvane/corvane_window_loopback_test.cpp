// Card windows playing one another over real sockets on 127.0.0.1, each with its own port:
// the connection panel links them, and whole hands and matches end alike on every table.
#include "corvane_window_loopback.h"

#include "games/cards/cards_windows.h"
#include "net/card_direct_port.h"
#include "support/window_test.h"

#include <algorithm>

namespace {

using namespace corvane_loopback;

class CorvaneLoopbackTest : public shell_test::GameWindowTest {
 protected:
  CorvaneLoopbackTest() { cards::RegisterCardsWindows(); }
};

TEST_F(CorvaneLoopbackTest, TwoWindowsLinkThroughTheConnectionPanelAndPlayAHandAlike) {
  Match m(2);
  ASSERT_TRUE(m.connectDirect(CardGame::Briscola));
  EXPECT_TRUE(m[0].port().connection().IsHost);
  EXPECT_FALSE(m[1].port().connection().IsHost);
  EXPECT_TRUE(m[0].table().ThisComputerIsServer);
  ASSERT_TRUE(m.playHand());
  EXPECT_FALSE(m.anyStopped()) << m[0].table().StopMessage << m[1].table().StopMessage;
  EXPECT_TRUE(TablesAgree(m));
  // The hand ends with its last trick, or once a side has passed the half (On victory break).
  const auto& points = m[0].table().HandPoints;
  EXPECT_TRUE(points[0] + points[1] == 120 || std::max(points[0], points[1]) > 60) << points[0] << "+" << points[1];
}

}  // namespace
