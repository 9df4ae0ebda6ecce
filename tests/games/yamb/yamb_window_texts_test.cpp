// The Yamb window in English and Croatian: every text of the tables after a switch, the chat
// box's hint, the labels above the dice in each mode and the message box's language.
#include "games/yamb/yamb/yamb_texts.h"
#include "net/chat_view.h"
#include "shell/media/xpbox.h"
#include "shell/window/globals.h"
#include "yamb_window_fixture.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

namespace yamb {

namespace {

class YambTextsTest : public yamb_test::YambWindowFixture {
 protected:
  // A menu keeps its caption in its menuAction() and a plain item in itself, so menus are looked
  // up first. An unknown name gives a marker instead of a failure, which lets the caller pass over
  // rows that belong to other parts of the window.
  QString CaptionOf(const char* control) {
    const QString name = QString::fromLatin1(control);
    if (auto* menu = window->findChild<QMenu*>(name)) return menu->menuAction()->text();
    if (auto* item = window->findChild<QAction*>(name)) return item->text();
    return QStringLiteral("<missing>");
  }
};

TEST_F(YambTextsTest, EveryRowReadsInTheChosenLanguage) {
  // Croatian comes first, so the English pass reads texts that had to be switched back. It also
  // leaves the window in English for the check after the loop.
  for (int language : {1, 0}) {
    window->lang(language);
    const bool hr = language == 1;
    for (int h = 0; h < kHeaderCount; ++h) {
      const LanguageRow& row = kRowHeaderTexts[std::size_t(h)];
      EXPECT_EQ(window->headerText(h), QString::fromUtf8(hr ? row.croatian : row.english)) << row.control;
      // The two headers at 6 and 7 must begin with a blank and all others must not, in both
      // languages.
      EXPECT_EQ(window->headerText(h).startsWith(u' '), h == 6 || h == 7) << "only Min and Max keep their blank: " << h;
    }
    int found = 0;
    for (const LanguageRow& row : kMenuTexts) {
      const QString caption = CaptionOf(row.control);
      if (caption == QLatin1String("<missing>")) continue;  // a control of the network panel or chat
      ++found;
      EXPECT_EQ(caption, QString::fromUtf8(hr ? row.croatian : row.english)) << row.control;
    }
    // Rows without a control are skipped above, so without this floor the loop would also pass if
    // no control were found at all.
    EXPECT_GE(found, 40) << "the window's own menus are all captioned";
    // The four dice variants stand in two menus, gata and stay, and must read alike in both.
    for (int v = 0; v < 4; ++v) EXPECT_EQ(CaptionOf(QStringLiteral("gata%1").arg(v).toLatin1()), CaptionOf(QStringLiteral("stay%1").arg(v).toLatin1()));
    EXPECT_EQ(child<QLabel>("Label1")->text(), hr ? QStringLiteral("Imena i tipovi igrača") : QStringLiteral("Players names and types"));
    // The language and the help text are globals of the shell, so the switch must reach them as
    // well as the window's own controls.
    EXPECT_EQ(shell::jeza, hr ? 1 : 0);
    EXPECT_TRUE(shell::gHelpText.startsWith(hr ? QStringLiteral("Pretpostavka") : QStringLiteral("Assumption")));
    EXPECT_EQ(shell::gHelpText.count(QStringLiteral("\r\n")), 8);
  }
  EXPECT_EQ(CaptionOf("krugs6"), QStringLiteral("5000 rounds (recommended)"));
  window->lang(1);
  EXPECT_EQ(CaptionOf("krugs6"), QStringLiteral("5000 krugova (preporuka)"));
  EXPECT_EQ(CaptionOf("mnuOptions"), QStringLiteral("Opcije"));
}

TEST_F(YambTextsTest, TheChatHintFollowsTheLanguageButATypedLineStays) {
  window->lang(0);
  net::ChatView* chat = window->port().chatView();
  ASSERT_NE(chat, nullptr);
  // Fatal, because the rest holds only if the box starts with the English hint and no typed line.
  ASSERT_EQ(chat->inputText(), QStringLiteral("Text here to send."));
  window->lang(1);
  EXPECT_EQ(chat->inputText(), QStringLiteral("Ovdje tekst za slati."));
  // The checked language chosen again does nothing: not even the hint is set anew.
  chat->setInputText(QStringLiteral("Text here to send."));
  // The English hint was put in while Croatian is chosen. A switch that really ran would turn it
  // into the Croatian one, so its staying shows that nothing was done.
  window->lang(1);
  EXPECT_EQ(chat->inputText(), QStringLiteral("Text here to send."));
  chat->setInputText(QStringLiteral("bok svima"));
  // This is a real switch, but the box holds a line that is the hint in neither language, so it
  // must stay.
  window->lang(0);
  EXPECT_EQ(chat->inputText(), QStringLiteral("bok svima"));
}

TEST_F(YambTextsTest, TheLabelsAboveTheDiceNameTheMode) {
  struct Case {
    int language;
    bool gameServer;
    const char* name;
    const char* thrown;
  };
  // Off the game server both labels follow the language. On it the name reads the same in both
  // languages and the lower label is empty.
  for (const Case& c : {Case{0, false, "For start ...", "... roll the dice"}, Case{1, false, "Za start ...", "... bacite kockice"},
                        Case{0, true, "Game Server", ""}, Case{1, true, "Game Server", ""}}) {
    window->port().setGameServerState(c.gameServer, false, true);
    window->lang(c.language);
    // lang() does nothing when its language is already the chosen one, so this call makes sure the
    // labels are written anew after the change of state.
    window->SetLanguageTexts();
    EXPECT_EQ(child<QLabel>("Ime")->text(), QString::fromUtf8(c.name));
    EXPECT_EQ(child<QLabel>("bacio")->text(), QString::fromUtf8(c.thrown));
  }
  window->port().setGameServerState(false, false, true);
  window->lang(1);
  // The first trigger enters the network set-up and the second leaves it, which opens the test
  // menu again.
  action("pmod")->trigger();
  EXPECT_EQ(child<QLabel>("Ime")->text(), QStringLiteral("Mrežno igranje"));
  EXPECT_FALSE(MenuEnabled("zizi")) << "no test in a network set-up";
  action("pmod")->trigger();
  EXPECT_TRUE(MenuEnabled("zizi"));
}

}  // namespace

}  // namespace yamb
