#pragma once
// The Druvo Yamb window: the score table of the player shown (column pictures, row headers,
// cells, sums and total), the dice board with the Roll button, the players' names and types
// before a game and the ranking list during it. A press of Roll throws once; when the computer
// goes on by itself (its automatic throws and turns), each further throw is a step of its own
// on the event loop, so New Game, closing and the peers' messages come between two throws and
// end the chain. In network play the window speaks to the others only through its port.
#include <QPointer>

#include <array>
#include <memory>

#include "games/yamb/yamb/yamb_records.h"
#include "games/yamb/yamb/yamb_turns.h"
#include "net/yamb_net_port.h"
#include "net/yamb_net_side.h"
#include "shell/window/game_window.h"

class QLabel;
class QLineEdit;
class QAction;
class QHelpEvent;
class QMenu;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}

namespace yamb {

class YambServerSide;
class ReportViewControl;
class frmSatellite;

// The counters of one test run: the lowest, highest and average total of the games played
// and how many fell into each band (1100 and more, 975 to 1099, 900 to 974, below 900).
struct TestCounters {
  int lowest = 10000;
  int highest = 0;
  double average = 0;
  int games = 0;
  std::array<int, 4> bands{};
  // Counts a game's total; true when it is at least the highest so far (a new best game).
  bool Count(int total);
  int Share(int band) const { return games > 0 ? int(100LL * bands[std::size_t(band)] / games) : 0; }
};

class frmYamb : public shell::GameWindow, public net::YambNetSide {
  Q_OBJECT
 public:
  static constexpr QSize kSize{391, 298};
  static constexpr QSize kNetSize{535, 351};
  static constexpr QSize kTableSize{246, 298};

  explicit frmYamb(QWidget* parent = nullptr);
  ~frmYamb() override;

  void formLoad() override;
  void exitGame() override;

  YambTurns& turns() { return turns_; }
  bool rolling() const { return rolling_; }
  // Where the parts of the table and the board lie, in their panels.
  static QRect CellPlace(int cell);
  static QRect HeaderPlace(int header);  // the row headers 0 to 16
  static QRect ColumnPlace(int column);
  static QRect DiePlace(int die);
  // A number as text with a blank before it unless it has a sign.
  static QString Str(int value);
  // The throw counter: "Roll: ", the throw and " /", the throws, each number after a blank.
  static QString ThrowText(int throwNumber, int throws, bool croatian);
  // The injected source of the roll's microseconds; the program's own timer by default.
  void setTimerMicros(std::function<std::int64_t()> micros) { micros_ = std::move(micros); }
  void setRandom(shell::RandomSource* random) { random_ = random; }
  net::YambNetPort& port() { return *port_; }

  // The handlers, as the controls call them.
  void opcija0();  // "New Game"
  void cmdRollDices();
  void Kocka(int die);
  void polje(int cell, int button, bool ctrl);
  void Tip(int slot);
  void pok(int column);
  void Opis(int header);
  void imetab(int item);  // 0 to 4 a player's table, 6 the current player's
  void skiny(int skin);
  void bfint();
  void ShowPlayerTable(int player);

  // --- the window's own files: best results, best games, statistics, the configuration
  void LoadBestResults();
  void RecordBestResult(int slot);
  void LoadStatistics(int variant);
  void UpdateStatistics(int variant);
  void SaveStatistics(int variant, bool skip);
  void ShowBestGame(int kind);  // 1 people, 2 the computer
  void SaveConfig();
  void LoadConfig();
  void rcfg();  // "Reload configuration"
  const BestTable& bestResults() const { return yambBest_; }
  std::vector<StatRow>& statistics() { return statistics_; }
  // What the test mode and the game server set: test rounds chosen, a test run since New
  // Game, the server's "Automatic" mode.
  int testRounds = 1;
  bool gYambTestDone = false;
  bool automaticServer = false;
  // The entry the statistics panel deletes on a save with the skip flag.
  std::string statDeleteName;
  char statDeleteType = 'H';

  // --- the statistics panel over the table: a variant's rows, their totals and deletion
  void stay(int variant);  // opens the panel for the variant
  void cmdStat();          // "OK": closes it
  void ShowStatisticsTotals();
  int CheckedStatisticsVariant() const;
  void ReportView1ItemClick(int position, int button);
  void brisati();  // the pop-up's entry: asks, then deletes
  void brisiredak();
  ReportViewControl& ReportView1() { return *ReportView1_; }
  ReportViewControl& ReportView2() { return *ReportView2_; }
  QAction& brisatiItem() { return *brisati_; }
  // The variant's caption as the "Statistics" menu and the messages give it.
  static const char* VariantCaption(int variant, bool croatian);

  // --- the texts in the checked language
  void lang(int item);  // 0 "English", 1 "Hrvatski"
  void SetLanguageTexts();
  // The new-game set-up of the panels and menus; runs the texts too.
  void SetPanelCaptions();
  const QString& headerText(int header) const { return headerTexts_[std::size_t(header)]; }

  // --- the satellite window beside the table: one more player's table
  void sjs();             // "Show Yamb Satellite"
  void imetab2(int item);  // the satellite's choice: 0 to 4 a player, 6 the one before the current
  void crtaj_tablicu(int player);
  void tablice_vis();
  frmSatellite* satellite() const;
  int satelliteChoice() const { return satelliteChoice_; }  // -1: the player before the current one
  void centerForms() override;

  // Draws player's table (1 to 5) of g with that title; the total under it when playing. The
  // main table marks the turn's cells (announced, aimed at, just written); the satellite not.
  void PaintTable(QPainter& p, const YambGame& g, int shown, const QString& title, bool playing, bool mainTable) const;

  // --- the test mode: the computer plays testRounds one-player games
  void krugs(int item);  // 0 to 9: 25 to 50000 rounds
  void RunRounds();
  static int RoundsOf(int item);
  bool testRunning() const { return testSerial_ != 0; }
  const TestCounters& testCounters() const { return test_; }
  const YambGame& testBestGame() const { return testBest_; }
  int testRedraws() const { return testRedraws_; }
  int testRound() const { return testRound_; }
  // Games per turn of the event loop while a test runs.
  static constexpr int kTestGamesPerStep = 10;
  static constexpr double kRoundPoints = 9;  // the test's round count, smaller where it would not fit

  // --- net::YambNetSide
  bool NetworkPlayChecked() const override;
  bool ShowAddressesInChat() const override;
  bool NoGameRunning() const override;
  void SetNoGameRunning(bool none) override;
  net::YambThrowState currentThrow() const override;
  int writtenValue(int cell) const override;
  int PlayerCount() const override { return turns_.game.gYambPlayers; }
  bool TestModeWhileGameRuns() const override { return testRounds > 1 && !NoGameRunning(); }
  bool SizeWindowForNetPanel(bool shown) override;
  QString PlayerTypeLetter() const override { return QString(QChar::fromLatin1(turns_.ownType)); }
  void TPL_Click() override;
  void DirectRoleChosen(bool host) override;
  void ResetForNewGame() override;
  void rollFromPeer(const net::YambThrowMessage& roll) override;
  void writeFromPeer(const net::YambThrowMessage& write) override;
  bool peerThrowFits(const net::YambThrowMessage& message, bool write) const override;
  void optionsFromPeer(const net::YambOptionsMessage& options) override;
  void lobbyEntryFromPeer(int seat, int index, int count, const QString& entry) override;
  void brig_Click(int index) override;
  void ApplyLobbyPlayers() override;
  void UpdatePlayerMenus() override;
  void UpdateRankingList() override;
  QString OptionsCommand() const override;
  void LobbyApproved(int seat) override;
  void seatGone(int seat) override;
  void playerLeft(const QString& name) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void redraw() override;
  void playOwnEffect(const shell::Effect& effect) override;

 private:
  friend class YambServerSide;
  void BuildMenus();
  void BuildControls();
  void PlayStep(YambTurns::Step step, int serial);
  void SendRoll(const PeerRoll& roll);
  void SendOptions();
  void StopForPeer();
  void CountConnected();
  void PlayEffectsOf(const shell::Effects& effects, int serial);
  void ReadNames();
  void ShowNames();
  void ShowPlayerTypes();  // after a seat changed hands: the names' labels, the View menus, the board
  void DrawTable();
  void DrawBoard();
  void DrawRanking();
  QString Text(const char* english, const char* croatian) const;
  void RecordFinishedGame();
  YambConfig CurrentConfig() const;
  void ApplyConfig(const YambConfig& config);
  // False when the file could not be written; the old one then stays.
  bool WriteOwnFile(const std::string& name, const std::string& text);
  void BuildStatisticsPanel();
  void BuildStatisticsMenu(QMenu* in);
  void SetStatisticsColumns();
  void ShowStatisticsRows();
  void ShowStatisticsLists(bool shown);
  void SetCaption(const char* control, const QString& text);
  void SetStartLabels();  // the labels above the dice before the first throw
  bool ShowTableTip(QHelpEvent* event);
  void BuildTestMenu(QMenu* in);
  void BuildSatelliteMenu();
  void RunTestStep(int serial);
  void FinishTest();
  void DrawTestRanking(QPainter& p);
  void PlaceSatellite();
  void MoveSatellite();

  YambTurns turns_;
  std::unique_ptr<net::YambNetPort> port_;
  std::unique_ptr<YambServerSide> server_;  // the Game Server menu's play; made before the menus
  shell::RandomSource* random_ = nullptr;
  std::function<std::int64_t()> micros_;
  int serial_ = 0;  // counts new games, so that a chain of throws knows it was overtaken
  bool rolling_ = false;
  bool closing_ = false;
  int skin_ = 0;
  bool bold_ = false;
  int announcedShown_ = kNoCell;
  bool hostDice_ = false;  // the network host's "Dices", from its role until its start

  shell::PictureSurface* picMainTable_ = nullptr;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::PictureSurface* cmdRollDices_ = nullptr;
  shell::PictureSurface* Picture3_ = nullptr;
  QWidget* Frame1_ = nullptr;
  QLabel* Ime_ = nullptr;
  QLabel* iti_ = nullptr;
  QLabel* bacio_ = nullptr;
  std::array<QLineEdit*, kMaxPlayers> Nazivi_{};
  std::array<QLabel*, kMaxPlayers> Tip_{};
  std::array<QAction*, kMaxPlayers> imetab_{};
  QAction* networkPlay_ = nullptr;
  QAction* autoThrow_ = nullptr;
  QAction* autoNext_ = nullptr;
  QAction* dsta_ = nullptr;
  QAction* tpnp_ = nullptr;
  QAction* ipad_ = nullptr;
  QAction* bfint_ = nullptr;
  BestTable yambBest_ = NoBestResults();
  QString bestShownName_;  // the name over a best game shown in the first player's table
  std::vector<StatRow> statistics_;  // the statistics of the variant last loaded
  shell::PictureSurface* picStat_ = nullptr;
  QLabel* statHeading_ = nullptr;  // the panel's Label1
  ReportViewControl* ReportView1_ = nullptr;
  ReportViewControl* ReportView2_ = nullptr;
  shell::ctrl_SkinableButton* cmdStat_ = nullptr;
  QMenu* mnpop_ = nullptr;
  QAction* brisati_ = nullptr;
  shell::GameMenu::Choice* stay_ = nullptr;  // the "Statistics" entries, one checked
  bool languageHeld_ = false;  // opening the panel holds the language until New Game

  std::array<QString, 17> headerTexts_{};
  std::array<QString, 17> headerTips_{};
  std::array<QString, 4> columnTips_{};
  QLabel* Round_ = nullptr;
  QLabel* Frame1Label_ = nullptr;

  QAction* sjs_ = nullptr;
  std::array<QAction*, 7> imetab2_{};
  int satelliteChoice_ = -1;
  QPointer<frmSatellite> satellite_;  // parented to the main window while shown
  QRect satellitePlace_;  // where the satellite was placed last; empty after it is shown anew

  shell::GameMenu::Choice* krugs_ = nullptr;
  TestCounters test_;
  YambTurns testTurns_;  // the test's games, on a copy of the window's players and options
  YambGame testBest_;    // the best test game so far, which the table shows
  int testSerial_ = 0;   // the game serial the test belongs to; 0 while none runs
  int testRound_ = 0;
  int testRedraws_ = 0;
};

}  // namespace yamb
