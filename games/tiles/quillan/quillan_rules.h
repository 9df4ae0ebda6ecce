#pragma once
// Quillan: the purse game played by long jumps. Any image, or white cell left by a vanished
// image, is dragged onto any empty (grey) cell of the board, however far; the cell it left
// turns grey and empty. Moving an image costs 1$, moving a white cell 10$.
#include <optional>

#include "games/tiles/common/purse_game.h"

namespace quillan {

using tiles::CellFlags;
using tiles::Effects;
using tiles::PurseBoard;

// The purse "Continue" fills for each "Images to collect" item (k = 2, 4, 5, 10, 20, 25, 50).
inline constexpr tiles::PurseTable kPurses{300, 500, 200, 100, 75, 50, 25};
inline constexpr int kDefaultOption = 2;  // k = 5
inline constexpr int kImageMoveCost = 1;
inline constexpr int kWhiteMoveCost = 10;

class QuillanGame : public tiles::PurseGame {
 public:
  explicit QuillanGame(shell::RandomSource& random = shell::SharedRandom());

  Effects newGame() override;

  // Only cells that are not empty can be dragged, and only while the game is in play.
  bool draggable(int cell) const;
  // A drag enters a cell: the first draggable cell a drag enters is its source.
  void dragEnter(int cell);
  // A drag let go outside the cells: the next drag starts afresh.
  void dragLost() { source_.reset(); }
  // A drag let go on a cell.
  Effects drop(int cell);
  std::optional<int> source() const { return source_; }

  // Lays out a game in play by hand.
  void setPosition(const PurseBoard& board, const CellFlags& removed, int purse);

 private:
  std::optional<int> source_;
};

}  // namespace quillan
