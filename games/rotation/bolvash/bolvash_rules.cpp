/*
 * Reads a level text into a board, lets two clicks swap two cells, and blackens the lines the swap
 * made. click() swaps and marks the swap as waiting; resolveSwap() then removes the lines and
 * tests for the end, and until it has run further clicks are refused. The selection fields carry
 * that state: selX_ of 0 or more is a selected piece, -1 with selY_ 0 is no selection, and -1 with
 * -1 is a waiting swap. ApplySwap does both halves at once on a bare board.
 */
#include "games/rotation/bolvash/bolvash_rules.h"

#include <algorithm>
#include <cstdlib>

namespace bolvash {
namespace {

// Made by tools/bolvash_levels into data/bolvash.
constexpr std::array<std::string_view, kLevelCount> kLevels = {
#include "data/bolvash/levels.inc"
};

}  // namespace

std::string_view LevelText(int level) { return kLevels[static_cast<std::size_t>(std::clamp(level, 1, kLevelCount) - 1)]; }

Board ParseLevel(std::string_view text) {
  Board board{};
  // Cells past the end of a short text stay wall.
  board.fill(kWall);
  for (int i = 0; i < kBoardSize * kBoardSize && i < static_cast<int>(text.size()); ++i) {
    const char c = text[static_cast<std::size_t>(i)];
    if (c == ' ') board[static_cast<std::size_t>(i)] = kBlack;
    else if (c >= '1' && c <= '4') board[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(c - '0');
  }
  // The outer ring stays wall whatever the text says, so every piece has four neighbours.
  for (int i = 0; i < kBoardSize; ++i) {
    board[At(i, 0)] = board[At(i, kBoardSize - 1)] = kWall;
    board[At(0, i)] = board[At(kBoardSize - 1, i)] = kWall;
  }
  return board;
}

// Not symmetrical: only a black piece as the first cell may swap at a distance. Callers pass the
// cell clicked next first and the selected piece second.
bool CanSwap(const Board& board, int x1, int y1, int x2, int y2) {
  if (board[At(x2, y2)] == kWall) return false;
  if (board[At(x1, y1)] == kBlack) return true;
  return std::abs(x1 - x2) + std::abs(y1 - y2) == 1;
}

// Each window of three is tested on the unchanged board, so a run of five gives three triples, and
// a cell where a row and a column cross serves both.
int FindLines(const Board& board, Marks& marked) {
  marked.fill(0);
  int count = 0;
  auto triple = [&](std::size_t a, std::size_t b, std::size_t c) {
    if (!IsColour(board[b]) || board[a] != board[b] || board[c] != board[b]) return;
    marked[a] = marked[b] = marked[c] = 1;
    ++count;
  };
  for (int y = 0; y < kBoardSize; ++y)
    for (int x = 1; x < kBoardSize - 1; ++x) triple(At(x - 1, y), At(x, y), At(x + 1, y));
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 1; y < kBoardSize - 1; ++y) triple(At(x, y - 1), At(x, y), At(x, y + 1));
  return count;
}

void RemoveMarked(Board& board, const Marks& marked) {
  for (std::size_t i = 0; i < board.size(); ++i)
    if (marked[i] != 0) board[i] = kBlack;
}

bool HasColour(const Board& board) { return std::any_of(board.begin(), board.end(), IsColour); }

bool ApplySwap(Board& board, const Swap& s) {
  const auto inside = [](int v) { return v >= 1 && v < kBoardSize - 1; };
  if (!inside(s.x1) || !inside(s.y1) || !inside(s.x2) || !inside(s.y2)) return false;
  if (!IsColour(board[At(s.x1, s.y1)]) || board[At(s.x2, s.y2)] == kWall || (s.x1 == s.x2 && s.y1 == s.y2))
    return false;
  if (board[At(s.x2, s.y2)] != kBlack && !CanSwap(board, s.x2, s.y2, s.x1, s.y1)) return false;
  std::swap(board[At(s.x1, s.y1)], board[At(s.x2, s.y2)]);
  Marks marked;
  if (FindLines(board, marked) > 0) RemoveMarked(board, marked);
  return true;
}

BolvashGame::BolvashGame(shell::RandomSource& random) : random_(&random) { startLevel(1); }

Effects BolvashGame::levelStatus() const {
  return {shell::CaptionEffect("L " + std::to_string(curLevel_) + (solved_ ? " :-)" : ""))};
}

Effects BolvashGame::startLevel(int level) {
  undoEnabled_ = false;
  // A level of 0 or less keeps the current one, and one above 20 becomes 20.
  if (level > 0) curLevel_ = std::min(level, kLevelCount);
  board_ = ParseLevel(LevelText(curLevel_));
  selX_ = -1;
  selY_ = 0;
  solved_ = false;
  return levelStatus();
}

Effects BolvashGame::click(int x, int y) {
  if (solved_ || x < 0 || y < 0 || x >= kBoardSize || y >= kBoardSize) return {};
  const std::int16_t code = board_[At(x, y)];
  if (code == kWall || resolving()) return {};
  if (selX_ < 0) {
    if (IsColour(code)) {
      selX_ = x;
      selY_ = y;
    }
    return {};
  }
  if (x == selX_ && y == selY_) {
    selX_ = -1;
    selY_ = 0;
    return {};
  }
  // A refused swap keeps the selection, so the player can try another cell.
  if (code != kBlack && !CanSwap(board_, x, y, selX_, selY_)) return {};
  undoEnabled_ = false;
  // The copy is taken before the swap, but undo stays off until resolveSwap has run.
  undoBoard_ = board_;
  std::swap(board_[At(x, y)], board_[At(selX_, selY_)]);
  selX_ = -1;
  selY_ = -1;
  return {shell::WaitingSoundEffect(shell::SND_CLICK), shell::OwnEffect(kResolveSwap)};
}

Effects BolvashGame::resolveSwap() {
  if (!resolving()) return {};
  Effects effects;
  Marks marked;
  if (FindLines(board_, marked) > 0) {
    RemoveMarked(board_, marked);
    effects.push_back(shell::WaitingSoundEffect(shell::SND_BOTTLE));
    if (!HasColour(board_)) {
      solved_ = true;
      for (const shell::Effect& e : levelStatus()) effects.push_back(e);
      effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
    }
  }
  // Ends the waiting state, also when no line was found. A solved level cannot be undone.
  selY_ = 0;
  undoEnabled_ = !solved_;
  return effects;
}

Effects BolvashGame::undo() {
  if (!undoEnabled_) return {};
  undoEnabled_ = false;
  board_ = undoBoard_;
  solved_ = false;
  selX_ = -1;
  selY_ = 0;
  return {};
}

}  // namespace bolvash
