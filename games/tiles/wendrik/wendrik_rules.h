#pragma once
// Wendrik: a lights-out game with four states a cell. An n x n board (n = 4..10) holds white
// and black pieces, each plain or marked with '+'. A click on a cell steps each of its
// neighbours (never the cell itself) one state on: white, white '+', black, black '+', white.
// "Cross" steps the four neighbours beside, above and below; "Square" the diagonal ones too.
// The board is solved when every piece has one colour, marks aside. A board is the solved one
// scrambled by random clicks, and four clicks on a cell change nothing, so the clicks that
// scrambled it, each made three times more, always solve it.
#include <array>
#include <cstdint>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace wendrik {

using shell::Effects;

inline constexpr int kSmallestSide = 4;
inline constexpr int kLargestSide = 10;
inline constexpr int kDefaultSide = 7;
inline constexpr int kMostCells = kLargestSide * kLargestSide;

inline constexpr std::int16_t kWhite = 1;
inline constexpr std::int16_t kBlack = 2;

enum class Variant { Cross = 0, Square = 1 };

// Cells index row x n + column, row 0 at the top; only the first n x n are used.
struct Board {
  int side = kDefaultSide;
  std::array<std::int16_t, kMostCells> colours{};
  std::array<bool, kMostCells> marks{};

  int cells() const { return side * side; }
  friend bool operator==(const Board&, const Board&) = default;
};

// A board of that side, every piece white and plain.
Board WhiteBoard(int side);
// One state on: a plain piece takes the mark; a marked one loses it and changes colour.
void StepCell(Board& board, int cell);
// What a click on the cell does: its neighbours of the variant step once each.
void ClickEffect(Board& board, int cell, Variant variant);
// (n - 1)^3 + 1 clicks on random cells; the cells clicked, in order.
std::vector<int> Scramble(Board& board, Variant variant, shell::RandomSource& random);
bool AllOneColour(const Board& board);

class WendrikGame {
 public:
  explicit WendrikGame(shell::RandomSource& random = shell::SharedRandom());

  // "Variant" and "Dimensions to solve": the next new game plays them.
  void setVariant(Variant variant) { variant_ = variant; }
  Variant variant() const { return variant_; }
  void setSide(int side);
  int side() const { return board_.side; }

  // A freshly scrambled board; the caption shows the title alone. The board is not tested
  // before the first click.
  Effects newGame();
  // A press on a cell (any button).
  Effects press(int cell);

  const Board& board() const { return board_; }
  int moves() const { return moves_; }
  bool solved() const { return solved_; }
  bool optionsEnabled() const { return optionsEnabled_; }

  // Lays out a board by hand, as a new deal.
  void setBoard(const Board& board);

 private:
  shell::RandomSource* random_;
  Variant variant_ = Variant::Cross;
  Board board_ = WhiteBoard(kDefaultSide);
  int moves_ = 0;
  bool solved_ = false;
  bool optionsEnabled_ = true;
};

}  // namespace wendrik
