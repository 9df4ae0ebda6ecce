/*
 * Plays and scores Murrow by narrowing the Quirkat rules: White keeps the inherited moves, while
 * Black loses its captures and its turn once too few pieces remain. MurrowEvaluate scores a board
 * from Black's view, using WhiteMobility on a marked copy, and evaluate turns the sign for the
 * side asked about. RepeatWatch carries state between moves, and its factor scales the noise that
 * rootNoise returns.
 */
#include "games/board/quirkat/murrow_rules.h"

#include <optional>

namespace quirkat {
namespace {

using draughts::MoveStatus;

// The order WhiteMobility looks around a point in: the lines along the row and column, then
// the diagonals.
constexpr std::array<Step, 8> kAround{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}}};

int BlackPieces(const Board& board) {
  int count = 0;
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c) count += board.sign(r, c) == 1;
  return count;
}

std::optional<Cell> WhitePiece(const Board& board) {
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c)
      if (board.sign(r, c) == -1) return Cell{r, c};
  return std::nullopt;
}

int Weight(int row, int col) { return kWeights[static_cast<std::size_t>(row * kSize + col)]; }

}  // namespace

double WhiteMobility(Board& board, Cell p, int level) {
  // This test comes before the level test, so a taken point counts 0 even on the third level,
  // where a free one counts 1.
  if (board.sign(p.row, p.col) != 0) return 0;
  if (level > 2) return 1;
  double v = 1.0 / level;
  // The mark stays after the call returns, so a point explored by one branch counts 0 for later
  // ones and the order of kAround affects the result. Third-level points return earlier and are
  // not marked.
  board.set(p, static_cast<Code>(level + 1));
  // The first four entries of kAround are the row and column steps, so stopping at 4 leaves out
  // the diagonals.
  const int directions = HasDiagonals(p) ? 8 : 4;
  for (int k = 0; k < directions; ++k) {
    const Step d = kAround[static_cast<std::size_t>(k)];
    if (board.sign(p.row + d.dr, p.col + d.dc) == 1)
      v += 8 * WhiteMobility(board, {p.row + 2 * d.dr, p.col + 2 * d.dc}, level + 1);
  }
  for (int k = 0; k < directions; ++k) {
    const Step d = kAround[static_cast<std::size_t>(k)];
    v += WhiteMobility(board, {p.row + d.dr, p.col + d.dc}, level + 1);
  }
  return v;
}

double MurrowEvaluate(const Board& board) {
  double score = -400;
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c) {
      const int v = board.at(r, c);
      // White's point weighs four times as much: on the centre it costs Black 4 * 8 = 32, in a
      // corner only 4. The start position gives 25 for Black's pieces less 32, so -407 with the
      // base of -400.
      score += (v < 0 ? 4 : 1) * Weight(r, c) * v;
    }
  const std::optional<Cell> white = WhitePiece(board);
  if (!white) return score;
  Board marked = board;
  // White's own point must be freed first, or WhiteMobility would find it taken and return 0 at
  // once.
  marked.set(*white, 0);
  score -= WhiteMobility(marked, *white, 1) / 2;
  int above = 0, below = 0, left = 0, right = 0;
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c) {
      if (board.sign(r, c) != 1) continue;
      const int dr = r - white->row, dc = c - white->col;
      // A Black piece right beside White adds 63.75, one in the opposite corner 64 - 32 / 4 = 56,
      // so losing a piece costs far more than standing far away.
      score += 64 - (dr * dr + dc * dc) / 4.0;
      above += dr < 0;
      below += dr > 0;
      left += dc < 0;
      right += dc > 0;
    }
  // Black on all four sides of the White piece is on its way to shutting it in.
  if (above > 0 && below > 0 && left > 0 && right > 0) score -= 24;
  return score;
}

void RepeatWatch::afterMove(const Board& board, int ply, int firstMover) {
  // With firstMover 0 this lets plies 1, 5 and 9 through. Other plies leave both the snapshot and
  // the factor alone.
  if ((ply + firstMover) % 4 != 1) return;
  bool changed = false;
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c)
      if (snapshot_.at(r, c) != board.at(r, c)) {
        snapshot_.set(r, c, board.at(r, c));
        changed = true;
      }
  // Two unchanged comparisons in a row take the factor from 1 to 1.5 and then 2.25; nothing here
  // caps it.
  factor_ = changed ? 1 : factor_ * 1.5;
}

Board MurrowRules::startPosition() const {
  Board board(kSize);
  for (int r = 3; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c) board.set(r, c, 1);
  board.set(2, 0, 1);
  board.set(2, 4, 1);
  board.set(2, 2, -1);
  return board;
}

// Black only steps; it has no move once it is down to ten pieces, or when every step is blocked.
MoveStatus MurrowRules::pieceStatus(const Board& board, int side, Cell cell) const {
  if (side == draughts::kWhite) return QuirkatRules::pieceStatus(board, side, cell);
  if (board.sign(cell.row, cell.col) != 1 || BlackPieces(board) < kBlackPiecesToPlay) return draughts::kNoMove;
  // The inherited pieceStatus would report a capture for a Black piece that could jump White, so
  // Black's steps are looked up directly.
  return plainTargets(board, cell).empty() ? draughts::kNoMove : draughts::kPlainMoves;
}

MoveStatus MurrowRules::sideStatus(const Board& board, int side) const {
  if (side == draughts::kBlack && BlackPieces(board) < kBlackPiecesToPlay) return draughts::kNoMove;
  return QuirkatRules::sideStatus(board, side);
}

std::optional<Step> MurrowRules::nextCaptureDir(const Board& board, const Path& chain,
                                                std::optional<Step> after) const {
  // The first entry of the chain holds the moving piece, and a positive value is Black, which
  // never captures. The empty test must come first because front needs an entry.
  if (chain.empty() || chain.front().value > 0) return std::nullopt;
  return QuirkatRules::nextCaptureDir(board, chain, after);
}

double MurrowRules::evaluate(const Board& board, int side, shell::RandomSource& random) const {
  (void)random;
  return draughts::SideSign(side) * MurrowEvaluate(board);
}

double MurrowRules::rootNoise(shell::RandomSource& random) const {
  return repeats_.factor() * (2.0 * random.rnd() - 1);
}

}  // namespace quirkat
