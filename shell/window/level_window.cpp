/*
 * Builds the menu from the variant and brings level commands and moves to the window's command
 * runner. The game's count of level starts ties the two together: a move notes it at the start and
 * compares it after waiting, so a level started meanwhile ends the old move and drops its effects.
 */
#include "shell/window/level_window.h"

#include "shell/window/waits.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace shell {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

std::vector<GameMenu::LevelGroup> LevelGroups(const LevelVariant& variant) {
  std::vector<GameMenu::LevelGroup> groups;
  for (const LevelItemGroup& group : variant.groups) {
    GameMenu::LevelGroup items{Text(group.caption), Text(group.name), {}};
    // Item numbers start at the group's firstItem: with 4 and a count of 3 they are 4, 5 and 6.
    // The name is made from the item number, the caption from the level.
    for (int k = group.firstItem; k < group.firstItem + group.count; ++k) {
      const int level = group.levelOf(k);
      items.items.push_back({Text(variant.itemCaption(level)), Text(group.itemName(k)), level});
    }
    groups.push_back(std::move(items));
  }
  return groups;
}

}  // namespace

// The variant comes as a parameter because levelGame() is pure virtual and cannot be called while
// this base is being constructed.
LevelWindow::LevelWindow(QWidget* parent, const LevelVariant& variant) : GameWindow(parent) { buildMenu(variant); }

void LevelWindow::buildMenu(const LevelVariant& variant) {
  GameMenu& menu = gameMenu();
  menu.levelMenu(Text(variant.goToName), LevelGroups(variant),
                 [this](int level) { levelCommand(LevelCommand::GoTo, level); });
  menu.command(Text(variant.nextName), Text(variant.nextCaption), QKeySequence(Qt::CTRL | Qt::Key_N),
               [this] { levelCommand(LevelCommand::Next); });
  menu.command(Text(variant.randomName), QStringLiteral("Try the random level"), {},
               [this] { levelCommand(LevelCommand::Random); });
  menu.command(Text(variant.retryName), QStringLiteral("Retry the same level"), QKeySequence(Qt::CTRL | Qt::Key_R),
               [this] { levelCommand(LevelCommand::Retry); });
  addOwnItems(variant.ownItems, nullptr);
}

// A null `in` marks the outermost call; an item with items of its own becomes a submenu that the
// recursion fills.
void LevelWindow::addOwnItems(const std::vector<LevelOwnItem>& items, QMenu* in) {
  GameMenu& menu = gameMenu();
  for (const LevelOwnItem& item : items) {
    if (item.caption == "-") {
      menu.separator(in)->setObjectName(Text(item.name));
    } else if (!item.items.empty()) {
      addOwnItems(item.items, menu.submenu(Text(item.name), Text(item.caption), in));
    } else {
      // The handler is empty here; ownItem() connects what the item does.
      menu.command(Text(item.name), Text(item.caption), QKeySequence::fromString(Text(item.keys)), {}, in);
    }
  }
}

// Returns null when no item has that name. Each call with a `chosen` adds a connection, so two
// calls for one item run both.
QAction* LevelWindow::ownItem(const QString& name, std::function<void()> chosen) {
  QAction* item = mnuGame()->findChild<QAction*>(name);
  if (item && chosen) connect(item, &QAction::triggered, this, [chosen = std::move(chosen)] { chosen(); });
  return item;
}

void LevelWindow::startFirstLevel() {
  run([this] { return levelGame().startRandomLevel(); });
}

void LevelWindow::levelCommand(LevelCommand which, int level) {
  const LevelVariant& variant = levelGame().variant();
  const auto command = [this, which, level] { return levelGame().command(which, level); };
  // Here the command is put off until the window is idle instead of being refused; it is captured
  // by copy since it may outlive this call.
  if (variant.meanwhile == LevelCommandsMeanwhile::AfterIt) {
    whenIdle([this, command] { run(command); });
    return;
  }
  run(command, {.beepWhenRefused = variant.refusalBeeps,
                .insideAnother = variant.meanwhile == LevelCommandsMeanwhile::Taken});
}

bool LevelWindow::takesMoves() { return !isRetired() && !commandRunning() && !levelGame().ended(); }

void LevelWindow::move(const std::function<Effects()>& command) {
  if (!levelGame().ended()) moveOn(command);
}

void LevelWindow::moveOn(const std::function<Effects()>& command) {
  if (commandRunning()) return;
  run([this, &command] {
    // With a count of 3 before the command and 4 after it, the effects belong to the level left
    // behind, so empty ones are returned.
    const int starts = levelGame().levelStarts();
    Effects effects = command();
    return levelGame().levelStarts() == starts ? effects : Effects{};
  });
}

bool LevelWindow::pace(int stepMs, const std::function<bool()>& running, const std::function<Effects()>& step) {
  const int starts = levelGame().levelStarts();
  // The count is tested first, so running() is not asked about a newly started level.
  runFrames(stepMs, [&] { return levelGame().levelStarts() == starts && running(); }, step);
  return movesOn(starts);
}

bool LevelWindow::pause(int ms) {
  const int starts = levelGame().levelStarts();
  WaitMs(ms);
  return movesOn(starts);
}

bool LevelWindow::movesOn(int starts) {
  return !isRetired() && !QuitRequested() && levelGame().levelStarts() == starts;
}

}  // namespace shell
