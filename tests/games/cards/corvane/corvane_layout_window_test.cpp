// The card window at its five sizes on screens of every kind, its controls in their scaled
// places, the chat window at its right edge, the four-player seat compass, and the
// backgrounds chosen from the menu (with the pictures of every background at sizes 0, 2, 4).
#include "games/cards/cards_windows.h"
#include "games/cards/corvane/corvane_layout.h"
#include "games/cards/corvane/corvane_window.h"
#include "games/cards/corvane/corvane_window_settings.h"
#include "corvane_window_title.h"
#include "shell/media/file_dialog.h"
#include "shell/media/xpbox.h"
#include "shell/window/globals.h"
#include "support/fake_card_network.h"
#include "support/recording_net_sides.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <functional>

namespace {

using corvane::frmCorvane;
using corvane::kChatHeight;
using corvane::kChatWidth;
using corvane::WindowExtent;

using corvane_test::kTitle;

// Runs the step and closes every message box it shows meanwhile; their texts, in order.
QStringList BoxesDuring(const std::function<void()>& step) {
  // The list outlives the timer declared after it, so the lambda's reference to it stays valid for
  // as long as the timer can fire.
  QStringList texts;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&texts] {
    // The cast skips any other modal widget, so a file dialog, say, is neither recorded nor closed
    // here.
    if (auto* box = qobject_cast<shell::frmXPbox*>(QApplication::activeModalWidget())) {
      // The prompt's lines are joined and runs of white space collapsed, so the expected texts
      // need not know where a box breaks its lines.
      texts << box->PromptLines().join(' ').simplified();
      box->done(0);
    }
  });
  // The timer must be running before the step: a modal box blocks the step in its own event loop,
  // and only a timer served by that loop can close it. A step that shows several boxes in turn has
  // each one closed on a later tick.
  poll.start(5);
  step();
  return texts;
}

// Fixture for the layout tests: it opens the card window inside the main window, fakes the screen
// through the shell's globals, and looks up controls and menu items by name. The lookups
// dereference what they find, so a wrong name crashes instead of failing an expectation.
class CorvaneLayoutWindowTest : public shell_test::GameWindowTest {
 protected:
  CorvaneLayoutWindowTest() { cards::RegisterCardsWindows(); }
  ~CorvaneLayoutWindowTest() override {
    // The game is closed first, while the globals still describe the screen it ran on. The globals
    // outlive the test, so they are then zeroed and no later test inherits this one's screen.
    host.CloseGame();
    setScreen(0, 0, 0);
  }

  // Returns null when the window does not open, so callers assert the result before using it.
  frmCorvane* openCards() {
    frmCorvane* w = open<frmCorvane>(kTitle);
    if (w) w->pace = 0;
    main.show();
    return w;
  }
  // The globals hold fifteen units to the pixel: a screen of 800 x 600 is stored as 12000 x 9000.
  // The mode is stored unscaled.
  static void setScreen(int width, int height, int mode) {
    shell::gScreenW = width * 15;
    shell::gScreenH = height * 15;
    shell::gScreenMode = static_cast<std::int16_t>(mode);
  }
  // Triggers a menu item; the texts of the message boxes it showed.
  QStringList trigger(const char* item) {
    return BoxesDuring([this, item] { action(item)->trigger(); });
  }
  QPoint at(const char* name) const { return child<QWidget>(name)->pos(); }
  // Asks for the control's own hidden flag, not for its visibility on the screen, so the answer
  // does not depend on whether its parents are shown.
  bool shown(const char* name) const { return !child<QWidget>(name)->isHidden(); }
};

TEST_F(CorvaneLayoutWindowTest, ASizeTheScreenOrTheScreenModeCannotHoldIsLoweredSavedAndSaidSo) {
  const QString tooSmall = QStringLiteral("Screen resolution is too small for chosen window size!");
  const QString variableOnly = QStringLiteral("Very large and extra large window only in variable window size, submenu 'Common'.");
  // One choice from the menu: the screen and its mode, the size asked for, the size that must
  // result, and the text of the single box expected. An empty message means that no box may
  // appear.
  struct Case {
    int width, height, mode;
    int chosen, applied;
    QString message;
  };
  // Two limits are told apart. 800 x 600 lowers size 2 to 1 for lack of room, while 1280 x 1024
  // has room for size 4 in mode 1 and yet lowers it to 2 in mode 2, with the other message.
  const Case cases[] = {
      {800, 600, 0, 2, 1, tooSmall},    {1024, 720, 0, 2, 2, {}},          {1024, 720, 1, 3, 2, tooSmall},
      {1280, 1024, 2, 4, 2, variableOnly}, {1280, 1024, 5, 3, 2, variableOnly}, {1280, 1024, 1, 4, 4, {}},
      {640, 480, 3, 1, 1, {}},
  };
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1x%2 mode %3 size %4").arg(c.width).arg(c.height).arg(c.mode).arg(c.chosen).toStdString());
    // All cases share one window, so each starts from the size the last one left. The screen has
    // to be set before the menu item is triggered.
    setScreen(c.width, c.height, c.mode);
    EXPECT_EQ(trigger(QStringLiteral("rezol%1").arg(c.chosen).toLatin1().constData()),
              c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    EXPECT_EQ(w->WindowSize, c.applied);
    // The tick must stand at the size applied, which differs from the item just clicked whenever
    // the size was lowered.
    EXPECT_TRUE(action(QStringLiteral("rezol%1").arg(c.applied).toLatin1().constData())->isChecked());
    EXPECT_EQ(QSize(w->width(), w->height()), QSize(WindowExtent(c.applied).width, WindowExtent(c.applied).height));
    // The default of -1 matches no size, so a setting that was never written fails here.
    EXPECT_EQ(corvane::GetIntSetting(QStringLiteral("ResolutionP4"), -1), c.applied) << "the size applied is saved";
  }
  // A size saved for a larger screen is lowered when the window opens.
  host.CloseGame();
  setScreen(800, 600, 0);
  corvane::SaveIntSetting(QStringLiteral("ResolutionP4"), 4);
  // The saved 4 drops straight to 1 with one box, not one box for each size passed on the way.
  EXPECT_EQ(BoxesDuring([&] { w = openCards(); }), QStringList{tooSmall});
  ASSERT_TRUE(w);
  EXPECT_EQ(w->WindowSize, 1);
}

TEST_F(CorvaneLayoutWindowTest, EverySizePutsTheControlsAtTheirScaledPlacesAndKeepsTheEdgeRows) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  for (int size = 0; size < corvane::kWindowSizeCount; ++size) {
    SCOPED_TRACE(size);
    w->rezol_Click(size);
    // Scale and height are read after the size change, since every expected place below is derived
    // from them.
    const double s = w->Scale;
    const int H = w->height();
    const auto scaled = [s](double x, double y) { return QPoint(static_cast<int>(std::lround(x * s)), static_cast<int>(std::lround(y * s))); };
    // For the edge rows only the horizontal place scales; their distance from the top or bottom
    // edge is a fixed number of pixels at every size.
    const auto x = [s](double v) { return static_cast<int>(std::lround(v * s)); };
    EXPECT_EQ(w->width(), static_cast<int>(std::lround(495 * s)));
    EXPECT_EQ(at("lblTrump"), scaled(408, 111));
    EXPECT_EQ(at("gameover"), scaled(5, 226));
    EXPECT_EQ(at("Label4"), scaled(5, 160));
    EXPECT_EQ(at("Label3"), scaled(408, 72));
    EXPECT_EQ(at("cmdNext"), scaled(407, 304));
    EXPECT_EQ(at("Label1"), QPoint(x(395), 7));
    EXPECT_EQ(at("Label2"), QPoint(x(395), H - 26));
    EXPECT_EQ(at("imgBall"), QPoint(x(464), H - 54));
    EXPECT_EQ(at("partija1"), QPoint(x(416), 24));
    EXPECT_EQ(at("partija0"), QPoint(x(416), H - 52));
    const QWidget* label1 = child<QWidget>("Label1");
    const QWidget* label2 = child<QWidget>("Label2");
    // The points stand one pixel right of their label's actual width, so they follow the label and
    // have no scaled column of their own.
    EXPECT_EQ(at("punti1"), QPoint(label1->x() + label1->width() + 1, 7));
    EXPECT_EQ(at("punti0"), QPoint(label2->x() + label2->width() + 1, H - 26));
    for (const char* name : {"picIsland", "cmdCont", "picTrump", "picSplit", "Frame10", "lblWait", "Label14"}) {
      const QWidget* c = child<QWidget>(name);
      // All of these but Frame10 stand two pixels left of the true centre, so two is added back
      // before the comparison. In a window 832 wide, a control 100 wide belongs at x 364: 2 * 366
      // + 100 = 832.
      const int left = c->x() + 2 + (std::strcmp(name, "Frame10") == 0 ? -2 : 0);
      // Doubling avoids halves; the tolerance of one covers a control whose width is odd where the
      // window's is even, or the reverse.
      EXPECT_LE(std::abs(2 * left + c->width() - w->width()), 1) << name << " is centred across";
    }
    const QWidget* wait = child<QWidget>("lblWait");
    EXPECT_EQ(wait->y() + wait->height(), H - 5);
    const QWidget* island = child<QWidget>("picIsland");
    EXPECT_LE(std::abs(2 * island->y() + island->height() - H), 1);
    shell_test::SaveShot(w, QStringLiteral("corvane_size%1.png").arg(size).toLatin1().constData());
  }
}

TEST_F(CorvaneLayoutWindowTest, TheChatWindowStandsAtTheCardWindowsRightEdgeAndNothingMovesWhileMinimised) {
  // The main window's size comes first, because the centred places expected below are worked out
  // from its width of 1200.
  main.resize(1200, 900);
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  w->port().showChatWindow();
  w->centerForms();
  // Centred in the room left of the chat window; a large window stands near the top.
  EXPECT_EQ(w->pos(), QPoint((1200 - 832 - kChatWidth) / 2, 19));
  // A copy of the rectangle, so the checks made while minimised compare with the place held
  // before.
  const QRect chat = w->port().chatWindow().geometry;
  EXPECT_EQ(chat, QRect(w->x() + w->width(), w->y(), kChatWidth, kChatHeight));

  w->setWindowState(Qt::WindowMinimized);
  // If placing the chat window did not stop at the minimised state, it would now follow the card
  // window to (40, 40) and the comparison below would fail.
  w->move(40, 40);
  w->PlaceChatWindow();
  w->resize(700, 500);
  EXPECT_TRUE(w->port().chatWindow().visible);
  EXPECT_EQ(w->port().chatWindow().geometry, chat);
  EXPECT_EQ(w->size(), QSize(700, 500)) << "the window keeps its size until it is restored";
  w->setWindowState(Qt::WindowNoState);

  // In the single-player mode the chat window goes and the card window is centred alone.
  w->rezol_Click(2);
  // With size 2 chosen again the width is back from 700 to 832, and without a chat window its
  // width no longer enters the centring.
  w->moveAllForms();
  EXPECT_FALSE(w->port().chatWindow().visible);
  EXPECT_EQ(w->pos(), QPoint((1200 - 832) / 2, 19));
}

TEST_F(CorvaneLayoutWindowTest, ATwoPlayerConnectionShowsTheChatWindowBesideTheCentredCardWindow) {
  main.resize(1200, 900);
  net_test::FakeCardNetwork net(2);
  // The fake network is installed before the window opens, and the other side joins only once the
  // window is there.
  net.install();
  frmCorvane* w = openCards();
  net_test::RecordingCardSide peer;
  peer.port = net.join(peer);
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->port().chatWindow().visible) << "no chat in the single-player mode";
  // Menu rows are counted as 24 pixels high, so 24 + 12 hits the middle of the second row.
  shell_test::Click(child<QWidget>("pm"), QPoint(child<QWidget>("pm")->width() / 2, 24 + 12));
  ASSERT_TRUE(w->port().connection().PeerSocketConnected);
  w->moveAllForms();
  ASSERT_TRUE(w->port().chatWindow().visible);
  EXPECT_EQ(w->pos(), QPoint((1200 - 832 - kChatWidth) / 2, 19));
  EXPECT_EQ(w->port().chatWindow().geometry, QRect(w->x() + w->width(), w->y(), kChatWidth, kChatHeight));
  // A new size keeps it at the edge.
  w->rezol_Click(1);
  EXPECT_TRUE(w->port().chatWindow().visible);
  EXPECT_EQ(w->port().chatWindow().geometry, QRect(w->x() + w->width(), w->y(), kChatWidth, kChatHeight));
  // 604 is the width at size 1, so the pair is centred afresh for the narrower window.
  EXPECT_EQ(w->x(), (1200 - 604 - kChatWidth) / 2);
}

TEST_F(CorvaneLayoutWindowTest, TheSeatCompassTurnsWithTheOwnSeatAndTheCounterClockwiseView) {
  net_test::FakeCardNetwork net(4);
  net.install();
  frmCorvane* w = openCards();
  // Each side is held by pointer because the network is given a reference to it; growing the
  // vector moves the pointers but not the sides.
  std::vector<std::unique_ptr<net_test::RecordingCardSide>> others;
  for (int i = 0; i < 3; ++i) {
    others.push_back(std::make_unique<net_test::RecordingCardSide>());
    others.back()->port = net.join(*others.back());
  }
  ASSERT_TRUE(w);
  child<QCheckBox>("Check1")->setChecked(true);
  // The middle of the third row, at y 60.
  shell_test::Click(child<QWidget>("pm"), QPoint(child<QWidget>("pm")->width() / 2, 2 * 24 + 12));
  w->port().setChatStatus({net::ConnectionStatus::Kind::AllConnected, 4});
  child<QPushButton>("cmdStart")->click();
  // The cast holds only because the installed network supplies the window's port.
  auto& connection = static_cast<net_test::FakeCardPort&>(w->port()).connectionForTest();
  const QString names[] = {QStringLiteral("Bartholomew Fitzgerald"), QStringLiteral("Maximiliana Kovačević"),
                           QStringLiteral("Archibald Longbottom"), QStringLiteral("Wilhelmina Stravinsky")};
  // Each name is stored behind an address and a space; the tooltips and the list checked below
  // must show the name alone.
  for (int seat = 0; seat < 4; ++seat) connection.SeatNames[static_cast<std::size_t>(seat)] = QStringLiteral("127.0.0.%1 ").arg(seat + 1) + names[seat];
  w->table().OwnSeat = 1;
  w->table().StopRequested = false;
  corvane::CardTableHost& table = *w;

  // With own seat 1 at position 2, seats 2 and 0 take positions 3 and 1, and the counter-clockwise
  // view swaps those two.
  struct View {
    bool counterClockwise;
    int leftSeat, rightSeat;  // the seats drawn at positions 3 and 1
  };
  for (const View& v : {View{false, 2, 0}, View{true, 0, 2}}) {
    SCOPED_TRACE(v.counterClockwise);
    // The item toggles, so it is triggered only when its state differs from the one wanted.
    if (action("clov")->isChecked() != v.counterClockwise) action("clov")->trigger();
    w->ClearSeatLabels();
    table.ShowSeatMarks(2);
    for (int p = 0; p < 5; ++p) EXPECT_TRUE(shown(QStringLiteral("stolica%1").arg(p).toLatin1().constData())) << p;
    EXPECT_EQ(at("stolica3"), QPoint(30, 65));
    EXPECT_EQ(at("stolica2"), QPoint(65, 100));
    EXPECT_EQ(child<QWidget>("stolica3")->toolTip(), names[v.leftSeat]);
    EXPECT_EQ(child<QWidget>("stolica1")->toolTip(), names[v.rightSeat]);
    EXPECT_EQ(child<QWidget>("stolica2")->toolTip(), names[1]) << "the own seat at the bottom";
    // The mark belongs to seat 2, not to a position, so it moves from 3 to 1 when the view turns.
    const int markAt = v.leftSeat == 2 ? 3 : 1;
    for (int p = 0; p < 4; ++p) EXPECT_EQ(shown(QStringLiteral("Koga%1").arg(p).toLatin1().constData()), p == markAt) << p;
  }
  // The list runs in seat order whatever the view, numbered from one: seat 2 is line (3) and
  // carries the turn mark.
  EXPECT_EQ(child<QLabel>("igimena")->text(),
            QStringLiteral("(1) Bartholomew Fitzgerald\n(2) Maximiliana Kovačević\n(3) Archibald Longbottom >> my turn\n"
                           "(4) Wilhelmina Stravinsky"));
  table.ShowThrower4P(3);
  EXPECT_EQ(child<QLabel>("domacin")->text(), QStringLiteral("Wilhelmina Stravinsky has thrown the card."));
  EXPECT_TRUE(shown("domacin"));
  EXPECT_GE(child<QWidget>("domacin")->y(), child<QWidget>("igimena")->geometry().bottom()) << "the host label under the list";
  shell_test::SaveShot(w, "corvane_seats.png");

  // With four cards on the table and -1 for the seat, nobody is to move, so neither the compass
  // nor the list may mark anyone.
  w->table().TableCount = 4;
  table.ShowSeatMarks(-1);
  for (int p = 0; p < 4; ++p) EXPECT_FALSE(shown(QStringLiteral("Koga%1").arg(p).toLatin1().constData())) << p;
  EXPECT_FALSE(child<QLabel>("igimena")->text().contains(QStringLiteral(">>")));
  w->ClearSeatLabels();
  for (const char* name : {"stolica4", "Koga1", "igimena", "domacin"}) EXPECT_FALSE(shown(name)) << name;
  EXPECT_TRUE(child<QLabel>("igimena")->text().isEmpty());
}

TEST_F(CorvaneLayoutWindowTest, TheBackgroundMenuPaintsTheTableAndColoursItsLabels) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  EXPECT_TRUE(action("wood0")->isChecked());
  EXPECT_TRUE(action("sre")->isChecked());
  EXPECT_FALSE(action("brf")->isChecked());
  const auto ink = [this](const char* label) { return child<QLabel>(label)->styleSheet(); };
  EXPECT_EQ(ink("Label1"), QStringLiteral("color: rgb(0, 0, 0);"));

  action("wood2")->trigger();
  EXPECT_EQ(w->backgroundChoice(), 2);
  EXPECT_EQ(corvane::GetIntSetting(QStringLiteral("BackgroundP"), -1), 2);
  EXPECT_EQ(ink("Label1"), QStringLiteral("color: rgb(255, 255, 255);")) << "light on the gradient's dark top";
  EXPECT_EQ(ink("Label2"), QStringLiteral("color: rgb(0, 0, 0);"));
  // A pixel of the top row proves that the gradient was painted, not merely chosen.
  EXPECT_EQ(w->grab().toImage().pixel(10, 0), qRgb(42, 132, 161));

  // "Set" takes the picture shipped beside the program; "Bright" lights every label.
  EXPECT_EQ(trigger("sdc"), QStringList{});
  EXPECT_TRUE(action("wood6")->isChecked());
  trigger("brf");
  EXPECT_EQ(ink("Label2"), QStringLiteral("color: rgb(255, 255, 255);"));
  EXPECT_EQ(ink("partija0"), QStringLiteral("color: rgb(255, 255, 0);"));

  // Insert: the chosen file; a refused one says so and brings back Wood 1.
  shell::SetFileDialogRunner([](QFileDialog& dialog) {
    // The runner stands in for showing the dialog: it picks a file that does not exist and reports
    // acceptance, so the loading itself is what fails.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(QDir::tempPath());
    dialog.selectFile(QStringLiteral("corvane-no-such-picture.png"));
    return int(QDialog::Accepted);
  });
  EXPECT_EQ(trigger("ins"), QStringList{QStringLiteral("Error loading a custom background!")});
  // The runner is set for the whole program, so it is taken out again before later code opens a
  // dialog.
  shell::SetFileDialogRunner(nullptr);
  EXPECT_TRUE(action("wood0")->isChecked());
  EXPECT_EQ(ink("Label2"), QStringLiteral("color: rgb(0, 0, 0);"));
}

TEST_F(CorvaneLayoutWindowTest, PicturesOfEveryBackgroundAtTheSmallLargeAndExtraLargeSizes) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  // The window is drawn once, as on the screen, before the shipped JPEG is first decoded: in
  // the other order the leak checker of the sanitizer build loses track of the JPEG library's
  // thread storage and crashes as the program ends.
  w->grab();
  // Chosen before the loops so that item 6 already has its picture when they reach it.
  action("sdc")->trigger();
  for (int size : {0, 2, 4}) {
    w->rezol_Click(size);
    for (int item : {0, 1, 2, 3, 4, 6}) {
      action(QStringLiteral("wood%1").arg(item).toLatin1().constData())->trigger();
      EXPECT_EQ(w->backgroundChoice(), item) << "every background paints without a refusal";
      shell_test::SaveShot(w, QStringLiteral("corvane_background%1_size%2.png").arg(item).arg(size).toLatin1().constData());
    }
  }
  // A hand on the table, to see the labels on each background.
  w->rezol_Click(2);
  action("op26")->trigger();
  child<QPushButton>("cmdStart")->click();
  for (int item : {0, 1, 2, 3, 4, 6}) {
    action(QStringLiteral("wood%1").arg(item).toLatin1().constData())->trigger();
    shell_test::SaveShot(w, QStringLiteral("corvane_background%1_hand.png").arg(item).toLatin1().constData());
  }
}

}  // namespace
