#pragma once
// The board of the spreading game that Pindrel plays on a hexagonal grid and Medwyn on a
// square one. Blue and Red start in the corners; a move takes a piece to an empty cell one
// step away (the piece clones itself) or two steps away (it jumps), and every opponent piece
// next to the target turns. A few cells near the middle are blocked at random.
#include "shell/core/random.h"

#include <array>
#include <cstdint>

namespace lineup {

enum class SpreadGrid { Hex, Square };

inline constexpr int kSpreadBlue = 0;
inline constexpr int kSpreadRed = 1;
inline constexpr int kSpreadArraySide = 9;
inline constexpr int kSpreadHexCentre = 4;

// The codes a grid keeps in its cells.
struct SpreadCodes {
  int empty;
  int piece[2];  // Blue's, Red's
  int blocked;   // blocked, or beyond the chosen size
  int outside;   // the answer for a place off the array (Medwyn: off the S x S board)
  int beyond;    // Pindrel: beyond the radius-4 hexagon
};
const SpreadCodes& CodesOf(SpreadGrid grid);

// (a, b): Pindrel's axial (x, y), Medwyn's (row, column).
struct SpreadCell {
  int a = -1;
  int b = -1;
  bool isSet() const { return a >= 0; }
  friend bool operator==(const SpreadCell&, const SpreadCell&) = default;
};
inline constexpr SpreadCell kNoSpreadCell{};

struct SpreadMove {
  SpreadCell from;
  int da = 0;
  int db = 0;
  SpreadCell to() const { return {from.a + da, from.b + db}; }
  friend bool operator==(const SpreadMove&, const SpreadMove&) = default;
};

// The number of steps between two cells of the hexagonal grid.
int HexDistance(int dx, int dy);

class SpreadBoard {
 public:
  explicit SpreadBoard(SpreadGrid grid = SpreadGrid::Hex);

  SpreadGrid grid() const { return grid_; }
  const SpreadCodes& codes() const { return CodesOf(grid_); }

  // Pindrel's radius (`spRadius`, 3 or 4) or Medwyn's side (`spSize`, 5 or 7).
  int spRadius = 3;
  int spSize = 7;
  // The cells, index 9a + b.
  std::array<int, kSpreadArraySide * kSpreadArraySide> spCells{};
  // The cells that are not blocked, counted at set-up.
  int spPlayable = 0;

  // The code of a cell; the grid's outside code off the array (Medwyn: off the S x S board).
  int SpreadCellAt(int a, int b) const;
  int SpreadCellAt(SpreadCell c) const { return SpreadCellAt(c.a, c.b); }
  void Set(SpreadCell c, int code);
  // 0 or 1 for a piece, -1 for anything else.
  int OwnerAt(SpreadCell c) const;
  bool EmptyAt(SpreadCell c) const { return SpreadCellAt(c) == codes().empty; }
  // A cell of the chosen size that is not blocked (whatever it holds).
  bool Playable(SpreadCell c) const;

  // Whether (da, db) is a move offset, and whether it jumps (else it clones).
  bool IsMoveOffset(int da, int db) const;
  bool Jumps(int da, int db) const;
  // The neighbours a move converts: six on the hexagonal grid, eight on the square one.
  int NeighbourCount() const { return grid_ == SpreadGrid::Hex ? 6 : 8; }
  SpreadCell Neighbour(SpreadCell c, int i) const;
  // The range of a and b that a scan of the board covers.
  int ScanFirst() const { return grid_ == SpreadGrid::Hex ? kSpreadHexCentre - spRadius : 0; }
  int ScanLast() const { return grid_ == SpreadGrid::Hex ? kSpreadHexCentre + spRadius : spSize - 1; }

  // Sets up the board for the current size: start pieces and random blocks (`NewSpreadBoard`).
  void NewSpreadBoard(shell::RandomSource& random);

  // Plays the move for p: the target becomes p's, a jump empties its source, and the opponent
  // pieces around the target turn. Returns the neighbours turned, one bit each, for Undo.
  std::uint8_t Play(const SpreadMove& move, int p);
  void Undo(const SpreadMove& move, int p, std::uint8_t turned);

  bool CanMove(int p) const;
  int Count(int p) const;
  // Counts spPlayable again, for a board laid out cell by cell.
  void CountPlayable();

 private:
  void SetUpHex(shell::RandomSource& random);
  void SetUpSquare(shell::RandomSource& random);

  SpreadGrid grid_;
};

}  // namespace lineup
