#pragma once
// The GoMoku board: points in a square, each empty, White or Black, with the running line
// score of the whole board from White's side, which every stone placed brings up to date.
// Every window of the variant's line length that a stone lies in counts: one more own stone
// in an open window gains, and the first stone in a window the opponent had open blocks it.
#include "games/lineup/common/white_black_play.h"

#include <array>
#include <cstdint>
#include <vector>

namespace gomoku {

using lineup::kBlackSide;
using lineup::kNoSide;
using lineup::kWhiteSide;

inline constexpr std::int32_t kLineScore = 1000000000;  // a completed line: + White, - Black
inline constexpr int kMaxLine = 5;

struct Variant {
  int size;
  int line;
};
// "Tic Tac Toe (3x3, 3 to connect)", "8x8, 4 to connect", "12x12, 5 to connect".
inline constexpr std::array<Variant, 3> kVariants{{{3, 3}, {8, 4}, {12, 5}}};

class GomokuBoard {
 public:
  explicit GomokuBoard(Variant variant = kVariants[2]) { Reset(variant); }

  // An empty board of the variant, its centre-first order and line weights rebuilt.
  void Reset(Variant variant);

  int BoardSize() const { return size_; }
  int LineLength() const { return line_; }
  int At(int row, int column) const { return cells_[row * size_ + column]; }
  int AtCell(int cell) const { return cells_[cell]; }
  std::int32_t RunningScore() const { return runningScore_; }
  int EmptyCount() const { return emptyCount_; }
  // Every point once, as row * BoardSize + column, the centre first.
  const std::vector<int>& CellOrder() const { return cellOrder_; }
  std::int32_t LineWeight(int stones) const { return lineWeight_[stones]; }

  // Puts a stone of `side` on an empty point and scores it (ScoreGoMove).
  void Place(int cell, int side);
  // Takes a stone back: the point is empty again and the running score is `scoreBefore`.
  void TakeBack(int cell, std::int32_t scoreBefore);
  // The colour that owns a whole line of LineLength points, or kNoSide.
  int FindGoLine() const;

  // For tests that set up a position: the stones of rows written row by row, "W", "B" and
  // "." for a point, every stone scored in turn.
  static GomokuBoard FromRows(Variant variant, const char* rows);

  bool operator==(const GomokuBoard&) const = default;

 private:
  void BuildCellOrder();
  void ScoreGoMove(int row, int column);

  int size_ = 0;
  int line_ = 0;
  std::vector<std::uint8_t> cells_;
  std::vector<int> cellOrder_;
  std::array<std::int32_t, kMaxLine + 1> lineWeight_{};
  std::int32_t runningScore_ = 0;
  int emptyCount_ = 0;
};

}  // namespace gomoku
