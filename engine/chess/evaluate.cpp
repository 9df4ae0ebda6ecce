/*
 * Scores a position as a weighted sum of terms, blended between middle-game and endgame weights.
 * EvaluateSide walks one side's pieces and passes each term to a sink: ScoreSink adds up weights
 * for Evaluate, and FeatureSink lists the terms for EvaluationFeatures. A term added to the walk
 * thus reaches both play and fitting. Both sides add to the same phase counter, so it is read only
 * after the second call.
 */
#include "engine/chess/evaluate.h"

#include "engine/chess/attacks.h"
#include "engine/chess/evaluate_weights.h"

#include <algorithm>
#include <cstdlib>


namespace chess {
namespace {

struct Score {
  int mg = 0, eg = 0;
  Score& operator+=(Score o) { mg += o.mg; eg += o.eg; return *this; }
  Score& operator-=(Score o) { mg -= o.mg; eg -= o.eg; return *this; }
};

// One side's two knights, two bishops, two rooks and queen make 2 + 2 + 4 + 4 = 12, so both full
// sides reach kPhaseFull. Promotions can go beyond it, hence the cap where the phase is used.
constexpr int kPhaseWeight[6] = {0, 1, 1, 2, 4, 0};
constexpr int kPhaseFull = 24;
constexpr int kTempo = 10;  // the side to move has the tempo

// Adds up the weighted terms of one side, as the engine plays.
struct ScoreSink {
  Score s;
  void Add(int term, int count) {
    s.mg += kEvalWeights[term].mg * count;
    s.eg += kEvalWeights[term].eg * count;
  }
  // Multiplying before dividing keeps precision: weight 3 and count 40 give 120 / 16 = 7, where 40
  // / 16 first would give 6. The division drops the fraction, which FeatureSink keeps.
  void AddSixteenths(int term, int count) {
    s.mg += kEvalWeights[term].mg * count / 16;
    s.eg += kEvalWeights[term].eg * count / 16;
  }
};

// Lists the terms of one side, for fitting the weights.
struct FeatureSink {
  // The sinks of both sides append to this one list, Black's with sign -1. Equal terms aren't
  // merged, so a term can appear many times.
  std::vector<EvalFeature>& out;
  float sign;
  void Add(int term, int count) { out.push_back({term, sign * static_cast<float>(count)}); }
  void AddSixteenths(int term, int count) {
    out.push_back({term, sign * static_cast<float>(count) / 16});
  }
};

Bitboard FileMask(int f) { return kFileA << f; }
Bitboard AdjacentFiles(int f) {
  return (f > 0 ? FileMask(f - 1) : 0) | (f < 7 ? FileMask(f + 1) : 0);
}
// Squares in front of the square for the colour, on its file and the files beside it.
Bitboard PassedSpan(int color, int sq) {
  const int f = FileOf(sq), r = RankOf(sq);
  const Bitboard files = FileMask(f) | AdjacentFiles(f);
  // The last rank is handled apart because shifting a 64-bit value by 64 is undefined. For White
  // on e4, r is 3 and the shift by 32 leaves ranks 5 to 8; for Black there, the shift by 40 leaves
  // ranks 1 to 3.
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
  // A queen hitting three zone squares and a knight hitting one give 15 + 2 = 17 units, so 289 / 2
  // = 144. The cap holds the bonus at 250 from 23 units on.
  int Bonus() const { return attackers >= 2 ? std::min(units * units, 500) / 2 : 0; }
};

// Files of and beside the king without a pawn of its own cost it shelter.
template <class Sink>
void OpenFilesBesideKing(const Position& pos, int us, Sink& sink) {
  const int f = FileOf(pos.KingSquare(us));
  // The bounds keep to the board, so a king on the a-file is judged on two files only.
  for (int file = std::max(f - 1, 0); file <= std::min(f + 1, 7); ++file) {
    if (FileMask(file) & pos.Pieces(us, kPawn)) continue;
    sink.Add((FileMask(file) & pos.Pieces(us ^ 1, kPawn)) ? kTermKingFileHalfOpen
                                                          : kTermKingFileOpen, 1);
  }
}

constexpr int Distance(int a, int b) {
  return std::max(std::abs(FileOf(a) - FileOf(b)), std::abs(RankOf(a) - RankOf(b)));
}

// The squares the colour's pawns attack.
Bitboard PawnAttacks(int color, Bitboard pawns) {
  // Pawns on the edge file are masked out before each shift, or their captures would wrap to the
  // opposite side of the board.
  return color == kWhite ? (((pawns & ~kFileA) << 7) | ((pawns & ~(kFileA << 7)) << 9))
                         : (((pawns & ~kFileA) >> 9) | ((pawns & ~(kFileA << 7)) >> 7));
}

// The typical number of safe squares of a knight, bishop, rook and queen.
constexpr int kMobilityBase[6] = {0, 4, 6, 7, 13, 0};

template <class Sink>
void EvaluateSide(const Position& pos, int us, int& phase, const EvalTerms& terms, Sink& sink) {
  const int them = us ^ 1;
  const Bitboard occupied = pos.Occupied();
  const Bitboard ownPawns = pos.Pieces(us, kPawn), theirPawns = pos.Pieces(them, kPawn);
  const Bitboard theirPawnAttacks = PawnAttacks(them, theirPawns);
  const Bitboard ownPawnAttacks = PawnAttacks(us, ownPawns);
  const Bitboard safe = ~pos.Occupied(us) & ~theirPawnAttacks;
  const int theirKing = pos.KingSquare(them);
  KingAttack attack;
  // Without king safety the zone stays empty, so KingAttack.Add finds no hits and counts nothing.
  if (terms.kingSafety) attack.zone = gAttacks.king[theirKing] | Bit(theirKing);

  for (int type = kPawn; type <= kKing; ++type) {
    Bitboard pieces = pos.Pieces(us, type);
    while (pieces) {
      const int sq = PopLsb(pieces);
      // Flipping the rank lets both colours share one set of square weights: Black's e7, 52,
      // becomes 12, which is e2.
      const int rel = us == kWhite ? sq : sq ^ 56;
      sink.Add(kTermMaterial + type, 1);
      sink.Add(kTermSquare + type * 64 + rel, 1);
      phase += kPhaseWeight[type];
      Bitboard attacks = 0;
      switch (type) {
        case kPawn: {
          const int f = FileOf(sq);
          if (!(PassedSpan(us, sq) & theirPawns)) {
            const int r = RankOf(rel);
            sink.Add(kTermPassed + r, 1);
            // A pawn never stands on its last rank, so the square in front is on the board.
            const int stop = us == kWhite ? sq + 8 : sq - 8;
            if (occupied & Bit(stop)) sink.Add(kTermPassedBlocked, 1);
            // From the fourth rank on, the count grows as the enemy king is farther from the stop
            // square than our own: 5 steps against 2 give 3.
            if (r >= 3)
              sink.Add(kTermPassedKingDistance,
                       Distance(theirKing, stop) - Distance(pos.KingSquare(us), stop));
          }
          if (!(AdjacentFiles(f) & ownPawns)) sink.Add(kTermIsolated, 1);
          // Each pawn on the file is counted, so a doubled pair adds the term twice.
          if (PopCount(FileMask(f) & ownPawns) > 1) sink.Add(kTermDoubled, 1);
          break;
        }
        case kKnight: attacks = gAttacks.knight[sq]; break;
        case kBishop: attacks = BishopAttacks(sq, occupied); break;
        case kRook: {
          attacks = RookAttacks(sq, occupied);
          const Bitboard file = FileMask(FileOf(sq));
          if (!(file & ownPawns))
            sink.Add((file & theirPawns) ? kTermRookHalfOpenFile : kTermRookOpenFile, 1);
          break;
        }
        case kQueen: attacks = QueenAttacks(sq, occupied); break;
        case kKing: {
          // Pawns in front of a castled king.
          const Bitboard shield = gAttacks.king[sq] & ownPawns & PassedSpan(us, sq);
          // Counts at most three pawns, those next to the king on the rank ahead, wherever the
          // king stands.
          sink.Add(kTermKingShield, PopCount(shield));
          break;
        }
      }
      if (type >= kKnight && type <= kQueen) {
        if (theirPawnAttacks & Bit(sq)) sink.Add(kTermPawnThreat, -1);
        // An outpost is a knight or bishop on its fourth to sixth rank, guarded by an own pawn,
        // with no enemy pawn ahead on the files beside it. The piece's own file is left out, since
        // a pawn there can't attack it.
        if (type <= kBishop && RankOf(rel) >= 3 && RankOf(rel) <= 5 &&
            (ownPawnAttacks & Bit(sq)) && !(PassedSpan(us, sq) & ~FileMask(FileOf(sq)) & theirPawns))
          sink.Add(kTermOutpost, 1);
        attack.Add(type, attacks);
        // The count is relative to the typical one and may be negative: a knight with one safe
        // square gives 1 - 4 = -3.
        sink.Add(kTermMobility + type - kKnight, PopCount(attacks & safe) - kMobilityBase[type]);
      }
    }
  }
  if (PopCount(pos.Pieces(us, kBishop)) >= 2) sink.Add(kTermBishopPair, 1);
  sink.Add(kTermPawnSupported, PopCount(ownPawns & ownPawnAttacks));
  // Shifting the pawns one file each way marks their neighbours' squares, so two pawns side by
  // side count as 2.
  sink.Add(kTermPawnPhalanx,
           PopCount(ownPawns & (((ownPawns & ~kFileA) >> 1) | ((ownPawns & ~(kFileA << 7)) << 1))));
  if (terms.kingSafety) {
    // The attack on the king counts only while our queen is on the board.
    if (pos.Pieces(us, kQueen)) sink.AddSixteenths(kTermKingAttack, attack.Bonus());
    OpenFilesBesideKing(pos, us, sink);
  }
}

}  // namespace

int Evaluate(const Position& pos, const EvalTerms& terms) {
  int phase = 0;
  ScoreSink white, black;
  EvaluateSide(pos, kWhite, phase, terms, white);
  EvaluateSide(pos, kBlack, phase, terms, black);
  white.s -= black.s;
  phase = std::min(phase, kPhaseFull);
  // With 40 for the middle game, 100 for the endgame and phase 6, the score is (240 + 1800) / 24 =
  // 85.
  int score = (white.s.mg * phase + white.s.eg * (kPhaseFull - phase)) / kPhaseFull;
  // The sign turns before the tempo is added, so the bonus goes to the side to move for either
  // colour.
  if (pos.SideToMove() == kBlack) score = -score;
  return score + kTempo;
}

// Lists the terms from White's point of view, whoever is to move, and without the tempo. The phase
// is returned so the caller can blend the two weights of each term as Evaluate does.
int EvaluationFeatures(const Position& pos, std::vector<EvalFeature>& features) {
  features.clear();
  int phase = 0;
  FeatureSink white{features, 1}, black{features, -1};
  EvaluateSide(pos, kWhite, phase, EvalTerms{}, white);
  EvaluateSide(pos, kBlack, phase, EvalTerms{}, black);
  return std::min(phase, kPhaseFull);
}

}  // namespace chess
