#pragma once
// The Abalone window: the wooden board with its 61 cells, a tray above it for the blue
// marbles Red pushed off and one below for Blue's, and "Continue", which starts play once the
// options are set. A person clicks marbles to select a group, sees arrows on its marbles with
// the pointer over a cell it can move to, and clicks that cell to move it. Red is a second
// person or the computer, which moves on Timer1: one tick shows the group it chose, the next
// moves it.
#include "games/lineup/abalone/abalone_player.h"
#include "games/lineup/abalone/abalone_rules.h"
#include "shell/window/game_window.h"

class QTimer;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace abalone {

class frmAbalone : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{336, 336};
  static constexpr int kComputerStepMs = 500;

  explicit frmAbalone(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  // Timer1's tick: a step of the computer's turn.
  void AbaloneComputerStep();

  // What tests look at and set up.
  AbaloneGame& game() { return game_; }
  AbalonePlayer& player() { return player_; }
  Cell hover() const { return abHover_; }

 protected:
  void redraw() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenu();
  // Runs one of the player's commands, refused with the beep while another runs; the timer
  // then runs exactly while the computer is to move.
  void play(const std::function<shell::Effects()>& command);
  void settleTimer();
  void pointerAt(Cell cell);

  AbaloneGame game_;
  AbalonePlayer player_;
  lineup::SearchHooks hooks_;
  bool closed_ = false;
  Cell abHover_;
  Cell pressed_;

  shell::PictureSurface* picBck_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
  QTimer* Timer1_ = nullptr;
};

}  // namespace abalone
