#pragma once
// The Teskavo window: the board of grey cells on a gradient, centred on the hole texture, the
// white and black discs dragged onto one another, and the balance numbers beside each row and
// below each column.
#include <memory>

#include "games/logic/teskavo/teskavo_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class CellDrag;
class PictureSurface;
}  // namespace shell

namespace teskavo {

class frmTeskavo : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{390, 389};
  static constexpr int kPitch = 34;

  explicit frmTeskavo(QWidget* parent = nullptr);
  ~frmTeskavo() override;

  void formLoad() override;

  TeskavoGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  // The middle of a cell on picBoard, and the cell under a point of it (-1 for none).
  QPoint CellCentre(int cell) const;
  int CellAt(QPoint at) const;

 private:
  void buildMenu();
  void redraw() override;
  void placeBoard();

  TeskavoGame game_;
  shell::PictureSurface* picForm_ = nullptr;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::PictureSurface* ikona_[2] = {nullptr, nullptr};
  std::unique_ptr<shell::CellDrag> drag_;
};

}  // namespace teskavo
