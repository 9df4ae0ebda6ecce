#pragma once
// Tomsvell: a white ball on a field of 15 columns and 10 rows of boxes must leave through the
// exit above column 8 of the top row, moved one cell per arrow key. Sliders slide along the
// axes of their arrows, blockers never move, pushers advance on their own after every key,
// zappers carry a ball that enters them from behind two cells on, and selectors are moved only
// by a chain of other boxes (an open one carries the ball, a crossed one blocks it).
//
// Cells are (column, row), columns 1 to 15 from the left and rows 1 to 10 from the top. A level
// text holds 150 letters "A" to "O" (code = letter - 'A'), column by column: the letter at
// 1-based position (column - 1) * 10 + row is cell (column, row).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/level_game.h"
#include "shell/core/random.h"

namespace tomsvell {

using shell::Effects;

inline constexpr int kColumns = 15, kRows = 10, kCells = kColumns * kRows;
inline constexpr int kLevelCount = 16;
inline constexpr int kStartColumn = 8, kStartRow = 10, kExitColumn = 8;

enum Code : std::uint8_t {
  kEmpty, kSliderVertical, kSliderHorizontal, kSliderFree, kBlocker,
  kPusherUp, kPusherDown, kPusherLeft, kPusherRight,
  kZapperUp, kZapperDown, kZapperLeft, kZapperRight,
  kSelectorOpen, kSelectorCrossed,
};
inline constexpr int kCodeCount = 15;

struct Step {
  int dx, dy;
};
// The way a pusher or a zapper points; {0, 0} for the other codes.
Step PointOf(int code);
bool IsPusher(int code);
bool IsZapper(int code);

using Grid = std::array<std::uint8_t, kCells>;

inline bool OnField(int column, int row) { return column >= 1 && column <= kColumns && row >= 1 && row <= kRows; }
inline int IndexOf(int column, int row) { return (column - 1) * kRows + (row - 1); }

// A letter outside "A" to "O", or a short text's missing cell, reads as empty.
Grid GridOf(const std::string& text);
std::string TextOf(const Grid& grid);
// What breaks the rules every shipped level keeps (150 letters "A" to "O", the start cell
// empty, no zapper at an edge pointing off the field); empty for a sound level.
std::string CheckLevel(const std::string& text);

// The grid and the ball, with the moves of the rules. The ball is not stored in the grid.
struct Field {
  Grid grid{};
  int ballColumn = kStartColumn, ballRow = kStartRow;

  int at(int column, int row) const { return grid[static_cast<std::size_t>(IndexOf(column, row))]; }
  void put(int column, int row, int code) { grid[static_cast<std::size_t>(IndexOf(column, row))] = static_cast<std::uint8_t>(code); }
  bool ballAt(int column, int row) const { return column == ballColumn && row == ballRow; }

  enum class Move { Nothing, Moved, Exit };
  // The ball's step by (dx, dy); Exit when it leaves through the exit above (8, 1), where the
  // ball stays.
  Move MoveBall(int dx, int dy);
  // Moves the box at (column, row) and the chain before it one cell by (dx, dy), or nothing at
  // all: the chain is tested to its end first, and it does not move when it would leave the
  // field, meets a box that cannot slide that way, would run into the ball, or passes an open
  // selector carrying the ball.
  bool PushBox(int column, int row, int dx, int dy);
  // Runs every pusher as far as it goes, columns 1 to 15 and rows 1 to 10 within each, in
  // passes until none moves; each single cell step's grid is added to steps (when given).
  void RunPushers(std::vector<Grid>* steps = nullptr);
  friend bool operator==(const Field&, const Field&) = default;
};

// The level table: level n at index n - 1.
const std::vector<std::string>& TomsvellLevels();
// Every level's stored key list: "U", "D", "L", "R" for the arrows and "W" for another key.
const std::vector<std::string>& TomsvellSolutions();
// The arrow key code (37 to 40) of a key list's letter, 0 for "W".
int KeyCodeOf(char letter);

const shell::LevelVariant& TomsvellLevelVariant();

class TomsvellGame : public shell::LevelGame {
 public:
  explicit TomsvellGame(shell::RandomSource& random = shell::SharedRandom(),
                        const std::vector<std::string>& levels = TomsvellLevels());

  // A key pressed (37 to 40 the arrows, anything else another key): the ball's move, then
  // the pushers. Ignored after the exit and while the help is shown.
  Effects key(int keyCode);

  const Field& field() const { return field_; }
  // The grids of the last key's pusher steps, one a cell, to be shown in turn; the field
  // already holds the last. A level start clears them.
  const std::vector<Grid>& pusherSteps() const { return steps_; }

  // The help screen in place of the field: keys are ignored while it shows.
  bool playing() const { return playing_; }
  void setPlaying(bool on) { playing_ = on; }

 private:
  void layOut(int level) override;

  std::vector<std::string> levels_;
  Field field_;
  std::vector<Grid> steps_;
  bool playing_ = true;
};

}  // namespace tomsvell
