#pragma once
// The Pormak window: the board with its two portholes and the four marker bars around the
// last click's row and column, the cash and score panel, and the panel of "Next" and the
// lifebelt. Clicks go to the rules; a removal shows its money bags (or the lifebelt's flowers)
// while its sound plays.
#include <QString>

#include <memory>

#include "games/tiles/common/porthole_board_view.h"
#include "games/tiles/common/porthole_game_window.h"
#include "games/tiles/pormak/pormak_rules.h"

class QLabel;

namespace shell {
class PictureSurface;
}

namespace pormak {

inline constexpr const char* kOwner = "Pormak";

// The art name of the picture a cell of that value shows.
QString CellPictureName(int value);

class frmPormak : public tiles::PortholeGameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{529, 359};

  explicit frmPormak(QWidget* parent = nullptr);
  ~frmPormak() override;

  void formLoad() override;

  PormakGame& game() { return game_; }
  // Where a cell's picture lies on picBoard.
  static QRect CellPicture(int cell);

 private:
  void buildMenu();
  void buildBoard();
  void buildRightColumn();
  void redraw() override;
  int currentScore() const override { return game_.score(); }
  void drawCells();
  void placeMarkers();

  PormakGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  std::array<QWidget*, 4> markers_{};  // h1, h2, v1, v2
  std::unique_ptr<tiles::Portholes> portholes_;
  shell::PictureSurface* picNext_ = nullptr;
  QLabel* lblNextCost_ = nullptr;
  QLabel* lblLB1_ = nullptr;
  QLabel* lblLB2_ = nullptr;
};

}  // namespace pormak
