// Writes the Bolvash levels and a swap list that solves each: bolvash_levels <out folder>
// makes levels.inc (twenty 196-character texts) and solutions.inc (their swap lists).
//
// Levels 1 and 5 are fixed, with their lists found by hand. Every other level is built
// backwards from its empty field: a line of one colour is laid on black cells, then two
// pieces are swapped back so that no line stands, as long as the forward swap brings back
// exactly that line. The swaps reversed solve the level; the replay below checks each one.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "games/rotation/bolvash/bolvash_rules.h"

namespace {

using bolvash::At;
using bolvash::Board;
using bolvash::IsColour;
using bolvash::kBlack;
using bolvash::kBoardSize;
using bolvash::kWall;
using bolvash::Marks;
using bolvash::Swap;

const std::string kWallRow(14, '5');

std::string FixedLevel(int level) {
  std::vector<std::string> rows(14, kWallRow);
  if (level == 1) {
    rows[6] = "55555112155555";
    rows[7] = "55555221255555";
  } else {
    rows[6] = "5555 12441 555";
    rows[7] = "55555312125555";
    rows[8] = "5555 43123 555";
  }
  std::string text;
  for (const std::string& row : rows) text += row;
  return text;
}

// Found by hand: level 1 in one swap; level 5 gathers its fours, threes, twos and ones in turn.
std::vector<Swap> FixedSolution(int level) {
  if (level == 1) return {{7, 6, 7, 7}};
  return {{9, 6, 10, 6}, {5, 8, 9, 6}, {5, 7, 5, 8}, {9, 8, 4, 8},
          {6, 6, 6, 7}, {8, 8, 8, 7}, {8, 8, 7, 7}, {10, 6, 7, 6}};
}

// The playing field of a built level: columns x0..x1 of rows y0..y1, less the corners cut.
struct Field {
  int x0, y0, x1, y1;
  int cut;  // cells cut off each corner along a diagonal, for rounder shapes
  int fewestBlacks;
};

const Field kFields[bolvash::kLevelCount + 1] = {
    {},                     // unused
    {},                     // level 1 fixed
    {5, 6, 8, 8, 0, 0},     // 2
    {4, 5, 9, 8, 0, 1},     // 3
    {4, 4, 8, 9, 1, 1},     // 4
    {},                     // level 5 fixed
    {3, 4, 10, 8, 0, 2},    // 6
    {4, 3, 9, 10, 1, 2},    // 7
    {3, 3, 10, 9, 2, 2},    // 8
    {2, 5, 11, 8, 0, 2},    // 9
    {3, 3, 10, 10, 1, 3},   // 10
    {2, 3, 11, 9, 2, 3},    // 11
    {4, 2, 9, 11, 0, 3},    // 12
    {2, 2, 11, 10, 3, 3},   // 13
    {3, 2, 10, 11, 2, 3},   // 14
    {2, 3, 11, 10, 1, 4},   // 15
    {1, 3, 12, 9, 3, 4},    // 16
    {1, 6, 12, 9, 0, 2},    // 17: all twelve columns of rows 6 to 9
    {4, 2, 9, 12, 0, 3},    // 18: eleven rows, 2 to 12
    {1, 2, 12, 11, 3, 5},   // 19
    {1, 1, 12, 12, 4, 6},   // 20
};

bool InField(const Field& f, int x, int y) {
  if (x < f.x0 || x > f.x1 || y < f.y0 || y > f.y1) return false;
  const int dx = std::min(x - f.x0, f.x1 - x), dy = std::min(y - f.y0, f.y1 - y);
  return dx + dy >= f.cut;
}

std::string Text(const Board& board) {
  std::string text;
  for (std::int16_t code : board) text += code == kBlack ? ' ' : static_cast<char>('0' + code);
  return text;
}

int Blacks(const Board& board) { return static_cast<int>(std::count(board.begin(), board.end(), kBlack)); }

bool Replays(Board board, const std::vector<Swap>& swaps) {
  for (const Swap& s : swaps) {
    Marks before;
    if (bolvash::FindLines(board, before) != 0) return false;
    if (!bolvash::ApplySwap(board, s)) return false;
  }
  return !bolvash::HasColour(board);
}

struct Built {
  Board board;
  std::vector<Swap> swaps;  // forward order
};

// One backward build of a field; tries lines at random until the field is full or stuck.
Built BuildOnce(const Field& f, std::mt19937& rng) {
  Board board{};
  board.fill(kWall);
  std::vector<int> cells;
  for (int y = 1; y < kBoardSize - 1; ++y)
    for (int x = 1; x < kBoardSize - 1; ++x)
      if (InField(f, x, y)) {
        board[At(x, y)] = kBlack;
        cells.push_back(static_cast<int>(At(x, y)));
      }
  std::vector<Swap> backwards;
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  for (int attempt = 0; attempt < 6000 && Blacks(board) > 0; ++attempt) {
    const int start = cells[static_cast<std::size_t>(pick(static_cast<int>(cells.size())))];
    const int sx = start % kBoardSize, sy = start / kBoardSize;
    const int shape = pick(20);
    const int length = shape < 14 ? 3 : (shape < 17 ? 4 : 5);
    const bool across = pick(2) == 0;
    std::vector<std::size_t> line;
    for (int i = 0; i < length; ++i) line.push_back(across ? At(sx + i, sy) : At(sx, sy + i));
    if (shape >= 19) {  // an L: a second arm of two from the line's end
      const int ex = across ? sx + length - 1 : sx, ey = across ? sy : sy + length - 1;
      const int way = pick(2) == 0 ? 1 : -1;
      for (int i = 1; i <= 2; ++i) line.push_back(across ? At(ex, ey + way * i) : At(ex + way * i, ey));
    }
    bool free = true;
    for (std::size_t cell : line) free = free && cell < board.size() && board[cell] == kBlack;
    if (!free) continue;
    const auto colour = static_cast<std::int16_t>(pick(4) + 1);
    Board laid = board;
    for (std::size_t cell : line) laid[cell] = colour;
    Marks marked;
    bolvash::FindLines(laid, marked);
    bool exact = true;
    for (std::size_t i = 0; i < laid.size(); ++i)
      exact = exact && (marked[i] != 0) == (std::find(line.begin(), line.end(), i) != line.end());
    if (!exact) continue;
    const std::size_t p = line[static_cast<std::size_t>(pick(static_cast<int>(line.size())))];
    const int px = static_cast<int>(p) % kBoardSize, py = static_cast<int>(p) / kBoardSize;
    std::vector<std::size_t> partners;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const std::size_t q = At(px + dx, py + dy);
      if (IsColour(laid[q]) && laid[q] != colour) partners.push_back(q);
    }
    if (partners.empty() || pick(4) == 0)
      for (int cell : cells)
        if (laid[static_cast<std::size_t>(cell)] == kBlack) partners.push_back(static_cast<std::size_t>(cell));
    if (partners.empty()) continue;
    const std::size_t q = partners[static_cast<std::size_t>(pick(static_cast<int>(partners.size())))];
    Board before = laid;
    std::swap(before[p], before[q]);
    if (bolvash::FindLines(before, marked) != 0) continue;
    const Swap forward{static_cast<int>(q) % kBoardSize, static_cast<int>(q) / kBoardSize, px, py};
    Board check = before;
    if (!bolvash::ApplySwap(check, forward) || check != board) continue;
    board = before;
    backwards.push_back(forward);
  }
  return {board, {backwards.rbegin(), backwards.rend()}};
}

Built BuildLevel(const Field& f, std::mt19937& rng) {
  Built best = BuildOnce(f, rng);
  for (int round = 0; round < 80 && Blacks(best.board) > f.fewestBlacks; ++round) {
    Built next = BuildOnce(f, rng);
    if (Blacks(next.board) < Blacks(best.board)) best = next;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bolvash_levels <out folder>\n";
    return 2;
  }
  std::mt19937 rng(20111107u);
  std::ofstream levels(std::string(argv[1]) + "/levels.inc");
  std::ofstream solutions(std::string(argv[1]) + "/solutions.inc");
  levels << "// Made by tools/bolvash_levels: the twenty Bolvash levels, rows 0 to 13.\n";
  solutions << "// Made by tools/bolvash_levels: per level, swaps (selected x, y; clicked x, y) that clear it.\n";
  for (int level = 1; level <= bolvash::kLevelCount; ++level) {
    Built built;
    if (level == 1 || level == 5) {
      built.board = bolvash::ParseLevel(FixedLevel(level));
      built.swaps = FixedSolution(level);
    } else {
      built = BuildLevel(kFields[level], rng);
    }
    if (!Replays(built.board, built.swaps)) {
      std::cerr << "level " << level << " does not replay\n";
      return 1;
    }
    levels << "    \"" << Text(built.board) << "\",\n";
    solutions << "    {";
    for (const Swap& s : built.swaps) solutions << "{" << s.x1 << ", " << s.y1 << ", " << s.x2 << ", " << s.y2 << "}, ";
    solutions << "},\n";
    std::cerr << "level " << level << ": " << built.swaps.size() << " swaps, " << Blacks(built.board) << " black\n";
  }
  return 0;
}
