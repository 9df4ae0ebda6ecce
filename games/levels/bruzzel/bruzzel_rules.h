#pragma once
// Bruzzel: cars (two cells) and trucks (three cells) on a 6 x 6 board slide one cell per click
// along their own axis until the black car, vehicle 0, reaches the exit at the top of column 2.
// A click on a vehicle's end moves it one cell towards that end. "Solution" lays the level out
// again and replays its stored solution, a step every 500 ms; each step names the end the
// vehicle moves away from. A replay never reports a solve, and the board takes no clicks after
// it until a level starts.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/level_game.h"
#include "shell/core/random.h"

namespace bruzzel {

using shell::Effects;

inline constexpr int kLevelCount = 38;
inline constexpr int kBoardSize = 6;
inline constexpr int kCellCount = kBoardSize * kBoardSize;
inline constexpr int kEndMark = 1000;
inline constexpr int kReplayStepMs = 500;
inline constexpr int kExitColumn = 2;

// Number k of a level or solution text, read by position: number 0 from the text's first two
// characters, number k from the two after its k-th comma (a leading blank skipped); kEndMark
// past the last number.
int NumberAt(std::string_view text, int k);

// A vehicle's two ends; in every level the first is the top or left one.
struct Vehicle {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  // 1 + the signed distance between the ends: 2 or 3, below 2 when the ends are swapped.
  int length() const { return 1 + (x2 - x1) + (y2 - y1); }
  bool vertical() const { return x1 == x2; }
  friend bool operator==(const Vehicle&, const Vehicle&) = default;
};

// The vehicles of a level text, four numbers each, up to the end mark.
std::vector<Vehicle> ReadVehicles(std::string_view level);

// A solution text's steps: the cells (x, y) it names, up to the end mark.
struct Cell {
  int x = 0, y = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};
std::vector<Cell> ReadSteps(std::string_view solution);

// What a cell shows: 0 nothing, 1-2 a horizontal car, 3-4 a vertical car, 5-6 the black car,
// 7-9 a horizontal truck, 10-12 a vertical truck, each from its first end on.
inline constexpr int kPictureCount = 13;
int VehiclePicture(int vehicle, const Vehicle& v, int position);

// The vehicles and which one stands on each cell.
class Board {
 public:
  Board() = default;
  explicit Board(std::vector<Vehicle> vehicles);

  const std::vector<Vehicle>& vehicles() const { return vehicles_; }
  // -2 off the board, -1 an empty cell, else the number of the vehicle on it.
  int occupantAt(int x, int y) const;
  // The picture of each cell, by index 6 * y + x.
  const std::array<int, kCellCount>& pictures() const { return pictures_; }

  // Moves vehicle v by (dx, dy) without a check.
  void shift(int v, int dx, int dy);
  // A player's click: the vehicle moves one cell towards the clicked end when the cell past it
  // is free; false when nothing moved.
  bool click(int x, int y);
  // A replay step: every vehicle with an end on (x, y) moves one cell away from it when it
  // can; false when nothing moved.
  bool replayStep(int x, int y);

  bool carAtExit() const { return !vehicles_.empty() && vehicles_[0].y1 == 0; }

 private:
  bool tryShift(int v, Cell from, Cell to);
  void place(int v, bool on);

  std::vector<Vehicle> vehicles_;
  std::array<int, kCellCount> occupancy_{};
  std::array<int, kCellCount> pictures_{};
};

using TextTable = std::array<std::string, kLevelCount>;
const TextTable& BruzzelLevels();
const TextTable& BruzzelSolutions();

const shell::LevelVariant& BruzzelLevelVariant();

class BruzzelGame : public shell::LevelGame {
 public:
  explicit BruzzelGame(shell::RandomSource& random = shell::SharedRandom(), const TextTable& levels = BruzzelLevels(),
                       const TextTable& solutions = BruzzelSolutions());

  // A click on the cell (x, y): a move sounds the click, the solving one the ovation instead.
  Effects click(int x, int y);

  // Lays the current level out again and begins its replay; nothing while one runs.
  Effects showSolution();
  // The replay's next step; the replay ends with its last.
  Effects replayStep();
  bool replaying() const { return replaying_; }

  const Board& board() const { return board_; }
  int moveCount() const { return moveCount_; }
  bool takesClicks() const { return !ended() && !replayed_; }
  int curLevel() const { return current(); }

 private:
  void layOut(int level) override;
  bool refuses(shell::LevelCommand) const override { return replaying_; }

  TextTable levels_, solutions_;
  Board board_;
  int moveCount_ = 0;
  bool replaying_ = false;
  bool replayed_ = false;  // the board stays locked after a replay until a level starts
  std::vector<Cell> steps_;
  std::size_t nextStep_ = 0;
};

}  // namespace bruzzel
