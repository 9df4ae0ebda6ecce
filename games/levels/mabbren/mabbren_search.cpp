#include "games/levels/mabbren/mabbren_search.h"

#include <array>
#include <bitset>

namespace mabbren {
namespace {

class Search {
 public:
  Search(const ColourBoard& board, const std::string& sequence, long cap) : board_(board), sequence_(sequence), cap_(cap) {}

  WaySearch run() {
    for (int start = kBottomRowStart; start < kCells && !found_ && !capped(); ++start)
      if (takes(start, 1)) step(start, 1);
    WaySearch result;
    if (found_) result.path = path_;
    result.nodes = nodes_;
    result.capped = !found_ && capped();
    return result;
  }

 private:
  bool capped() const { return nodes_ >= cap_; }

  int colourAt(int seqPos) const {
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
    if (code == kJewel) return found_ = true;
    const int next = code == kChanger ? seqPos + 1 : seqPos;
    if (next > kUsableColours || seen_[static_cast<std::size_t>(cell * (kUsableColours + 1) + next)]) {
      path_.pop_back();
      return false;
    }
    seen_[static_cast<std::size_t>(cell * (kUsableColours + 1) + next)] = true;
    ++nodes_;
    board_[static_cast<std::size_t>(cell)] = kEmpty;
    const int r = RowOf(cell), c = ColumnOf(cell);
    for (int pass = 0; pass < 2 && !found_; ++pass)  // a jewel at hand first
      for (int dr = -1; dr <= 1 && !found_ && !capped(); ++dr)
        for (int dc = -1; dc <= 1 && !found_ && !capped(); ++dc) {
          const int nr = r + dr, nc = c + dc;
          if ((dr == 0 && dc == 0) || nr < 0 || nr >= kRows || nc < 0 || nc >= kColumns) continue;
          const int n = IndexOf(nr, nc);
          const bool jewel = board_[static_cast<std::size_t>(n)] == kJewel;
          if (jewel == (pass == 0) && takes(n, next)) step(n, next);
        }
    board_[static_cast<std::size_t>(cell)] = static_cast<std::int8_t>(code);
    if (!found_) path_.pop_back();
    return found_;
  }

  ColourBoard board_;
  const std::string& sequence_;
  long cap_;
  long nodes_ = 0;
  bool found_ = false;
  std::vector<int> path_;
  std::bitset<kCells*(kUsableColours + 1)> seen_;
};

}  // namespace

WaySearch FindWayOut(const ColourBoard& board, const std::string& sequence, long nodeCap) {
  return Search(board, sequence, nodeCap).run();
}

}  // namespace mabbren
