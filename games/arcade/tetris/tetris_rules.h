#pragma once
// Tetris: the seven four-block pieces fall into a well ten cells wide and 21 rows high. The
// arrow keys move the falling piece at once and Up turns it; a piece that cannot fall locks, full
// rows flash for half a second and go, and every ten rows raise the level, which shortens the
// fall delay. The game ends when a new piece is due and a cell of columns 3..6 in the top row is
// taken; the stack then turns grey from the bottom, a row every 50 ms.
//
// The game runs on game time: step(ms) advances it and every event (a gravity step, the end of
// a flash, a row of the grey fill) happens at its own due time, so any step size plays the same
// game.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "shell/core/effects.h"

namespace tetris {

using shell::Effects;

inline constexpr int kColumns = 10;
inline constexpr int kBottomRow = 20;
inline constexpr int kTopHiddenRow = -2;  // rows -2 and -1 lie hidden above the well
inline constexpr int kRows = kBottomRow - kTopHiddenRow + 1;
inline constexpr int kTypes = 7;
inline constexpr int kLevels = 21;
inline constexpr int kRowsPerLevel = 10;
inline constexpr int kFlashMs = 500;
inline constexpr int kFillRowMs = 50;

// Sprite indices of the block strip that the rules name.
inline constexpr int kFlashWhite = 10;
inline constexpr int kFlashGrey = 11;
inline constexpr int kOverGrey = 7;

// The fall delay by level index; 13 is slower than its neighbours, as the game always had it.
inline constexpr std::array<int, kLevels> kFallDelayMs{1000, 900, 850, 800, 700, 650, 500, 450, 400, 400, 350,
                                                       350,  300, 310, 300, 270, 240, 200, 180, 130, 100};

enum PieceType { kI, kZ, kS, kT, kJ, kL, kO };

struct Cell {
  int column = 0;
  int row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};
using Blocks = std::array<Cell, 4>;

// Where a piece of the type enters the well, block 0 first.
Blocks SpawnCells(int type);
// The number of rotation states of a type: 1 for O, 2 for I, Z and S, 4 for T, J and L.
int RotationStates(int type);
// The cells a piece of the type takes when it turns from the state, or nothing to say where it
// fits: every cell is computed from one reference block.
Blocks RotatedCells(int type, int fromState, const Blocks& cells);

// A whole number from 0 to n - 1.
using Draw = std::function<int(int n)>;

class TetrisGame {
 public:
  enum class Phase {
    Waiting,   // for "Continue" (after load or "New Game"); the old board stays
    Falling,   // a piece falls
    Flashing,  // full rows flash before they go
    Filling,   // the game is over and the stack turns grey
    Over,
  };

  explicit TetrisGame(Draw draw = {});

  // "New Game": the running game ends, the board stays until "Continue", the preview empties.
  Effects reset();
  // "Continue": an empty well, level 1, no rows, and the first piece falling.
  Effects start();
  // The game closes: the board empties and nothing runs.
  void exit();
  // Advances game time by ms; paused or not playing, nothing happens.
  Effects step(int ms);
  // The key codes of held_keys.h; ignored unless a piece falls and the game is not paused.
  Effects keyDown(int key);
  // While paused nothing moves; going on, the piece waits a whole delay before it falls again.
  void setPaused(bool paused);
  bool paused() const { return paused_; }

  Phase phase() const { return phase_; }
  bool playing() const { return phase_ == Phase::Falling || phase_ == Phase::Flashing || phase_ == Phase::Filling; }
  bool over() const { return phase_ == Phase::Filling || phase_ == Phase::Over; }

  // The cell's locked block: occupied, and its sprite index. Rows -2..20; outside, a wall.
  bool occupied(int column, int row) const;
  int colour(int column, int row) const;

  bool pieceFalling() const { return phase_ == Phase::Falling; }
  int pieceType() const { return type_; }
  int rotation() const { return rotation_; }
  const Blocks& piece() const { return piece_; }
  bool hasNext() const { return hasNext_; }
  int nextType() const { return next_; }

  int rows() const { return rows_; }
  int levelIndex() const { return levelIndex_; }
  int delayMs() const { return kFallDelayMs[static_cast<std::size_t>(levelIndex_)]; }
  // The full rows of the latest lock, top to bottom (they flash, then go).
  const std::vector<int>& fullRows() const { return fullRows_; }
  long long clockMs() const { return clockMs_; }
  long long dueMs() const { return dueMs_; }

  // Tests lay out the stack and the falling piece.
  void setCell(int column, int row, bool occupied, int colour = 0);
  void setPiece(int type, int rotation, const Blocks& cells);
  void setRows(int rows);

 private:
  struct Square {
    bool occupied = false;
    std::int16_t colour = 0;
  };
  Square& at(int column, int row);
  const Square* find(int column, int row) const;
  bool fits(const Blocks& cells) const;
  bool tryMove(int dColumn, int dRow);
  void clearBoard();
  void updateLevel();
  void spawn(Effects& effects);
  void moveDown(Effects& effects, bool byGravity);
  void lock(Effects& effects, bool byGravity);
  void removeFullRows();
  void advance(Effects& effects);

  Draw draw_;
  std::array<std::array<Square, kColumns>, kRows> board_{};
  Phase phase_ = Phase::Waiting;
  bool paused_ = false;
  int type_ = kI;
  int rotation_ = 0;
  Blocks piece_{};
  int next_ = 0;
  bool hasNext_ = false;
  int rows_ = 0;
  int levelIndex_ = 0;
  std::vector<int> fullRows_;
  int fillRow_ = kBottomRow;  // the next row of the grey fill
  // A flash started by Down leaves the gravity deadline where it was; one started by gravity
  // gives the new piece a whole delay.
  bool flashFromGravity_ = false;
  long long clockMs_ = 0;
  long long dueMs_ = 0;       // the next gravity step or row of the fill
  long long flashEndMs_ = 0;
};

}  // namespace tetris
