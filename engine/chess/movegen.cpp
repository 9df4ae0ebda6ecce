/*
 * Generates legal moves directly instead of making each one and testing for check. FindConstraints
 * first works out the checkers, the squares that answer a check and the pin lines; Generate then
 * masks the moves of pawns and pieces with them, while king steps, en passant and castling have
 * tests of their own. One template serves both the full list and the noisy list. The perft
 * functions walk the tree of these moves through MakeMove and UnmakeMove, and so leave the
 * position as they found it.
 */
#include "engine/chess/movegen.h"

#include "engine/chess/attacks.h"

namespace chess {
namespace {

constexpr Bitboard kRank1 = 0xFFull, kRank8 = 0xFFull << 56;
constexpr Bitboard kRank3 = 0xFFull << 16, kRank6 = 0xFFull << 40;
constexpr Bitboard kFileH = kFileA << 7;

// What restricts the moves of the side to move: the squares a non-king move must reach (all
// when not in check; the checker and the squares between when in single check; none when in
// double check), and for each pinned piece the line it may move along.
struct Constraints {
  Bitboard checkers = 0;
  Bitboard evasions = ~0ull;
  Bitboard pinned = 0;
  // Left uninitialised: an entry is valid only for a square whose bit is set in pinned, so test
  // that first.
  Bitboard pinLine[64];
};

// Fills the constraints for the side to move. Without a king the defaults stay, which restrict
// nothing.
void FindConstraints(const Position& pos, Constraints& c) {
  const int us = pos.SideToMove(), them = us ^ 1;
  if (!pos.Pieces(us, kKing)) return;
  const int king = pos.KingSquare(us);
  const Bitboard occupied = pos.Occupied();
  c.checkers = pos.AttackersOf(king, them, occupied);
  if (c.checkers) {
    // One move can't answer two checkers, so only the king may move then. Against a single one,
    // taking it or landing between it and the king will do.
    c.evasions = PopCount(c.checkers) > 1
                     ? 0
                     : c.checkers | gAttacks.between[king][Lsb(c.checkers)];
  }
  const Bitboard queens = pos.Pieces(them, kQueen);
  // Rays from the king on an empty board find each enemy slider lined up with it, whatever stands
  // between; the loop then counts the blockers.
  Bitboard snipers = (RookAttacks(king, 0) & (pos.Pieces(them, kRook) | queens)) |
                     (BishopAttacks(king, 0) & (pos.Pieces(them, kBishop) | queens));
  while (snipers) {
    const int sniper = PopLsb(snipers);
    const Bitboard between = gAttacks.between[king][sniper];
    const Bitboard blockers = between & occupied;
    // blockers & (blockers - 1) clears the lowest bit, so it is zero for exactly one blocker. Only
    // a piece of our own is pinned; an adjacent or unblocked slider leaves blockers empty and is a
    // checker instead.
    if (blockers && !(blockers & (blockers - 1)) && (blockers & pos.Occupied(us))) {
      c.pinned |= blockers;
      // The sniper's square belongs to the line, so that the pinned piece may take it.
      c.pinLine[Lsb(blockers)] = between | Bit(sniper);
    }
  }
}

// The en-passant capture is the one move that takes two pieces off one rank, so it is tried
// on the board's bits: the king must not stand attacked afterwards.
bool EnPassantLegal(const Position& pos, int from, int to) {
  const int us = pos.SideToMove(), them = us ^ 1;
  if (!pos.Pieces(us, kKing)) return true;
  const int captured = us == kWhite ? to - 8 : to + 8;
  // With White's king on a5, pawn on b5, a black pawn on c5 and a rook on h5, taking on c6 clears
  // both b5 and c5 and opens the rank. The pin search sees two blockers there and marks no pin, so
  // only this test finds it.
  const Bitboard occupied = (pos.Occupied() ^ Bit(from) ^ Bit(captured)) | Bit(to);
  const int king = pos.KingSquare(us);
  const Bitboard queens = pos.Pieces(them, kQueen);
  const Bitboard capturedBit = Bit(captured);
  return !(RookAttacks(king, occupied) & (pos.Pieces(them, kRook) | queens)) &&
         !(BishopAttacks(king, occupied) & (pos.Pieces(them, kBishop) | queens)) &&
         !(gAttacks.knight[king] & pos.Pieces(them, kKnight)) &&
         !(gAttacks.pawn[us][king] & pos.Pieces(them, kPawn) & ~capturedBit);
}

// base + 3 is the queen promotion and comes first; the other three follow only when all is set.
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
  list.size = 0;
  Constraints c;
  FindConstraints(pos, c);
  // In check every evasion is searched, quiet or not.
  const bool noisyOnly = kNoisyOnly && !c.checkers;
  const int us = pos.SideToMove(), them = us ^ 1;
  const Bitboard own = pos.Occupied(us);
  // The king is never a target: a position where it could be taken is already lost.
  const Bitboard enemies = pos.Occupied(them) & ~pos.Pieces(them, kKing);
  const Bitboard occupied = pos.Occupied();
  const Bitboard empty = ~occupied;
  // The noisy list keeps only landing squares with an enemy piece; the full one also takes empty
  // squares.
  const Bitboard targets = noisyOnly ? enemies : (~own & ~pos.Pieces(them, kKing));
  // Applies check and pin together to a non-king move. King steps don't use it, since the king may
  // leave the squares that answer a check.
  const auto allowed = [&c](int from, Bitboard to) {
    to &= c.evasions;
    return (c.pinned & Bit(from)) ? to & c.pinLine[from] : to;
  };

  // King moves: squares not attacked once the king has left its own, so that a slider's
  // ray through the king's square counts.
  if (pos.Pieces(us, kKing)) {
    const int king = pos.KingSquare(us);
    Bitboard steps = gAttacks.king[king] & targets;
    const Bitboard withoutKing = occupied ^ Bit(king);
    while (steps) {
      const int to = PopLsb(steps);
      // AttackersOf also reports attackers of an occupied square, so taking a defended piece is
      // refused, as is a step next to the enemy king.
      if (!pos.AttackersOf(to, them, withoutKing))
        list.Add(MakeMove(king, to, (enemies & Bit(to)) ? kCapture : kQuiet));
    }
  }
  if (c.evasions == 0) return;  // double check

  // Pawns.
  const Bitboard pawns = pos.Pieces(us, kPawn);
  const int forward = us == kWhite ? 8 : -8;
  const Bitboard lastRank = us == kWhite ? kRank8 : kRank1;
  auto shift = [us](Bitboard b) { return us == kWhite ? b << 8 : b >> 8; };
  const Bitboard single = shift(pawns) & empty;
  Bitboard promotions = single & lastRank & c.evasions;
  while (promotions) {
    const int to = PopLsb(promotions);
    if (allowed(to - forward, Bit(to))) AddPromotions(list, to - forward, to, false, !noisyOnly);
  }
  if (!noisyOnly) {
    Bitboard pushes = single & ~lastRank & c.evasions;
    // Built from single before the evasion mask: with a check to block on e4, e2-e4 is legal
    // although e3 itself answers nothing.
    Bitboard doubles = shift(single & (us == kWhite ? kRank3 : kRank6)) & empty & c.evasions;
    while (pushes) {
      const int to = PopLsb(pushes);
      if (allowed(to - forward, Bit(to))) list.Add(MakeMove(to - forward, to, kQuiet));
    }
    while (doubles) {
      const int to = PopLsb(doubles);
      if (allowed(to - 2 * forward, Bit(to))) list.Add(MakeMove(to - 2 * forward, to, kDoublePush));
    }
  }
  // The edge file is masked off first because a shift would wrap round the board: a4 is 24, and 24
  // + 7 = 31 is h4.
  const Bitboard leftCaptures = us == kWhite ? (pawns & ~kFileA) << 7 : (pawns & ~kFileA) >> 9;
  const Bitboard rightCaptures = us == kWhite ? (pawns & ~kFileH) << 9 : (pawns & ~kFileH) >> 7;
  const int leftStep = us == kWhite ? 7 : -9, rightStep = us == kWhite ? 9 : -7;
  for (int side = 0; side < 2; ++side) {
    Bitboard caps = (side ? rightCaptures : leftCaptures) & enemies & c.evasions;
    const int step = side ? rightStep : leftStep;
    while (caps) {
      const int to = PopLsb(caps);
      if (!allowed(to - step, Bit(to))) continue;
      if (Bit(to) & lastRank) AddPromotions(list, to - step, to, true, !noisyOnly);
      else list.Add(MakeMove(to - step, to, kCapture));
    }
  }
  // Kept apart from the evasion and pin masks, because the pawn taken does not stand on the
  // landing square. EnPassantLegal decides alone.
  if (pos.EnPassant() != kNoSquare) {
    const int ep = pos.EnPassant();
    // The squares an enemy pawn on ep would attack are those from which our pawns can take there.
    Bitboard attackers = gAttacks.pawn[them][ep] & pawns;
    while (attackers) {
      const int from = PopLsb(attackers);
      if (EnPassantLegal(pos, from, ep)) list.Add(MakeMove(from, ep, kEnPassant));
    }
  }

  // Pieces.
  for (int type = kKnight; type <= kQueen; ++type) {
    Bitboard pieces = pos.Pieces(us, type);
    while (pieces) {
      const int from = PopLsb(pieces);
      Bitboard attacks;
      switch (type) {
        case kKnight: attacks = gAttacks.knight[from]; break;
        case kBishop: attacks = BishopAttacks(from, occupied); break;
        case kRook: attacks = RookAttacks(from, occupied); break;
        default: attacks = QueenAttacks(from, occupied); break;
      }
      AddTargets(list, from, allowed(from, attacks & targets), enemies);
    }
  }

  // Castling: not out of check; the path is empty and not attacked.
  if (!noisyOnly && pos.Castling() && !c.checkers) {
    // The king's home, e1 or e8. The rights alone vouch for king and rook being at home, so
    // whoever changes the position must keep them true.
    const int home = us == kWhite ? 4 : 60;
    const int kingSide = us == kWhite ? kWhiteKingSide : kBlackKingSide;
    const int queenSide = us == kWhite ? kWhiteQueenSide : kBlackQueenSide;
    if ((pos.Castling() & kingSide) && !(occupied & (Bit(home + 1) | Bit(home + 2))) &&
        !pos.SquareAttacked(home + 1, them) && !pos.SquareAttacked(home + 2, them))
      list.Add(MakeMove(home, home + 2, kCastleKing));
    // The b-file square must be empty for the rook to pass, but may be attacked, as the king never
    // crosses it.
    if ((pos.Castling() & queenSide) &&
        !(occupied & (Bit(home - 1) | Bit(home - 2) | Bit(home - 3))) &&
        !pos.SquareAttacked(home - 1, them) && !pos.SquareAttacked(home - 2, them))
      list.Add(MakeMove(home, home - 2, kCastleQueen));
  }
}

}  // namespace

void GenerateLegal(const Position& pos, MoveList& list) { Generate<false>(pos, list); }
void GenerateNoisy(const Position& pos, MoveList& list) { Generate<true>(pos, list); }

std::uint64_t Perft(Position& pos, int depth) {
  if (depth <= 0) return 1;
  MoveList moves;
  GenerateLegal(pos, moves);
  // At the last ply the legal moves are the leaves, so they are counted without being made.
  if (depth == 1) return static_cast<std::uint64_t>(moves.size);
  std::uint64_t nodes = 0;
  for (Move m : moves) {
    pos.MakeMove(m);
    nodes += Perft(pos, depth - 1);
    pos.UnmakeMove();
  }
  return nodes;
}

namespace {

// Splits the count into subtrees of depth 2 and calls yield between them once at least 1 << 15 =
// 32768 positions have gathered, so the interval may overshoot by one subtree.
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
    GenerateLegal(pos, moves);
    std::uint64_t nodes = 0;
    for (Move m : moves) {
      pos.MakeMove(m);
      nodes += Count(pos, depth - 1);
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
