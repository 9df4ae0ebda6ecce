// The Micro Mastermind window as a player uses it: typing guesses (only 1 to 6 get in), a won
// and a lost game, and text pasted, dropped or composed into a guess box.
#include "games/yamb/micromm/micromm_window.h"
#include "games/yamb/yamb_windows.h"
#include "shell/main/main_window.h"
#include "shell/window/caption_status.h"
#include "support/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace micromm {

namespace {

class MicroMMWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    yamb::RegisterYambWindows();
    // Qt reports a child as visible only when the windows around it are shown, and the tests check
    // visibility and focus.
    main.show();
    window = open<frmMicroMM>(QStringLiteral("Micro Mastermind"));
    ASSERT_NE(window, nullptr);
    // Used for the games started from here on. Opening has already started one with a code of its
    // own, which the next line replaces.
    window->setRandom(&random);
    window->game().setCodeForTests("6543");
  }
  // The keys are sent straight to the row's box, whether or not it has the focus, and pass its key
  // filter one by one.
  void type(int row, const char* keys) {
    QTest::keyClicks(window->txtNumber(row), QString::fromLatin1(keys));
  }
  void ok() { shell_test::Click(child<QWidget>("cmdOK"), {10, 10}); }
  void guess(int row, const char* keys) {
    type(row, keys);
    ok();
  }

  frmMicroMM* window = nullptr;
  shell::RandomSource random{7};
};

TEST_F(MicroMMWindowTest, OnlyTheDigitsOneToSixAreTypedAndAShortGuessIsIgnored) {
  EXPECT_EQ(child<QLineEdit>("txtSolution")->text(), "????");
  EXPECT_TRUE(window->txtNumber(0)->isVisible());
  EXPECT_FALSE(window->txtNumber(1)->isVisible());
  // Refused keys are dropped singly and typing goes on after them, so the 6 at the end still gets
  // in. Pasted text is treated differently: it ends at its first bad character.
  type(0, "07a8 9-6");
  EXPECT_EQ(window->txtNumber(0)->text(), "6");
  // This makes 654, one digit short of a guess.
  type(0, "54");
  sounds->played.clear();
  ok();
  EXPECT_TRUE(sounds->played.empty());
  EXPECT_EQ(window->game().peg(0), Peg::Unscored);
  EXPECT_FALSE(window->txtNumber(1)->isVisible());
  type(0, "31");  // the fifth digit does not fit
  EXPECT_EQ(window->txtNumber(0)->text(), "6543");
}

TEST_F(MicroMMWindowTest, TheFirstGuessBoxHasTheKeysFromTheStartAndAfterNewGame) {
  // The second pass starts with the 12 of the first still in the box, so it also shows that New
  // Game empties it; otherwise the text would be 1212.
  for (const bool newGame : {false, true}) {
    SCOPED_TRACE(newGame);
    if (newGame) action("newg")->trigger();
    EXPECT_EQ(QApplication::focusWidget(), window->txtNumber(0));
    // Sent to whichever widget has the focus, as a player's keys would be, and not to the box by
    // name.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    EXPECT_EQ(window->txtNumber(0)->text(), "12") << "typed without a click into the box";
  }
}

TEST_F(MicroMMWindowTest, AWonGame) {
  // The code backwards: all four digits occur and none is in place, hence four white pegs below.
  guess(0, "3456");
  EXPECT_FALSE(window->txtNumber(0)->isEnabled());
  EXPECT_TRUE(window->txtNumber(1)->isVisible());
  EXPECT_TRUE(window->txtNumber(1)->hasFocus());
  for (int j = 0; j < 4; ++j) EXPECT_EQ(window->game().peg(j), Peg::White);
  shell_test::SaveShot(window, "micromm_playing.png");
  guess(1, "6543");
  EXPECT_EQ(child<QLineEdit>("txtSolution")->text(), "6543");
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(sounds->played.back(), shell::SND_OVATION);
  EXPECT_FALSE(window->txtNumber(2)->isVisible());
  shell_test::SaveShot(window, "micromm_won.png");
}

TEST_F(MicroMMWindowTest, ALostGameShowsTheCodeAndTheNextOkStartsAnew) {
  // None of these is 6543, so each guess uses up one row. The last one shares its digits with the
  // code, to give the last row pegs of both colours.
  const char* misses[kRowCount] = {"1111", "2222", "3333", "4444", "5555", "6666", "1234", "6345"};
  for (int row = 0; row < kRowCount; ++row) guess(row, misses[row]);
  EXPECT_EQ(child<QLineEdit>("txtSolution")->text(), "6543");
  EXPECT_EQ(status(), ":-(");
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  const Peg lastRow[] = {Peg::Black, Peg::Black, Peg::White, Peg::White};  // 6345: 6 and 4 in place
  // Each row has four pegs, so row 7 owns pegs 28 to 31.
  for (int j = 0; j < 4; ++j) EXPECT_EQ(window->game().peg(4 * 7 + j), lastRow[j]);
  shell_test::SaveShot(window, "micromm_lost.png");
  // The lost game is over, so this OK scores nothing: it hides the code, clears the caption and
  // opens row 0 again.
  ok();
  EXPECT_EQ(child<QLineEdit>("txtSolution")->text(), "????");
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(window->txtNumber(0)->text().isEmpty());
  EXPECT_TRUE(window->txtNumber(0)->isEnabled());
  EXPECT_FALSE(window->txtNumber(7)->isVisible());
}

TEST_F(MicroMMWindowTest, NewGameInTheMiddleStartsAFreshGame) {
  // Moves the game to row 1, so there is something for New Game to take back.
  guess(0, "1111");
  window->game().setCodeForTests("6543");
  action("newg")->trigger();
  EXPECT_EQ(window->game().row(), 0);
  EXPECT_TRUE(window->txtNumber(0)->text().isEmpty());
  EXPECT_TRUE(window->txtNumber(0)->isEnabled());
  EXPECT_FALSE(window->txtNumber(1)->isVisible());
  EXPECT_EQ(window->game().peg(0), Peg::Unscored);
}

TEST_F(MicroMMWindowTest, NewGameDuringTheWinningSoundsKeepsTheNewGameClear) {
  // The guess wins, and New Game is triggered while the window is still busy with the winning
  // sounds. Here it is accepted, so when the interrupted win resumes it must not put its smiley or
  // the solved code over the new game.
  const bool tried = shell_test::TryWhileBusy([this] { return window->isBusy(); },
                                              [this] { action("newg")->trigger(); }, [this] { guess(0, "6543"); });
  // If the window was never caught busy, the checks below would say nothing about the
  // interruption.
  ASSERT_TRUE(tried);
  EXPECT_EQ(status(), "");
  EXPECT_EQ(child<QLineEdit>("txtSolution")->text(), "????");
  EXPECT_TRUE(window->txtNumber(0)->isEnabled());
  EXPECT_TRUE(window->txtNumber(0)->text().isEmpty());
}

// Text that comes past the key filter is cut to the start a guess may hold.
TEST_F(MicroMMWindowTest, PastedDroppedAndComposedTextKeepsAValidStart) {
  QLineEdit* box = window->txtNumber(0);
  struct Case {
    QString text;
    QString kept;
  };
  // The expected texts follow the same rule as GuessPrefix: cut at the first bad character and
  // after four digits.
  const Case cases[] = {{"12a3456", "12"}, {"7777", ""}, {QString(100, '3'), "3333"}, {"6152", "6152"}};
  for (const Case& c : cases) {
    box->clear();
    QApplication::clipboard()->setText(c.text);
    // Pasting inserts the whole text at once without a key press for each character, so the key
    // filter never sees it.
    box->paste();
    EXPECT_EQ(box->text(), c.kept) << "paste " << c.text.toStdString();
    box->clear();
    QMimeData dropped;
    dropped.setText(c.text);
    // Qt offers a drag to a widget with an enter event before the drop, so the two are sent in
    // that order.
    QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    EXPECT_EQ(box->text(), c.kept) << "drop " << c.text.toStdString();
    box->clear();
    QInputMethodEvent composed;
    // A commit string is how an input method delivers finished text, again without ordinary key
    // presses.
    composed.setCommitString(c.text);
    QApplication::sendEvent(box, &composed);
    EXPECT_EQ(box->text(), c.kept) << "composed " << c.text.toStdString();
  }
}

class MicroMMMainMenuTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { yamb::RegisterYambWindows(); }
};

TEST_F(MicroMMMainMenuTest, OpensFromTheMainMenuAndAWinShowsInTheCaption) {
  auto* w = openFromMainMenu<frmMicroMM>(QStringLiteral("Micro Mastermind"));
  ASSERT_NE(w, nullptr);
  // The code is left as the game drew it and read back, so that a single guess wins.
  const std::string code = w->game().code();
  QTest::keyClicks(w->txtNumber(0), QString::fromStdString(code));
  shell_test::Click(w->findChild<QWidget*>(QStringLiteral("cmdOK")), {10, 10});
  EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("txtSolution"))->text().toStdString(), code);
  // The win reaches the shared caption as a smiley of its own kind, not only as text.
  EXPECT_EQ(shell::CaptionModel::instance().line().smiley, shell::CaptionSmiley::kHappy);
  shell_test::SaveShot(main.get(), "micromm_main_window.png");
}

}  // namespace

}  // namespace micromm
