#include "engine/chess/exchange.h"

#include "engine/chess/attacks.h"

#include <algorithm>

namespace chess {
namespace {

// The king counts as priceless, so that it takes last and only an undefended piece.
constexpr int kExchangeValue[6] = {100, 320, 330, 500, 950, 20000};

}  // namespace

int StaticExchange(const Position& pos, Move move) {
  const int from = FromOf(move), to = ToOf(move);
  int gain[32];
  int depth = 0;
  Bitboard occupied = pos.Occupied() ^ Bit(from);
  if (KindOf(move) == kEnPassant) {
    gain[0] = kExchangeValue[kPawn];
    occupied ^= Bit(pos.SideToMove() == kWhite ? to - 8 : to + 8);
  } else {
    gain[0] = pos.PieceOn(to) == kNoPiece ? 0 : kExchangeValue[TypeOf(pos.PieceOn(to))];
  }
  int onSquare = TypeOf(pos.PieceOn(from));  // the piece that would be taken next
  const Bitboard diagonal = pos.Pieces(kWhite, kBishop) | pos.Pieces(kBlack, kBishop) |
                            pos.Pieces(kWhite, kQueen) | pos.Pieces(kBlack, kQueen);
  const Bitboard straight = pos.Pieces(kWhite, kRook) | pos.Pieces(kBlack, kRook) |
                            pos.Pieces(kWhite, kQueen) | pos.Pieces(kBlack, kQueen);
  Bitboard attackers = (pos.AttackersOf(to, kWhite, occupied) |
                        pos.AttackersOf(to, kBlack, occupied)) & occupied;
  int side = pos.SideToMove() ^ 1;
  while (depth < 31) {
    Bitboard mine = attackers & pos.Occupied(side);
    if (!mine) break;
    int type = kPawn;
    while (!(mine & pos.Pieces(side, type))) ++type;
    ++depth;
    gain[depth] = kExchangeValue[onSquare] - gain[depth - 1];
    occupied ^= Bit(Lsb(mine & pos.Pieces(side, type)));
    // Pieces behind the one that took now see the square.
    attackers |= (BishopAttacks(to, occupied) & diagonal) | (RookAttacks(to, occupied) & straight);
    attackers &= occupied;
    onSquare = type;
    side ^= 1;
  }
  // Each side takes back only when that does not leave it worse off than stopping.
  for (; depth > 0; --depth) gain[depth - 1] = -std::max(-gain[depth - 1], gain[depth]);
  return gain[0];
}

}  // namespace chess
