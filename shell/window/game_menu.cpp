/*
 * Builds a game's menu from Qt actions and keeps their state in step with the game and the stored
 * settings. The builders add an action, name it and connect it to the game's handler; choices and
 * toggles also save the new value before that handler hears of it. Predicates and followed values
 * are only recorded when registered, and take effect at the next refresh, which also runs each
 * time the menu is about to open. Stored values are applied by a separate restore step, so the
 * items must have been built by then.
 */
#include "shell/window/game_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSignalBlocker>
#include <QWidget>

namespace shell {
namespace {

struct StandardItem {
  const char* caption;
  const char* name;
  QKeyCombination keys;
};

StandardItem StandardItemOf(GameMenu::Standard which) {
  switch (which) {
    case GameMenu::Standard::NewGame: return {"New Game", "mnuNewGame", QKeyCombination()};
    case GameMenu::Standard::Undo: return {"Undo", "mnuUndo", Qt::CTRL | Qt::Key_Z};
    case GameMenu::Standard::Hint: return {"Hint", "mnuHint", Qt::CTRL | Qt::Key_H};
    case GameMenu::Standard::TryNextLevel: return {"Try the next level", "mnuTryNext", Qt::CTRL | Qt::Key_N};
    case GameMenu::Standard::TryRandomLevel: return {"Try the random level", "mnuTryRandom", QKeyCombination()};
    case GameMenu::Standard::RetrySameLevel: return {"Retry the same level", "mnuRetry", Qt::CTRL | Qt::Key_R};
  }
  return {"", "", QKeyCombination()};
}

}  // namespace

GameMenu::GameMenu(QWidget* window) : window_(window), menu_(new QMenu(QStringLiteral("Game"), window)) {
  menu_->setObjectName(QStringLiteral("mnuGame"));
  // Hidden until the game host makes it visible, after the window has loaded.
  menu_->menuAction()->setVisible(false);
  QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { refresh(); });
}

GameMenu::~GameMenu() = default;

QMenu* GameMenu::target(QMenu* in) const { return in ? in : menu_; }

QAction* GameMenu::command(const QString& name, const QString& caption, const QKeySequence& keys,
                           std::function<void()> handler, QMenu* in) {
  QAction* action = target(in)->addAction(caption);
  action->setObjectName(name);
  if (!keys.isEmpty()) {
    action->setShortcut(keys);
    window_->addAction(action);  // so that the keys work while the menu is closed
  }
  if (handler) QObject::connect(action, &QAction::triggered, window_, [handler = std::move(handler)] { handler(); });
  return action;
}

QAction* GameMenu::standard(Standard which, std::function<void()> handler, const QString& name, QMenu* in) {
  const StandardItem item = StandardItemOf(which);
  // A default QKeyCombination holds Key_unknown, not nothing, so it is turned into an empty
  // sequence here; command() would otherwise bind it as a shortcut.
  const QKeySequence keys = item.keys == QKeyCombination() ? QKeySequence() : QKeySequence(item.keys);
  return command(name.isEmpty() ? QString::fromLatin1(item.name) : name, QString::fromLatin1(item.caption), keys,
                 std::move(handler), in);
}

QMenu* GameMenu::submenu(const QString& name, const QString& caption, QMenu* in) {
  QMenu* sub = target(in)->addMenu(caption);
  sub->setObjectName(name);
  return sub;
}

QAction* GameMenu::separator(QMenu* in) { return target(in)->addSeparator(); }

QMenu* GameMenu::levelMenu(const QString& name, const std::vector<LevelGroup>& groups,
                           std::function<void(int level)> chosen, const QString& caption, QMenu* in) {
  QMenu* levels = submenu(name, caption, in);
  // All level items share this one handler instead of holding a copy each, so state kept inside it
  // is common to them. It is called without a test and must not be empty.
  auto shared = std::make_shared<std::function<void(int)>>(std::move(chosen));
  for (const LevelGroup& group : groups) {
    QMenu* where = group.caption.isEmpty() ? levels : submenu(group.name, group.caption, levels);
    for (const LevelItem& item : group.items) {
      const int level = item.level;
      command(item.name, item.caption, {}, [shared, level] { (*shared)(level); }, where);
    }
  }
  return levels;
}

std::vector<GameMenu::LevelGroup> GameMenu::LevelsInTens(int first, int last, const QString& groupPrefix,
                                                         const QString& itemPrefix) {
  std::vector<LevelGroup> groups;
  for (int from = first; from <= last; from += 10) {
    // Levels 1 to 25 give the groups 1-10, 11-20 and 21-25, the last cut short by last. When last
    // is below first there are no groups.
    const int to = std::min(from + 9, last);
    LevelGroup group{QStringLiteral("Levels %1-%2").arg(from).arg(to),
                     groupPrefix + QString::number(groups.size()), {}};
    // The number shown is n, while the handler gets the index from first: with first 1, "Level 11"
    // passes 10.
    for (int n = from; n <= to; ++n)
      group.items.push_back({QStringLiteral("Level %1").arg(n), itemPrefix + QString::number(n - first), n - first});
    groups.push_back(std::move(group));
  }
  return groups;
}

void GameMenu::Choice::setValue(int value) {
  value_ = value;
  // Checking an item calls no handler (they hear only triggered), and it must not be done
  // quietly: the action group learns from the item's signals which one to uncheck next time.
  for (const auto& [v, action] : items_)
    if (v == value) action->setChecked(true);
}

QAction* GameMenu::Choice::item(int value) const {
  for (const auto& [v, action] : items_)
    if (v == value) return action;
  return nullptr;
}

GameMenu::Choice& GameMenu::choice(QMenu* in, const std::vector<ChoiceItem>& items,
                                   std::function<void(int value)> chosen, StoredSetting<int> stored, int initial) {
  auto owned = std::make_unique<Choice>();
  // The handlers below capture this pointer. It stays valid as choices_ grows, because the vector
  // moves the unique_ptr and not the Choice.
  Choice* c = owned.get();
  choices_.push_back(std::move(owned));
  c->group_ = new QActionGroup(menu_);
  c->stored_ = std::move(stored);
  auto shared = std::make_shared<std::function<void(int)>>(std::move(chosen));
  for (const ChoiceItem& item : items) {
    if (item.separatorBefore) target(in)->addSeparator();
    QAction* action = target(in)->addAction(item.caption);
    action->setObjectName(item.name);
    action->setCheckable(true);
    c->group_->addAction(action);
    c->items_.emplace_back(item.value, action);
    const int value = item.value;
    // triggered comes from the user's pick, not from setChecked, so setValue never saves. Picking
    // the item already checked still triggers, and so saves and calls the handler again.
    QObject::connect(action, &QAction::triggered, window_, [c, shared, value] {
      // Set first, so that chosen can already read the new choice through value().
      c->value_ = value;
      c->stored_.save(value);
      if (*shared) (*shared)(value);
    });
  }
  c->setValue(initial);
  return *c;
}

QAction* GameMenu::toggle(const QString& name, const QString& caption, std::function<void(bool on)> toggled,
                          StoredSetting<bool> stored, QMenu* in) {
  QAction* action = target(in)->addAction(caption);
  action->setObjectName(name);
  action->setCheckable(true);
  // Done before the connection is made, so the fallback is neither saved nor reported to the
  // handler.
  action->setChecked(stored.fallback);
  // Unlike triggered, toggled also fires when code changes the check mark, so a game that calls
  // setChecked on this item saves the value and runs its handler.
  QObject::connect(action, &QAction::toggled, window_, [stored, toggled = std::move(toggled)](bool on) {
    stored.save(on);
    if (toggled) toggled(on);
  });
  toggles_.emplace_back(action, std::move(stored));
  return action;
}

void GameMenu::enableWhen(QAction* item, std::function<bool()> predicate) {
  enables_.push_back({[item](bool on) { item->setEnabled(on); }, std::move(predicate)});
}

void GameMenu::enableWhen(QMenu* submenu, std::function<bool()> predicate) {
  enables_.push_back({[submenu](bool on) { submenu->setEnabled(on); }, std::move(predicate)});
}

void GameMenu::refresh() {
  // Each predicate is called at every refresh, so it should be quick and must not be empty.
  for (const Enable& e : enables_) e.apply(e.predicate());
  // Followed choices are set through setValue, so the game's own value moves the mark without
  // being saved or sent back to the game.
  for (const auto& c : choices_)
    if (c->follow_) c->setValue(c->follow_());
}

void GameMenu::restoreSettings() {
  // A choice with nothing stored keeps the initial value it was built with; a toggle likewise
  // keeps its fallback.
  for (const auto& c : choices_)
    if (c->stored_.stored()) c->setValue(c->stored_.read());
  for (const auto& [action, stored] : toggles_) {
    if (!stored.stored()) continue;
    // Without the blocker, setChecked would emit toggled, saving the value just read and running
    // the game's handler during the restore.
    const QSignalBlocker quiet(action);
    action->setChecked(stored.read());
  }
}

}  // namespace shell
