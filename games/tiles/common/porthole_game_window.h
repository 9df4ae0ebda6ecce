#pragma once
// The frame the porthole games' windows (Pormak, Kolvash) share: the panel Podloga over the
// whole window, the cash and score panel lova with the best score of the chosen skill,
// "Save score" on the window itself (so that it answers while the panel is disabled), and the
// beep for a click on the window while a command runs.
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

#include "games/tiles/common/best_score_view.h"
#include "games/tiles/common/cash_score_view.h"
#include "games/tiles/common/stepped_move_view.h"
#include "games/tiles/drop/drop_types.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace tiles {

class PortholeGameWindow : public shell::GameWindow {
  Q_OBJECT

 protected:
  // owner: the pack store's owner of the best scores.
  PortholeGameWindow(QWidget* parent, QSize size, const char* owner);
  ~PortholeGameWindow() override;

  // The "Game" menu: "New Game", a separator and "Options" with the Skill submenu, enabled
  // while skillEnabled holds; a skill chosen is set and its best score shown.
  void buildGameMenu(std::function<void()> newGame, std::function<void(drop::Skill)> setSkill,
                     std::function<drop::Skill()> skill, std::function<bool()> skillEnabled);
  // The cash and score panel and "Save score", at their places.
  void buildScorePanel(QRect lova, QRect save);
  // What every load does before its first game: the button drawn, the help text, the best
  // score of the skill.
  void loadFrame(const char* helpText, drop::Skill skill);
  // Reads the best score kept for the skill ("Hisc" and its digit) and shows it.
  void showBest(drop::Skill skill);
  void showCashAndScore(int cash, int score);
  // The score "Save score" compares with the best shown.
  virtual int currentScore() const = 0;

  // Runs one of the player's commands with the panel disabled and the wait pointer shown: its
  // effects, then the move it starts stepped to its end (see RunSteps).
  template <class Game>
  void playMove(Game& game, const std::function<shell::Effects()>& command, bool beepWhenRefused = false) {
    run(
        [this, &game, &command] {
          const shell::Effects first = command();
          redraw();
          playEffects(first);
          RunSteps(*this, game);
          return shell::Effects{};
        },
        {.beepWhenRefused = beepWhenRefused, .waitPointer = true, .disable = podloga_});
  }

  shell::PictureSurface* podloga() const { return podloga_; }
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString owner_;
  shell::PictureSurface* podloga_ = nullptr;
  CashScorePanel lova_;
  std::unique_ptr<BestScoreLabel> best_;
  shell::ctrl_SkinableButton* cmdSave_ = nullptr;
};

}  // namespace tiles
