#pragma once
// The Ruvik Chess engine's board, always seen from the user's side: the user's pieces are
// negative and start on rows 1 and 2, the computer's are positive and start on rows 7 and 8.
// Columns and rows 1..8 are the playing squares; a frame two cells wide holds 2, a value no
// piece has, so that slides stop there and a knight's jump from the edge reads the frame.
// When the user plays Black the board is mirrored: column c is file 9 - c, row r rank 9 - r.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace ruvik {

using Value = std::int16_t;

// A piece's value is its worth; the computer's are positive, the user's negative, 0 empty.
inline constexpr Value kFrame = 2;
inline constexpr Value kPawn = 8;
inline constexpr Value kKnight = 33;
inline constexpr Value kBishop = 35;
inline constexpr Value kRook = 55;
inline constexpr Value kQueen = 99;
inline constexpr Value kKing = 10000;

enum class Side { User, Computer };
constexpr Side Other(Side s) { return s == Side::User ? Side::Computer : Side::User; }
constexpr bool Owns(Side s, Value v) { return s == Side::User ? v < 0 : (v > 0 && v != kFrame); }

// A move from (fx, fy) to (tx, ty), column then row. A castling travels as its code: column
// 0 (the user) or 9 (the computer) in both squares, and the code's second digit as both rows.
struct Move {
  int fx = 0, fy = 0, tx = 0, ty = 0;
  bool isCastling() const { return fx == 0 || fx == 9; }
  std::string text() const;  // four digits, "5254"
  friend bool operator==(const Move&, const Move&) = default;
};
// Four digits, each a column or row; nothing for any other text.
std::optional<Move> ParseMove(const std::string& text);

class ChessBoard {
 public:
  ChessBoard();  // the frame around empty squares

  static constexpr bool OnBoard(int x, int y) { return x >= 1 && x <= 8 && y >= 1 && y <= 8; }
  // x and y from -1 to 10: the playing squares and the frame.
  Value at(int x, int y) const { return cells_[Index(x, y)]; }
  void set(int x, int y, Value v) { cells_[Index(x, y)] = v; }

  friend bool operator==(const ChessBoard&, const ChessBoard&) = default;

 private:
  static constexpr int Index(int x, int y) { return (x + 1) * 12 + (y + 1); }
  std::array<Value, 144> cells_;
};

// The start position: row 1 the user's rook, knight, bishop, queen, king, bishop, knight,
// rook, row 2 its pawns, rows 7 and 8 the computer's the same; with the user as Black the two
// kings and the two queens change places (kings on column 4).
ChessBoard StartBoard(bool userWhite);

// The kings' home column: 5 when the user plays White, 4 when Black.
constexpr int KingColumn(bool userWhite) { return userWhite ? 5 : 4; }

// 64 characters, rows 8 down to 1, columns 1 to 8: "0" empty, "pnbrqk" the computer's pieces,
// "PNBRQK" the user's. Reading also takes "." for empty and skips blanks and line breaks.
std::string PositionText(const ChessBoard& board);
std::optional<ChessBoard> BoardFromText(const std::string& text);

// The sum of every playing square; while both kings stand they cancel.
int MaterialSum(const ChessBoard& board);

// Where a side's king stands; nothing when it was taken.
std::optional<std::pair<int, int>> FindKingSquare(const ChessBoard& board, Side side);

}  // namespace ruvik
