/*
 * Builds the frame's controls from a layout and turns menu choices and Esc into commands for the
 * game. Those commands go through gameCommand, which stops the frame loop, runs them, and lets the
 * loop go on if the game then plays unpaused. The game is reached through the functions given to
 * addKeyboardMenu and the virtual calls a subclass supplies; the subclass also has to connect
 * cmdCont_ through setContinueButton.
 */
#include "games/arcade/common/keyboard_window.h"

#include <QLabel>
#include <QMenu>

#include "games/arcade/common/held_keys.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/window_parts.h"

namespace arcade {

KeyboardWindow::KeyboardWindow(QWidget* parent, const KeyboardLayout& layout) : RealTimeWindow(parent) {
  resize(layout.window);
  picDisplay_ = shell::PictureBox(this, QStringLiteral("picDisplay"), layout.display);
  lblPaused_ = shell::TextLabel(this, QStringLiteral("lblPaused"), QStringLiteral("Paused"), layout.paused, 9, true);
  lblPaused_->setAlignment(Qt::AlignCenter);
  lblPaused_->setStyleSheet(QStringLiteral("color: white; background: rgba(0, 0, 0, 150);"));
  setPausedLabel(lblPaused_);
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), layout.cont);
}

void KeyboardWindow::addKeyboardMenu(std::function<Effects()> newGame, std::function<void(int)> chooseSkill,
                                     std::function<int()> skill) {
  shell::GameMenu& menu = gameMenu();
  addNewGame(newGame);
  menu.separator();
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [this] { return continueShowing(); });
  QMenu* skills = menu.submenu(QStringLiteral("mnuSkill"), QStringLiteral("Skill"), options);
  const std::vector<shell::GameMenu::ChoiceItem> items{{0, QStringLiteral("Easy"), QStringLiteral("skillc_0")},
                                                       {1, QStringLiteral("Medium"), QStringLiteral("skillc_1")},
                                                       {2, QStringLiteral("Hard"), QStringLiteral("skillc_2")}};
  // chooseSkill runs before newGame so that the reset can already use the skill picked: "Hard"
  // passes 2, then resets.
  menu.choice(skills, items,
              [this, newGame, chooseSkill](int value) {
                gameCommand([this, value, newGame, chooseSkill] {
                  chooseSkill(value);
                  setPaused(false);
                  showContinue(true);
                  return newGame();
                });
              },
              {}, 1)
      .follow(std::move(skill));
}

void KeyboardWindow::gameKeyDown(int key) {
  if (key != kKeyEscape) {
    playEffects(keyDown(key));
    return;
  }
  // Paused is tested first, so a paused game takes the resume branch whatever gamePlays answers.
  if (paused()) {
    gameCommand([this] {
      setPaused(false);
      resumeGame();
      return Effects{};
    });
  } else if (gamePlays()) {
    gameCommand([this] {
      // pauseGame comes first because the game may end while it finishes its step;
      // gameStandsPaused then answers false and "Paused" stays off.
      Effects effects = pauseGame();
      setPaused(gameStandsPaused());
      return effects;
    });
  }
}

}  // namespace arcade
