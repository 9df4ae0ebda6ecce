/*
 * Keeps the two starting-game menu items exclusive and, once start-up is over, stores the choice
 * in the pack's settings.
 */
#include "shell/main/common_options.h"

#include "shell/window/globals.h"
#include "shell/main/main_menu.h"
#include "shell/store/pack_store.h"
#include "shell/media/shell_message.h"

#include <QAction>

namespace shell {

QString SelectedGameCaption(const QString& title) {
  return QStringLiteral("Selected game (") + title + QStringLiteral(")");
}

void stgame(MainMenu& menu, int index) {
  if (index != 0 && index != 1) return;
  QAction* items[] = {menu.item(QStringLiteral("stgame0")), menu.item(QStringLiteral("stgame1"))};
  if (!items[0] || !items[1]) return;
  // With index limited to 0 or 1, 1 - index is the other item, so exactly one of the pair ends up
  // checked.
  items[1 - index]->setChecked(false);
  items[index]->setChecked(true);
  // Returning here lets start-up restore the check mark and caption without writing the settings
  // back or showing the message below.
  if (!gStartupDone) {
    items[1]->setText(SelectedGameCaption(gStartGame));
    return;
  }
  const QString owner = QString::fromLatin1(kAppTitle);
  const QString section = QStringLiteral("Settings");
  SavePackSetting(owner, section, QString::fromLatin1(kStartChoiceKey), index);
  if (index == 0) return;
  const QString title = CurrentGameTitle();
  SavePackSetting(owner, section, QString::fromLatin1(kStartGameKey), title);
  items[1]->setText(SelectedGameCaption(title));
  ShowShellMessage(QStringLiteral("You have chosen the game ") + title +
                   QStringLiteral(" as the starting game the next time you start Quendara."));
}

}  // namespace shell
