#pragma once
// Board vocabulary of the engine: squares a1 = 0 .. h8 = 63, pieces as colour * 6 + kind,
// and moves packed into 16 bits (from, to and a four-bit kind).
#include <bit>
#include <cstdint>

namespace chess {

using Bitboard = std::uint64_t;
using Move = std::uint16_t;

enum Color : int { kWhite = 0, kBlack = 1 };
enum PieceType : int { kPawn = 0, kKnight, kBishop, kRook, kQueen, kKing };

constexpr int kNoPiece = 12;
constexpr int kNoSquare = 64;

constexpr int MakePiece(int color, int type) { return color * 6 + type; }
constexpr int ColorOf(int piece) { return piece / 6; }
constexpr int TypeOf(int piece) { return piece % 6; }

constexpr int FileOf(int square) { return square & 7; }
constexpr int RankOf(int square) { return square >> 3; }
constexpr int MakeSquare(int file, int rank) { return rank * 8 + file; }
constexpr Bitboard Bit(int square) { return Bitboard{1} << square; }
constexpr Bitboard kFileA = 0x0101010101010101ull;

inline int Lsb(Bitboard b) { return std::countr_zero(b); }
inline int Msb(Bitboard b) { return 63 - std::countl_zero(b); }
inline int PopCount(Bitboard b) { return std::popcount(b); }
inline int PopLsb(Bitboard& b) {
  const int square = Lsb(b);
  b &= b - 1;
  return square;
}

enum CastlingRight : int {
  kWhiteKingSide = 1,
  kWhiteQueenSide = 2,
  kBlackKingSide = 4,
  kBlackQueenSide = 8,
};

// Move kinds in the top four bits.
enum MoveKind : int {
  kQuiet = 0,
  kDoublePush = 1,
  kCastleKing = 2,
  kCastleQueen = 3,
  kCapture = 4,
  kEnPassant = 5,
  kPromotion = 8,         // + 0..3 for knight, bishop, rook, queen
  kPromotionCapture = 12  // + 0..3 likewise
};

constexpr Move kNoMove = 0;

constexpr Move MakeMove(int from, int to, int kind) {
  return static_cast<Move>(from | (to << 6) | (kind << 12));
}
constexpr int FromOf(Move m) { return m & 63; }
constexpr int ToOf(Move m) { return (m >> 6) & 63; }
constexpr int KindOf(Move m) { return m >> 12; }
constexpr bool IsCapture(Move m) { return (KindOf(m) & 4) != 0; }
constexpr bool IsPromotion(Move m) { return (KindOf(m) & 8) != 0; }
constexpr bool IsCastling(Move m) { return KindOf(m) == kCastleKing || KindOf(m) == kCastleQueen; }
// The piece kind a promotion makes (knight .. queen).
constexpr int PromotionType(Move m) { return kKnight + (KindOf(m) & 3); }

}  // namespace chess
