#pragma once
// The Backgammon window: the board of two halves, the middle bar and the bear-off tray, with
// the pieces and dice drawn over it in the board's cells, and below it the message and the
// "Roll"/"New Game", "OK"/"Pass" and "Cancel" buttons. Green is played here by a person, yellow
// by a second person or the computer, whose turn runs one shown step a second; "New Game" asks
// first.
#include "games/race/backgammon/backgammon_computer.h"
#include "games/race/backgammon/backgammon_rules.h"
#include "shell/window/game_window.h"

class QLabel;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace backgammon {

class frmBackgammon : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{580, 451};

  explicit frmBackgammon(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  BackgammonGame& game() { return game_; }
  BackgammonComputer& computer() { return computer_; }
  void setComputerStepMs(int ms) { computerStepMs_ = ms; }
  // A click on cell `index`, as the mouse gives it.
  void clickCell(int index);
  void rollNewClicked();
  void okClicked();
  void cancelClicked();

 protected:
  void redraw() override;

 private:
  void drawCell(QPainter& p, int index);
  void play(const std::function<Effects()>& command);

  BackgammonGame game_;
  BackgammonComputer computer_;
  int computerStepMs_ = kComputerStepMs;
  bool traysShown_ = false;  // from the first roll on
  shell::PictureSurface* picBoard_ = nullptr;
  shell::PictureSurface* picView_ = nullptr;
  QLabel* msg_ = nullptr;
  shell::ctrl_SkinableButton* rollNew_ = nullptr;
  shell::ctrl_SkinableButton* ok_ = nullptr;
  shell::ctrl_SkinableButton* cancel_ = nullptr;
};

}  // namespace backgammon
