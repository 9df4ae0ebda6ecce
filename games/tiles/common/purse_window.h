#pragma once
// The window the purse games share (Mirrat, Quillan and their kin): silver, a board of 100
// cells, by default the black board of cells 36 x 36 on the line games' grid (neighbouring
// frames overlap, so each picture sits in a recessed well), "Continue" over the board until
// play starts, and the "Game" menu with "New Game" and "Options" > "Images to collect". A
// game window adds its input on the board and how its cells look beyond the common grey,
// white and red-cross looks.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <functional>

#include "games/tiles/common/purse_game.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace tiles {

class PurseWindow : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{341, 341};

  // Where the cells lie on picBoard, and the board drawn under them.
  struct Grid {
    QRect (*cellPlace)(int cell);
    QImage (*background)(QSize board);
  };
  static const Grid kLineGrid;  // the line games' grid of CellRect on the black board

  shell::PictureSurface* picBoard() const { return picBoard_; }
  // The 32 x 32 picture of a cell inside its frame, in picBoard's pixels.
  static QRect CellRect(int cell);
  static QPoint CellCentre(int cell) { return CellRect(cell).center(); }
  // The cell under a point of picBoard, or -1 off the cells.
  static int CellAt(QPointF pixel);
  // Where this window's board shows a cell's picture, in picBoard's pixels.
  QRect cellPlace(int cell) const { return grid_->cellPlace(cell); }

 protected:
  struct Layout {
    QSize board;                 // picBoard's size
    QPoint continueAt;           // where "Continue" sits on the window
    int defaultOption;           // the "Images to collect" item checked at first
    const PurseTable* purses;    // when given, the items read "5 (1200$)" rather than "5"
    const Grid* grid = &kLineGrid;
  };
  // The game is only kept here, not used, so that it may be a member still to be built.
  PurseWindow(PurseGame& game, const Layout& layout, QWidget* parent);

  // What a cell shows. A faded look is drawn half through over the grey (where a dragged
  // cell would land, say); a ring that is not transparent lies inside the picture's place.
  struct CellLook {
    QColor back;
    int image = -1;  // of the fifty line images (LineImageName); -1 none
    bool cross = false;
    bool faded = false;
    QColor ring = Qt::transparent;
    bool operator==(const CellLook&) const = default;
  };
  // Grey with its image, white once vanished, the image under the red cross while vanishing.
  virtual CellLook lookOf(int cell) const;

  // The button of a press on the board, as the turning games' rules take it.
  static PressButton ButtonOf(Qt::MouseButton button);

  // The rest of the load handler, after its guard: the help text, and a first board.
  void loadGame(const QString& helpText);
  // New Game, or an "Images to collect" item (its index): a new board, refused with the beep
  // while a move runs.
  void newGame(int option = -1);
  // A command of the player's and the group check after it, refused with the beep while
  // another move runs.
  void play(const std::function<Effects()>& command);
  void redraw() override;

 private:
  void buildMenu(const Layout& layout);
  void drawCells();

  PurseGame& game_;
  const Grid* grid_;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
  shell::GameMenu::Choice* collect_ = nullptr;
  // What each cell shows, so that a redraw paints only the cells that changed.
  std::array<CellLook, kPurseCells> shown_{};
  std::array<bool, kPurseCells> drawn_{};
};

}  // namespace tiles
