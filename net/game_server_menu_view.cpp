/*
 * Builds the menu's actions from the session's model and copies checks and enabled states back
 * from it. The handlers keep a reference to the session, so it must outlive the menu.
 */
#include "net/game_server_menu_view.h"

#include "net/game_server_session.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace net {
namespace {

void ShowModel(QMenu* menu, const GameServerMenu& model) {
  for (QAction* action : menu->actions()) {
    // Separators were added without data, so an invalid value skips them.
    const QVariant index = action->data();
    if (!index.isValid()) continue;
    if (const ServerMenuItem* item = model.item(index.toInt())) {
      action->setChecked(item->checked);
      action->setEnabled(item->enabled);
    }
  }
}

}  // namespace

void FillGameServerMenu(QMenu* menu, GameServerSession& session) {
  for (const ServerMenuItem& item : session.menu().items()) {
    if (item.caption == QLatin1String("-")) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(item.caption);
    action->setObjectName(QStringLiteral("cgs2_%1").arg(item.index));
    action->setData(item.index);
    // Qt toggles a checkable action by itself when clicked; ShowModel then puts back what the
    // model says.
    action->setCheckable(true);
    const int index = item.index;
    QPointer<QMenu> shown(menu);
    // The session may end the window's game inside the click, so the menu is read again
    // only while it still exists.
    QObject::connect(action, &QAction::triggered, menu, [&session, index, shown] {
      // cgs2 may refuse the click, and the model then keeps its old check.
      session.cgs2(index);
      if (shown) ShowModel(shown, session.menu());
    });
  }
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &session] { ShowModel(menu, session.menu()); });
  ShowModel(menu, session.menu());
}

}  // namespace net
