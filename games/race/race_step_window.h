#pragma once
// What the race games' windows share: "New Game" and the Options groups "Variant" (applied at
// once), the opponent and who goes first (read at "Continue"), enabled while "Continue"
// waits; and every command followed, inside it, by the game's steps (the computer's turn, a
// sowing) at the window's pace, so that clicks meanwhile are refused with the beep. "New
// Game" and closing the window stop the steps.
#include <QMenu>

#include "shell/window/game_window.h"
#include "shell/window/hunt_window.h"

namespace race {

struct RaceOptionGroups {
  hunt::OptionGroup variant;
  hunt::OptionGroup opponent;
  hunt::OptionGroup whoFirst;
};

class StepWindow : public shell::GameWindow {
  Q_OBJECT
 public:
  void exitGame() override { stopFrames(); }
  void setStepMs(int ms) { stepMs_ = ms; }

 protected:
  StepWindow(QWidget* parent, int stepMs) : GameWindow(parent), stepMs_(stepMs) {}

  // Game: NewGame(), chooseVariant(int), opponentChoice, firstChoice, continueShown().
  template <class Game>
  void buildRaceMenu(Game& game, const RaceOptionGroups& groups) {
    shell::GameMenu& menu = gameMenu();
    menu.standard(shell::GameMenu::Standard::NewGame, [this, &game] { newGame([&game] { return game.NewGame(); }); },
                  QStringLiteral("newg"));
    menu.separator();
    QMenu* options = addOptionsMenu();
    hunt::AddOptionGroup(menu, options, groups.variant, [this, &game](int index) {
      play([&game, index] {
        game.chooseVariant(index);
        return shell::Effects{};
      });
    });
    hunt::AddOptionGroup(menu, options, groups.opponent, [&game](int choice) { game.opponentChoice = choice; });
    hunt::AddOptionGroup(menu, options, groups.whoFirst, [&game](int choice) { game.firstChoice = choice; });
    menu.enableWhen(options, [&game] { return game.continueShown(); });
  }

  void play(const std::function<shell::Effects()>& command);
  virtual bool stepsDue() = 0;
  virtual shell::Effects step() = 0;

 private:
  void newGame(std::function<shell::Effects()> command);

  int stepMs_;
};

}  // namespace race
