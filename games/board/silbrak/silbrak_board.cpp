/*
 * Holds the links between the 11 points and the rules built on them. LegalMoves and WhiteTrapped
 * both look through Links, so a changed row alters the possible moves and the test for Black's win
 * together. WinnerAfter expects the mover's piece to be on its new point already.
 */
#include "games/board/silbrak/silbrak_board.h"

namespace silbrak {
namespace {

constexpr int kEmpty = -1, kWhite = 0, kBlack = 1;

struct Links2 {
  std::vector<int> white, black;
};

// Row p holds the links of point p. Point 4 gives White 1, 5 and 7 but Black just 5 and 7, as 1
// lies to the left.
const std::array<Links2, kPoints>& Table() {
  static const std::array<Links2, kPoints> table{{
      {{1, 2, 3}, {1, 2, 3}},
      {{0, 2, 4, 5}, {2, 4, 5}},
      {{0, 1, 3, 5}, {1, 3, 5}},
      {{0, 2, 5, 6}, {2, 5, 6}},
      {{1, 5, 7}, {5, 7}},
      {{1, 2, 3, 4, 6, 7, 8, 9}, {4, 6, 7, 8, 9}},
      {{3, 5, 9}, {5, 9}},
      {{4, 5, 8, 10}, {8, 10}},
      {{5, 7, 9, 10}, {7, 9, 10}},
      {{5, 6, 8, 10}, {8, 10}},
      {{7, 8, 9}, {}},
  }};
  return table;
}

}  // namespace

std::span<const int> Links(int table, int point) {
  if (point < 0 || point >= kPoints) return {};
  const Links2& links = Table()[point];
  return table == 0 ? std::span<const int>(links.white) : std::span<const int>(links.black);
}

int Board::whitePoint() const {
  for (int p = 0; p < kPoints; ++p)
    if (points[p] == kWhite) return p;
  return -1;
}

int Board::leftmostBlack() const {
  for (int p = 0; p < kPoints; ++p)
    if (points[p] == kBlack) return p;
  return -1;
}

void Board::play(const Move& move) {
  // Nothing is checked here. Playing the move with from and to swapped takes it back, which the
  // search relies on.
  points[move.to] = points[move.from];
  points[move.from] = kEmpty;
}

Board StartBoard() {
  Board board;
  board.points.fill(kEmpty);
  board.points[10] = kWhite;
  board.points[0] = board.points[1] = board.points[3] = kBlack;
  return board;
}

std::vector<Move> LegalMoves(const Board& board, int side) {
  std::vector<Move> moves;
  for (int from = 0; from < kPoints; ++from) {
    if (board.points[from] != side) continue;
    for (int to : Links(side, from))
      if (board.points[to] == kEmpty) moves.push_back({from, to});
  }
  return moves;
}

bool WhiteGotPast(const Board& board) {
  const int black = board.leftmostBlack();
  // Points are numbered column by column, so the lowest black point is also in the leftmost black
  // column. White on 6 and Black on 4 share column 2, and White has won.
  return black < 0 || Column(board.whitePoint()) <= Column(black);
}

bool WhiteTrapped(const Board& board) {
  for (int to : Links(0, board.whitePoint()))
    if (board.points[to] == kEmpty) return false;
  return true;
}

bool HasWon(const Board& board, int mover) { return mover == kWhite ? WhiteGotPast(board) : WhiteTrapped(board); }

int WinnerAfter(const Board& board, int mover, int moves) {
  // The move is judged before the count, so Black still wins by shutting White in on move 50.
  if (HasWon(board, mover)) return mover;
  if (moves > kMovesWhiteSurvives) return kWhite;
  return -1;
}

}  // namespace silbrak
