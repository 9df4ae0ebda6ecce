/*
 * Joins the skill menu, the score panel and the best score for windows that derive from it. The
 * panel has to be built before a best score, cash or score is shown, as those go into its labels.
 * The best score follows the skill: it is read again at load and whenever another skill is chosen.
 */
#include "games/tiles/common/porthole_game_window.h"

#include "games/tiles/common/money_text.h"
#include "games/tiles/common/skill_menu_view.h"
#include "games/tiles/drop/drop_texts.h"
#include "shell/art/picture_surface.h"

#include <QLabel>

namespace tiles {

PortholeGameWindow::PortholeGameWindow(QWidget* parent, QSize size, const char* owner)
    : BestScoreWindow(parent, size, owner) {}

PortholeGameWindow::~PortholeGameWindow() = default;

void PortholeGameWindow::buildGameMenu(std::function<void()> newGame, std::function<void(drop::Skill)> setSkill,
                                       std::function<drop::Skill()> skill, std::function<bool()> skillEnabled) {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, std::move(newGame), QStringLiteral("newg"));
  menu.separator();
  AddSkillMenu(
      menu, addOptionsMenu(),
      [this, setSkill = std::move(setSkill), skill](drop::Skill s) {
        // The skill is set first, because the next line asks the game for its skill again and so
        // shows the best score of whatever the game took.
        setSkill(s);
        showBest(skill());
        redraw();
      },
      skill, std::move(skillEnabled));
}

void PortholeGameWindow::buildScorePanel(QRect lova, QRect save) {
  lova_ = BuildCashScorePanel(podloga(), lova);
  // The save button is given the panel's best-score label, so the panel must exist by now.
  buildSaveButton(lova_.hiscore, save);
}

void PortholeGameWindow::loadFrame(const char* helpText, drop::Skill skill) {
  BestScoreWindow::loadFrame(helpText);
  showBest(skill);
}

void PortholeGameWindow::showBest(drop::Skill skill) {
  // The same key as the drop games' best level of a skill.
  BestScoreWindow::showBest(QString::fromStdString(drop::BestLevelKey(skill)));
}

void PortholeGameWindow::showCashAndScore(int cash, int score) {
  lova_.cash->setText(QString::fromStdString(MoneyText(cash)));
  lova_.score->setText(QString::fromStdString(NumberText(score)));
}

}  // namespace tiles
