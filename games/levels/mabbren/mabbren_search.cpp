/*
 * Looks for a click path from the bottom row to a jewel by depth-first search with backtracking.
 * run tries each start cell, and step takes a cell off the board, tries its neighbours and puts
 * the cell back. The calls share the board, the path so far, the found flag and a node count that
 * ends the search at the cap.
 */
#include "games/levels/mabbren/mabbren_search.h"

#include <array>
#include <algorithm>
#include <cstdlib>

namespace mabbren {
namespace {

class Search {
 public:
  Search(const ColourBoard& board, const std::string& sequence, long cap) : board_(board), sequence_(sequence), cap_(cap) {
    for (int cell = 0; cell < kCells; ++cell) {
      // The distance is the larger of the row and column differences, as a click may go
      // diagonally: from row 9, column 5 to a jewel at row 0, column 9 it is 9. It ignores gaps
      // and colours, so it only orders the tries. Without a jewel every cell keeps 29.
      int nearest = kRows + kColumns;
      for (int j = 0; j < kCells; ++j)
        if (board[static_cast<std::size_t>(j)] == kJewel)
          nearest = std::min(nearest, std::max(std::abs(RowOf(j) - RowOf(cell)), std::abs(ColumnOf(j) - ColumnOf(cell))));
      toJewel_[static_cast<std::size_t>(cell)] = nearest;
    }
  }

  WaySearch run() {
    for (int start = kBottomRowStart; start < kCells && !found_ && !capped(); ++start)
      if (takes(start, 1)) step(start, 1);
    WaySearch result;
    if (found_) result.path = path_;
    result.nodes = nodes_;
    // When set, the missing path does not prove that there is none.
    result.capped = !found_ && capped();
    return result;
  }

 private:
  bool capped() const { return nodes_ >= cap_; }

  int colourAt(int seqPos) const {
    // The 0 matches no cell, because takes rules out empty ones first.
    if (seqPos > kUsableColours || seqPos > static_cast<int>(sequence_.size())) return 0;
    return sequence_[static_cast<std::size_t>(seqPos - 1)] - '0';
  }

  bool takes(int cell, int seqPos) const {
    const int code = board_[static_cast<std::size_t>(cell)];
    return code != kEmpty && (code == kChanger || code == kJewel || code == colourAt(seqPos));
  }

  // Takes cell at seqPos; true once a jewel is taken on the way.
  bool step(int cell, int seqPos) {
    const int code = board_[static_cast<std::size_t>(cell)];
    path_.push_back(cell);
    // The jewel stays on path_ as its last cell, and found_ stops the loops of all the callers.
    if (code == kJewel) return found_ = true;
    const int next = code == kChanger ? seqPos + 1 : seqPos;
    // In play this changer would fail the level, so the branch is a dead end.
    if (next > kUsableColours) {
      path_.pop_back();
      return false;
    }
    ++nodes_;
    // Taken off before the neighbours are tried, so a path cannot use a cell twice; restored below
    // for the other branches.
    board_[static_cast<std::size_t>(cell)] = kEmpty;
    // The neighbours nearest a jewel first.
    std::array<int, 8> ahead{};
    std::size_t count = 0;
    const int r = RowOf(cell), c = ColumnOf(cell);
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        const int nr = r + dr, nc = c + dc;
        if ((dr == 0 && dc == 0) || nr < 0 || nr >= kRows || nc < 0 || nc >= kColumns) continue;
        if (takes(IndexOf(nr, nc), next)) ahead[count++] = IndexOf(nr, nc);
      }
    // Stable, so neighbours at equal distance keep their row by row order and the same board gives
    // the same path.
    std::stable_sort(ahead.begin(), ahead.begin() + static_cast<std::ptrdiff_t>(count), [&](int a, int b) {
      return toJewel_[static_cast<std::size_t>(a)] < toJewel_[static_cast<std::size_t>(b)];
    });
    for (std::size_t k = 0; k < count && !found_ && !capped(); ++k) step(ahead[k], next);
    board_[static_cast<std::size_t>(cell)] = static_cast<std::int8_t>(code);
    if (!found_) path_.pop_back();
    return found_;
  }

  ColourBoard board_;
  // Held by reference, unlike the board: the string must outlive the Search object.
  const std::string& sequence_;
  long cap_;
  long nodes_ = 0;
  bool found_ = false;
  std::vector<int> path_;
  std::array<int, kCells> toJewel_{};
};

}  // namespace

WaySearch FindWayOut(const ColourBoard& board, const std::string& sequence, long nodeCap) {
  return Search(board, sequence, nodeCap).run();
}

}  // namespace mabbren
