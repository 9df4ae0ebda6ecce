/*
 * Runs the game's window: it turns key presses into moves, draws the board and plays the pushers'
 * steps one grid at a time. A key reaches boardKey, which has playKey change the game first and
 * then show the steps already computed. While shownStep_ is 0 or more, new keys go into kept_, and
 * boardKey works them off in order afterwards.
 */
#include "games/levels/tomsvell/tomsvell_window.h"

#include "games/levels/tomsvell/tomsvell_art.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/arrow_key_code.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

#include <QKeyEvent>

namespace tomsvell {
namespace {

// Kept as it stands, with its final blank.
constexpr const char* kHelpText =
    "Find the way out for your white ball, by arrow keys. The exit is at the top of board. You have to move out of "
    "your way the boxes. The boxes are sliders, blockers, pushers, zappers and selectors. More information in "
    "'Game' submenu, 'Additional help'. ";

}  // namespace

frmTomsvell::frmTomsvell(QWidget* parent) : LevelKeysWindow(parent, TomsvellLevelVariant(), kSize) {
  field_ = shell::PictureBox(this, QStringLiteral("Field"), kFieldRect);
  field_->setFocusPolicy(Qt::NoFocus);
  cmdOK_ = shell::SkinButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(454, 336, 73, 24));
  // Neither child may take the keyboard focus, so that the arrow keys stay with the window.
  cmdOK_->setFocusPolicy(Qt::NoFocus);
  cmdOK_->hide();
  connect(cmdOK_, &shell::ctrl_SkinableButton::Click, this, [this] { showHelp(false); });
  ownItem(QStringLiteral("ah"), [this] { showHelp(true); });
}

void frmTomsvell::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  // The help screen is the window's own background; hiding the field is what uncovers it.
  picBoard()->blit(QPoint(0, 0), HelpScreen(kSize));
  picBoard()->keepAsPicture();
  picBoard()->refresh();
  showHelp(false);
  startFirstLevel();
}

void frmTomsvell::showHelp(bool on) {
  game_.setPlaying(!on);
  field_->setVisible(!on);
  cmdOK_->setVisible(on);
  if (!on) setFocus();
}

void frmTomsvell::keyPressEvent(QKeyEvent* event) {
  // Keys pressed while the pushers' steps play wait their turn.
  if (animating()) {
    // With 32 keys waiting, further ones are dropped.
    if (kept_.size() < kMostKeptKeys) kept_.push_back(shell::ArrowKeyCode(event->key()));
    return;
  }
  LevelKeysWindow::keyPressEvent(event);
}

// Keys kept during a playKey call join the same queue this loop empties. The effects returned are
// empty because playKey has already played them.
Effects frmTomsvell::boardKey(const QKeyEvent& key) {
  kept_.clear();
  if (!playKey(shell::ArrowKeyCode(key.key()))) return {};
  while (!kept_.empty()) {
    const int next = kept_.front();
    kept_.pop_front();
    if (!playKey(next)) return {};
  }
  return {};
}

bool frmTomsvell::playKey(int keyCode) {
  const int starts = game_.levelStarts();
  const Effects effects = game_.key(keyCode);
  redraw();
  playEffects(effects);
  const std::size_t steps = game_.pusherSteps().size();
  // Playing the effects may have started a level; a changed start count tells boardKey to stop.
  if (steps == 0) return !isRetired() && game_.levelStarts() == starts;
  shownStep_ = 0;
  redraw();
  // With 3 steps the condition holds at 0 and 1 and fails at 2, so the index stays within the
  // list.
  const bool goesOn = pace(kStepMs, [this, steps] { return static_cast<std::size_t>(shownStep_) + 1 < steps; },
                           [this] {
                             ++shownStep_;
                             return Effects{};
                           });
  // Reset on both outcomes, or animating() would stay true and later keys would only be kept.
  shownStep_ = -1;
  if (!goesOn) {
    kept_.clear();  // they were meant for the level that is gone
    return false;
  }
  redraw();
  return true;
}

void frmTomsvell::redraw() {
  if (!field_) return;
  shell::PictureSurface& field = *field_;
  if (field.image().size() != kFieldRect.size()) field.setSurfaceSize(kFieldRect.size());
  field.fillRect(QRect(QPoint(0, 0), kFieldRect.size()), QColor(18, 22, 32));
  const auto& steps = game_.pusherSteps();
  const bool stepping = shownStep_ >= 0 && static_cast<std::size_t>(shownStep_) < steps.size();
  // A step in progress shows its own grid, otherwise the final one. The ball comes from the final
  // field either way, since pushers do not move it.
  const Grid& grid = stepping ? steps[static_cast<std::size_t>(shownStep_)] : game_.field().grid;
  for (int column = 1; column <= kColumns; ++column)
    for (int row = 1; row <= kRows; ++row)
      field.blit(QPoint((column - 1) * kPitchPx, (row - 1) * kPitchPx),
                 BoxPicture(grid[static_cast<std::size_t>(IndexOf(column, row))]));
  const tomsvell::Field& play = game_.field();
  ballPlace_ = QPoint((play.ballColumn - 1) * kPitchPx + 1, (play.ballRow - 1) * kPitchPx + 1);
  field.paintWith([this](QPainter& p) { p.drawImage(ballPlace_, BallPicture()); });
  field.refresh();
}

}  // namespace tomsvell
