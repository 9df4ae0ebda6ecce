#pragma once
// The Vormund window: sixteen fields of 32 pixels a pixel apart on white; the user plays White.
#include "games/lineup/lineup_hunt_window.h"
#include "games/lineup/vormund/vormund_rules.h"

namespace vormund {

class frmVormund : public lineup::LineupHuntWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{135, 135};

  explicit frmVormund(QWidget* parent = nullptr);

  VormundGame& game() const { return static_cast<VormundGame&>(huntGame()); }

 protected:
  int boxCount() const override { return kBoardSize * kBoardSize; }
  QRect shownPlace(int shown) const override;
  void paintBoard() override;
};

}  // namespace vormund
