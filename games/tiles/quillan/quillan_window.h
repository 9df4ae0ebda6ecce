#pragma once
// The Quillan window: the purse board on which an image or a white cell is dragged onto any
// grey cell. While a drag runs the pointer is the pack's drag icon, the source is ringed and
// a grey cell under the pointer is ringed as the place it would land.
#include "games/tiles/common/purse_window.h"
#include "games/tiles/quillan/quillan_rules.h"

namespace quillan {

class frmQuillan : public tiles::PurseWindow {
  Q_OBJECT
 public:
  explicit frmQuillan(QWidget* parent = nullptr);

  void formLoad() override;

  QuillanGame& game() { return game_; }
  // The grey cell the drag would land on, or -1.
  int dropTarget() const { return target_; }

 protected:
  CellLook lookOf(int cell) const override;

 private:
  void onPress(QPointF at);
  void onMove(QPointF at);
  void onRelease(QPointF at);
  void endDrag();

  QuillanGame game_;
  bool dragging_ = false;
  int target_ = -1;
};

}  // namespace quillan
