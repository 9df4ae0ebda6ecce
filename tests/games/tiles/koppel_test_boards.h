#pragma once
// Koppel boards for tests, drawn as text, and a player that plays a board down.
#include "games/tiles/koppel/koppel_rules.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace koppel::test {

// A board from n rows of n characters: 'o' a piece, '.' empty.
inline Board BoardOf(const std::vector<std::string>& rows) {
  Board board;
  board.side = static_cast<int>(rows.size());
  board.cells.fill(-1);
  for (int r = 0; r < board.side; ++r)
    for (int c = 0; c < board.side; ++c) {
      const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      board.cells[static_cast<std::size_t>(r * board.side + c)] = ch == 'o' ? kPiece : kEmpty;
    }
  return board;
}

inline constexpr std::array<std::pair<int, int>, 8> kDirections{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

struct Drop {
  int from, to;
};

// The drops that bring a board one jump further: the jump when one is there; else the piece
// nearest to a place it can jump from (or be jumped from) walks there, step by step through
// empty cells, and the jump follows in the next round. Empty when no piece can get there.
inline std::vector<Drop> NextDrops(const Board& board) {
  const int n = board.side, count = n * n;
  const auto inside = [n](int r, int c) { return r >= 0 && r < n && c >= 0 && c < n; };
  for (int from = 0; from < count; ++from)
    for (const auto& [dr, dc] : kDirections) {
      const int r = from / n + 2 * dr, c = from % n + 2 * dc;
      if (inside(r, c) && Classify(board, from, r * n + c) == MoveKind::Jump) return {{from, r * n + c}};
    }
  std::optional<std::vector<int>> best;
  for (int walker = 0; walker < count; ++walker) {
    if (board.at(walker) != kPiece) continue;
    // Empty once the walker has left its cell.
    const auto empty = [&](int r, int c) {
      return inside(r, c) && (board.at(r * n + c) == kEmpty || r * n + c == walker);
    };
    std::vector<int> parent(static_cast<std::size_t>(count), -1);
    parent[static_cast<std::size_t>(walker)] = walker;
    std::deque<int> todo{walker};
    while (!todo.empty()) {
      const int x = todo.front();
      todo.pop_front();
      bool place = false;
      for (const auto& [dr, dc] : kDirections) {
        const int br = x / n + dr, bc = x % n + dc;
        if (!inside(br, bc) || br * n + bc == walker || board.at(br * n + bc) != kPiece) continue;
        if (empty(br + dr, bc + dc) || empty(x / n - dr, x % n - dc)) place = true;
      }
      if (place && x != walker) {
        std::vector<int> path{x};
        while (path.front() != walker) path.insert(path.begin(), parent[static_cast<std::size_t>(path.front())]);
        if (!best || path.size() < best->size()) best = path;
        break;
      }
      for (const auto& [dr, dc] : kDirections) {
        const int r = x / n + dr, c = x % n + dc;
        if (inside(r, c) && board.at(r * n + c) == kEmpty && parent[static_cast<std::size_t>(r * n + c)] < 0) {
          parent[static_cast<std::size_t>(r * n + c)] = x;
          todo.push_back(r * n + c);
        }
      }
    }
  }
  std::vector<Drop> drops;
  if (best)
    for (std::size_t i = 1; i < best->size(); ++i) drops.push_back({(*best)[i - 1], (*best)[i]});
  return drops;
}

}  // namespace koppel::test
