#pragma once
// The Omble Chess window: the user plays White or Black against the companion library's
// engine on a board shown at any scale from 100 %, set by the "Board size" menu or by
// dragging the handle in the board's corner. Clicks and drags enter the user's moves; the
// engine thinks while the window keeps handling input; six buttons under the board replay
// the game, let the engine move, or make it move at once.
#include <QPointF>
#include <QTimer>

#include <memory>
#include <optional>

#include "games/board/omble/omble_board_view.h"
#include "games/board/omble/omble_rules.h"
#include "shell/store/game_settings.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace omblechess {

inline constexpr const char* kOwner = "Omble Chess";
inline constexpr double kDefaultScale = 1.25;

class frmOmbleChess : public shell::GameWindow {
  Q_OBJECT
 public:
  // The board at the default scale; the window always takes the board's size.
  static constexpr QSize kSize{453, 453};

  explicit frmOmbleChess(QWidget* parent = nullptr);
  ~frmOmbleChess() override;

  void formLoad() override;
  void exitGame() override;
  void set_KF() override;
  // The engine's output routine, forwarded by the shell: the length of its pending output.
  void pass_msg_handler(int length);

  // What tests look at: the game (none before the load), the board, where a click reaches a
  // square, a button or the resize handle, and how long the engine may stay silent.
  OmbleGame* game() const { return game_.get(); }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  double boardScale() const { return scale_; }
  QPoint pointOf(Square square) const;
  QPoint buttonPoint(int button) const;
  QPoint resizeHandlePoint() const;
  // After the thinking time and graceMs the engine is asked to move now; after graceMs more
  // the window gives up on its answer.
  void setEngineGrace(int graceMs) { graceMs_ = graceMs; }

 protected:
  void redraw() override;

 private:
  void buildMenu();
  // Runs one of the user's commands, then whatever it left for the engine.
  void command(const std::function<shell::Effects()>& work);
  void talkToEngine();
  void newGame(bool asWhite);
  void chooseLevel(int item);
  void setZoom(int index);
  void saveGame();
  void loadGame();
  void thinkingChanged(bool thinking);
  void engineSilent();
  void AnimateChessMove(const EnginePosition& before, const EngineMove& move);
  void resizeMainDuringDrag();
  void showMainButtons(bool shown);
  double fittedScale(double scale) const;
  QPointF boardPoint(double x, double y) const { return {x / scale_, y / scale_}; }
  void onMouseDown(Qt::MouseButton button, double x, double y);
  void onMouseMove(double x, double y);
  void onMouseUp(Qt::MouseButton button, double x, double y);

  shell::GameSettings settings_{QString::fromLatin1(kOwner)};
  std::unique_ptr<OmbleGame> game_;
  shell::PictureSurface* picBoard_;
  shell::ChessBoardPainter painter_;
  double scale_ = kDefaultScale;
  shell::GameMenu::Choice* skill_ = nullptr;
  shell::GameMenu::Choice* usage_ = nullptr;
  shell::GameMenu::Choice* promotion_ = nullptr;
  QTimer silence_;
  int graceMs_ = 5000;
  std::optional<MoveSlide> slide_;
  QPointF dragPoint_, lastDrawnDrag_;
  bool resizing_ = false;
  double resizeFromY_ = 0;
  bool inSetKF_ = false;
  bool sizingPointer_ = false;
};

}  // namespace omblechess
