/*
 * Searches by trying each legal move on one board, scoring the result and undoing it before the
 * next try. ChooseSpreadMove lends the search a copy, since its own board is const and the search
 * writes to the one it gets.
 */
#include "games/lineup/common/spread_player.h"

namespace lineup {

double SpreadSearch(SpreadBoard& board, int p, int depth, shell::RandomSource& random,
                    std::optional<SpreadMove>* chosen) {
  double best = kSpreadNoMove;
  std::optional<SpreadMove> bestMove;
  for (int a = board.ScanFirst(); a <= board.ScanLast(); ++a)
    for (int b = board.ScanFirst(); b <= board.ScanLast(); ++b) {
      if (board.OwnerAt({a, b}) != p) continue;
      for (int da = -2; da <= 2; ++da)
        for (int db = -2; db <= 2; ++db) {
          const SpreadMove move{{a, b}, da, db};
          if (!board.IsMoveOffset(da, db) || !board.EmptyAt(move.to())) continue;
          const std::uint8_t turned = board.Play(move, p);
          // The last ply counts from the mover's side; above it the score belongs to the opponent,
          // hence the minus sign. A stuck opponent's -10000 thus becomes 10000, far above what 81
          // cells can give.
          const double score = depth <= 1 ? board.Count(p) - board.Count(1 - p) + double(random.rnd())
                                          : -SpreadSearch(board, 1 - p, depth - 1, random);
          board.Undo(move, p, turned);
          if (score > best) {
            best = score;
            bestMove = move;
          }
        }
    }
  if (chosen) *chosen = bestMove;
  return best;
}

std::optional<SpreadMove> SpreadPlayer::ChooseSpreadMove(const SpreadBoard& board, int p, int depth,
                                                         shell::RandomSource& random) const {
  SpreadBoard copy = board;
  std::optional<SpreadMove> chosen;
  SpreadSearch(copy, p, depth, random, &chosen);
  return chosen;
}

}  // namespace lineup
