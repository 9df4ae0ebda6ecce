#pragma once
// The Kinnoa window: the grey board of 100 cells, the title banner, the frame "Action on
// click" with the direction arrow and the action's word, the score and cash panel with "Save
// score", the four helpers beside their prices, and "Continue" over the board until play
// starts. A click on an image moves it; a click on the arrow brings new images.
#include "games/tiles/common/helper_board_window.h"
#include "games/tiles/kinnoa/kinnoa_rules.h"

class QLabel;

namespace kinnoa {

inline constexpr const char* kOwner = "Kinnoa";

class frmKinnoa : public tiles::HelperBoardWindow {
  Q_OBJECT
 public:
  explicit frmKinnoa(QWidget* parent = nullptr);

  void formLoad() override;

  KinnoaGame& game() { return game_; }
  // The picture of the arrow for a direction: entries 0 and 2 drawn, 1 and 3 turned over.
  static QImage ArrowPicture(Direction d);

 private:
  void buildActionFrame();
  void redraw() override;
  QImage valuePicture(std::int16_t value) const override;

  KinnoaGame game_;
  shell::PictureSurface* arrow_ = nullptr;  // strelice(4)
  QLabel* lblAction_ = nullptr;
  int shownArrow_ = -1;
};

}  // namespace kinnoa
