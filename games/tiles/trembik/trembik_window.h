#pragma once
// The Trembik window: the grey board of 100 cells, the title banner, the score and cash panel
// with "Save score", the four helpers beside their prices, and "Continue" over the board until
// play starts. An image is dragged inside the window; while it is, the path to the empty cell
// under the pointer shows with arrows and the red cross at its end.
#include <array>

#include "games/tiles/common/helper_board_window.h"
#include "games/tiles/trembik/trembik_rules.h"

namespace trembik {

inline constexpr const char* kOwner = "Trembik";
// The skills' captions, which Kinnoa shares.
inline constexpr std::array<const char*, kSkills> kSkillCaptions{"Easy (1 new image)", "Medium (2 new images)",
                                                                 "Hard (3 new images)"};
// The picture of an image kind 1..50: the line games' images in their order (Kinnoa's too).
QImage KindPicture(std::int16_t kind);

class frmTrembik : public tiles::HelperBoardWindow {
  Q_OBJECT
 public:
  explicit frmTrembik(QWidget* parent = nullptr);

  void formLoad() override;

  TrembikGame& game() { return game_; }

 private:
  int ownMark(int cell) const override;
  void drawOwnMark(QPainter& p, int cell, int mark) override;
  QImage valuePicture(std::int16_t value) const override;

  TrembikGame game_;
};

}  // namespace trembik
