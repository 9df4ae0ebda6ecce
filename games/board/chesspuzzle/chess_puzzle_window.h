#pragma once
// The window frame of the chess-piece puzzles: the square board centred in a 390-pixel square
// of the hole texture, pieces dragged from cell to cell within the window, each cell filled in
// the game's colour with the piece set into it, and the "Game" menu of the square-board frame.
#include <QColor>
#include <QPoint>

#include <memory>

#include "games/board/chesspuzzle/chess_puzzle.h"
#include "shell/window/square_board_window.h"

class QPainter;

namespace shell {
class CellDrag;
}

namespace chesspuzzle {

inline constexpr QSize kPuzzleWindowSize{390, 390};
inline constexpr int kPieceSide = 32;

// Where the board of a side stands at a cell pitch: left = top = (390 - pitch n) / 2 - 3.
template <int Pitch>
QRect PuzzleBoardPlace(int side) {
  const int at = (kPuzzleWindowSize.width() - Pitch * side) / 2 - 3;
  return {at, at, shell::SquareBoardWindow::BoardPixels(side, Pitch), shell::SquareBoardWindow::BoardPixels(side, Pitch)};
}

// The knight puzzles' white (1) or black (2) knight, its corner at `at`; nothing for another code.
void PaintPuzzleKnight(QPainter& p, QPoint at, std::int16_t code);

// A chess piece of the puzzles' codes (kKing .. kKnight, Black 5 higher) set into the ground
// by its mask, its corner at `at`; nothing for another code.
void PaintPuzzlePiece(QPainter& p, QPoint at, std::int16_t code);

// A chessboard's field: light grey (224, 224, 224) in the top-left corner, grey (128, 128, 128)
// beside it, by the row and column of the field whatever the side.
QColor ChequeredColour(int side, int cell);

class ChessPuzzleWindow : public shell::SquareBoardWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize = kPuzzleWindowSize;
  ~ChessPuzzleWindow() override;

  // The middle of a cell in the board's pixels.
  QPoint cellCentre(int cell) const { return CellCentre(puzzle_.side(), cell, pitch_); }
  int pitch() const { return pitch_; }

 protected:
  ChessPuzzleWindow(QWidget* parent, ChessPuzzle& puzzle, int pitch, QRect (*place)(int side));

  // The "Game" menu; more adds the game's own groups to Options, before the dimensions.
  void buildPuzzleMenu(const std::function<void(QMenu* options)>& more = {}, std::vector<QString> sideCaptions = {});
  // A radio group of Options whose every choice starts a new board.
  void addChoiceGroup(QMenu* options, const QString& name, const QString& caption,
                      const std::vector<shell::GameMenu::ChoiceItem>& items, std::function<void(int)> set,
                      std::function<int()> current);

  virtual QColor cellColour(int cell) const = 0;
  // Draws what stands on the cell, the piece's 32 x 32 corner at `at`.
  virtual void paintPiece(QPainter& p, QPoint at, int cell) const = 0;

 private:
  void redraw() override;

  ChessPuzzle& puzzle_;
  int pitch_;
  std::unique_ptr<shell::CellDrag> drag_;
};

}  // namespace chesspuzzle
