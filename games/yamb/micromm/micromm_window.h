#pragma once
// The Micro Mastermind window: eight guess boxes down the left, four pegs beside each, the
// solution box and "OK" under them.
#include <array>

#include "games/yamb/micromm/micromm_rules.h"
#include "shell/window/game_window.h"

class QLineEdit;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace micromm {

class frmMicroMM : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{130, 214};

  explicit frmMicroMM(QWidget* parent = nullptr);

  void formLoad() override;

  MicroMMGame& game() { return game_; }
  void setRandom(shell::RandomSource* random) { random_ = random; }
  QLineEdit* txtNumber(int row) const { return txtNumber_[std::size_t(row)]; }
  // Where peg j of row i is drawn.
  static QRect PegPlace(int row, int j);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void cmdOK();
  void redraw() override;
  shell::RandomSource& random() { return random_ ? *random_ : shell::SharedRandom(); }

  MicroMMGame game_;
  shell::RandomSource* random_ = nullptr;
  shell::PictureSurface* picBack_ = nullptr;
  std::array<QLineEdit*, kRowCount> txtNumber_{};
  QLineEdit* txtSolution_ = nullptr;
  shell::ctrl_SkinableButton* cmdOK_ = nullptr;
  int gamesShown_ = 0;
};

}  // namespace micromm
