// The Yamb window's chat box below its table, as a player sees it in English and Croatian,
// and the canned phrases of the "Send 1" and "Send 2" menus.
#include "games/yamb/yamb/yamb_window.h"
#include "games/yamb/yamb_windows.h"
#include "net/chat_view.h"
#include "support/fake_yamb_network.h"
#include "support/recording_net_sides.h"
#include "support/window_test.h"

#include <QAction>
#include <QLineEdit>

namespace {

using yamb::frmYamb;

// Opens the Yamb window in the test shell and checks its chat from both ends: what the player sees
// in the chat view, and what a peer receives over a fake network. The windows are registered in
// the constructor, before a test opens one. The chat stays hidden until the "pmod" action turns
// the network panel on, so both tests trigger it first.
class YambChatTest : public shell_test::GameWindowTest {
 protected:
  YambChatTest() { yamb::RegisterYambWindows(); }
};

TEST_F(YambChatTest, TheChatBoxShowsWithTheNetworkPanelInBothLanguages) {
  main.resize(760, 560);
  main.show();
  auto* w = open<frmYamb>(QStringLiteral("Druvo Yamb (Net+)"));
  ASSERT_NE(w, nullptr);
  net::ChatView* chat = w->port().chatView();
  ASSERT_NE(chat, nullptr);
  EXPECT_FALSE(chat->isVisible());
  action("pmod")->trigger();
  ASSERT_TRUE(chat->isVisible());
  EXPECT_TRUE(w->geometry().contains(chat->mapTo(&main, QPoint(0, 0))));

  net::YambNetPort& port = w->port();
  port.setStatus({net::ConnectionStatus::Kind::Connected, 4});
  for (const char* line : {"Ana:* connected", "[127.0.0.1] Bob:* connected", "[] Player 1:Hello!",
                           "[127.0.0.1] Bob:Yamb with 5 dices, 3 throws. OK?"}) {
    port.AddChatLine(QString::fromUtf8(line));
  }
  EXPECT_EQ(chat->statusText(), "4 connected");
  EXPECT_EQ(chat->inputText(), "Text here to send.");
  shell_test::SaveShot(w, "yamb_chat_english.png");

  // The language changes while the chat is open, so the status and the untouched input text must
  // be translated in place.
  action("lang1")->trigger();
  EXPECT_EQ(chat->statusText(), "4 spojena");
  EXPECT_EQ(chat->inputText(), "Ovdje tekst za slati.");
  shell_test::SaveShot(w, "yamb_chat_croatian.png");
}

TEST_F(YambChatTest, ACannedPhraseGoesToThePeersAsTheOwnLine) {
  net_test::FakeYambNetwork net(2);
  // Installed before the window opens, so that the window and the recording peer meet on the same
  // fake network.
  net.install();
  auto* w = open<frmYamb>(QStringLiteral("Druvo Yamb (Net+)"));
  ASSERT_NE(w, nullptr);
  net_test::RecordingYambSide peer;
  peer.port = net.join(peer);
  action("pmod")->trigger();
  w->port().setPlayerName("Iva");
  EXPECT_EQ(action("sms0")->text(), "What Yamb type do you want to play now?");
  // The second menu's phrases are Croatian even while the window is in English.
  EXPECT_EQ(action("sms2_11")->text(), "Ne.");
  action("sms12")->trigger();
  // Delivers what was sent; the peer's lines are read only after it. The sender's own copy starts
  // with "[] ", the peer's does not.
  net.flush();
  EXPECT_EQ(peer.port->chatLines(), QStringList{"Iva:Yes."});
  EXPECT_EQ(w->port().chatLines(), QStringList{"[] Iva:Yes."});
}

}  // namespace
