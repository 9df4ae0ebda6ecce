#pragma once
// The Silbrak grid: 11 points in five columns, the left tip 0, three columns of three (1 to 3,
// 4 to 6, 7 to 9, top to bottom) and the right tip 10. One white piece moves to any linked
// empty point; three black pieces only rightwards or within their column. White wins by
// getting level with or past the leftmost black piece, or with the 50th move; Black by leaving
// White no empty linked point. There are no captures. Nothing here has side effects.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace silbrak {

inline constexpr int kPoints = 11;
inline constexpr int kMovesWhiteSurvives = 49;  // White wins once more moves than this are made

// The points linked to p: table 0 every neighbour (the white piece's moves), table 1 those to
// the right or in p's own column (the black pieces' moves). Point 10 has none in table 1.
std::span<const int> Links(int table, int point);

// 0 for point 0, 1 for points 1 to 3, 2 for 4 to 6, 3 for 7 to 9, 4 for point 10.
constexpr int Column(int point) { return (point + 2) / 3; }

struct Move {
  int from = 0, to = 0;
  friend bool operator==(const Move&, const Move&) = default;
};

struct Board {
  std::array<std::int8_t, kPoints> points{};  // -1 empty, 0 White, 1 Black

  int whitePoint() const;
  int leftmostBlack() const;  // the lowest-numbered point holding a black piece
  void play(const Move& move);
  friend bool operator==(const Board&, const Board&) = default;
};

// White on point 10, Black on points 0, 1 and 3.
Board StartBoard();

// Every legal move of side, in the order the search tries them: White along its links in
// table order; Black's pieces by increasing point, each along its links.
std::vector<Move> LegalMoves(const Board& board, int side);

bool WhiteGotPast(const Board& board);  // White's column is not right of the leftmost black's
bool WhiteTrapped(const Board& board);  // no point linked to White is empty
// Whether mover has won by its move alone: White by getting past, Black by shutting White in.
bool HasWon(const Board& board, int mover);

// The winner after mover's move, moves counting every move made so far, or -1.
int WinnerAfter(const Board& board, int mover, int moves);

}  // namespace silbrak
