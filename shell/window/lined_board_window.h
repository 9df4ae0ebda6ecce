#pragma once
// The frame of the puzzles whose n x n board is ruled with black lines 33 pixels apart (Light
// Up, Inertia): the hole texture stretched over the window, the board centred in it, each cell's
// 32 x 32 picture one pixel in from its lines, and a click on the board turned into its cell.
// Its "Game" menu holds "New Game" and "Retry the same Game" (Ctrl+R), the game's own items,
// and "Options" with "Dimensions to solve"; every command is refused with the beep while
// another, or its waiting sound, still runs.
#include <QRect>
#include <QSize>

#include <functional>

#include "shell/window/dimension_menu.h"
#include "shell/window/game_window.h"

namespace shell {

class PictureSurface;

inline constexpr int kLinedCellPitch = 33;

class LinedBoardWindow : public GameWindow {
  Q_OBJECT
 public:
  PictureSurface* picBoard() const { return picBoard_; }

  // A cell's top-left pixel and middle on the board.
  static QPoint CellOrigin(int column, int row) { return {kLinedCellPitch * column + 1, kLinedCellPitch * row + 1}; }
  static QPoint CellCentre(int column, int row) { return CellOrigin(column, row) + QPoint(16, 16); }

 protected:
  // extra: the board's side past 33 pixels a cell.
  LinedBoardWindow(QWidget* parent, QSize size, int extra);

  struct Game {
    std::function<Effects()> newGame;
    std::function<Effects()> retry;
    std::function<void(int side)> setSide;
    std::function<int()> side;
    std::function<bool()> optionsEnabled;  // Options is enabled only while it holds
  };
  // The menu; more adds the game's own items between the retry and Options.
  void buildGameMenu(Game game, const DimensionItems& sides, const std::function<void()>& more = {});
  void play(const std::function<Effects()>& command);

  // The board sized and centred for the side, cleared, and ruled.
  void drawGrid(int side);
  // The click on the board, as the column and row under the press (the side itself on the
  // board's outer right and bottom lines).
  virtual void boardClicked(int column, int row) = 0;

 private:
  QSize size_;
  int extra_;
  PictureSurface* picBoard_ = nullptr;
  QPoint pressed_;
  Game game_;
};

}  // namespace shell
