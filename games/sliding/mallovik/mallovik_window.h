#pragma once
// The Mallovik window: over the blue gradient, either the 4 x 4 field of digit blocks framed
// by plungers (type 1) or the 3 x 3 field of numbered discs framed by arrows (type 2), every
// block, plunger or cell a picture box of its own that takes the player's click.
#include <array>

#include "games/sliding/mallovik/mallovik_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace mallovik {

class frmMallovik : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{319, 320};
  static constexpr int originX = 39;
  static constexpr int originY = 40;

  explicit frmMallovik(QWidget* parent = nullptr);

  void formLoad() override;

  MallovikGame& game() { return game_; }
  shell::PictureSurface* picField(int k) const { return picField_[static_cast<std::size_t>(k)]; }

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command);
  void redraw() override;
  void DrawType1();
  void DrawType2();
  void showPicture(int k, QRect place, const QImage& picture);

  MallovikGame game_;
  shell::PictureSurface* back_ = nullptr;
  std::array<shell::PictureSurface*, kItems> picField_{};
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace mallovik
