#pragma once
// Gulvane: a white piece on a 19 x 19 board, steered by the arrow keys, slides until a wall
// or the board's edge stops it and takes every black piece on a cell it occupies on the way:
// the cell it starts from, each cell it passes and the one it stops on. A level is solved the
// moment the tenth piece is taken, even mid-slide; the piece then rests on that cell. The slide
// is made whole in one command: no key or level command can run inside it.
#include <array>
#include <optional>
#include <vector>

#include "games/sliding/common/wall_maze.h"
#include "shell/core/effects.h"
#include "shell/core/level_game.h"
#include "shell/core/random.h"

namespace gulvane {

using shell::Effects;
using sliding::MazeCell;  // x the column, y the row, both 0 to 18 here

inline constexpr int kSide = 19;
inline constexpr int kLevelCount = 10;
inline constexpr int kPieceCount = 10;
inline constexpr int kMostWalls = 26;

struct GulvaneLevel {
  MazeCell start;
  int wallCount = 0;
  std::array<MazeCell, kMostWalls> walls{};  // the first wallCount lie on the board
  std::array<MazeCell, kPieceCount> pieces{};
};

// The ten levels; level n at index n - 1.
const std::array<GulvaneLevel, kLevelCount>& Levels();

inline bool OnBoard(MazeCell cell) { return cell.x >= 0 && cell.x < kSide && cell.y >= 0 && cell.y < kSide; }

// The walls of a level as a grid, for the slides.
class WallGrid {
 public:
  explicit WallGrid(const GulvaneLevel& level);
  bool wall(MazeCell cell) const { return OnBoard(cell) && walls_[Index(cell)]; }
  static std::size_t Index(MazeCell cell) { return static_cast<std::size_t>(cell.y * kSide + cell.x); }

 private:
  std::array<bool, kSide * kSide> walls_{};
};

// Every cell the piece occupies sliding from `from` in the direction (a sliding wall bit):
// `from` first, the resting cell last.
std::vector<MazeCell> SlidePath(const WallGrid& walls, MazeCell from, int direction);

// A shortest list of arrow directions that takes all ten pieces from the start, found by a
// search over (cell, pieces taken); empty when there is none.
std::vector<int> ShortestSolution(const GulvaneLevel& level);

// The navigation of its ten levels: all in "Go to level" itself.
const shell::LevelVariant& GulvaneLevelVariant();

class GulvaneGame : public shell::LevelGame {
 public:
  explicit GulvaneGame(shell::RandomSource& random = shell::SharedRandom());

  // Anything but an arrow, and any key once solved, does nothing.
  Effects key(int direction);

  const GulvaneLevel& layout() const { return layout_; }
  // A layout made by hand, played afresh under the current level's number.
  void setLayout(const GulvaneLevel& layout);
  MazeCell piece() const { return piece_; }
  bool taken(int piece) const { return taken_[static_cast<std::size_t>(piece)]; }
  int piecesTaken() const { return piecesTaken_; }

 private:
  void layOut(int level) override { setLayout(Levels()[static_cast<std::size_t>(level - 1)]); }
  bool takePiecesAt(MazeCell cell);

  GulvaneLevel layout_;
  std::optional<WallGrid> walls_;
  MazeCell piece_;
  std::array<bool, kPieceCount> taken_{};
  int piecesTaken_ = 0;
};

}  // namespace gulvane
