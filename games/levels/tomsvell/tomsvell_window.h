#pragma once
// The Tomsvell window: the help screen as its background, the 15 x 10 field over it at (8, 16),
// and the arrow keys. The pushers' cell steps play 40 ms apart on the frame loop; keys pressed
// meanwhile are kept in order and handled once the steps end. "Additional help" hides the
// field until "OK".
#include "games/levels/tomsvell/tomsvell_rules.h"
#include "shell/window/level_keys_window.h"

#include <deque>

namespace shell {
class ctrl_SkinableButton;
}

namespace tomsvell {

class frmTomsvell : public shell::LevelKeysWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{537, 369};
  static constexpr QRect kFieldRect{8, 16, 521, 346};
  static constexpr int kStepMs = 40;
  static constexpr std::size_t kMostKeptKeys = 32;

  explicit frmTomsvell(QWidget* parent = nullptr);

  void formLoad() override;

  TomsvellGame& game() { return game_; }
  shell::PictureSurface* Field() const { return field_; }
  shell::ctrl_SkinableButton* cmdOK() const { return cmdOK_; }
  bool animating() const { return shownStep_ >= 0; }
  std::size_t keptKeys() const { return kept_.size(); }
  // Where the ball is drawn in the field, for a test.
  QPoint ballPlace() const { return ballPlace_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  shell::LevelGame& levelGame() override { return game_; }
  Effects boardKey(const QKeyEvent& key) override;
  void redraw() override;
  // One key's move, then its pusher steps played; false when a level command or the window's
  // closing ended them.
  bool playKey(int keyCode);
  void showHelp(bool on);

  TomsvellGame game_;
  shell::PictureSurface* field_ = nullptr;
  shell::ctrl_SkinableButton* cmdOK_ = nullptr;
  std::deque<int> kept_;
  int shownStep_ = -1;  // the pusher step on show, or -1
  QPoint ballPlace_;
};

}  // namespace tomsvell
