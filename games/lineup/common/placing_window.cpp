/*
 * Turns board clicks and Continue into commands for the derived game and lets the computer answer
 * within the same command. Both inputs go through play() to run(), and the game's effects pass
 * through ThenComputer, which hands them back when the computer is not next and otherwise plays
 * them before it asks for ComputerMove. searchStop_ ties closing to the search: exitGame sets it,
 * the hooks are built on it, and closing() reads it before an answer is returned.
 */
#include "games/lineup/common/placing_window.h"

#include "games/lineup/common/disc_grid_view.h"
#include "games/lineup/lineup_window_search.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace lineup {

PlacingWindow::PlacingWindow(QWidget* parent, QSize size, int pitch) : GameWindow(parent), size_(size), pitch_(pitch) {
  resize(size);
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), size));
  // BoardSide() is pure virtual and cannot be called from here, so the box starts at 1 x 1 and
  // redraw() gives it its real place.
  picBoard_ = shell::PictureBox(picForm_, QStringLiteral("picBoard"), QRect(0, 0, 1, 1));
  picBoard_->setBackColor(QColor(40, 30, 22));
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button == Qt::LeftButton) clickField(DiscGridCellAt(BoardSide(), picBoard_->size(), QPointF(x, y)));
          });
  hooks_ = WindowSearchHooks(searchStop_);
}

void PlacingWindow::setContinueButton(shell::ctrl_SkinableButton* button) {
  cmdCont_ = button;
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { pressContinue(); });
}

void PlacingWindow::play(const std::function<shell::Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void PlacingWindow::loadGame(const char* helpText, const std::function<shell::Effects()>& newGame) {
  shell::PaintHoleForm(*picForm_);
  picForm_->refresh();
  shell::gHelpText = QString::fromLatin1(helpText);
  play(newGame);
}

void PlacingWindow::redraw() {
  const int side = BoardSide();
  const QRect place = DiscGridPlace(size_.width(), side, pitch_);
  if (picBoard_->geometry() != place) {
    picBoard_->setGeometry(place);
    picBoard_->setSurfaceSize(place.size());  // a hidden window hears of its resize only when shown
  }
  DrawDiscGrid(*picBoard_, side, pitch_, [this](int cell) { return FieldPicture(cell); }, MarkedField());
  if (cmdCont_) cmdCont_->setVisible(ContinueShown());
}

void PlacingWindow::clickField(int cell) {
  play([this, cell] { return Accepting() ? ThenComputer(PlayerMove(cell)) : shell::Effects{}; });
}

void PlacingWindow::pressContinue() {
  play([this] { return ThenComputer(ContinuePlay()); });
}

shell::Effects PlacingWindow::ThenComputer(const shell::Effects& effects) {
  if (!ComputerToMove()) return effects;
  redraw();
  gameMenu().refresh();
  playEffects(effects);
  // The person's effects have been played by now, so every exit from here on leaves them out;
  // returning them would hand them on a second time.
  if (closing() || !ComputerToMove()) return {};
  const QCursor pointer = cursor();
  setCursor(Qt::WaitCursor);
  shell::Effects answer = ComputerMove();
  setCursor(pointer);
  return closing() ? shell::Effects{} : answer;
}

}  // namespace lineup
