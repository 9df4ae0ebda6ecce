/*
 * Builds the common window of the letter grid games: a frame holding gridSize x gridSize clickable
 * boxes and a caption panel with the current word. Left presses are handed to boxPressed with the
 * box's column and row. A game calls paintFrame for the backgrounds, then drawBox and showWord to
 * present its state.
 */
#include "games/logic/common/letter_grid_window.h"

#include <QLabel>
#include <QPainter>

#include "games/logic/common/letter_cell_art.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/window_parts.h"

namespace logic {
namespace {

const QRect kFramePlace(0, 0, 352, 352);
// One pixel wider than the window on both sides, so that no edge of the panel shows.
const QRect kCapPlace(-1, 352, 354, 40);
constexpr int kWordHeight = 24;

}  // namespace

LetterGridWindow::LetterGridWindow(QWidget* parent, int gridSize, int boxOrigin, QPoint wordAt, int wordWidth)
    : GameWindow(parent), gridSize_(gridSize) {
  resize(kSize);
  picFrame_ = shell::PictureBox(this, QStringLiteral("picFrame"), kFramePlace);
  picCap_ = shell::PictureBox(this, QStringLiteral("picCap"), kCapPlace);
  curWord_ = shell::TextLabel(picCap_, QStringLiteral("curWord"), {}, QRect(wordAt, QSize(wordWidth, kWordHeight)), 12);
  curWord_->setFont(LetterCellFont());
  curWord_->setStyleSheet(QStringLiteral("color: rgb(16, 40, 72); background: transparent;"));
  // Lets clicks on the word pass through to the panel beneath.
  curWord_->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (int x = 0; x < gridSize; ++x)
    for (int y = 0; y < gridSize; ++y) {
      // Relative to the frame, the box's parent. With an origin of 80, box (2, 3) stands at (134,
      // 161).
      const QRect place(boxOrigin + kLetterCellPitch * x, boxOrigin + kLetterCellPitch * y, kLetterCellSide,
                        kLetterCellSide);
      shell::PictureSurface* box =
          shell::PictureBox(picFrame_, QStringLiteral("picBox%1").arg(gridSize * x + y), place);
      box->setCursor(Qt::PointingHandCursor);
      // x and y are captured by value, so each box keeps its own position after the loops have
      // moved on.
      connect(box, &shell::PictureSurface::mouseDown, this,
              [this, x, y](Qt::MouseButton button, Qt::KeyboardModifiers, double, double) {
                if (button == Qt::LeftButton) boxPressed(x, y);
              });
      // The loops run column by column, so entry gridSize * x + y is box (x, y), the same number
      // as in its name: in a grid of 7, box (2, 3) is 17.
      boxes_.push_back(box);
    }
}

void LetterGridWindow::paintFrame() {
  shell::PaintHolePic(*picFrame_);
  picFrame_->refresh();
  // The gradient keeps its own height: the panel shows its upper part, stretched to the width.
  const QImage gradient = shell::ArtPicture(QStringLiteral("main/picBlueGradient"));
  picCap_->setSurfaceSize(kCapPlace.size());
  picCap_->stretch(QRect(0, 0, kCapPlace.width(), gradient.height()), gradient);
  picCap_->keepAsPicture();
  picCap_->refresh();
}

void LetterGridWindow::drawBox(int x, int y, BoxLook look, const QString& letter) {
  shell::PictureSurface* box = picBox(x, y);
  // Each box is a surface of its own, so the cell is drawn from (0, 0) and not at its place in the
  // grid.
  const QRect cell(0, 0, kLetterCellSide, kLetterCellSide);
  box->paintWith([&](QPainter& p) {
    if (look == BoxLook::Black)
      DrawDarkLetterCell(p, cell);
    else
      DrawLetterCell(p, cell, look == BoxLook::Letter ? letter : QStringLiteral("_"), LetterCellFont());
  });
  box->refresh();
}

void LetterGridWindow::showWord(const QString& word) { curWord_->setText(word); }

}  // namespace logic
