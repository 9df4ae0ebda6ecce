#pragma once
// The Hangman window: the gallows on the blue background at the left, and on the panel at the
// right the hidden word, the counts of clicks, the keyboard and the letters clicked so far.
#include <array>

#include "games/logic/hangman/hangman_rules.h"
#include "shell/window/game_window.h"

class QLabel;

namespace shell {
class PictureSurface;
}  // namespace shell

namespace hangman {

class frmHangman : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{419, 332};

  explicit frmHangman(QWidget* parent = nullptr);

  void formLoad() override;

  HangmanGame& game() { return game_; }
  shell::PictureSurface* picPlay() const { return picPlay_; }
  // The keyboard's label of the letter 'A' to 'Z'.
  shell::PictureSurface* key(char letter) const;
  QLabel* labWord() const { return labWord_; }
  QLabel* labTotal() const { return labTotal_; }
  QLabel* labWrong() const { return labWrong_; }
  QLabel* labOutput() const { return labOutput_; }

 private:
  void buildPanel();
  void buildKeyboard(QWidget* frame);
  void redraw() override;

  HangmanGame game_;
  shell::PictureSurface* picPlay_ = nullptr;
  shell::PictureSurface* picZero_ = nullptr;
  std::array<shell::PictureSurface*, 26> keys_{};
  QLabel* labWord_ = nullptr;
  QLabel* labTotal_ = nullptr;
  QLabel* labWrong_ = nullptr;
  QLabel* labOutput_ = nullptr;
};

}  // namespace hangman
