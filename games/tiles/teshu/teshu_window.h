#pragma once
// The Teshu window: the board of 100 cells with their brown blocking squares, the score and
// cash panels below it, "Continue" over the board until the first play, and "Save score".
// Presses on the board go to the rules; a move's vanishing groups and the blink of the new
// images are paced from here.
#include <array>
#include <memory>

#include <QString>

#include "games/tiles/common/best_score_view.h"
#include "games/tiles/common/cell_grid.h"
#include "games/tiles/teshu/teshu_rules.h"
#include "shell/window/game_window.h"

class QLabel;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace teshu {

inline constexpr const char* kOwner = "Teshu";
using tiles::kCellPitch;

// The art name of a kind's picture: kinds 1..25 are five images each of five of the drop
// games' sets.
QString KindPictureName(int kind);

class frmTeshu : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{340, 375};

  explicit frmTeshu(QWidget* parent = nullptr);
  ~frmTeshu() override;

  void formLoad() override;

  TeshuGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  // The middle of a cell's picture, in picBoard's pixels.
  static QPoint CellCentre(int cell);
  // The cell under a point of picBoard, or -1 on the black edges.
  static int CellAt(QPoint pixel);

 private:
  void buildMenu();
  void buildPanels();
  // Runs a command of the player's and then its move to the end; refused with the beep while
  // another runs.
  void play(const std::function<Effects()>& command);
  void newGame(int option = -1);
  void onPress(Qt::MouseButton button, Qt::KeyboardModifiers keys, double x, double y);
  void redraw() override;
  void drawCells();

  TeshuGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  QLabel* lblScore_ = nullptr;
  QLabel* lblHiscore_ = nullptr;
  QLabel* lblCash_ = nullptr;
  shell::ctrl_SkinableButton* cmdSave_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
  std::unique_ptr<tiles::BestScoreLabel> best_;
  shell::GameMenu::Choice* options_ = nullptr;
  // What each cell shows, so that a redraw paints only the cells that changed.
  std::array<int, kCells> shown_{};
};

}  // namespace teshu
