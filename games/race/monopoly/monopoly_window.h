#pragma once
// The Monopoly INT window: the board with its owner marks, buildings and flags, the set-up
// panel (language, player count, names, classic rules), the rounded turn panel with the dice,
// the message line, the four player panels and tokens, and the business menu with the field
// cards in the board's centre. A token glides from slot to slot through every field on its way,
// one frame-loop step at a time; meanwhile the turn buttons, "New Game" and the panels are off.
// The load may run twice (the shell runs it again at the final size): every control is made
// once, here in the constructor, and each load only chooses the language and starts a new game.
#include <QPoint>

#include <array>
#include <memory>

#include "games/race/monopoly/monopoly_business.h"
#include "shell/window/game_window.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace shell {
class ctrl_SkinableButton;
}

namespace monopoly {

class BusinessPanel;
class Dio;
class FieldCards;
class Igrac;

class frmMonopoly : public shell::GameWindow {
  Q_OBJECT

 public:
  static constexpr QSize kSize{682, 682};
  static constexpr int kGlideTwips = 192;
  static constexpr int kGlideMs = 25;
  // The longest a name may be: what the player's panel shows.
  static constexpr int kNameLength = 16;

  explicit frmMonopoly(QWidget* parent = nullptr);
  ~frmMonopoly() override;

  void formLoad() override;
  void exitGame() override { stopFrames(); }
  void setGlideMs(int ms) { glideMs_ = ms; }

  MonopolyGame& game() { return game_; }
  BusinessMenu& menu() { return menu_; }
  int language() const { return language_; }
  bool gliding() const { return gliding_; }
  int nameState() const { return nameState_; }
  // Where player p's token stands on field f (slot p), in twips of the window.
  static QPoint SlotTwips(int f, int p);
  QImage board() const { return board_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void redraw() override;

 private:
  void buildSetUp(QWidget* podloga);
  void buildTurnPanel(QWidget* podloga);
  void chooseLanguage(int index);
  void newGame();
  void choosePlayerCount(int count);
  void startGame();
  // Runs a turn command; a move it starts glides to its end, and so do a card's moves after it.
  void play(const std::function<Effects()>& command);
  Effects glide();
  bool glideStep();
  void openPlayerMenu(int player);
  void clickFlag(int f);
  void afterBusiness(const shell::Effects& effects);
  void placeToken(int p, QPoint twips);
  void setTurnControlsEnabled(bool enabled);
  void refreshPanels();

  MonopolyGame game_;
  BusinessMenu menu_{game_};
  int language_ = 0;
  int nameState_ = 0;
  bool langLoading_ = false;
  bool gliding_ = false;
  int glideMs_ = kGlideMs;
  int axis_ = 0;  // 0 across, 1 up and down: the coordinate the gliding token moves along
  std::array<QPoint, kMostPlayers + 1> tokenAt_{};
  QImage board_;

  QWidget* podloga_ = nullptr;
  QWidget* setUp_ = nullptr;
  QComboBox* combo_ = nullptr;
  std::array<QRadioButton*, kMostPlayers + 1> counts_{};
  std::array<QLineEdit*, kMostPlayers + 1> names_{};
  std::array<QLabel*, kMostPlayers + 1> slicica_{};
  QCheckBox* classic_ = nullptr;
  shell::ctrl_SkinableButton* start_ = nullptr;
  QWidget* shapeBack_ = nullptr;
  QWidget* turnPanel_ = nullptr;
  QLabel* currentIcon_ = nullptr;
  QLabel* currentName_ = nullptr;
  std::array<QLabel*, 2> dice_{};
  shell::ctrl_SkinableButton* roll_ = nullptr;
  shell::ctrl_SkinableButton* next_ = nullptr;
  QWidget* messageShape_ = nullptr;
  QLabel* message_ = nullptr;
  BusinessPanel* business_ = nullptr;
  std::unique_ptr<FieldCards> cards_;
  std::array<Dio*, kMostPlayers + 1> panels_{};
  std::array<Igrac*, kMostPlayers + 1> tokens_{};
  std::array<QWidget*, kFields + 1> flags_{};
  QAction* newGameItem_ = nullptr;
};

}  // namespace monopoly
