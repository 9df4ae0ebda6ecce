#pragma once
// Cambrosk: columns of four cells, each holding balls of one colour, pile up in a long upper
// table. The player moves a pointer along the table and drops the column under it into a 4 x 4
// lower grid, which slides sideways under the drop point and turns by quarter turns. A grid
// filled with one colour scores and empties; three of them raise the level and add a colour,
// and the fifth level wins. The game is lost when a column is due while 25 are waiting.
//
// The game runs on game time: step(ms) carries out the 500 ms tick (the table commands the
// player asked for, and a new column every so many ticks) and the three 30 ms frames of a turn,
// so that any step size plays the same game. Clicks on the table only ask for a command, which
// the next tick carries out; slides happen at once; a turn asked for while one is shown follows
// it, and a tick due while a turn is shown runs as it ends.
#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "shell/core/effects.h"

namespace cambrosk {

using shell::Effects;

inline constexpr int kEmptyCell = 1;
inline constexpr int kFirstColour = 2;
inline constexpr int kLastColour = 6;
inline constexpr int kSide = 4;       // a column's cells, and the lower grid's rows and columns
inline constexpr int kCell = 20;      // pixels
inline constexpr int kMostWaiting = 25;
inline constexpr int kTickMs = 500;
inline constexpr int kTurnFrameMs = 30;
inline constexpr int kTurnSteps = 3;  // two part-turned frames, then an empty step
inline constexpr int kWinningLevel = 5;
inline constexpr int kGridsPerLevel = 3;
// A column drawn empty is drawn again; past this many draws it takes one ball of the first colour.
inline constexpr int kMostColumnDraws = 1000;

// The upper table's pixels in its frame: the pointer is the fixed place 240..259.
inline constexpr int kPointerX = 240;
inline constexpr int kFrameWidth = 500;
// The lower grid's left edge in its frame when column 0 lies under the drop point.
inline constexpr int kGridHomeX = 60;

enum Skill { kEasy, kMedium, kHard };
inline constexpr std::array<int, 3> kTicksPerColumn{30, 16, 8};

enum class Turn { Anticlockwise, Clockwise };

using Column = std::array<int, kSide>;             // row 0 at the top
using Grid = std::array<std::array<int, kSide>, kSide>;  // [row][column], row 0 at the top

// A whole number from 0 to n - 1.
using Draw = std::function<int(int n)>;

Grid EmptyGrid();
Grid Turned(const Grid& grid, Turn turn);

class CambroskGame {
 public:
  enum class Phase { Playing, Won, Lost };

  explicit CambroskGame(Draw draw = {});

  // A new game at the skill: seven columns waiting, empty grids, level 0; it plays at once.
  void reset(int skill);
  // Refused outside 0..2. Takes effect from the next tick on.
  void setSkill(int skill);
  int skill() const { return skill_; }

  Effects step(int ms);
  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

  // The player's commands; while paused or over they do nothing.
  void askScrollLeft();   // carried out by the next tick
  void askScrollRight();
  void askDrop();
  Effects slideLeft();    // at once
  Effects slideRight();
  Effects turn(Turn turn);
  Effects chooseKept(int index);
  Effects clearGrid();    // "Clear a selected box": empties the grid and adds a column

  Phase phase() const { return phase_; }
  bool playing() const { return phase_ == Phase::Playing; }
  bool running() const { return playing() && !paused_; }

  const std::vector<Column>& table() const { return table_; }
  int waiting() const { return static_cast<int>(table_.size()); }
  int tableLeft() const { return tableLeft_; }  // pixels in the table frame
  int pointerColumn() const { return (kPointerX - tableLeft_) / kCell; }
  const Grid& grid() const { return kept_[static_cast<std::size_t>(active_)]; }
  const Grid& kept(int index) const { return kept_[static_cast<std::size_t>(index)]; }
  int activeKept() const { return active_; }
  int gridColumn() const { return gridColumn_; }
  int gridLeft() const { return kGridHomeX - kCell * gridColumn_; }  // pixels in the grid frame
  int colours() const { return colours_; }
  int level() const { return level_; }
  int gridsDone() const { return gridsDone_; }
  int points() const { return points_; }
  int ticksPerColumn() const { return kTicksPerColumn[static_cast<std::size_t>(skill_)]; }
  int tickCount() const { return tickCount_; }
  bool wantsLeft() const { return wantLeft_; }
  bool wantsRight() const { return wantRight_; }
  bool wantsDrop() const { return wantDrop_; }
  long long gameMs() const { return nowMs_; }

  // The turn being shown: its direction and its step, 1 and 2 the part-turned frames, 3 the
  // empty step; 0 while no turn is shown.
  bool turning() const { return !turns_.empty(); }
  Turn turnShown() const { return turns_.front(); }
  int turnStep() const { return turning() ? turnStep_ + 1 : 0; }
  int turnsWaiting() const { return turns_.empty() ? 0 : static_cast<int>(turns_.size()) - 1; }
  // The draws the latest new column took.
  int columnDraws() const { return columnDraws_; }

  // Tests lay out a position.
  void setTable(const std::vector<Column>& table, int pointer);
  void setGrid(const Grid& grid) { activeGrid() = grid; }
  void setProgress(int level, int gridsDone);

 private:
  Grid& activeGrid() { return kept_[static_cast<std::size_t>(active_)]; }
  void tick(Effects& effects);
  void addColumn(Effects& effects);
  Column drawColumn();
  void scrollLeft(Effects& effects);
  void scrollRight(Effects& effects);
  void drop(Effects& effects);
  void testFullGrid(Effects& effects);
  void raiseLevel(Effects& effects);
  void startTurn(Effects& effects);
  void turnFrame(Effects& effects);

  Draw draw_;
  Phase phase_ = Phase::Playing;
  int skill_ = kMedium;
  bool paused_ = false;

  std::vector<Column> table_;
  int tableLeft_ = kPointerX;
  std::array<Grid, 4> kept_{};
  int active_ = 0;
  int gridColumn_ = 0;
  int colours_ = kFirstColour;
  int level_ = 0;
  int gridsDone_ = 0;
  int points_ = 0;
  int tickCount_ = 0;
  bool wantLeft_ = false;
  bool wantRight_ = false;
  bool wantDrop_ = false;
  int columnDraws_ = 0;

  std::deque<Turn> turns_;  // the one shown first, then those asked for meanwhile
  int turnStep_ = 0;
  long long turnStartMs_ = 0;
  long long nowMs_ = 0;
  long long tickDueMs_ = kTickMs;
};

}  // namespace cambrosk
