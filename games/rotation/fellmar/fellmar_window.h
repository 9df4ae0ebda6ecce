#pragma once
// The Fellmar window: the row of nine fields as stock discs; a click moves a piece ahead.
#include "games/rotation/fellmar/fellmar_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace fellmar {

class frmFellmar : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{298, 34};
  // The board stands two pixels up and left of the window's corner.
  static constexpr QPoint kBoardCorner{-2, -2};

  explicit frmFellmar(QWidget* parent = nullptr);

  void formLoad() override;

  FellmarGame& game() { return game_; }
  // The top-left corner of a field in the window.
  static QPoint FieldCorner(int field);

 protected:
  void redraw() override;

 private:
  void play(const std::function<Effects()>& command);

  FellmarGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
};

}  // namespace fellmar
