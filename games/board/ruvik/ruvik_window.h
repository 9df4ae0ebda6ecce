#pragma once
// The Ruvik Chess window: the user plays White or Black against the window's own engine on a
// board shown at 100, 125 or 150 %. Clicks and drags enter the user's moves, the engine
// answers within the same command, and five buttons under the board replay the game.
#include <QCursor>
#include <QPoint>

#include <optional>
#include <vector>

#include "games/board/ruvik/ruvik_board_view.h"
#include "games/board/ruvik/ruvik_rules.h"
#include "games/board/ruvik/ruvik_slide.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace ruvik {

inline constexpr const char* kOwner = "Ruvik Chess";
inline constexpr int kDefaultZoom = 1;  // 125 %
inline constexpr int kFrameMs = 16;

class frmRuvikChess : public shell::GameWindow {
  Q_OBJECT
 public:
  // The board at the default zoom; the window always takes the board's size.
  static constexpr QSize kSize{453, 453};

  explicit frmRuvikChess(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;
  // The value a user pawn is promoted to, as "Promote next pawn to" is checked.
  Value fnZam() const;

  // What tests look at: the game, the board and where a click reaches a square or a button.
  RuvikGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  double boardScale() const { return scale_; }
  QPoint pointOf(DisplaySquare square) const;
  QPoint buttonPoint(int button) const;

 protected:
  void redraw() override;

 private:
  struct Slide {
    MoveAnimation animation;
    std::vector<std::vector<BoardPoint>> paths;  // per sliding piece, its corner after each frame
    std::size_t frame = 0;
    std::size_t frames = 0;
  };

  void buildMenu();
  void newGame(bool asWhite);
  void applyZoom(int index, bool fitMainWindow);
  shell::Effects replayStep(int button);
  void ThinkingOn();
  void ThinkingOff();
  void AnimateRuvikMove();
  void DrawRuvikBoard();
  BoardScene scene() const;
  QPointF boardPoint(double x, double y) const { return {x / scale_, y / scale_}; }
  void onMouseDown(Qt::MouseButton button, double x, double y);
  void onMouseMove(double x, double y);
  void onMouseUp(Qt::MouseButton button, double x, double y);

  RuvikGame game_;
  shell::PictureSurface* picBoard_;
  BoardPainter painter_;
  double scale_ = 1.25;
  shell::GameMenu::Choice* zoom_ = nullptr;
  shell::GameMenu::Choice* promotion_ = nullptr;
  bool dragging_ = false;
  QPointF dragPoint_, lastDrawnDrag_;
  std::optional<Slide> slide_;
  int loopEnds_ = 0;
  QCursor cursorBeforeThinking_;
};

}  // namespace ruvik
