// The card window in English and Croatian: every row of the text tables after a switch, the
// language taken from the locale and what is saved, the chat's hint, the Tressette signals,
// the game's name in the caption status, and the Croatian window at a glance.
#include "games/cards/cards_windows.h"
#include "games/cards/corvane/corvane_skin_view.h"
#include "games/cards/corvane/corvane_texts.h"
#include "games/cards/corvane/corvane_window.h"
#include "games/cards/corvane/corvane_window_settings.h"
#include "corvane_window_title.h"
#include "net/card_chat_window.h"
#include "net/card_net_texts.h"
#include "net/chat_view.h"
#include "shell/main/locale_test.h"
#include "shell/media/skinable_button.h"
#include "shell/media/xpbox.h"
#include "shell/window/globals.h"
#include "support/fake_card_network.h"
#include "support/net/game_server_fixture.h"
#include "support/net/recording_socket_ports.h"
#include "support/window_test.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

using corvane::CardGame;
using corvane::frmCorvane;
using corvane::TextRow;
using corvane::TextTarget;
using corvane_test::kTitle;

// Drives the card window through its own menu actions, lists and buttons, then reads back what its
// controls, its table and its chat window hold. The first fixture registers the window, openCards
// opens it, and english or croatian switches it while it stays open; shown and word fetch the text
// that a table row speaks of. The default locale, shell::jeza, shell::gHelpText and the saved Lang
// setting live outside the window, so the tests check them beside it. A second fixture puts a game
// server on this computer behind the window for the one case where language and words part.
class CorvaneTextsTest : public shell_test::GameWindowTest {
 protected:
  CorvaneTextsTest() { cards::RegisterCardsWindows(); }
  // The default locale belongs to the whole process, so a test that changed it must put it back or
  // the next test would open its window in the wrong language.
  ~CorvaneTextsTest() override { QLocale::setDefault(savedLocale_); }

  frmCorvane* openCards() {
    frmCorvane* w = open<frmCorvane>(kTitle);
    // The check on null lets a failed open reach the caller's ASSERT_TRUE instead of crashing
    // here.
    if (w) w->pace = 0;
    main.show();
    return w;
  }
  void choose(const char* list, int index) {
    auto* l = child<corvane::ctrl_ListObject>(list);
    // Rows are taken as 24 pixels high and the click lands in the middle of one: index 2 gives y =
    // 2 * 24 + 12 = 60.
    shell_test::Click(l, QPoint(l->width() / 2, index * 24 + 12));
  }
  // The action numbers match the saved Lang value, 1 for English and 0 for Croatian. shell::jeza
  // runs the other way, with 1 for Croatian.
  void english() { action("lang1")->trigger(); }
  void croatian() { action("lang0")->trigger(); }
  // What the control of a row shows; "<missing>" when the window has no such control.
  QString shown(const char* control, TextTarget target, int index) const {
    const QString name = QString::fromLatin1(control);
    QWidget* w = current();
    switch (target) {
      case TextTarget::Tooltip:
        if (auto* widget = w->findChild<QWidget*>(name)) return widget->toolTip();
        break;
      case TextTarget::ListItem:
        if (auto* list = w->findChild<corvane::ctrl_ListObject*>(name)) return list->itemText(index);
        break;
      default:
        // A row names its control but not the kind, so each kind is tried in turn. A menu keeps
        // its caption on its menuAction, not on the widget itself.
        if (auto* menu = w->findChild<QMenu*>(name)) return menu->menuAction()->text();
        if (auto* item = w->findChild<QAction*>(name)) return item->text();
        if (auto* label = w->findChild<QLabel*>(name)) return label->text();
        if (auto* button = w->findChild<QAbstractButton*>(name)) return button->text();
        break;
    }
    // EveryRow skips a network row on this exact text, while a row of the window's own table that
    // ends here fails the comparison.
    return QStringLiteral("<missing>");
  }
  static QString word(const corvane::CardTable& table, const TextRow& row) {
    // Word rows name strings of the card table, not controls. Four names have a field of their own
    // and whatever else comes is read from DeclWords by the row's index; at() throws on an index
    // out of range rather than reading past the array.
    const std::string name = row.control;
    if (name == "TrumpWord") return QString::fromStdString(table.TrumpWord);
    if (name == "NoneWord") return QString::fromStdString(table.NoneWord);
    if (name == "OwnSideWord") return QString::fromStdString(table.OwnSideWord);
    if (name == "OtherSideWord") return QString::fromStdString(table.OtherSideWord);
    return QString::fromStdString(table.DeclWords.at(static_cast<std::size_t>(row.index)));
  }
  // Gives null when the widget is missing or of another type.
  net::frmSatelit* chatWindow(frmCorvane* w) const { return qobject_cast<net::frmSatelit*>(w->port().chatWindowWidget()); }
  void setLocale(const QLocale& locale) { QLocale::setDefault(locale); }

 private:
  // A default-constructed QLocale takes the default of that moment, so this holds the locale from
  // before the test body ran.
  QLocale savedLocale_;
};

TEST_F(CorvaneTextsTest, EveryRowOfTheTablesReadsInTheChosenLanguage) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  // Both passes run on the same open window, so the second one proves that a switch rewrites texts
  // already on show.
  for (const bool hr : {false, true}) {
    hr ? croatian() : english();
    for (const TextRow& row : corvane::kCorvaneTexts) {
      const QString expected = QString::fromUtf8(corvane::TextOf(row, hr));
      const QString text = row.target == TextTarget::Word ? word(w->table(), row) : shown(row.control, row.target, row.index);
      EXPECT_EQ(text, expected) << row.control << " " << row.index << (hr ? " hr" : " en");
    }
    // The network rows the window holds itself: its Game Server and "Send message" menus and
    // the connection panel's stand-in. The others live on the network's own panels.
    int held = 0;
    for (const net::CardNetTextRow& row : net::kCardNetTexts) {
      const QString text = shown(row.control, row.tooltip ? TextTarget::Tooltip : TextTarget::Caption, 0);
      // A row without a control in this window belongs to a panel elsewhere and is passed over.
      // The count below keeps the loop from succeeding by passing over nearly all of them.
      if (text == QLatin1String("<missing>")) continue;
      ++held;
      EXPECT_EQ(text, QString::fromUtf8(hr ? row.croatian : row.english)) << row.control;
    }
    EXPECT_GE(held, 13) << "the Game Server menu, the two message menus, Check1, Label9 and Label10";
    EXPECT_EQ(chatWindow(w)->view->cmdSend->Caption(), hr ? QStringLiteral("Šalji") : QStringLiteral("Send"));
    EXPECT_EQ(shell::jeza, hr ? 1 : 0);
    EXPECT_EQ(shell::gHelpText, QString::fromStdString(corvane::CorvaneHelpText(hr)));
    EXPECT_EQ(w->table().Croatian, hr);
    EXPECT_EQ(action("ipad")->text(),
              hr ? QStringLiteral("Prikaži IP adrese u chat-u") : QStringLiteral("Show IP address in the chat"));
  }
  // Any value but 1 is Croatian.
  english();
  // The window has just been put back to English, so the Croatian texts below can come only from
  // this call. The 2 is not kept as it is: jeza ends at 1.
  w->jezicic(2);
  EXPECT_EQ(child<QPushButton>("cmdCont")->text(), QStringLiteral("Nastavi"));
  EXPECT_EQ(w->table().OwnSideWord, "Vi:");
  EXPECT_EQ(shell::jeza, 1);
}

TEST_F(CorvaneTextsTest, TheLocaleChoosesUntilThePlayerDoesAndOnlyThePlayersChoiceIsSaved) {
  struct Case {
    QLocale locale;
    bool croatian;
  };
  // Serbian and Bosnian locales count as Croatian too, Montenegro's included; the English one is
  // the counterexample.
  const Case cases[] = {
      {QLocale(QLocale::Croatian, QLocale::Croatia), true},
      {QLocale(QLocale::Serbian, QLocale::Serbia), true},
      {QLocale(QLocale::Bosnian, QLocale::BosniaAndHerzegowina), true},
      {QLocale(QLocale::Serbian, QLocale::Montenegro), true},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), false},
  };
  for (const Case& c : cases) {
    setLocale(c.locale);
    // Checked before the window opens, so that a wrong reading of the locale is told apart from a
    // window that ignores it.
    ASSERT_EQ(shell::IsCroatianLocale(), c.croatian) << c.locale.name().toStdString();
    frmCorvane* w = openCards();
    ASSERT_TRUE(w);
    EXPECT_EQ(action("lang0")->isChecked(), c.croatian) << c.locale.name().toStdString();
    EXPECT_EQ(child<QPushButton>("cmdCont")->text(), c.croatian ? QStringLiteral("Nastavi") : QStringLiteral("Continue"));
    // 99 is only the fallback and no language's number, so getting it back means that nothing is
    // stored under Lang.
    EXPECT_EQ(corvane::GetIntSetting(QStringLiteral("Lang"), 99), 99) << "nothing saved until the player chooses";
    host.CloseGame();
  }
  // The locale is set against the coming choice: with Croatian here and English chosen, the
  // reopened window can be English only because of the stored value.
  setLocale(QLocale(QLocale::Croatian, QLocale::Croatia));
  openCards();
  english();
  EXPECT_EQ(corvane::GetIntSetting(QStringLiteral("Lang"), 99), 1);
  host.CloseGame();
  // The stored choice wins over the locale from now on.
  ASSERT_TRUE(openCards());
  EXPECT_TRUE(action("lang1")->isChecked());
  EXPECT_EQ(child<QLabel>("fraChooseGame")->text(), QStringLiteral("Choose the game:"));
  croatian();
  EXPECT_EQ(corvane::GetIntSetting(QStringLiteral("Lang"), 99), 0);
}

TEST_F(CorvaneTextsTest, TheChatHintFollowsTheLanguageButATypedTextStays) {
  net_test::FakeCardNetwork net(2);
  // The fake network has to be in place before openCards brings the window up.
  net.install();
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  english();
  net::ChatView* chat = chatWindow(w)->view;
  ASSERT_EQ(chat->inputText(), QStringLiteral("Text here to send."));
  croatian();
  EXPECT_EQ(chat->inputText(), QStringLiteral("Ovdje tekst za slati."));
  english();
  EXPECT_EQ(chat->inputText(), QStringLiteral("Text here to send."));
  // This text is neither language's hint, so the switch must leave it alone. The Send button's new
  // caption shows that the switch did take place.
  chat->setInputText(QStringLiteral("tko dijeli?"));
  croatian();
  EXPECT_EQ(chat->inputText(), QStringLiteral("tko dijeli?"));
  EXPECT_EQ(chat->cmdSend->Caption(), QStringLiteral("Šalji"));
}

TEST_F(CorvaneTextsTest, OnlyFourPlayerTressetteShowsTheThreeSignalsOfItsLanguage) {
  using Signals = net::TressetteSignals;
  struct Case {
    int game;
    int mode;
    bool croatian;
    Signals shown;
  };
  // Game 1 and mode 2 are both needed: the last four cases break one of the two conditions each,
  // in either language.
  const Case cases[] = {
      {1, 2, false, Signals::English}, {1, 2, true, Signals::Croatian}, {1, 1, false, Signals::None},
      {1, 0, true, Signals::None},     {0, 2, false, Signals::None},    {2, 2, true, Signals::None},
  };
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  for (const Case& c : cases) {
    choose("Karticke", c.game);
    choose("pm", c.mode);
    c.croatian ? croatian() : english();
    EXPECT_EQ(w->port().chatWindow().signalPictures, c.shown) << c.game << c.mode << c.croatian;
    const net::frmSatelit* chat = chatWindow(w);
    for (int i = 0; i < 6; ++i) {
      // Pictures 0 to 2 are the English ones and 3 to 5 the Croatian. For Croatian, i = 4 gives
      // true == true and is shown, i = 1 gives false == true and is hidden; None hides all six.
      const bool expected = c.shown != Signals::None && (i >= 3) == (c.shown == Signals::Croatian);
      // isHidden asks about the picture itself, so the result does not depend on whether the chat
      // window is on screen.
      EXPECT_EQ(!chat->striso[static_cast<std::size_t>(i)]->isHidden(), expected) << c.game << c.mode << " striso" << i;
    }
  }
}

TEST_F(CorvaneTextsTest, TheCaptionStatusNamesTheGameInTheChosenLanguage) {
  // The first index is the bool hr, so row 0 is English and row 1 Croatian; the second is the
  // game's place in the list.
  const char* const names[2][3] = {{"Briscola", "Tressette", "Madrasso"}, {"Briškula", "Trešeta", "Trijumf"}};
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  for (const bool hr : {false, true}) {
    hr ? croatian() : english();
    for (int game = 0; game < 3; ++game) {
      choose("Karticke", game);
      w->ShowGameTitle();
      EXPECT_EQ(status(), QString::fromUtf8(names[hr][game]));
    }
  }
  // The two-player game server renames its item; the four-player one keeps "Mrežno igranje".
  w->port().setGameServerState(1, false, true);
  // Writes the mode list again after the port's new state. The window is still Croatian from the
  // last pass of the loop, hence the Croatian endings.
  w->SetPlayerModeTexts();
  EXPECT_EQ(child<corvane::ctrl_ListObject>("pm")->itemText(1), QStringLiteral("Game Server, 2 igrača"));
  EXPECT_EQ(child<corvane::ctrl_ListObject>("pm")->itemText(2), QStringLiteral("Mrežno igranje, 4 igrača"));
}

TEST_F(CorvaneTextsTest, AFourPlayerHandOfTheHostsGameNamesItAndShowsItsSignals) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  croatian();
  choose("pm", 2);
  corvane::CardTable& table = w->table();
  // These fields stand in for a network game and must be set before BeginHand4P. The table is a
  // client's, so its game comes from HostGame4P; the test picks none in the list, and yet the
  // list, the caption and the signals must all follow.
  table.Mode = corvane::PlayerMode::FourPlayers;
  table.ThisComputerIsServer = false;
  table.HostGame4P = 1;
  table.StopRequested = false;
  table.NoGameRunning = false;
  table.BeginHand4P();
  EXPECT_EQ(table.Game, CardGame::Tressette);
  EXPECT_EQ(status(), QStringLiteral("Trešeta"));
  EXPECT_EQ(child<corvane::ctrl_ListObject>("Karticke")->chosen(), 1);
  EXPECT_EQ(w->port().chatWindow().signalPictures, net::TressetteSignals::Croatian);
  EXPECT_FALSE(child<QAbstractButton>("Option3")->isEnabled()) << "no turned top card in Tressette";
}

TEST_F(CorvaneTextsTest, AChatWindowMadeOnceTheWindowIsLoadedAsksForItsLanguage) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  croatian();
  // The question mark is no language's caption, so its disappearance proves that attaching a chat
  // window makes the card window write its texts again.
  child<QPushButton>("cmdCont")->setText(QStringLiteral("?"));
  w->port().attachChatWindow(w);
  EXPECT_EQ(child<QPushButton>("cmdCont")->text(), QStringLiteral("Nastavi"));
  EXPECT_TRUE(w->port().chatWindow().croatian);
}

// Croatian at the large window size, the longest captions beside them.
TEST_F(CorvaneTextsTest, TheCroatianWindowAtAGlance) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  croatian();
  // The width checks below only mean something at the large size, so the test stops if another
  // size is chosen.
  ASSERT_TRUE(action("rezol2")->isChecked());
  shell_test::SaveShot(w, "corvane_hr_start.png");
  for (const char* menu : {"mnuOptions", "mnuDetails", "f4", "impic"}) {
    auto* shownMenu = child<QMenu>(menu);
    // These menus are never popped up, so each is fitted to its entries by hand before its picture
    // is taken.
    shownMenu->adjustSize();
    shell_test::SaveShot(shownMenu, QStringLiteral("corvane_hr_%1.png").arg(QString::fromLatin1(menu)).toLatin1().constData());
  }
  choose("Karticke", 2);
  child<QPushButton>("cmdStart")->click();
  EXPECT_EQ(status(), QStringLiteral("Trijumf"));
  ASSERT_FALSE(child<QWidget>("picSplit")->isHidden());
  for (const char* option : {"Option1", "Option2", "Option3"}) {
    auto* button = child<QAbstractButton>(option);
    // sizeHint is the width the caption asks for; a button narrower than that would cut the text
    // off.
    EXPECT_LE(button->sizeHint().width(), button->width()) << option << " fits";
  }
  shell_test::SaveShot(w, "corvane_hr_cut.png");
  // Without a cut no trump shows: the first pair chooses it.
  const auto cutWithoutSplit = [this] {
    child<QAbstractButton>("Option2")->setChecked(true);
    child<QPushButton>("cmdSplit")->click();
  };
  cutWithoutSplit();
  // Unless the deal gave the player a pair, the King and the Knight of coppe are brought into
  // the hand before any trump is chosen: the pair asks for one.
  corvane::CardTable& table = w->table();
  if (!table.TrumpPanelShown) {
    // A card's number is suit * 10 plus its place in the suit, so suit 2 gives 29 and 28. They go
    // to slots 0 and 1 of the first hand.
    const std::pair<int, corvane::Card> pair[] = {{0, 2 * 10 + 9}, {1, 2 * 10 + 8}};
    for (const auto& [slot, card] : pair) {
      auto& hands = table.Hands;
      // Cards are swapped, not overwritten, so that each stays in the game exactly once. The hands
      // are searched first; a card in none of them is expected in the deck, where the find is used
      // unchecked.
      if (const auto held = std::find(hands.begin(), hands.end(), card); held != hands.end()) {
        std::swap(*held, hands[static_cast<std::size_t>(slot)]);
      } else {
        auto& deck = table.DeckOrder;
        std::swap(*std::find(deck.begin(), deck.end(), card), hands[static_cast<std::size_t>(slot)]);
      }
    }
    // Trump and pair marks are cleared first, so that MadrassoPairs meets a pair not yet declared
    // and no trump chosen.
    table.TrumpSuit = corvane::kNoTrump;
    table.PairDeclared.fill(false);
    table.MadrassoPairs(0);
  }
  croatian();  // the hand shows its new cards; the panel stays
  ASSERT_TRUE(table.TrumpPanelShown);
  ASSERT_FALSE(child<QWidget>("picTrump")->isHidden());
  EXPECT_TRUE(child<QWidget>("imgBall")->isHidden()) << "the turn waits for the trump";
  EXPECT_EQ(child<QLabel>("fraTrump")->text(), QStringLiteral("Odaberite adut:"));
  for (const char* suit : {"cmdTrump0", "cmdTrump1", "cmdTrump2", "cmdTrump3"}) {
    auto* button = child<QPushButton>(suit);
    EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString() << " fits";
  }
  shell_test::SaveShot(w, "corvane_hr_trump.png");
}

// A public four-player game on the game server (here the pack's own, on this computer) keeps
// the English declaration words whatever the language.
class CorvanePublicServerTextsTest : public shell_test::GameWindowTest {
 protected:
  CorvanePublicServerTextsTest() {
    cards::RegisterCardsWindows();
    // Set before the test body opens its window, so that the window's port is made with recording
    // sockets.
    net::SetCardNetPortFactory(
        [](net::CardNetSide& side) { return std::make_unique<net_test::RecordingCardSocketPort>(side); });
  }
  // An empty factory takes the recording sockets away again for the tests that follow.
  ~CorvanePublicServerTextsTest() override { net::SetCardNetPortFactory({}); }

  // Must stay above netConfig: members are built in this order, and netConfig asks the server for
  // its list's address. They are torn down in reverse, so the configuration goes first.
  net_test::GameServerFixture server;
  shell_test::ScopedNetConfig netConfig{net_test::WithServerList(server.ListUrl(), 0.1)};
};

TEST_F(CorvanePublicServerTextsTest, TheDeclarationWordsStayEnglish) {
  auto* w = open<frmCorvane>(kTitle);
  ASSERT_NE(w, nullptr);
  action("lang0")->trigger();
  // Shows that the Croatian word is there before the public game is chosen, so the English ones
  // later are that choice's doing.
  EXPECT_EQ(w->table().DeclWords[0], "asa") << "off the public four-player game";
  action("cgs2_4")->trigger();
  ASSERT_TRUE(action("cgs2_4")->isChecked());
  // Going to English and back makes the words be written anew. The window ends in Croatian, as the
  // other words and the menu text below confirm, and only the declaration words stay English.
  action("lang1")->trigger();
  action("lang0")->trigger();
  EXPECT_EQ(w->table().DeclWords, (std::array<std::string, 4>{"aces", "twos", "threes", "w/o"}));
  EXPECT_EQ(w->table().OwnSideWord, "Vi:") << "only the declaration words";
  EXPECT_EQ(w->table().TrumpWord, "ADUT:");
  EXPECT_EQ(action("cgs2_8")->text(), QStringLiteral("Odspoji me sa Game Servera"));
}

}  // namespace
