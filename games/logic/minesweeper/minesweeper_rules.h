#pragma once
// Minesweeper in two variants, a square and a hexagonal board, from 8 x 8 to 20 x 20 cells;
// the options' choices (variant, side, "?" marks) start a new game and are not stored.
#include "games/logic/minesweeper/minesweeper_hex.h"
#include "games/logic/minesweeper/minesweeper_square.h"

namespace minesweeper {

enum class Variant { Square = 0, Hex = 1 };

class MinesweeperGame {
 public:
  explicit MinesweeperGame(shell::RandomSource& random = shell::SharedRandom());

  // A new game of the chosen variant and side; choosing either starts none by itself.
  Effects newGame();
  void setVariant(Variant variant) { variant_ = variant; }
  void setSide(int side);
  void setMarks(bool on) { marks_ = on; }

  Variant variant() const { return variant_; }
  int side() const { return side_; }
  int mines() const { return MinesForSide(side_); }
  bool marks() const { return marks_; }
  // The panel of the board in play.
  const Panel& panel() const;

  // The mouse on the board in play, in the board's pixels.
  Effects press(Button button, double x, double y);
  Effects release(Button button, double x, double y);

  SquareMinesweeper& square() { return square_; }
  const SquareMinesweeper& square() const { return square_; }
  HexMinesweeper& hex() { return hex_; }
  const HexMinesweeper& hex() const { return hex_; }

 private:
  Variant variant_ = Variant::Square;
  int side_ = kLoadSide;
  bool marks_ = true;
  SquareMinesweeper square_;
  HexMinesweeper hex_;
};

}  // namespace minesweeper
