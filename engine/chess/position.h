#pragma once
// A chess position with its move history: bitboards for speed, a square table for look-ups,
// and an undo stack so that the search plays moves and takes them back in place.
#include "engine/chess/types.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace chess {

// What a position is set up from: a piece (or kNoPiece) on each square and the game state.
struct Placement {
  std::array<std::uint8_t, 64> squares{};
  int side = kWhite;
  int castling = 0;            // CastlingRight bits
  int enPassant = kNoSquare;   // the square a pawn passed over, or kNoSquare
  int halfmoveClock = 0;
};

class Position {
 public:
  Position();  // the start position

  // Takes the placement when it is a position that can be played from: one king a side,
  // no pawn on the first or last rank, the side not to move not in check. Castling rights
  // whose king or rook stand elsewhere, and an en-passant square that no double push
  // explains, are dropped. False (position unchanged) otherwise.
  bool Setup(const Placement& placement, bool allowOpponentInCheck = false);
  bool SetFromFen(std::string_view fen);
  std::string ToFen() const;
  Placement ToPlacement() const;

  void MakeMove(Move move);
  void UnmakeMove();
  void MakeNullMove();
  void UnmakeNullMove();

  int PieceOn(int square) const { return board_[square]; }
  Bitboard Pieces(int piece) const { return pieces_[piece]; }
  Bitboard Pieces(int color, int type) const { return pieces_[MakePiece(color, type)]; }
  Bitboard Occupied(int color) const { return byColor_[color]; }
  Bitboard Occupied() const { return byColor_[0] | byColor_[1]; }
  int SideToMove() const { return side_; }
  int Castling() const { return castling_; }
  int EnPassant() const { return enPassant_; }
  int HalfmoveClock() const { return halfmove_; }
  std::uint64_t Key() const { return key_; }
  int KingSquare(int color) const { return Lsb(pieces_[MakePiece(color, kKing)]); }

  // Pieces of the colour attacking the square, with the given occupancy.
  Bitboard AttackersOf(int square, int byColor, Bitboard occupied) const;
  bool SquareAttacked(int square, int byColor) const {
    return AttackersOf(square, byColor, Occupied()) != 0;
  }
  bool KingAttacked(int color) const {
    return pieces_[MakePiece(color, kKing)] && SquareAttacked(KingSquare(color), color ^ 1);
  }
  bool InCheck() const { return KingAttacked(side_); }

  // True when the position occurred before with the same side to move, since the last
  // capture or pawn move.
  bool IsRepetition() const;
  int Ply() const { return static_cast<int>(history_.size()); }

 private:
  struct Undo {
    Move move;
    std::uint8_t captured;
    std::uint8_t castling;
    std::uint8_t enPassant;
    std::uint16_t halfmove;
    std::uint64_t key;
  };

  void Put(int piece, int square);
  void Remove(int square);
  void Shift(int from, int to);

  std::array<Bitboard, 12> pieces_{};
  std::array<Bitboard, 2> byColor_{};
  std::array<std::uint8_t, 64> board_{};
  int side_ = kWhite;
  int castling_ = 0;
  int enPassant_ = kNoSquare;
  int halfmove_ = 0;
  std::uint64_t key_ = 0;
  std::vector<Undo> history_;
};

extern const char kStartFen[];

}  // namespace chess
