#pragma once
// Klotski's play: the level commands, the board's cell size in the window, and the mouse. A
// press picks up the master or a green group (or removes a barrier that is lit all over); a
// drag with the left button steps the group a cell at a time after the pointer, each step
// whole or not at all. The level is solved when the master covers the destination.
#include <optional>

#include "games/sliding/klotski/klotski_board.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace klotski {

using shell::Effects;

// The cell under a pixel of the board, as the window draws it.
struct CellPos {
  int column, row;
  friend bool operator==(const CellPos&, const CellPos&) = default;
};

class KlotskiGame {
 public:
  // A level set other than the built-in one serves the tests.
  explicit KlotskiGame(shell::RandomSource& random = shell::SharedRandom(),
                       const std::vector<LevelRows>& levels = LevelTable());

  // --- level commands
  Effects BuildLevel(int index);
  Effects goToLevel(int index);
  Effects nextLevel();
  Effects randomLevel();
  Effects retrySameLevel() { return BuildLevel(curLevel_); }

  // --- layout: the cell size that fits the level into the room the window gives
  void SizeBoard(int roomWidth, int roomHeight);
  int cellSize() const { return cellSize_; }
  int faceSize() const { return faceSize_; }
  int gapSize() const { return cellSize_ - faceSize_; }
  int boardWidth() const { return cellSize_ * board_.boardCols(); }
  int boardHeight() const { return cellSize_ * board_.boardRows(); }
  std::optional<CellPos> PixelToCell(double x, double y) const;

  // --- the mouse on the board, in board pixels
  Effects mouseDown(double x, double y);
  // leftOnly: the buttons held are exactly the left one.
  Effects mouseMove(bool leftOnly, double x, double y);

  const KlotskiBoard& board() const { return board_; }
  // The level's board as built, before any move (for a search).
  const KlotskiBoard& startBoard() const { return start_; }
  int curLevel() const { return curLevel_; }
  int levelCount() const { return static_cast<int>(levelData_->size()); }
  bool gameActive() const { return gameActive_; }
  bool boardReady() const { return boardReady_; }
  bool dragging() const { return dragging_; }
  int dragGroup() const { return dragGroup_; }
  double anchorX() const { return anchorX_; }
  double anchorY() const { return anchorY_; }
  // Whether the last mouse event changed the board, and so the picture.
  bool boardChanged() const { return changed_; }

 private:
  bool TryStep(Direction direction);

  shell::RandomSource* random_;
  const std::vector<LevelRows>* levelData_;
  KlotskiBoard board_;
  KlotskiBoard start_;
  int roomWidth_ = 0, roomHeight_ = 0;
  int cellSize_ = 10, faceSize_ = 8;
  int curLevel_ = 0;
  bool gameActive_ = false;
  bool boardReady_ = false;
  bool dragging_ = false;
  int dragGroup_ = 0;
  double anchorX_ = 0, anchorY_ = 0;
  bool changed_ = false;
};

}  // namespace klotski
