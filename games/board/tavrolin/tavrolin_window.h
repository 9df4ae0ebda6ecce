#pragma once
// The Tavrolin window: the 9 x 9 or 11 x 11 board of grey and light squares on the hole
// texture, Continue to start a prepared game, the "Moves" menu (back, forward, move now) and
// four option groups: the board size and the user's colour start a new game at once, the
// opponent and who goes first are read at Continue. Every click runs through the command
// runner; when the computer is to move afterwards its steps follow inside the same command,
// the piece it chose shown before it moves, so that New Game and board clicks meanwhile are
// refused with the beep.
#include <functional>

#include "games/board/tavrolin/tavrolin_rules.h"
#include "shell/window/game_window.h"

class QPainter;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace tavrolin {

class frmTavrolin : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{374, 374};
  static constexpr int kPitch = 34;  // from one square to the next

  explicit frmTavrolin(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  TavrolinGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  shell::ctrl_SkinableButton* cmdCont() const { return cmdCont_; }
  // The options as the menu holds them now.
  TavrolinOptions chosenOptions() const;
  // Where a click on picBoard reaches square `at` of the board.
  QPoint squarePoint(Square at) const;
  // The pause before each of the computer's steps.
  void setComputerPauseMs(int ms) { pauseMs_ = ms; }

 protected:
  void redraw() override;

 private:
  void buildMenu();
  void newGame();
  // Runs a command of the user's; the computer's steps follow while it is to move.
  void play(const std::function<Effects()>& command, bool beepWhenRefused);
  void LayoutBoard();
  void RedrawBoard();
  void DrawTavrolinCell(QPainter& p, int x, int y) const;
  // The cell of the window's 11 x 11 grid under a point of picBoard, or -1.
  int cellAt(QPoint point) const;

  TavrolinGame game_;
  shell::PictureSurface* picForm_;
  shell::PictureSurface* picBoard_;
  shell::ctrl_SkinableButton* cmdCont_;
  shell::GameMenu::Choice* variant_ = nullptr;
  shell::GameMenu::Choice* colours_ = nullptr;
  shell::GameMenu::Choice* opponent_ = nullptr;
  shell::GameMenu::Choice* whoFirst_ = nullptr;
  int pauseMs_ = 250;
};

}  // namespace tavrolin
