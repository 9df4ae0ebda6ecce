#pragma once
// The Reversi window: the 8 x 8 board, the status panel with whose turn it is and the two
// counts, and "Continue", which starts play once the options are set. Black is a second
// person or the computer at one of four levels. A move, the computer's blink, a pass's pause
// and the computer's turn all run inside one command, so that New Game and clicks meanwhile
// are refused with the beep.
#include "games/lineup/reversi/reversi_player.h"
#include "games/lineup/reversi/reversi_rules.h"
#include "games/lineup/reversi/reversi_view.h"
#include "shell/window/game_window.h"

class QLabel;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace reversi {

class frmReversi : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{265, 317};
  static constexpr int kPassPauseMs = 2000;
  static constexpr int kBlinkStepMs = 100;

  explicit frmReversi(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  // What tests look at and set up.
  ReversiGame& game() { return game_; }
  const ReversiPlayer& player() const { return player_; }
  void setSearchClock(lineup::SearchClock* clock) { hooks_.clock = clock; }
  void setPassPauseMs(int ms) { passPauseMs_ = ms; }
  void setBlinkStepMs(int ms) { blinkStepMs_ = ms; }

 protected:
  void redraw() override;

 private:
  void buildMenu();
  void buildPanel();

  void clickSquare(int square);
  void clickContinue();
  // Inside a command: the move on the square and every computer's move that follows, until a
  // person is to move or the game has ended.
  void playFrom(int square);
  // Inside a command: one move, the computer's disc blinking, its click, the turn handed over.
  void PlayReversiMove(int square);
  // Inside a command: the next side moves, or passes after a pause, or the game ends.
  void HandOverTurn();
  // Inside a command: the square the computer plays for Black, -1 for none.
  int ReversiComputerMove();

  ReversiGame game_;
  ReversiPlayer player_;
  lineup::SearchHooks hooks_;
  bool searchStop_ = false;
  int passPauseMs_ = kPassPauseMs;
  int blinkStepMs_ = kBlinkStepMs;

  SquarePictures disko_;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::PictureSurface* picZeroStatus_ = nullptr;
  QLabel* lblStatus_ = nullptr;
  QLabel* lblWScore_ = nullptr;
  QLabel* lblBScore_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace reversi
