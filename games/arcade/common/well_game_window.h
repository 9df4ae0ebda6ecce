#pragma once
// A falling-shape game's window on the well frame, for a model with the usual real-time calls
// (reset, start, step, keyDown, setPaused, exit, playing, levelIndex, rows): "New Game",
// "Pause Game", "Options" with "Hide next", "Continue", the level shown as index + 1 and the
// removed rows as the tally. The game draws its board and its preview.
#include <QLabel>
#include <QMenu>

#include "games/arcade/common/well_window.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"

namespace arcade {

template <class Game>
class WellGameWindow : public WellWindow {
 public:
  Game& game() { return game_; }
  void exitGame() override {
    game_.exit();
    WellWindow::exitGame();
  }

 protected:
  WellGameWindow(QWidget* parent, const WellLayout& layout, const char* helpText)
      : WellWindow(parent, layout), helpText_(helpText) {
    addNewGame([this] { return game_.reset(); });
    addPauseItem();
    gameMenu().separator();
    QMenu* options = addOptionsMenu();
    gameMenu().enableWhen(options, [] { return true; });
    addHideNextItem(options, QStringLiteral("hin"));
    setContinueButton(cmdCont(), [this] { return game_.start(); });
  }

  // The load's part that every such window shares: the help text and the frame.
  void loadWell() {
    shell::gHelpText = QString::fromLatin1(helpText_);
    paintFrame();
    cmdCont()->Refresh();
  }

  bool gamePlays() const override { return game_.playing(); }
  Effects stepGame(int ms) override { return game_.step(ms); }
  void gameKeyDown(int key) override { playEffects(game_.keyDown(key)); }
  void pauseChanged(bool paused) override { game_.setPaused(paused); }
  void redraw() override {
    drawBoard();
    drawPreview();
    levelLabel()->setText(QString::number(game_.levelIndex() + 1));
    tallyLabel()->setText(QString::number(game_.rows()));
  }
  virtual void drawBoard() = 0;
  virtual void drawPreview() = 0;

  Game game_;

 private:
  const char* helpText_;
};

}  // namespace arcade
