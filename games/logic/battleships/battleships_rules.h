#pragma once
// Battleships: five ships hidden on a 10 x 10 field, touching allowed. In the Classic variant
// each click is a shot that shows at once whether it hit; in the Twist variant the player marks
// the 17 cells he believes hold ships and is told only, line by line, whether his marks match.
// A game is set up first and starts at "Continue". Nothing is stored.
#include <array>
#include <functional>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace battleships {

using shell::Effects;

inline constexpr int kSide = 10;
inline constexpr int kShipCount = 5;
inline constexpr int kShipCells = 17;
// After this many draws of a ship's start, the first start in reading order that fits is taken.
inline constexpr int kMostDrawsForOneShip = 1000;

// What a cell shows: a ship part's code (1 to 34, the strip's tile + 1), water, a miss, or a
// hit (a mark in the Twist variant).
inline constexpr int kWater = 100;
inline constexpr int kMiss = 102;
inline constexpr int kHit = 103;

enum class Variant { Classic = 0, Twist = 1 };
enum Orientation { kAcross = 0, kUpright = 1 };

// Ship types in legend order: 0 Patrol Boat ... 4 Aircraft Carrier.
inline constexpr std::array<int, kShipCount> kShipLength{2, 3, 3, 4, 5};
extern const std::array<const char*, kShipCount> kShipNames;

// The code of a ship's part, read from its type's list of codes.
int ShipPartCode(int orientation, int type, int part);
// The strip tile a painted code shows; -1 for water.
int TileOfCode(int code);

struct Cell {
  int shown = kWater;    // the part code; in Classic a shot replaces it by kMiss or kHit
  int ship = -1;         // ship number 0 to 4, -1 for water
  int placed = 0;        // the part code as placed, 0 for water
  int mark = kWater;     // kHit where the Twist player has marked it
  int painted = kWater;  // what the cell's box shows now
};

struct Ship {
  int type = 0;
  int remaining = 0;
};

// A column's or row's helping number.
struct HelpNumber {
  int count = 0;
  bool red = false;
  bool visible = false;
};

class BattleshipsGame {
 public:
  explicit BattleshipsGame(shell::RandomSource& random = shell::SharedRandom());
  // Draws a whole number from 0 to n - 1 for each choice of the fleet's placing; tests script it.
  explicit BattleshipsGame(std::function<int(int n)> below) : below_(std::move(below)) {}

  // The options, read when the game starts and at every update of the numbers.
  void setVariant(Variant variant) { variant_ = variant; }
  void setHelpingNumbers(bool on) { helpingNumbers_ = on; }
  Variant variant() const { return variant_; }
  bool helpingNumbers() const { return helpingNumbers_; }

  // At load: a game set up, not yet in play.
  Effects Load();
  // "New Game": play stops, the old field stays on view, "Continue" waits.
  Effects NewGame();
  // "Continue": a new fleet and the game in play.
  Effects Continue();
  // "Solution": every ship shown and the field closed.
  Effects Solution();
  // A click on the cell: a shot (Classic) or a mark toggled (Twist); only while in play.
  Effects ShootCell(int row, int column);

  // A fresh fleet on the field, every cell water to the eye.
  void PlaceFleet();

  const Cell& cell(int row, int column) const { return cells_[row][column]; }
  const Ship& ship(int number) const { return ships_[number]; }
  bool legendVisible(int type) const { return legend_[type]; }
  const HelpNumber& columnNumber(int column) const { return columns_[column]; }
  const HelpNumber& rowNumber(int row) const { return rows_[row]; }
  int moves() const { return moves_; }
  int marks() const { return marks_; }
  int hitsLeft() const { return kShipCells - marks_; }
  bool hitsLeftShown() const { return hitsLeftShown_; }
  int shipsAfloat() const { return shipsAfloat_; }
  bool inPlay() const { return inPlay_; }
  bool fieldEnabled() const { return fieldEnabled_; }
  bool continueShown() const { return continueShown_; }
  bool solutionEnabled() const { return inPlay_; }
  bool optionsEnabled() const { return continueShown_; }

 private:
  Effects NewBattleGame();
  bool Fits(int orientation, int length, int row, int column) const;
  void PaintWater(int row, int column) { cells_[row][column].painted = kWater; }
  void PaintFieldCell(int row, int column, int code);
  bool UpdateHelpNumbers();
  void ShowSunkShip(int number);
  void ShowFleetSolution();
  Effects ShootClassic(int row, int column);
  Effects MarkTwist(int row, int column);
  Effects Win();

  std::function<int(int n)> below_;
  Variant variant_ = Variant::Classic;
  bool helpingNumbers_ = true;
  std::array<std::array<Cell, kSide>, kSide> cells_{};
  std::array<Ship, kShipCount> ships_{};
  std::array<bool, kShipCount> legend_{};
  std::array<HelpNumber, kSide> columns_{};
  std::array<HelpNumber, kSide> rows_{};
  int shipsAfloat_ = 0;
  int moves_ = 0;
  int marks_ = 0;
  bool hitsLeftShown_ = false;
  bool inPlay_ = false;
  bool fieldEnabled_ = false;
  bool continueShown_ = true;
};

}  // namespace battleships
