// The Monopoly INT window as people play it: the language chosen at load and in the set-up,
// names typed in the set-up, the token's glide and what it holds back, new games, the load run
// twice, and whole games clicked through to a bankruptcy.
#include "games/race/monopoly/monopoly_board_art.h"
#include "games/race/monopoly/monopoly_business_view.h"
#include "games/race/monopoly/monopoly_panels_view.h"
#include "games/race/monopoly/monopoly_window.h"
#include "games/race/race_windows.h"
#include "shell/media/skinable_button.h"
#include "shell/store/pack_store.h"
#include "support/window_test.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace monopoly {

namespace {

// Serves both as the title the window is opened by and as the section its settings are stored
// under, so the two must stay equal.
const QString kTitle = QStringLiteral("Monopoly INT");

// The locale the window sees while a test runs.
class LocaleScope {
 public:
  // The body runs after saved_ has been built, so the old default is already kept when the new one
  // is set.
  explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
  ~LocaleScope() { QLocale::setDefault(saved_); }

 private:
  // A default-constructed QLocale copies the current default, which is what the destructor puts
  // back.
  QLocale saved_;
};

// Fixture that opens the window and reaches its controls by object name. Players count from 1 in
// these helpers, while the tokens, Igracx_0 and on, count from 0.
class MonopolyWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    race::RegisterRaceWindows();
    main.show();
  }
  // Can be called again within a test to load the window anew; window then points to the latest
  // result. It may return null, so callers assert on it before using the helpers.
  frmMonopoly* openMonopoly() {
    window = open<frmMonopoly>(kTitle);
    if (window) window->setGlideMs(1);
    return window;
  }
  // Gives a null QVariant when nothing is stored, which lets a test tell "never written" from a
  // stored 0.
  QVariant storedLanguage() { return shell::ReadPackValue(kTitle, QStringLiteral("LangM"), QVariant()); }
  QComboBox* combo() { return child<QComboBox>("Combo1"); }
  QLineEdit* name(int p) { return child<QLineEdit>(QStringLiteral("Ime_ID_%1").arg(p).toLatin1().constData()); }
  Dio* panel(int p) { return child<Dio>(QStringLiteral("Picture1_%1").arg(p).toLatin1().constData()); }
  // Aims at the middle of the button as it is laid out, so the click does not depend on its size.
  void clickSkin(const char* button) {
    auto* skin = child<shell::ctrl_SkinableButton>(button);
    shell_test::Click(skin, QPoint(skin->width() / 2, skin->height() / 2));
  }
  void choosePlayers(int count) { child<QRadioButton>(QStringLiteral("Odabir_%1").arg(count).toLatin1().constData())->click(); }
  void start() { clickSkin("cmdStartGame"); }
  // The roll button's click and the glide it starts, to the landing.
  void roll() {
    // The short wait afterwards runs the event loop, so that events still queued by the click are
    // handled before the test looks at the game.
    clickSkin("cmdRoll");
    QTest::qWait(1);
  }
  // Goes the way a player does: his own panel opens the menu, the fifth option is chosen and then
  // accepted. A failed ASSERT here leaves this helper but not the test that called it.
  void declareBankrupt(int p) {
    panel(p)->icon()->click();
    ASSERT_TRUE(window->menu().open());
    child<QRadioButton>("Posao_op_5")->click();
    clickSkin("Prihvati_p");
  }

  frmMonopoly* window = nullptr;
};

// One load of the window: what the store holds, the locale in force, and the language expected
// from the two.
struct LoadCase {
  const char* what;
  QVariant stored;  // nothing stored when null
  QLocale locale;
  int language;
};

TEST_F(MonopolyWindowTest, TheLoadChoosesTheLanguageAndWritesNothing) {
  const QLocale croatian(QLocale::Croatian, QLocale::Croatia), english(QLocale::English, QLocale::UnitedStates);
  // A stored value counts when it is 0 or 1; a 7 or a text falls back to the locale. The text case
  // matters because QVariant turns "hrvatski" into the number 0, which would pass for English if
  // it were simply converted.
  const LoadCase cases[] = {
      {"nothing stored, Croatian locale", QVariant(), croatian, kCroatian},
      {"nothing stored, English locale", QVariant(), english, kEnglish},
      {"a stored 7", QVariant(7), croatian, kCroatian},
      {"stored text", QVariant(QStringLiteral("hrvatski")), croatian, kCroatian},
      {"a stored 0 beats the locale", QVariant(0), croatian, kEnglish},
      {"a stored 1 beats the locale", QVariant(1), english, kCroatian},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The store's state in memory is dropped along with its file, so that one case cannot read the
    // value written by the case before.
    shell::ForgetPackStoreState();
    QFile::remove(shell::gDataPath + shell::kPackStoreFile);
    if (!c.stored.isNull()) ASSERT_TRUE(shell::WritePackValue(kTitle, QStringLiteral("LangM"), c.stored));
    // Must stand before the window is opened, since the language is chosen during the load. It
    // ends with the loop's pass, so the next case starts from the old default.
    LocaleScope locale(c.locale);
    ASSERT_NE(openMonopoly(), nullptr);
    EXPECT_EQ(window->language(), c.language);
    EXPECT_EQ(combo()->currentIndex(), c.language);
    EXPECT_EQ(action("mnuNewGame")->text(), c.language == kCroatian ? QStringLiteral("Nova igra") : QStringLiteral("New Game"));
    // Compares with what was there before the load, null included: a language taken from the
    // locale is used but not saved.
    EXPECT_EQ(storedLanguage(), c.stored);
  }
}

TEST_F(MonopolyWindowTest, PickingALanguageWritesItAndTheNextLoadUsesIt) {
  // Pins the start to English. Picking Croatian is then a real change of index; QComboBox signals
  // nothing when the index stays the same.
  LocaleScope locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
  ASSERT_NE(openMonopoly(), nullptr);
  EXPECT_EQ(window->language(), kEnglish);
  combo()->setCurrentIndex(kCroatian);
  EXPECT_EQ(storedLanguage().toInt(), kCroatian);
  EXPECT_TRUE(shell::gHelpText.startsWith(QStringLiteral("Monopoly INT je igra")));
  EXPECT_EQ(child<QWidget>("Zastava_40")->toolTip(), QStringLiteral("Hrvatska"));
  // The locale is still English here, so Croatian can come only from the stored value.
  ASSERT_NE(openMonopoly(), nullptr);
  EXPECT_EQ(window->language(), kCroatian);
  // Names nobody has typed follow the language, unlike those in the next test.
  EXPECT_EQ(name(1)->text(), QStringLiteral("Igrač 1"));
}

TEST_F(MonopolyWindowTest, TypedNamesSurviveALanguageChangeAndTheBoardLabelsSwitch) {
  LocaleScope locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
  ASSERT_NE(openMonopoly(), nullptr);
  // Kept as a QImage value, whose shared pixels are detached on writing, so a later repaint of the
  // board does not alter this picture.
  const QImage english = window->board();
  name(1)->setFocus();
  // Sends real key presses because QLineEdit emits textEdited for them and not for setText.
  QTest::keyClicks(name(1), QStringLiteral("X"));
  EXPECT_EQ(window->nameState(), 2);
  const QString typed = name(1)->text();
  combo()->setCurrentIndex(kCroatian);
  EXPECT_EQ(name(1)->text(), typed);
  EXPECT_EQ(name(2)->text(), QStringLiteral("Player 2"));  // the names are the player's once he has typed
  EXPECT_NE(window->board(), english);
  shell_test::SaveShot(window, "monopoly_setup_croatian.png");
  combo()->setCurrentIndex(kEnglish);
  // Going back must give the first picture pixel for pixel, so nothing of the Croatian labels may
  // be left on the board.
  EXPECT_EQ(window->board(), english);
  EXPECT_EQ(name(1)->text(), typed);
}

TEST_F(MonopolyWindowTest, NamesAreTrimmedKeptShortAndDefaultToPlayerN) {
  ASSERT_NE(openMonopoly(), nullptr);
  // Blank text counts as no name and gives the default, while spaces around a real name are
  // dropped. The panels then put one space of their own in front.
  name(1)->setText(QStringLiteral("   "));
  name(2)->setText(QStringLiteral("  Ana  "));
  name(3)->setText(QStringLiteral("Bartholomew-Alexander"));  // longer than the box takes
  choosePlayers(3);
  start();
  ASSERT_TRUE(window->game().gameRunning());
  EXPECT_EQ(panel(1)->Imee(), QStringLiteral(" Player 1"));
  EXPECT_EQ(panel(2)->Imee(), QStringLiteral(" Ana"));
  // Of the 21 characters set, the first 16 are kept.
  EXPECT_EQ(panel(3)->Imee(), QStringLiteral(" Bartholomew-Alex"));
  EXPECT_EQ(panel(1)->Kapital_ll(), QStringLiteral(" ") + QString::number(window->game().capital(1)));
  EXPECT_FALSE(panel(4)->isVisible());
  EXPECT_TRUE(child<QLabel>("Ime_tekuceg")->text() == QStringLiteral(" Player 1"));
}

TEST_F(MonopolyWindowTest, NothingAnswersWhileATokenGlides) {
  ASSERT_NE(openMonopoly(), nullptr);
  // Slower than the 1 ms set on opening, which gives the probe below more time to act during the
  // glide.
  window->setGlideMs(5);
  start();
  MonopolyGame& game = window->game();
  int tried = 0;
  // The first function tells when the window is busy, the second acts during that time and the
  // third starts the roll. The counter shows that the probe ran, since its expectations would
  // otherwise prove nothing.
  const bool ran = shell_test::TryWhileBusy([&] { return window->gliding(); },
                                            [&] {
                                              const int current = game.currentPlayer();
                                              panel(2)->icon()->click();
                                              EXPECT_FALSE(window->menu().open());
                                              action("mnuNewGame")->trigger();
                                              clickSkin("cmdRoll");
                                              clickSkin("cmdNext");
                                              EXPECT_TRUE(game.gameRunning());
                                              EXPECT_EQ(game.currentPlayer(), current);
                                              // The one roll counted is the one under way; the
                                              // click on the roll button during the glide adds
                                              // none.
                                              EXPECT_EQ(game.rollsThisTurn(), 1);
                                              EXPECT_FALSE(action("mnuNewGame")->isEnabled());
                                              ++tried;
                                            },
                                            [&] { roll(); });
  EXPECT_TRUE(ran);
  EXPECT_EQ(tried, 1);
  EXPECT_FALSE(window->gliding());
  EXPECT_FALSE(game.tokenMoving());
  EXPECT_EQ(sounds->played.back(), 9);
  // The token stands on its slot of the field it reached.
  const int p = game.currentPlayer();
  const QPoint slot = frmMonopoly::SlotTwips(game.playerPos(p), p);
  // Turns twips into pixels at 15 to the pixel, and the added 7 rounds to the nearest. For an x of
  // 1000, 850 / 15 is 56.67, and (850 + 7) / 15 gives 57.
  EXPECT_EQ(child<QWidget>("Igracx_0")->pos(), QPoint((slot.x() - 150 + 7) / 15, (slot.y() - 165 + 7) / 15));
  EXPECT_TRUE(action("mnuNewGame")->isEnabled());
  EXPECT_TRUE(panel(1)->panelEnabled());
}

TEST_F(MonopolyWindowTest, NewGameDuringAGameShowsTheSetUpWithTheLastCount) {
  ASSERT_NE(openMonopoly(), nullptr);
  // The menu item stays hidden until a game has been started, as the set-up is already on show.
  EXPECT_FALSE(action("mnuNewGame")->isVisible());
  choosePlayers(3);
  start();
  roll();
  action("mnuNewGame")->trigger();
  EXPECT_FALSE(window->game().gameRunning());
  EXPECT_TRUE(child<QWidget>("Picture3")->isVisible());
  EXPECT_TRUE(child<QRadioButton>("Odabir_3")->isChecked());
  EXPECT_TRUE(name(3)->isVisible());
  EXPECT_FALSE(name(4)->isVisible());
  EXPECT_FALSE(panel(1)->isVisible());
  EXPECT_FALSE(child<QWidget>("picShape2")->isVisible());
}

// Each player in turn rolls and passes, round the table and back to the first.
TEST_F(MonopolyWindowTest, TwoThreeAndFourPlayersTakeTheirTurnsInOrder) {
  ASSERT_NE(openMonopoly(), nullptr);
  MonopolyGame& game = window->game();
  for (int count = 2; count <= kMostPlayers; ++count) {
    SCOPED_TRACE(count);
    // The first pass starts from the set-up of a fresh window; later ones must leave the running
    // game to get back there.
    if (game.gameRunning()) action("mnuNewGame")->trigger();
    choosePlayers(count);
    start();
    for (int p = 1; p <= kMostPlayers; ++p) {
      EXPECT_EQ(panel(p)->isVisible(), p <= count);
      EXPECT_EQ(child<QWidget>(QStringLiteral("Igracx_%1").arg(p - 1).toLatin1().constData())->isVisible(), p <= count);
    }
    // A double leaves the roll button shown, so a turn may take several rolls. The inner loop ends
    // at the latest with a third double, which sends the player to jail and hides the button.
    for (int turn = 1; turn <= count; ++turn) {
      ASSERT_EQ(game.currentPlayer(), turn);
      EXPECT_EQ(child<QLabel>("Ime_tekuceg")->text(), panel(turn)->Imee());
      while (game.rollShown()) roll();
      // The dice were thrown (the token may still stand on the start: a card can send it there).
      EXPECT_GE(game.diceTotal(), 2);
      // The return leaves the whole test, so larger player counts are not tried after such a card.
      if (game.debt(0, turn) > 0) return;  // a card's bill left unpaid: the turn cannot pass here
      clickSkin("cmdNext");
    }
    EXPECT_EQ(game.currentPlayer(), 1);
    shell_test::SaveShot(window, QStringLiteral("monopoly_players_%1.png").arg(count).toLatin1().constData());
  }
}

TEST_F(MonopolyWindowTest, ASecondLoadLeavesTheSameWindow) {
  ASSERT_NE(openMonopoly(), nullptr);
  const auto menuItems = window->mnuGame()->actions().size();
  const auto children = window->findChildren<QObject*>().size();
  // Starts a game so that the second load has something to reset; the counts above were taken
  // before it.
  start();
  window->formLoad();
  EXPECT_EQ(window->mnuGame()->actions().size(), menuItems);
  // Counts every object below the window, so a control or a helper object created twice would show
  // up here even if it were invisible.
  EXPECT_EQ(window->findChildren<QObject*>().size(), children);
  EXPECT_EQ(window->findChildren<Dio*>().size(), kMostPlayers);
  EXPECT_EQ(combo()->count(), 2);
  EXPECT_FALSE(window->game().gameRunning());  // one new game, at the set-up
  EXPECT_TRUE(child<QWidget>("Picture3")->isVisible());
  // Setting up the language box a second time must not pass for a player's pick, which would write
  // the language.
  EXPECT_TRUE(storedLanguage().isNull());
}

// Two players roll and pass for a few turns, the first buys where the bank's field lets him,
// then the second gives up: the game is over and every panel is off.
TEST_F(MonopolyWindowTest, AGameIsPlayedToABankruptcyInEachLanguage) {
  for (int language : {kEnglish, kCroatian}) {
    SCOPED_TRACE(language);
    ASSERT_NE(openMonopoly(), nullptr);
    combo()->setCurrentIndex(language);
    start();
    MonopolyGame& game = window->game();
    // Dice and cards are not scripted here, so the loop is capped at eight turns and also stops at
    // a debt or at the end of the game.
    for (int turn = 0; turn < 8 && !game.gameOver(); ++turn) {
      while (game.rollShown() && !game.gameOver()) roll();
      const int p = game.currentPlayer(), f = game.playerPos(p);
      // A field carries this mark between the landing and the next roll, the time in which it may
      // be bought.
      if (game.fieldOwner(f) == kLandedBank) {
        panel(p)->icon()->click();
        child<QPushButton>(QStringLiteral("Zastava_%1").arg(f).toLatin1().constData())->click();
        // Buying is tried only where the menu offers it; otherwise the menu is just closed again.
        if (window->menu().optionEnabled(kBuyProperty)) {
          child<QRadioButton>("Posao_op_1")->click();
          clickSkin("Prihvati_p");
        }
        window->menu().Close();
      }
      // Debts are settled through the menu; a player in debt gives up here instead.
      if (game.nextShown()) clickSkin("cmdNext");
      // With two players 3 - p is the other one, so this covers what p owes the bank and what he
      // owes his opponent.
      if (game.debt(0, p) > 0 || game.debt(3 - p, p) > 0) break;
    }
    if (language == kEnglish) shell_test::SaveShot(window, "monopoly_playing.png");
    // The panel's figure is the total capital, which the menu's cash is not: its caption says so.
    auto* caption = panel(1)->findChild<QLabel*>(QStringLiteral("kapital_caption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->text(), language == kEnglish ? QStringLiteral("Total capital") : QStringLiteral("Ukupni kapital"));
    EXPECT_FALSE(caption->geometry().intersects(panel(1)->findChild<QLabel*>(QStringLiteral("kapital_l"))->geometry()));
    // Player 2 gives up from his own panel, whoever's turn the loop above stopped at. With two
    // players that leaves one and ends the game.
    declareBankrupt(2);
    EXPECT_TRUE(game.gameOver());
    const QString over = language == kEnglish ? QStringLiteral(" Game Over.") : QStringLiteral(" Igra završena.");
    // Checks the beginning alone, as the message may go on after it.
    EXPECT_TRUE(child<QLabel>("Tekst_poruke")->text().startsWith(over)) << child<QLabel>("Tekst_poruke")->text().toStdString();
    EXPECT_FALSE(panel(1)->panelEnabled());
    EXPECT_FALSE(panel(2)->panelEnabled());
    EXPECT_FALSE(child<QWidget>("Igracx_1")->isVisible());
    shell_test::SaveShot(window, language == kEnglish ? "monopoly_over_english.png" : "monopoly_over_croatian.png");
  }
}

}  // namespace

}  // namespace monopoly
