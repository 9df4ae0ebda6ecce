#pragma once
// Pellwick: pieces rest under gravity on an 8 x 8 board. A top magnet runs on a rail above
// the board and picks up, carries and drops single pieces; two side magnets share one row
// beside the board and pull that row's loose pieces towards the magnet clicked. The letters
// are delivered in code order to either end of the rail; lifting a bomb loses the level.
//
// The model knows the window's grid of 13 rows by 14 columns of cells: board row r and column
// c (both 1 to 8, row 1 at the top) lie at grid row r + 3 and column c + 2, the rail is grid
// row 1 (columns 1 to 12), the side magnets' tracks are columns 1 and 12 of grid rows 4 to 11.
#include <array>
#include <string>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/level_game.h"
#include "shell/core/random.h"

namespace pellwick {

using shell::Effects;

inline constexpr int kSide = 8;
inline constexpr int kGridRows = 13, kGridColumns = 14;
inline constexpr int kLevelCount = 20;

// Piece codes: 1 to 21 the letters in the order they are collected, then these.
inline constexpr int kLetterCount = 21;
inline constexpr int kBox = 22, kBomb = 23, kEmpty = 24, kTrail = 25;
// The level characters of codes 1 to 24, the last one a blank.
inline constexpr const char* kAlphabet = "ABCDEFGHJKLMNPRSTUVXY#* ";

// The grid's rails and tracks.
inline constexpr int kRailRow = 1, kHangRow = 2, kBoardTop = 4;
inline constexpr int kLeftTrack = 1, kRightTrack = 12;
inline constexpr int kStartColumn = 6, kStartRow = 8;

// Level n at index n - 1: 64 characters, row 1 first, each row from column 1 to 8. A shorter
// text reads its missing cells as "A"; a character outside the alphabet reads as an empty
// cell. An empty entry is a level not made yet, laid out as an empty board.
using LevelTable = std::vector<std::string>;
const LevelTable& PellwickLevels();

// The code of one level character.
int CodeOf(char c);

// What a grid cell is for.
enum class Region { Outside, Frame, Indicator, Rail, Hang, Strip, Board, LeftTrack, RightTrack };
Region RegionOf(int gridRow, int gridColumn);

using Board = std::array<std::array<int, kSide + 1>, kSide + 1>;  // [column][row], 1 to 8

// The pull under way: its row, direction (+1 pulled by the left magnet, -1 by the right),
// scan and destination columns, and how many of its sixteen steps are done.
struct Pull {
  int row = 0, direction = 1, scan = 1, destination = 1, steps = 0;
};

const shell::LevelVariant& PellwickLevelVariant();

class PellwickGame : public shell::LevelGame {
 public:
  static constexpr int kPullSteps = 8;  // across the row, then as many settling back

  explicit PellwickGame(shell::RandomSource& random = shell::SharedRandom(), const LevelTable& levels = PellwickLevels());

  // A click on a grid cell: the rail's cells use the top magnet, the tracks' the side magnets.
  Effects click(int gridRow, int gridColumn);
  Effects topMagnetClick(int column);
  // Starts a pull when row is the magnets' own, else moves both magnets there.
  Effects sideMagnetClick(int row, bool left);

  bool idle() const { return idle_; }
  bool pulling() const { return pulling_; }
  const Pull& pull() const { return pull_; }
  // One of the pull's sixteen steps; the last one ends the pull.
  void pullStep();
  bool pullAcross() const { return pulling_ && pull_.steps < kPullSteps; }

  int at(int column, int row) const { return board_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)]; }
  int topColumn() const { return topColumn_; }
  int sideRow() const { return sideRow_; }
  int carried() const { return carried_; }
  int wanted() const { return wanted_; }
  int wantedLeft() const { return wantedLeft_; }
  // The carried piece picked up was a bomb: the burst shows over the top magnet.
  bool bombPicked() const { return failed() && carried_ == kBomb; }

  // What the window draws in a grid cell: a piece code, or one of these.
  static constexpr int kWall = 0, kTopMagnet = 26, kLeftMagnet = 27, kRightMagnet = 28;
  int shownAt(int gridRow, int gridColumn) const;

  // What a search of the level needs to know between clicks. The magnets' places are left
  // out: moving them is free, and a delivery is a move the search asks for by itself.
  struct Position {
    Board board{};
    int carried = kEmpty, wanted = 0, wantedLeft = 0;
    bool operator==(const Position&) const = default;
  };
  Position position() const { return {board_, carried_, wanted_, wantedLeft_}; }
  // Plays on from a position of this level, the magnets where they stand.
  void resume(const Position& p);

 private:
  void layOut(int level) override;
  bool refuses(shell::LevelCommand) const override { return pulling_; }

  int& cell(int column, int row) { return board_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)]; }
  // The first row from the top holding a piece in the column; 9 for an empty column.
  int topRow(int column) const;
  Effects useTopMagnet();
  Effects pickUp(int column);
  void dropCarried(int column);
  void nextWanted();
  void pullAcrossStep();
  void settleStep();

  LevelTable levels_;
  Board board_{};
  int topColumn_ = kStartColumn;
  int sideRow_ = kStartRow;
  int carried_ = kEmpty;
  int wanted_ = 0;
  int wantedLeft_ = 0;
  bool idle_ = false;
  bool pulling_ = false;
  Pull pull_;
};

}  // namespace pellwick
