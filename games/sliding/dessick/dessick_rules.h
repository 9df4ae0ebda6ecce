#pragma once
// Dessick: a 12 x 12 board of brown boxes, thirteen black pieces and the white piece, which
// starts in the top-left cell and must come to rest on the red exit in the bottom-right one.
// Each arrow tilts the board: the white piece and every black piece slide that way until a
// box, the edge or another piece stops them; the boxes never move.
#include <array>
#include <cstdint>
#include <string>

#include "games/sliding/common/wall_maze.h"
#include "shell/core/effects.h"
#include "shell/core/level_game.h"
#include "shell/core/random.h"

namespace dessick {

using shell::Effects;

inline constexpr int kSide = 12;
inline constexpr int kLevelCount = 30;
inline constexpr int kLevelTextLength = kSide * kSide;
inline constexpr int kMostBlackPieces = 13;

// Cell codes.
inline constexpr std::int16_t kEmpty = 0;
inline constexpr std::int16_t kBox = 1;
inline constexpr std::int16_t kBlack = 2;
inline constexpr std::int16_t kWhite = 3;

// Cells by (row, column), both 1 to 12, row 1 at the top.
struct DessickBoard {
  std::array<std::int16_t, kSide * kSide> cells{};

  std::int16_t at(int row, int column) const { return cells[Index(row, column)]; }
  std::int16_t& at(int row, int column) { return cells[Index(row, column)]; }
  static std::size_t Index(int row, int column) { return static_cast<std::size_t>((row - 1) * kSide + column - 1); }
  friend bool operator==(const DessickBoard&, const DessickBoard&) = default;
};

// Level 1 to 30's text: 144 cell codes, column by column from the left, each from the top.
const std::string& LevelText(int level);
// The level's board; only the first thirteen black codes of its text become pieces.
DessickBoard DecodeLevel(int level);

// Tilts the board in the direction (a sliding wall bit): in each row or column the pieces
// between two boxes, or a box and the edge, end packed against the far end in their order.
// Whether a piece moved.
bool TiltBoard(DessickBoard& board, int direction);
inline bool WhiteAtExit(const DessickBoard& board) { return board.at(kSide, kSide) == kWhite; }

// The navigation of its thirty levels, in groups of ten.
const shell::LevelVariant& DessickLevelVariant();

class DessickGame : public shell::LevelGame {
 public:
  explicit DessickGame(shell::RandomSource& random = shell::SharedRandom());

  // The board tilts, and clicks, also when nothing moves; the solving tilt sounds the ovation
  // instead. Anything but an arrow, and any key once solved, does nothing.
  Effects key(int direction);

  const DessickBoard& board() const { return board_; }

 private:
  void layOut(int level) override;

  DessickBoard board_;
};

}  // namespace dessick
