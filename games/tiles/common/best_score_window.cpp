/*
 * Joins the panel, the "Save score" button and the best score label into one window frame. A
 * derived window must call buildSaveButton before loadFrame or showBest, since both use the
 * pointers it sets.
 */
#include "games/tiles/common/best_score_window.h"

#include "games/tiles/common/paid_helpers_view.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace tiles {

BestScoreWindow::BestScoreWindow(QWidget* parent, QSize size, const char* owner)
    : GameWindow(parent), owner_(QString::fromLatin1(owner)) {
  resize(size);
  podloga_ = BuildPodloga(this);
}

BestScoreWindow::~BestScoreWindow() = default;

void BestScoreWindow::buildSaveButton(QLabel* hiscore, QRect place) {
  best_ = std::make_unique<BestScoreLabel>(hiscore);
  cmdSave_ = shell::SkinButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save score"), place);
  connect(cmdSave_, &shell::ctrl_SkinableButton::Click, this, [this] {
    // Two refusals beep here: a score that does not beat the best, through the returned effects,
    // and a command already running, through beepWhenRefused.
    run([this] { return best_->save(currentScore()) ? shell::Effects{} : shell::Effects{shell::BeepEffect()}; },
        {.beepWhenRefused = true});
  });
}

void BestScoreWindow::loadFrame(const char* helpText) {
  cmdSave_->Refresh();
  cmdSave_->raise();
  shell::gHelpText = QString::fromLatin1(helpText);
}

void BestScoreWindow::showBest(const QString& key) { best_->read(owner_, key); }

void BestScoreWindow::mousePressEvent(QMouseEvent* event) {
  // The beep does not consume the press, which still goes on to GameWindow.
  if (commandRunning()) shell::BeepIfSound();
  GameWindow::mousePressEvent(event);
}

}  // namespace tiles
