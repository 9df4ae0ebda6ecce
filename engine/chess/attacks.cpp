/*
 * Builds the attack tables once at load and answers bishop and rook attacks from them. BuildTables
 * walks outwards from each square for the steps, the rays and the squares between; kTables holds
 * the result and gAttacks shows it to other code. Sliding attacks join four rays, each cut at its
 * first blocker. Static initialisers in other source files must not rely on the tables, which may
 * still be zero then.
 */
#include "engine/chess/attacks.h"


namespace chess {
namespace {

// Both arrays, the enum and the rows of the ray table share one order, so index 1 is one file
// right and one rank up, kNE. Change them together.
constexpr int kDirFile[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int kDirRank[8] = {1, 1, 0, -1, -1, -1, 0, 1};
enum { kN, kNE, kE, kSE, kS, kSW, kW, kNW };

bool OnBoard(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

Bitboard Steps(int square, const int (*steps)[2], int count) {
  Bitboard result = 0;
  for (int i = 0; i < count; ++i) {
    const int f = FileOf(square) + steps[i][0];
    const int r = RankOf(square) + steps[i][1];
    // Testing file and rank apart drops steps that would wrap round the edge: a knight on h1 going
    // one file right finds file 8.
    if (OnBoard(f, r)) result |= Bit(MakeSquare(f, r));
  }
  return result;
}

AttackTables BuildTables() {
  AttackTables t{};
  static const int knight[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
  static const int king[8][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
  static const int whitePawn[2][2] = {{-1, 1}, {1, 1}};
  static const int blackPawn[2][2] = {{-1, -1}, {1, -1}};
  for (int sq = 0; sq < 64; ++sq) {
    t.knight[sq] = Steps(sq, knight, 8);
    t.king[sq] = Steps(sq, king, 8);
    t.pawn[kWhite][sq] = Steps(sq, whitePawn, 2);
    t.pawn[kBlack][sq] = Steps(sq, blackPawn, 2);
    for (int d = 0; d < 8; ++d) {
      int f = FileOf(sq) + kDirFile[d], r = RankOf(sq) + kDirRank[d];
      while (OnBoard(f, r)) {
        t.ray[d][sq] |= Bit(MakeSquare(f, r));
        f += kDirFile[d];
        r += kDirRank[d];
      }
    }
  }
  for (int a = 0; a < 64; ++a) {
    for (int d = 0; d < 8; ++d) {
      Bitboard path = 0;
      int f = FileOf(a) + kDirFile[d], r = RankOf(a) + kDirRank[d];
      while (OnBoard(f, r)) {
        const int b = MakeSquare(f, r);
        // The path is stored before b joins it, so both ends stay out: a1 to d4 gives b2 and c3.
        // Neighbours and squares not on one line keep an empty set.
        t.between[a][b] = path;
        path |= Bit(b);
        f += kDirFile[d];
        r += kDirRank[d];
      }
    }
  }
  return t;
}

const AttackTables kTables = BuildTables();

// The ray of direction d from the square, cut behind its first blocker.
template <int d>
Bitboard RayAttacks(int square, Bitboard occupied) {
  Bitboard attacks = kTables.ray[d][square];
  const Bitboard blockers = attacks & occupied;
  if (blockers) {
    // These four directions raise the square number, so the nearest blocker is the lowest bit; for
    // the others it is the highest.
    constexpr bool upwards = d == kN || d == kNE || d == kE || d == kNW;
    const int first = upwards ? Lsb(blockers) : Msb(blockers);
    // The blocker's own ray lies wholly within this one, so the exclusive or removes just the
    // squares beyond it. A rook on a1 blocked at a4 keeps a2 to a4, whichever colour the blocker
    // has.
    attacks ^= kTables.ray[d][first];
  }
  return attacks;
}

}  // namespace

const AttackTables& gAttacks = kTables;

Bitboard BishopAttacks(int square, Bitboard occupied) {
  return RayAttacks<kNE>(square, occupied) | RayAttacks<kSE>(square, occupied) |
         RayAttacks<kSW>(square, occupied) | RayAttacks<kNW>(square, occupied);
}

Bitboard RookAttacks(int square, Bitboard occupied) {
  return RayAttacks<kN>(square, occupied) | RayAttacks<kE>(square, occupied) |
         RayAttacks<kS>(square, occupied) | RayAttacks<kW>(square, occupied);
}

}  // namespace chess
