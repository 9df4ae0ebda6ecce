// The chat: cleaning a typed line, what Send does in each connection, the suit names and
// limits of a shown line, the signal pictures and canned phrases, and the kept lines; the
// chat view and the card game's chat window as a player uses them.
#include "net/card_chat_window.h"
#include "net/chat_signal_art.h"
#include "net/chat_texts.h"
#include "net/chat_view.h"
#include "shell/media/pack_sounds.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/fake_card_network.h"
#include "support/fake_yamb_network.h"
#include "support/recording_net_sides.h"
#include "support/shell_state.h"  // prints texts in failures
#include "support/window_test.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace net_test {
namespace {

using net::ConnectionStatus;

TEST(ChatTextsTest, ATypedLineLosesItsBarsAndLineBreaks) {
  const struct {
    const char* typed;
    const char* sent;
  } cases[] = {
      {"a|b", "ab"},
      {"  two\r\nlines\n ", "twolines"},
      {"|||", ""},
      {"\r\n", ""},
      {" plain ", "plain"},
  };
  for (const auto& c : cases) EXPECT_EQ(net::CleanChatInput(QString::fromLatin1(c.typed)), c.sent) << c.typed;
}

TEST(ChatTextsTest, SuitNamesFollowTheFrenchSuitsMarkAndTheLanguage) {
  const struct {
    const char* line;
    bool french;
    bool croatian;
    const char* shown;
  } cases[] = {
      {"I have coppe and spade", true, false, "I have hearts and pikes"},
      {"imam coppe i bastoni", true, true, "imam srce i tref"},
      {"I have hearts", false, false, "I have coppe"},
      {"imam karo i pik", false, true, "imam danari i spade"},
      {"no blank:coppe, Coppe", true, false, "no blank:coppe, Coppe"},  // exact, with its blank
  };
  for (const auto& c : cases) {
    EXPECT_EQ(net::ExchangeSuitNames(QString::fromUtf8(c.line), c.french, c.croatian), QString::fromUtf8(c.shown)) << c.line;
  }
}

TEST(ChatTextsTest, AShownLineIsPlainTextAndTheQuitTextsAreExact) {
  EXPECT_EQ(net::PlainChatText(QString("a\tb\r\nc") + QChar(0x202E) + QChar(0x1B) + "<b>Čć</b>"), "a?b??c??<b>Čć</b>");
  for (const char* quit : {"quit", "Ana:quit", "bye:quit"}) EXPECT_TRUE(net::IsChatQuit(quit)) << quit;
  for (const char* other : {"quitter", "Quit", "quit now", "bye quit"}) EXPECT_FALSE(net::IsChatQuit(other)) << other;
}

// Beeps counted while a test runs, with the sound on.
class CountedBeeps {
 public:
  CountedBeeps() : record_(std::make_shared<shell_test::SoundRecord>()), soundWas_(shell::gSoundOn) {
    shell::gSoundOn = true;
    shell::SetPackAudioSink(std::make_unique<shell_test::RecordingSink>(record_));
  }
  ~CountedBeeps() {
    shell::SetPackAudioSink(nullptr);
    shell::gSoundOn = soundWas_;
  }
  int count() const { return record_->beeps; }

 private:
  std::shared_ptr<shell_test::SoundRecord> record_;
  bool soundWas_;
};

struct CardPair {
  explicit CardPair(FakeCardNetwork::Route route = FakeCardNetwork::Route::Direct) : net(2, route) {
    host.port = net.join(host);
    guest.port = net.join(guest);
    host.port->setPlayerName("Player");
    guest.port->setPlayerName("Guest");
  }
  QStringList shown(RecordingCardSide& side) const { return side.port->chatWindow().lines; }
  FakeCardNetwork net;
  RecordingCardSide host, guest;
};

TEST(CardChatTest, SendCleansTheLineAndShowsItToTheSenderBehindBrackets) {
  CardPair pair;
  EXPECT_TRUE(pair.host.port->cmdSend_Click("a|b"));
  EXPECT_TRUE(pair.host.port->cmdSend_Click("one\r\nline"));
  pair.net.flush();
  EXPECT_EQ(pair.shown(pair.guest), (QStringList{"Player:ab", "Player:oneline"}));
  EXPECT_EQ(pair.shown(pair.host), (QStringList{"[] Player:ab", "[] Player:oneline"}));
}

TEST(CardChatTest, ThePlaceholderOrNothingOnlyBeeps) {
  CardPair pair;
  CountedBeeps beeps;
  EXPECT_TRUE(pair.host.port->cmdSend_Click("Text here to send."));  // the box is emptied
  EXPECT_TRUE(pair.host.port->cmdSend_Click(" Ovdje tekst za slati. "));
  EXPECT_FALSE(pair.host.port->cmdSend_Click(" | \r\n"));
  EXPECT_EQ(beeps.count(), 3);
  pair.net.flush();
  EXPECT_TRUE(pair.net.wire().record().empty());
  EXPECT_TRUE(pair.shown(pair.host).isEmpty());
}

TEST(CardChatTest, TheComputerPlayingForThePlayerMarksItsLines) {
  CardPair pair;
  pair.host.computerInsteadOfYou = true;
  pair.host.port->cmdSend_Click("hello");
  pair.net.flush();
  EXPECT_EQ(pair.shown(pair.guest), QStringList{"Player(C):hello"});
  EXPECT_EQ(pair.shown(pair.host), QStringList{"[] Player(C):hello"});
}

TEST(CardChatTest, OnTheTwoPlayerGameServerNoNameTravels) {
  CardPair pair(FakeCardNetwork::Route::GameServer);
  auto& present = static_cast<FakeCardPort&>(*pair.host.port).connectionForTest().GameServerGameStarted;
  pair.host.computerInsteadOfYou = true;
  pair.host.port->cmdSend_Click("hi");
  pair.guest.port->nawi("Yes.");
  pair.net.flush();
  EXPECT_EQ(pair.shown(pair.guest), (QStringList{"[] :Yes.", "<< (C):hi"}));  // its own at once
  EXPECT_EQ(pair.shown(pair.host), (QStringList{"[] (C):hi", "<< :Yes."}));

  present = false;  // until the other player has come, nothing goes
  EXPECT_FALSE(pair.host.port->cmdSend_Click("anyone?"));
  pair.host.port->nawi("Are you there?");
  pair.net.flush();
  EXPECT_EQ(pair.shown(pair.guest).size(), 2);
}

TEST(CardChatTest, SignalPictureThreeSendsItsName) {
  CardPair pair;
  pair.host.port->striso_Click(3);
  pair.host.port->striso_Click(6);  // no such picture
  pair.net.flush();
  EXPECT_EQ(pair.shown(pair.guest), QStringList{QString::fromUtf8("Player:* Tučem")});
}

TEST(CardChatTest, WithoutAPeerNothingIsSentOrShown) {
  RecordingCardSide alone;
  alone.port = std::make_unique<net::CardNetPort>(alone);
  EXPECT_FALSE(alone.port->cmdSend_Click("hello"));
  alone.port->nawi("Yes.");
  alone.playerMode = 2;
  EXPECT_FALSE(alone.port->cmdSend_Click("hello"));
  EXPECT_TRUE(alone.port->chatWindow().lines.isEmpty());
}

TEST(CardChatTest, ReceivedLinesTakeTheChosenSuitNames) {
  CardPair pair;
  pair.guest.frenchSuits = true;
  pair.host.port->nawi("I have coppe");
  pair.net.flush();
  pair.guest.port->setChatLanguage(true);
  pair.host.port->nawi("imam coppe");
  pair.net.flush();
  EXPECT_EQ(pair.shown(pair.guest), (QStringList{"Player:I have hearts", "Player:imam srce"}));
}

TEST(CardChatTest, OnTheGameServerLinesAreCutAndEndAfterTheSecondNotice) {
  CardPair pair(FakeCardNetwork::Route::GameServer);
  int notices = 0;
  net::GameServerHooks hooks;
  hooks.notices = [&notices] { return notices; };
  pair.guest.port->attachGameServer(hooks);
  pair.guest.port->AddChatLine(QString(250, u'x'));
  notices = 1;
  pair.guest.port->AddChatLine("* Game over.");
  notices = 2;
  pair.guest.port->AddChatLine("* Game over.");
  pair.guest.port->AddChatLine("later");
  EXPECT_EQ(pair.shown(pair.guest), (QStringList{QString(200, u'x'), "* Game over."}));

  CardPair direct;
  direct.guest.port->AddChatLine(QString(250, u'x'));
  EXPECT_EQ(direct.shown(direct.guest).first().size(), 250);
}

TEST(CardChatTest, QuitOnTheFourPlayerGameServerLeavesIt) {
  for (const char* quit : {"quit", "see you:quit"}) {
    SCOPED_TRACE(quit);
    FakeCardNetwork net(4, FakeCardNetwork::Route::GameServer);
    std::array<RecordingCardSide, 4> sides;
    for (auto& side : sides) {
      side.playerMode = 2;
      side.port = net.join(side);
    }
    auto& port = static_cast<FakeCardPort&>(*sides[1].port);
    port.setPlayerName("Bob");
    EXPECT_FALSE(port.cmdSend_Click(quit));
    EXPECT_EQ(port.chatWindow().lines, QStringList{QString("[] Bob:") + quit});
    ASSERT_FALSE(port.networkCalls().isEmpty());
    EXPECT_EQ(port.networkCalls().first(), "cgs2(8)");
    EXPECT_FALSE(port.connection().GameServerGameStarted);
    net.flush();
    EXPECT_TRUE(net.wire().record().empty());
  }
}

TEST(CardChatTest, AFourPlayerAnnouncementReachesEverySeat) {
  FakeCardNetwork net(4);
  std::array<RecordingCardSide, 4> sides;
  for (auto& side : sides) {
    side.playerMode = 2;
    side.port = net.join(side);
  }
  sides[0].port->AnnounceLine("Ana:* I have 3 for stronger");
  sides[2].port->setPlayerName("Cid");
  sides[2].port->cmdSend_Click("Volo");
  net.flush();
  EXPECT_EQ(sides[0].port->chatWindow().lines, (QStringList{"[] Ana:* I have 3 for stronger", "Cid:Volo"}));
  for (int seat : {1, 3}) {
    EXPECT_EQ(sides[seat].port->chatWindow().lines, (QStringList{"Ana:* I have 3 for stronger", "Cid:Volo"}));
  }
}

TEST(ChatLinesTest, TheThousandAndFirstLinePushesOutTheFirst) {
  RecordingCardSide card;
  card.port = std::make_unique<net::CardNetPort>(card);
  RecordingYambSide yamb;
  yamb.port = std::make_unique<net::YambNetPort>(yamb);
  for (int line = 1; line <= net::kChatLineCap + 1; ++line) {
    card.port->AddChatLine(QString::number(line));
    yamb.port->AddChatLine(QString::number(line));
  }
  for (const QStringList& lines : {card.port->chatWindow().lines, yamb.port->chatLines()}) {
    ASSERT_EQ(lines.size(), net::kChatLineCap);
    EXPECT_EQ(lines.first(), "2");
    EXPECT_EQ(lines.last(), "1001");
  }
}

struct YambGroup {
  explicit YambGroup(int players, FakeYambNetwork::Route route = FakeYambNetwork::Route::Direct)
      : net(players, route), sides(players) {
    for (int seat = 0; seat < players; ++seat) {
      sides[seat].port = net.join(sides[seat]);
      sides[seat].port->setPlayerName(QStringList{"Ana", "Bob", "Cid"}[seat]);
    }
  }
  FakeYambNetwork net;
  std::vector<RecordingYambSide> sides;
};

TEST(YambChatTest, ALineReachesEveryPlayerAndTheSenderSeesItBehindBrackets) {
  YambGroup group(3);
  EXPECT_TRUE(group.sides[1].port->cmdSend_Click("a|b"));
  group.sides[0].port->SendChatText("Yes.");
  group.net.flush();
  EXPECT_EQ(group.sides[0].port->chatLines(), (QStringList{"[] Ana:Yes.", "Bob:ab"}));  // its own at once
  EXPECT_EQ(group.sides[1].port->chatLines(), (QStringList{"[] Bob:ab", "Ana:Yes."}));
  EXPECT_EQ(group.sides[2].port->chatLines(), (QStringList{"Bob:ab", "Ana:Yes."}));
}

TEST(YambChatTest, NothingGoesOutsideNetworkPlayAndThePlaceholderBeeps) {
  YambGroup group(2);
  CountedBeeps beeps;
  EXPECT_TRUE(group.sides[0].port->cmdSend_Click("Ovdje tekst za slati."));
  EXPECT_EQ(beeps.count(), 1);
  group.sides[0].networkPlay = false;
  EXPECT_FALSE(group.sides[0].port->cmdSend_Click("hello"));
  group.net.flush();
  EXPECT_TRUE(group.net.wire().record().empty());
}

TEST(YambChatTest, QuitOnTheGameServerLeavesIt) {
  YambGroup group(2, FakeYambNetwork::Route::GameServer);
  QList<int> clicks;
  net::GameServerHooks hooks;
  hooks.click = [&clicks](int index) { clicks.append(index); };
  group.sides[1].port->attachGameServer(hooks);
  EXPECT_TRUE(group.sides[1].port->cmdSend_Click("hi"));
  EXPECT_FALSE(group.sides[1].port->cmdSend_Click("quit"));
  EXPECT_EQ(clicks, QList<int>{4});
  EXPECT_FALSE(group.sides[1].port->connection().AllJoined);
  EXPECT_EQ(group.sides[1].port->chatLines(), (QStringList{"[] Bob:hi", "[] Bob:quit"}));
  EXPECT_FALSE(group.sides[1].port->cmdSend_Click("still here?"));  // the others are gone
  group.net.flush();
  EXPECT_EQ(group.sides[0].port->chatLines(), QStringList{"Bob:hi"});
}

TEST(ChatViewTest, ThePlaceholderIsClearedOnFocusOnlyOnceAndFollowsTheLanguage) {
  net::ChatView view(net::ChatView::Shape::Column);
  const auto focusInput = [&view] {
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(view.txtInput, &focus);
  };
  view.setLanguage(true);
  EXPECT_EQ(view.inputText(), "Ovdje tekst za slati.");
  EXPECT_EQ(view.cmdSend->Caption(), QString::fromUtf8("Šalji"));
  focusInput();
  EXPECT_TRUE(view.inputText().isEmpty());
  view.setInputText("Text here to send.");
  focusInput();
  EXPECT_EQ(view.inputText(), "Text here to send.");
  view.setLanguage(true);  // the language routine still exchanges it
  EXPECT_EQ(view.inputText(), "Ovdje tekst za slati.");
}

TEST(ChatViewTest, TheBoxKeepsItsLastLinesWithABlankBetween) {
  net::ChatView view(net::ChatView::Shape::Wide);
  view.appendLine("first");
  view.appendLine("second");
  EXPECT_EQ(view.chatText(), "first\n\nsecond\n");
  for (int line = 1; line < net::kChatLineCap; ++line) view.appendLine("x");
  EXPECT_FALSE(view.chatText().contains("first"));
  EXPECT_TRUE(view.chatText().startsWith("second"));
}

TEST(CardChatWindowTest, EachSignalHasAPictureOfItsOwn) {
  QImage sheet(6 * 64 + 96, 64, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(30, 80, 60));
  QPainter p(&sheet);
  for (int index = 0; index < 6; ++index) {
    const QImage picture = net::SignalPicture(index);
    ASSERT_EQ(picture.size(), QSize(16, 16)) << index;
    for (int other = 0; other < index; ++other) EXPECT_NE(picture, net::SignalPicture(other)) << index << other;
    p.drawImage(QRect(index * 64, 0, 64, 64), picture);
  }
  p.drawImage(QRect(6 * 64 + 8, 0, 88, 88), net::ChatEmblem());
  p.end();
  QLabel shown;
  shown.setPixmap(QPixmap::fromImage(sheet));
  shown.resize(sheet.size());
  shell_test::SaveShot(&shown, "chat_signals_x4.png");
}

TEST(CardChatWindowTest, TheWindowShowsThePortsChatAndSendsItsClicks) {
  QWidget main;
  main.resize(700, 500);
  auto* game = new QWidget(&main);
  game->setGeometry(10, 20, 400, 389);
  main.show();
  CardPair pair;
  pair.host.port->attachChatWindow(game);
  auto* window = qobject_cast<net::frmSatelit*>(pair.host.port->chatWindowWidget());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->parentWidget(), &main);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->mask().contains(QPoint(0, 0))) << "the corner is of the key colour";
  EXPECT_TRUE(window->mask().contains(QPoint(80, 200)));

  pair.host.port->showChatWindow();
  pair.host.port->setChatStatus({ConnectionStatus::Kind::Connected, 2});
  pair.host.port->setTressetteSignals(net::TressetteSignals::English);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->geometry(), QRect(410, 20, 162, 389));  // beside the card window
  EXPECT_EQ(window->view->statusText(), "2 connected");
  for (int index = 0; index < 6; ++index) EXPECT_EQ(window->striso[index]->isVisible(), index < 3) << index;

  window->striso[1]->click();
  window->view->setInputText("hello <b>");
  window->view->cmdSend->Click();
  pair.net.flush();
  EXPECT_EQ(pair.shown(pair.guest), (QStringList{"Player:* Volo", "Player:hello <b>"}));
  EXPECT_TRUE(window->view->inputText().isEmpty());
  EXPECT_EQ(window->view->chatText(), "[] Player:* Volo\n\n[] Player:hello <b>\n");

  pair.host.port->setChatLanguage(true);
  pair.host.port->setTressetteSignals(net::TressetteSignals::Croatian);
  EXPECT_EQ(window->view->statusText(), "2 spojena");
  EXPECT_EQ(window->view->cmdSend->Caption(), QString::fromUtf8("Šalji"));
  for (int index = 0; index < 6; ++index) EXPECT_EQ(window->striso[index]->isVisible(), index >= 3) << index;
  pair.host.port->hideChatWindow();
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace net_test
