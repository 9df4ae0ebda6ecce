// The Simon Says window played with the mouse as a new player would: the buttons cut to their
// shapes, a release starting the game, the sequence played on the frame loop and repeated, a
// mistake, and the timers stopped at exit. The waits are the game's own, in real time.
#include "games/logic/simon/simon_window.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "games/logic/logic_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace simon {
namespace {

using Bytes = std::vector<std::uint8_t>;

class Recording final : public NoteOutput {
 public:
  explicit Recording(std::shared_ptr<std::vector<Bytes>> sent) : sent_(std::move(sent)) {}
  void Send(const Bytes& message) override { sent_->push_back(message); }

 private:
  std::shared_ptr<std::vector<Bytes>> sent_;  // the window outlives the fixture's members
};

class SimonWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }

  frmSimon* open() {
    frmSimon* w = GameWindowTest::open<frmSimon>(QStringLiteral("Simon Says"));
    if (w) w->setNoteOutput(std::make_unique<Recording>(record));
    return w;
  }
  // A point well inside the button's face.
  static QPoint FaceOf(int button) {
    static constexpr QPoint kFaces[] = {{60, 35}, {50, 30}, {48, 30}, {38, 35}};
    return kFaces[button];
  }
  static void Press(frmSimon* w, int button) { QTest::mousePress(w->picButton(button), Qt::LeftButton, {}, FaceOf(button)); }
  static void Release(frmSimon* w, int button) {
    QTest::mouseRelease(w->picButton(button), Qt::LeftButton, {}, FaceOf(button));
  }

  std::shared_ptr<std::vector<Bytes>> record = std::make_shared<std::vector<Bytes>>();
  std::vector<Bytes>& sent = *record;
};

TEST_F(SimonWindowTest, TheButtonsAreCutToTheirQuadrantsAndTheAttractLightRunsWhileIdle) {
  frmSimon* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(247, 195));
  for (int b = 0; b < kButtons; ++b) {
    const QRegion mask = w->picButton(b)->mask();
    EXPECT_TRUE(mask.contains(FaceOf(b))) << b;
    // The body's round edge leaves the corner away from the hub out, the hub the one towards it.
    const QRect r = w->picButton(b)->rect();
    const QPoint outer = b == 0 ? r.topLeft() : b == 1 ? r.bottomLeft() : b == 2 ? r.bottomRight() : r.topRight();
    const QPoint inner = b == 0 ? r.bottomRight() : b == 1 ? r.topRight() : b == 2 ? r.topLeft() : r.bottomLeft();
    EXPECT_FALSE(mask.contains(outer)) << b;
    EXPECT_FALSE(mask.contains(inner)) << b;
  }
  EXPECT_TRUE(w->tmrAttract()->isActive());
  EXPECT_EQ(w->tmrAttract()->interval(), 333);
  shell_test::SaveShot(w, "simon_idle.png");
}

// Where the body's round edge crosses a pixel, the pixel shows a blend of the face and the
// groove, as a smooth outline does, not one or the other as a stair does.
TEST_F(SimonWindowTest, TheButtonsRoundEdgesAreSmooth) {
  frmSimon* w = open();
  ASSERT_NE(w, nullptr);
  const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage back = SimonBackground();
  const auto far = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 24;
  };
  for (int b = 0; b < kButtons; ++b) {
    const QRect place = ButtonPlace(b);
    const QImage coverage = ButtonCoverage(b);
    const auto covered = [&coverage](int x, int y) { return int(coverage.constScanLine(y)[x]); };
    int edge = 0, blended = 0;
    for (int y = 1; y < place.height() - 1; ++y)
      for (int x = 1; x < place.width() - 1; ++x) {
        const int c = covered(x, y);
        if (c < 80 || c > 175) continue;
        // The nearest pixel the face covers whole shows the face's own colour there.
        QPoint whole(-1, -1);
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (covered(x + dx, y + dy) == 255) whole = QPoint(x + dx, y + dy);
        if (whole.x() < 0) continue;
        ++edge;
        const QRgb here = shown.pixel(place.topLeft() + QPoint(x, y));
        blended += far(here, back.pixel(place.topLeft() + QPoint(x, y))) &&
                   far(here, shown.pixel(place.topLeft() + whole));
      }
    EXPECT_GT(edge, 20) << b;
    EXPECT_GT(blended, edge * 9 / 10) << b;
  }
  shell_test::SaveShot(w, "simon_smooth_edges.png");
}

TEST_F(SimonWindowTest, OnlyTheLeftButtonCounts) {
  frmSimon* w = open();
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w->picButton(1), Qt::RightButton, {}, FaceOf(1));
  QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("picBack")), Qt::MiddleButton, {}, QPoint(5, 185));
  EXPECT_EQ(w->game().phase(), kIdle);
  EXPECT_TRUE(sent.empty());
}

TEST_F(SimonWindowTest, AReleaseStartsTheGameAndTheRoundIsRepeatedWithTheMouse) {
  frmSimon* w = open();
  ASSERT_NE(w, nullptr);
  // The first note is lit from 533 ms to 1233 ms of playback.
  QTimer::singleShot(850, w, [w] { shell_test::SaveShot(w, "simon_lit.png"); });
  Release(w, 2);  // returns once the sequence has played
  EXPECT_EQ(w->game().phase(), kWaiting);
  EXPECT_FALSE(w->tmrAttract()->isActive());
  ASSERT_EQ(w->game().sequence().size(), 1u);
  const int b = w->game().sequence()[0] - '0';
  EXPECT_EQ(sent, (std::vector<Bytes>{{kProgramChange, 35}, {kNoteOn, NoteOf(b), 127}, {kNoteOff, NoteOf(b), 0}}));

  Press(w, b);
  const QRgb litCentre = w->picButton(b)->pixelAt(w->picButton(b)->width() / 2, w->picButton(b)->height() / 2);
  EXPECT_GT(qRed(litCentre) + qGreen(litCentre) + qBlue(litCentre), 3 * 190);  // the pale centre of the lit face
  Release(w, b);  // the round is complete: the next one plays before this returns
  EXPECT_EQ(status(), QStringLiteral("S 1"));
  EXPECT_EQ(w->game().sequence().size(), 2u);
  EXPECT_EQ(w->game().phase(), kWaiting);
}

TEST_F(SimonWindowTest, AMistakeFlashesTheExpectedButtonAndGoesBackToTheAttractLight) {
  frmSimon* w = open();
  ASSERT_NE(w, nullptr);
  Release(w, 0);
  const int b = w->game().sequence()[0] - '0';
  const int wrong = (b + 1) % kButtons;
  QTimer::singleShot(100, w, [w] { shell_test::SaveShot(w, "simon_mistake.png"); });
  Press(w, wrong);  // returns once the mistake has shown
  EXPECT_EQ(w->game().phase(), kIdle);
  EXPECT_TRUE(w->tmrAttract()->isActive());
  EXPECT_EQ((std::vector<Bytes>(sent.end() - 3, sent.end())),
            (std::vector<Bytes>{{kProgramChange, 55}, {kNoteOn, 45, 127}, {kNoteOff, 45, 0}}));
  Release(w, wrong);  // a release once idle again starts a new game
  EXPECT_EQ(w->game().sequence().size(), 1u);
}

TEST_F(SimonWindowTest, NoTimerRunsAfterExitAndTheLastNoteIsSilenced) {
  frmSimon* w = open();
  ASSERT_NE(w, nullptr);
  w->exitGame();
  EXPECT_FALSE(w->tmrAttract()->isActive());
  EXPECT_FALSE(w->framesRunning());
  EXPECT_EQ(sent, (std::vector<Bytes>{{kNoteOff, 45, 0}}));
  Release(w, 1);
  EXPECT_EQ(w->game().phase(), kUnloading);
  EXPECT_FALSE(w->tmrAttract()->isActive());
}

TEST_F(SimonWindowTest, NewGameOpensTheWindowAfresh) {
  frmSimon* w = open();
  ASSERT_NE(w, nullptr);
  QAction* newGame = action("newg");
  ASSERT_NE(newGame, nullptr);
  newGame->trigger();
  QCoreApplication::processEvents();
  auto* fresh = dynamic_cast<frmSimon*>(current());
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, w);
  EXPECT_EQ(fresh->game().phase(), kIdle);
  EXPECT_TRUE(fresh->tmrAttract()->isActive());
}

}  // namespace
}  // namespace simon
