#include "engine/chess/evaluate.h"

#include "engine/chess/attacks.h"

#include <algorithm>


namespace chess {
namespace {

struct Score {
  int mg = 0, eg = 0;
  Score& operator+=(Score o) { mg += o.mg; eg += o.eg; return *this; }
  Score& operator-=(Score o) { mg -= o.mg; eg -= o.eg; return *this; }
};

constexpr int kMaterialMg[6] = {90, 320, 330, 480, 950, 0};
constexpr int kMaterialEg[6] = {120, 300, 320, 530, 980, 0};
constexpr int kPhaseWeight[6] = {0, 1, 1, 2, 4, 0};

// Distance from the four centre squares, 0 .. 6.
constexpr int CentreDistance(int sq) {
  const int f = FileOf(sq), r = RankOf(sq);
  const int df = f < 4 ? 3 - f : f - 4, dr = r < 4 ? 3 - r : r - 4;
  return df + dr;
}

// Square tables for White, built from a few shapes: pawns gain by advancing, minor pieces
// and the queen like the centre, rooks the seventh rank, the king its corner in the middle
// game and the centre in the end game.
struct SquareTables {
  Score square[6][64];
};

constexpr SquareTables BuildSquareTables() {
  SquareTables t{};
  for (int sq = 0; sq < 64; ++sq) {
    const int f = FileOf(sq), r = RankOf(sq), c = CentreDistance(sq);
    const bool centreFile = f == 3 || f == 4;
    t.square[kPawn][sq] = {(r - 1) * 4 + (centreFile && r >= 3 && r <= 4 ? 18 : 0) -
                               (centreFile && r == 1 ? 6 : 0),
                           (r - 1) * 10};
    t.square[kKnight][sq] = {20 - c * 9, 15 - c * 6};
    t.square[kBishop][sq] = {10 - c * 4, 10 - c * 4};
    t.square[kRook][sq] = {(r == 6 ? 20 : 0) + (centreFile ? 5 : 0), 0};
    t.square[kQueen][sq] = {6 - c * 2, 12 - c * 4};
    const int cornerBonus = (f <= 2 || f >= 6) ? 20 : 0;
    t.square[kKing][sq] = {cornerBonus - r * 30 + (r == 0 && (f == 1 || f == 6) ? 10 : 0),
                           24 - c * 12};
  }
  return t;
}

constexpr SquareTables kSquareTables = BuildSquareTables();
constexpr int kPassedBonusMg[8] = {0, 5, 10, 15, 25, 40, 60, 0};
constexpr int kPassedBonusEg[8] = {0, 10, 20, 35, 60, 100, 150, 0};

Bitboard FileMask(int f) { return kFileA << f; }
Bitboard AdjacentFiles(int f) {
  return (f > 0 ? FileMask(f - 1) : 0) | (f < 7 ? FileMask(f + 1) : 0);
}
// Squares in front of the square for the colour, on its file and the files beside it.
Bitboard PassedSpan(int color, int sq) {
  const int f = FileOf(sq), r = RankOf(sq);
  const Bitboard files = FileMask(f) | AdjacentFiles(f);
  const Bitboard ahead = color == kWhite ? (r == 7 ? 0 : ~0ull << (8 * (r + 1)))
                                         : (r == 0 ? 0 : ~0ull >> (8 * (8 - r)));
  return files & ahead;
}

constexpr int kKingAttackWeight[6] = {0, 2, 2, 3, 5, 0};

// The pressure of our pieces on the squares around the enemy king, growing with the square
// of their attacks once two pieces join in.
struct KingAttack {
  Bitboard zone = 0;
  int attackers = 0, units = 0;
  void Add(int type, Bitboard attacks) {
    const int hits = PopCount(attacks & zone);
    if (!hits) return;
    ++attackers;
    units += kKingAttackWeight[type] * hits;
  }
  int Bonus() const { return attackers >= 2 ? std::min(units * units, 500) / 2 : 0; }
};

// Files of and beside the king without a pawn of its own cost it shelter.
int OpenFilesBesideKing(const Position& pos, int us) {
  const int f = FileOf(pos.KingSquare(us));
  int penalty = 0;
  for (int file = std::max(f - 1, 0); file <= std::min(f + 1, 7); ++file) {
    if (FileMask(file) & pos.Pieces(us, kPawn)) continue;
    penalty += (FileMask(file) & pos.Pieces(us ^ 1, kPawn)) ? 12 : 20;
  }
  return penalty;
}

Score EvaluateSide(const Position& pos, int us, int& phase, const EvalTerms& terms) {
  Score s;
  const int them = us ^ 1;
  const Bitboard occupied = pos.Occupied();
  const Bitboard ownPawns = pos.Pieces(us, kPawn), theirPawns = pos.Pieces(them, kPawn);
  const Bitboard theirPawnAttacks =
      them == kWhite ? (((theirPawns & ~kFileA) << 7) | ((theirPawns & ~(kFileA << 7)) << 9))
                     : (((theirPawns & ~kFileA) >> 9) | ((theirPawns & ~(kFileA << 7)) >> 7));
  const Bitboard safe = ~pos.Occupied(us) & ~theirPawnAttacks;
  const int theirKing = pos.KingSquare(them);
  KingAttack attack;
  if (terms.kingSafety) attack.zone = gAttacks.king[theirKing] | Bit(theirKing);

  for (int type = kPawn; type <= kKing; ++type) {
    Bitboard pieces = pos.Pieces(us, type);
    while (pieces) {
      const int sq = PopLsb(pieces);
      const int rel = us == kWhite ? sq : sq ^ 56;
      s += Score{kMaterialMg[type], kMaterialEg[type]};
      s += kSquareTables.square[type][rel];
      phase += kPhaseWeight[type];
      switch (type) {
        case kPawn: {
          const int f = FileOf(sq);
          if (!(PassedSpan(us, sq) & theirPawns)) {
            const int r = RankOf(rel);
            s += Score{kPassedBonusMg[r], kPassedBonusEg[r]};
          }
          if (!(AdjacentFiles(f) & ownPawns)) s -= Score{10, 15};
          if (PopCount(FileMask(f) & ownPawns) > 1) s -= Score{6, 12};
          break;
        }
        case kKnight:
          s += Score{4 * (PopCount(gAttacks.knight[sq] & safe) - 4),
                     4 * (PopCount(gAttacks.knight[sq] & safe) - 4)};
          attack.Add(type, gAttacks.knight[sq]);
          break;
        case kBishop: {
          const Bitboard attacks = BishopAttacks(sq, occupied);
          attack.Add(type, attacks);
          const int n = PopCount(attacks & safe);
          s += Score{5 * (n - 6), 5 * (n - 6)};
          break;
        }
        case kRook: {
          const Bitboard attacks = RookAttacks(sq, occupied);
          attack.Add(type, attacks);
          const int n = PopCount(attacks & safe);
          s += Score{2 * (n - 7), 4 * (n - 7)};
          const Bitboard file = FileMask(FileOf(sq));
          if (!(file & ownPawns)) s += (file & theirPawns) ? Score{10, 5} : Score{22, 10};
          break;
        }
        case kQueen: {
          const Bitboard attacks = QueenAttacks(sq, occupied);
          attack.Add(type, attacks);
          const int n = PopCount(attacks & safe);
          s += Score{1 * (n - 13), 2 * (n - 13)};
          break;
        }
        case kKing: {
          // Pawns in front of a castled king.
          const Bitboard shield = gAttacks.king[sq] & ownPawns & PassedSpan(us, sq);
          s += Score{8 * PopCount(shield), 0};
          break;
        }
      }
    }
  }
  if (PopCount(pos.Pieces(us, kBishop)) >= 2) s += Score{30, 45};
  if (terms.kingSafety) {
    if (pos.Pieces(us, kQueen)) s.mg += attack.Bonus();
    s.mg -= OpenFilesBesideKing(pos, us);
  }
  return s;
}

}  // namespace

int Evaluate(const Position& pos, const EvalTerms& terms) {
  int phase = 0;
  Score white = EvaluateSide(pos, kWhite, phase, terms);
  const Score black = EvaluateSide(pos, kBlack, phase, terms);
  white -= black;
  if (phase > 24) phase = 24;
  int score = (white.mg * phase + white.eg * (24 - phase)) / 24;
  if (pos.SideToMove() == kBlack) score = -score;
  return score + 10;  // the side to move has the tempo
}

}  // namespace chess
