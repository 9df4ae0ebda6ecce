#pragma once
// The board of the draughts games and the move paths played on it. A board is n x n cells of
// signed codes: 0 empty, negative White, positive Black (Checkers doubles a man's code for a
// king). A move is a path of (row, column, value) triples: the moving piece first, then for a
// plain move its target (0), for a capture each jumped cell with the code it held and each
// landing cell (0). Writing every triple's value back takes the move back.
#include <cstdint>
#include <vector>

namespace draughts {

using Code = std::int16_t;

inline constexpr int kWhite = 0;
inline constexpr int kBlack = 1;
// The sign of a side's codes: White -1, Black +1.
constexpr int SideSign(int side) { return 2 * side - 1; }

struct Cell {
  int row = 0;
  int col = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct Step {
  int dr = 0;
  int dc = 0;
  friend bool operator==(const Step&, const Step&) = default;
};

struct Triple {
  int row = 0;
  int col = 0;
  Code value = 0;
  Cell cell() const { return {row, col}; }
  friend bool operator==(const Triple&, const Triple&) = default;
};
using Path = std::vector<Triple>;

// A path of three or more triples is a capture; its jumped cells are the triples 1, 3, 5, ...
inline bool IsCapture(const Path& path) { return path.size() >= 3; }
// True when the cell is one the capture path has jumped.
bool Jumped(const Path& path, Cell cell);

class Board {
 public:
  explicit Board(int size = 8) : size_(size), cells_(static_cast<std::size_t>(size * size), 0) {}

  int size() const { return size_; }
  bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < size_ && col < size_; }
  bool inside(Cell c) const { return inside(c.row, c.col); }
  Code at(int row, int col) const { return cells_[index(row, col)]; }
  Code at(Cell c) const { return at(c.row, c.col); }
  void set(int row, int col, Code code) { cells_[index(row, col)] = code; }
  void set(Cell c, Code code) { set(c.row, c.col, code); }
  // -9 off the board, 0 empty, -1 White, +1 Black.
  int sign(int row, int col) const;
  bool empty(int row, int col) const { return sign(row, col) == 0; }

  friend bool operator==(const Board&, const Board&) = default;

 private:
  std::size_t index(int row, int col) const { return static_cast<std::size_t>(row * size_ + col); }
  int size_;
  std::vector<Code> cells_;
};

// Plays the path: its last cell gets finalCode (the moving code, or a promoted one), the first
// cell and every jumped cell are emptied.
void PlayPath(Board& board, const Path& path, Code finalCode);
// Takes the played path back: every triple writes its value back into its cell.
void TakeBack(Board& board, const Path& path);

}  // namespace draughts
