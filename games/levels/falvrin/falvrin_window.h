#pragma once
// The Falvrin window: the board of walls, floors and coloured goals centred on the hole
// texture, the arrows drawn on it, steered with Left, Right and Up, and the fifty levels
// under "Go to level" in groups of ten. A level command chosen during a turn waits for the
// turn's end.
#include "games/levels/falvrin/falvrin_rules.h"
#include "shell/window/level_keys_window.h"

namespace falvrin {

class frmFalvrin : public shell::LevelKeysWindow {
  Q_OBJECT
 public:
  // Designed 688 pixels square; the load makes it 2 pixels taller, so it is registered so.
  static constexpr QSize kSize{688, 690};

  explicit frmFalvrin(QWidget* parent = nullptr, const LevelTable& levels = FalvrinLevels());

  void formLoad() override;

  FalvrinGame& game() { return game_; }
  // Redraws so far: a press that moved nothing draws nothing.
  int boardDrawings() const { return drawings_; }

 private:
  shell::LevelGame& levelGame() override { return game_; }
  Effects boardKey(const QKeyEvent& key) override;
  void boardKeyUp(const QKeyEvent& key) override;
  void redraw() override;
  void buildBoard();

  FalvrinGame game_;
  shell::PictureSurface* picForm_ = nullptr;
  int drawnChanges_ = -1;
  int drawnStarts_ = -1;
  int drawings_ = 0;
};

}  // namespace falvrin
