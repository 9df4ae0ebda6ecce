#pragma once
// The Dreffik window: the n x n board of stone discs on the hole texture, with Ortella's
// black arrows at the ends of its rows and columns. The board is playable as soon as it is
// dealt; the options close with the first shift and open again with the next deal.
#include <array>
#include <functional>
#include <memory>

#include "games/tiles/common/shift_arrows_view.h"
#include "games/tiles/dreffik/dreffik_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace dreffik {

inline constexpr int kCellSize = 32;

class frmDreffik : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{390, 390};

  explicit frmDreffik(QWidget* parent = nullptr);
  ~frmDreffik() override;

  void formLoad() override;

  DreffikGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  tiles::ShiftArrows& arrows() { return *arrows_; }
  // A cell's place on picBoard, and the picture it shows (0..3 of Dreffik's cells).
  static QRect CellPlace(int cell, int side);
  int cellPicture(int cell) const;

 private:
  void buildMenu();
  // Deals anew, after `choose` has set a size or skill; refused with the beep while a shift
  // runs, the choice too.
  void newGame(const std::function<void()>& choose = {});
  void layOut();
  void redraw() override;

  DreffikGame game_;
  shell::PictureSurface* picBack_;
  shell::PictureSurface* picBoard_;
  std::unique_ptr<tiles::ShiftArrows> arrows_;
  shell::GameMenu::Choice* sides_ = nullptr;
  shell::GameMenu::Choice* skills_ = nullptr;
  std::array<int, kMostCells> shown_{};
};

}  // namespace dreffik
