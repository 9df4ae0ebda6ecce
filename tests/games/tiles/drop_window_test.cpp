// The drop games window played through the shell as a player would: opened from the game
// table, clicked on its board, helpers and buttons, and opened again.
#include "games/tiles/drop/drop_window.h"

#include "drop_test_boards.h"
#include "games/tiles/drop/drop_texts.h"
#include "games/tiles/tiles_windows.h"
#include "shell/window/caption_status.h"
#include "shell/window/game_host.h"
#include "shell/media/pack_sounds.h"
#include "shell/store/pack_store.h"
#include "shell/art/picture_surface.h"
#include "support/window_test.h"
#include "shell/media/skinable_button.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace drop {
using drop::test::At;
using drop::test::BoardOf;

namespace {

bool Contains(const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); }

class DropWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }

  frmTandry* open(const QString& title) { return dynamic_cast<frmTandry*>(openGame(title)); }
  QString text(const char* label) { return child<QLabel>(label)->text(); }
  void clickCell(int cell) {
    auto* board = child<shell::PictureSurface>("picBoard");
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint((cell % 10) * 34 + 17, (cell / 10) * 34 + 17));
  }
  void clickPicture(const char* name) { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(10, 10)); }
  void clickButton(const char* name) { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(20, 10)); }
};

struct TitleCase {
  const char* name;
  Title title;
  const char* extra;  // the panel above the cash, the only one of the three shown
  std::vector<std::string> lastImages;
  std::vector<int> clicks;
};

// Each title's window, from its caption to a cleared level and a stored best level that the
// next opening shows again.
TEST_F(DropWindowTest, EveryTitlePlaysClearsALevelAndKeepsItsBestLevel) {
  const TitleCase cases[] = {
      {"Tandry", Title::Tandry, "picZeroTitle", {"33"}, {At(0, 0)}},
      {"Pasqua", Title::Pasqua, "fraZero", {"2.2.2"}, {At(0, 4)}},
      {"Gallendo", Title::Gallendo, "picZeroTitle", {"00"}, {At(0, 1)}},
      {"Vossel", Title::Vossel, "picZero", {"44"}, {At(0, 0), At(0, 1)}},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.name);
    frmTandry* window = open(c.name);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "frmTandry");
    EXPECT_EQ(window->title(), c.title);
    EXPECT_EQ(shell::CaptionModel::instance().line().text, c.name);
    EXPECT_EQ(shell::gHelpText.toStdString(), HelpText(c.title));
    for (const char* panel : {"picZeroTitle", "fraZero", "picZero"})
      EXPECT_EQ(!child<QWidget>(panel)->isHidden(), QString(panel) == c.extra) << panel;
    if (QString(c.extra) == "picZeroTitle") {
      // The banner's gradient runs from pale green at the left to green at the right.
      const QRgb right = child<shell::PictureSurface>("picZeroTitle")->pixelAt(156, 3);
      EXPECT_GT(qGreen(right), 200);
      EXPECT_LT(qRed(right), 60);
    }
    EXPECT_EQ(child<QMenu>("opcije")->menuAction()->isVisible(), c.title == Title::Tandry);
    EXPECT_EQ(text("lblLevel"), " 1 M");
    EXPECT_EQ(text("lblCash"), " 0$");
    EXPECT_EQ(text("lblBest"), "1");
    EXPECT_EQ(text("pomoc1"), " 0$");
    EXPECT_EQ(text("pomoc4"), " 5$");
    EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdSave")->Caption(), "Save the best level");
    EXPECT_TRUE(child<QMenu>("vjestina")->isEnabled());

    window->game()->setCells(BoardOf(c.lastImages));
    sounds->played.clear();
    for (int cell : c.clicks) clickCell(cell);
    if (c.title == Title::Vossel) {
      EXPECT_EQ(text("kojikoji"), "Pair (2$)");
      clickButton("Okok");
    }
    EXPECT_EQ(text("lblLevel"), " 2 M");
    EXPECT_EQ(text("lblCash"), c.title == Title::Pasqua ? " 3$" : " 2$");
    EXPECT_TRUE(Contains(sounds->played, shell::SND_BOTTLE));
    EXPECT_EQ(sounds->played.back(), shell::SND_OVATION);
    EXPECT_FALSE(child<QMenu>("vjestina")->isEnabled());
    EXPECT_TRUE(child<QWidget>("Podloga")->isEnabled());

    clickButton("cmdSave");
    EXPECT_EQ(text("lblBest"), "2");
    EXPECT_EQ(shell::GetPackSetting(c.name, "Settings", "Hisc1", 0), 2);
    const int beeps = sounds->beeps;
    clickButton("cmdSave");  // not better than the stored best any more
    EXPECT_EQ(sounds->beeps, beeps + 1);

    open(c.name);
    EXPECT_EQ(text("lblBest"), "2");
    EXPECT_EQ(text("lblLevel"), " 1 M");
  }
}

TEST_F(DropWindowTest, ImageSetChoiceIsStoredForTandryOnly) {
  frmTandry* window = open("Tandry");
  EXPECT_TRUE(child<QAction>("images11")->isChecked());  // never chosen: cyclical
  child<QAction>("images3")->trigger();
  EXPECT_EQ(window->game()->imageSet(), 3);
  EXPECT_EQ(shell::GetPackSetting("Tandry", "Settings", "ImageSet", -1), 3);

  window = open("Tandry");
  EXPECT_EQ(window->game()->imageSet(), 3);
  EXPECT_TRUE(child<QAction>("images3")->isChecked());
  child<QAction>("images11")->trigger();
  EXPECT_EQ(shell::GetPackSetting("Tandry", "Settings", "ImageSet", -1), 11);
  EXPECT_EQ(window->game()->imageSet(), 3);  // until the next board

  window = open("Pasqua");
  EXPECT_FALSE(window->game()->cyclical());
}

// Helpers are bought and used through their pictures; a turn animates over the board and
// leaves the turned board settled.
TEST_F(DropWindowTest, HelpersAndTurnsThroughTheirPictures) {
  frmTandry* window = open("Tandry");
  window->game()->setCells(BoardOf({"12........", "0000000000"}));
  clickCell(At(0, 5));  // ten equal images: 10$
  EXPECT_EQ(text("lblCash"), " 10$");
  EXPECT_EQ(BoardOf({"12"}), window->game()->cells());

  sounds->played.clear();
  clickPicture("picRotRight");  // 10$ on Medium
  EXPECT_EQ(text("lblCash"), " 0$");
  EXPECT_EQ(sounds->played, (std::vector<int>{shell::SND_ROTATE}));
  EXPECT_TRUE(child<QWidget>("rotirka")->isHidden());
  // Turned right, the two images stand in the last column and fall to its bottom.
  EXPECT_EQ(BoardOf({"1", "2"}), window->game()->cells());

  clickPicture("picRotLeft");  // no cash left: nothing happens
  EXPECT_EQ(BoardOf({"1", "2"}), window->game()->cells());

  sounds->played.clear();
  clickPicture("picBomb");
  EXPECT_EQ(text("pomoc1"), " 1$");
  clickCell(At(0, 0));
  EXPECT_EQ(sounds->played, (std::vector<int>{shell::SND_WOOSH, shell::SND_BOMB, shell::SND_OVATION}));
  EXPECT_EQ(text("lblLevel"), " 2 M");
  EXPECT_EQ(text("lblCash"), " 0$");
}

// Screenshots of every title and image set, written when QUENDARA_SHOTS names a folder.
TEST_F(DropWindowTest, Screenshots) {
  const QString dir = qEnvironmentVariable("QUENDARA_SHOTS");
  if (dir.isEmpty()) GTEST_SKIP() << "set QUENDARA_SHOTS to a folder to write the screenshots";
  QDir().mkpath(dir);
  for (const char* title : {"Tandry", "Pasqua", "Gallendo", "Vossel"}) {
    frmTandry* window = open(title);
    if (window->title() == Title::Vossel) {
      clickCell(At(0, 0));
      clickCell(At(1, 0));
    }
    window->grab().save(dir + "/drop_" + title + ".png");
  }
  open("Tandry");
  for (int set = 0; set < kImageSetCount; ++set) {
    child<QAction>(QStringLiteral("images%1").arg(set).toLatin1().constData())->trigger();
    host.current()->grab().save(dir + QStringLiteral("/drop_set%1.png").arg(set));
  }
}

}  // namespace

}  // namespace drop
