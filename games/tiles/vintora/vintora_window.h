#pragma once
// The Vintora window: the chequered board of 100 cells, the title banner, the score and cash
// panel with "Save score", the four helpers beside their prices, and "Continue" over the board
// until play starts. A piece is dragged from cell to cell inside the window; a move's
// vanishing groups, a helper's blast and the blink of the new pieces are paced from here.
#include <array>
#include <memory>

#include <QString>

#include "games/tiles/common/best_score_view.h"
#include "games/tiles/common/cell_grid.h"
#include "games/tiles/common/paid_helpers_view.h"
#include "games/tiles/vintora/vintora_rules.h"
#include "shell/window/game_window.h"

class QLabel;
class QPainter;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace vintora {

inline constexpr const char* kOwner = "Vintora";
using tiles::kCellPitch;

// The best score's key for a skill and an "Images to collect" item: "Hisc1-0".
QString BestScoreKey(int skill, int option);
// The art piece code (shell/art/art_chess.h) of a cell value 1..10, or 0.
int PieceCode(std::int16_t value);

class frmVintora : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{508, 342};

  explicit frmVintora(QWidget* parent = nullptr);
  ~frmVintora() override;

  void formLoad() override;

  VintoraGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  // Where a cell's piece stands, and the middle of it, in picBoard's pixels.
  static QRect PiecePlace(int cell);
  static QPoint CellCentre(int cell) { return PiecePlace(cell).center(); }
  // The cell under a point of picBoard, or -1 on the black edges and outside.
  static int CellAt(QPoint pixel);

 private:
  void buildMenu();
  void buildPanels();
  void buildHelpers();
  // Runs a command of the player's and then its move to the end; refused with the beep while
  // another runs.
  void play(const std::function<Effects()>& command, bool waitPointer = false);
  void newGame();
  void onPress(double x, double y);
  void onRelease(double x, double y);
  void endDragLook();
  void redraw() override;
  void drawCells();
  void drawCell(QPainter& p, int cell, int look);

  VintoraGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  QLabel* lblScore_ = nullptr;
  QLabel* lblHiscore_ = nullptr;
  QLabel* lblCash_ = nullptr;
  tiles::HelperColumn helpers_;
  shell::ctrl_SkinableButton* cmdSave_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
  std::unique_ptr<tiles::BestScoreLabel> best_;
  shell::GameMenu::Choice* collect_ = nullptr;
  shell::GameMenu::Choice* skills_ = nullptr;
  Helper shownArmed_ = Helper::None;
  // What each cell shows, so that a redraw paints only the cells that changed.
  std::array<int, kCells> shown_{};
};

}  // namespace vintora
