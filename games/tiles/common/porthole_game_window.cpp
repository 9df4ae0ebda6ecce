#include "games/tiles/common/porthole_game_window.h"

#include "games/tiles/common/money_text.h"
#include "games/tiles/common/paid_helpers_view.h"
#include "games/tiles/common/skill_menu_view.h"
#include "games/tiles/drop/drop_texts.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

#include <QLabel>

namespace tiles {

PortholeGameWindow::PortholeGameWindow(QWidget* parent, QSize size, const char* owner)
    : GameWindow(parent), owner_(QString::fromLatin1(owner)) {
  resize(size);
  podloga_ = BuildPodloga(this);
}

PortholeGameWindow::~PortholeGameWindow() = default;

void PortholeGameWindow::buildGameMenu(std::function<void()> newGame, std::function<void(drop::Skill)> setSkill,
                                       std::function<drop::Skill()> skill, std::function<bool()> skillEnabled) {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, std::move(newGame), QStringLiteral("newg"));
  menu.separator();
  AddSkillMenu(
      menu, addOptionsMenu(),
      [this, setSkill = std::move(setSkill), skill](drop::Skill s) {
        setSkill(s);
        showBest(skill());
        redraw();
      },
      skill, std::move(skillEnabled));
}

void PortholeGameWindow::buildScorePanel(QRect lova, QRect save) {
  lova_ = BuildCashScorePanel(podloga_, lova);
  best_ = std::make_unique<BestScoreLabel>(lova_.hiscore);
  cmdSave_ = shell::SkinButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save score"), save);
  connect(cmdSave_, &shell::ctrl_SkinableButton::Click, this, [this] {
    run([this] { return best_->save(currentScore()) ? shell::Effects{} : shell::Effects{shell::BeepEffect()}; },
        {.beepWhenRefused = true});
  });
}

void PortholeGameWindow::loadFrame(const char* helpText, drop::Skill skill) {
  cmdSave_->Refresh();
  cmdSave_->raise();
  shell::gHelpText = QString::fromLatin1(helpText);
  showBest(skill);
}

void PortholeGameWindow::showBest(drop::Skill skill) {
  // The same key as the drop games' best level of a skill.
  best_->read(owner_, QString::fromStdString(drop::BestLevelKey(skill)));
}

void PortholeGameWindow::showCashAndScore(int cash, int score) {
  lova_.cash->setText(QString::fromStdString(MoneyText(cash)));
  lova_.score->setText(QString::fromStdString(NumberText(score)));
}

void PortholeGameWindow::mousePressEvent(QMouseEvent* event) {
  if (commandRunning()) shell::BeepIfSound();
  GameWindow::mousePressEvent(event);
}

}  // namespace tiles
