#pragma once
// The card window of Briscola, Tressette and Madrasso. The rules and the state of a match are
// the card table's; the window mirrors its fields into the cards, labels and buttons, shows
// the start screen with its game and player-mode lists, runs Start, Continue and New game,
// keeps every option in the pack store, and speaks to the network only through its port.
#include "games/cards/corvane/corvane_animation.h"
#include "games/cards/corvane/corvane_background_art.h"
#include "games/cards/corvane/corvane_computer.h"
#include "games/cards/corvane/corvane_deck_art.h"
#include "games/cards/corvane/corvane_table.h"
#include "games/cards/corvane/corvane_table_window_host.h"
#include "net/card_net_port.h"
#include "shell/core/random.h"
#include "shell/window/game_window.h"

#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <utility>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace corvane {

class CorvaneNetEntry;
class CorvaneServerSide;
class ctrl_Karte;
class ctrl_ListObject;
class ctrl_Panel;
struct TextRow;

class frmCorvane : public shell::GameWindow, public ProgramTableHost {
  Q_OBJECT

 public:
  // The large window, the size a fresh store opens.
  static constexpr QSize kSize{832, 671};
  static constexpr int kLargeWindow = 2;

  explicit frmCorvane(QWidget* parent = nullptr);
  ~frmCorvane() override;

  void formLoad() override;
  bool hasExitGame() const override { return false; }
  void centerForms() override;

  // --- what the shell and the network play call
  bool loaded = false;
  void kreni();
  void ResetTableState() override;
  void ResetForNewGame();
  void HideTable();
  void ResetStepFlags();
  void rezol_Click(int index);
  bool optionsEnabled() const { return OptionsEnabled; }
  bool largeWindow() const { return WindowSize >= 3; }
  int backgroundChoice() const { return background_.marked(); }

  // --- the language (corvane_window_texts.cpp)
  void lang_Click(int index);
  // English for 1, Croatian for any other value.
  void jezicic(int index);
  void ShowGameTitle();
  void SetPlayerModeTexts();
  void ShowTressetteSignals();
  void RefreshSuitTexts();
  // True while the load applies a language taken from the locale: nothing is saved.
  bool LangFromLocale = false;

  // --- the player's commands
  void cmdStart_Click();
  void cmdCont_Click();
  void op1_Click();  // "New game"
  void Karticke_ItemClick(int index);
  void Form_QueryUnload();

  // --- options (menus held in the window, the copies in the table)
  void SendOptions() override;
  void ShowLearnModeLabel();
  void ReadVariantMenus() override;
  void SetVariantFromPeer(int variant);

  CardTable& table() { return table_; }
  net::CardNetPort& port() { return *port_; }
  const QString& playerName() const { return playerName_; }
  // The pace of the table's waits: 1 as played, 0 for a test that plays through at once.
  double pace = 1.0;
  // The animations' clock: tests and benches step their own; nullptr restores the real one.
  void setAnimationClock(AnimationClock* clock);
  // Runs in every round of every wait (a test presses New game at a frame of its choice).
  std::function<void()> onWaitRound;
  int waitRounds() const { return waitRounds_; }
  int framesDrawn() const { return framesDrawn_; }
  // What is moving or waiting on the table now ("shuffle", "cut", "slide-in", "deal", "throw",
  // "pick-up", "draw", "computer"), empty when nothing is.
  const char* animationRunning() const { return phase_; }
  // Something of an animation is still there: a sprite surface, a pile picture, the deck picture.
  bool animationLeftovers() const;

  // The window's state beside the table's.
  bool Closing = false;
  bool OptionsEnabled = true;
  int WindowSize = kLargeWindow;
  double Scale = 1.68;
  std::array<std::int16_t, 2> firstPlayerMarks{};  // the "Who goes first" items marked: two, four players

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // ---- what the network play's entry points run (corvane_window_net.cpp)
  friend class CorvaneNetEntry;
  friend class CorvaneServerSide;
  int playerModeIndex() const;
  void newGameFromPeer();
  void setOptionFromPeer(int option, int flag);
  void PeerConnected2P(bool host);
  void DirectSetupChosen(bool host, const QString& name);
  void setHostMark(bool host);
  void StarConnected(bool host);
  void leftGameServer();

  // ---- CardTableHost: what the table shows and waits for
  void WaitMsUnlessReset(int ms) override;
  // The computer's card shows a second after its turn began, however long it thought.
  int ComputerMovePaceMs() const override { return static_cast<int>(kComputerMoveMs * pace); }
  void StartPoolTimer(int index) override;
  double PoolTimerElapsedMs(int index) override { return waits_->PoolTimerElapsedMs(index); }
  void ReturnToStartScreen() override { kreni(); }
  void ShowHandGame4P() override;
  void ShowCutPanel() override;
  void HideCutPanel() override;
  void CutAnimation(int position) override;
  void ShowCutCard() override;
  void BeginDealPictures(bool briscola, bool bottomShown, bool bottomSlidesIn) override;
  void DealOneCard(int seat, int slot, int card, bool faceShown) override;
  void SlideInStock() override;
  void ShowHandSlot(int slot, int picture) override;
  void ShowStockCard(int card) override;
  void HideStockCard() override;
  void ClearCutPictures() override;
  void UpdateScores() override { mirror(); }
  void ShowDeclarations() override { mirror(); }
  void ShowTrumpLabel() override;
  void HideTrumpLabel() override;
  void ShowTrumpPanel(const std::array<bool, 4>& enabled) override;
  void HideTrumpPanel() override;
  void HideTurnMarker() override { mirror(); }
  void WarnGameMismatch(int peerGame, int ownGame) override;
  void RefreshHandPictures() override { mirror(); }
  void MoveThrownCard(int side, int slot, int card, int place) override;
  void MoveTrickOff(int winner) override;
  void ShowDrawnCard(int side, int slot, int card) override;
  void PlayCardSound(int sound) override;
  void Beep() override;
  void RefreshLabels() override { mirror(); }
  void LogLine(const std::string& text) override;
  void StartFirstTrick2P() override;
  void StartFirstTrick4P() override;
  void GameStoppedByPeer(const std::string& message) override;
  void ShowThrower4P(int seat) override;
  void ShowSeatMarks(int seat) override;

  // ---- sizes, places and the seat display (corvane_window_layout.cpp)
 public:
  // What the network side calls as connections come and go.
  void moveAllForms();
  void PlaceChatWindow();
  void ClearSeatLabels() override;

 private:
  void ApplyWindowSize(int& size);
  bool FitFormSize();
  int LargestWindowSize() const;
  void RelayoutControls();
  void placeControls();
  bool minimised() const;
  bool croatianMarked() const;
  void buildSeatDisplay();
  void ShowSeatNames(int seat);
  void SetSeatPictures();
  QString seatPlayerName(int seat) const;

  // ---- the backgrounds (corvane_window_background.cpp)
  void buildBackgroundMenu(QMenu* details);
  void syncBackgroundMenu();
  void applyInks();
  void afterBackgroundCommand();

  // ---- the animations (corvane_window_animation.cpp)
  void createAnimations();
  bool animationStopped() const;
  void WaitOnPoolTimer(double ms, int index);
  void ClearTable();
  void ShuffleAnimation();
  void ShowSquaredDeck();
  void placeDeckPicture();
  void PrepareSpriteSurfaces();
  void FreeSpriteSurfaces(bool removeTemporaries);
  bool playDeckFrames(const std::vector<DeckFrame>& frames, const std::function<void(const DeckFrame&)>& compose,
                      bool removeTemporaries);
  void composeDeck(const std::array<AnimPoint, 40>& at, const std::vector<int>& order);
  void showDeckPicture();
  void MoveHeldCard(ctrl_Karte* card, AnimPoint start, AnimPoint target, int step);
  void placeStock();
  void DrawStockPile(int n);  // the stock of n + 1 cards
  void lowerStock();          // as a card is taken from it
  void mirrorStock();
  AnimPoint stockStart() const;
  TableFrame tableFrame() const;
  int screenSeat(int seat) const;
  void paintTable(QPainter& p, const QRect& area) const;

  // ---- building (corvane_window.cpp)
  void fillScreenModeHooks();
  void buildTable();
  void buildStartScreen();
  void buildPanels();
  void mirror();  // every card, label and button from the table's fields
  void mirrorCards();
  // The wait label and the trump choice, which the cards raised as they are drawn must not hide.
  void raiseOverCards();
  void loadDeck();
  QRect handSlotRect(int side, int index, int count) const;
  QRect tableCardRect(int place) const;
  QSize cardSize() const;

  // ---- menus and settings (corvane_window_menus.cpp)
  void buildMenus();
  void buildDeckMenu(QMenu* options);
  void syncDeckMenu();
  void restoreSettings();
  void applyStoredLanguage();
  void applyTextRow(const TextRow& row, bool croatian);
  bool variantMark(int game, int item) const;
  void markVariant(int game, int item);
  bool computerInsteadOfYou() const;
  bool learnModeMarked() const;
  void syncTableOptions();
  void setViewScoresEnabled();
  bool connectedClient() const;

  // ---- the road from Start (corvane_window_start.cpp)
  bool connectionMissing() const;
  void Continue4P();
  void showStartScreen(bool shown);
  void closeOtherConnections();
  void showWaitLabel();
  void stopAndReset();

  net::CardNetPort& net() const { return *port_; }

  shell::RandomSource random_;
  CardTable table_;
  std::unique_ptr<CorvaneNetEntry> netEntry_;
  std::unique_ptr<net::CardNetPort> port_;
  std::unique_ptr<CorvaneServerSide> server_;  // the Game Server menu's play
  CorvaneDeck deck_;
  QString playerName_;
  std::array<QImage, 42> shown_;  // the deck's pictures with the mask applied
  std::array<int, 20> slotPicture_{};  // what ShowHandSlot last asked a hand slot to show (-1: as the table holds)

  // The table surface's controls.
  std::array<ctrl_Karte*, 20> Drzim{};
  std::array<ctrl_Karte*, 4> Bacam{};
  std::array<ctrl_Karte*, 2> mj{};
  QLabel* zadnja = nullptr;
  QLabel* imgBall = nullptr;
  QPushButton* cmdNext = nullptr;
  QPushButton* cmdCont = nullptr;
  std::array<QLabel*, 2> partija{};
  std::array<QLabel*, 2> punti{};
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label14 = nullptr;
  QLabel* gameover = nullptr;
  QLabel* lblTrump = nullptr;
  QLabel* lblWait = nullptr;
  QLabel* domacin = nullptr;
  QLabel* igimena = nullptr;
  std::array<QLabel*, 5> stolica{};  // the seat pictures by screen position, 4 the information
  std::array<QLabel*, 4> Koga{};     // the next-player marks by screen position
  QFrame* picSplit = nullptr;
  std::array<QRadioButton*, 3> cutOption{};
  QPushButton* cmdSplit = nullptr;
  QFrame* picTrump = nullptr;
  std::array<QPushButton*, 4> cmdTrump{};

  // The start screen.
  QFrame* picIsland = nullptr;
  QWidget* Frame6 = nullptr;
  QWidget* Frame2 = nullptr;
  QLabel* fraChooseGame = nullptr;
  QLabel* fraPlayingWay = nullptr;
  ctrl_ListObject* Karticke = nullptr;
  ctrl_ListObject* pm = nullptr;
  ctrl_Panel* ctrl_Panel1 = nullptr;
  ctrl_Panel* ctrl_Panel2 = nullptr;
  QCheckBox* Check1 = nullptr;
  QLineEdit* Chater = nullptr;
  QPushButton* cmdStart = nullptr;
  QWidget* Frame3 = nullptr;   // where the network play puts its connection panel
  QWidget* Frame10 = nullptr;  // and the host's seating list

  // The menus.
  std::array<QAction*, 2> op111{};
  std::array<QAction*, 2> op222{};
  QAction* op23 = nullptr;
  QAction* op24 = nullptr;
  QAction* op26 = nullptr;
  QAction* op27 = nullptr;
  std::array<QAction*, 3> op22{};
  std::array<QAction*, 5> tp{};
  QAction* mimi = nullptr;
  QAction* clov = nullptr;
  QAction* stool = nullptr;
  QAction* frc = nullptr;
  QAction* ipad = nullptr;
  QAction* tpnp = nullptr;
  QAction* fep = nullptr;
  std::array<QAction*, 5> rezol{};
  std::array<QAction*, 2> lang{};
  QMenu* graphicsModes_ = nullptr;
  QMenu* pdg = nullptr;
  std::array<QAction*, 6> wood{};  // in the order of kBackgroundItems
  QAction* ins = nullptr;
  QAction* sdc = nullptr;
  QAction* brf = nullptr;
  QAction* sre = nullptr;
  TableBackground background_;
  // Where the chat window was last placed, in the main window's pixels.
  int LastChatLeft = -1;
  int LastChatTop = -1;
  bool centring_ = false;

  // The animations' clock, waits and surfaces.
  std::unique_ptr<AnimationClock> realClock_;
  AnimationClock* clock_ = nullptr;
  std::unique_ptr<AnimationWaits> waits_;
  int waitRounds_ = 0;
  int framesDrawn_ = 0;
  int animating_ = 0;  // a throw, deal or pick-up is flying: card clicks wait for it
  int flyingPlace_ = -1;  // the table place whose card is in flight
  const char* phase_ = "";
  const char* nextWaitPhase_ = "";  // the phase the table's next wait belongs to
  std::array<AnimPoint, 40> deckAt_{};  // the squared deck's places in the deck picture
  QLabel* prila = nullptr;              // the deck picture on the table
  QImage WorkSurface;
  QImage CardMaskSurface;
  QImage StockBackSprite;
  QImage deckBackdrop_;                 // the table as painted under the deck picture
  std::array<QImage, 6> baferic;        // the cut's pile pictures (1 to 5)
  std::array<QPoint, 6> pileOrigin_{};
  std::pair<int, qint64> pileDrawn_{-2, 0};  // the stock pile's card count and the back it was drawn from
  bool stockSliding_ = false;
  bool CutCardShown = false;
};

}  // namespace corvane
