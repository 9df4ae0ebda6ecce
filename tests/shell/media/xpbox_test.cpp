/*
 * Drives the message and input boxes as a player would and checks their size, wording, answers and
 * shape. XPBox and InputBoxXP block until the box closes, so a test first queues an action with
 * WhenShown or AnswerNextBox and then makes the call, whose event loop runs that action. Layout
 * tests skip the loop and fill a frmXPbox directly through ShowMsg or ShowInput. The fixture sets
 * the language flag, the sound switch and a sink that counts beeps, all of which are shared by the
 * whole program.
 */
#include "shell/window/globals.h"
#include "shell/media/pack_sounds.h"
#include "shell/media/xpbox.h"
#include "shell/media/xpbox_button.h"
#include "shell/media/xpbox_layout.h"
#include "support/box_answerer.h"
#include "support/unanswered_box_guard.h"
#include "support/window_test.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

namespace shell {

namespace {

// Asks isHidden and not isVisible, because the box itself may not be on screen: isHidden is false
// for a button that would appear along with its box.
QStringList ShownCaptions(const frmXPbox& box) {
  QStringList out;
  for (XPBoxButton* b : box.Buttons())
    if (!b->isHidden()) out << b->Caption();
  return out;
}

// Runs the action on the modal box once it is shown.
void WhenShown(std::function<void(frmXPbox&)> action) {
  // The zero timer fires in the event loop that the blocking call starts, so WhenShown must come
  // before that call. The action is captured by copy since it runs after this function has
  // returned. If another kind of window is active, the assertion fails and leaves only the lambda,
  // without running the action.
  QTimer::singleShot(0, [action] {
    auto* box = qobject_cast<frmXPbox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    action(*box);
  });
}

void Click(XPBoxButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 8)); }

// Counts beeps and plays nothing. The counter belongs to the fixture, so the sink has to be
// replaced before the fixture goes, as TearDown does.
class CountingSink final : public AudioSink {
 public:
  explicit CountingSink(int* beeps) : beeps_(beeps) {}
  bool Play(const QByteArray&) override { return false; }
  bool IsPlaying() const override { return false; }
  void Beep() override { ++*beeps_; }

 private:
  int* beeps_;
};

class XPBoxTest : public ::testing::Test {
 protected:
  // The flag and the sound switch are globals that another test may have changed, so both are set
  // here and not assumed.
  void SetUp() override {
    jeza = 0;
    gSoundOn = true;
    SetPackAudioSink(std::make_unique<CountingSink>(&beeps));
  }
  void TearDown() override {
    jeza = 0;
    SetPackAudioSink(nullptr);
  }
  int beeps = 0;
};

TEST_F(XPBoxTest, BoxesAreSizedByTheirButtonsAndGrowTallerNotWiderWithLongPrompts) {
  const QString longText = QStringLiteral("This text is long enough to wrap over several lines of the prompt, "
                                          "and it goes on a little further still so that it needs a fourth line.");
  struct Case {
    int set;
    int widthTw;
  };
  for (const Case c : {Case{0, 3150}, Case{1, 3150}, Case{2, 3685}}) {
    SCOPED_TRACE(c.set);
    frmXPbox shortBox, longBox;
    shortBox.ShowMsg(QStringLiteral("Level solved!"), QStringLiteral("Title"), c.set);
    // One line of prompt makes 600 + 195 + 500 + 315 = 1610 twips.
    EXPECT_EQ(shortBox.size(), QSize(TwipsToPx(c.widthTw), TwipsToPx(600 + 195 + 500 + 315)));
    longBox.ShowMsg(longText, QStringLiteral("Title"), c.set);
    EXPECT_GE(longBox.PromptLines().size(), 3);
    EXPECT_EQ(longBox.width(), shortBox.width());
    // Each further line adds 195 twips, so three lines make 600 + 585 + 500 + 315 = 2000, while
    // the width stays with the button set.
    EXPECT_EQ(longBox.height(), TwipsToPx(600 + 195 * static_cast<int>(longBox.PromptLines().size()) + 500 + 315));
  }
  frmXPbox input;
  input.ShowInput(QStringLiteral("Your name:"), QStringLiteral("Best score"), 1500, 3000);
  EXPECT_EQ(input.width(), TwipsToPx(5395));
  // The position is given in twips, 15 to a pixel: 1500 becomes 100 and 3000 becomes 200.
  EXPECT_EQ(input.pos(), QPoint(100, 200));
  EXPECT_EQ(input.height(), TwipsToPx(600 + 195 + kInputFieldHeightTw + 570));
}

TEST_F(XPBoxTest, PromptsWrapAtSpacesAndKeepTheirLineBreaks) {
  const QStringList lines = WrapPromptText(QStringLiteral("one two three four five six seven eight nine ten eleven"), 100);
  EXPECT_GT(lines.size(), 2);
  for (const QString& line : lines) EXPECT_FALSE(line.startsWith(QLatin1Char(' ')));
  // The space at a break is dropped, so joining the lines with single spaces must give back the
  // whole text with no word lost or doubled.
  EXPECT_EQ(lines.join(QLatin1Char(' ')), QStringLiteral("one two three four five six seven eight nine ten eleven"));
  // A carriage return with its line feed counts as one break, with no empty line between.
  EXPECT_EQ(WrapPromptText(QStringLiteral("a\nb\r\nc"), 100), (QStringList{"a", "b", "c"}));
  // Eighty letters without a space cannot be wrapped between words, so the word itself has to be
  // cut to stay within 100 pixels.
  for (const QString& piece : WrapPromptText(QString(80, QLatin1Char('W')), 100))
    EXPECT_LE(QFontMetrics(PackButtonFont()).horizontalAdvance(piece), 100);
}

TEST_F(XPBoxTest, CaptionsFollowTheButtonSetAndTheCroatianFlag) {
  struct Case {
    std::int16_t croatian;
    int set;  // -1 the input box
    QStringList captions;
  };
  const Case cases[] = {
      {0, 0, {"OK"}},          {1, 0, {"OK"}},
      {0, 1, {"Yes", "No"}},   {1, 1, {"Da", "Ne"}},
      {1, 2, {"Yes", "No", "Cancel"}},
      {0, -1, {"OK", "Cancel"}}, {1, -1, {"OK", "Odustani"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "jeza " << c.croatian << " set " << c.set);
    jeza = c.croatian;
    frmXPbox box;
    // ShowInput has no button set, so the table marks it with -1.
    if (c.set < 0) box.ShowInput(QStringLiteral("Name:"), QStringLiteral("T"), 0, 0);
    else box.ShowMsg(QStringLiteral("Sure?"), QStringLiteral("T"), c.set);
    EXPECT_EQ(ShownCaptions(box), c.captions);
  }
  frmXPbox ok;
  ok.ShowMsg(QStringLiteral("x"), QStringLiteral("T"), 0);
  const QRect b = ok.Buttons()[0]->geometry();
  // One pixel is allowed because halves are rounded to whole pixels.
  EXPECT_LE(std::abs(b.center().x() - ok.width() / 2), 1);  // OK stands centred
}

TEST_F(XPBoxTest, KeysAndButtonsGiveTheDocumentedAnswers) {
  using Action = std::function<void(frmXPbox&)>;
  // Both helpers return an action that holds its key or index by copy, as it runs later inside the
  // box.
  const auto key = [](Qt::Key k) { return [k](frmXPbox& box) { QTest::keyClick(&box, k); }; };
  const auto button = [](int i) { return [i](frmXPbox& box) { Click(box.Buttons()[i]); }; };
  struct Case {
    const char* what;
    int set;
    Action action;
    int answer;
  };
  // OK and Yes answer 6, No answers 7 and Cancel answers 2, while closing the box answers 0. Esc
  // in a box with only OK also gives 7, so a caller can tell it from Enter.
  const Case cases[] = {
      {"OK Enter", 0, key(Qt::Key_Return), 6},
      {"OK Esc", 0, key(Qt::Key_Escape), 7},
      {"OK click", 0, button(0), 6},
      {"Yes click", 1, button(0), 6},
      {"No click", 1, button(1), 7},
      {"Yes/No ignores keys", 1, [](frmXPbox& box) { QTest::keyClick(&box, Qt::Key_Escape);
                                                     QTest::keyClick(&box, Qt::Key_Return);
                                                     // The keys must leave the box open, so a click is
                                                     // needed to end its event loop.
                                                     Click(box.Buttons()[1]); }, 7},
      {"YNC Enter", 2, key(Qt::Key_Enter), 6},
      {"YNC Esc answers Cancel", 2, key(Qt::Key_Escape), 2},
      {"YNC No", 2, button(1), 7},
      {"YNC Cancel", 2, button(2), 2},
      {"closed without answer", 2, [](frmXPbox& box) { box.close(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WhenShown(c.action);
    EXPECT_EQ(XPBox(QStringLiteral("Question"), QStringLiteral("Title"), c.set), c.answer);
  }
  // One beep for each box shown, whichever way it was closed. With the sound off, the box below
  // must leave the count as it is.
  EXPECT_EQ(beeps, static_cast<int>(std::size(cases)));
  gSoundOn = false;
  WhenShown(key(Qt::Key_Return));
  XPBox(QStringLiteral("Quiet"), QStringLiteral("Title"), 0);
  EXPECT_EQ(beeps, static_cast<int>(std::size(cases)));
}

TEST_F(XPBoxTest, TheInputBoxTakesTwelveCharactersAndEscGivesEmptyText) {
  const auto typeThen = [](Qt::Key key) {
    return [key](frmXPbox& box) {
      // The field must have the focus as soon as the box appears, so that a player can type
      // without clicking first.
      ASSERT_EQ(box.focusWidget(), box.InputField());
      // Fifteen letters are typed and the field keeps the first twelve, up to the l.
      QTest::keyClicks(box.InputField(), QStringLiteral("Abcdefghijklmno"));
      QTest::keyClick(box.InputField(), key);
    };
  };
  WhenShown(typeThen(Qt::Key_Return));
  EXPECT_EQ(InputBoxXP(QStringLiteral("Your name:"), QStringLiteral("T"), 0, 0), QStringLiteral("Abcdefghijkl"));
  WhenShown(typeThen(Qt::Key_Escape));
  EXPECT_EQ(InputBoxXP(QStringLiteral("Your name:"), QStringLiteral("T"), 0, 0), QString());
  WhenShown([](frmXPbox& box) {
    QTest::keyClicks(box.InputField(), QStringLiteral("Ana"));
    // Button 1 is Cancel, which drops the typed text just as Esc does. Button 0, used in the next
    // box, is OK and returns it.
    Click(box.Buttons()[1]);
  });
  EXPECT_EQ(InputBoxXP(QStringLiteral("Your name:"), QStringLiteral("T"), 0, 0), QString());
  WhenShown([](frmXPbox& box) {
    EXPECT_TRUE(box.InputField()->text().isEmpty());  // every box starts afresh
    QTest::keyClicks(box.InputField(), QStringLiteral("Ana"));
    Click(box.Buttons()[0]);
  });
  EXPECT_EQ(InputBoxXP(QStringLiteral("Your name:"), QStringLiteral("T"), 0, 0), QStringLiteral("Ana"));
  EXPECT_EQ(beeps, 0);  // the input box comes up without a beep
}

TEST_F(XPBoxTest, GameMessagesAreTitledWithTheOpenGame) {
  gCurGameTitle = QStringLiteral("Mahjong");
  // Mahjong's place in the table when an earlier test built it, else any place of an empty table.
  const int position = shell_test::PositionOfTitle(QStringLiteral("Mahjong"));
  // Any position serves when the table has no Mahjong, as the title then comes from gCurGameTitle.
  gCurPos = position >= 0 ? position : 40;
  QString seen;
  // Capturing a local by reference works here because ShowGameMsg returns only after the box has
  // closed, while the local still exists.
  WhenShown([&seen](frmXPbox& box) {
    seen = box.windowTitle();
    QTest::keyClick(&box, Qt::Key_Return);
  });
  ShowGameMsg(QStringLiteral("No more moves!"));
  EXPECT_EQ(seen, CurrentGameTitle());
  EXPECT_EQ(seen, QStringLiteral("Mahjong"));
  // The open game is global, so it is cleared for the tests that follow.
  gCurGameTitle.clear();
  gCurPos = kNoGame;
}

TEST(XPBoxShapeTest, RoundedCornersAndTheTopRowAreOutsideTheWindow) {
  // For this size, row 1 is inside from x = 7 to 203 and the bottom row, 106, from x = 8 to 201.
  // The corners are not mirror images of each other, so each edge has its own pair of points, one
  // just inside and one just outside.
  const int w = 210, h = 107;
  const QRegion r = BoxShapeRegion(w, h);
  struct Case {
    int x, y;
    bool inside;
  };
  const Case cases[] = {
      {10, 0, false},      {6, 1, false},      {7, 1, true},      {w - 7, 1, true},   {w - 6, 1, false},
      {0, 7, false},       {1, 7, true},       {0, 8, true},      {w - 1, 8, true},   {w - 1, h - 9, true},
      {0, h - 8, false},   {w - 1, h - 8, false}, {7, h - 1, false}, {8, h - 1, true}, {w - 9, h - 1, true},
      {w - 8, h - 1, false}, {w / 2, h / 2, true},
  };
  for (const Case& c : cases) EXPECT_EQ(r.contains(QPoint(c.x, c.y)), c.inside) << c.x << "," << c.y;
}

// Each kind of box on a desktop-like background, for looking at.
TEST_F(XPBoxTest, PicturesOfEachBox) {
  const QByteArray dir = qgetenv("QUENDARA_SHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set QUENDARA_SHOT_DIR to save the pictures";
  struct Shot {
    const char* file;
    int set;
    std::int16_t croatian;
    const char* text;
  };
  const Shot shots[] = {
      {"xpbox_ok", 0, 0, "No more moves! But you can still undo moves, or retry the same level."},
      {"xpbox_yesno", 1, 0, "Do you want to start a new game?"},
      {"xpbox_yesno_hr", 1, 1, "Želite li novu igru?"},
      {"xpbox_yesnocancel", 2, 0, "Save the game before you leave?"},
      {"xpbox_input", -1, 0, "Enter your name for the list of best results:"},
  };
  for (const Shot& s : shots) {
    jeza = s.croatian;
    frmXPbox box;
    // The box is filled directly and then shown without a modal loop, so the code below can go on
    // and take its picture.
    if (s.set < 0) box.ShowInput(QString::fromUtf8(s.text), QStringLiteral("Best score"), 0, 0);
    else box.ShowMsg(QString::fromUtf8(s.text), QStringLiteral("Mahjong"), s.set);
    box.show();
    if (s.set == 0) QTest::mouseMove(box.Buttons()[0], QPoint(20, 8));  // the hovered face
    if (s.set < 0) QTest::keyClicks(box.InputField(), QStringLiteral("Ana"));
    // Lets the hover and the typed text be handled and painted before the box is grabbed.
    QApplication::processEvents();
    QImage shot(box.width() + 40, box.height() + 40, QImage::Format_RGB32);
    shot.fill(QColor(58, 110, 165));
    QPainter p(&shot);
    // The grab is a full rectangle, so the clip keeps its corners from covering the background.
    // The mask is moved by the same 20 pixels as the box.
    p.setClipRegion(box.mask().translated(20, 20));
    p.drawPixmap(20, 20, box.grab());
    p.end();
    shot.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(s.file) + QStringLiteral(".png"));
  }
}

// A box that nobody answers fails the test that showed it, names its prompt, and closes with
// no answer instead of waiting for ever.
std::int32_t gUnansweredAnswer = -1;

TEST_F(XPBoxTest, ABoxNobodyAnswersFailsTheTestAndClosesInsteadOfWaiting) {
  const int limit = shell_test::UnansweredBoxLimit();
  // The limit is shortened so that the test does not wait out the usual time, and is put back
  // below for the tests that follow.
  shell_test::SetUnansweredBoxLimit(50);
  // The macro catches the failure the guard reports, so this test passes only if there is exactly
  // one and it names the prompt.
  EXPECT_NONFATAL_FAILURE(gUnansweredAnswer = XPBox(QStringLiteral("Nobody reads this."), QStringLiteral("Title"), 1),
                          "a message box that nobody answered: \"Nobody reads this.\"");
  shell_test::SetUnansweredBoxLimit(limit);
  EXPECT_EQ(gUnansweredAnswer, kBoxNoAnswer);
  // One that is answered fails nothing.
  shell_test::AnswerNextBox(kBoxNo);
  // This call stands outside the macro, so a failure reported by the guard would now fail the
  // test.
  EXPECT_EQ(XPBox(QStringLiteral("Answered."), QStringLiteral("Title"), 1), kBoxNo);
}

// An answerer whose box never came ends with its test, so that the box of the next test is
// answered by that test's own answerer, as it asked.
TEST_F(XPBoxTest, AnAnswererWhoseBoxNeverCameEndsWithItsTest) {
  const auto stale = shell_test::AnswerNextBox(kBoxOk);
  // Calls the listener by hand, as though the test that queued the first answerer had just ended.
  // Were that answerer still waiting, it could take the box below and press OK.
  shell_test::BoxAnswererListener().OnTestEnd(*::testing::UnitTest::GetInstance()->current_test_info());
  const auto own = shell_test::AnswerNextBox(kBoxNo);
  EXPECT_EQ(XPBox(QStringLiteral("Whose answer?"), QStringLiteral("Title"), 1), kBoxNo);
  EXPECT_EQ(*own, QStringLiteral("Whose answer?"));
  // The first answerer saw no box, so the text it shares with the test must still be empty.
  EXPECT_TRUE(stale->isEmpty()) << stale->toStdString();
}

}  // namespace

}  // namespace shell
