// The card window's entry points that only the network's port calls: the host's seating
// (its game, this program's seat, every seat listed), the agreed version and the cards on
// the table that a thrown card is checked against.
#include "games/cards/cards_windows.h"
#include "games/cards/corvane/corvane_skin_view.h"
#include "games/cards/corvane/corvane_window.h"
#include "support/fake_card_network.h"
#include "support/recording_net_sides.h"
#include "support/window_test.h"

#include <QLabel>
#include <QPushButton>

namespace {

using corvane::frmCorvane;
using net_test::FakeCardNetwork;
using net_test::RecordingCardSide;

class CorvaneWindowNetTest : public shell_test::GameWindowTest {
 protected:
  CorvaneWindowNetTest() { cards::RegisterCardsWindows(); }
  bool shown(const char* name) const { return !child<QWidget>(name)->isHidden(); }
};

TEST_F(CorvaneWindowNetTest, TheHostsSeatingGivesTheClientItsSeatAndGameAndShowsContinue) {
  FakeCardNetwork net(4);
  net.install();
  std::vector<std::unique_ptr<RecordingCardSide>> others(3);
  others[0] = std::make_unique<RecordingCardSide>();
  others[0]->port = net.join(*others[0]);
  frmCorvane* w = open<frmCorvane>(QStringLiteral("Corvane Pro (Net+)"));
  ASSERT_TRUE(w);
  w->pace = 0;
  main.show();
  for (int i = 1; i < 3; ++i) {
    others[i] = std::make_unique<RecordingCardSide>();
    others[i]->port = net.join(*others[i]);
  }
  auto* pm = child<corvane::ctrl_ListObject>("pm");
  shell_test::Click(pm, QPoint(pm->width() / 2, 2 * 24 + 12));
  w->port().setChatStatus({net::ConnectionStatus::Kind::AllConnected, 4});
  child<QPushButton>("cmdStart")->click();

  net::CardNetSide& entry = static_cast<net_test::FakeCardPort&>(w->port()).sideForTest();
  entry.hostGameFromPeer(1);
  entry.ownSeatFromPeer(2);
  entry.seatsListedFromPeer();
  EXPECT_EQ(w->table().HostGame4P, 1);
  EXPECT_EQ(child<corvane::ctrl_ListObject>("Karticke")->chosen(), 1);
  EXPECT_EQ(w->table().OwnSeat, 2);
  EXPECT_FALSE(shown("Label14"));
  EXPECT_TRUE(shown("cmdCont"));

  EXPECT_FALSE(entry.ShuffleAnimating());  // Start, but no Continue yet

  EXPECT_EQ(entry.AgreedVersion(), 4);
  w->table().ProtocolVersion = 2;
  EXPECT_EQ(entry.AgreedVersion(), 2);
  w->table().TableCards = {7, 12, 0, 0};
  w->table().TableCount = 2;
  EXPECT_TRUE(entry.OnTable(12));
  EXPECT_FALSE(entry.OnTable(0));  // beyond the cards on the table
}

}  // namespace
