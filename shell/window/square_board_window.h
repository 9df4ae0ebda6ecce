#pragma once
// The frame the square-board puzzles' windows (Wendrik, Koppel, Fennavo, Ustrim, the chess-piece puzzles)
// share: a black board of n x n cells at a fixed pitch (34 pixels unless the game says
// otherwise), the first cell one pixel in from its top-left corner, on a panel of the hole
// texture as large as the window; the "Game" menu of "New Game" and "Options" with
// "Dimensions to solve" (4x4 to 10x10, a new board at once); every command refused with the
// beep while another, or its waiting sound, still runs.
#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

#include "shell/window/game_window.h"

class QImage;
class QPainter;

namespace shell {

class PictureSurface;

inline constexpr int kSquareCellPitch = 34;

class SquareBoardWindow : public GameWindow {
  Q_OBJECT
 public:
  PictureSurface* picBoard() const { return picBoard_; }

  static constexpr int BoardPixels(int side, int pitch = kSquareCellPitch) { return pitch * side + 3; }
  // A cell's top-left corner and middle in the board's pixels, and the cell under a point of
  // the board or -1.
  static QPoint CellOrigin(int side, int cell, int pitch = kSquareCellPitch);
  static QPoint CellCentre(int side, int cell, int pitch = kSquareCellPitch) {
    return CellOrigin(side, cell, pitch) + QPoint(pitch / 2 - 1, pitch / 2 - 1);
  }
  static int CellAt(int side, QPoint pixel, int pitch = kSquareCellPitch);
  // A board of that side in the middle of a window of that size.
  static QRect CentredBoard(QSize window, int side);
  // A cell framed as a 36-pixel box with a single border, the frames of neighbours
  // overlapping, in the back colour, with the picture (when not null) at the cell's origin.
  static void DrawFramedCell(QPainter& p, int side, int cell, QColor back, const QImage& picture);

 protected:
  // place: where the board of a side stands in the window.
  SquareBoardWindow(QWidget* parent, QSize size, QRect (*place)(int side), int firstSide);

  struct Game {
    std::function<Effects()> newGame;
    std::function<void(int side)> setSide;
    std::function<int()> side;
    std::function<bool()> optionsEnabled;  // Options is enabled only while it holds
    std::vector<QString> sideCaptions = {};  // the dimension items' captions, when not the bare sizes
  };
  // The "Game" menu; more adds the game's own submenus to Options before the dimensions.
  void buildGameMenu(Game game, const std::function<void(QMenu* options)>& more = {});
  // What a load does once the guard let it go on: the help text, then a new board.
  void loadGame(const char* helpText);
  void play(const std::function<Effects()>& command);
  // The board cleared at the place of the side it shows; the window draws the cells after.
  void clearBoard(int side);

 private:
  PictureSurface* picBoard_ = nullptr;
  QRect (*place_)(int side);
  Game game_;
};

}  // namespace shell
