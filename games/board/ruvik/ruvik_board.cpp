/*
 * Holds the board's set-up, its text forms and a few whole-board queries. Letters and values are
 * paired through two tables in the same order, which both writing and reading a position use. The
 * engine keeps PositionText's result after each recorded move, so equal piece placements must give
 * equal text.
 */
#include "games/board/ruvik/ruvik_board.h"

#include <cstdlib>

namespace ruvik {
namespace {

constexpr const char* kLetters = "pnbrqk";
constexpr std::array<Value, 6> kKinds{kPawn, kKnight, kBishop, kRook, kQueen, kKing};

char LetterOf(Value v) {
  for (std::size_t k = 0; k < kKinds.size(); ++k) {
    if (v == kKinds[k]) return kLetters[k];
    if (v == -kKinds[k]) return static_cast<char>(kLetters[k] - 'a' + 'A');
  }
  // Whatever is no piece, the frame value included, is written as empty.
  return '0';
}

std::optional<Value> ValueOf(char c) {
  if (c == '0' || c == '.') return Value{0};
  for (std::size_t k = 0; k < kKinds.size(); ++k) {
    if (c == kLetters[k]) return kKinds[k];
    if (c == kLetters[k] - 'a' + 'A') return static_cast<Value>(-kKinds[k]);
  }
  return std::nullopt;
}

}  // namespace

std::string Move::text() const {
  std::string t;
  for (int d : {fx, fy, tx, ty}) t += static_cast<char>('0' + d);
  return t;
}

// Digits 0 and 9 pass so that castling codes can be read; whether a plain move lies on the board
// is left to the caller.
std::optional<Move> ParseMove(const std::string& text) {
  if (text.size() != 4) return std::nullopt;
  int d[4];
  for (int i = 0; i < 4; ++i) {
    if (text[static_cast<std::size_t>(i)] < '0' || text[static_cast<std::size_t>(i)] > '9') return std::nullopt;
    d[i] = text[static_cast<std::size_t>(i)] - '0';
  }
  return Move{d[0], d[1], d[2], d[3]};
}

ChessBoard::ChessBoard() {
  // All 144 cells become frame first, then the inner 64 are cleared, leaving the border in place.
  cells_.fill(kFrame);
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) set(x, y, 0);
}

ChessBoard StartBoard(bool userWhite) {
  ChessBoard board;
  std::array<Value, 8> backRank{kRook, kKnight, kBishop, kQueen, kKing, kBishop, kKnight, kRook};
  // The swap comes before the loop because both sides' back ranks are read from this one array.
  if (!userWhite) std::swap(backRank[3], backRank[4]);
  for (int x = 1; x <= 8; ++x) {
    const Value piece = backRank[static_cast<std::size_t>(x - 1)];
    board.set(x, 1, static_cast<Value>(-piece));
    board.set(x, 2, -kPawn);
    board.set(x, 7, kPawn);
    board.set(x, 8, piece);
  }
  return board;
}

std::string PositionText(const ChessBoard& board) {
  std::string text;
  text.reserve(64);
  for (int y = 8; y >= 1; --y)
    for (int x = 1; x <= 8; ++x) text += LetterOf(board.at(x, y));
  return text;
}

std::optional<ChessBoard> BoardFromText(const std::string& text) {
  ChessBoard board;
  int square = 0;
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    const std::optional<Value> v = ValueOf(c);
    // Checking the count before writing stops a 65th piece from landing on row 0 of the frame.
    if (!v || square >= 64) return std::nullopt;
    // Text runs from row 8 downwards: square 0 is column 1, row 8, and square 10 is column 3, row
    // 7.
    board.set(square % 8 + 1, 8 - square / 8, *v);
    ++square;
  }
  if (square != 64) return std::nullopt;
  return board;
}

int MaterialSum(const ChessBoard& board) {
  int sum = 0;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) sum += board.at(x, y);
  return sum;
}

std::optional<std::pair<int, int>> FindKingSquare(const ChessBoard& board, Side side) {
  const Value king = side == Side::User ? static_cast<Value>(-kKing) : kKing;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y)
      if (board.at(x, y) == king) return std::pair{x, y};
  return std::nullopt;
}

}  // namespace ruvik
