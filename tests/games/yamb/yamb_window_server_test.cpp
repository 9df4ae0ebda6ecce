// The Yamb window on the pack's own game server at 127.0.0.1: the Game Server menu refuses a
// game of one player, joins a public game of three with two players of the test, a chat line
// crosses both ways, and closing the window posts the quit line.
#include "games/yamb/yamb/yamb_window.h"
#include "games/yamb/yamb_windows.h"
#include "net/chat_view.h"
#include "net/yamb_socket_port.h"
#include "support/net/channel_side.h"
#include "support/net/game_server_fixture.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using yamb::frmYamb;

// The window talks to a real server process side over sockets, so most results arrive through the
// event loop. Tests therefore wait with qWaitFor, up to ten seconds, before they check them.
class YambServerTest : public shell_test::GameWindowTest {
 protected:
  YambServerTest() {
    yamb::RegisterYambWindows();
    // The factory has to be in place before a window is opened, so that its port is the socket
    // one. It is set for the whole process, which is why the destructor clears it.
    net::SetYambNetPortFactory([](net::YambNetSide& side) { return std::make_unique<net::YambSocketPort>(side); });
  }
  ~YambServerTest() override { net::SetYambNetPortFactory({}); }

  // Both parts must occur in the same request. The underscore ends the player's number, so "1"
  // does not match a move of player 10. The text is searched as it was sent, with a colon written
  // as %3A.
  bool Posted(const char* player, const char* part) const {
    return std::any_of(server.requestLog.begin(), server.requestLog.end(), [&](const QByteArray& request) {
      return request.contains(QByteArray("put_move=") + player + "_") && request.contains(part);
    });
  }

  // Two more players of a game of three, as programs of their own.
  static std::vector<std::unique_ptr<net_test::ChannelSide>> JoinTwoOthers() {
    std::vector<std::unique_ptr<net_test::ChannelSide>> others;
    for (int i = 0; i < 2; ++i) {
      // Each side asks for a Yamb game of three, the size the window asks for, and then takes the
      // same entry 0 as the window's menu.
      others.push_back(std::make_unique<net_test::ChannelSide>(net::ServerMenuKind::Yamb, 3));
      others.back()->session.cgs2(0);
    }
    return others;
  }

  // Must stay declared before netConfig, whose initializer asks the running server for its list
  // address.
  net_test::GameServerFixture server;
  // Waits a tenth as long: the leave deadline stays long enough for the quit post on a busy machine.
  shell_test::ScopedNetConfig netConfig{net_test::WithServerList(server.ListUrl(), 0.1)};
};

TEST_F(YambServerTest, OnePlayerIsRefusedAndThreeMeetOnTheServer) {
  auto* w = open<frmYamb>(QStringLiteral("Druvo Yamb (Net+)"));
  ASSERT_NE(w, nullptr);
  QStringList captions;
  // The separator takes a place in the list, so Disconnect is entry 4 and not 3.
  for (QAction* a : child<QMenu>("cgs2")->actions()) captions << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(captions, (QStringList{"Connect me automatically with random players", "Create a private game for me and my friends",
                                   "Join me the private game of my friend", "-", "Disconnect from Game Server"}));

  // Set up before the click, because the refusal box appears while the menu action is still
  // running.
  const auto refusal = shell_test::AnswerNextBox();
  action("brig0")->trigger();
  action("cgs2_0")->trigger();
  EXPECT_TRUE(refusal->contains("Number of players should be greater than 1!")) << refusal->toStdString();
  EXPECT_EQ(w->port().connection().netMode, 0);
  // The refusal comes before any network traffic: the server has not seen a single request.
  EXPECT_TRUE(server.requestLog.isEmpty());

  action("brig2")->trigger();
  action("cgs2_0")->trigger();
  EXPECT_EQ(w->port().connection().netMode, 2);
  EXPECT_FALSE(action("cgs2_0")->isEnabled());
  EXPECT_TRUE(action("cgs2_4")->isEnabled());
  net::ChatView* chat = w->port().chatView();
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(chat->statusText(), "Connecting");
  // The window has to be host before the others join. This order fixes the names: the window is
  // Server, and the two that follow are Blue and Green.
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->port().connection().IsHost; }, 10000));
  EXPECT_EQ(chat->statusText(), "Game Server");
  shell_test::SaveShot(w, "yamb_game_server_status.png");
  EXPECT_EQ(w->port().playerName(), "Server");
  QMenu* menu = child<QMenu>("cgs2");
  menu->adjustSize();
  shell_test::SaveShot(menu, "yamb_game_server_menu.png");

  const auto others = JoinTwoOthers();
  ASSERT_TRUE(QTest::qWaitFor([&] { return others[0]->channels.running() && others[1]->channels.running(); }, 10000));
  EXPECT_EQ(others[0]->name, "Blue");
  EXPECT_EQ(others[1]->name, "Green");

  w->port().BroadcastMessage(QStringLiteral("Server:bok"));
  for (auto& other : others) {
    // A line travels with a closing bar, and the receiving side gets it with a prefix in front of
    // the sender's name.
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->delivered.contains("0:Server:bok|"); }, 10000));
  }
  // The other direction is queued with its closing bar, and the bar is gone once the line stands
  // in the window's chat.
  others[1]->channels.QueueServerMessage(QStringLiteral("Green:hvala|"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->port().chatLines().contains("Green:hvala"); }, 10000));

  // Closing only starts the farewell; the quit line is posted afterwards, so the test has to keep
  // the event loop running until the server has logged it.
  host.CloseGame();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Posted("1", "Server%3Aquit"); }, 10000));
}

TEST_F(YambServerTest, ATypedLineReachesTheOthersAndQuitLeavesTheServer) {
  auto* w = open<frmYamb>(QStringLiteral("Druvo Yamb (Net+)"));
  ASSERT_NE(w, nullptr);
  action("lang1")->trigger();
  action("brig2")->trigger();
  action("cgs2_0")->trigger();
  net::ChatView* chat = w->port().chatView();
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(chat->statusText(), "Spajanje");
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->port().connection().IsHost; }, 10000));
  const auto others = JoinTwoOthers();
  // All three must be in the game before the line is typed, so that both others can be expected to
  // receive it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->port().connection().AllJoined; }, 10000));

  // The bar ends a message on the wire, so one typed by the player is dropped: "hi|there" is shown
  // and sent as "hithere".
  chat->setInputText(QStringLiteral("hi|there"));
  emit chat->sendClicked();
  EXPECT_TRUE(chat->inputText().isEmpty());
  EXPECT_TRUE(w->port().chatLines().contains("[] Server:hithere"));
  for (auto& other : others) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->delivered.contains("0:Server:hithere|"); }, 10000));
  }

  // Typed as an ordinary chat line, this word also leaves the game. The mode and the status change
  // at once, while the post to the server is still on its way and is waited for below.
  chat->setInputText(QStringLiteral("quit"));
  emit chat->sendClicked();
  EXPECT_EQ(w->port().connection().netMode, 0);
  EXPECT_EQ(chat->statusText(), "Odspojen");
  EXPECT_TRUE(w->port().chatLines().contains("[] Server:quit"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Posted("1", "Server%3Aquit"); }, 10000));
}

}  // namespace
