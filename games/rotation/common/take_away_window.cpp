/*
 * Adds option groups and the timed showing of moves to the Continue window. A move alternates
 * showNow and pause, and the caller must stop as soon as either returns false.
 */
#include "games/rotation/common/take_away_window.h"

#include "shell/window/waits.h"

namespace rotation {

TakeAwayWindow::TakeAwayWindow(QWidget* parent, QSize size, QRect continuePlace)
    : ContinueWindow(parent, size, continuePlace) {}

QMenu* TakeAwayWindow::addNewGameAndOptions(std::function<Effects()> newGame, std::function<bool()> waiting,
                                            const std::function<void()>& before) {
  addNewGame(std::move(newGame));
  // Runs between the two, so what it adds to the menu comes after New Game and before Options.
  if (before) before();
  return addOptions(std::move(waiting));
}

void TakeAwayWindow::addOptionGroup(QMenu* options, const QString& name, const QString& caption,
                                    const QStringList& items, const QString& itemPrefix, int& choice) {
  shell::GameMenu& menu = gameMenu();
  std::vector<shell::GameMenu::ChoiceItem> choices;
  // The index serves as both the stored value and the name's suffix, as in wgf2 for Random.
  for (int i = 0; i < items.size(); ++i) choices.push_back({i, items[i], itemPrefix + QString::number(i)});
  // choice is captured by reference, so the variable must outlive the menu.
  menu.choice(menu.submenu(name, caption, options), choices, [&choice](int value) { choice = value; }, {}, choice);
}

void TakeAwayWindow::addFirstChoice(QMenu* options, const QString& name, const QStringList& firstTwo, int& choice) {
  addOptionGroup(options, name, QStringLiteral("Who goes first"), firstTwo + QStringList{QStringLiteral("Random")},
                 QStringLiteral("wgf"), choice);
}

bool TakeAwayWindow::showNow(const Effects& effects) {
  // The board is drawn before the effects play, so the new state is visible during the sound.
  redraw();
  playEffects(effects);
  return !gone();
}

bool TakeAwayWindow::pause(int ms) {
  shell::WaitMs(ms);
  // The window can close during the wait, so this is checked afterwards.
  return !gone();
}

}  // namespace rotation
