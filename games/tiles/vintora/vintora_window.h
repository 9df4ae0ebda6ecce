#pragma once
// The Vintora window: the chequered board of 100 cells, the title banner, the score and cash
// panel with "Save score", the four helpers beside their prices, and "Continue" over the board
// until play starts. A piece is dragged from cell to cell inside the window.
#include "games/tiles/common/helper_board_window.h"
#include "games/tiles/vintora/vintora_rules.h"

namespace vintora {

inline constexpr const char* kOwner = "Vintora";
using tiles::kCellPitch;

// The art piece code (shell/art/art_chess.h) of a cell value 1..10, or 0.
int PieceCode(std::int16_t value);

class frmVintora : public tiles::HelperBoardWindow {
  Q_OBJECT
 public:
  explicit frmVintora(QWidget* parent = nullptr);

  void formLoad() override;

  VintoraGame& game() { return game_; }

 private:
  int ownMark(int cell) const override;
  void drawOwnMark(QPainter& p, int cell, int mark) override;
  QImage valuePicture(std::int16_t value) const override;
  void drawValue(QPainter& p, int cell, std::int16_t value) override;

  VintoraGame game_;
};

}  // namespace vintora
