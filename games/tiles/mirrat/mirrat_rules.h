#pragma once
// Mirrat: the purse game played by sliding. One of the k empty cells is the black field; a
// press on a cell next to it slides that cell's image (or white cell) into it, and the black
// field takes the image's place; a press on another (grey) empty cell makes that cell the
// black field. Either costs 1$.
#include "games/tiles/common/purse_game.h"

namespace mirrat {

using tiles::CellFlags;
using tiles::Effects;
using tiles::PurseBoard;

// The purse "Continue" fills for each "Images to collect" item (k = 2, 4, 5, 10, 20, 25, 50).
inline constexpr tiles::PurseTable kPurses{1300, 1500, 1200, 1000, 750, 500, 50};
inline constexpr int kDefaultOption = 2;  // k = 5

class MirratGame : public tiles::PurseGame {
 public:
  explicit MirratGame(shell::RandomSource& random = shell::SharedRandom());

  // Deals, then one of the empty cells, drawn at random, becomes the black field.
  Effects newGame() override;
  // A mouse press on a cell (any button).
  Effects press(int cell);

  bool black(int cell) const { return black_[cell]; }
  int blackField() const;  // -1 when there is none

  // Lays out a game in play by hand; blackField must be an empty cell.
  void setPosition(const PurseBoard& board, const CellFlags& removed, int blackField, int purse);

 private:
  CellFlags black_{};
};

}  // namespace mirrat
