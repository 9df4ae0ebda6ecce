#include "games/board/ruvik/ruvik_evaluate.h"

namespace ruvik {
namespace {

// The board is read by (row, column) here, as the terms are laid out.
Value Cell(const ChessBoard& b, int row, int column) { return b.at(column, row); }

struct EmptyBonus {
  int row, column, bonus;
};
// The computer gains when its minor pieces have left, the user's leaving counts against it.
constexpr EmptyBonus kDevelopment[] = {{8, 2, 2}, {8, 3, 2}, {8, 6, 4}, {8, 7, 4},
                                       {1, 2, -2}, {1, 3, -2}, {1, 6, -4}, {1, 7, -4}};

// A shield of three pawns in front of the castled king is worth 8, of two 6.
int PawnShield(int sum, Value pawn) {
  if (sum == 3 * pawn) return pawn > 0 ? 8 : -8;
  if (sum == 2 * pawn) return pawn > 0 ? 6 : -6;
  return 0;
}

}  // namespace

int OpeningTerms(const ChessBoard& b) {
  int score = 0;
  for (int row = 3; row <= 6; ++row)
    for (int column : {4, 5}) {
      if (Cell(b, row, column) == kPawn) score += 4;
      if (Cell(b, row, column) == -kPawn) score -= 4;
    }
  if (Cell(b, 5, 5) == kPawn) score += 5;
  if (Cell(b, 5, 4) == kPawn) score += 5;
  for (const EmptyBonus& e : kDevelopment)
    if (Cell(b, e.row, e.column) == 0) score += e.bonus;
  return score;
}

int KingShelter(const ChessBoard& b) {
  int score = 0;
  if (Cell(b, 8, 7) == kKing) {
    if (Cell(b, 8, 6) == kRook) score += 3;
    if (Cell(b, 8, 8) == kRook) score -= 5;
    if (Cell(b, 7, 7) != kPawn) score -= 4;
    score += PawnShield(Cell(b, 7, 6) + Cell(b, 7, 7) + Cell(b, 7, 8), kPawn);
  }
  if (Cell(b, 1, 7) == -kKing) {
    if (Cell(b, 1, 8) == -kRook) score += 5;
    if (Cell(b, 1, 6) == -kRook) score -= 3;
    score += PawnShield(Cell(b, 2, 6) + Cell(b, 2, 7) + Cell(b, 2, 8), -kPawn);
  }
  return 3 * score;
}

int PawnAdvance(const ChessBoard& b) {
  constexpr int kComputer[] = {0, 0, 15, 10, 5, 0, 0, 0, 0};  // by row
  constexpr int kUser[] = {0, 0, 0, 0, 0, -5, -10, -15, 0};
  int score = 0;
  for (int column = 1; column <= 8; ++column)
    for (int row = 1; row <= 8; ++row) {
      if (Cell(b, row, column) == kPawn) score += kComputer[row];
      if (Cell(b, row, column) == -kPawn) score += kUser[row];
    }
  return score;
}

int EasyEngineEvaluate(const ChessBoard& b, int phase, shell::RandomSource& random) {
  int score = MaterialSum(b);
  if (phase == 1) score += OpeningTerms(b) + KingShelter(b);
  if (phase == 3) score += PawnAdvance(b);
  return score + static_cast<int>(2.0f * random.rnd());
}

}  // namespace ruvik
