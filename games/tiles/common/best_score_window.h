#pragma once
// The frame of the same-image windows that keep a best score (Pormak, Kolvash, Gondral,
// Clarvenn): the panel Podloga over the whole window, "Save score" on the window itself (so
// that it answers while the panel is disabled) with the best score it is compared with, and
// the beep for a click on the window while a command runs.
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

#include "games/tiles/common/best_score_view.h"
#include "games/tiles/common/stepped_move_view.h"
#include "shell/art/picture_surface.h"
#include "shell/window/game_window.h"

class QLabel;

namespace shell {
class ctrl_SkinableButton;
}  // namespace shell

namespace tiles {

class BestScoreWindow : public shell::GameWindow {
  Q_OBJECT

 protected:
  // owner: the pack store's owner of the best scores.
  BestScoreWindow(QWidget* parent, QSize size, const char* owner);
  ~BestScoreWindow() override;

  // "Save score" at its place, comparing currentScore() with the best shown in hiscore.
  void buildSaveButton(QLabel* hiscore, QRect place);
  // What every load does before its first game: the button drawn, the help text.
  void loadFrame(const char* helpText);
  // Reads the best score kept under key and shows it.
  void showBest(const QString& key);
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

  // "New Game": the rules' new game, refused with the beep while a command runs, and the best
  // score kept under bestKey() shown.
  template <class Game>
  void playNewGame(Game& game, const std::function<QString()>& bestKey) {
    playMove(
        game,
        [this, &game, &bestKey] {
          shell::Effects effects = game.newGame();
          showBest(bestKey());
          return effects;
        },
        true);
  }

  shell::PictureSurface* podloga() const { return podloga_; }
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString owner_;
  shell::PictureSurface* podloga_ = nullptr;
  std::unique_ptr<BestScoreLabel> best_;
  shell::ctrl_SkinableButton* cmdSave_ = nullptr;
};

}  // namespace tiles
