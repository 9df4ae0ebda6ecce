#pragma once
// The Sarrevi window: the seven combination labels left of the 7 x 5 board, pieces dragged
// from cell to cell to swap them, "Solution" and the number of kinds in the "Game" menu.
#include <QImage>

#include <array>
#include <memory>

#include "games/tiles/sarrevi/sarrevi_rules.h"
#include "shell/window/game_window.h"

class QLabel;

namespace shell {
class CellDrag;
class PictureSurface;
}  // namespace shell

namespace sarrevi {

inline constexpr int kCellPitch = 34;

class frmSarrevi : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{280, 238};

  explicit frmSarrevi(QWidget* parent = nullptr);
  ~frmSarrevi() override;

  void formLoad() override;

  SarreviGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  QLabel* label(int row) const { return komby_[static_cast<std::size_t>(row)]; }
  // The middle of a cell, in picBoard's pixels; the cell under a point of it, or -1.
  static QPoint CellCentre(int cell);
  static int CellAt(QPoint pixel);
  // The piece picture of a kind (1..8): its square of the colour strip, cut to the tile's shape.
  static const QImage& PiecePicture(int kind);

 private:
  void buildLabels();
  void buildMenu();
  void play(const std::function<Effects()>& command);
  void redraw() override;

  SarreviGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  std::array<QLabel*, kRows> komby_{};
  std::unique_ptr<shell::CellDrag> drag_;
};

}  // namespace sarrevi
