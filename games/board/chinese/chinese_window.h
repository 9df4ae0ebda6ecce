#pragma once
// The Chinese Checkers window: the star with its marbles, a label and a blinking turn marker
// for each seat, and the set-up panel that every new game starts from. People drag their
// marbles; computer seats move on the turn timer, every move is shown hop by hop on the move
// timer, and the marker of the seat to move blinks on the blink timer. "New Game" pauses the
// game behind the panel; "Cancel" goes on with it.
#include <QImage>
#include <QPointF>
#include <array>
#include <optional>

#include "games/board/chinese/chinese_rules.h"
#include "shell/window/game_window.h"

class QLabel;
class QTimer;

namespace shell {
class PictureSurface;
}

namespace chinese {

class SetupPanel;

class frmChinese : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{640, 480};
  // The timers at speed 1: an interval unit of 11 - 2 x 1 = 9.
  static constexpr int kTurnMs = 9 * 200;
  static constexpr int kMoveMs = 9 * 100;
  static constexpr int kBlinkMs = 200;

  explicit frmChinese(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  // The three timers' ticks.
  void turnTick();
  void moveTick();
  void blinkTick();

  // What tests look at.
  const ChineseGame& game() const { return game_; }
  SetupPanel* setupPanel() const { return picMain_; }
  // Where a marble's picture stands now, in the board's pixels.
  QPointF marblePoint(int marble) const;

 private:
  // The panel's commands.
  Effects newGame();
  Effects startGame();
  Effects cancelSetUp();
  void pauseTimers();
  void resumeTimers();
  Effects firstHop();
  Effects nextHop();
  void settleTimers();

  void redraw() override;
  void paintBoard();
  void drawBoard();
  void showSeats();
  void showMarkers();

  void onMouseDown(Qt::MouseButton button, double x, double y);
  void onMouseMove(double x, double y);
  void onMouseUp(Qt::MouseButton button, double x, double y);
  int marbleAt(QPointF point) const;

  ChineseGame game_;
  shell::PictureSurface* picBoard_;
  SetupPanel* picMain_;
  QImage cleanBoard_;
  std::array<QLabel*, kSeats + 1> lblPlayerStatus_{};
  std::array<QLabel*, kSeats + 1> imgTurnBlink_{};
  QTimer* tmrTurn_;
  QTimer* tmrMove_;
  QTimer* tmrTurnBlink_;
  std::array<bool, 3> savedTimers_{};  // turn, move, blink
  bool blinkShown_ = true;
  bool closed_ = false;

  struct Drag {
    int marble = 0;
    QPointF grip;  // from the marble's centre to the pointer
    QPointF pointer;
  };
  std::optional<Drag> drag_;
};

}  // namespace chinese
