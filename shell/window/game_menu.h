#pragma once
// A game window's "Game" menu: its commands with their keys, the level navigation, radio
// choices and toggles that restore and save themselves in the pack store, and the items that
// are enabled (or checked) only while a predicate holds. The predicates are refreshed as the
// menu opens and after every command the window runs.
#include "shell/store/game_settings.h"

#include <QKeySequence>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace shell {

class GameMenu {
 public:
  // window holds the keys, so that they work while the menu is closed.
  explicit GameMenu(QWidget* window);
  ~GameMenu();
  GameMenu(const GameMenu&) = delete;
  GameMenu& operator=(const GameMenu&) = delete;

  QMenu* menu() const { return menu_; }

  // Every builder adds to `in`, or to the "Game" menu itself when `in` is null.
  QAction* command(const QString& name, const QString& caption, const QKeySequence& keys,
                   std::function<void()> handler, QMenu* in = nullptr);
  QMenu* submenu(const QString& name, const QString& caption, QMenu* in = nullptr);
  QAction* separator(QMenu* in = nullptr);

  // The commands most games share, with their usual captions, names and keys:
  // "New Game" (mnuNewGame), "Undo" (mnuUndo, Ctrl+Z), "Hint" (mnuHint, Ctrl+H),
  // "Try the next level" (mnuTryNext, Ctrl+N), "Try the random level" (mnuTryRandom),
  // "Retry the same level" (mnuRetry, Ctrl+R). A name given replaces the usual one.
  enum class Standard { NewGame, Undo, Hint, TryNextLevel, TryRandomLevel, RetrySameLevel };
  QAction* standard(Standard which, std::function<void()> handler, const QString& name = {}, QMenu* in = nullptr);

  // "Go to level": group submenus of level items; chosen gets the level an item stands for.
  struct LevelItem {
    QString caption;  // "Level 11"
    QString name;     // the item's object name
    int level;
  };
  struct LevelGroup {
    QString caption;  // "Levels 11-20"; an empty caption puts the items in the menu itself
    QString name;
    std::vector<LevelItem> items;
  };
  QMenu* levelMenu(const QString& name, const std::vector<LevelGroup>& groups, std::function<void(int level)> chosen,
                   const QString& caption = QStringLiteral("Go to level"), QMenu* in = nullptr);
  // Levels first..last (the numbers shown) in groups of ten captioned "Levels 1-10", ...;
  // item names are itemPrefix + the level's index from 0, groups groupPrefix + the group's.
  static std::vector<LevelGroup> LevelsInTens(int first, int last, const QString& groupPrefix,
                                              const QString& itemPrefix);

  // Radio items of which one is checked.
  struct ChoiceItem {
    int value;
    QString caption;
    QString name;  // the item's object name
    bool separatorBefore = false;
  };
  class Choice {
   public:
    int value() const { return value_; }
    // Checks the item of value without telling the handler (values without an item are kept
    // but check nothing).
    void setValue(int value);
    QAction* item(int value) const;
    // The checked item follows this predicate at every refresh.
    void follow(std::function<int()> current) { follow_ = std::move(current); }

   private:
    friend class GameMenu;
    std::vector<std::pair<int, QAction*>> items_;
    QActionGroup* group_ = nullptr;
    int value_ = 0;
    StoredSetting<int> stored_;
    std::function<int()> follow_;
  };
  // Choosing an item saves its value (when stored names a setting), then calls chosen.
  // The stored value is checked by restoreSettings().
  Choice& choice(QMenu* in, const std::vector<ChoiceItem>& items, std::function<void(int value)> chosen,
                 StoredSetting<int> stored = {}, int initial = 0);

  // A checkable item; toggling it saves it (when stored names a setting), then calls toggled.
  QAction* toggle(const QString& name, const QString& caption, std::function<void(bool on)> toggled,
                  StoredSetting<bool> stored = {}, QMenu* in = nullptr);

  // The item or submenu is enabled only while the predicate holds.
  void enableWhen(QAction* item, std::function<bool()> predicate);
  void enableWhen(QMenu* submenu, std::function<bool()> predicate);

  // Applies every predicate and followed choice.
  void refresh();
  // Checks every stored choice and toggle as the pack store holds them, without calling their
  // handlers; the window reads them back (Choice::value, QAction::isChecked) as it loads.
  void restoreSettings();

 private:
  QMenu* target(QMenu* in) const;

  QWidget* window_;
  QMenu* menu_;
  std::vector<std::unique_ptr<Choice>> choices_;
  std::vector<std::pair<QAction*, StoredSetting<bool>>> toggles_;
  struct Enable {
    std::function<void(bool)> apply;
    std::function<bool()> predicate;
  };
  std::vector<Enable> enables_;
};

}  // namespace shell
