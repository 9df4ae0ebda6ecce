#pragma once
// Zarrow: a square board of 5 x 5 to 10 x 10 cells, each holding a pipe piece. A random tree of
// pipes rooted at the centre is laid over the board and its pieces are turned at random; the
// player turns them back a quarter turn at a time until water from the centre reaches every
// cell.
#include <array>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace zarrow {

using shell::Effects;

inline constexpr int kMinSize = 5;
inline constexpr int kMaxSize = 10;
inline constexpr int kDefaultSize = 7;
inline constexpr int kEmpty = 0;
inline constexpr int kFrame = 20;
inline constexpr int kPieceCodes = 15;       // 0 (empty) to 14
inline constexpr int kBoardAttempts = 100;   // boards built before one with an empty cell is kept
inline constexpr int kScrambleAttempts = 100;

// The open sides of a piece, as bits.
enum Side { kDown = 1, kUp = 2, kLeft = 4, kRight = 8 };
// The open sides of a code (none for the empty cell and the frame).
int OpenSides(int code);
// The code of a piece with those open sides (kEmpty for none, or for all four).
int CodeOfSides(int sides);
// The code of the piece turned a quarter turn clockwise; the empty cell and the frame stay.
int TurnPipeRight(int code);
// A piece a new branch can join: a straight, a bend or an end.
bool Extendable(int code);

// Rows and columns 0 and n + 1 are the frame; the playing cells are 1 to n.
using Grid = std::array<std::array<int, kMaxSize + 2>, kMaxSize + 2>;

enum Button { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

class ZarrowGame {
 public:
  explicit ZarrowGame(shell::RandomSource& random = shell::SharedRandom()) : random_(random) {}

  // "New Game" (and the window's load): a new board of the current size, then play starts.
  Effects newGame();
  // A size item (5 to 10): a new board of that size.
  Effects setSize(int n);
  // A press on the cell at row and column 1 to n: a left press turns the piece a quarter turn
  // anticlockwise, a right press clockwise.
  Effects SpinPipe(int row, int column, int button);
  // "Solution": the generated board, all reached; the game stays over until a new board.
  Effects ShowPipeSolution();

  // Lays out a board of the tests' own (with its solution) and starts play on it.
  Effects layOut(const Grid& board, const Grid& solution, int scrambleCount);

  int size() const { return n_; }
  int startCell() const { return (n_ + 1) / 2; }  // its row and its column
  const Grid& board() const { return board_; }
  const Grid& solution() const { return solution_; }
  bool reached(int row, int column) const { return marks_[row][column] != 0; }
  int reachedCount() const { return count_; }
  int moves() const { return moves_; }
  int scrambleCount() const { return scrambleCount_; }
  // Cells that hold a piece: n x n but for a board whose every rebuild kept an empty cell.
  int filledCells() const;
  bool finished() const { return finished_; }
  bool boardEnabled() const { return boardEnabled_; }
  bool optionsEnabled() const { return optionsEnabled_; }
  bool solutionEnabled() const { return solutionEnabled_; }

  // The parts of a build, for the tests that check each alone.
  void reset();
  void GeneratePipes();
  void ScramblePipes();
  int FloodPipes();  // the count of cells reached

 private:
  int RandomUpTo(int n);
  void growPath(int row, int column, int enteredAlong);
  bool PickBranchCell(int& row, int& column);
  void buildBoard();
  Effects startPlay();
  Effects CheckConnected();

  shell::RandomSource& random_;
  int n_ = kDefaultSize;
  Grid board_{};
  Grid solution_{};
  Grid marks_{};
  int count_ = 0;
  int moves_ = 0;
  int scrambleCount_ = 0;
  bool finished_ = true;
  bool boardEnabled_ = false;
  bool optionsEnabled_ = true;
  bool solutionEnabled_ = false;
};

}  // namespace zarrow
