// The card window from its start screen: single-player matches from Start to the player's
// turn, the resets, the options and the pack store, and the network modes over the fake card
// network (seat 0 hosts; the other seats are recording stand-ins or raw texts).
#include "games/cards/cards_windows.h"
#include "games/cards/corvane/corvane_skin_view.h"
#include "games/cards/corvane/corvane_window.h"
#include "games/cards/corvane/corvane_window_settings.h"
#include "corvane_window_title.h"
#include "shell/main/locale_test.h"
#include "shell/store/pack_store.h"
#include "support/fake_card_network.h"
#include "support/recording_net_sides.h"
#include "support/window_test.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

using corvane::CardGame;
using corvane::frmCorvane;
using net_test::FakeCardNetwork;
using net_test::RecordingCardSide;

using corvane_test::kTitle;

// The four seats are taken and approved once the four-player mode is chosen.
void allConnected(frmCorvane* w) { w->port().setChatStatus({net::ConnectionStatus::Kind::AllConnected, 4}); }

// Carries the fake card network and the recording sides that fill the other seats. Seats go out in
// the order of joining: a window opened before standIns() gets seat 0 and hosts, while one opened
// after standIns(1) gets seat 1 and is a client. Call net.install() before opening the window,
// since its port comes from the installed network.
struct NetFixture {
  explicit NetFixture(int players, FakeCardNetwork::Route route = FakeCardNetwork::Route::Direct) : net(players, route) {}
  FakeCardNetwork net;
  std::vector<std::unique_ptr<RecordingCardSide>> others;
  // Stand-ins take the seats before the window's.
  void standIns(int count) {
    for (int i = 0; i < count; ++i) {
      // Each side lives behind its own pointer, because join() takes it by reference and the
      // vector may move its elements as it grows.
      others.push_back(std::make_unique<RecordingCardSide>());
      others.back()->port = net.join(*others.back());
    }
  }
};

// Opens the card window and works it as a player would, finding lists, buttons, labels and menu
// items by their object names. Most results are read from table(), and the widgets are checked
// where the display itself matters. The network tests add a NetFixture, and there the order of
// opening and joining decides who hosts.
class CorvaneWindowTest : public shell_test::GameWindowTest {
 protected:
  CorvaneWindowTest() { cards::RegisterCardsWindows(); }

  frmCorvane* openCards() {
    frmCorvane* w = open<frmCorvane>(kTitle);
    // Set before any hand runs. With no pace to wait for, the tests can check the table straight
    // after a click or press.
    if (w) w->pace = 0;
    main.show();  // a card takes clicks only while it is on the screen
    return w;
  }
  QAction* item(const char* name) const { return action(name); }
  // Chooses an item of a start-screen list as a click does.
  void choose(const char* list, int index) {
    auto* l = child<corvane::ctrl_ListObject>(list);
    // Rows are 24 pixels high and the click lands in the middle of one: index 2 gives y = 2 * 24 +
    // 12 = 60.
    shell_test::Click(l, QPoint(l->width() / 2, index * 24 + 12));
  }
  // QPushButton::click() does nothing on a disabled button but does work on a hidden one, so a
  // test that cares whether the button can be seen asks shown() as well.
  void press(const char* button) { child<QPushButton>(button)->click(); }
  QString label(const char* name) const { return child<QLabel>(name)->text(); }
  // The host of a four-player direct game, its three clients stand-ins, after Start.
  frmCorvane* startFourPlayerHost(NetFixture& f, bool learnMode = false) {
    // The order matters: the network is installed first so the window gets its port from it, and
    // the window opens before the three others join so that it takes seat 0.
    f.net.install();
    frmCorvane* w = openCards();
    f.standIns(3);
    if (!w) return nullptr;
    child<QCheckBox>("Check1")->setChecked(true);
    // Learn mode is marked before Start, because Start is where the host's options are put to use.
    if (learnMode) item("op27")->trigger();
    choose("pm", 2);
    allConnected(w);
    press("cmdStart");
    return w;
  }
  // isHidden() reads the widget's own state, not that of its parents, so a widget inside a hidden
  // panel can still count as shown.
  bool shown(const char* name) const { return !child<QWidget>(name)->isHidden(); }
};

// Checks the window as it opens with nothing stored: first the start screen, then the marks of the
// menus, then the table fields that follow from them.
TEST_F(CorvaneWindowTest, AFreshStoreOpensTheStartScreenWithTheDefaultsAndAFourDigitName) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->loaded);
  EXPECT_EQ(w->size(), frmCorvane::kSize);
  EXPECT_TRUE(shown("picIsland"));
  EXPECT_FALSE(shown("cmdCont") && !shown("picIsland"));
  auto* games = child<corvane::ctrl_ListObject>("Karticke");
  ASSERT_EQ(games->count(), 3);
  EXPECT_EQ(games->itemText(2), "Madrasso");
  EXPECT_EQ(games->chosen(), 0);
  EXPECT_EQ(child<corvane::ctrl_ListObject>("pm")->itemText(1), "Network mode, 2 players");
  // The default name is "Player" and exactly four digits, so Player0042 would match and Player42
  // would not.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^Player\\d{4}$")).match(w->playerName()).hasMatch()) << w->playerName().toStdString();

  struct Mark {
    const char* item;
    bool checked;
  };
  const Mark marks[] = {{"op111_0", true}, {"op111_1", false}, {"op222_0", true}, {"op23", true}, {"op24", false},
                        {"mimi", true},    {"tpnp", true},     {"stool", false},  {"frc", false}, {"ipad", false},
                        {"clov", false},   {"rezol2", true},   {"op22_0", true},  {"tp0", true},  {"op26", false},
                        {"op27", false}};
  for (const Mark& m : marks) EXPECT_EQ(item(m.item)->isChecked(), m.checked) << m.item;
  // Kept out of the table above because this mark depends on the locale of the machine that runs
  // the test.
  EXPECT_EQ(item("lang0")->isChecked(), shell::IsCroatianLocale());
  // One flag per variant item, with just one set: op111_0 gives {true, false} and op111_1 gives
  // {false, true}.
  EXPECT_EQ(w->table().VariantFlags, (std::array<bool, 2>{true, false}));
  EXPECT_TRUE(w->table().OnVictoryBreak);
  EXPECT_EQ(w->backgroundChoice(), 0);
  shell_test::SaveShot(w, "corvane_start.png");
}

// Follows the first steps of a match. Start hides the start screen and runs Continue, the cut
// panel waits for the player, and cmdSplit deals and gives the player the turn.
TEST_F(CorvaneWindowTest, SinglePlayerStartGoesThroughContinueToTheCutAndTheDeal) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  item("stool")->trigger();  // the cards' names as tooltips
  press("cmdStart");
  EXPECT_FALSE(shown("picIsland"));
  EXPECT_FALSE(w->table().NoGameRunning) << "Continue ran by itself";
  EXPECT_FALSE(w->optionsEnabled());
  EXPECT_FALSE(w->mnuOptions()->isEnabled());
  ASSERT_TRUE(shown("picSplit")) << "the player goes first and cuts";
  EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());
  shell_test::SaveShot(w, "corvane_cut.png");
  press("cmdSplit");
  shell_test::SaveShot(w, "corvane_hand.png");
  EXPECT_FALSE(shown("picSplit"));
  EXPECT_TRUE(w->table().PlayerMayPlay);
  EXPECT_EQ(label("partija0"), "0");
  int ownCards = 0;
  // Four slots are looked at though three cards are expected, so a fourth card shown by mistake
  // would make the sum 4.
  for (int slot = 0; slot < 4; ++slot) ownCards += shown(QStringLiteral("Drzim%1").arg(slot).toLatin1().constData()) ? 1 : 0;
  EXPECT_EQ(ownCards, 3);
  // Hands[0] is the card lying in slot Drzim0, so the tooltip can be compared with the name of the
  // card really dealt.
  const int held = w->table().Hands[0];
  EXPECT_EQ(child<QWidget>("Drzim0")->toolTip().toStdString(), corvane::CardName(held, w->table().Style()));
  EXPECT_TRUE(child<QWidget>("Drzim4")->toolTip().isEmpty()) << "the opponent's hidden card has no name";
  // The first card played: the computer answers and the trick waits to be picked up.
  QWidget* first = child<QWidget>("Drzim0");
  // The computer's answer is played before the click returns, so the waiting trick can be checked
  // on the next line.
  shell_test::Click(first, first->rect().center());
  EXPECT_TRUE(w->table().TrickWaiting);
  EXPECT_TRUE(shown("cmdNext"));
  shell_test::SaveShot(w, "corvane_trick.png");
  press("cmdNext");
  EXPECT_EQ(w->table().TricksDone, 1);
}

// Plays one whole hand of each game by itself and checks that it ends and that points were
// counted.
TEST_F(CorvaneWindowTest, EachGamePlaysToTheEndOfItsFirstHand) {
  // The row in the Karticke list is also the value of CardGame: 1 is Tressette and 2 is Madrasso.
  for (const int game : {0, 1, 2}) {
    frmCorvane* w = openCards();
    ASSERT_TRUE(w);
    choose("Karticke", game);
    // Triggered again for each game, since a newly opened window starts with this item unmarked.
    item("op26")->trigger();  // the computer plays the player's cards too
    press("cmdStart");
    ASSERT_EQ(w->table().Game, static_cast<CardGame>(game));
    // Ends when Continue is offered or the match is over. The limit of 200 steps keeps a hand that
    // got stuck from looping for ever, and the check after the loop then fails.
    for (int step = 0; step < 200 && !shown("cmdCont") && !w->table().MatchOver; ++step) {
      if (w->table().TrumpPanelShown) {
        // Takes the first suit whose button is enabled, as the panel may offer fewer than four.
        // One choice is enough for this step.
        for (int suit = 0; suit < 4; ++suit)
          if (w->table().TrumpButtonsEnabled[suit]) {
            w->table().cmdTrump_Click(suit);
            break;
          }
      } else if (w->table().TrickWaiting) {
        press("cmdNext");
      }
    }
    EXPECT_TRUE(shown("cmdCont") || w->table().MatchOver) << game;
    shell_test::SaveShot(w, QStringLiteral("corvane_hand_end_%1.png").arg(game).toLatin1().constData());
    const auto& score = w->table().MatchScore;
    // Points may still stand in HandPoints or may already have gone into MatchScore, so all four
    // numbers are added. A sum of zero means that the hand counted nothing.
    EXPECT_GT(score[0] + score[1] + w->table().HandPoints[0] + w->table().HandPoints[1], 0) << game;
    host.CloseGame();
  }
}

// Guards against labels that keep the width of their first text, "0", and cut off longer scores.
TEST_F(CorvaneWindowTest, TheMatchScoreLabelsShowEveryDigit) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  press("cmdStart");
  // Tressette and Madrasso scores run to two and three digits, past the "0" the labels began with.
  w->table().MatchScore = {31, 401};
  // Writing MatchScore directly does not touch the labels, so they must be refreshed before they
  // are measured.
  w->table().UpdateScores();  // the labels follow the table
  for (const char* name : {"partija0", "partija1"}) {
    const auto* label = child<QLabel>(name);
    // sizeHint() is the room the present text needs, so a narrower label would lose part of "401".
    EXPECT_GE(label->width(), label->sizeHint().width()) << name << " " << label->text().toStdString();
  }
  EXPECT_EQ(child<QLabel>("partija1")->text(), "401");
}

// Showing the cards raises them, which could leave them above the wait label. The test forces such
// a redraw and then compares the stacking order.
TEST_F(CorvaneWindowTest, TheWaitLabelLiesOverTheTenCardHandAsTheCardsAreShownAgain) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  choose("Karticke", 1);  // Tressette: ten cards reach down to the label
  press("cmdStart");
  // The cut panel comes up only when the player is the one to cut, so this step depends on what is
  // shown.
  if (shown("picSplit")) press("cmdSplit");
  // Slots count from 0, so slot 9 is the tenth card.
  ASSERT_TRUE(shown("Drzim9"));
  w->table().WaitLabelShown = true;
  w->table().UpdateScores();  // every card is shown and raised again
  const QWidget* wait = child<QWidget>("lblWait");
  ASSERT_TRUE(shown("lblWait"));
  // Qt keeps sibling widgets in stacking order and raise() moves a widget to the end of the list,
  // so a higher index lies on top.
  const QObjectList& stack = wait->parentWidget()->children();
  for (int slot = 0; slot < 10; ++slot) {
    const QWidget* card = child<QWidget>(QStringLiteral("Drzim%1").arg(slot).toLatin1().constData());
    // A card that does not reach the label may stand anywhere in the order.
    if (card->isHidden() || !card->geometry().intersects(wait->geometry())) continue;
    EXPECT_LT(stack.indexOf(card), stack.indexOf(wait)) << "card " << slot << " covers the label";
  }
}

// The trump choice stands over the cards, over the card the opponent led too, which would
// otherwise hide its caption and buttons.
TEST_F(CorvaneWindowTest, TheTrumpChoiceLiesOverTheCardTheOpponentLed) {
  // The test needs two things at once, a card led by the opponent and an open trump panel. The
  // second depends on the deal, so the hand is arranged when the deal did not bring it.
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  choose("Karticke", 2);      // Madrasso
  item("op22_1")->trigger();  // the opponent leads the first trick
  press("cmdStart");
  corvane::CardTable& table = w->table();
  ASSERT_EQ(table.TableCount, 1) << "the opponent led";
  if (!table.TrumpPanelShown) {
    // No trump is known yet and the player holds the King and the Knight of spade.
    for (const auto& [slot, card] : {std::pair<int, corvane::Card>{0, 3 * 10 + 9}, {1, 3 * 10 + 8}}) {
      // A card's number is its suit times ten plus its place in the suit: the King of spade is 3 *
      // 10 + 9 = 39 and the Knight is 38.
      auto& hands = table.Hands;
      auto& deck = table.DeckOrder;
      corvane::Card& mine = hands[static_cast<std::size_t>(slot)];
      // The wanted card changes places with the one in the slot, whether it was in a hand or in
      // the deck, so no card is doubled or lost. A King already in slot 0 swaps with itself. The
      // Knight's swap cannot disturb slot 0, which by then holds the King.
      if (const auto held = std::find(hands.begin(), hands.end(), card); held != hands.end()) std::swap(*held, mine);
      else if (const auto stock = std::find(deck.begin(), deck.end(), card); stock != deck.end()) std::swap(*stock, mine);
    }
    // The trump, the cut and the declared pairs go back to their state before a declaration, so
    // that MadrassoPairs(0) judges the player's new hand afresh and opens the panel.
    table.TrumpSuit = corvane::kNoTrump;
    table.DeckCut = false;
    table.PairDeclared.fill(false);
    table.MadrassoPairs(0);
    static_cast<corvane::CardTableHost*>(w)->ShowTrumpLabel();  // "none" again
  }
  ASSERT_TRUE(table.TrumpPanelShown);
  table.UpdateScores();  // the table is drawn again, its cards raised in their order
  shell_test::SaveShot(w, "corvane_trump_over_the_led_card.png");
  const QWidget* panel = child<QWidget>("picTrump");
  ASSERT_TRUE(shown("picTrump"));
  // Without this overlap the scan below would pass wherever the panel stood in the order, and
  // would prove nothing about the led card.
  ASSERT_TRUE(child<QWidget>("Bacam0")->geometry().intersects(panel->geometry())) << "the led card lies under it";
  // Looks at a point every 4 pixels in both directions. childAt() gives the topmost, innermost
  // widget there, so a button or caption inside the panel is accepted through isAncestorOf(),
  // while a card on top fails the test.
  for (int y = 0; y < panel->height(); y += 4)
    for (int x = 0; x < panel->width(); x += 4) {
      const QWidget* top = w->childAt(panel->mapTo(w, QPoint(x, y)));
      ASSERT_TRUE(top == panel || panel->isAncestorOf(top)) << x << "," << y << " shows " << top->objectName().toStdString();
    }
}

// The "who goes first" menu counts when Start begins a match. Later hands take FirstPlayer from
// the table, and New game followed by Start reads the menu again.
TEST_F(CorvaneWindowTest, WhoGoesFirstIsReadOnlyForTheFirstHandAfterStart) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  press("cmdStart");
  press("cmdSplit");
  ASSERT_EQ(w->table().FirstPlayer, 0);
  item("op22_1")->trigger();  // "Opponent", in the middle of the match
  // Puts a known value on the table that differs from the menu's choice, so a later hand that read
  // the menu would show 1 here.
  w->table().FirstPlayer = 0;
  w->cmdCont_Click();  // a later hand keeps what the last one left
  EXPECT_EQ(w->table().FirstPlayer, 0);
  // Back on the start screen, the next hand is a first one again, so the "Opponent" item chosen
  // earlier now takes effect.
  item("op1")->trigger();  // New game
  EXPECT_TRUE(shown("picIsland"));
  EXPECT_EQ(label("partija0"), "0");
  EXPECT_EQ(label("partija1"), "0");
  press("cmdStart");
  EXPECT_EQ(w->table().FirstPlayer, 1);
  EXPECT_FALSE(shown("picSplit")) << "the computer cuts";
}

// Madrasso is chosen first and leaves Option3 alone, which shows that it is Tressette, and not
// just any change of game, that moves the mark to Option1.
TEST_F(CorvaneWindowTest, ChoosingTressetteMovesTheCutOffTurningTheTopCard) {
  openCards();
  child<QRadioButton>("Option3")->setChecked(true);
  choose("Karticke", 2);
  EXPECT_TRUE(child<QRadioButton>("Option3")->isChecked());
  choose("Karticke", 1);
  EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());
}

// A variant chosen during a match is stored at once but reaches the table only with New game and
// Start, since a change in the middle would alter the size of a hand already dealt.
TEST_F(CorvaneWindowTest, DoubleBriscolaWaitsForTheNextHand) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  press("cmdStart");
  press("cmdSplit");
  // The last slot in use counts from 0: 2 means three cards in hand, and 3 after the change means
  // four.
  ASSERT_EQ(w->table().LastHandSlot, 2);
  // Start has locked the options, so the test unlocks them itself to let the menu item act.
  w->OptionsEnabled = true;  // as between hands
  item("op111_1")->trigger();
  EXPECT_EQ(corvane::GetIntSetting(QStringLiteral("Briscola_type"), 0), 1);
  EXPECT_EQ(w->table().LastHandSlot, 2) << "the running hand keeps its variant";
  EXPECT_EQ(w->table().CardsPerTrick, 2);
  item("op1")->trigger();
  press("cmdStart");
  EXPECT_EQ(w->table().VariantFlags, (std::array<bool, 2>{false, true}));
  EXPECT_EQ(w->table().CardsPerTrick, 4);
  EXPECT_EQ(w->table().LastHandSlot, 3);
}

// These marks live as long as the window and are not kept in the store. op22_2 and tp3 are choices
// within a group, so their return to the default is seen on op22_0 and tp0 as well.
TEST_F(CorvaneWindowTest, TheMenusOnlyOptionsReturnToTheirMarksWhenTheWindowOpensAgain) {
  openCards();
  for (const char* name : {"op26", "op27", "op22_2", "tp3"}) item(name)->trigger();
  ASSERT_TRUE(item("op27")->isChecked());
  // The first window has to go before the next openCards(), so that the menus are built again from
  // their defaults.
  host.CloseGame();
  openCards();
  for (const char* name : {"op22_0", "tp0"}) EXPECT_TRUE(item(name)->isChecked()) << name;
  for (const char* name : {"op26", "op27", "op22_2", "tp3"}) EXPECT_FALSE(item(name)->isChecked()) << name;
}

// Writes and reads each key in the way its kind requires. A new key must be added to the list and
// to the count checked here.
TEST_F(CorvaneWindowTest, TheEighteenKeysRoundTripThroughThePackStore) {
  ASSERT_EQ(corvane::kCorvaneSettingKeys.size(), 18u);
  int n = 0;
  for (const auto& key : corvane::kCorvaneSettingKeys) {
    const QString name = QString::fromLatin1(key.key);
    switch (key.kind) {
      case corvane::CorvaneSettingKey::Integer:
        // Read before anything is written: getting the fallback shows that the key is still unset
        // and that no earlier key in the loop was stored under its name.
        EXPECT_EQ(corvane::GetIntSetting(name, key.fallback), key.fallback) << key.key;
        // Each key gets its own number, 3 for the first in the list and one more for each after
        // it.
        corvane::SaveIntSetting(name, static_cast<std::int16_t>(3 + n));
        EXPECT_EQ(corvane::GetIntSetting(name, key.fallback), 3 + n) << key.key;
        break;
      case corvane::CorvaneSettingKey::Check:
        EXPECT_EQ(corvane::GetCheckSetting(name, key.fallback), key.fallback != 0) << key.key;
        // Stores the opposite of the fallback, so that the next read cannot succeed merely by
        // returning the fallback.
        corvane::SaveCheck(name, key.fallback == 0);
        EXPECT_EQ(corvane::GetCheckSetting(name, key.fallback), key.fallback == 0) << key.key;
        // Reads the raw number behind the check: -1 when marked and 0 when not. The fallback of 9
        // is neither, so a key that was never written would be noticed.
        EXPECT_EQ(shell::GetPackSetting<int>(QString::fromLatin1(corvane::kCorvaneOwner), "Settings", name, 9),
                  key.fallback == 0 ? -1 : 0)
            << key.key;
        break;
      case corvane::CorvaneSettingKey::Text:
        EXPECT_EQ(corvane::GetTextSetting(name, corvane::DefaultCustomPicture()), corvane::DefaultCustomPicture());
        corvane::SaveTextSetting(name, QStringLiteral("/pictures/table.jpg"));
        EXPECT_EQ(corvane::GetTextSetting(name, QString()), "/pictures/table.jpg");
        break;
    }
    ++n;
  }
  // A check stored as any non-zero number reads as marked.
  corvane::SaveIntSetting(QStringLiteral("Shuffle"), 5);
  EXPECT_TRUE(corvane::GetCheckSetting(QStringLiteral("Shuffle"), 0));
}

// A stored number that no menu item stands for must not stop the window from opening. The default
// is used in its place, and the stored number stays until the user chooses from that menu.
TEST_F(CorvaneWindowTest, StoredValuesOutsideTheirMenusOpenWithTheDefaultAndStayUntilTheMenuChanges) {
  // These are stored before openCards() because the window reads its settings as it opens. They
  // lie both above and below what the menus offer.
  corvane::SaveIntSetting(QStringLiteral("ResolutionP4"), 9);
  corvane::SaveIntSetting(QStringLiteral("Briscola_type"), -3);
  corvane::SaveIntSetting(QStringLiteral("Lang"), 4);
  for (const int background : {5, 7}) {
    corvane::SaveIntSetting(QStringLiteral("BackgroundP"), static_cast<std::int16_t>(background));
    frmCorvane* w = openCards();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->backgroundChoice(), 0) << background;
    EXPECT_EQ(w->size(), frmCorvane::kSize);
    EXPECT_TRUE(item("rezol2")->isChecked());
    EXPECT_TRUE(item("op111_0")->isChecked());
    EXPECT_FALSE(item("op111_1")->isChecked());
    EXPECT_EQ(item("lang0")->isChecked(), shell::IsCroatianLocale());
    host.CloseGame();
  }
  // The fallback given here is 2, the default, so the answer 9 can only be the stored number. Had
  // the window replaced or removed it, this would show.
  EXPECT_EQ(corvane::GetIntSetting(QStringLiteral("ResolutionP4"), 2), 9) << "written back only by its menu";
  openCards();
  // Choosing an item is what finally replaces the stored 9, here with 1.
  item("rezol1")->trigger();
  EXPECT_EQ(corvane::GetIntSetting(QStringLiteral("ResolutionP4"), 2), 1);
}

// ---- network modes

TEST_F(CorvaneWindowTest, ANetworkModeWithoutAConnectionShowsOnlyTheConnectionPanelAndContinueBeeps) {
  // No network is installed and no connection is reported, so Start can go no further than the
  // connection panel.
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  for (const int mode : {1, 2}) {
    choose("pm", mode);
    press("cmdStart");
    EXPECT_TRUE(w->port().panelShown(net::CardPanel::Connect)) << mode;
    shell_test::SaveShot(w, QStringLiteral("corvane_connect_%1.png").arg(mode).toLatin1().constData());
    EXPECT_FALSE(shown("Frame2"));
    EXPECT_FALSE(shown("Frame6"));
    EXPECT_FALSE(shown("cmdStart"));
    const int beeps = sounds->beeps;
    // Called directly, so the refusal is tested whatever the state of the button. It gives one
    // beep and no game begins.
    w->cmdCont_Click();
    EXPECT_EQ(sounds->beeps, beeps + 1) << mode;
    EXPECT_TRUE(w->table().NoGameRunning);
    // New game also closes the connection panel, which lets the second mode start from the start
    // screen of the same window.
    item("op1")->trigger();
    EXPECT_FALSE(w->port().panelShown(net::CardPanel::Connect));
  }
}

// Three cases, each with a network of its own: a two-player host, a two-player client and a
// four-player host. A host tells its peers of the new game, while a client is turned down and
// sends nothing.
TEST_F(CorvaneWindowTest, NewGameOnAClientIsRefusedAndOnTheHostItReachesThePeer) {
  {
    NetFixture f(2);
    f.net.install();
    // Opened before the other side joins, so this window is the host. The second case does it the
    // other way round.
    frmCorvane* w = openCards();  // seat 0, the host
    f.standIns(1);
    ASSERT_TRUE(w);
    child<QCheckBox>("Check1")->setChecked(true);
    choose("pm", 1);
    press("cmdStart");
    EXPECT_FALSE(shown("picIsland"));
    EXPECT_TRUE(shown("cmdCont"));
    // Between games the options stay home; the hand's cut step sends them.
    press("cmdCont");
    // The recording side does not answer by itself, so its opening text is sent here in its name,
    // from seat 1 to seat 0. flush() delivers it, and the host then sends the same text and its
    // options.
    f.net.sendAs(1, 0, QStringLiteral(":sysGOR2D2#0!4|"));
    f.net.flush();
    EXPECT_TRUE(f.net.wire().textsFrom(0).contains(":sysGOR2D2#0!4|"));
    EXPECT_TRUE(f.net.wire().textsFrom(0).contains(":sys36210|")) << "the host's options";
    w->table().MatchScore = {2, 3};
    item("op1")->trigger();
    f.net.flush();
    // The same message reads ":sys44120|" for two players and ":sys044120|" for four, where a 0
    // follows "sys".
    EXPECT_TRUE(f.net.wire().textsFrom(0).contains(":sys44120|"));
    EXPECT_EQ(label("partija0"), "0");
    EXPECT_EQ(label("partija1"), "0");
    EXPECT_TRUE(shown("picIsland"));
    host.CloseGame();
  }
  {
    NetFixture f(2);
    f.net.install();
    f.standIns(1);
    frmCorvane* w = openCards();  // seat 1, a client
    ASSERT_TRUE(w);
    choose("pm", 1);
    press("cmdStart");
    const int beeps = sounds->beeps;
    item("op1")->trigger();
    EXPECT_EQ(sounds->beeps, beeps + 1);
    // last() may not be called on an empty list, so this has to stop the test first.
    ASSERT_FALSE(w->port().chatWindow().lines.isEmpty());
    EXPECT_TRUE(w->port().chatWindow().lines.last().contains("Only the server player can start a new game."));
    f.net.flush();
    // The beep and the chat line stay on the client's own side; nothing about a new game may reach
    // the host.
    EXPECT_FALSE(f.net.wire().textsFrom(1).contains(":sys44120|"));
    host.CloseGame();
  }
  {
    NetFixture f(4);
    ASSERT_TRUE(startFourPlayerHost(f));
    item("op1")->trigger();
    f.net.flush();
    EXPECT_TRUE(f.net.wire().textsFrom(0).contains(":sys044120|"));
  }
}

// A client plays by the host's options, but they belong to that game: they change the table
// without being saved as the client's own settings.
TEST_F(CorvaneWindowTest, AClientTakesTheHostsCombinedOptionsAndStopsAtADigitThatIsNoOption) {
  NetFixture f(2, FakeCardNetwork::Route::GameServer);
  f.net.install();
  f.standIns(1);
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  choose("pm", 1);
  press("cmdStart");
  auto* port = static_cast<net_test::FakeCardPort*>(&w->port());
  // Four options in one text, closed by a single bar. After "sys36" come two digits for the option
  // and one for its value: 211 chooses the second variant, 230 turns OnVictoryBreak off, 241 turns
  // ViewScores on and 271 marks op27.
  port->receive(0, QStringLiteral(":sys36211:sys36230:sys36241:sys36271|"));
  EXPECT_EQ(w->table().VariantFlags, (std::array<bool, 2>{false, true}));
  EXPECT_FALSE(w->table().OnVictoryBreak);
  EXPECT_TRUE(w->table().ViewScores);
  EXPECT_TRUE(item("op27")->isChecked());
  EXPECT_FALSE(item("op24")->isChecked()) << "the client's own menu stays";
  // -9 is no value of this option, so getting it back shows that the key was never written.
  EXPECT_EQ(corvane::GetIntSetting(QStringLiteral("Briscola_type"), -9), -9) << "nothing saved";
  EXPECT_EQ(corvane::GetIntSetting(QStringLiteral("View_scores"), -9), -9);
  EXPECT_FALSE(w->table().StoppedByPeer);
  // Option 23 with the digit 7, where on and off are 1 and 0. The client stops the game instead of
  // taking it for one of them.
  port->receive(0, QStringLiteral(":sys36237|"));
  EXPECT_TRUE(w->table().StoppedByPeer);
  EXPECT_TRUE(item("op27")->isChecked()) << "the impossible digit changed nothing";
}

// Two halves with separate networks: first the window as a host with learn mode marked, then as a
// client that takes over the host's game.
TEST_F(CorvaneWindowTest, AFourPlayerClientTakesTheHostsGameAndNoFourPlayerLearnModeIsSent) {
  NetFixture f(4);
  ASSERT_TRUE(startFourPlayerHost(f, true));
  f.net.flush();
  // The text is cut off before the value digit, so learn mode may be sent neither as on nor as
  // off.
  for (const QString& text : f.net.wire().textsFrom(0)) EXPECT_FALSE(text.contains(":sys03627")) << text.toStdString();
  // Shows that the host did send its options, so that the missing learn mode above means
  // something.
  EXPECT_TRUE(f.net.wire().textsFrom(0).contains(":sys036210|"));
  EXPECT_FALSE(shown("Label3"));
  host.CloseGame();

  NetFixture g(4);
  g.net.install();
  // One side joins before the window and two after it, which puts the window on seat 1 of four.
  g.standIns(1);
  frmCorvane* client = openCards();
  g.standIns(2);
  ASSERT_TRUE(client);
  // Stands for the host's message naming its game. It must be there before Start, which takes the
  // game from it and moves the list to the same row, 2 for Madrasso.
  client->table().HostGame4P = 2;
  choose("pm", 2);
  allConnected(client);
  press("cmdStart");
  EXPECT_EQ(child<corvane::ctrl_ListObject>("Karticke")->chosen(), 2);
  EXPECT_EQ(client->table().Game, CardGame::Madrasso);
}

// Closing during a hand has to stop what is running, mark the game as ended, tell the clients and
// then leave the network without open sockets.
TEST_F(CorvaneWindowTest, ClosingInAHandStopsTheAnimationsAndSendsEachClientTheQuitLine) {
  NetFixture f(4);
  frmCorvane* w = startFourPlayerHost(f);
  ASSERT_TRUE(w);
  // Makes the table look as it does during a hand, without having to deal one over the network.
  w->table().NoGameRunning = false;
  // Put together before the close, while the port can still be asked for the player's name.
  const QString quit = w->port().playerName() + QStringLiteral(":quit|");
  auto* port = static_cast<net_test::FakeCardPort*>(&w->port());
  host.CloseGame();
  // The window and its port are read after CloseGame() has returned, so the close must not destroy
  // them on the spot.
  EXPECT_TRUE(w->Closing);
  EXPECT_TRUE(w->table().StopRequested);
  EXPECT_TRUE(w->table().NoGameRunning);
  EXPECT_TRUE(port->networkCalls().contains("DropClient(1)"));
  EXPECT_TRUE(port->networkCalls().contains("closeSockets"));
  // The second argument picks the receiver, so each of the three clients must have been sent the
  // line itself.
  for (int seat = 1; seat < 4; ++seat) EXPECT_TRUE(f.net.wire().textsFrom(0, seat).contains(quit)) << seat;
}

}  // namespace
