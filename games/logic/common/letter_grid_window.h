#pragma once
// The frame the small letter-grid games share: a square of letter boxes on the hole texture,
// and under it the blue caption panel whose label shows the word being spelled.
#include <vector>

#include "shell/window/game_window.h"

class QLabel;

namespace shell {
class PictureSurface;
}  // namespace shell

namespace logic {

class LetterGridWindow : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{352, 388};

  shell::PictureSurface* picFrame() const { return picFrame_; }
  shell::PictureSurface* picCap() const { return picCap_; }
  QLabel* curWord() const { return curWord_; }
  // The box of column x, row y.
  shell::PictureSurface* picBox(int x, int y) const { return boxes_[static_cast<std::size_t>(gridSize_ * x + y)]; }

 protected:
  // gridSize x gridSize boxes, box column x, row y at boxOrigin + 27 (x, y) on the frame; the
  // word's label on the panel at wordAt.
  LetterGridWindow(QWidget* parent, int gridSize, int boxOrigin, QPoint wordAt, int wordWidth);

  // The hole texture on the frame and the gradient on the panel, kept as their pictures.
  void paintFrame();
  enum class BoxLook { Letter, White, Black };
  void drawBox(int x, int y, BoxLook look, const QString& letter = {});
  void showWord(const QString& word);
  virtual void boxPressed(int x, int y) = 0;

 private:
  int gridSize_;
  shell::PictureSurface* picFrame_ = nullptr;
  shell::PictureSurface* picCap_ = nullptr;
  QLabel* curWord_ = nullptr;
  std::vector<shell::PictureSurface*> boxes_;
};

}  // namespace logic
