/*
 * Works out which cells a click removes under each title's rule, without changing the caller's
 * board. Tandry counts a connected group, Pasqua scans the clicked row and column, and Gallendo
 * grows a network through PipesConnected. The clicked cell must lie on the board, as it is used as
 * an index without a check.
 */
#include "games/tiles/drop/title_rules.h"

#include <utility>

#include "shell/core/board10.h"
#include "shell/core/pipe_openings.h"

namespace drop {
namespace {

using shell::kPipeDown, shell::kPipeLeft, shell::kPipeRight, shell::kPipeUp, shell::PipeOpenings;

}  // namespace

bool PipesConnected(const Cells& board, int a, int b) {
  if (a > b) std::swap(a, b);
  if (b - a == kSide) return (PipeOpenings(board[a]) & kPipeDown) && (PipeOpenings(board[b]) & kPipeUp);
  // Cells 9 and 10 differ by 1 but lie in rows 0 and 1; comparing the rows keeps pipes from
  // joining around the edge.
  if (b - a == 1 && a / kSide == b / kSide)
    return (PipeOpenings(board[a]) & kPipeRight) && (PipeOpenings(board[b]) & kPipeLeft);
  return false;
}

std::vector<int> TandryRemoval(const Cells& board, int cell) {
  // No cell holds -1000, so CountGroup refuses no value; the click never reaches an empty cell.
  Marks marks{};
  Cells copy = board;
  const int count = shell::CountGroup(marks, 0, copy, static_cast<std::int16_t>(cell), -1000, kJoker);
  std::vector<int> removed;
  if (count < 2) return removed;
  // Members of the group are marked -1. They are collected by index, so they come out in board
  // order whichever cell was clicked.
  for (int i = 0; i < 100; ++i)
    if (marks[i] == -1) removed.push_back(i);
  return removed;
}

std::vector<int> PasquaRemoval(const Cells& board, int cell, PasquaWay way) {
  const int r = cell / kSide, c = cell % kSide;
  const std::int16_t v = board[cell];
  std::vector<int> removed;
  if (way != PasquaWay::Vertical)
    for (int cc = 0; cc < kSide; ++cc)
      if (cc != c && board[r * kSide + cc] == v) removed.push_back(r * kSide + cc);
  if (way != PasquaWay::Horizontal)
    for (int rr = 0; rr < kSide; ++rr)
      if (rr != r && board[rr * kSide + c] == v) removed.push_back(rr * kSide + c);
  if (removed.size() < 2) return {};
  // Both scans leave the clicked cell out, so a cross lists it once. One equal in the row and one
  // in the column make three cells.
  removed.push_back(cell);
  return removed;
}

std::vector<int> GallendoRemoval(const Cells& board, int cell) {
  bool joined = false;
  for (int n : shell::NeighbourCells(cell)) joined = joined || PipesConnected(board, cell, n);
  if (!joined) return {};

  std::array<bool, 100> marked{};
  marked[cell] = true;
  std::vector<int> removed{cell};
  // Passes repeat until one adds nothing. From cell 5, pipes at 6 and 7 join in the first pass,
  // but 4 and 3 need two, since 3 is tested before 4 is marked.
  for (bool grew = true; grew;) {
    grew = false;
    for (int i = 0; i < 100; ++i) {
      if (marked[i]) continue;
      for (int n : shell::NeighbourCells(i)) {
        if (marked[n] && PipesConnected(board, i, n)) {
          marked[i] = true;
          removed.push_back(i);
          grew = true;
          break;
        }
      }
    }
  }
  return removed;
}

}  // namespace drop
