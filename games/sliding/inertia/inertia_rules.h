#pragma once
// Inertia: a white piece on an n x n board (n = 4..12) slides, once sent in one of eight
// directions, until a wall, the board's edge or a stop halts it; it takes the gems it passes
// and dies on a mine. The game is won when the last gem is taken. Every board the generator
// makes is proved solvable as it is played: all its gems lie in one part of the board that
// the piece can reach from its start and in which it can get from anywhere to anywhere.
#include <array>
#include <cstdint>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace inertia {

using shell::Effects;

inline constexpr int kSmallestSide = 4;
inline constexpr int kLargestSide = 12;
inline constexpr int kMostCells = kLargestSide * kLargestSide;
inline constexpr int kDirections = 8;

// Cell codes.
inline constexpr char kEmpty = 'b';
inline constexpr char kStop = 's';
inline constexpr char kWall = 'w';
inline constexpr char kMine = 'm';
inline constexpr char kGem = 'g';
inline constexpr char kStart = 'S';          // only on a board being made and the kept copy
inline constexpr char kGemCandidate = 'G';   // only on a board being made

// Cells index x + n x y; only the first n x n are used.
struct InertiaBoard {
  int side = kLargestSide;
  std::array<char, kMostCells> cells{};

  int count() const { return side * side; }
  bool inside(int x, int y) const { return x >= 0 && x < side && y >= 0 && y < side; }
  char at(int x, int y) const { return cells[static_cast<std::size_t>(x + side * y)]; }
  char& at(int x, int y) { return cells[static_cast<std::size_t>(x + side * y)]; }
  friend bool operator==(const InertiaBoard&, const InertiaBoard&) = default;
};

// The directions clockwise from up: 0 up, 1 up-right, 2 right, ... 7 up-left, as
// dx(d) = Step(d) and dy(d) = Step(d + 6).
int Step(int a);
inline int DirX(int d) { return Step(d); }
inline int DirY(int d) { return Step(d + 6); }

// The cell's code; a wall outside the board.
char ReadCell(const InertiaBoard& board, int x, int y);
// Whether the piece at (x, y) going in d can come to the state (x2, y2, d2): on in line to a
// cell it may enter, or, where it comes to rest, turning to any direction. The start cell is
// an empty cell to this, as it is in play once the piece has left it.
bool CanStep(const InertiaBoard& board, int x, int y, int d, int x2, int y2, int d2);
// Marks as gem candidates ("G") the empty cells of the largest part of the board that the
// piece reaches from its start and in which every state reaches every other; their number.
int CountGemCandidates(InertiaBoard& board);
// A fresh board of n / 5 walls, stops, mines and gems each (whole n x n / 5) and one start.
InertiaBoard GenerateInertiaBoard(int side, shell::RandomSource& random);
// The cells of a board made by GenerateInertiaBoard when no draw came through in time: the
// start in a corner and the gems in the other three.
InertiaBoard FallbackBoard(int side);

class InertiaGame {
 public:
  explicit InertiaGame(shell::RandomSource& random = shell::SharedRandom());

  // "Dimensions to solve": the next new game plays it.
  void setSide(int side);
  int gridSize() const { return gridSize_; }

  Effects newGame();
  // The kept board again from its start, with all its gems.
  Effects retry();
  // The player's click on the cell (x, y), which may lie on the board's outer line: it sends
  // the piece towards it when it is in the piece's row, column or diagonal.
  Effects click(int x, int y);

  const InertiaBoard& board() const { return board_; }
  const InertiaBoard& savedBoard() const { return saved_; }
  int pieceX() const { return pieceX_; }
  int pieceY() const { return pieceY_; }
  int gemsLeft() const { return gemsLeft_; }
  int gemTotal() const { return gemTotal_; }
  int moves() const { return moveCount_; }
  bool solved() const { return finished_ && gemsLeft_ == 0; }
  bool dead() const { return finished_ && gemsLeft_ > 0; }
  bool takesClicks() const { return !finished_; }
  bool optionsEnabled() const { return optionsEnabled_; }

  // A board laid out by hand (with its "S"), started as a new game.
  void setBoard(const InertiaBoard& board);

 private:
  shell::RandomSource* random_;
  int gridSize_ = kLargestSide;
  InertiaBoard board_;
  InertiaBoard saved_;
  int pieceX_ = 0;
  int pieceY_ = 0;
  int gemsLeft_ = 0;
  int gemTotal_ = 0;
  int moveCount_ = 0;
  bool finished_ = false;
  bool optionsEnabled_ = true;
};

}  // namespace inertia
