/*
 * Explores slides depth first on copies of the board, so nothing has to be undone but the letters
 * written. A compact key recognises positions reached by different routes. The fill search
 * remembers positions that failed, while the count remembers the totals below each position.
 */
#include "games/levels/emberlin/emberlin_search.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace emberlin {
namespace {

// A position as the search meets it again: the cells no longer empty and the piece's cell.
std::uint64_t Key(const ArrowBoard& board) {
  // Bits 0 to 48 mark the nonempty cells and the piece's index sits above them, so a piece at (1,
  // 1) adds 8 << 49. Arrow directions are left out because they do not affect later slides. The
  // piece must already be placed.
  std::uint64_t key = 0;
  for (int y = 0; y < kMaxSize; ++y)
    for (int x = 0; x < kMaxSize; ++x)
      if (board.at(x, y) != kEmpty) key |= std::uint64_t{1} << (x + kMaxSize * y);
  return key | static_cast<std::uint64_t>(board.pieceX + kMaxSize * board.pieceY) << 49;
}

bool Fill(const ArrowBoard& board, std::string& way, std::unordered_set<std::uint64_t>& dead) {
  if (board.EmptyCount() == 0) return true;
  // Marking before the search is sound: each slide fills a cell, so a position cannot recur below
  // itself, and a success ends the whole search.
  if (!dead.insert(Key(board)).second) return false;
  for (const Direction& d : kDirections) {
    ArrowBoard next = board;
    if (!next.Slide(d)) continue;
    way.push_back(d.letter);
    if (Fill(next, way, dead)) return true;
    way.pop_back();
  }
  return false;
}

WayCount Count(const ArrowBoard& board, std::unordered_map<std::uint64_t, WayCount>& known) {
  if (board.EmptyCount() == 0) return {1, 0};
  const std::uint64_t key = Key(board);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  WayCount ways;
  for (const Direction& d : kDirections) {
    ArrowBoard next = board;
    if (!next.Slide(d)) continue;
    const WayCount after = Count(next, known);
    ways.filled += after.filled, ways.stuck += after.stuck;
  }
  // Each possible slide adds at least one ending, so two zeros mean no slide was possible.
  if (ways.filled == 0 && ways.stuck == 0) ways.stuck = 1;
  return known[key] = ways;
}

}  // namespace

std::optional<std::string> FillFrom(const ArrowBoard& placed) {
  std::string way;
  std::unordered_set<std::uint64_t> dead;
  if (Fill(placed, way, dead)) return way;
  return std::nullopt;
}

std::vector<std::pair<int, int>> FillingStarts(const ArrowBoard& board) {
  std::vector<std::pair<int, int>> starts;
  for (int y = 0; y < board.boardSize; ++y)
    for (int x = 0; x < board.boardSize; ++x) {
      if (!board.IsFreeCell(x, y)) continue;
      ArrowBoard placed = board;
      placed.Place(x, y);
      if (FillFrom(placed)) starts.emplace_back(x, y);
    }
  return starts;
}

WayCount CountWays(const ArrowBoard& placed) {
  std::unordered_map<std::uint64_t, WayCount> known;
  return Count(placed, known);
}

}  // namespace emberlin
