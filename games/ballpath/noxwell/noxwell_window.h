#pragma once
// The Noxwell window: the 13 x 13 cells on view of the 16 x 16 grid, centred on the hole
// texture, and the slide of a ball paced a step every 50 ms on the kit's frame loop. A click
// during a slide is ignored; a level command during one ends it at once, and so does closing
// the window.
#include "games/ballpath/noxwell/noxwell_rules.h"
#include "shell/window/level_mouse_window.h"

namespace noxwell {

class frmNoxwell : public shell::LevelMouseWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{358, 358};
  static constexpr int kStepMs = 50;
  static constexpr QRect kBoardPlace{49, 49, 260, 260};

  explicit frmNoxwell(QWidget* parent = nullptr);

  void formLoad() override;

  NoxwellGame& game() { return game_; }
  // Where the cell lies on picBoard: rows and columns 1 to 13 are on view.
  static QRect CellRect(int row, int column) { return {(column - 1) * 20, (row - 1) * 20, 20, 20}; }

 private:
  shell::LevelGame& levelGame() override { return game_; }
  Effects boardMouse(const shell::LevelMouse& mouse) override;
  void redraw() override;

  NoxwellGame game_;
  shell::PictureSurface* picForm_ = nullptr;
};

}  // namespace noxwell
