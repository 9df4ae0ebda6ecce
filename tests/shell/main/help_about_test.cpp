/*
 * Checks the one window that shows either the open game's help or the pack's "About" text. mnuHelp
 * and mnuAbout set gAboutTitle and gAboutText and open the window over the main one, or refill it
 * if it is already open; mnuCopyCB copies these two texts, but only while the window is open.
 * After a close HelpWindow() is null at once, while the widget itself goes with a deferred delete
 * that the tests deliver themselves. HelpBoxGeometry works out the window's place from the main
 * window's frame.
 */
#include "shell/window/game_host.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "shell/main/help_about.h"
#include "shell/media/skinable_button.h"
#include "shell/main/title_bar.h"
#include "support/shell_state.h"
#include "support/window_test.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace shell {

namespace {

using shell_test::PositionOfTitle;

// No event loop runs here to carry out a deleteLater, so the posted deletes are delivered by hand,
// for every object that has one.
void ReleaseDeleted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class HelpAboutTest : public ::testing::Test {
 protected:
  HelpAboutTest() {
    // Without a system frame pos() and geometry() agree, so the offsets expected below hold
    // exactly.
    main_.setWindowFlags(Qt::FramelessWindowHint);  // as the main window
    main_.setGeometry(120, 80, 640, 480);
  }
  ~HelpAboutTest() override {
    // The window is closed and deleted while main_ and sandbox_ still exist, as the members are
    // destroyed only after this body.
    CloseHelpWindow();
    ReleaseDeleted();
    gScreenMode = 0;
    gTitleDragging = false;
  }
  // Needs an open window: HelpWindow() is null before the first opening and after each close.
  frmAbout& window() { return *HelpWindow(); }
  QColor textColour() { return window().lblHelp().palette().color(QPalette::WindowText); }

  shell_test::ShellSandbox sandbox_;
  QWidget main_;
};

TEST_F(HelpAboutTest, HelpShowsTheOpenGamesTextOrTheWordsForNoneBesideTheMainWindow) {
  struct Case {
    const char* helpText;
    const char* shown;
  };
  // A help text of "#" means that the game has none. The second case runs with the window still
  // open and so also covers refilling it.
  for (const Case& c : {Case{"#", kNoHelpText}, Case{"Match the pairs of free tiles.", "Match the pairs of free tiles."}}) {
    gCurPos = PositionOfTitle("Mahjong");
    gHelpText = c.helpText;
    mnuHelp(&main_);
    ASSERT_TRUE(HelpWindow());
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(gAboutTitle, "Quendara - Mahjong - Help");
    EXPECT_EQ(gAboutText, c.shown);
    // The words for a missing text are written back into gHelpText as well, not just into the
    // window.
    EXPECT_EQ(gHelpText, c.shown);
    EXPECT_EQ(window().lblHelp().text(), c.shown);
    EXPECT_EQ(textColour(), QColor(Qt::black));
    // The box stands 400 twips in from the corner; at 15 twips to the pixel that is 26.67, rounded
    // to 27.
    EXPECT_EQ(window().pos(), main_.pos() + QPoint(27, 27));
    EXPECT_EQ(window().size(), QSize(411, 424));
  }
  shell_test::SaveShot(&window(), "help_window.png");
}

// The box first moves towards the frame's top left corner, then shrinks. For the frame at 100, 50
// of 508 by 361 it would start at 77 and end at 501, 90 below the frame's 411. It moves up to 70,
// just under the 20-pixel title bar, and is cut to 411 - 70 = 341. It never gets smaller than 200
// by 120, even where that reaches out of the frame, as in the last case.
TEST(HelpBoxGeometry, StandsWhereItFitsElseMovesAndShrinksIntoTheFrameBelowItsTitleBar) {
  struct Case {
    const char* what;
    QRect frame, box;
  } cases[] = {
      {"room enough: 400 twips in", {120, 80, 640, 480}, {147, 107, 411, 424}},
      {"a full-screen stage", {320, 40, 1280, 720}, {347, 67, 411, 424}},
      {"the drop games: too low by 90 pixels", {100, 50, 508, 361}, {127, 70, 411, 341}},
      {"too narrow", {0, 0, 300, 700}, {0, 27, 300, 424}},
      {"touching the right edge", {0, 0, 430, 600}, {19, 27, 411, 424}},
      {"smaller than a readable box", {10, 10, 150, 100}, {10, 30, 200, 120}},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpBoxGeometry(c.frame), c.box) << c.what;
}

TEST_F(HelpAboutTest, OverASmallGameTheBoxStaysInsideTheMainWindowAndScrollsItsText) {
  main_.setGeometry(100, 50, 508, 361);  // around the drop games
  gCurPos = PositionOfTitle("Tandry");
  // Forty repeats make the text far longer than the box, so the scroll bar must have a range.
  gHelpText = QString("A long help text that needs more lines than the small box holds. ").repeated(40);
  mnuHelp(&main_);
  ASSERT_TRUE(HelpWindow());
  EXPECT_TRUE(main_.geometry().contains(window().geometry())) << window().geometry().y();
  EXPECT_EQ(window().geometry(), QRect(127, 70, 411, 341));
  QCoreApplication::processEvents();  // lays the text out
  const QScrollArea& area = window().textArea();
  EXPECT_LE(area.geometry().bottom(), window().cmdHelp().y());
  // bottomRight() is the last pixel inside a rectangle, hence the extra 1: the button keeps 6
  // pixels from the right edge and 5 from the bottom.
  EXPECT_EQ(window().cmdHelp().geometry().bottomRight(), QPoint(411 - 6 - 1, 341 - 5 - 1));
  EXPECT_GT(area.verticalScrollBar()->maximum(), 0) << "the rest of the text is a scroll away";
  shell_test::SaveShot(&window(), "help_window_small.png");

  main_.setGeometry(120, 80, 640, 480);  // a larger game: the box as designed again
  // The open window is reused, not built anew: area was taken before this call and is read again
  // after it.
  mnuAbout(&main_);
  EXPECT_EQ(window().geometry(), QRect(147, 107, 411, 424));
  EXPECT_EQ(area.verticalScrollBar()->value(), 0);
}

TEST_F(HelpAboutTest, OpeningAnotherGameClosesTheWindowAndTheNextHelpShowsTheNewGame) {
  GameHostHooks hooks;
  // The host knows the help window only through this hook, so without it a change of game would
  // leave the old text standing.
  hooks.closeHelpWindow = CloseHelpWindow;
  GameHost host(&main_, hooks);
  host.OpenGame(PositionOfTitle("Mahjong"));
  gHelpText = "Mahjong's rules.";
  mnuHelp(&main_);
  // The QPointer turns null when the widget is really deleted, which is later than HelpWindow()
  // turning null.
  QPointer<frmAbout> first = HelpWindow();
  ASSERT_TRUE(first);

  host.OpenGame(PositionOfTitle("Tetris"));
  EXPECT_EQ(HelpWindow(), nullptr);
  ReleaseDeleted();
  EXPECT_TRUE(first.isNull());

  mnuHelp(&main_);  // the stand-in window of Tetris has no long description
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(gAboutTitle, "Quendara - Tetris - Help");
  EXPECT_EQ(window().lblHelp().text(), kNoHelpText);

  host.OpenGame(gCurPos);  // reopening the same game leaves the window open
  EXPECT_NE(HelpWindow(), nullptr);
}

TEST_F(HelpAboutTest, AboutShowsThePacksTextInBlueAndCopiesItUnderItsTitle) {
  gCurPos = PositionOfTitle("Mahjong");
  mnuAbout(&main_);
  EXPECT_EQ(gAboutTitle, "About Quendara v24.21 - year 2021");
  EXPECT_TRUE(gAboutText.startsWith("   Welcome to Quendara,\r\n  Quendara is a collection of numerous (in this "
                                    "version 147 logic and 4 arcade) games under one window."));
  EXPECT_TRUE(AboutText().endsWith("under the 'Main' submenu.\r\nGood luck. Have fun."));
  // After the pack's own text, what it is made from: the word list's notice, whole, as it came.
  EXPECT_EQ(gAboutText, AboutText() + "\r\n\r\n" + MadeFromText());
  QFile notice(QUENDARA_SOURCE_DIR "/data/words/COPYING");
  ASSERT_TRUE(notice.open(QIODevice::ReadOnly));
  // The notice is brought into the form the window's text uses: trimmed at both ends and with \r\n
  // for each line break.
  const QString noticeText = QString::fromUtf8(notice.readAll()).trimmed().replace("\n", "\r\n");
  EXPECT_TRUE(MadeFromText().endsWith("\r\n\r\n" + noticeText));
  EXPECT_TRUE(noticeText.contains("Copyright 2000-2011 by Kevin Atkinson"));
  EXPECT_TRUE(noticeText.contains("this permission notice appear in\r\n  supporting documentation"));
  // The label gets the text without \r, while gAboutText and the clipboard keep the full \r\n.
  EXPECT_EQ(window().lblHelp().text(), QString(gAboutText).remove('\r'));
  EXPECT_EQ(textColour(), QColor(0, 0, 255));
  // The pack's text stands in its area, which keeps clear of the OK button, without scrolling;
  // the notice after it scrolls into view.
  const QLabel& label = window().lblHelp();
  const QScrollArea& area = window().textArea();
  EXPECT_LE(area.geometry().bottom(), window().cmdHelp().y());
  // The window's label holds both texts, so the pack's own is measured in a label of its own, with
  // the same font and wrapping and at the width of the viewport.
  QLabel packText(QString(AboutText()).remove('\r'));
  packText.setFont(label.font());
  packText.setWordWrap(label.wordWrap());
  EXPECT_LE(packText.heightForWidth(area.viewport()->width()), area.viewport()->height());
  EXPECT_GT(label.heightForWidth(area.viewport()->width()), area.viewport()->height());
  EXPECT_TRUE(area.verticalScrollBar()->isVisible() || area.verticalScrollBar()->maximum() > 0);
  shell_test::SaveShot(&window(), "about_window.png");

  mnuCopyCB();
  ASSERT_EQ(sandbox_.messages.size(), 1);
  EXPECT_EQ(sandbox_.messages[0], "Copy to clipboard successful! Now you can paste that text to translator or editor "
                                  "software for example.");
  // The clipboard gets the title, three line breaks and then the text.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "About Quendara v24.21 - year 2021\r\n\r\n\r\n" + gAboutText);

  // "Help" in the open window replaces title, text and colour.
  gHelpText = "Short help.";
  mnuHelp(&main_);
  EXPECT_EQ(window().lblHelp().text(), "Short help.");
  // The colour has to be set back as well, since "About" left the label blue.
  EXPECT_EQ(textColour(), QColor(Qt::black));
  mnuCopyCB();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Quendara - Mahjong - Help\r\n\r\n\r\nShort help.");
}

TEST_F(HelpAboutTest, OkAndTheCloseButtonCloseTheWindowAfterWhichCopyingFailsAndKeepsTheClipboard) {
  const QString failure = "Copy to clipboard failed! First you have to open one of 'Help' or 'About' windows.";
  QGuiApplication::clipboard()->setText("kept");
  // The three copies that must fail come before the first opening, after OK and after the close
  // button. Each gives the same message and leaves "kept" on the clipboard.
  mnuCopyCB();  // never opened
  mnuAbout(&main_);
  QTest::mouseClick(&window().cmdHelp(), Qt::LeftButton);
  EXPECT_EQ(HelpWindow(), nullptr);
  mnuCopyCB();

  mnuAbout(&main_);
  DrawnTitleBar& bar = window().picTitle();
  EXPECT_FALSE(bar.minButton().isVisible());
  // The click goes to the bar, not to the button: the bar takes the presses and compares their
  // position with the button's rectangle.
  QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.exitButton().geometry().center());
  EXPECT_EQ(HelpWindow(), nullptr);
  mnuCopyCB();

  EXPECT_EQ(sandbox_.messages, QStringList({failure, failure, failure}));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST_F(HelpAboutTest, TheTitleBarStartsADragInEveryScreenMode) {
  // One windowed mode and one full-screen mode. The point at 150, 10 lies on the free part of the
  // bar, so the press starts a drag and the release ends it without closing the window.
  for (const int mode : {0, 5}) {
    gScreenMode = static_cast<std::int16_t>(mode);
    mnuAbout(&main_);
    DrawnTitleBar& bar = window().picTitle();
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_TRUE(gTitleDragging) << mode;
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_FALSE(gTitleDragging) << mode;
    EXPECT_NE(HelpWindow(), nullptr);
  }
}

}  // namespace

}  // namespace shell
