// The Yamb window's own files as players meet them: finished games entering the statistics,
// the best totals and best games, the configuration saved and reloaded, damaged and unwritable
// files, and a writer killed at random moments.
#include "games/yamb/yamb/yamb_window.h"
#include "games/yamb/yamb_windows.h"
#include "shell/store/pack_paths.h"
#include "shell/store/store_file.h"
#include "support/window_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <random>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace yamb {

namespace {

// The folder and the name are joined without a separator, so shell::gDataPath has to end in a
// slash. It is read at every call, so a test that points it elsewhere moves these helpers along
// with it.
QString PathOf(const std::string& name) { return shell::gDataPath + QString::fromStdString(name); }
bool Exists(const std::string& name) { return QFile::exists(PathOf(name)); }
// A file that is missing or cannot be opened reads as an empty string, the same as an empty file,
// so tests that care about the difference ask Exists.
std::string Read(const std::string& name) {
  QFile file(PathOf(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}
// Changes the first match only. When `from` is not in the text, find gives npos and replace throws
// std::out_of_range, so a changed file format stops the test instead of passing the text on
// undamaged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}
// Opening with WriteOnly cuts an old file to nothing first, but it makes no folder, so the data
// folder must be there already. A failed ASSERT returns from this helper only; the calling test
// runs on.
void Write(const std::string& name, const std::string& text) {
  QFile file(PathOf(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.data(), qint64(text.size()));
}

// Each test starts with a fresh window whose randomness and clock the fixture controls. Tests
// drive the window's own methods, then read the files it left through the helpers above and the
// window's own parsers.
class YambRecordsTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    yamb::RegisterYambWindows();
    main.show();
    reopen();
  }
  // Also called in the middle of a test to get a window without the settings made in the last one.
  // The random source belongs to the fixture and is not seeded again here, so its sequence goes on
  // from window to window.
  void reopen() {
    window = open<frmYamb>(QStringLiteral("Druvo Yamb (Net+)"));
    ASSERT_NE(window, nullptr);
    window->setRandom(&random);
    // A timer that gives the same reading at each call keeps real time out of the game.
    window->setTimerMicros([] { return std::int64_t(3); });
  }
  // Looks the game up through the current window, so it stays right after reopen; a reference kept
  // from before would still mean the old window's game.
  YambGame& g() { return window->turns().game; }
  // A whole game of computers named so, with the computer's automatic turns; afterFirstRoll
  // runs once the game has begun.
  void playComputers(const std::vector<std::string>& names, const std::function<void()>& afterFirstRoll = {}) {
    // The player menu counts from zero: one name gives index 0, two names give index 1.
    window->brig_Click(int(names.size()) - 1);
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
      window->turns().names[slot] = names[slot];
      g().playerType[slot] = 'C';
    }
    // With automatic turns a single Roll is enough; the later rolls and turns come out of the
    // event loop below.
    window->turns().autoNext = true;
    window->cmdRollDices();
    if (afterFirstRoll) afterFirstRoll();
    // The bound turns a game that never ends into a failed assertion below instead of a test that
    // hangs.
    for (int i = 0; i < 100000 && window->rolling(); ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(g().gameOver);
  }
  std::vector<StatRow> statistics(int variant = 0) { return ParseStatistics(StoredTextToUtf8(Read(StatisticsFileName(variant))), variant); }
  // The text of the message box the action shows (and answers).
  static QString Said(const std::function<void()>& act) {
    // The answer has to be set up before the action runs, because the box appears inside it. The
    // result is a handle, and its text is read only after the action has returned.
    const auto text = shell_test::AnswerNextBox();
    act();
    return *text;
  }

  frmYamb* window = nullptr;
  shell::RandomSource random{5};
};

TEST_F(YambRecordsTest, AFinishedGameEntersTheStatisticsAndTheBestResults) {
  playComputers({"Robo"});
  const int first = g().TotalOf(1);
  std::vector<StatRow> rows = statistics();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], GameRow("Robo", 'C', first, true)) << "one player always wins";
  // The first index is the variant, the second the kind of player: 0 for H and 1 for C. The best
  // game's file name uses 1 and 2 for the same two kinds.
  EXPECT_EQ(ParseBestResults(Read(kBestResultsFile))[0][1], first);
  EXPECT_EQ(ParseBestGame(Read(BestGameFileName(2, 0)))->cells, g().gYambValue[0]);

  window->ResetForNewGame();
  playComputers({"Robo"});
  rows = statistics();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].tries, 2);
  EXPECT_EQ(rows[0].won, 2);
  // The second game joins the same row, so the average covers both: totals of 900 and 1000 would
  // give 950 with two tries.
  EXPECT_DOUBLE_EQ(rows[0].average, (first + g().TotalOf(1)) / 2.0);
  EXPECT_EQ(ParseBestResults(Read(kBestResultsFile))[0][1], std::max(first, g().TotalOf(1)));
}

TEST_F(YambRecordsTest, SameNamedPlayersFoldAndTheBestGameKeepsTheUntrimmedName) {
  // One game with two players writes two results. Trimmed, both names are "Ro", so they meet in
  // one row with two tries, while the best game's file holds the name as it was typed.
  playComputers({" Ro ", "Ro"});
  const std::vector<StatRow> rows = statistics();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "Ro");
  EXPECT_EQ(rows[0].tries, 2);
  const int best = std::max(g().TotalOf(1), g().TotalOf(2));
  EXPECT_EQ(rows[0].max, best);
  // The later slot wins a tie, so the first slot's name is kept only when it did better.
  EXPECT_EQ(ParseBestGame(Read(BestGameFileName(2, 0)))->name, g().TotalOf(1) > g().TotalOf(2) ? " Ro " : "Ro");
}

TEST_F(YambRecordsTest, AnEqualTotalReplacesTheBestGame) {
  playComputers({"First"});
  const std::string total = PrintedNumber(g().TotalOf(1));
  window->turns().names[0] = "Second";
  // The finished game is still on the table, so recording slot 0 again offers the same total under
  // a new name. Slots count from 0 here, while TotalOf counts players from 1.
  window->RecordBestResult(0);
  EXPECT_EQ(ParseBestGame(Read(BestGameFileName(2, 0)))->name, "Second");
  // A lower total leaves it.
  BestTable best = window->bestResults();
  // Raising the stored best by one makes the unchanged total on the table the lower one, with no
  // need to play a worse game. The window must load the edited file before it can compare with it.
  best[0][1] = std::int16_t(best[0][1] + 1);
  Write(kBestResultsFile, FormatBestResults(best));
  window->LoadBestResults();
  window->turns().names[0] = "Third";
  window->RecordBestResult(0);
  EXPECT_EQ(ParseBestGame(Read(BestGameFileName(2, 0)))->name, "Second");
  // The refused result must leave the totals alone too: the raised number is still in the file.
  EXPECT_EQ(ParseBestResults(Read(kBestResultsFile)), best);
}

TEST_F(YambRecordsTest, WhatStopsTheStatisticsAndWhatStopsEverything) {
  struct Case {
    const char* what;
    std::function<void(frmYamb&)> set;
    bool statistics, best;
    // True for marks that are set only after the first roll, through the afterFirstRoll hook of
    // playComputers.
    bool midGame = false;  // a test's marks: a Roll press with them set would start a test
  };
  // The two flags say which files a finished game may still leave. A left-out row or column and
  // extra test rounds stop both kinds. Disabled statistics and the server's Automatic stop only
  // the statistics, and a test since New Game stops only the best results.
  const std::vector<Case> cases{
      {"a row left out", [](frmYamb& w) { w.Opis(3); }, false, false},
      {"a column left out", [](frmYamb& w) { w.pok(2); }, false, false},
      {"statistics disabled", [](frmYamb& w) { w.findChild<QAction*>(QStringLiteral("dsta"))->trigger(); }, false, true},
      {"the server's Automatic", [](frmYamb& w) { w.automaticServer = true; }, false, true},
      {"a test since New Game", [](frmYamb& w) { w.gYambTestDone = true; }, true, false, true},
      {"more test rounds", [](frmYamb& w) { w.testRounds = 25; }, false, false, true},
  };
  for (const Case& c : cases) {
    // Files left by the previous case would satisfy Exists for this one, so the folder goes and a
    // new window drops the old settings. The window has to make the folder again when it saves.
    QDir(shell::gDataPath).removeRecursively();
    reopen();
    if (!c.midGame) c.set(*window);
    playComputers({"Robo"}, [&] {
      if (c.midGame) c.set(*window);
    });
    EXPECT_EQ(Exists(StatisticsFileName(0)), c.statistics) << c.what;
    EXPECT_EQ(Exists(kBestResultsFile), c.best) << c.what;
    EXPECT_EQ(Exists(BestGameFileName(2, 0)), c.best) << c.what;
  }
}

TEST_F(YambRecordsTest, DeletingTheLastRowDeletesTheFile) {
  playComputers({"Robo"});
  ASSERT_TRUE(Exists(StatisticsFileName(0)));
  window->statDeleteName = "Robo";
  // The stored row is of type C, so asking for Robo of type H matches nothing and the row stays.
  window->statDeleteType = 'H';
  window->SaveStatistics(0, true);
  EXPECT_EQ(statistics().size(), 1u) << "name and type together name the row";
  window->statDeleteType = 'C';
  window->SaveStatistics(0, true);
  // With its last row gone the file itself is removed, not left behind empty.
  EXPECT_FALSE(Exists(StatisticsFileName(0)));
}

TEST_F(YambRecordsTest, ABestGameIsShownWholeOrNotAtAll) {
  EXPECT_EQ(Said([this] { window->ShowBestGame(2); }), QStringLiteral("For now, there is no best result for (C), 5 dices, 3 rolls!"));

  BestGame stored{"Ann", {}};
  stored.cells.fill(7);
  BestTable best = NoBestResults();
  // The best total is made to agree with the game file: every cell holds 7, so the sum is 7 times
  // the number of cells.
  best[0][0] = 7 * kCells;
  Write(kBestResultsFile, FormatBestResults(best));
  window->LoadBestResults();
  Write(BestGameFileName(1, 0), FormatBestGame(stored));
  window->ShowBestGame(1);
  EXPECT_EQ(g().gYambValue[0], stored.cells);
  shell_test::SaveShot(window, "yamb_best_game.png");
  // The count of written cells is compared around the Roll press, so a roll that wrote into the
  // shown table would be noticed even if no game had started.
  const int totalShown = g().gYambCellsWritten;
  window->cmdRollDices();
  EXPECT_FALSE(window->turns().started) << "a shown game is only looked at: Roll must not play on its full table";
  EXPECT_EQ(g().gYambCellsWritten, totalShown);
  window->ResetForNewGame();
  EXPECT_TRUE(window->turns().RollShown());
  // Fills the table once more, so that the check after the damaged file proves the cells were
  // cleared and not merely never filled.
  window->ShowBestGame(1);

  const std::string whole = FormatBestGame(stored);
  // The cut leaves the file one number short of a full table, which must count as no best game at
  // all instead of a table with one cell missing.
  Write(BestGameFileName(1, 0), whole.substr(0, whole.size() - 5));  // 51 numbers
  EXPECT_TRUE(Said([this] { window->ShowBestGame(1); }).startsWith(QStringLiteral("For now, there is no best result for (H), ")));
  for (const bool written : g().gYambWritten[0]) EXPECT_FALSE(written) << "no cell of the shown game stays";
}

TEST_F(YambRecordsTest, AFreshWindowHasTheComputerAndYouAndSavesTheDefaultFile) {
  ASSERT_FALSE(Exists(kConfigFile));
  EXPECT_EQ(g().gYambPlayers, 2);
  EXPECT_TRUE(action("brig1")->isChecked());
  EXPECT_EQ(child<QLineEdit>("Nazivi0")->text(), QStringLiteral("Computer"));
  EXPECT_EQ(child<QLabel>("Tip0")->text(), QStringLiteral("C"));
  EXPECT_EQ(child<QLineEdit>("Nazivi1")->text(), QStringLiteral("You"));
  EXPECT_EQ(child<QLabel>("Tip1")->text(), QStringLiteral("H"));
  // Only the rows of the two players are visible; the third name field exists but stays hidden.
  for (const char* shown : {"Nazivi0", "Tip0", "Nazivi1", "Tip1"}) EXPECT_FALSE(child<QWidget>(shown)->isHidden()) << shown;
  EXPECT_TRUE(child<QWidget>("Nazivi2")->isHidden());
  EXPECT_EQ(Said([this] { window->SaveConfig(); }), QStringLiteral("Configuration file saved!"));
  // The comparison is byte for byte, so quotes, the #TRUE# and #FALSE# spelling and the CRLF line
  // ends are all part of the format. The line after the version is the skin's index, as the next
  // test shows.
  std::string expected = "\"cfg_version_Q\"\r\n0\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n";
  expected += "#FALSE#,#FALSE#,#TRUE#\r\n#TRUE#,#FALSE#\r\n#FALSE#,#TRUE#\r\n";
  for (int row = 0; row < 13; ++row) expected += "0\r\n";
  // The number of players comes first, then all five names and types, though only two take part.
  expected += "2\r\n\"Computer\",\"C\"\r\n\"You\",\"H\"\r\n\"Player 3\",\"H\"\r\n\"Player 4\",\"H\"\r\n\"Player 5\",\"H\"\r\n";
  expected += "#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n3267\r\n";
  EXPECT_EQ(Read(kConfigFile), expected);
}

TEST_F(YambRecordsTest, TheConfigurationComesBackAsSaved) {
  QAction* skin2 = action("skiny1");
  skin2->trigger();
  action("brig0")->trigger();
  action("gata3")->trigger();
  action("bfint")->trigger();
  window->turns().names[0] = "Ana";
  window->Opis(5);
  EXPECT_EQ(Said([this] { window->SaveConfig(); }), QStringLiteral("Configuration file saved!"));
  // Twenty characters cover the quoted version (15), its line end (2), the skin's index (1) and
  // another line end (2).
  EXPECT_EQ(Read(kConfigFile).substr(0, 20), "\"cfg_version_Q\"\r\n1\r\n");

  // Each setting is now moved away from what was saved, so the values checked after the reload can
  // only have come from the file. The bfint action and Opis(5) work as switches, and a second call
  // undoes the first.
  action("skiny0")->trigger();
  action("brig3")->trigger();
  action("gata0")->trigger();
  action("bfint")->trigger();
  window->Opis(5);
  window->turns().names[0] = "Other";
  EXPECT_EQ(Said([this] { window->rcfg(); }), QStringLiteral("Configuration file loaded!"));
  EXPECT_EQ(window->turns().diceItem, 3);
  EXPECT_TRUE(action("bfint")->isChecked());
  EXPECT_FALSE(g().rowInPlay[5]);
  EXPECT_EQ(window->turns().names[0], "Ana");
  EXPECT_EQ(g().gYambPlayers, 1);
  // The name fields have to follow the reloaded player count as well: one player leaves only the
  // first visible.
  EXPECT_FALSE(child<QLineEdit>("Nazivi0")->isHidden());
  EXPECT_TRUE(child<QLineEdit>("Nazivi1")->isHidden());
  // The skin is checked through the file: saving again writes the current index, which must be 1
  // and not the 0 chosen before the reload.
  Said([this] { window->SaveConfig(); });
  EXPECT_EQ(Read(kConfigFile).substr(0, 20), "\"cfg_version_Q\"\r\n1\r\n") << "the second skin came back";
}

TEST_F(YambRecordsTest, ADamagedConfigurationIsReplacedAndThePlayerToldItIsSaved) {
  // Three kinds of damage: a file that stops after its second line, a long run of text without the
  // version line, and a complete file with an unknown player type. In the last one, "H" is
  // followed by #FALSE# only after the fifth player, so that is the type replaced.
  for (const std::string& damaged : {std::string("\"cfg_version_Q\"\r\n2\r\n"), std::string(20000, 'x'),
                                     Replaced(FormatConfig(YambConfig{}), "\"H\"\r\n#FALSE#", "\"X\"\r\n#FALSE#")}) {
    Write(kConfigFile, damaged);
    // The reload answers with the message for saving, because it writes a good file over the
    // damaged one; the next line reads that file back.
    EXPECT_EQ(Said([this] { window->rcfg(); }), QStringLiteral("Configuration file saved!"));
    EXPECT_EQ(ParseConfig(Read(kConfigFile)).outcome, ConfigRead::Loaded);
  }
  // A missing file is a different case from a damaged one and has its own message.
  QFile::remove(PathOf(kConfigFile));
  EXPECT_EQ(Said([this] { window->rcfg(); }), QStringLiteral("Configuration file does not exist, not saved!"));
}

TEST_F(YambRecordsTest, ReloadingInNetworkPlayIsRefused) {
  // A good file has to exist first, or the reload could fail for lack of one and not because of
  // network mode.
  Said([this] { window->SaveConfig(); });
  action("pmod")->trigger();
  // Chosen after the save, so finding it unchanged at the end shows that the refused reload did
  // not apply the file.
  action("gata2")->trigger();
  EXPECT_EQ(Said([this] { window->rcfg(); }), QStringLiteral("Not possible in network mode or with Game Server!"));
  EXPECT_EQ(window->turns().diceItem, 2);
}

TEST_F(YambRecordsTest, ADataFolderThatCannotBeMadeReportsNoSuccess) {
  Write("plain", "a file where the folder should be");
  const QString saved = shell::gDataPath;
  // No folder can be made below a plain file, whoever runs the test, so this case needs no
  // permissions and works for root too.
  shell::gDataPath = PathOf("plain") + QStringLiteral("/below/");
  const QString said = Said([this] { window->SaveConfig(); });
  // Put back before the check, so that whatever runs afterwards finds the real data folder again.
  shell::gDataPath = saved;
  EXPECT_EQ(said, QStringLiteral("Configuration file could not be saved!"));
}

TEST_F(YambRecordsTest, AFolderThatCannotBeWrittenKeepsTheOldFilesAndReportsNoSuccess) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  playComputers({"Robo"});
  const std::string statisticsBefore = Read(StatisticsFileName(0));
  Said([this] { window->SaveConfig(); });
  const std::string configBefore = Read(kConfigFile);
  ::chmod(QFile::encodeName(shell::gDataPath).constData(), 0500);
  // The folder is now read-only, yet its existing files could still be overwritten in place. That
  // they stay as they were depends on saving through a new file in the folder, which the system
  // refuses here.
  window->ResetForNewGame();
  playComputers({"Robo"});
  // The second game and the changed player count give both files something new to hold, so equal
  // contents afterwards mean that nothing was written.
  window->brig_Click(2);
  const QString said = Said([this] { window->SaveConfig(); });
  ::chmod(QFile::encodeName(shell::gDataPath).constData(), 0700);
  EXPECT_EQ(said, QStringLiteral("Configuration file could not be saved!"));
  EXPECT_EQ(Read(kConfigFile), configBefore);
  EXPECT_EQ(Read(StatisticsFileName(0)), statisticsBefore);
}

TEST_F(YambRecordsTest, OversizedStatisticsCountAsDamaged) {
  std::string big = FormatStatistics({GameRow("Ann", 'H', 1000, true)}, 0);
  while (big.size() < 2 * 1024 * 1024) big += big;
  Write(StatisticsFileName(0), big);
  window->LoadStatistics(0);
  // The text doubles until it reaches at least 2 MiB. The whole file is then turned down; no rows
  // are taken from its beginning.
  EXPECT_TRUE(window->statistics().empty());
}

// The files hold "." whatever the locale of the program that wrote or reads them.
TEST_F(YambRecordsTest, AveragesSurviveAChangeOfLocale) {
  const char* comma = nullptr;
  for (const char* name : {"de_DE.UTF-8", "hr_HR.UTF-8", "fr_FR.UTF-8", "C.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name)) comma = name;
  const QLocale before;
  // Goes both ways: written under the comma locale and read under the point, then the reverse. The
  // C library's locale and Qt's default are switched together, since either could shape a number.
  for (const bool commaFirst : {true, false}) {
    StatRow row = GameRow("Ann", 'H', 1012, true);
    row.average = 1012.33333333333;
    row.tries = 3;
    std::setlocale(LC_NUMERIC, commaFirst ? comma : "C");
    QLocale::setDefault(commaFirst ? QLocale(QLocale::German) : QLocale::c());
    window->statistics() = {row, GameRow("R", 'C', 900, false)};
    window->SaveStatistics(1, false);
    std::setlocale(LC_NUMERIC, commaFirst ? "C" : comma);
    QLocale::setDefault(commaFirst ? QLocale::c() : QLocale(QLocale::German));
    window->LoadStatistics(1);
    ASSERT_EQ(window->statistics().size(), 2u);
    // Compared for exact equality, so a lost digit would fail as surely as a decimal comma.
    EXPECT_EQ(window->statistics()[0].average, 1012.33333333333);
  }
  // Both locales belong to the whole process and would otherwise reach the tests that run after
  // this one.
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(before);
}

// A writer killed at any moment leaves each file whole: the old version or the new one.
TEST(YambRecordFiles, AKilledWriterLeavesWholeFiles) {
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("DruvoYamb.cfg"));
  const QString stats = dir.filePath(QStringLiteral("Yamb_5n.ymb"));
  YambConfig other;
  other.players = 4;
  std::vector<std::string> configs{FormatConfig(YambConfig{}), FormatConfig(other)};
  std::vector<StatRow> many;
  for (int i = 0; i < 2000; ++i) many.push_back(GameRow("P" + std::to_string(i), 'H', 800 + i % 400, i % 2 == 0));
  // The two versions differ greatly in length, one row against two thousand, so a mixture or a
  // cut-off write would match neither.
  std::vector<std::string> statistics{FormatStatistics({GameRow("A", 'H', 950, true)}, 0), FormatStatistics(many, 0)};
  // A fixed seed gives the same series of delays in each run, though where the kill falls still
  // depends on the machine.
  std::mt19937 random(3);
  for (int round = 0; round < 12; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      // The child has no way out of this loop; it swaps both files between their two versions
      // until the parent kills it.
      for (long i = 0;; ++i) {
        shell::ReplaceStoreFile(config, QByteArray::fromStdString(configs[std::size_t(i % 2)]));
        shell::ReplaceStoreFile(stats, QByteArray::fromStdString(statistics[std::size_t(i % 2)]));
        // The signal is sent after the third pair of writes, so both files exist and have been
        // replaced before the parent starts its delay. The odd cast only quiets the warning about
        // an unused result.
        if (i == 2) (void)!::write(ready[1], "x", 1);
      }
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own writing end, so if the child died early this read would return
    // 0 and fail, not wait forever.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::usleep(useconds_t(random() % 20000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Reading starts only after waitpid, when the child can no longer touch the files.
    const auto read = [](const QString& path) { return shell::ReadStoreFile(path).bytes.toStdString(); };
    const std::string c = read(config);
    const std::string s = read(stats);
    // Each file is judged on its own: a kill between the two replacements rightly leaves one file
    // a step ahead of the other.
    EXPECT_TRUE(c == configs[0] || c == configs[1]) << round;
    EXPECT_TRUE(s == statistics[0] || s == statistics[1]) << round;
  }
}

}  // namespace

}  // namespace yamb
