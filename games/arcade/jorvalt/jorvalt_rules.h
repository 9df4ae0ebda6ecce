#pragma once
// Jorvalt: falling pieces on a grid of staggered columns. Fifteen columns, the even ones of 28
// cells sitting half a cell lower than the odd ones of 29, so that each cell touches six others.
// Nine four-block pieces (one covers only three cells) fall a row a step, step sideways along
// the grid's diagonals (which always takes them half a cell down), turn by sixty degrees about
// their middle and drop at once with Down, locking at the next step. Full rows go; every twenty
// rows raise the level, which shortens the step.
//
// The game runs on game time: step(ms) advances it and each step happens at its own due time,
// so any step size plays the same game.
#include <array>
#include <cstdint>
#include <functional>

#include "shell/core/effects.h"

namespace jorvalt {

using shell::Effects;

inline constexpr int kColumns = 15;
inline constexpr int kTallest = 29;  // odd columns; even ones have 28 cells
inline constexpr int kFullRows = 28; // rows 0..27 make the rows that can be full
inline constexpr int kTypes = 9;
inline constexpr int kColours = 4;
inline constexpr int kLevels = 11;
inline constexpr int kRowsPerLevel = 20;
inline constexpr int kOccupied = -1;  // what HexCellAt answers outside the grid

// The cells a column has: 28 for even columns, 29 for odd ones.
constexpr int ColumnHeight(int column) { return kFullRows + (column & 1); }
// The step's length by level index: 550 ms at index 0 down to 50 ms at index 10.
constexpr int StepMs(int levelIndex) { return (kLevels - levelIndex) * 50; }

struct Cell {
  int column = 0;
  int row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};
using Blocks = std::array<Cell, 4>;

// A piece type's blocks as offsets (the digits of its two strings), and where it appears.
Blocks PieceOffsets(int type);
Blocks AppearanceCells(int type);
// (type mod 4) + 1: a blue, grey, red or green ball.
constexpr int PieceColour(int type) { return type % kColours + 1; }

using Board = std::array<std::array<std::int8_t, kTallest>, kColumns>;

// A whole number from 0 to n - 1.
using Draw = std::function<int(int n)>;

class JorvaltGame {
 public:
  enum class Phase { Waiting, Playing, Over };

  explicit JorvaltGame(Draw draw = {});

  // "New Game": the running game ends, the board stays until "Continue", the preview empties.
  Effects reset();
  // "Continue": an empty grid, level 1, no rows; the first piece appears at once.
  Effects start();
  void exit();
  Effects step(int ms);
  // The key codes of held_keys.h; ignored unless a piece falls and the game is not paused.
  Effects keyDown(int key);
  // Going on after a pause, the next step comes at once.
  void setPaused(bool paused);
  bool paused() const { return paused_; }

  Phase phase() const { return phase_; }
  bool playing() const { return phase_ == Phase::Playing; }
  bool over() const { return phase_ == Phase::Over; }

  // The cell's colour, 0 for empty; kOccupied outside the grid. The falling piece is not in it.
  int cellAt(int column, int row) const;
  const Board& board() const { return board_; }

  bool pieceFalling() const { return falling_; }
  // A piece that found its appearance cells taken, shown over the stack at game over.
  bool pieceShownOver() const { return shownOver_; }
  int pieceType() const { return type_; }
  const Blocks& piece() const { return piece_; }
  bool hasNext() const { return hasNext_; }
  int nextType() const { return next_; }

  int rows() const { return rows_; }
  int levelIndex() const { return levelIndex_; }
  int stepMs() const { return StepMs(levelIndex_); }

  // Moves without the key checks, for tests and the keys alike.
  bool roomFor(int dColumn, int dRow) const;
  void moveLeft() { sideStep(-1); }
  void moveRight() { sideStep(1); }
  void drop();
  void rotate();

  // Tests lay out the grid and the falling piece.
  void setCell(int column, int row, int colour);
  void setPiece(int type, const Blocks& cells);
  void setRows(int rows);

 private:
  Blocks targets(int dColumn, int dRow) const;
  void sideStep(int way);
  void clearBoard();
  void updateLevel();
  void advance(Effects& effects);
  void appear(Effects& effects);
  void lock(Effects& effects);
  int removeFullRows();

  Draw draw_;
  Board board_{};
  Phase phase_ = Phase::Waiting;
  bool paused_ = false;
  bool falling_ = false;
  bool shownOver_ = false;
  int type_ = 0;
  Blocks piece_{};
  int next_ = 0;
  bool hasNext_ = false;
  int rows_ = 0;
  int levelIndex_ = 0;
  long long clockMs_ = 0;
  long long dueMs_ = 0;
};

}  // namespace jorvalt
