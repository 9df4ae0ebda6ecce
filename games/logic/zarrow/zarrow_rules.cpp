/*
 * Builds, scrambles and plays a board of pipe pieces stored as codes, working on the set of open
 * sides behind each code. GeneratePipes grows a tree from the centre cell, buildBoard saves it as
 * the solution before ScramblePipes turns the pieces, and FloodPipes marks the cells connected to
 * the centre. A press goes through SpinPipe to CheckConnected, which floods again and ends the
 * game when the flood covers the filled cells. reset must write the frame before a path grows or a
 * flood runs, because neighbour lookups rely on it instead of checking bounds.
 */
#include "games/logic/zarrow/zarrow_rules.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zarrow {
namespace {

// The open sides of codes 0 to 14.
constexpr int kSidesOfCode[kPieceCodes] = {
    0,                          // empty
    kUp | kDown,          kLeft | kRight,                                                  // straights
    kDown | kRight,       kUp | kRight,        kUp | kLeft,         kDown | kLeft,          // bends
    kUp | kDown | kRight, kUp | kLeft | kRight, kUp | kDown | kLeft, kDown | kLeft | kRight,  // tees
    kDown,                kUp,                 kLeft,               kRight,                  // ends
};

// The four sides in the order the flood looks at them.
constexpr int kSides[] = {kDown, kUp, kLeft, kRight};

// The generator's two numberings of the directions, from 1: the path's and the parent's.
constexpr int kPathDirections[] = {0, kDown, kUp, kLeft, kRight};
constexpr int kParentDirections[] = {0, kLeft, kUp, kRight, kDown};

int Opposite(int side) {
  switch (side) {
    case kDown: return kUp;
    case kUp: return kDown;
    case kLeft: return kRight;
    default: return kLeft;
  }
}

int RowStep(int side) { return side == kDown ? 1 : side == kUp ? -1 : 0; }
int ColumnStep(int side) { return side == kRight ? 1 : side == kLeft ? -1 : 0; }

// The direction that follows d (1 to 4) by `by`, wrapping from 4 to 1.
int Following(int d, int by) { return (d - 1 + by) % 4 + 1; }

std::string WinCaption(int moves) { return "M " + std::to_string(moves) + " :-)"; }

}  // namespace

int OpenSides(int code) { return code > 0 && code < kPieceCodes ? kSidesOfCode[code] : 0; }

int CodeOfSides(int sides) {
  for (int code = 1; code < kPieceCodes; ++code)
    if (kSidesOfCode[code] == sides) return code;
  return kEmpty;
}

int TurnPipeRight(int code) {
  const int sides = OpenSides(code);
  // Handing the frame's empty set on to CodeOfSides would change its code from 20 to 0.
  if (sides == 0) return code;
  // Up goes to right, right to down, down to left and left to up.
  const int turned = (sides & kUp ? kRight : 0) | (sides & kRight ? kDown : 0) | (sides & kDown ? kLeft : 0) |
                     (sides & kLeft ? kUp : 0);
  // Code 3, open down and right (1 + 8), becomes left and down (4 + 1), which is code 6.
  return CodeOfSides(turned);
}

// Tees are left out because four open sides have no code; a branch turns an end into a straight or
// bend, and those into a tee.
bool Extendable(int code) { return (code >= 1 && code <= 6) || (code >= 11 && code <= 14); }

int ZarrowGame::RandomUpTo(int n) { return std::min(static_cast<int>(random_.rnd() * n + 1), n); }

int ZarrowGame::filledCells() const {
  int filled = 0;
  for (int row = 1; row <= n_; ++row)
    for (int column = 1; column <= n_; ++column) filled += board_[row][column] != kEmpty;
  return filled;
}

void ZarrowGame::reset() {
  moves_ = count_ = scrambleCount_ = 0;
  finished_ = true;
  board_ = solution_ = marks_ = Grid{};
  // The frame is neither empty nor open on any side, so a path cannot grow into it and the flood
  // cannot enter it.
  for (int row = 0; row <= n_ + 1; ++row)
    for (int column = 0; column <= n_ + 1; ++column)
      board_[row][column] = row == 0 || column == 0 || row == n_ + 1 || column == n_ + 1 ? kFrame : kEmpty;
}

// From the cell entered moving along `along`, the path turns towards a free neighbour while it
// finds one and ends with a piece open back the way it came.
void ZarrowGame::growPath(int row, int column, int along) {
  for (;;) {
    const int t = RandomUpTo(4);
    int next = 0;
    // Trying all four directions from a random one finds a free neighbour if there is one; the
    // cell just left already holds a piece, so the path cannot double back.
    for (int i = 0; i < 4 && next == 0; ++i) {
      const int side = kPathDirections[Following(t, i)];
      if (board_[row + RowStep(side)][column + ColumnStep(side)] == kEmpty) next = side;
    }
    if (next == 0) {
      board_[row][column] = CodeOfSides(Opposite(along));
      return;
    }
    board_[row][column] = CodeOfSides(Opposite(along) | next);
    row += RowStep(next);
    column += ColumnStep(next);
    along = next;
  }
}

// An empty cell beside a piece that can take a branch, found by a scan from a random start;
// the scan reads only the board's own rows and columns.
bool ZarrowGame::PickBranchCell(int& row, int& column) {
  // The start, 2 to 10 each way, may lie outside a small board; the first step wraps it into 1 to
  // n before the board is read.
  int r = RandomUpTo(9) + 1, c = RandomUpTo(9) + 1;
  // The limit exceeds n x n (54 steps for the 49 cells of size 7), so false means that no empty
  // cell has an extendable neighbour.
  for (int step = 0; step < 1.1 * n_ * n_; ++step) {
    if (++r > n_) {
      r = 1;
      ++c;
    }
    if (c > n_) c = 1;
    if (board_[r][c] != kEmpty) continue;
    for (int side : kSides) {
      if (Extendable(board_[r + RowStep(side)][c + ColumnStep(side)])) {
        row = r;
        column = c;
        return true;
      }
    }
  }
  return false;
}

void ZarrowGame::GeneratePipes() {
  const int start = startCell();
  const int first = kPathDirections[RandomUpTo(4)];
  board_[start][start] = CodeOfSides(first);
  growPath(start + RowStep(first), start + ColumnStep(first), first);

  int row = 0, column = 0;
  while (PickBranchCell(row, column)) {
    const int t = RandomUpTo(4);
    int towardsParent = 0;
    for (int i = 1; i <= 5 && towardsParent == 0; ++i) {
      const int side = kParentDirections[Following(t, i)];
      if (Extendable(board_[row + RowStep(side)][column + ColumnStep(side)])) towardsParent = side;
    }
    if (towardsParent == 0) return;
    int& parent = board_[row + RowStep(towardsParent)][column + ColumnStep(towardsParent)];
    // The parent opens towards the new cell: an end open left with the cell below it becomes 4 +
    // 1, code 6.
    parent = CodeOfSides(OpenSides(parent) | Opposite(towardsParent));
    growPath(row, column, Opposite(towardsParent));
  }
}

void ZarrowGame::ScramblePipes() {
  for (int row = 1; row <= n_; ++row) {
    for (int column = 1; column <= n_; ++column) {
      int& code = board_[row][column];
      // The loop makes k - 1 turns: 0 or 1 for a straight, which looks the same after two, and 0
      // to 3 for bends, tees and ends.
      const int k = code < 3 ? RandomUpTo(2) : RandomUpTo(4);
      for (int turn = 1; turn < k; ++turn) {
        code = TurnPipeRight(TurnPipeRight(TurnPipeRight(code)));
        ++scrambleCount_;
      }
    }
  }
}

// A breadth-first search in which visited cells stay in the queue, so count_ is both the number
// reached and the index of the next cell to visit.
int ZarrowGame::FloodPipes() {
  marks_ = Grid{};
  Grid queued{};
  const int start = startCell();
  std::vector<std::pair<int, int>> queue{{start, start}};
  queued[start][start] = 1;
  count_ = 0;
  while (count_ < static_cast<int>(queue.size())) {
    // Copied, not referenced, because emplace_back below may move the queue's storage.
    const auto [row, column] = queue[count_];
    marks_[row][column] = 1;
    ++count_;
    // With no turns counted only the centre is marked, so an unscrambled board does not pass for a
    // won one.
    if (scrambleCount_ == 0) continue;
    const int sides = OpenSides(board_[row][column]);
    for (int side : kSides) {
      if (!(sides & side)) continue;
      const int r = row + RowStep(side), c = column + ColumnStep(side);
      // Water passes only where both pieces open on their shared edge; queued stops a cell with
      // two routes to it from being counted twice.
      if (marks_[r][c] || queued[r][c] || !(OpenSides(board_[r][c]) & Opposite(side))) continue;
      queued[r][c] = 1;
      queue.emplace_back(r, c);
    }
  }
  return count_;
}

// Boards that keep an empty cell can never be won, so they are built again; a scramble that
// turned nothing leaves the flood shut, so it is drawn again, and at last one end is turned.
void ZarrowGame::buildBoard() {
  for (int attempt = 1; attempt <= kBoardAttempts; ++attempt) {
    reset();
    GeneratePipes();
    if (filledCells() == n_ * n_) break;
  }
  // Saved before the scramble, since each retry starts from it and ShowPipeSolution restores it.
  solution_ = board_;
  for (int attempt = 1; attempt <= kScrambleAttempts && scrambleCount_ == 0; ++attempt) {
    board_ = solution_;
    ScramblePipes();
  }
  if (scrambleCount_ == 0) {
    // Cells are numbered along the rows from 0: at size 7, cell 9 is row 2, column 3. An end has
    // one opening, so a single turn breaks its joint.
    for (int cell = 0; cell < n_ * n_ && scrambleCount_ == 0; ++cell) {
      int& code = board_[cell / n_ + 1][cell % n_ + 1];
      if (code >= 11) {
        code = TurnPipeRight(code);
        scrambleCount_ = 1;
      }
    }
  }
  FloodPipes();
  finished_ = false;
}

// The target is the number of cells holding a piece, so an empty cell does not block a win. No
// effects means not won yet, which SpinPipe relies on to choose the click.
Effects ZarrowGame::CheckConnected() {
  if (FloodPipes() != filledCells()) return {};
  boardEnabled_ = false;
  finished_ = true;
  return {shell::CaptionEffect(WinCaption(moves_)), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

Effects ZarrowGame::startPlay() {
  solutionEnabled_ = true;
  boardEnabled_ = true;
  Effects effects{shell::CaptionEffect("")};
  // Checked after boardEnabled_ is set, because a board that is already connected must switch it
  // off again.
  const Effects check = CheckConnected();
  effects.insert(effects.end(), check.begin(), check.end());
  return effects;
}

Effects ZarrowGame::newGame() {
  solutionEnabled_ = false;
  reset();
  buildBoard();
  optionsEnabled_ = true;
  return startPlay();
}

Effects ZarrowGame::setSize(int n) {
  if (n < kMinSize || n > kMaxSize) return {};
  n_ = n;
  return newGame();
}

Effects ZarrowGame::layOut(const Grid& board, const Grid& solution, int scrambleCount) {
  reset();
  // Only the playing cells of the current size are copied, so the frame from reset stays whatever
  // the caller's grids hold there.
  for (int row = 1; row <= n_; ++row)
    for (int column = 1; column <= n_; ++column) {
      board_[row][column] = board[row][column];
      solution_[row][column] = solution[row][column];
    }
  scrambleCount_ = scrambleCount;
  finished_ = false;
  optionsEnabled_ = true;
  return startPlay();
}

Effects ZarrowGame::SpinPipe(int row, int column, int button) {
  if (finished_ || (button != kLeftButton && button != kRightButton)) return {};
  if (row < 1 || row > n_ || column < 1 || column > n_ || board_[row][column] == kEmpty) return {};
  // The options stay shut from the first turn until newGame or layOut opens them again.
  optionsEnabled_ = false;
  ++moves_;
  int& code = board_[row][column];
  // A left press is made of three clockwise turns but still counts as one move.
  for (int turn = 0; turn < (button == kRightButton ? 1 : 3); ++turn) code = TurnPipeRight(code);
  Effects effects = CheckConnected();
  if (effects.empty()) effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  return effects;
}

Effects ZarrowGame::ShowPipeSolution() {
  if (!solutionEnabled_) return {};
  for (int row = 1; row <= n_; ++row)
    for (int column = 1; column <= n_; ++column) {
      board_[row][column] = solution_[row][column];
      marks_[row][column] = 1;
    }
  count_ = n_ * n_;
  boardEnabled_ = false;
  finished_ = true;
  return {shell::CaptionEffect("Solution")};
}

}  // namespace zarrow
