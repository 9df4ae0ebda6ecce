/*
 * Builds the board and the Continue button over it, and gives derived windows their menu entries
 * and a common way to run commands. A derived window passes its commands to play, and calls
 * showContinue whenever the waiting state may have changed.
 */
#include "games/rotation/common/continue_window.h"

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/window_parts.h"

#include <QMenu>

namespace rotation {

int ButtonCode(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return 1;
  if (button == Qt::RightButton) return 2;
  // Every button other than left and right ends up here, not just the middle one.
  return 4;
}

ContinueWindow::ContinueWindow(QWidget* parent, QSize size, QRect continuePlace) : GameWindow(parent) {
  resize(size);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(0, 0), size));
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), continuePlace);
}

void ContinueWindow::addNewGame(std::function<Effects()> newGame) {
  gameMenu().standard(shell::GameMenu::Standard::NewGame, [this, newGame] { play(newGame); }, QStringLiteral("newg"));
}

QMenu* ContinueWindow::addOptions(std::function<bool()> waiting) {
  gameMenu().separator();
  QMenu* options = addOptionsMenu();
  gameMenu().enableWhen(options, std::move(waiting));
  return options;
}

void ContinueWindow::paintGradientBack() {
  // The gradient is stretched first and kept afterwards, so that it is what becomes the
  // background.
  picBoard_->stretch(picBoard_->image().rect(), shell::ArtPicture(QStringLiteral("main/picGrad4Sides")));
  picBoard_->keepAsPicture();
  picBoard_->refresh();
}

void ContinueWindow::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void ContinueWindow::showContinue(bool shown) {
  // Refreshed just when it goes from hidden to shown, before it becomes visible.
  if (shown && cmdCont_->isHidden()) cmdCont_->Refresh();
  cmdCont_->setVisible(shown);
  if (shown) cmdCont_->raise();
}

}  // namespace rotation
