#include "games/logic/teskavo/teskavo_rules.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace teskavo {
namespace {

using Mask = unsigned;  // a row: bit j set when column j holds black

// Three neighbouring pieces of one colour among the n cells get(0) .. get(n - 1).
template <class Get>
bool HasTriple(int n, Get get) {
  for (int i = 2; i < n; ++i) {
    const int a = get(i - 2);
    if (a != kEmpty && a == get(i - 1) && a == get(i)) return true;
  }
  return false;
}

template <class Get>
bool CountsOk(int n, Get get) {
  int white = 0;
  int black = 0;
  for (int i = 0; i < n; ++i) {
    white += get(i) == kWhite;
    black += get(i) == kBlack;
  }
  // n / 4 is a real limit: 1.5 pieces of a colour at n = 6 allow one.
  return 4 * white <= n && 4 * black <= n;
}

bool TripleFree(Mask row, int n) {
  const Mask full = (1u << n) - 1;
  const Mask white = ~row & full;
  return (row & row >> 1 & row >> 2) == 0 && (white & white >> 1 & white >> 2) == 0;
}

// Every balanced row of side n (triple-free with the option), as masks.
std::vector<Mask> RowPatterns(int n, bool noTriple) {
  std::vector<Mask> patterns;
  for (Mask m = 0; m < (1u << n); ++m)
    if (std::popcount(m) == n / 2 && (!noTriple || TripleFree(m, n))) patterns.push_back(m);
  return patterns;
}

// Row by row over the patterns that keep each row's fixed pieces. Each column is held to the
// prefixes of its own possible lines (balanced, its fixed pieces kept, triple-free with the
// option) as the rows go down, which checks its counts, its triples and its fixed pieces further
// down at once.
class RowSearch {
 public:
  RowSearch(const Board& b, const Options& o, shell::RandomSource* shuffle) : b_(b), noTriple_(o.maxTwoAdjacent) {
    const int n = b.n;
    const std::vector<Mask> all = RowPatterns(n, noTriple_);
    std::array<Mask, kMaxSize> rowFixed{}, rowBlack{}, columnFixed{}, columnBlack{};
    for (int k = 0; k < n; ++k)
      for (int j = 0; j < n; ++j)
        if (b.fixed[j + k * n]) {
          rowFixed[k] |= 1u << j;
          columnFixed[j] |= 1u << k;
          if (b.at(k, j) == kBlack) {
            rowBlack[k] |= 1u << j;
            columnBlack[j] |= 1u << k;
          }
        }
    for (int k = 0; k < n; ++k) {
      std::vector<Mask>& fits = fits_[k];
      for (Mask m : all)
        if ((m & rowFixed[k]) == rowBlack[k]) fits.push_back(m);
      if (shuffle) ShuffleEntries(fits.begin(), static_cast<int>(fits.size()), *shuffle);
    }
    for (int j = 0; j < n; ++j)
      for (Mask m : all)
        if ((m & columnFixed[j]) == columnBlack[j])
          for (int length = 1; length <= n; ++length) prefixes_[j].set(Prefix(m, length));
  }

  bool run() { return place(0); }
  const std::array<Mask, kMaxSize>& rows() const { return rows_; }

 private:
  // The first `length` cells of a line, a leading bit marking how many they are.
  static unsigned Prefix(Mask line, int length) { return (line & ((1u << length) - 1)) | (1u << length); }

  // A state that failed once fails again: the rows still to come see only the columns' counts
  // and, for triples, the last two rows.
  std::uint64_t stateKey(int k) const {
    std::uint64_t key = static_cast<std::uint64_t>(k);
    if (noTriple_ && k >= 2) key |= (static_cast<std::uint64_t>(rows_[k - 1]) << 4) | (static_cast<std::uint64_t>(rows_[k - 2]) << 14);
    for (int j = 0; j < b_.n; ++j) key = key * 6 + static_cast<std::uint64_t>(std::popcount(columns_[j]));
    return key;
  }

  bool place(int k) {
    const int n = b_.n;
    if (k == n) return true;
    const std::uint64_t key = stateKey(k);
    if (failed_.count(key)) return false;
    for (Mask m : fits_[k]) {
      if (!columnsAllow(k, m)) continue;
      rows_[k] = m;
      for (int j = 0; j < n; ++j) columns_[j] |= ((m >> j) & 1) << k;
      if (place(k + 1)) return true;
      for (int j = 0; j < n; ++j) columns_[j] &= ~(1u << k);
    }
    failed_.insert(key);
    return false;
  }

  bool columnsAllow(int k, Mask m) const {
    for (int j = 0; j < b_.n; ++j)
      if (!prefixes_[j].test(Prefix(columns_[j] | ((m >> j) & 1) << k, k + 1))) return false;
    return true;
  }

  const Board& b_;
  bool noTriple_;
  std::array<std::vector<Mask>, kMaxSize> fits_;
  std::array<std::bitset<2u << kMaxSize>, kMaxSize> prefixes_;
  std::array<Mask, kMaxSize> rows_{};
  std::array<Mask, kMaxSize> columns_{};  // bit k set when row k of the column holds black
  std::unordered_set<std::uint64_t> failed_;
};

Board FromRows(const Board& like, const std::array<Mask, kMaxSize>& rows) {
  Board out = like;
  for (int k = 0; k < like.n; ++k)
    for (int j = 0; j < like.n; ++j) out.pieces[j + k * like.n] = ((rows[k] >> j) & 1) ? kBlack : kWhite;
  return out;
}

// Without the triple rule only the counts matter: the free cells of each row must take the
// blacks its row still lacks, and those of each column the blacks its column lacks. That is a
// flow from the rows to the columns through the free cells, found by augmenting paths.
bool CountsCanBeMet(const Board& b) {
  const int n = b.n, source = 2 * n, sink = 2 * n + 1;
  std::array<std::array<int, 2 * kMaxSize + 2>, 2 * kMaxSize + 2> capacity{};
  int wanted = 0, offered = 0;
  for (int line = 0; line < n; ++line) {
    int rowFixed = 0, columnFixed = 0;
    for (int i = 0; i < n; ++i) {
      rowFixed += b.fixed[i + line * n] && b.at(line, i) == kBlack;
      columnFixed += b.fixed[line + i * n] && b.at(i, line) == kBlack;
      if (!b.fixed[i + line * n]) capacity[line][n + i] = 1;
    }
    int rowFree = 0, columnFree = 0;
    for (int i = 0; i < n; ++i) {
      rowFree += !b.fixed[i + line * n];
      columnFree += !b.fixed[line + i * n];
    }
    const int rowNeed = n / 2 - rowFixed, columnNeed = n / 2 - columnFixed;
    if (rowNeed < 0 || columnNeed < 0 || rowNeed > rowFree || columnNeed > columnFree) return false;
    // A line's free cells that are not black are white: the whites must fit too.
    if (n / 2 - (n - rowFree - rowFixed) < 0 || n / 2 - (n - columnFree - columnFixed) < 0) return false;
    capacity[source][line] = rowNeed;
    capacity[n + line][sink] = columnNeed;
    wanted += rowNeed;
    offered += columnNeed;
  }
  if (wanted != offered) return false;
  int flow = 0;
  for (;;) {
    std::array<int, 2 * kMaxSize + 2> from;
    from.fill(-1);
    from[source] = source;
    std::vector<int> queue{source};
    for (std::size_t q = 0; q < queue.size() && from[sink] < 0; ++q)
      for (int v = 0; v <= sink; ++v)
        if (from[v] < 0 && capacity[queue[q]][v] > 0) {
          from[v] = queue[q];
          queue.push_back(v);
        }
    if (from[sink] < 0) break;
    for (int v = sink; v != source; v = from[v]) {
      --capacity[from[v]][v];
      ++capacity[v][from[v]];
    }
    ++flow;
  }
  return flow == wanted;
}

}  // namespace

bool NoTripleInRow(const Board& b, const Options& o, int row) {
  return !o.maxTwoAdjacent || !HasTriple(b.n, [&](int j) { return b.at(row, j); });
}
bool NoTripleInCol(const Board& b, const Options& o, int column) {
  return !o.maxTwoAdjacent || !HasTriple(b.n, [&](int k) { return b.at(k, column); });
}
bool RowCountsOk(const Board& b, const Options& o, int row) {
  return !o.maxTwoAdjacent || CountsOk(b.n, [&](int j) { return b.at(row, j); });
}
bool ColCountsOk(const Board& b, const Options& o, int column) {
  return !o.maxTwoAdjacent || CountsOk(b.n, [&](int k) { return b.at(k, column); });
}

// Swaps reach every arrangement of the movable pieces, and a balanced board holds exactly the
// deal's n * n / 2 pieces of each colour; so a deal is solvable when some balanced board keeps
// its fixed pieces.
bool Solvable(const Board& b, const Options& o, Board* solution) {
  if (!o.maxTwoAdjacent && !solution) return CountsCanBeMet(b);
  RowSearch search(b, o, nullptr);
  if (!search.run()) return false;
  if (solution) *solution = FromRows(b, search.rows());
  return true;
}

Effects TeskavoGame::newGame() {
  moves_ = -1;
  solved_ = false;
  optionsEnabled_ = true;
  dealAttempt_ = 0;
  for (int attempt = 1; attempt <= dealAttempts_ && dealAttempt_ == 0; ++attempt)
    if (dealByDraws() && Solvable(board_, options_)) dealAttempt_ = attempt;
  if (dealAttempt_ == 0) dealFromSolvedBoard();
  Effects effects{shell::CaptionEffect("")};
  boardEnabled_ = true;
  for (const shell::Effect& e : CheckTeskavo()) effects.push_back(e);
  return effects;
}

Effects TeskavoGame::setSize(int n) {
  board_.n = n;
  return newGame();
}

Effects TeskavoGame::setOptions(const Options& options) {
  options_ = options;
  return newGame();
}

Effects TeskavoGame::layOut(const Board& board) {
  board_ = board;
  moves_ = -1;
  solved_ = false;
  optionsEnabled_ = true;
  boardEnabled_ = true;
  Effects effects{shell::CaptionEffect("")};
  for (const shell::Effect& e : CheckTeskavo()) effects.push_back(e);
  return effects;
}

// The first empty cell at or after a drawn one, wrapping round the board.
int TeskavoGame::drawEmptyCell() {
  const int cells = board_.n * board_.n;
  int cell = random_.below(cells);
  while (board_.pieces[cell] != kEmpty) cell = (cell + 1) % cells;
  return cell;
}

bool TeskavoGame::placeFixed() {
  const int n = board_.n;
  int draws = 0;
  for (int placed = 0; placed < n * n / 4;) {
    if (++draws > kFixedDraws) return false;
    const int cell = drawEmptyCell();
    board_.pieces[cell] = random_.below(2);
    const int row = cell / n, column = cell % n;
    if (NoTripleInRow(board_, options_, row) && NoTripleInCol(board_, options_, column) &&
        RowCountsOk(board_, options_, row) && ColCountsOk(board_, options_, column)) {
      board_.fixed[cell] = true;
      ++placed;
    } else {
      board_.pieces[cell] = kEmpty;
    }
  }
  return true;
}

bool TeskavoGame::dealByDraws() {
  const int cells = board_.n * board_.n;
  board_.pieces.fill(kEmpty);
  board_.fixed.fill(false);
  if (options_.fixedQuarter && !placeFixed()) return false;
  int whiteFixed = 0;
  for (int cell = 0; cell < cells; ++cell) whiteFixed += board_.fixed[cell] && board_.pieces[cell] == kWhite;
  for (int i = 0; i < cells / 2 - whiteFixed; ++i) board_.pieces[drawEmptyCell()] = kWhite;
  for (int cell = 0; cell < cells; ++cell)
    if (board_.pieces[cell] == kEmpty) board_.pieces[cell] = kBlack;
  return true;
}

// A random solved board gives the fixed pieces, taken in random order within the per-line
// limits; the rest of its pieces are shuffled over the other cells.
void TeskavoGame::dealFromSolvedBoard() {
  const int n = board_.n, cells = n * n;
  const Options free{options_.maxTwoAdjacent, false};
  for (;;) {
    Board empty;
    empty.n = n;
    RowSearch search(empty, free, &random_);
    search.run();  // with nothing fixed, a balanced board always exists
    const Board solved = FromRows(empty, search.rows());
    const int wanted = options_.fixedQuarter ? cells / 4 : 0;
    for (int tries = 0; tries < 100; ++tries) {
      std::vector<int> order(static_cast<std::size_t>(cells));
      for (int c = 0; c < cells; ++c) order[static_cast<std::size_t>(c)] = c;
      ShuffleEntries(order.begin(), cells, random_);
      board_ = empty;
      board_.pieces.fill(kEmpty);
      int placed = 0;
      for (int cell : order) {
        if (placed == wanted) break;
        board_.pieces[cell] = solved.pieces[cell];
        if (RowCountsOk(board_, options_, cell / n) && ColCountsOk(board_, options_, cell % n)) {
          board_.fixed[cell] = true;
          ++placed;
        } else {
          board_.pieces[cell] = kEmpty;
        }
      }
      if (placed < wanted) continue;
      std::vector<int> rest;
      for (int c = 0; c < cells; ++c)
        if (!board_.fixed[c]) rest.push_back(solved.pieces[c]);
      ShuffleEntries(rest.begin(), static_cast<int>(rest.size()), random_);
      auto next = rest.begin();
      for (int c = 0; c < cells; ++c)
        if (!board_.fixed[c]) board_.pieces[c] = *next++;
      return;
    }
  }
}

bool TeskavoGame::draggable(int cell) const {
  return boardEnabled_ && cell >= 0 && cell < board_.n * board_.n && !board_.fixed[cell];
}

Effects TeskavoGame::drop(int from, int to) {
  if (from == to || !draggable(from) || to < 0 || to >= board_.n * board_.n) return {};
  if (board_.fixed[to]) return {shell::WaitingSoundEffect(shell::SND_O_NO)};
  boardEnabled_ = false;
  optionsEnabled_ = false;
  std::swap(board_.pieces[from], board_.pieces[to]);
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  for (const shell::Effect& e : CheckTeskavo()) effects.push_back(e);
  return effects;
}

LineLabel TeskavoGame::rowLabel(int row) const {
  int white = 0;
  for (int j = 0; j < board_.n; ++j) white += board_.at(row, j) == kWhite;
  const int value = 2 * std::min(white, board_.n - white);
  return {value, value == board_.n && NoTripleInRow(board_, options_, row)};
}

LineLabel TeskavoGame::colLabel(int column) const {
  int white = 0;
  for (int k = 0; k < board_.n; ++k) white += board_.at(k, column) == kWhite;
  const int value = 2 * std::min(white, board_.n - white);
  return {value, value == board_.n && NoTripleInCol(board_, options_, column)};
}

Effects TeskavoGame::CheckTeskavo() {
  int total = 0;
  for (int i = 0; i < board_.n; ++i)
    if (NoTripleInRow(board_, options_, i) && NoTripleInCol(board_, options_, i))
      total += rowLabel(i).value + colLabel(i).value;
  ++moves_;
  solved_ = total == 2 * board_.n * board_.n;
  if (!solved_) {
    boardEnabled_ = true;
    return {};
  }
  return {shell::CaptionEffect("M " + std::to_string(moves_) + " :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

}  // namespace teskavo
