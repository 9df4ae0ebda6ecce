#pragma once
// The Kolvash window: the board with the open portholes above and beside it, the next image,
// the turn and mirror buttons, the helpers with their prices, and the cash and score panel.
// A press on an open porthole throws; the piece's travel and what it removes are paced here.
#include <QString>

#include <array>
#include <memory>

#include "games/tiles/common/porthole_board_view.h"
#include "games/tiles/common/porthole_game_window.h"
#include "games/tiles/kolvash/kolvash_rules.h"

class QLabel;

namespace shell {
class PictureSurface;
}

namespace kolvash {

inline constexpr const char* kOwner = "Kolvash";

// The art name of the picture a cell of that value shows: an image, a thrown helper or an
// effect picture (7..10).
QString CellPictureName(int value);

class frmKolvash : public tiles::PortholeGameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{531, 362};

  explicit frmKolvash(QWidget* parent = nullptr);
  ~frmKolvash() override;

  void formLoad() override;

  KolvashGame& game() { return game_; }
  // Where a cell's picture lies on picBoard.
  static QRect CellPicture(int cell);

 private:
  void buildMenu();
  void buildBoard();
  void buildRightColumn();
  void redraw() override;
  int currentScore() const override { return game_.score(); }
  void drawCells();

  KolvashGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  std::unique_ptr<tiles::Portholes> portholes_;
  shell::PictureSurface* picNext_ = nullptr;
  std::array<shell::PictureSurface*, 4> helpers_{};
  std::array<QLabel*, 4> pomoc_{};
};

}  // namespace kolvash
