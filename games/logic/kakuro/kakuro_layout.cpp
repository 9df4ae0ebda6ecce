/*
 * Parses the layout texts into cell kinds and runs, and reads stored digit records back onto the
 * white cells. The constructor walks a text once and collects white cells and runs in reading
 * order; sums, noRepeats and load then work from those two lists. The layouts and the puzzle lists
 * are each built on first use and kept, so the references handed out stay valid.
 */
#include "games/logic/kakuro/kakuro_layout.h"

#include <map>
#include <utility>

namespace kakuro {
namespace {

struct LayoutText {
  int listIndex;
  std::string_view text;
};

constexpr LayoutText kLayoutTexts[] = {
#include "data/kakuro/layouts.inc"
};

struct PuzzleText {
  int listIndex;
  std::string_view digits;
};

// A vector, so that the generator builds while the file is still empty.
const std::vector<PuzzleText>& PuzzleTexts() {
  static const std::vector<PuzzleText> texts = {
#include "data/kakuro/puzzles.inc"
  };
  return texts;
}

}  // namespace

Layout::Layout(std::string_view text) {
  for (int cell = 0; cell < kCells; ++cell) {
    // Each cell takes two characters. A first character of Y is a white cell; otherwise the two
    // are digits, the run length to the right and the run length down, so "30" is a clue for three
    // cells across and none down, and "00" is a black cell.
    const char a = text[2 * cell];
    const char b = text[2 * cell + 1];
    if (a == 'Y') {
      kinds_[cell] = CellKind::White;
      white_.push_back(cell);
      continue;
    }
    kinds_[cell] = (a == '0' && b == '0') ? CellKind::Black : CellKind::Clue;
    const int lengths[2] = {a - '0', b - '0'};
    for (int across = 1; across >= 0; --across) {
      const int length = lengths[across ? 0 : 1];
      if (length == 0) continue;
      Run run{cell, across == 1, {}};
      const int step = across ? 1 : N;
      for (int i = 1; i <= length; ++i) {
        const int next = cell + i * step;
        // An across run must stay in its row: from cell 16, in column 7, i = 1 reaches column 8,
        // while i = 2 would wrap into the next row and is refused.
        const bool onGrid = across ? (cell % N + i < N) : (next < kCells);
        if (!onGrid || text[2 * next] != 'Y') closed_ = false;
        else run.cells.push_back(next);
      }
      // The run must stop here: at the edge or before a cell that is not white.
      const int after = cell + (length + 1) * step;
      const bool afterOnGrid = across ? (cell % N + length + 1 < N) : (after < kCells);
      if (afterOnGrid && text[2 * after] == 'Y') closed_ = false;
      runs_.push_back(std::move(run));
    }
  }
}

const Layout& Layout::ForList(int listIndex) {
  static const std::map<int, Layout> layouts = [] {
    std::map<int, Layout> all;
    // emplace keeps the first layout if a list index comes twice; at() below throws for an index
    // that has none.
    for (const LayoutText& t : kLayoutTexts) all.emplace(t.listIndex, Layout(t.text));
    return all;
  }();
  return layouts.at(listIndex);
}

std::vector<int> Layout::sums(const Digits& digits) const {
  std::vector<int> out;
  for (const Run& run : runs_) {
    int sum = 0;
    for (int cell : run.cells) sum += digits[cell];
    out.push_back(sum);
  }
  return out;
}

bool Layout::noRepeats(const Digits& digits) const {
  for (const Run& run : runs_) {
    int seen = 0;
    for (int cell : run.cells) {
      if (digits[cell] == 0) continue;
      // One bit per digit, so 5 sets bit 5 (32) and a second 5 in the run finds it already set.
      const int bit = 1 << digits[cell];
      if (seen & bit) return false;
      seen |= bit;
    }
  }
  return true;
}

std::optional<Digits> Layout::load(std::string_view record) const {
  if (record.size() != white_.size()) return std::nullopt;
  Digits digits{};
  for (std::size_t i = 0; i < record.size(); ++i) {
    if (record[i] < '1' || record[i] > '9') return std::nullopt;
    // The i-th character belongs to the i-th white cell, which is why the length is compared
    // first.
    digits[white_[i]] = record[i] - '0';
  }
  if (!noRepeats(digits)) return std::nullopt;
  return digits;
}

const std::vector<std::string_view>& StoredPuzzles(int listIndex) {
  static const std::map<int, std::vector<std::string_view>> puzzles = [] {
    std::map<int, std::vector<std::string_view>> all;
    for (const PuzzleText& p : PuzzleTexts()) all[p.listIndex].push_back(p.digits);
    return all;
  }();
  static const std::vector<std::string_view> none;
  const auto found = puzzles.find(listIndex);
  return found == puzzles.end() ? none : found->second;
}

}  // namespace kakuro
