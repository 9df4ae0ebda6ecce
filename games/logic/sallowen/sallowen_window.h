#pragma once
// The Sallowen window: the crossword's white cells centred among 13 x 13 boxes on the hole
// texture, and at the right the list of the words still to place.
#include "games/logic/sallowen/sallowen_rules.h"
#include "shell/window/game_window.h"

class QListWidget;

namespace shell {
class PictureSurface;
}  // namespace shell

namespace sallowen {

class frmSallowen : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{536, 352};

  explicit frmSallowen(QWidget* parent = nullptr);

  void formLoad() override;

  SallowenGame& game() { return game_; }
  shell::PictureSurface* picFrame() const { return picFrame_; }
  QListWidget* words() const { return words_; }
  // The middle of box column x, row y on picFrame.
  static QPoint BoxCentre(int x, int y);

 private:
  void buildMenu();
  void press(QPoint at);
  void redraw() override;
  void fillList();

  SallowenGame game_;
  shell::PictureSurface* picFrame_ = nullptr;
  QListWidget* words_ = nullptr;
};

}  // namespace sallowen
