// The Ruvik Chess window played as a new user would: opened from the game table, moves
// clicked and dragged on the shown board as White and as Black, the replay buttons, the
// board size kept across a restart, input taken while the engine thinks, and the end of a
// game. Screenshots of both sides and of each zoom go to $RUVIK_SHOTS when it is set.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "games/board/board_windows.h"
#include "games/board/ruvik/ruvik_window.h"
#include "games/board/ruvik_test_boards.h"
#include "shell/art/picture_surface.h"
#include "shell/main/main_window.h"
#include "shell/window/game_host.h"
#include "shell/store/pack_store.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace ruvik {
namespace {

DisplaySquare Square(const char* name) { return {name[0] - 'a' + 1, 9 - (name[1] - '0')}; }

class RuvikWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    board::RegisterBoardWindows();
    main.resize(800, 620);
    main.show();
  }

  frmRuvikChess* open() { return GameWindowTest::open<frmRuvikChess>(QStringLiteral("Ruvik Chess")); }

  static void click(frmRuvikChess* w, const char* square) {
    shell_test::Click(w->picBoard(), w->pointOf(Square(square)));
  }
  static void clickMove(frmRuvikChess* w, const char* from, const char* to) {
    click(w, from);
    click(w, to);
  }
  static void drag(frmRuvikChess* w, const char* from, const char* to) {
    shell_test::Drag(w->picBoard(), w->pointOf(Square(from)), w->pointOf(Square(to)));
  }
  static void button(frmRuvikChess* w, int index) { shell_test::Click(w->picBoard(), w->buttonPoint(index)); }
  static std::uint8_t at(frmRuvikChess* w, const char* square) {
    return CodeAt(w->game().displayBoard(), Square(square));
  }
  // The colour drawn at the middle of a square, a little off centre to miss the piece.
  static QRgb squareColour(frmRuvikChess* w, const char* square) {
    const QPoint p = w->pointOf(Square(square)) - QPoint(static_cast<int>(17 * w->boardScale()), 0);
    return w->picBoard()->pixelAt(p.x(), p.y());
  }
  static void shoot(QWidget* w, const char* name) {
    const QByteArray folder = qgetenv("RUVIK_SHOTS");
    if (!folder.isEmpty()) w->grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
  }
};

TEST_F(RuvikWindowTest, ANewUserPlaysWhiteByClicksAndDrags) {
  frmRuvikChess* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmRuvikChess::kSize);
  EXPECT_DOUBLE_EQ(w->boardScale(), 1.25);
  EXPECT_TRUE(action("zoom1")->isChecked());
  EXPECT_TRUE(action("pprom3")->isChecked());
  EXPECT_EQ(w->fnZam(), -kQueen);
  EXPECT_TRUE(shell::gHelpText.startsWith("You can play Ruvik Chess vs computer player only. This chess"));
  EXPECT_TRUE(shell::gHelpText.endsWith("Omble Chess is much better."));
  EXPECT_TRUE(status().isEmpty()) << "the window has no caption status";
  EXPECT_EQ(at(w, "e1"), 6);

  clickMove(w, "e2", "e4");
  EXPECT_EQ(at(w, "e4"), 1);
  EXPECT_EQ(w->game().lastPly(), 2) << "the engine answered within the command";
  EXPECT_TRUE(w->game().acceptsMoves());

  drag(w, "g1", "f3");
  EXPECT_EQ(at(w, "f3"), 2);
  EXPECT_EQ(w->game().lastPly(), 4);

  // An illegal move is refused silently and clears the selection.
  click(w, "d1");
  EXPECT_TRUE(w->game().selected().valid());
  click(w, "d5");
  EXPECT_FALSE(w->game().selected().valid());
  EXPECT_EQ(w->game().lastPly(), 4);
  EXPECT_EQ(sounds->beeps, 0);
  EXPECT_TRUE(sounds->played.empty()) << "no sounds beyond the beep";

  // A right press drops a selection.
  click(w, "b1");
  ASSERT_TRUE(w->game().selected().valid());
  shell_test::Click(w->picBoard(), w->pointOf(Square("b1")), Qt::RightButton);
  EXPECT_FALSE(w->game().selected().valid());

  // Light squares at the top left, as on every chess board.
  EXPECT_GT(qRed(squareColour(w, "a8")), 200);
  EXPECT_GT(qBlue(squareColour(w, "a8")), 140);
  EXPECT_LT(qBlue(squareColour(w, "b8")), 60);
  shoot(w, "ruvik_white");
}

TEST_F(RuvikWindowTest, AsBlackTheBoardTurnsAndTheEngineMovesFirst) {
  frmRuvikChess* w = open();
  ASSERT_NE(w, nullptr);
  action("newg1")->trigger();
  EXPECT_FALSE(w->game().userPlaysWhite());
  EXPECT_EQ(w->game().lastPly(), 1);
  EXPECT_TRUE(w->game().acceptsMoves());
  // The user's king stands at the bottom: e8 is drawn where e1 was.
  EXPECT_GT(w->pointOf(Square("e8")).y(), w->pointOf(Square("e1")).y());
  EXPECT_LT(w->pointOf(Square("h8")).x(), w->pointOf(Square("a8")).x());

  clickMove(w, "g8", "f6");
  EXPECT_EQ(at(w, "f6"), 8);
  EXPECT_EQ(w->game().lastPly(), 3);
  shoot(w, "ruvik_black");

  action("newg0")->trigger();
  EXPECT_TRUE(w->game().userPlaysWhite());
  EXPECT_EQ(w->game().lastPly(), 0);
}

TEST_F(RuvikWindowTest, TheReplayButtonsAndTheStoredBoardSizeSurviveARestart) {
  frmRuvikChess* w = open();
  ASSERT_NE(w, nullptr);
  clickMove(w, "d2", "d4");
  clickMove(w, "c1", "f4");
  ASSERT_EQ(w->game().lastPly(), 4);

  button(w, kToStart);
  EXPECT_EQ(w->game().currentPly(), 0);
  EXPECT_EQ(at(w, "d2"), 1);
  button(w, kForwardOne);
  EXPECT_EQ(w->game().currentPly(), 1);
  EXPECT_EQ(at(w, "d4"), 1);
  button(w, kToEnd);
  EXPECT_EQ(w->game().currentPly(), 4);
  button(w, kBackOne);
  EXPECT_EQ(w->game().currentPly(), 3);
  EXPECT_FALSE(w->game().acceptsMoves());
  button(w, kEngineMoves);
  EXPECT_EQ(w->game().currentPly(), 4);
  EXPECT_EQ(w->game().lastPly(), 4);
  EXPECT_TRUE(w->game().acceptsMoves());

  const int sides[] = {362, 453, 543};
  const char* shots[] = {"ruvik_zoom100", "ruvik_zoom125", "ruvik_zoom150"};
  for (int zoom : {0, 2, 1, 2}) {
    action(QStringLiteral("zoom%1").arg(zoom).toLatin1().constData())->trigger();
    EXPECT_EQ(w->size(), QSize(sides[zoom], sides[zoom]));
    EXPECT_EQ(w->picBoard()->size(), w->size());
    EXPECT_EQ(shell::GetPackSetting(QString::fromLatin1(kOwner), "Settings", "Brd_indexN", -1), zoom);
    shoot(w, shots[zoom]);
  }
  // A click still reaches its square at the new size.
  click(w, "e2");
  EXPECT_EQ(w->game().selected(), Square("e2"));

  frmRuvikChess* again = open();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, w);
  EXPECT_EQ(again->size(), QSize(543, 543));
  EXPECT_TRUE(action("zoom2")->isChecked());
  EXPECT_EQ(again->game().lastPly(), 0) << "a fresh game";
}

// Input that arrives while the engine thinks is handled at once: New Game is refused with
// the beep, and the search goes on to its move.
TEST_F(RuvikWindowTest, NewGameWhileTheEngineThinksOnlyBeeps) {
  frmRuvikChess* w = open();
  ASSERT_NE(w, nullptr);
  click(w, "e2");
  bool handledWhileThinking = false;
  auto tries = std::make_shared<int>(0);
  std::function<void()> whenThinking = [&, tries] {
    if (w->game().thinking()) {
      handledWhileThinking = true;
      action("newg0")->trigger();
      button(w, kToStart);
    } else if (++*tries < 1000 && !handledWhileThinking) {
      QTimer::singleShot(0, w, whenThinking);
    }
  };
  QTimer::singleShot(0, w, whenThinking);
  click(w, "e4");
  EXPECT_TRUE(handledWhileThinking);
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_EQ(w->game().lastPly(), 2) << "the game went on";
  EXPECT_EQ(at(w, "e4"), 1);
}

TEST_F(RuvikWindowTest, MateEndsTheGameAndTheBoardTakesNoMoreMoves) {
  frmRuvikChess* w = open();
  ASSERT_NE(w, nullptr);
  w->game().startFrom(Board(kBackRankMate), AllMoved(), true);
  clickMove(w, "a1", "a8");
  EXPECT_EQ(w->game().status().text, "Checkmate");
  EXPECT_EQ(w->game().markedKing(), Square("g8"));
  EXPECT_FALSE(w->game().acceptsMoves());
  click(w, "e1");
  EXPECT_FALSE(w->game().selected().valid());
  // The mated king's square glows magenta.
  const QPoint g8 = w->pointOf(Square("g8")) - QPoint(static_cast<int>(18 * w->boardScale()), 0);
  const QRgb glow = w->picBoard()->pixelAt(g8.x(), g8.y());
  EXPECT_GT(qRed(glow), 150);
  EXPECT_GT(qBlue(glow), 150);
  EXPECT_LT(qGreen(glow), 120);
  shoot(w, "ruvik_mate");
  // Replay still works after the end.
  button(w, kBackOne);
  EXPECT_EQ(w->game().currentPly(), 0);
  EXPECT_TRUE(w->game().acceptsMoves());
}

// Opens the title as the player does, from a game submenu of the "Main" menu.
frmRuvikChess* OpenFromMainMenu(shell::MDIfrmMain& main) {
  const int position = shell_test::PositionOfTitle(QStringLiteral("Ruvik Chess"));
  for (QMenu* submenu : main.mainMenu().gameSubmenus())
    for (QAction* item : submenu->actions())
      if (item->data().toInt() == position) {
        emit submenu->triggered(item);
        return dynamic_cast<frmRuvikChess*>(shell::CurrentGameWindow());
      }
  return nullptr;
}

// The whole road from the main window: its "Main" menu opens the game, the main window
// follows the board's size, the player plays White and then Black, and the board size chosen
// is there again when the program starts anew.
TEST(RuvikMainWindow, PlayedFromTheMainMenuAsWhiteAndBlackWithTheBoardSizeKeptAcrossARestart) {
  shell_test::ShellSandbox sandbox;
  board::RegisterBoardWindows();
  shell::MainWindowHooks hooks;
  hooks.quit = [] {};
  const QByteArray folder = qgetenv("RUVIK_SHOTS");
  {
    shell::MDIfrmMain main(hooks);
    main.show();
    frmRuvikChess* w = OpenFromMainMenu(main);
    ASSERT_NE(w, nullptr);
    main.fitAroundGame(1, true);  // as start-up does once the first game is shown
    shell::gGameShown = true;
    EXPECT_EQ(main.size(), w->size() + QSize(0, 20));

    w->findChild<QAction*>(QStringLiteral("zoom2"))->trigger();
    EXPECT_EQ(w->size(), QSize(543, 543));
    EXPECT_EQ(main.size(), w->size() + QSize(0, 20));
    EXPECT_EQ(w->pos(), shell::CenteredGamePos(main.size(), w->size()));
    shell_test::Click(w->picBoard(), w->pointOf(Square("e2")));
    shell_test::Click(w->picBoard(), w->pointOf(Square("e4")));
    EXPECT_EQ(w->game().lastPly(), 2);
    if (!folder.isEmpty()) main.grab().save(QString::fromLocal8Bit(folder) + "/ruvik_main_window.png");

    // As Black: the engine makes White's first move, then the player answers.
    w->findChild<QAction*>(QStringLiteral("newg1"))->trigger();
    EXPECT_FALSE(w->game().userPlaysWhite());
    EXPECT_EQ(w->game().lastPly(), 1);
    shell_test::Click(w->picBoard(), w->pointOf(Square("b8")));
    shell_test::Click(w->picBoard(), w->pointOf(Square("c6")));
    EXPECT_EQ(CodeAt(w->game().displayBoard(), Square("c6")), kBlackKnight);
    EXPECT_EQ(w->game().lastPly(), 3);
    main.host().CloseGame();
  }
  // The program starts again on the same data folder, reading the store afresh.
  EXPECT_FALSE(shell::PackStoreHasUnsavedWrites());
  shell::ForgetPackStoreState();
  shell_test::ResetShellState();
  board::RegisterBoardWindows();
  shell::MDIfrmMain main(hooks);
  main.show();
  frmRuvikChess* again = OpenFromMainMenu(main);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->findChild<QAction*>(QStringLiteral("zoom2"))->isChecked());
  EXPECT_EQ(again->size(), QSize(543, 543));
  EXPECT_TRUE(again->game().userPlaysWhite()) << "a new game as White";
  EXPECT_EQ(again->game().lastPly(), 0);
  main.host().CloseGame();
}

}  // namespace
}  // namespace ruvik
