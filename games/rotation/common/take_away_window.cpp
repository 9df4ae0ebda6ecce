#include "games/rotation/common/take_away_window.h"

#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/waits.h"
#include "shell/window/window_parts.h"

#include <QMenu>

namespace rotation {

TakeAwayWindow::TakeAwayWindow(QWidget* parent, QSize size, QRect continuePlace) : GameWindow(parent) {
  resize(size);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(0, 0), size));
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), continuePlace);
}

QMenu* TakeAwayWindow::addNewGameAndOptions(std::function<Effects()> newGame, std::function<bool()> waiting,
                                            const std::function<void()>& before) {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this, newGame] { play(newGame); }, QStringLiteral("newg"));
  if (before) before();
  menu.separator();
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, std::move(waiting));
  return options;
}

void TakeAwayWindow::addOptionGroup(QMenu* options, const QString& name, const QString& caption,
                                    const QStringList& items, const QString& itemPrefix, int& choice) {
  shell::GameMenu& menu = gameMenu();
  std::vector<shell::GameMenu::ChoiceItem> choices;
  for (int i = 0; i < items.size(); ++i) choices.push_back({i, items[i], itemPrefix + QString::number(i)});
  menu.choice(menu.submenu(name, caption, options), choices, [&choice](int value) { choice = value; }, {}, choice);
}

void TakeAwayWindow::addFirstChoice(QMenu* options, const QString& name, const QStringList& firstTwo, int& choice) {
  addOptionGroup(options, name, QStringLiteral("Who goes first"), firstTwo + QStringList{QStringLiteral("Random")},
                 QStringLiteral("wgf"), choice);
}

void TakeAwayWindow::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

bool TakeAwayWindow::showNow(const Effects& effects) {
  redraw();
  playEffects(effects);
  return !gone();
}

bool TakeAwayWindow::pause(int ms) {
  shell::WaitMs(ms);
  return !gone();
}

void TakeAwayWindow::showContinue(bool shown) { cmdCont_->setVisible(shown); }

}  // namespace rotation
