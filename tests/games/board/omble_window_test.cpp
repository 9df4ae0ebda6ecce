// The Omble Chess window played as a new user would, against the companion library beside the
// test program: opened from the game table, moves clicked and dragged as White and as Black,
// the buttons under the board, the board's size by menu and by its handle, saved games through
// the file dialog, the stored settings across a restart, an engine that never answers, and
// closing while the engine thinks. Screenshots go to $QUENDARA_SHOT_DIR when it is set.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/omble_library.h"
#include "games/board/board_windows.h"
#include "games/board/omble/omble_window.h"
#include "games/board/omble/omble_window_library.h"
#include "shell/art/picture_surface.h"
#include "shell/main/main_window.h"
#include "shell/main/title_bar.h"
#include "shell/media/file_dialog.h"
#include "shell/store/pack_store.h"
#include "shell/window/engine_output.h"
#include "shell/window/game_host.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"
#include "support/window_test.h"

namespace omblechess {
namespace {

// Rows count downwards from the eighth rank, files from a, both from 1: "b1" gives {2, 8}.
Square At(const char* name) { return {name[0] - 'a' + 1, 9 - (name[1] - '0')}; }

// The library beside the test program with a test's hand on the commands: every one is kept,
// and a command the test takes is not passed on (the test may answer it with a line of its
// own, or think for ever).
class HandledLibrary final : public OmbleEngine {
 public:
  HandledLibrary() {
    // A constructor can't use the ASSERT macros, which return a value-less result, so a missing
    // library marks the test failed and the run goes on.
    if (!library_.Load()) ADD_FAILURE() << "no engine library beside the test program";
  }
  void EngineStart(OmbleYieldRoutine yield, OmbleOutputRoutine output) override { library_.EngineStart(yield, output); }
  void UserPrompt(const char* text) override {
    std::string command = text;
    if (!command.empty() && command.back() == '\n') command.pop_back();
    prompts.push_back(command);
    // True from take means the test has consumed the command. With no take set, or on false, the
    // library gets the original text, its line feed included.
    if (!take || !take(command)) library_.UserPrompt(text);
  }
  void GetTxt(char* buffer) override {
    // A line of the test's own goes before the library's text and is handed out once.
    if (emitted_.empty()) return library_.GetTxt(buffer);
    std::memcpy(buffer, emitted_.c_str(), emitted_.size() + 1);
    emitted_.clear();
  }
  void MakeMove(EnginePosition* p, const EngineMove* m) override { library_.MakeMove(p, m); }
  void GetMove(const EnginePosition* p, int side, EngineMoveList* list) override { library_.GetMove(p, side, list); }
  bool InCheck(const EnginePosition* p, int side) override { return library_.InCheck(p, side) != 0; }
  void ForceMove() override {
    ++forced;
    library_.ForceMove();
  }
  // A line handed to the window as the library's output routine would.
  void answerWith(const std::string& text) {
    // The line waits in emitted_ while the callback runs, so a GetTxt made during it reads this
    // text and not the library's. Clearing afterwards keeps a line nobody fetched from hiding the
    // library's next output.
    emitted_ = text;
    shell::EngineOutputCallback(static_cast<std::int32_t>(text.size()));
    emitted_.clear();
  }
  // Compares the whole command, so sent("go") isn't satisfied by a longer command that begins with
  // go.
  bool sent(const std::string& command) const {
    return std::find(prompts.begin(), prompts.end(), command) != prompts.end();
  }

  std::vector<std::string> prompts;
  std::function<bool(const std::string&)> take;
  int forced = 0;

 private:
  engine::OmbleLibrary library_;
  std::string emitted_;
};

// The fixture owns the handled library and a temporary directory. Both are members of the derived
// class and are destroyed before the base's members, so the game has to be closed in TearDown,
// while the engine it uses still exists.
class OmbleWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    board::RegisterBoardWindows();
    main.resize(800, 620);
    main.show();
  }
  // The game goes before the test's engine does.
  void TearDown() override {
    host.CloseGame();
    // The engine and the dialog runner are set outside the fixture and would outlast it; resetting
    // them keeps the next test from meeting a pointer to a destroyed library or this test's file
    // choice.
    SetOmbleEngineForTests(nullptr);
    shell::SetFileDialogRunner({});
  }

  // This name hides the base's template of the same name, hence the qualified call.
  frmOmbleChess* open() { return GameWindowTest::open<frmOmbleChess>(QStringLiteral("Omble Chess")); }
  // The window on the handled library, at the quick first level.
  frmOmbleChess* openHandled() {
    // The engine has to be in place before the window opens, since commands sent while it opens
    // are to be recorded too.
    SetOmbleEngineForTests(&library);
    frmOmbleChess* w = open();
    // A window that failed to open is passed back as null for the caller's ASSERT to report.
    if (w) action("cs0")->trigger();
    return w;
  }

  static void click(frmOmbleChess* w, const char* square) { shell_test::Click(w->picBoard(), w->pointOf(At(square))); }
  static void clickMove(frmOmbleChess* w, const char* from, const char* to) {
    click(w, from);
    click(w, to);
  }
  static void drag(frmOmbleChess* w, const char* from, const char* to) {
    shell_test::Drag(w->picBoard(), w->pointOf(At(from)), w->pointOf(At(to)));
  }
  static void button(frmOmbleChess* w, int index) { shell_test::Click(w->picBoard(), w->buttonPoint(index)); }
  static int at(frmOmbleChess* w, Square square) { return PieceAt(w->game()->position(), square); }
  static int at(frmOmbleChess* w, const char* square) { return at(w, At(square)); }
  // The colour drawn inside a square, a little off its middle to miss the piece.
  static QRgb squareColour(frmOmbleChess* w, const char* square) {
    // The offset grows with the board: at 125 % it is 17 * 1.25 = 21.25, cut to 21 pixels left of
    // the middle.
    const QPoint p = w->pointOf(At(square)) - QPoint(static_cast<int>(17 * w->boardScale()), 0);
    return w->picBoard()->pixelAt(p.x(), p.y());
  }
  // The next file dialog answers with this file.
  static void chooseFile(const QString& path) {
    // The path is captured by value because the runner is called after this function has returned.
    // The runner stays set until it is replaced, so one choice can serve a save and the load that
    // follows it.
    shell::SetFileDialogRunner([path](QFileDialog& dialog) {
      dialog.selectFile(path);
      return static_cast<int>(QDialog::Accepted);
    });
  }
  // Runs the action and answers the message box it shows; its text.
  static QString answered(QAction* item) {
    // The answer is arranged before the trigger, because the box appears while the action runs;
    // its text is read through the pointer once the action has returned.
    const auto text = shell_test::AnswerNextBox();
    item->trigger();
    return *text;
  }

  HandledLibrary library;
  QTemporaryDir files;
};

// Opens the window without a test engine set, so this test goes by the window's own way to the
// library.
TEST_F(OmbleWindowTest, ANewUserPlaysWhiteAgainstTheLibrary) {
  frmOmbleChess* w = open();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->game(), nullptr);
  EXPECT_EQ(w->size(), frmOmbleChess::kSize);
  EXPECT_DOUBLE_EQ(w->boardScale(), 1.25);
  EXPECT_TRUE(action("cs9")->isChecked()) << "Level 10 at first";
  // The item names count from 0 and the captions from 1, so cs9 is Level 10 and cs19 is Level 20.
  EXPECT_EQ(action("cs9")->text(), "Level 10 - 0.5 sec");
  EXPECT_EQ(action("cs19")->text(), "Level 20 - 10 sec");
  EXPECT_EQ(action("SubFileMenu2_0")->text(), "Save Game at current position");
  EXPECT_TRUE(action("mnuResLvl1")->isChecked());
  EXPECT_TRUE(action("pprom3")->isChecked());
  EXPECT_FALSE(action("zoom1")->isCheckable()) << "the sizes carry no check mark";
  EXPECT_TRUE(shell::gHelpText.startsWith("You can play Omble Chess vs computer player only. It has a simple"));
  EXPECT_TRUE(shell::gHelpText.endsWith("you can resize the window by dragging bottom right corner."));
  EXPECT_TRUE(status().isEmpty()) << "the window has no caption status";
  EXPECT_EQ(w->game()->status(), "Move: none");

  action("cs0")->trigger();
  clickMove(w, "e2", "e4");
  // No wait is needed: by the time the second click returns, both the user's ply and the engine's
  // answer are recorded.
  ASSERT_EQ(w->game()->recordedPlies(), 2) << "the library answered";
  EXPECT_EQ(w->game()->MoveTextOfPly(1), "e4");
  EXPECT_EQ(at(w, w->game()->selected()), 0) << "the marks show the engine's move, no new selection";
  drag(w, "g1", "f3");
  // The knight's piece code is 2.
  EXPECT_EQ(at(w, "f3"), 2);
  EXPECT_EQ(w->game()->recordedPlies(), 4);
  EXPECT_FALSE(w->game()->thinking());
  EXPECT_TRUE(sounds->played.empty()) << "the window plays no sounds";

  click(w, "b1");
  // Makes sure there is a selection, or the right click below would have nothing to drop and the
  // check after it would prove nothing.
  ASSERT_EQ(w->game()->selected(), At("b1"));
  shell_test::Click(w->picBoard(), w->pointOf(At("b1")), Qt::RightButton);
  EXPECT_FALSE(w->game()->selected().valid());

  // The light squares at the top left.
  EXPECT_GT(qRed(squareColour(w, "a8")), 200);
  // b8 is the dark neighbour of a8. Bounds on single colour channels tell the two apart without
  // fixing an exact shade.
  EXPECT_LT(qBlue(squareColour(w, "b8")), 90);
  shell_test::SaveShot(w, "omble_white_125.png");
}

// Starting as Black has the engine move at once, so the counts are odd here: 1 after the opening,
// 3 after the user's move and its answer.
TEST_F(OmbleWindowTest, AsBlackTheBoardTurnsAndTheEngineOpens) {
  frmOmbleChess* w = openHandled();
  ASSERT_NE(w, nullptr);
  action("SubFileMenu1")->trigger();
  EXPECT_TRUE(w->game()->flipped());
  ASSERT_EQ(w->game()->recordedPlies(), 1);
  EXPECT_TRUE(library.sent("go"));
  // Pixel rows grow downwards, so a larger y is nearer the bottom; files run the other way too,
  // with h to the left of a.
  EXPECT_GT(w->pointOf(At("e8")).y(), w->pointOf(At("e1")).y()) << "the user's king at the bottom";
  EXPECT_LT(w->pointOf(At("h8")).x(), w->pointOf(At("a8")).x());
  drag(w, "g8", "f6");
  EXPECT_EQ(w->game()->recordedPlies(), 3);
  shell_test::SaveShot(w, "omble_black_125.png");
}

// Checks a drag halfway through, then steps through the recorded game with the buttons and lets
// the engine replace its last move.
TEST_F(OmbleWindowTest, AnEnteredPieceFollowsTheMouseAndTheButtonsReplay) {
  frmOmbleChess* w = openHandled();
  ASSERT_NE(w, nullptr);
  // Moving the d pawn empties d2 and opens the bishop's way to f4; the drag below passes over the
  // corner of d2.
  clickMove(w, "d2", "d4");
  clickMove(w, "c1", "f4");
  ASSERT_EQ(w->game()->recordedPlies(), 4);

  // Picked up, the knight leaves its square and follows the mouse.
  const QPoint from = w->pointOf(At("b1")), over = (w->pointOf(At("c3")) + w->pointOf(At("d2"))) / 2;
  // Both colours are taken before the press, since they are what the board is compared with once
  // the knight is in the air.
  const QRgb knightAtFrom = w->picBoard()->pixelAt(from.x(), from.y());
  const QRgb boardOver = w->picBoard()->pixelAt(over.x(), over.y());
  QTest::mousePress(w->picBoard(), Qt::LeftButton, {}, from);
  // The event is built by hand to describe a drag: no button changes in it, while the left one is
  // reported as held.
  QMouseEvent move(QEvent::MouseMove, QPointF(over), w->picBoard()->mapToGlobal(QPointF(over)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w->picBoard(), &move);
  EXPECT_EQ(w->game()->draggedPiece(), 2);
  EXPECT_NE(w->picBoard()->pixelAt(from.x(), from.y()), knightAtFrom);
  EXPECT_NE(w->picBoard()->pixelAt(over.x(), over.y()), boardOver);
  shell_test::SaveShot(w, "omble_dragging.png");
  QTest::mouseRelease(w->picBoard(), Qt::LeftButton, {}, w->pointOf(At("c3")));
  EXPECT_EQ(at(w, "c3"), 2);
  EXPECT_EQ(w->game()->recordedPlies(), 6);

  // Stepping moves the shown position and leaves the record alone: currentPly goes 0, 1, 6, 5
  // while recordedPlies stays 6.
  button(w, kToStart);
  EXPECT_EQ(w->game()->currentPly(), 0);
  EXPECT_EQ(at(w, "b1"), 2);
  button(w, kForwardOne);
  EXPECT_EQ(w->game()->currentPly(), 1);
  button(w, kToEnd);
  EXPECT_EQ(w->game()->currentPly(), 6);
  button(w, kBackOne);
  EXPECT_EQ(w->game()->currentPly(), 5);
  EXPECT_EQ(w->game()->recordedPlies(), 6);
  // Ply 5 is White's third move, so Black is to move here. The engine's new move takes the place
  // of the old ply 6, which is why the count is 6 again and not 7.
  button(w, kEngineMoves);
  EXPECT_EQ(w->game()->recordedPlies(), 6) << "the engine played Black's move anew";
  EXPECT_TRUE(w->game()->userToMove());
}

// Follows the scale through menu, handle, full-screen mode and reopening, checking the stored
// setting along the way.
TEST_F(OmbleWindowTest, TheBoardSizeComesFromTheMenuAndTheHandle) {
  frmOmbleChess* w = openHandled();
  ASSERT_NE(w, nullptr);
  action("zoom0")->trigger();
  EXPECT_DOUBLE_EQ(w->boardScale(), 1.0);
  // The board is 362 pixels a side at 100 %; the other sizes are multiples of it, such as 362 *
  // 1.5 = 543 below.
  EXPECT_EQ(w->size(), QSize(362, 362));
  EXPECT_DOUBLE_EQ(shell::GetPackSetting(kOwner, "Settings", "Brd_kfo", 0.0), 1.0);
  clickMove(w, "e2", "e4");
  shell_test::SaveShot(w, "omble_white_100.png");
  action("zoom2")->trigger();
  EXPECT_DOUBLE_EQ(w->boardScale(), 1.5);
  EXPECT_EQ(w->size(), QSize(543, 543));

  // Dragging the handle down grows the board by the distance over the board's size.
  shell_test::Drag(w->picBoard(), w->resizeHandlePoint(), w->resizeHandlePoint() + QPoint(0, 181));
  // 181 pixels are half of 362, so the scale goes from 1.5 to 2.0.
  EXPECT_NEAR(w->boardScale(), 2.0, 1e-9);
  EXPECT_FALSE(shell::gBoardResizing);
  EXPECT_NEAR(shell::GetPackSetting(kOwner, "Settings", "Brd_kfo", 0.0), 2.0, 1e-9);
  EXPECT_EQ(w->game()->recordedPlies(), 2) << "the board took no move";
  // Upwards past the design size it stays at 100 %.
  shell_test::Drag(w->picBoard(), w->resizeHandlePoint(), w->resizeHandlePoint() - QPoint(0, 600));
  // 600 pixels up would take off about 1.66 and leave 0.34, so the lower limit decides.
  EXPECT_DOUBLE_EQ(w->boardScale(), 1.0);

  // In a full-screen mode the handle is no handle, and the scale is at most 150 %.
  shell::gScreenMode = 3;
  action("zoom2")->trigger();
  shell_test::Drag(w->picBoard(), w->resizeHandlePoint(), w->resizeHandlePoint() + QPoint(0, 100));
  EXPECT_DOUBLE_EQ(w->boardScale(), 1.5);
  // The larger scale is put into the settings directly, because neither the menu nor the handle
  // gives more than 1.5 in this mode. Opening has to cap it and store the capped value.
  shell::SavePackSetting(kOwner, "Settings", "Brd_kfo", 2.0);
  host.CloseGame();
  w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_DOUBLE_EQ(w->boardScale(), 1.5);
  EXPECT_DOUBLE_EQ(shell::GetPackSetting(kOwner, "Settings", "Brd_kfo", 0.0), 1.5);
}

TEST_F(OmbleWindowTest, AStoredSizeTooLargeForTheScreenFallsBackToAZoomThatFits) {
  struct Case {
    double stored;
    QSize screen;  // pixels
    double shown;
  };
  // The board needs 362 pixels times the scale. 2.0 takes 724 and is too wide for 600, while 1.5
  // takes 543. 1.4 takes about 507 and is too wide for 500, so 1.25, about 453, is chosen; 1.37
  // has room and is kept though it is no menu size.
  const Case cases[] = {
      {2.0, {600, 700}, 1.5},   // 1.5 fits
      {1.4, {500, 560}, 1.25},  // never more than stored
      {3.0, {400, 400}, 1.0},   // nothing fits: the smallest
      {1.37, {1920, 1080}, 1.37},
  };
  const int screenW = shell::gScreenW, screenH = shell::gScreenH;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    shell::gGameShown = false;
    // The globals hold 15 units to a pixel: a screen 600 pixels wide is set as 9000.
    shell::gScreenW = c.screen.width() * 15;
    shell::gScreenH = c.screen.height() * 15;
    // Stored before the window opens, because the scale is chosen during opening.
    shell::SavePackSetting(kOwner, "Settings", "Brd_kfo", c.stored);
    SetOmbleEngineForTests(&library);
    frmOmbleChess* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_DOUBLE_EQ(w->boardScale(), c.shown);
    // Each round needs a fresh window, or the next stored scale would not be read.
    host.CloseGame();
  }
  shell::gScreenW = screenW;
  shell::gScreenH = screenH;
}

// Changes several settings, closes the game and opens it again on the same library, whose recorded
// commands show what the window sends at each end.
TEST_F(OmbleWindowTest, TheLevelsAndSizeAreStoredAndComeBackAfterARestart) {
  frmOmbleChess* w = openHandled();
  ASSERT_NE(w, nullptr);
  action("cs14")->trigger();
  EXPECT_TRUE(library.sent("skill 100 50 1"));
  EXPECT_EQ(answered(action("mnuResLvl2")), "This option will take effect after you reload Omble Chess from 'Main' submenu.");
  action("zoom0")->trigger();
  action("pprom0")->trigger();
  EXPECT_EQ(w->game()->promotionPiece(), 2);
  host.CloseGame();
  // Compares the last command, so nothing may follow this one while the game closes.
  EXPECT_EQ(library.prompts.back(), "mt = 1\nhash 64K\nhashp 64K\nphash 64K");

  // With the record emptied, the indexes below count from the first command of the reopened
  // window.
  library.prompts.clear();
  // Plain open keeps the handled library, which is still set. openHandled would choose the first
  // level and overwrite the stored one under test.
  w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(action("cs14")->isChecked());
  EXPECT_TRUE(action("mnuResLvl2")->isChecked());
  EXPECT_TRUE(action("pprom3")->isChecked()) << "the promotion piece is not stored";
  EXPECT_DOUBLE_EQ(w->boardScale(), 1.0);
  // Must stop the test when it fails, since the next lines index the first three commands.
  ASSERT_GE(library.prompts.size(), 3u);
  // The number after the prefix is left open; the rest of the set-up text is looked for
  // separately. The set-up has to come first, then the level, then the new game.
  EXPECT_EQ(library.prompts[0].rfind("mt = ", 0), 0u);
  EXPECT_NE(library.prompts[0].find("\nadaptive 80M 4M 256M 1M 64M\nphash 64M"), std::string::npos);
  EXPECT_EQ(library.prompts[1], "skill 100 50 1");
  EXPECT_EQ(library.prompts[2], "new");
  EXPECT_EQ(shell::GetPackSetting(kOwner, "Settings", "LevelD", -1), 14);
  EXPECT_EQ(shell::GetPackSetting(kOwner, "Settings", "ResLvl", -1), 2);
}

TEST_F(OmbleWindowTest, GamesAreSavedAndLoadedThroughTheFileDialog) {
  frmOmbleChess* w = openHandled();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(answered(action("SubFileMenu2_0")), "No moves to save!");
  clickMove(w, "e2", "e4");
  drag(w, "g1", "f3");
  ASSERT_EQ(w->game()->recordedPlies(), 4);
  // A copy, so it still holds the saved moves after the game has been replaced.
  const std::vector<std::string> plies = w->game()->plies();
  const QString path = files.filePath("game.txt");
  chooseFile(path);
  EXPECT_EQ(answered(action("SubFileMenu2_0")), "Game saved!");
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // The columns are parted by tabs and the lines end in CR LF; "(You)" marks the user's side, from
  // which loading can tell which way to turn the board.
  EXPECT_TRUE(saved.readAll().startsWith("\tWhite(You)\tBlack\r\n1.\te4\t"));

  // A new game as Black changes both the moves and the board's side, so the load that follows has
  // something to restore.
  action("SubFileMenu1")->trigger();
  EXPECT_TRUE(w->game()->flipped());
  EXPECT_EQ(answered(action("SubFileMenu2_1")), "Game loaded!");
  EXPECT_EQ(w->game()->plies(), plies);
  EXPECT_FALSE(w->game()->flipped());
  EXPECT_TRUE(w->game()->userToMove());

  // A huge file, a binary one, and a cancelled dialog change nothing.
  QFile huge(files.filePath("huge.txt"));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  // The header is a proper one, so the refusal has to come from what follows it: a single line of
  // 400 * 1024 digits.
  huge.write(QByteArray("\tWhite(You)\tBlack\r\n") + QByteArray(400 * 1024, '1') + "\r\n");
  huge.close();
  QFile binary(files.filePath("binary.bin"));
  ASSERT_TRUE(binary.open(QIODevice::WriteOnly));
  // The zero byte is added as an array of length 1, because a QByteArray built from a C string
  // ends at the first zero.
  binary.write(QByteArray("\tWhite(You)\tBlack\r\n1.\te4\te5") + QByteArray(1, '\0') + QByteArray("\x01\r\n"));
  binary.close();
  // none.txt is not created, so the third round covers a file that can't be opened.
  for (const QString& name : {files.filePath("huge.txt"), files.filePath("binary.bin"), files.filePath("none.txt")}) {
    SCOPED_TRACE(name.toStdString());
    chooseFile(name);
    EXPECT_EQ(answered(action("SubFileMenu2_1")), "Load error!");
    EXPECT_EQ(w->game()->plies(), plies);
  }
  // The runner now reports a cancelled dialog, for saving as well as for loading.
  shell::SetFileDialogRunner([](QFileDialog&) { return static_cast<int>(QDialog::Rejected); });
  EXPECT_EQ(answered(action("SubFileMenu2_0")), "Save error!");
  EXPECT_EQ(answered(action("SubFileMenu2_1")), "Load error!");
  EXPECT_EQ(w->game()->plies(), plies);
}

TEST_F(OmbleWindowTest, AMateEndsTheGameOnTheBoard) {
  frmOmbleChess* w = openHandled();
  ASSERT_NE(w, nullptr);
  const QString path = files.filePath("scholar.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Six plies that leave White to move with mate on f7: the queen on h5 takes the pawn, and the
  // bishop on c4 guards her from the king.
  file.write("\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tBc4\tNc6\r\n3.\tQh5\tNf6\r\n");
  file.close();
  chooseFile(path);
  ASSERT_EQ(answered(action("SubFileMenu2_1")), "Game loaded!");
  // Emptied here so that the check for "go" speaks of the mating move alone: a finished game must
  // not start a search.
  library.prompts.clear();
  clickMove(w, "h5", "f7");
  EXPECT_EQ(w->game()->status(), "Move: Qxf7# checkmate");
  EXPECT_FALSE(library.sent("go"));
  click(w, "d2");
  EXPECT_FALSE(w->game()->draggedPiece());
  EXPECT_NE(w->game()->selected(), At("d2")) << "the board takes no more moves";
  // The mated king glows red.
  const QPoint king = w->pointOf(At("e8")) - QPoint(static_cast<int>(17 * w->boardScale()), 0);
  const QRgb glow = w->picBoard()->pixelAt(king.x(), king.y());
  EXPECT_GT(qRed(glow), 180);
  EXPECT_LT(qGreen(glow), 90);
  shell_test::SaveShot(w, "omble_mate.png");
  action("SubFileMenu0")->trigger();
  EXPECT_EQ(w->game()->status(), "Move: none");
}

// The engine thinks for ever: the window makes it move now after its time, then gives up on
// it, and a new game, saving, loading and a level work while the call is still running.
TEST_F(OmbleWindowTest, AnEngineThatNeverAnswersDoesNotHoldTheWindow) {
  frmOmbleChess* w = openHandled();
  ASSERT_NE(w, nullptr);
  // A small grace brings the forced move and the giving up within the loop's waiting time below.
  w->setEngineGrace(30);
  const QString path = files.filePath("stalled.txt");
  QStringList messages;
  bool stalled = false;
  // Runs inside the game's own call for "go", so everything in it happens while that call is still
  // on the stack. The checks after the button are reached once it has returned.
  library.take = [&](const std::string& command) {
    // The flag holds the first "go" alone. The new game below sends another one, which has to
    // reach the library to be answered.
    if (command != "go" || stalled) return false;
    stalled = true;
    // The window gives up during these waits. At most 500 rounds of 10 ms are made, about five
    // seconds, and the loop ends as soon as thinking does.
    for (int i = 0; i < 500 && w->game()->thinking(); ++i) shell::WaitMs(10);
    EXPECT_FALSE(w->game()->thinking()) << "given up on";
    EXPECT_EQ(library.forced, 1) << "made to move first";
    action("SubFileMenu0")->trigger();
    EXPECT_EQ(w->game()->status(), "Move: none");
    // This text belongs to the abandoned search, so the new game must drop it and stay at 0 plies.
    library.answerWith("white(1): d4 \n");  // the search's late answer
    EXPECT_EQ(w->game()->recordedPlies(), 0);
    clickMove(w, "e2", "e4");
    EXPECT_EQ(w->game()->recordedPlies(), 2) << "the library answers the new game";
    chooseFile(path);
    messages << answered(action("SubFileMenu2_1"));
    // True keeps the abandoned command from being passed to the library after all.
    return true;
  };
  // Written after the lambda is defined but before the button is pressed, which is when the lambda
  // loads it.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("\tWhite(You)\tBlack\r\n1.\tc4\te5\r\n");
  file.close();
  button(w, kEngineMoves);
  EXPECT_TRUE(stalled);
  EXPECT_EQ(messages, QStringList{"Game loaded!"});
  // The moves loaded inside the held call must survive its return: nothing of the old search may
  // be added to them.
  EXPECT_EQ(w->game()->plies(), (std::vector<std::string>{"c4", "e5"}));
  EXPECT_FALSE(w->game()->thinking());
  // The game goes on with the engine.
  drag(w, "g1", "f3");
  EXPECT_EQ(w->game()->recordedPlies(), 4);
}

TEST_F(OmbleWindowTest, ALevelChosenWhileTheEngineThinksIsRefusedAndNotStored) {
  frmOmbleChess* w = openHandled();
  ASSERT_NE(w, nullptr);
  QString refusal, newGame;
  // Both menu commands are tried from inside the search, while the game still counts as thinking.
  // Unlike in the test before, the window has not given up on the engine, so a new game is refused
  // too.
  library.take = [&](const std::string& command) {
    if (command != "go") return false;
    refusal = answered(action("cs7"));
    newGame = answered(action("SubFileMenu0"));
    // Ends the search with a move, which is the one ply counted at the end.
    library.answerWith("white(1): e4 \n");
    return true;
  };
  button(w, kEngineMoves);
  EXPECT_EQ(refusal, "You can't change the level while Omble Chess is thinking.");
  EXPECT_EQ(newGame, "You can't use that command while Omble Chess is thinking.");
  // openHandled had chosen the first level, so the refused choice must leave both the check mark
  // and the stored value at 0.
  EXPECT_TRUE(action("cs0")->isChecked());
  EXPECT_EQ(shell::GetPackSetting(kOwner, "Settings", "LevelD", -1), 0);
  EXPECT_EQ(w->game()->recordedPlies(), 1);
}

TEST_F(OmbleWindowTest, ClosingWhileTheEngineThinksStopsItBeforeTheWindowGoes) {
  // QPointer turns null when the window is deleted, which lets the test ask whether it still
  // exists.
  QPointer<frmOmbleChess> w = openHandled();
  ASSERT_TRUE(w);
  bool stopped = false;
  library.take = [&](const std::string& command) {
    if (command != "go") return false;
    host.CloseGame();
    // Taken before the answer is given: closing must already have forced the engine once and left
    // the exit pending.
    stopped = library.forced == 1 && shell::gChessExitPending;
    // The search was called from this window, so deleting it now would destroy an object whose
    // methods are still on the stack.
    EXPECT_TRUE(w) << "the window waits for the engine";
    library.answerWith("white(1): e4 \n");
    return true;
  };
  button(w, kEngineMoves);
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(shell::gChessExitPending);
  // A deletion put off with deleteLater waits for the event loop, to which the test does not
  // return; the posted events are therefore delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w) << "gone once the engine let go";
  // The next game opens.
  library.take = nullptr;
  frmOmbleChess* next = open();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->game()->recordedPlies(), 0);
  clickMove(next, "e2", "e4");
  EXPECT_EQ(next->game()->recordedPlies(), 2);
}

// The whole road from the main window: its "Main" menu opens the game, the main window
// follows the board's size, and while the handle is dragged it keeps its corner and hides
// its buttons.
TEST(OmbleMainWindow, OpensFromTheMainMenuAndTheMainWindowFollowsTheHandle) {
  shell_test::ShellSandbox sandbox;
  board::RegisterBoardWindows();
  shell::MainWindowHooks hooks;
  // An empty quit hook keeps the main window from ending the test program.
  hooks.quit = [] {};
  shell::MDIfrmMain main(hooks);
  main.show();
  auto* w = dynamic_cast<frmOmbleChess*>(shell_test::OpenFromMainMenu(main, QStringLiteral("Omble Chess")));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(main.size(), w->size() + QSize(0, 20));
  w->findChild<QAction*>(QStringLiteral("cs0"))->trigger();

  // Remembered before the drag, since the main window must grow from this corner and not be
  // centred anew.
  const QPoint corner = main.pos();
  const QPoint handle = w->resizeHandlePoint();
  // Press, move and release are sent one by one, so that the state between them can be checked.
  QTest::mousePress(w->picBoard(), Qt::LeftButton, {}, handle);
  EXPECT_TRUE(shell::gBoardResizing);
  EXPECT_FALSE(main.titleBar().exitButton().isVisible());
  const QPoint lower = handle + QPoint(0, 90);
  QMouseEvent move(QEvent::MouseMove, QPointF(lower), w->picBoard()->mapToGlobal(QPointF(lower)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w->picBoard(), &move);
  // The scale follows the mouse before the release: 90 / 362 is about 0.249, which makes about
  // 1.499.
  EXPECT_NEAR(w->boardScale(), 1.25 + 90.0 / 362, 1e-9);
  EXPECT_EQ(main.pos(), corner);
  EXPECT_EQ(main.width(), w->width());
  QTest::mouseRelease(w->picBoard(), Qt::LeftButton, {}, lower);
  EXPECT_FALSE(shell::gBoardResizing);
  EXPECT_TRUE(main.titleBar().exitButton().isVisible());
  EXPECT_EQ(main.size(), w->size() + QSize(0, 20));
  // Checked after the release, when the main window has its full size again and the game is placed
  // by it.
  EXPECT_EQ(w->pos(), shell::CenteredGamePos(main.size(), w->size()));

  shell_test::Click(w->picBoard(), w->pointOf(At("e2")));
  shell_test::Click(w->picBoard(), w->pointOf(At("e4")));
  EXPECT_EQ(w->game()->recordedPlies(), 2);
  shell_test::SaveShot(&main, "omble_main_window.png");
  // Closed while the main window, which owns the host, still exists.
  main.host().CloseGame();
}

}  // namespace
}  // namespace omblechess
