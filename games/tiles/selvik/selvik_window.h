#pragma once
// The Selvik window: the grey board of 100 cells, the title banner, the score and cash panel
// with "Save score", the four helpers beside their prices, and "Continue" over the board until
// play starts. A piece is the blue coin of its number; new pieces blink blue and yellow.
#include "games/tiles/common/helper_board_window.h"
#include "games/tiles/selvik/selvik_rules.h"

namespace selvik {

using tiles::kCellPitch;

class frmSelvik : public tiles::HelperBoardWindow {
  Q_OBJECT
 public:
  explicit frmSelvik(QWidget* parent = nullptr);

  void formLoad() override;

  SelvikGame& game() { return game_; }

  // The picture `ikona`(n): 1..4 the blue coins of the numbers, 5..8 the yellow ones, each on
  // the board's grey, 32 x 32.
  static QImage PiecePicture(int n);

 private:
  int ownMark(int cell) const override;
  void drawOwnMark(QPainter& p, int cell, int mark) override;
  QImage valuePicture(std::int16_t value) const override;
  void drawBlink(QPainter& p, const QRect& place, std::int16_t value, bool flipped) override;
  QString cashText() const override;

  SelvikGame game_;
};

}  // namespace selvik
