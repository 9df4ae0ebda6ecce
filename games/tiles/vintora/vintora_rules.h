#pragma once
// Vintora: chess pieces without pawns on a 10 x 10 board. The player drags a piece along a
// move of its kind, jumping over whatever stands between, onto an empty cell or onto a piece
// of the other colour. When k or more pieces of one type (both colours together) touch left,
// right, above or below, in any shape, they vanish and pay 1$ and a point each. A move onto an
// empty cell brings n new random pieces, which blink; a capture brings none. Cash buys the
// four helpers, which clear cells and grow dearer with use. The game has no end of its own.
#include <array>
#include <cstdint>
#include <vector>

#include "games/tiles/common/helper_board_game.h"

namespace vintora {

using namespace tiles::helper_names;

// Cell values: 0 empty, 1..5 White's king, queen, rook, bishop, knight, 6..10 Black's.
inline constexpr std::int16_t kPieceValues = 10;
enum class PieceType { None = 0, King = 1, Queen = 2, Rook = 3, Bishop = 4, Knight = 5 };
enum class Colour { None, White, Black };

PieceType TypeOf(std::int16_t value);
Colour ColourOf(std::int16_t value);
std::int16_t ValueOf(PieceType type, Colour colour);

// Whether a piece of that type may go from one cell to the other. Cells in between are never
// looked at, and a piece never stays where it is.
bool MoveMatches(PieceType type, int from, int to);

// The "Images to collect" items (index 0..6) and the skills (index 0..2, n = index + 2).
inline constexpr std::array<int, 7> kCollectOptions{7, 10, 15, 20, 25, 30, 50};
inline constexpr int kDefaultOption = 0;
inline constexpr int NewPiecesOfSkill(int skill) { return skill + 2; }

// The groups of k or more touching pieces of one type, each in board order, in the order of
// their first cells.
std::vector<std::vector<int>> FindTypeGroups(const Board& board, int k);

class VintoraGame : public tiles::HelperBoardGame {
 public:
  explicit VintoraGame(shell::RandomSource& random = shell::SharedRandom());

  int newPieces() const { return newValues(); }

  Effects newGame() override;

  // The drag of a piece: it starts on a cell that holds one and ends with a drop on a cell
  // (which may be the cell it started on) or, anywhere else, with cancelDrag.
  void startDrag(int cell);
  void cancelDrag() { source_ = kNoSource; }
  Effects drop(int cell);
  int dragSource() const { return source_; }  // kNoSource while no drag runs
  static constexpr int kNoSource = -1;

  void setPosition(const Board& board, int cash) override;

 private:
  tiles::HelperBoard groupingValues() const override;
  int newValueKinds() const override { return kPieceValues; }

  int source_ = kNoSource;
};

}  // namespace vintora
