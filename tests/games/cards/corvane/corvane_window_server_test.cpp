// The card window on the pack's own game server at 127.0.0.1: its Game Server menu joins a
// public game, a chat line crosses to a player of the test and back, and closing the window
// posts the quit line.
#include "games/cards/cards_windows.h"
#include "games/cards/corvane/corvane_window.h"
#include "net/card_chat_window.h"
#include "net/chat_view.h"
#include "support/net/channel_side.h"
#include "support/net/game_server_fixture.h"
#include "support/net/recording_socket_ports.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using corvane::frmCorvane;

// Each test opens the card window against a game server run by the fixture, drives it through the
// Game Server menu or the chat view, and waits for the effect to come back through the server. The
// window's first answer, such as the status text or ServerMode, is checked at once. What has to
// cross the server is awaited with qWaitFor, which keeps the event loop running for up to ten
// seconds. Guests join after the window, so the window is player 1, and Posted() counts on that
// number.
class CorvaneServerTest : public shell_test::GameWindowTest {
 protected:
  CorvaneServerTest() {
    cards::RegisterCardsWindows();
    // Set here, before a test body opens its window, so that the window's port is built on the
    // recording sockets.
    net::SetCardNetPortFactory(
        [](net::CardNetSide& side) { return std::make_unique<net_test::RecordingCardSocketPort>(side); });
  }
  // The factory is set through a free function and outlives this object, so an empty one takes its
  // place and later tests do not get the recording port.
  ~CorvaneServerTest() override { net::SetCardNetPortFactory({}); }

  // A post of player 1 holding that text.
  bool Posted(const char* part) const {
    // Both parts must stand in the same request. The prefix ends in an underscore, so a quit
    // posted by player 2 does not count as the window's.
    return std::any_of(server.requestLog.begin(), server.requestLog.end(), [&](const QByteArray& request) {
      return request.contains("put_move=1_") && request.contains(part);
    });
  }

  // Must stay declared before netConfig, whose initializer calls server.ListUrl(): members are
  // built in the order of their declaration.
  net_test::GameServerFixture server;
  // Waits a tenth as long: the leave deadline stays long enough for the quit post on a busy machine.
  shell_test::ScopedNetConfig netConfig{net_test::WithServerList(server.ListUrl(), 0.1)};
};

TEST_F(CorvaneServerTest, TheMenuJoinsAPublicGameAndChatCrossesBothWays) {
  auto* w = open<frmCorvane>(QStringLiteral("Corvane Pro (Net+)"));
  ASSERT_NE(w, nullptr);
  auto* menu = child<QMenu>("cgs2");
  ASSERT_NE(menu, nullptr);
  QStringList captions;
  // A separator becomes "-" and keeps its place, so a position in this list is also the number in
  // the action's name: cgs2_4 is "Autoconnect" and cgs2_8 is "Disconnect from Game Server".
  for (QAction* a : menu->actions()) captions << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(captions, (QStringList{"Connect to Game Server for 2 players", "Create a game for you and friend (beta)",
                                   "Join the game of your friend", "-", "Autoconnect", "Create game", "Join the game",
                                   "-", "Disconnect from Game Server"}));
  EXPECT_FALSE(action("cgs2_8")->isEnabled());

  auto* chat = qobject_cast<net::frmSatelit*>(w->port().chatWindowWidget());
  ASSERT_NE(chat, nullptr);
  action("cgs2_0")->trigger();
  // Checked without waiting, as the menu item sets its status and marks before the server has
  // answered.
  EXPECT_EQ(chat->view->statusText(), "Connecting");
  EXPECT_TRUE(action("cgs2_0")->isChecked());
  EXPECT_FALSE(action("cgs2_0")->isEnabled());
  EXPECT_TRUE(action("cgs2_8")->isEnabled());
  // ServerMode is 1 after the two-player item, 2 after the four-player item cgs2_4, and 0 once
  // disconnected.
  EXPECT_EQ(w->port().connection().ServerMode, 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->port().connection().JoinedGameServer; }, 10000));
  EXPECT_TRUE(w->port().connection().IsHost);
  EXPECT_EQ(chat->view->statusText(), "Game Server");
  menu->adjustSize();
  shell_test::SaveShot(menu, "corvane_game_server_menu.png");

  // The guest joins after the window has become host, which makes it player 2.
  net_test::ChannelSide guest(net::ServerMenuKind::Card);
  guest.session.cgs2(0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return guest.delivered.contains("0:* Play.|"); }, 10000));
  EXPECT_EQ(guest.session.join().playerNumber, 2);

  // A chat line goes once the guest's "* Play." has told the host that it came.
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->port().connection().GameServerGameStarted; }, 10000));
  // The guest's "* Play." greets with its sound, at the start screen where no hand runs yet.
  ASSERT_TRUE(QTest::qWaitFor([&] { return std::count(sounds->played.begin(), sounds->played.end(), int(shell::SND_HELLO)) == 1; }, 10000));
  w->port().nawi(QStringLiteral("dobar dan"));
  // The guest's first delivery was the "* Play." line, so the second one is the chat line.
  ASSERT_TRUE(QTest::qWaitFor([&] { return guest.delivered.size() >= 2; }, 10000));
  // The two-player game server carries no name: the guest shows "<<" as the sender.
  EXPECT_EQ(guest.delivered.last(), "0:<< :dobar dan|");
  EXPECT_TRUE(w->port().chatWindow().lines.contains("[] :dobar dan"));

  // The way back: the guest's line carries its own sender, "Ana", and the window shows it
  // unchanged.
  guest.channels.QueueServerMessage(QStringLiteral("Ana:hvala|"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->port().chatWindow().lines.contains("Ana:hvala"); }, 10000));

  host.CloseGame();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Posted("&comnd=quit"); }, 10000));
}

TEST_F(CorvaneServerTest, TheDisconnectItemLeavesTheServerAndEnablesTheActionsAgain) {
  auto* w = open<frmCorvane>(QStringLiteral("Corvane Pro (Net+)"));
  ASSERT_NE(w, nullptr);
  // Switches to the Croatian captions first, which is why the statuses below read "Spajanje" and
  // "Odspojen".
  action("lang0")->trigger();
  auto* chat = qobject_cast<net::frmSatelit*>(w->port().chatWindowWidget());
  ASSERT_NE(chat, nullptr);
  action("cgs2_4")->trigger();
  EXPECT_EQ(chat->view->statusText(), "Spajanje");
  EXPECT_EQ(w->port().connection().ServerMode, 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->port().connection().JoinedGameServer; }, 10000));
  EXPECT_EQ(chat->view->statusText(), "Game Server");

  action("cgs2_8")->trigger();
  EXPECT_EQ(chat->view->statusText(), "Odspojen");
  EXPECT_EQ(w->port().connection().ServerMode, 0);
  EXPECT_FALSE(w->port().connection().JoinedGameServer);
  EXPECT_TRUE(action("cgs2_4")->isEnabled());
  EXPECT_FALSE(action("cgs2_8")->isEnabled());
  // "%3A" is the encoded colon of "Server:quit". The four-player mode puts the sender before the
  // word, while the two-player window posts a bare "quit".
  ASSERT_TRUE(QTest::qWaitFor([&] { return Posted("&comnd=Server%3Aquit"); }, 10000));
}

TEST_F(CorvaneServerTest, FourPlayersChatInTheChatWindowAndQuitLeavesTheServer) {
  // The chat can pass isVisible() only when its parent windows are shown as well.
  main.show();
  auto* w = open<frmCorvane>(QStringLiteral("Corvane Pro (Net+)"));
  ASSERT_NE(w, nullptr);
  action("cgs2_4")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->port().connection().JoinedGameServer; }, 10000));
  std::vector<std::unique_ptr<net_test::ChannelSide>> others;
  // The window holds one of the four places, so these three guests fill the game and let it start.
  for (int i = 0; i < 3; ++i) {
    others.push_back(std::make_unique<net_test::ChannelSide>(net::ServerMenuKind::Card, 4));
    others.back()->session.cgs2(4);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->port().connection().GameServerGameStarted; }, 10000));

  auto* chat = qobject_cast<net::frmSatelit*>(w->port().chatWindowWidget());
  ASSERT_NE(chat, nullptr);
  EXPECT_TRUE(chat->isVisible());
  EXPECT_EQ(chat->view->statusText(), "Game Server");
  shell_test::SaveShot(&main, "corvane_game_server_chat.png");
  chat->view->setInputText(QStringLiteral("hi all"));
  // The view's own signal stands for a press of Send. The emptied input shows that the line was
  // taken during the emit.
  emit chat->view->sendClicked();
  EXPECT_TRUE(chat->view->inputText().isEmpty());
  for (auto& other : others) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->delivered.contains("0:Server:hi all|"); }, 10000));
  }

  // The word "quit" sent as a chat line leaves the server just as the Disconnect item does.
  chat->view->setInputText(QStringLiteral("quit"));
  emit chat->view->sendClicked();
  EXPECT_EQ(w->port().connection().ServerMode, 0);
  EXPECT_TRUE(w->port().chatWindow().lines.contains("[] Server:quit"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Posted("&comnd=Server%3Aquit"); }, 10000));
}

}  // namespace
