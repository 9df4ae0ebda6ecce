#pragma once
// The Ortella window: the board of images and arrows in its silver frame, the 40 wearing
// arrows round it and "Continue" over it until play begins. A shift's pairs show their
// marker for the pause and then vanish; an arrow around the board turns black and goes once
// the move it was used for has ended.
#include <memory>

#include "games/tiles/common/shift_board10_view.h"
#include "games/tiles/ortella/ortella_rules.h"
#include "shell/window/game_window.h"

namespace ortella {

class frmOrtella : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{424, 425};

  explicit frmOrtella(QWidget* parent = nullptr);
  ~frmOrtella() override;

  void formLoad() override;

  OrtellaGame& game() { return game_; }
  tiles::ShiftBoard10& board() { return *board_; }
  // The art picture a cell shows, empty for an empty cell.
  QString cellPicture(int cell) const;

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command);
  void newGame();
  void redraw() override;
  void drawArrows();

  OrtellaGame game_;
  std::unique_ptr<tiles::ShiftBoard10> board_;
  shell::GameMenu::Choice* skill_ = nullptr;
};

}  // namespace ortella
