// The Druvo Yamb window as players use it: the set-up, a person's whole game by clicks, a mixed
// game with the computer's automatic turns, the refusals, New Game in the middle of a chain of
// throws, and whole network games of two, four and five windows over the fake network.
#include "games/yamb/yamb/yamb_window.h"
#include "games/yamb/yamb_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/game_table.h"
#include "support/fake_yamb_network.h"
#include "support/window_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace yamb {

namespace {

// Lets the chained throws run until none is pending.
void Settle(frmYamb& window) {
  // The count bounds the wait, so a chain of throws that never ends lets the test go on to its
  // checks instead of hanging it.
  for (int i = 0; i < 100000 && window.rolling(); ++i) QCoreApplication::processEvents();
  // One more pass delivers whatever the last throw posted just as rolling() turned false.
  QCoreApplication::processEvents();
}

// Scans in cell order, so a game played through it takes the lowest cell that the rules leave open
// at that moment. It gives kNoCell when there is none, which the callers must not pass on as a
// cell.
int FirstWritable(const YambGame& g) {
  for (int cell = 0; cell < kCells; ++cell)
    if (g.Writable(cell) && !g.Written(cell)) return cell;
  return kNoCell;
}

// isHidden() tells whether the button itself was hidden, whatever the state of its parents, so the
// answer also holds for a window that is not on the screen.
bool RollShown(frmYamb& window) { return !window.findChild<QWidget*>(QStringLiteral("cmdRollDices"))->isHidden(); }

// Opens one window through the registered form list and takes chance and time out of it, so that
// each test sees the same throws in every run. The tests drive it partly by real clicks and menu
// actions and partly by calling its methods, and read the outcome from the live game state.
class YambWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    yamb::RegisterYambWindows();
    main.show();
    window = open<frmYamb>(QStringLiteral("Druvo Yamb (Net+)"));
    // A fatal failure in SetUp makes the test framework skip the test's body, so no test runs with
    // a null window.
    ASSERT_NE(window, nullptr);
    window->setRandom(&random);
    // A constant reading in place of a clock: nothing that depends on it can differ between two
    // runs.
    window->setTimerMicros([] { return std::int64_t(3); });
  }
  // The live state, not a copy: a value read after a click is already the new one, and a test may
  // also write to it.
  YambGame& g() { return window->turns().game; }
  // Returns only after the whole chain has run, with the computer's turns that follow the click. A
  // test that needs the window in the middle of a chain calls cmdRollDices() itself.
  void roll() {
    shell_test::Click(child<QWidget>("cmdRollDices"), {16, 16});
    Settle(*window);
  }
  // The place comes from the window's own geometry, so the tests hold no coordinates. The left
  // button writes a cell, the right one announces it.
  void clickCell(int cell, Qt::MouseButton button = Qt::LeftButton) {
    shell_test::Click(child<QWidget>("picMainTable"), frmYamb::CellPlace(cell).center(), button);
  }

  frmYamb* window = nullptr;
  shell::RandomSource random{11};
};

TEST_F(YambWindowTest, TheSetUpShowsTheNamesAndDefinesTheTable) {
  EXPECT_FALSE(child<QWidget>("Frame1")->isHidden());
  EXPECT_TRUE(child<QWidget>("Picture3")->isHidden());
  // brigN sets N + 1 players: brig0 leaves only the name box of slot 0, brig2 opens slots 0 to 2.
  action("brig0")->trigger();
  EXPECT_FALSE(child<QWidget>("Nazivi0")->isHidden());
  for (const char* hidden : {"Nazivi1", "Nazivi4", "Tip1"}) EXPECT_TRUE(child<QWidget>(hidden)->isHidden()) << hidden;
  action("brig2")->trigger();
  EXPECT_FALSE(child<QWidget>("Nazivi2")->isHidden());
  EXPECT_EQ(child<QLineEdit>("Nazivi0")->text(), QStringLiteral("Computer"));
  auto* name = child<QLineEdit>("Nazivi1");
  name->setText(QStringLiteral("An|a,\"Marija Kovač-Horvatović"));
  // setText() alone does not emit editingFinished, so the test emits it to have the name taken
  // over.
  emit name->editingFinished();
  // The bar, the comma and the quote are dropped first and the rest is cut at 20 characters:
  // "AnaMarija " is 10, "Kovač-" makes 16 and "Horv" 20. The č counts as one character, not as its
  // two bytes.
  EXPECT_EQ(window->turns().names[1], "AnaMarija Kovač-Horv");
  child<QLineEdit>("Nazivi2")->setText(QStringLiteral("R&D"));
  emit child<QLineEdit>("Nazivi2")->editingFinished();
  // Qt takes a single & in a menu text as the mark of a shortcut key and shows && as one &, so the
  // name must be doubled here.
  EXPECT_EQ(action("imetab2")->text(), QStringLiteral(" 3. R&&D   (H)")) << "a name is no menu key";
  shell_test::Click(child<QWidget>("picMainTable"), frmYamb::ColumnPlace(1).center());
  shell_test::Click(child<QWidget>("picMainTable"), frmYamb::HeaderPlace(kPoker).center());
  EXPECT_FALSE(g().gYambColumnOn[1]);
  EXPECT_FALSE(g().rowInPlay[kPoker]);
  // Counted from here, so that a beep of the earlier clicks does not matter. Row 13 is a sum,
  // which cannot be taken out of play, so its head only beeps.
  const int beeps = sounds->beeps;
  shell_test::Click(child<QWidget>("picMainTable"), frmYamb::HeaderPlace(13).center());
  EXPECT_EQ(sounds->beeps, beeps + 1) << "Sum 1";
  EXPECT_EQ(frmYamb::ThrowText(2, 3, false), QStringLiteral("Roll:  2 / 3"));
  shell_test::SaveShot(window, "yamb_setup.png");
}

// On the game server a client never starts a new game, not even before every player has
// joined; the host does.
TEST_F(YambWindowTest, OnTheGameServerOnlyTheHostStartsANewGame) {
  for (const bool croatian : {false, true}) {
    SCOPED_TRACE(croatian);
    // Each pass first leaves the server and clears the table, because the pass before ends with a
    // game still running. The game is then started off the server, and only afterwards does the
    // window become a client.
    window->port().setGameServerState(false, false, false);
    window->ResetForNewGame();
    action(croatian ? "lang1" : "lang0")->trigger();
    roll();
    ASSERT_TRUE(window->turns().started);
    window->port().setGameServerState(true, false, false);
    const int beeps = sounds->beeps;
    window->opcija0();
    EXPECT_TRUE(window->turns().started);
    EXPECT_EQ(sounds->beeps, beeps + 1);
    EXPECT_TRUE(window->port().chatLines().contains(
        croatian ? QStringLiteral("* Samo server igrač može pokrenuti novu igru. Trenutno, možda drugi igrač.")
                 : QStringLiteral("* Only the server player can start a new game. Currently, maybe the other player.")));
  }
  // The last pass left its game running, so the host's New Game has something to end here.
  window->port().setGameServerState(true, true, true);
  window->opcija0();
  EXPECT_FALSE(window->turns().started);
}

TEST_F(YambWindowTest, APersonPlaysAWholeGameByClicks) {
  action("brig0")->trigger();
  child<QWidget>("Tip0")->setFocus();
  shell_test::Click(child<QWidget>("Tip0"), {5, 5});
  // Slot 0 starts as the computer, so one click on its type makes it a person.
  EXPECT_EQ(g().playerType[0], 'H');
  action("gata1")->trigger();
  roll();
  EXPECT_TRUE(child<QWidget>("Frame1")->isHidden());
  EXPECT_FALSE(child<QWidget>("Picture3")->isHidden());
  shell_test::Click(child<QWidget>("picBoard"), frmYamb::DiePlace(0).center());
  EXPECT_EQ(g().held[0], 1);
  shell_test::SaveShot(window, "yamb_person_first_throw.png");
  int turns = 0;
  // The limit of 200 ends the loop if the game does not come to its end. The first turn uses the
  // throw made above, so only the later ones roll.
  while (!g().gameOver && turns++ < 200) {
    if (turns > 1) roll();
    const int cell = FirstWritable(g());
    ASSERT_NE(cell, kNoCell);
    // Odd turns write by a click and even turns by a direct call, so both ways are used within one
    // game.
    if (turns % 2 == 0) window->polje(cell, 1, true);
    else clickCell(cell);
    // Where the click did not write the cell, the direct call does. Without it the turn would stay
    // open and the next roll would not begin a new one.
    if (!g().wroteThisTurn) window->polje(cell, 1, true);
    if (turns == 20) {
      action("skiny1")->trigger();
      action("bfint")->trigger();
      shell_test::SaveShot(window, "yamb_person_skin2_bold.png");
    }
  }
  EXPECT_TRUE(g().gameOver);
  EXPECT_EQ(g().gYambCellsWritten, kCells);
  EXPECT_TRUE(child<QWidget>("cmdRollDices")->isHidden());
  shell_test::SaveShot(window, "yamb_person_game_over.png");
}

// The table's cells in their colours: the announced cell, then the same cell once written.
TEST_F(YambWindowTest, AnAnnouncedCellTurnsLightGreenOnceWritten) {
  action("brig0")->trigger();
  shell_test::Click(child<QWidget>("Tip0"), {5, 5});
  roll();
  const int cell = CellOf(kAnnounced, kPoker);
  auto* table = child<QWidget>("picMainTable");
  // Grabs the table anew at each call, so the same lambda reads the cell before and after it is
  // written. The point lies two pixels inside the cell's corner.
  const auto colour = [&] { return table->grab().toImage().pixelColor(frmYamb::CellPlace(cell).topLeft() + QPoint(2, 2)); };
  clickCell(cell, Qt::RightButton);
  // Fatal, because the colours checked below mean nothing if the right click did not announce the
  // cell.
  ASSERT_EQ(g().announcedCell, cell);
  EXPECT_EQ(colour(), QColor(255, 128, 255));
  window->polje(cell, 1, true);
  ASSERT_TRUE(g().Written(cell));
  EXPECT_EQ(colour(), QColor(128, 255, 128));
  shell_test::SaveShot(window, "yamb_announced_written.png");
}

TEST_F(YambWindowTest, AMixedGameRunsTheComputersTurnsByThemselves) {
  action("brig2")->trigger();
  shell_test::Click(child<QWidget>("Tip1"), {5, 5});
  // A fresh window has the computer in slot 0 and persons in slots 1 and 2, so the one click on
  // slot 1 gives CCH.
  ASSERT_EQ(std::string(g().playerType.data(), 3), "CCH");
  action("mis4")->trigger();
  // This one click runs through players 1 and 2, who write a cell each, and on to the person's
  // first throw. That is why player 3, throw 1 and two written cells are expected.
  roll();
  EXPECT_EQ(g().gYambCurPlayer, 3);
  EXPECT_EQ(g().gYambThrow, 1);
  EXPECT_EQ(g().gYambCellsWritten, 2);
  shell_test::SaveShot(window, "yamb_mixed.png");

  // The person's table is shown; player 1's table first needs the current one.
  action("imetab0")->trigger();
  EXPECT_EQ(g().shownPlayer, 1);
  // Set up before the click, since a message box holds the click until it is answered. The text is
  // filled in when the box comes, so it is read only after the click.
  const auto text = shell_test::AnswerNextBox();
  clickCell(FirstWritable(g()));
  EXPECT_EQ(*text, QStringLiteral("First view the table for current player."));
  action("imetab6")->trigger();
  EXPECT_EQ(g().shownPlayer, 3);
  // The person's first throw is already made, so each pass writes first. The roll then runs both
  // computer turns and the person's next throw, until all three tables are full.
  while (!g().gameOver) {
    window->polje(FirstWritable(g()), 1, true);
    roll();
  }
  EXPECT_EQ(g().gYambCellsWritten, 3 * kCells);
  shell_test::SaveShot(window, "yamb_mixed_game_over.png");
}

TEST_F(YambWindowTest, ASecondRollWhileTheComputerPlaysIsRefused) {
  action("brig1")->trigger();
  shell_test::Click(child<QWidget>("Tip1"), {5, 5});
  action("mis4")->trigger();
  // Called directly and without Settle(), so the chain is still pending when the second call
  // comes.
  window->cmdRollDices();
  ASSERT_TRUE(window->rolling());
  const int beeps = sounds->beeps;
  const int written = g().gYambCellsWritten;
  window->cmdRollDices();
  EXPECT_EQ(sounds->beeps, beeps + 1);
  EXPECT_EQ(g().gYambCellsWritten, written);
  // The refused call must not have disturbed the first chain: with the computer in both slots it
  // plays the game to its end without another click.
  Settle(*window);
  EXPECT_TRUE(g().gameOver);
}

TEST_F(YambWindowTest, NewGameAtAnyMomentOfTheComputersTurnsLeavesACleanTable) {
  action("brig2")->trigger();
  for (int slot = 1; slot < 3; ++slot) shell_test::Click(child<QWidget>(qPrintable(QStringLiteral("Tip%1").arg(slot))), {5, 5});
  action("mis4")->trigger();
  // New Game comes after 0, 7, 14, 21, 28 and 35 passes of the event loop. The same window serves
  // all six, so each round also starts from what the one before left.
  for (int moment = 0; moment < 40; moment += 7) {
    SCOPED_TRACE(moment);
    window->cmdRollDices();
    for (int i = 0; i < moment; ++i) QCoreApplication::processEvents();
    action("opcija0")->trigger();
    // Gives a throw still pending from the ended game its chance to run; it would show as a
    // written cell or a throw count above 0.
    Settle(*window);
    EXPECT_FALSE(window->rolling());
    EXPECT_FALSE(window->turns().started);
    EXPECT_EQ(g().gYambCellsWritten, 0);
    EXPECT_EQ(g().gYambThrow, 0);
    EXPECT_FALSE(g().gameOver);
    EXPECT_FALSE(child<QWidget>("Frame1")->isHidden());
  }
}

// --- network games over the fake network

struct Programs {
  // Builds one window for each seat, seat 0 being the host, puts them all into network mode and
  // starts the game. All windows draw from one random source in a single thread, so a whole
  // network game repeats exactly.
  Programs(int count, const char* types, int diceItem) : net(count) {
    // Comes before the first window is built, so that each window gets a port of the fake network,
    // as the casts in start() need.
    net.install();
    for (int seat = 0; seat < count; ++seat) {
      shell::gCurForm = QStringLiteral("frmYamb");
      auto window = std::make_unique<frmYamb>();
      window->setObjectName(QStringLiteral("frmYamb"));
      window->setRandom(&random);
      window->formLoad();
      windows.push_back(std::move(window));
    }
    for (auto& window : windows) {
      window->findChild<QAction*>(QStringLiteral("pmod"))->trigger();
      window->turns().autoThrow = true;
    }
    net.flush();
    // Chosen on the host alone; the clients must learn it over the network, which the comparison
    // of VariantIndex() checks.
    windows[0]->findChild<QAction*>(QStringLiteral("gata%1").arg(diceItem))->trigger();
    start(types);
  }
  // The host's start, also after its New Game: its players, and the lobby, as the network's
  // host sends it to each client with the client's own seat. Each program's lobby panel
  // closes with it, and only then do rolls and writes count.
  void start(const char* types) {
    frmYamb& host = *windows[0];
    const int count = int(windows.size());
    host.brig_Click(count - 1);
    // Set after brig_Click() and straight into the host's state. The clients get the same letters
    // in the lobby entries below.
    for (int slot = 0; slot < count; ++slot) host.turns().game.playerType[std::size_t(slot)] = types[slot];
    host.port().showPanel(net::YambPanel::Network, false);
    for (int seat = 1; seat < count; ++seat) {
      auto& port = dynamic_cast<net_test::FakeYambPort&>(windows[std::size_t(seat)]->port());
      // Five entries go out whatever the number of players, with an empty text for each seat not
      // taken.
      for (int index = 0; index < 5; ++index) {
        const QString entry = index < count ? QStringLiteral("%1 %2Player%1").arg(index + 1).arg(QChar(types[index])) : QString();
        // For seat 1, index 0 and two players of types HC the text is ":sys16358", then 1, 0 and
        // 2, then "1 HPlayer1".
        port.receive(0, QStringLiteral(":sys16358%1%2%3%4").arg(seat).arg(index).arg(count).arg(entry));
      }
    }
  }
  ~Programs() {
    for (auto& window : windows) window->exitGame();
  }
  frmYamb* thrower() {
    // Looks at all windows instead of stopping at the first, so that a second Roll button is
    // noticed. The result is null when none shows, as after the game's end.
    frmYamb* found = nullptr;
    for (auto& window : windows)
      if (RollShown(*window)) {
        EXPECT_EQ(found, nullptr) << "the Roll button shows on one program only";
        found = window.get();
      }
    return found;
  }
  // True only when the last program has seen the end, so a client that lags behind keeps the game
  // going.
  bool over() const {
    for (const auto& window : windows)
      if (!window->turns().game.gameOver) return false;
    return true;
  }
  // One turn of the program whose player throws next.
  void playTurn() {
    frmYamb* window = thrower();
    // Leaves only this function; the caller's loop goes on and is ended by its own limit.
    ASSERT_NE(window, nullptr);
    window->cmdRollDices();
    Settle(*window);
    net.flush();
    YambGame& g = window->turns().game;
    // The chain has already written for the computer, so only a person's turn still needs its
    // cell.
    if (!g.CurrentIsComputer() && !g.wroteThisTurn) {
      // With 0, 3, 6 and so on cells written the person holds the first die and throws again, so
      // that held dice and second throws cross the network too.
      if (g.gYambThrow < g.throwsPerTurn && g.gYambCellsWritten % 3 == 0) {
        window->Kocka(0);
        window->cmdRollDices();
        net.flush();
      }
      window->polje(FirstWritable(g), 1, true);
      net.flush();
    }
  }

  // Declared before the windows and so destroyed after them: the windows keep the address of the
  // random source and use the network until they are gone.
  net_test::FakeYambNetwork net;
  shell::RandomSource random{5};
  std::vector<std::unique_ptr<frmYamb>> windows;
};

TEST_F(YambWindowTest, NetworkGamesEndAlikeOnEveryProgram) {
  struct Case {
    int count;
    const char* types;
    int diceItem;
  };
  // The four dice items come once each, and the host is a person in two games and the computer in
  // the other two.
  const Case cases[] = {{2, "HC", 0}, {2, "CH", 2}, {4, "HCCH", 1}, {5, "CHCHH", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.types);
    Programs programs(c.count, c.types, c.diceItem);
    // A full game takes kCells turns for each player. Twice that ends a stuck game, which the
    // check below then reports.
    for (int turn = 0; turn < 2 * kCells * c.count && !programs.over(); ++turn) programs.playTurn();
    ASSERT_TRUE(programs.over());
    const YambGame& host = programs.windows[0]->turns().game;
    for (auto& window : programs.windows) {
      const YambGame& g = window->turns().game;
      EXPECT_EQ(g.gYambWritten, host.gYambWritten);
      EXPECT_EQ(g.gYambValue, host.gYambValue);
      EXPECT_EQ(g.gYambPlayers, c.count);
      EXPECT_EQ(g.VariantIndex(), host.VariantIndex());
      EXPECT_FALSE(window->turns().stopped);
      EXPECT_FALSE(RollShown(*window));
      for (int p = 1; p <= c.count; ++p) EXPECT_EQ(g.TotalOf(p), host.TotalOf(p));
    }
  }
}

TEST_F(YambWindowTest, TheHostsNewGameInTheMiddleOfANetworkGameCleansEveryTable) {
  Programs programs(3, "CHC", 0);
  // Seven turns of three players are two rounds and one turn, so New Game falls inside a round.
  for (int turn = 0; turn < 7; ++turn) programs.playTurn();
  programs.windows[0]->opcija0();
  programs.net.flush();
  for (auto& window : programs.windows) {
    EXPECT_EQ(window->turns().game.gYambCellsWritten, 0);
    EXPECT_FALSE(window->turns().started);
  }
  programs.start("CHC");
  for (int turn = 0; turn < 4; ++turn) programs.playTurn();
  // Each turn writes one cell, so four turns give four on every table. A cell left over from the
  // first game would show here.
  for (auto& window : programs.windows) EXPECT_EQ(window->turns().game.gYambCellsWritten, 4);
}

TEST_F(YambWindowTest, AFiveDiceRollCarriesSixFacesAndOnlyTheHostStartsANewGame) {
  Programs programs(2, "HH", 0);
  programs.windows[0]->cmdRollDices();
  programs.net.flush();
  const QStringList sent = programs.net.wire().textsFrom(0, 1);
  ASSERT_FALSE(sent.isEmpty());
  const QString roll = sent.last();
  ASSERT_TRUE(roll.startsWith(QStringLiteral(":sys1KC4920")));
  // The prefix checked above is 11 characters long. The faces take two characters for each of
  // kMaxDice dice, not just for the five in play, so the length does not depend on the variant.
  EXPECT_EQ(roll.size(), 11 + 3 + 2 * kMaxDice + 3 + 1) << roll.toStdString();
  EXPECT_EQ(programs.windows[1]->turns().game.gYambThrow, 1);

  frmYamb& client = *programs.windows[1];
  client.opcija0();
  EXPECT_TRUE(client.turns().started) << "a client cannot start a new game";
  // value(0) gives an empty text when there is no line, so a missing refusal fails the check
  // instead of reading past the list.
  EXPECT_EQ(client.port().chatLines().value(0),
            QStringLiteral("* Only the server player can start a new game. Currently, maybe the other player."));
}

TEST_F(YambWindowTest, BadValuesFromTheHostStopTheGameWithTheTableUnchanged) {
  Programs programs(2, "HH", 0);
  // Puts one cell on the table first, so that the unchanged table checked below is not simply an
  // empty one.
  programs.playTurn();
  frmYamb& client = *programs.windows[1];
  // A copy, taken before the bad message, to compare with afterwards.
  const auto written = client.turns().game.gYambWritten;
  auto& port = dynamic_cast<net_test::FakeYambPort&>(client.port());
  const auto text = shell_test::AnswerNextBox();
  // Handed straight to the client's port as coming from seat 0, so the host's own game takes no
  // part in it.
  port.receive(0, QStringLiteral(":sys1SP702011111111111111110|"));
  EXPECT_EQ(*text, QString::fromLatin1(kPeerMoveStoppedText));
  EXPECT_TRUE(client.turns().stopped);
  EXPECT_EQ(client.turns().game.gYambWritten, written);
  EXPECT_FALSE(RollShown(client));
  // Until this flush the client's chat line is still on its way to the host.
  programs.net.flush();
  EXPECT_TRUE(programs.windows[0]->port().chatLines().contains(client.port().playerName() + ": " + *text))
      << "the host is told why, by whom";
}

}  // namespace

}  // namespace yamb
