#include "engine/chess/movegen.h"

#include "engine/chess/attacks.h"

namespace chess {
namespace {

constexpr Bitboard kRank1 = 0xFFull, kRank8 = 0xFFull << 56;
constexpr Bitboard kRank3 = 0xFFull << 16, kRank6 = 0xFFull << 40;
constexpr Bitboard kFileA = 0x0101010101010101ull, kFileH = kFileA << 7;

void AddPromotions(MoveList& list, int from, int to, bool capture, bool all) {
  const int base = capture ? kPromotionCapture : kPromotion;
  list.Add(MakeMove(from, to, base + 3));
  if (!all) return;
  for (int i = 0; i < 3; ++i) list.Add(MakeMove(from, to, base + i));
}

void AddTargets(MoveList& list, int from, Bitboard targets, Bitboard enemies) {
  while (targets) {
    const int to = PopLsb(targets);
    list.Add(MakeMove(from, to, (enemies & Bit(to)) ? kCapture : kQuiet));
  }
}

template <bool kNoisyOnly>
void Generate(const Position& pos, MoveList& list) {
  const int us = pos.SideToMove(), them = us ^ 1;
  const Bitboard own = pos.Occupied(us);
  // The king is never a target: a position where it could be taken is already lost.
  const Bitboard enemies = pos.Occupied(them) & ~pos.Pieces(them, kKing);
  const Bitboard occupied = pos.Occupied();
  const Bitboard empty = ~occupied;
  const Bitboard targets = kNoisyOnly ? enemies : (~own & ~pos.Pieces(them, kKing));

  // Pawns.
  const Bitboard pawns = pos.Pieces(us, kPawn);
  const int forward = us == kWhite ? 8 : -8;
  const Bitboard lastRank = us == kWhite ? kRank8 : kRank1;
  auto shift = [us](Bitboard b) { return us == kWhite ? b << 8 : b >> 8; };
  Bitboard single = shift(pawns) & empty;
  Bitboard promotions = single & lastRank;
  while (promotions) {
    const int to = PopLsb(promotions);
    AddPromotions(list, to - forward, to, false, !kNoisyOnly);
  }
  if (!kNoisyOnly) {
    Bitboard pushes = single & ~lastRank;
    Bitboard doubles = shift(single & (us == kWhite ? kRank3 : kRank6)) & empty;
    while (pushes) {
      const int to = PopLsb(pushes);
      list.Add(MakeMove(to - forward, to, kQuiet));
    }
    while (doubles) {
      const int to = PopLsb(doubles);
      list.Add(MakeMove(to - 2 * forward, to, kDoublePush));
    }
  }
  const Bitboard leftCaptures = us == kWhite ? (pawns & ~kFileA) << 7 : (pawns & ~kFileA) >> 9;
  const Bitboard rightCaptures = us == kWhite ? (pawns & ~kFileH) << 9 : (pawns & ~kFileH) >> 7;
  const int leftStep = us == kWhite ? 7 : -9, rightStep = us == kWhite ? 9 : -7;
  for (int side = 0; side < 2; ++side) {
    Bitboard caps = (side ? rightCaptures : leftCaptures) & enemies;
    const int step = side ? rightStep : leftStep;
    while (caps) {
      const int to = PopLsb(caps);
      if (Bit(to) & lastRank) AddPromotions(list, to - step, to, true, !kNoisyOnly);
      else list.Add(MakeMove(to - step, to, kCapture));
    }
  }
  if (pos.EnPassant() != kNoSquare) {
    const int ep = pos.EnPassant();
    Bitboard attackers = gAttacks.pawn[them][ep] & pawns;
    while (attackers) list.Add(MakeMove(PopLsb(attackers), ep, kEnPassant));
  }

  // Pieces.
  for (int type = kKnight; type <= kKing; ++type) {
    Bitboard pieces = pos.Pieces(us, type);
    while (pieces) {
      const int from = PopLsb(pieces);
      Bitboard attacks;
      switch (type) {
        case kKnight: attacks = gAttacks.knight[from]; break;
        case kBishop: attacks = BishopAttacks(from, occupied); break;
        case kRook: attacks = RookAttacks(from, occupied); break;
        case kQueen: attacks = QueenAttacks(from, occupied); break;
        default: attacks = gAttacks.king[from]; break;
      }
      AddTargets(list, from, attacks & targets, enemies);
    }
  }

  // Castling: the king stands on its home square, the path is empty and not attacked.
  if (!kNoisyOnly && pos.Castling()) {
    const int home = us == kWhite ? 4 : 60;
    const int kingSide = us == kWhite ? kWhiteKingSide : kBlackKingSide;
    const int queenSide = us == kWhite ? kWhiteQueenSide : kBlackQueenSide;
    if ((pos.Castling() & (kingSide | queenSide)) && !pos.SquareAttacked(home, them)) {
      if ((pos.Castling() & kingSide) && !(occupied & (Bit(home + 1) | Bit(home + 2))) &&
          !pos.SquareAttacked(home + 1, them) && !pos.SquareAttacked(home + 2, them))
        list.Add(MakeMove(home, home + 2, kCastleKing));
      if ((pos.Castling() & queenSide) &&
          !(occupied & (Bit(home - 1) | Bit(home - 2) | Bit(home - 3))) &&
          !pos.SquareAttacked(home - 1, them) && !pos.SquareAttacked(home - 2, them))
        list.Add(MakeMove(home, home - 2, kCastleQueen));
    }
  }
}

}  // namespace

void GeneratePseudoLegal(const Position& pos, MoveList& list) { Generate<false>(pos, list); }
void GenerateNoisy(const Position& pos, MoveList& list) { Generate<true>(pos, list); }

bool IsLegalAfterPlaying(Position& pos, Move move) {
  const int us = pos.SideToMove();
  pos.MakeMove(move);
  const bool legal = !pos.KingAttacked(us);
  pos.UnmakeMove();
  return legal;
}

void GenerateLegal(Position& pos, MoveList& list) {
  MoveList pseudo;
  GeneratePseudoLegal(pos, pseudo);
  list.size = 0;
  for (Move m : pseudo)
    if (IsLegalAfterPlaying(pos, m)) list.Add(m);
}

std::uint64_t Perft(Position& pos, int depth) {
  if (depth <= 0) return 1;
  MoveList moves;
  GeneratePseudoLegal(pos, moves);
  const int us = pos.SideToMove();
  std::uint64_t nodes = 0;
  for (Move m : moves) {
    pos.MakeMove(m);
    if (!pos.KingAttacked(us)) nodes += depth == 1 ? 1 : Perft(pos, depth - 1);
    pos.UnmakeMove();
  }
  return nodes;
}

namespace {

struct YieldingPerft {
  void (*yield)();
  std::uint64_t sinceYield = 0;

  std::uint64_t Count(Position& pos, int depth) {
    if (depth <= 2) {
      const std::uint64_t nodes = Perft(pos, depth);
      sinceYield += nodes;
      if (sinceYield >= (1u << 15)) {
        sinceYield = 0;
        yield();
      }
      return nodes;
    }
    MoveList moves;
    GeneratePseudoLegal(pos, moves);
    const int us = pos.SideToMove();
    std::uint64_t nodes = 0;
    for (Move m : moves) {
      pos.MakeMove(m);
      if (!pos.KingAttacked(us)) nodes += Count(pos, depth - 1);
      pos.UnmakeMove();
    }
    return nodes;
  }
};

}  // namespace

std::uint64_t Perft(Position& pos, int depth, void (*yield)()) {
  if (!yield) return Perft(pos, depth);
  return YieldingPerft{yield}.Count(pos, depth);
}

}  // namespace chess
