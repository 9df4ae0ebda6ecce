#pragma once
// The Fennavo window: n x n framed image cells on a gradient board on the hole texture, each
// row's count of different images beside it and each column's below it (red once the line is
// complete), images dragged onto each other to swap, and the board's size in the "Game" menu.
#include <array>
#include <memory>

#include "shell/window/square_board_window.h"
#include "games/tiles/fennavo/fennavo_rules.h"

class QLabel;

namespace shell {
class CellDrag;
}

namespace fennavo {

class frmFennavo : public shell::SquareBoardWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{390, 389};

  explicit frmFennavo(QWidget* parent = nullptr);
  ~frmFennavo() override;

  void formLoad() override;

  FennavoGame& game() { return game_; }
  QLabel* rowLabel(int row) const { return hlab_[static_cast<std::size_t>(row)]; }
  QLabel* columnLabel(int column) const { return vlab_[static_cast<std::size_t>(column)]; }
  // Where the board of that side stands, its labels inside it right of and below the cells.
  static QRect BoardPlace(int side);

 private:
  void buildLabels();
  void redraw() override;
  void showLabel(QLabel* label, QRect place, int different);

  FennavoGame game_;
  std::unique_ptr<shell::CellDrag> drag_;
  std::array<QLabel*, kLargestSide> hlab_{};
  std::array<QLabel*, kLargestSide> vlab_{};
};

}  // namespace fennavo
