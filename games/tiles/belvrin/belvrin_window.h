#pragma once
// The Belvrin window: the board of images in its silver frame with Ortella's black arrows
// round it, which never wear out, and "Continue" over it until play begins. A shift's
// complete groups show their marker for the pause and then vanish.
#include <memory>

#include "games/tiles/belvrin/belvrin_rules.h"
#include "games/tiles/common/shift_board10_view.h"
#include "shell/window/game_window.h"

namespace belvrin {

class frmBelvrin : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{424, 425};

  explicit frmBelvrin(QWidget* parent = nullptr);
  ~frmBelvrin() override;

  void formLoad() override;

  BelvrinGame& game() { return game_; }
  tiles::ShiftBoard10& board() { return *board_; }
  // The art picture a cell shows, empty for an empty cell.
  QString cellPicture(int cell) const;

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command);
  void newGame(int sizeItem = -1);
  void redraw() override;

  BelvrinGame game_;
  std::unique_ptr<tiles::ShiftBoard10> board_;
  shell::GameMenu::Choice* sizes_ = nullptr;
};

}  // namespace belvrin
