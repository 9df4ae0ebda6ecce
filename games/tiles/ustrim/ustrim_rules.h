#pragma once
// Ustrim: an n x n board (n = 4..10) holds n kinds of image, n of each, and one white (eaten)
// field. One image carries the red cross; its kind is the target. A click on an image of the
// target kind that touches a white field (left, right, above or below) eats it, and a new
// cross is drawn. The crossed image may be clicked too; when it touches no white field that
// is a forced choice, and a random other white field gets its image back. A click on any other
// image costs a move and changes nothing. The whole board white wins.
#include <array>
#include <cstdint>
#include <functional>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace ustrim {

using shell::Effects;

inline constexpr int kSmallestSide = 4;
inline constexpr int kLargestSide = 10;
inline constexpr int kDefaultSide = 10;
inline constexpr int kMostCells = kLargestSide * kLargestSide;
inline constexpr int kNone = 255;  // no crossed cell

// Cells index row x n + column, row 0 at the top; only the first n x n are used. A cell keeps
// its kind (1..n) when eaten, so that a restored field shows its old image again.
struct Board {
  int side = kDefaultSide;
  std::array<std::int16_t, kMostCells> kinds{};
  std::array<bool, kMostCells> white{};

  int cellCount() const { return side * side; }
  std::int16_t kind(int cell) const { return kinds[static_cast<std::size_t>(cell)]; }
  bool isWhite(int cell) const { return white[static_cast<std::size_t>(cell)]; }
  int whiteCount() const;
  // Whether a white field lies beside the cell: left, right, above or below.
  bool touchesWhite(int cell) const;
  friend bool operator==(const Board&, const Board&) = default;
};

class UstrimGame {
 public:
  explicit UstrimGame(shell::RandomSource& random = shell::SharedRandom());

  // "Dimensions to solve": the next new game deals that side.
  void setSide(int side);
  int side() const { return board_.side; }

  // A new deal with one image crossed and one other eaten; the caption shows the title alone.
  Effects newGame();
  // A press on a cell (any button).
  Effects press(int cell);

  const Board& board() const { return board_; }
  int crossed() const { return crossed_; }
  int target() const { return crossed_ == kNone ? 0 : board_.kind(crossed_); }
  int moves() const { return moves_; }
  bool won() const { return won_; }
  bool optionsEnabled() const { return optionsEnabled_; }

  // Lays out a position by hand, as a new deal, with the cross on that cell.
  void setBoard(const Board& board, int crossed);

 private:
  // A random cell for which `fits` holds, drawn again and again as a player would, then
  // taken in turn so that no unlucky generator hangs the game; -1 when no cell fits.
  int drawCell(const std::function<bool(int)>& fits);
  void drawCross();

  shell::RandomSource* random_;
  Board board_;
  int crossed_ = kNone;
  int moves_ = 0;
  bool won_ = false;
  bool optionsEnabled_ = true;
};

}  // namespace ustrim
