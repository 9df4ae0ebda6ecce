#pragma once
// The Vendrosk window: the 3 x 3 board of stock discs framed by its eight arrow buttons, the
// target small in the upper right corner over the move panel, and the difficulty in "Options".
#include "games/sliding/vendrosk/vendrosk_rules.h"
#include "shell/window/game_window.h"

#include <array>

class QLabel;

namespace shell {
class PictureSurface;
}  // namespace shell

namespace vendrosk {

class frmVendrosk : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{231, 160};

  explicit frmVendrosk(QWidget* parent = nullptr);

  void formLoad() override;

  VendroskGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  shell::PictureSurface* picBoard2() const { return picBoard2_; }
  shell::PictureSurface* picLight(int element) const { return picLight_[static_cast<std::size_t>(element)]; }
  QLabel* lblMoves() const { return lblMoves_; }

 private:
  void play(const std::function<Effects()>& command);
  void redraw() override;
  void DrawPieces();
  void DrawTarget();

  VendroskGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::PictureSurface* picBoard2_ = nullptr;
  shell::PictureSurface* PicZeroTurn_ = nullptr;
  std::array<shell::PictureSurface*, kArrows> picLight_{};
  QLabel* lblMoves_ = nullptr;
};

}  // namespace vendrosk
