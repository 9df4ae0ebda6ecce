/*
 * Adds a three-way skill choice to the options menu and ties it to the game through callbacks, so
 * no skill is kept here.
 */
#include "games/tiles/common/skill_menu_view.h"

#include <QMenu>

namespace tiles {

QMenu* AddSkillMenu(shell::GameMenu& menu, QMenu* options, std::function<void(drop::Skill)> chosen,
                    std::function<drop::Skill()> current, std::function<bool()> enabled) {
  using drop::Skill;
  QMenu* skills = menu.submenu(QStringLiteral("vjestina"), QStringLiteral("Skill"), options);
  // The item numbers are the Skill values themselves, which lets the callbacks cast between the
  // two without a table.
  shell::GameMenu::Choice& skill =
      menu.choice(skills,
                  {{static_cast<int>(Skill::Easy), QStringLiteral("Easy"), QStringLiteral("tezina0")},
                   {static_cast<int>(Skill::Medium), QStringLiteral("Medium"), QStringLiteral("tezina2")},
                   {static_cast<int>(Skill::Hard), QStringLiteral("Hard"), QStringLiteral("tezina4")}},
                  [chosen = std::move(chosen)](int item) { chosen(static_cast<Skill>(item)); }, {},
                  static_cast<int>(Skill::Medium));
  // The check mark is read from the game, so it also follows a skill changed elsewhere.
  skill.follow([current = std::move(current)] { return static_cast<int>(current()); });
  menu.enableWhen(skills, std::move(enabled));
  return skills;
}

}  // namespace tiles
