#pragma once
// Valdrum: the purse game played by quarter turns. Every image lies k times on the board and
// there are no empty cells; between every four cells sits a small square, and a press on it
// turns those four cells a quarter turn for 1$. A black square turns to the left with the
// left button and to the right with the right button; a blue one always turns left, a dark
// red one always right.
#include <array>
#include <cstdint>

#include "games/tiles/common/purse_game.h"

namespace valdrum {

using tiles::CellFlags;
using tiles::Effects;
using tiles::PressButton;
using tiles::PurseBoard;

// "Continue" fills 500$ whatever the images to collect.
inline constexpr tiles::PurseTable kPurses{500, 500, 500, 500, 500, 500, 500};
inline constexpr int kDefaultOption = 1;  // k = 4
inline constexpr int kSquareSide = 9;
inline constexpr int kSquares = kSquareSide * kSquareSide;

enum class SquareColor : std::uint8_t { Black, Blue, DarkRed };
using SquareColors = std::array<SquareColor, kSquares>;

// The four cells a square turns, clockwise from the top left.
std::array<int, 4> SquareCells(int square);

class ValdrumGame : public tiles::PurseGame {
 public:
  explicit ValdrumGame(shell::RandomSource& random = shell::SharedRandom());

  // Colours the squares, then deals.
  Effects newGame() override;
  // A press on a square: a quarter turn when its colour and the button make one.
  Effects press(int square, PressButton button);

  // "All the small squares are black": the squares are coloured anew at once.
  void setAllBlack(bool on);
  bool allBlack() const { return allBlack_; }
  SquareColor color(int square) const { return colors_[static_cast<std::size_t>(square)]; }
  const SquareColors& colors() const { return colors_; }

  // Lays out a game in play by hand, with the squares' colours.
  void setPosition(const PurseBoard& board, const CellFlags& removed, int purse, const SquareColors& colors);

 private:
  void colorSquares();
  int drawBlackSquare();

  SquareColors colors_{};
  bool allBlack_ = false;
};

}  // namespace valdrum
