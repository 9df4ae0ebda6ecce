// The card window's chat: the chat window beside the table as a player sees it, in English
// and Croatian, and the canned phrases of the "Send message" menus.
#include "games/cards/cards_windows.h"
#include "games/cards/corvane/corvane_window.h"
#include "net/card_chat_window.h"
#include "net/chat_view.h"
#include "shell/media/skinable_button.h"
#include "support/fake_card_network.h"
#include "support/recording_net_sides.h"
#include "support/window_test.h"

#include <QAction>
#include <QToolButton>

namespace {

using corvane::frmCorvane;

// Registration happens in the constructor, before a test body can open a window by its title.
class CorvaneChatTest : public shell_test::GameWindowTest {
 protected:
  CorvaneChatTest() { cards::RegisterCardsWindows(); }
  // Null when the port's chat widget is of another type, so a caller asserts the result before
  // using it.
  net::frmSatelit* chatWindow(frmCorvane* w) const {
    return qobject_cast<net::frmSatelit*>(w->port().chatWindowWidget());
  }
};

TEST_F(CorvaneChatTest, TheChatWindowShowsBesideTheTableInBothLanguages) {
  main.resize(1000, 675);
  main.show();
  auto* w = open<frmCorvane>(QStringLiteral("Corvane Pro (Net+)"));
  ASSERT_NE(w, nullptr);
  w->move(2, 2);
  net::frmSatelit* chat = chatWindow(w);
  ASSERT_NE(chat, nullptr);
  // The chat window already exists as a hidden child of the main window; showChatWindow below only
  // has to reveal it.
  EXPECT_EQ(chat->parentWidget(), &main);
  EXPECT_FALSE(chat->isVisible());

  net::CardNetPort& port = w->port();
  port.showChatWindow();
  EXPECT_EQ(chat->view->statusText(), "Some text") << "the label's caption until a status is set";
  port.setChatStatus({net::ConnectionStatus::Kind::Connected, 4});
  port.setTressetteSignals(net::TressetteSignals::English);
  // The lines cover three shapes of sender: a bare name, a name behind an address in brackets, and
  // one behind empty brackets, the form in which the player's own lines are kept.
  for (const char* line : {"Ana:* connected", "[127.0.0.1] Bob:* connected", "[] Player:Hello, who deals?",
                           "[127.0.0.1] Bob:Ordinary Briscola. OK?", "Cid:Yes."}) {
    port.AddChatLine(QString::fromUtf8(line));
  }
  ASSERT_TRUE(chat->isVisible());
  // QRect::right() is the last column inside the window, so one more is the first free column: a
  // window at x 2 and 600 wide ends at 601, and the chat starts at 602.
  EXPECT_EQ(chat->geometry().left(), w->geometry().right() + 1);
  EXPECT_EQ(chat->view->statusText(), "4 connected");
  EXPECT_EQ(chat->view->cmdSend->Caption(), "Send");
  EXPECT_EQ(chat->striso[1]->toolTip(), "Volo");
  shell_test::SaveShot(&main, "corvane_chat_english.png");

  // The status is not set again after the switch, so the Croatian text checked below shows that
  // the window words the stored state anew.
  action("lang0")->trigger();
  port.setTressetteSignals(net::TressetteSignals::Croatian);
  port.AddChatLine(QString::fromUtf8("Ana:Što ćemo igrati?"));
  EXPECT_EQ(chat->view->statusText(), "4 spojena");
  EXPECT_EQ(chat->view->inputText(), "Ovdje tekst za slati.");
  EXPECT_EQ(chat->view->cmdSend->Caption(), QString::fromUtf8("Šalji"));
  shell_test::SaveShot(&main, "corvane_chat_croatian.png");
}

TEST_F(CorvaneChatTest, ACannedPhraseGoesToThePeerAsTheOwnLine) {
  net_test::FakeCardNetwork net(2);
  net.install();
  auto* w = open<frmCorvane>(QStringLiteral("Corvane Pro (Net+)"));
  ASSERT_NE(w, nullptr);
  net_test::RecordingCardSide peer;
  // The side has to exist before it can join; the port that join returns is kept in it for reading
  // the peer's chat.
  peer.port = net.join(peer);
  EXPECT_EQ(action("sms0")->text(), "What do you want to play now?");
  EXPECT_EQ(action("sms2_12")->text(), "Ne.");
  action("sms14")->trigger();
  action("sms2_11")->trigger();
  net.flush();
  const QString name = w->port().playerName();
  // The same phrase is kept in two forms: the peer has it under the sender's name alone, the
  // sender's own window with empty brackets in front.
  EXPECT_EQ(peer.port->chatWindow().lines, (QStringList{name + ":Yes.", name + ":Da."}));
  EXPECT_EQ(w->port().chatWindow().lines, (QStringList{"[] " + name + ":Yes.", "[] " + name + ":Da."}));
}

}  // namespace
