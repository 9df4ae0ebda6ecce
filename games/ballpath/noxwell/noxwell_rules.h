#pragma once
// Noxwell: coloured balls on a 16 x 16 grid of codes slide in straight lines until something
// stops them, and vanish in a home of their own colour. The player selects a ball with one
// click and sends it with a second click anywhere on the board; the slide then moves it one
// cell a step (the window paces the steps 50 ms apart). A level is solved when no ball is left.
// Only rows and columns 1 to 13 are on view; the cells around them exist in every rule and are
// kept empty by every level.
#include <array>
#include <cstdint>
#include <string>

#include "shell/core/effects.h"
#include "shell/core/level_game.h"
#include "shell/core/random.h"

namespace noxwell {

using shell::Effects;

inline constexpr int kSide = 16;        // grid side: rows and columns 0 to 15
inline constexpr int kCellCount = kSide * kSide;
inline constexpr int kColourCount = 6;  // ball codes 1 to 6; a ball of colour c goes home in code c + 6
inline constexpr int kWall = 13;
inline constexpr int kLevelCount = 60;

using Codes = std::array<std::int16_t, kCellCount>;  // index row * 16 + column

inline bool IsBall(int code) { return code > 0 && code <= kColourCount; }
inline bool IsHome(int code) { return code > kColourCount && code < kWall; }
inline int HomeOf(int ball) { return ball + kColourCount; }
inline int IndexOf(int row, int column) { return row * kSide + column; }

struct Cell {
  int row = -1, column = -1;
  friend bool operator==(const Cell&, const Cell&) = default;
};
inline constexpr Cell kNoCell{-1, -1};

struct Step {
  int row = 0, column = 0;
  friend bool operator==(const Step&, const Step&) = default;
};
inline constexpr Step kDown{1, 0}, kUp{-1, 0}, kRight{0, 1}, kLeft{0, -1}, kNoStep{0, 0};

// The way a selected ball goes for a click at `to`: down or up when the rows differ more than
// the columns, else (equal offsets too) right or left.
Step DirectionOf(Cell from, Cell to);

// The level table: level n at index n - 1, built once.
const std::array<Codes, kLevelCount>& LevelTable();
// What breaks the rules every level keeps (codes, margins, ball count, homes, enclosure);
// empty for a sound level.
std::string CheckLevel(const Codes& level);

const shell::LevelVariant& NoxwellLevelVariant();

enum class SlideState { Idle, Selected, Sliding };

class NoxwellGame : public shell::LevelGame {
 public:
  explicit NoxwellGame(shell::RandomSource& random = shell::SharedRandom());

  // One click of the player's on the cell.
  Effects ClickCell(int row, int column);
  // One step of the slide under way; nothing when none is.
  Effects SlideStep();
  bool AllBallsHome() const;

  int at(int row, int column) const { return board_[static_cast<std::size_t>(IndexOf(row, column))]; }
  const Codes& board() const { return board_; }
  SlideState state() const { return state_; }
  bool sliding() const { return state_ == SlideState::Sliding; }
  Cell selected() const { return selected_; }
  Cell moving() const { return moving_; }
  Step direction() const { return direction_; }
  // A board made by hand, played afresh under the current level's number.
  void setBoard(const Codes& codes);

 private:
  void layOut(int level) override { setBoard(LevelTable()[static_cast<std::size_t>(level - 1)]); }
  void PutCell(Cell cell, int code) { board_[static_cast<std::size_t>(IndexOf(cell.row, cell.column))] = static_cast<std::int16_t>(code); }
  void MarkCell(Cell cell, bool on);
  Effects EndSlide(int sound);

  Codes board_{};
  Cell selected_ = kNoCell;
  Cell moving_ = kNoCell;
  Step direction_ = kNoStep;
  SlideState state_ = SlideState::Idle;
};

}  // namespace noxwell
