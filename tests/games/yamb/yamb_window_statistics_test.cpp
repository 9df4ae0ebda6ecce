// The statistics panel as a player uses it: opened from the "Statistics" menu, sorted by its
// header, an entry deleted by a right click and a confirmation, and the files it leaves.
#include "games/yamb/yamb/yamb_report_view.h"
#include "games/yamb/yamb/yamb_window.h"
#include "games/yamb/yamb_windows.h"
#include "shell/core/effects.h"
#include "shell/store/pack_paths.h"
#include "support/window_test.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

namespace yamb {

namespace {

// Position of the highest total among the panel's columns, counted from zero.
constexpr int kMaxColumn = 3;

QString DataFile(const std::string& name) { return shell::gDataPath + QString::fromStdString(name); }
// Gives an empty string for a file that cannot be opened, just as for an empty one.
std::string ReadData(const std::string& name) {
  QFile file(DataFile(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}
// The folder is made first, because a test stores its rows before the window has had a reason to
// write anything.
void WriteData(const std::string& name, const std::string& text) {
  shell::EnsureDataFolder();
  QFile file(DataFile(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.data(), qint64(text.size()));
}
// Puts all the tries into the last band, so that the bands add up to the number of tries; a test
// that needs other shares sets the bands itself.
StatRow Record(const std::string& name, char type, double average, int max, int tries = 3) {
  return {name, type, average, max, tries, 1, 800, {0, 0, 0, tries}};
}

}  // namespace

class YambStatisticsTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    yamb::RegisterYambWindows();
    main.show();
    window = open<frmYamb>(QStringLiteral("Druvo Yamb (Net+)"));
    ASSERT_NE(window, nullptr);
  }
  // Writes the file directly, behind the window's back, so it has to come before openPanel, which
  // loads it.
  void store(const std::vector<StatRow>& rows, int variant = 0) { WriteData(StatisticsFileName(variant), FormatStatistics(rows, variant)); }
  std::vector<StatRow> stored(int variant = 0) { return ParseStatistics(StoredTextToUtf8(ReadData(StatisticsFileName(variant))), variant); }
  void openPanel(int variant = 0) {
    QAction* item = action(QStringLiteral("stay%1").arg(variant).toLatin1().constData());
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    ASSERT_TRUE(child("picStat")->isVisible());
  }
  ReportViewControl& list() { return window->ReportView1(); }
  QString heading() { return child("picStat")->findChild<QLabel*>(QStringLiteral("Label1"))->text(); }
  // Reads the rows in the order shown, so the result also tells how the list is sorted.
  QStringList column(ReportViewControl& view, int c) {
    QStringList texts;
    for (int p = 0; p < view.Count(); ++p) texts << view.SubItemText(p, c);
    return texts;
  }
  void clickHeader(int c) {
    // A column out of view has its header outside the viewport, where a click would miss it.
    // Scrolling needs a cell to aim at, so the list must have at least one row.
    list().scrollTo(list().model()->index(0, c));
    QHeaderView* header = list().horizontalHeader();
    shell_test::Click(header->viewport(), {header->sectionViewportPosition(c) + header->sectionSize(c) / 2, header->height() / 2});
  }
  // A right click on the shown row, then the pop-up's entry and the answer to its question;
  // the entry's caption.
  QString deleteShown(int position, int answer = 6, QString* asked = nullptr) {
    // The position is that of the row on the screen, after any sorting, and not its place in the
    // file.
    const QPoint at = list().visualRect(list().model()->index(position, 0)).center();
    shell_test::Click(list().viewport(), at, Qt::RightButton);
    const QString caption = window->brisatiItem().text();
    // The right click has opened the pop-up and set its caption. The menu is closed and its entry
    // triggered directly, so no open menu stands in the way of the question.
    window->findChild<QMenu*>(QStringLiteral("mnpop"))->hide();
    // Answer 6 is Yes and 7 is No, set up before the entry is triggered because the question
    // appears inside that call.
    const auto prompt = shell_test::AnswerNextBox(answer);
    window->brisatiItem().trigger();
    if (asked) *asked = *prompt;
    return caption;
  }

  frmYamb* window = nullptr;
};


TEST_F(YambStatisticsTest, OpeningTwiceShowsTheSameMergedRowsWithWholeAverages) {
  store({Record("Ann", 'H', 1000.5, 1100), Record("Robo", 'C', 990.25, 1050), Record("Ann", 'H', 1001.5, 1120, 1)});
  openPanel();
  EXPECT_EQ(column(list(), 0), (QStringList{"Ann", "Robo"}));
  // The fraction is cut off, not rounded: Ann's merged 1000.75 shows as 1000.
  EXPECT_EQ(column(list(), 2), (QStringList{"1000", "990"})) << "whole averages on the panel";
  EXPECT_EQ(column(list(), 4), (QStringList{"4", "3"}));
  EXPECT_EQ(heading(), QStringLiteral("Statistics for 5 dices, 3 rolls"));
  const std::vector<StatRow> merged = stored();
  ASSERT_EQ(merged.size(), 2u) << "opening merges the file";
  // The merge weighs each average by its tries: (3 × 1000.5 + 1 × 1001.5) / 4 = 1000.75.
  EXPECT_DOUBLE_EQ(merged[0].average, 1000.75) << "the file keeps fractions";
  EXPECT_EQ(column(window->ReportView2(), 0), (QStringList{"Computer", "People"}));
  EXPECT_EQ(column(window->ReportView2(), 1), (QStringList{"990", "1000"}));
  shell_test::SaveShot(window, "yamb_statistics_few.png");

  shell_test::Click(child("cmdStat"), {10, 10});
  EXPECT_FALSE(child("picStat")->isVisible());
  openPanel();
  EXPECT_EQ(column(list(), 0), (QStringList{"Ann", "Robo"}));
  EXPECT_EQ(column(list(), 2), (QStringList{"1000", "990"}));
  // Opening again must change nothing: a merged file merges to itself, and the whole numbers shown
  // never find their way back into it.
  EXPECT_EQ(stored(), merged);
  EXPECT_FALSE(child<QMenu>("k34324")->isEnabled()) << "the language waits for New Game";
  action("opcija0")->trigger();
  EXPECT_FALSE(child("picStat")->isVisible());
}

TEST_F(YambStatisticsTest, AfterASortEachRightClickDeletesTheRowClicked) {
  store({Record("Ann", 'H', 1000.5, 1100), Record("Bo", 'H', 950.25, 1000), Record("Cid", 'C', 1010.75, 1200),
         Record("Dan", 'H', 900.5, 1050)});
  openPanel();
  clickHeader(kMaxColumn);
  // The first click sorts upwards by the highest total: 1000, 1050, 1100, 1200.
  ASSERT_EQ(column(list(), 0), (QStringList{"Bo", "Dan", "Ann", "Cid"}));
  QString asked;
  // Dan is second on the screen but last in the stored file, so deleting by file position would
  // have hit Bo.
  EXPECT_EQ(deleteShown(1, 6, &asked), QStringLiteral("Delete entry for Dan (H) and save the table"));
  EXPECT_EQ(asked, QStringLiteral("Confirm deletion."));
  EXPECT_EQ(column(list(), 0), (QStringList{"Bo", "Ann", "Cid"})) << "the file took the sorted order";
  std::vector<StatRow> rows = stored();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].name, "Bo");
  EXPECT_DOUBLE_EQ(rows[0].average, 950.25) << "a delete saves the records, not the whole averages shown";

  // The same position now means another row, so the target has to be worked out anew at each right
  // click.
  EXPECT_EQ(deleteShown(1), QStringLiteral("Delete entry for Ann (H) and save the table"));
  EXPECT_EQ(column(list(), 0), (QStringList{"Bo", "Cid"}));
  // One computer row and one human row are left, with three tries each.
  EXPECT_EQ(column(window->ReportView2(), 3), (QStringList{"3", "3"})) << "the totals follow";
  rows = stored();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].name, "Cid");

  // A No, or a left click, deletes nothing; the right click sounds.
  sounds->played.clear();
  deleteShown(0, 7);
  EXPECT_EQ(stored().size(), 2u);
  EXPECT_EQ(sounds->played, std::vector<int>{shell::SND_WOOSH});
  shell_test::Click(list().viewport(), list().visualRect(list().model()->index(0, 0)).center());
  // Still one sound, so the left click added none.
  EXPECT_EQ(sounds->played.size(), 1u);
}

TEST_F(YambStatisticsTest, TheMenuWaitsWhileAGameIsUnderWay) {
  window->brig_Click(0);
  // A human player leaves the game waiting after the first roll, so it is still under way when the
  // menu is checked.
  window->turns().game.playerType[0] = 'H';
  QMenu* statistics = child<QMenu>("statistika");
  EXPECT_TRUE(statistics->isEnabled());
  window->cmdRollDices();
  ASSERT_TRUE(window->turns().started);
  EXPECT_FALSE(statistics->isEnabled());
  action("opcija0")->trigger();
  EXPECT_TRUE(statistics->isEnabled());
}

TEST_F(YambStatisticsTest, DeletingTheOnlyRowEmptiesTheListAndDeletesTheFile) {
  store({Record("Ann", 'H', 1000.5, 1100)});
  openPanel();
  deleteShown(0);
  EXPECT_EQ(list().Count(), 0);
  EXPECT_FALSE(QFile::exists(DataFile(StatisticsFileName(0))));
  // With no games left to divide by, the shares read 0% and the averages 0.
  EXPECT_EQ(column(window->ReportView2(), 12), (QStringList{"0%", "0%"}));
  EXPECT_EQ(column(window->ReportView2(), 1), (QStringList{"0", "0"}));
}

TEST_F(YambStatisticsTest, WithStatisticsDisabledOpeningWritesNothingButADeleteDoes) {
  action("dsta")->trigger();
  // The two Ann rows would be merged with statistics enabled. Here they must stay apart, in the
  // file as well as on the panel.
  const std::vector<StatRow> rows{Record("Ann", 'H', 1000.5, 1100), Record("Ann", 'H', 1001.5, 1120), Record("Bo", 'H', 950, 1000)};
  store(rows, 2);
  const std::string before = ReadData(StatisticsFileName(2));
  openPanel(2);
  EXPECT_EQ(ReadData(StatisticsFileName(2)), before);
  EXPECT_EQ(window->CheckedStatisticsVariant(), 2);
  // Bo is at position 2 only because the Ann rows were not merged. The delete still saves, and it
  // keeps both of them as they were.
  deleteShown(2);
  EXPECT_EQ(stored(2), (std::vector<StatRow>{rows[0], rows[1]}));
}

TEST_F(YambStatisticsTest, ADeleteThatCannotBeSavedLeavesTheFileAndShowsIt) {
  store({Record("Ann", 'H', 1000.5, 1100), Record("Bo", 'H', 950, 1000)});
  const std::string before = ReadData(StatisticsFileName(0));
  openPanel();
  // Made after the panel is open, so that the delete is the save that meets the obstacle. A folder
  // of that name keeps the new file from being created.
  ASSERT_TRUE(QDir(shell::gDataPath).mkdir(QStringLiteral("Quendara.tmp")));  // in the way of the new file
  deleteShown(0);
  EXPECT_EQ(ReadData(StatisticsFileName(0)), before);
  // Ann is back on the panel, because after the failed save the list shows what the file really
  // holds.
  EXPECT_EQ(column(list(), 0), (QStringList{"Ann", "Bo"}));
}

TEST_F(YambStatisticsTest, ASharesColumnWithATextOnTopSortsAsText) {
  // Shares of the 975 to 1099 band: "33%", "50%" and "100%".
  StatRow third = Record("Third", 'H', 1000, 1000, 3);
  // The second band is the one on show: 1 of 3 tries is 33%, 2 of 4 is 50% and 2 of 2 is 100%.
  third.bands = {0, 1, 1, 1};
  StatRow half = Record("Half", 'H', 1000, 1000, 4);
  half.bands = {0, 2, 1, 1};
  StatRow all = Record("All", 'H', 1000, 1000, 2);
  all.bands = {0, 2, 0, 0};
  store({third, half, all});
  openPanel();
  const int shares = 12;  // 975-1099(%)
  ASSERT_EQ(column(list(), shares), (QStringList{"33%", "50%", "100%"}));
  clickHeader(shares);
  // Compared as text, "100%" comes before "33%" because 1 sorts before 3. A sort by number would
  // have left the order as it was.
  EXPECT_EQ(column(list(), shares), (QStringList{"100%", "33%", "50%"}));
}

TEST_F(YambStatisticsTest, ThePanelInBothLanguages) {
  std::vector<StatRow> rows;
  // The number at the end keeps the thirty names different, so opening the panel merges none of
  // them. The accents and the ampersand try out the encoding and the captions.
  for (int i = 0; i < 30; ++i)
    rows.push_back(Record(i % 3 == 0 ? "Dragutin Šimunović" + std::to_string(i) : "Player & Co. " + std::to_string(i),
                       i % 4 == 0 ? 'C' : 'H', 900 + 7.5 * i, 1000 + 5 * i, 3 + i));
  store(rows);
  openPanel();
  shell_test::SaveShot(window, "yamb_statistics_en.png");
  EXPECT_EQ(list().Count(), 30);

  // New Game has to come first, since the language menu is locked once the statistics have been
  // opened.
  action("opcija0")->trigger();
  action("lang1")->trigger();
  openPanel();
  EXPECT_EQ(heading(), QString::fromUtf8("Statistika za 5 kockica, 3 bacanja"));
  EXPECT_EQ(list().model()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Igrač"));
  EXPECT_EQ(column(window->ReportView2(), 0), (QStringList{QString::fromUtf8("Računalo"), QStringLiteral("Ljudi")}));
  shell_test::SaveShot(window, "yamb_statistics_hr.png");
  QString asked;
  const QString caption = deleteShown(1, 7, &asked);
  // Qt takes a single ampersand in a caption as the mark of a shortcut key, so the one in the name
  // is doubled to be shown as it is.
  EXPECT_EQ(caption, QStringLiteral("Obriši redak za Player && Co. 1 (H) i snimi tablicu")) << "a name is no menu key";
  EXPECT_EQ(asked, QStringLiteral("Potvrda brisanja."));
}

}  // namespace yamb
