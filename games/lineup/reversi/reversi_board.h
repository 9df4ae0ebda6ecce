#pragma once
// The Reversi board: 8 x 8 squares, rows numbered 1 (top) to 8 and columns 1 (left) to 8.
// A disc may go only where it encloses opponent's discs in a straight line between itself and
// another disc of the mover; the enclosed discs turn to the mover's colour.
#include <array>
#include <cstdint>

namespace reversi {

inline constexpr int kSide = 8;
inline constexpr int kSquares = kSide * kSide;

inline constexpr int kEmpty = 0;
inline constexpr int kBlack = 1;
inline constexpr int kWhite = 2;

constexpr int Opponent(int side) { return side == kBlack ? kWhite : kBlack; }

struct Square {
  int column = 0;  // 0: no square
  int row = 0;
  bool isSet() const { return column != 0; }
  // 1 to 64, row by row: the corners are 1, 8, 57 and 64.
  int number() const { return (row - 1) * kSide + column; }
  friend bool operator==(const Square&, const Square&) = default;
};

constexpr Square SquareOfNumber(int number) { return {(number - 1) % kSide + 1, (number - 1) / kSide + 1}; }

// The legal moves of one side, column by column and within a column from the top.
struct MoveList {
  std::array<Square, kSquares> moves{};
  int count = 0;
  const Square* begin() const { return moves.data(); }
  const Square* end() const { return moves.data() + count; }
};

// The eight directions as the discs are turned: up, down, right, left, up-left, up-right,
// down-left, down-right.
struct Direction {
  int dColumn;
  int dRow;
};
inline constexpr std::array<Direction, 8> kDirections{
    {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

class ReversiBoard {
 public:
  static bool OnBoard(int column, int row) { return column >= 1 && column <= kSide && row >= 1 && row <= kSide; }

  // kEmpty, kBlack or kWhite; kEmpty off the board.
  int At(int column, int row) const { return OnBoard(column, row) ? cells_[Index(column, row)] : kEmpty; }
  int At(Square square) const { return At(square.column, square.row); }
  // Puts a disc (or kEmpty) on a square, keeping the counts; for setting up positions.
  void Set(int column, int row, int disc);
  void Clear();
  // The two middle discs of each colour: White on (4, 4) and (5, 5) when whiteOnFalling,
  // else on the other diagonal.
  void SetStart(bool whiteOnFalling);

  int WhiteCount() const { return whiteCount_; }
  int BlackCount() const { return blackCount_; }
  int Count(int side) const { return side == kWhite ? whiteCount_ : blackCount_; }
  int Empties() const { return kSquares - whiteCount_ - blackCount_; }
  // The square of the last disc placed; unset on a fresh board.
  Square Last() const { return last_; }

  bool IsLegalMove(int side, int column, int row) const;
  bool HasLegalMove(int side) const;
  MoveList ListMoves(int side) const;
  // Places the mover's disc and turns the discs it encloses, without asking whether the move
  // is legal; returns how many turned.
  int ApplyReversiMove(int side, int column, int row);
  // The discs the mover would turn along one direction from the square (0 when none).
  int Enclosed(int side, int column, int row, Direction direction) const;

  friend bool operator==(const ReversiBoard&, const ReversiBoard&) = default;

 private:
  static int Index(int column, int row) { return (row - 1) * kSide + column - 1; }

  std::array<std::int8_t, kSquares> cells_{};
  int whiteCount_ = 0;
  int blackCount_ = 0;
  Square last_;
};

}  // namespace reversi
