#pragma once
// The Snakes and Ladders window: the board over the mirrored blue gradient, the two start
// places and the turn text below it, and the die, which a click rolls. A move is shown a
// square every 300 ms, and each jump after a 300 ms pause, inside the command of the click, so
// that the die does nothing meanwhile; the computer's roll follows player 1's move in the
// same command. "New Game" and an option choice stop the steps and start again.
#include <QByteArray>

#include "games/race/snakes/snakes_rules.h"
#include "shell/window/game_window.h"

class QLabel;

namespace shell {
class PictureSurface;
}

namespace snakes {

class frmSnakes : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{481, 527};
  static constexpr QRect kDicePlace{400, 490, 33, 33};
  static constexpr QRect kStartPlaces[2] = {{8, 488, 33, 33}, {48, 488, 33, 33}};

  explicit frmSnakes(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override { stopFrames(); }
  void setStepMs(int ms) { stepMs_ = ms; }

  SnakesGame& game() { return game_; }
  // The token box of square s on the board (imgBox(s - 1)).
  static QRect SquarePlace(int square);
  // Draws the board from the stored resource bytes; bytes that are no picture leave the
  // gradient, and the game plays on.
  void drawBoard(const QByteArray& stored);

 protected:
  void redraw() override;
  void playOwnEffect(const shell::Effect& effect) override;

 private:
  void play(const std::function<Effects()>& command);
  void newGame();
  void paintToken(int player);

  SnakesGame game_;
  shell::PictureSurface* picForm_ = nullptr;
  shell::PictureSurface* picBox_ = nullptr;
  QLabel* lblTurn_ = nullptr;
  int stepMs_ = kStepMs;
};

}  // namespace snakes
