#pragma once
// Kakuro's eight fixed 9 x 9 layouts and the runs of white cells each clue sums, with the
// stored puzzles (the digits of every white cell) and their loader.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kakuro {

inline constexpr int N = 9;
inline constexpr int kCells = N * N;
inline constexpr int kLevels = 8;
// The list index of each level, "Level 1" to "Level 8", and the level number of each index.
inline constexpr std::array<int, kLevels> kListIndexes{0, 1, 3, 4, 5, 7, 8, 9};
inline constexpr std::array<int, 10> kLevelNumbers{1, 2, 2, 3, 4, 5, 6, 6, 7, 8};

enum class CellKind { White, Black, Clue };

// A clue's run: the white cells to its right (across) or below it, and their sum.
struct Run {
  int clue;
  bool across;
  std::vector<int> cells;
};

// A digit for every cell, 0 on cells that are not white.
using Digits = std::array<int, kCells>;

class Layout {
 public:
  // The layout of a list index (0, 1, 3, 4, 5, 7, 8 or 9).
  static const Layout& ForList(int listIndex);

  CellKind kind(int cell) const { return kinds_[cell]; }
  bool isWhite(int cell) const { return kinds_[cell] == CellKind::White; }
  const std::vector<int>& whiteCells() const { return white_; }
  // In cell order, across before down: the order of the sum boxes.
  const std::vector<Run>& runs() const { return runs_; }
  // Every run ends at the grid's edge or at a cell that is not white.
  bool runsAreClosed() const { return closed_; }

  // The sum of every run for these digits.
  std::vector<int> sums(const Digits& digits) const;
  // True when no run holds a digit twice (empty cells aside).
  bool noRepeats(const Digits& digits) const;

  // The stored record of the white cells' digits in reading order, or nothing when it does not
  // fit the layout: a wrong count, a digit outside 1 to 9 or a repeat in a run.
  std::optional<Digits> load(std::string_view record) const;

  explicit Layout(std::string_view text);

 private:
  std::array<CellKind, kCells> kinds_{};
  std::vector<int> white_;
  std::vector<Run> runs_;
  bool closed_ = true;
};

// The stored puzzles of a list index.
const std::vector<std::string_view>& StoredPuzzles(int listIndex);

}  // namespace kakuro
