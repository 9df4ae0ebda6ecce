// The test mode's panel as the player reads it after a long run: the round count and every
// line of the results whole inside their places, in both languages.
#include "yamb_window_fixture.h"

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace yamb {

namespace {

class YambTestPanelTest : public yamb_test::YambWindowFixture {};

// Whether any dark ink lies in the picture's columns from left to right and rows from top
// to bottom, all inclusive.
bool InkIn(const QImage& picture, int left, int right, int top, int bottom) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (qGray(picture.pixel(x, y)) < 110) return true;
  return false;
}

TEST_F(YambTestPanelTest, AThousandRoundsLeaveTheCountAndTheResultsWhole) {
  for (const int language : {0, 1}) {  // English, Croatian
    SCOPED_TRACE(language);
    window->lang(language);
    action("gata3")->trigger();  // six dice and a fourth throw: totals of four digits
    action("krugs5")->trigger();
    Settle();
    ASSERT_EQ(window->testCounters().games, 1000);
    const auto* round = child<QLabel>("Round");
    const QSize needed = QFontMetrics(round->font()).boundingRect(QRect(), Qt::TextSingleLine, round->text()).size();
    EXPECT_LE(needed.width(), round->width()) << round->text().toStdString();
    EXPECT_LE(needed.height(), round->height());
    // The first result line, the three totals, is drawn left in a row from x 6 to the panel's
    // width less 6, 4 pixels in from each end, and cut at that place: a line that does not
    // fit leaves ink in the place's last column.
    const QImage panel = child<QWidget>("Picture3")->grab().toImage();
    const int last = panel.width() - 6 - 4 - 1;
    EXPECT_FALSE(InkIn(panel, last, last, 30, 49)) << "the totals are cut";
    shell_test::SaveShot(window, language == 0 ? "yamb_test_panel_en.png" : "yamb_test_panel_hr.png");
    window->opcija0();  // New Game
  }
}

}  // namespace

}  // namespace yamb
