#pragma once
// The Druvo Yamb window: the score table of the player shown (column pictures, row headers,
// cells, sums and total), the dice board with the Roll button, the players' names and types
// before a game and the ranking list during it. A press of Roll throws once; when the computer
// goes on by itself (its automatic throws and turns), each further throw is a step of its own
// on the event loop, so New Game, closing and the peers' messages come between two throws and
// end the chain. In network play the window speaks to the others only through its port.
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
class QMenu;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}

namespace yamb {

class YambServerSide;
class ReportViewControl;

class frmYamb : public shell::GameWindow, public net::YambNetSide {
  Q_OBJECT
 public:
  static constexpr QSize kSize{391, 298};
  static constexpr QSize kNetSize{535, 351};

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
  void ResetForNewGame() override;
  void rollFromPeer(const net::YambThrowMessage& roll) override;
  void writeFromPeer(const net::YambThrowMessage& write) override;
  void optionsFromPeer(const net::YambOptionsMessage& options) override;
  void lobbyEntryFromPeer(int seat, int index, int count, const QString& entry) override;
  void brig_Click(int index) override;
  void ApplyLobbyPlayers() override;
  void UpdatePlayerMenus() override;
  void UpdateRankingList() override;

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
  void PlayEffectsOf(const shell::Effects& effects, int serial);
  void ReadNames();
  void ShowNames();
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
};

}  // namespace yamb
