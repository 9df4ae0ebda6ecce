/*
 * Applies the user's clicks and the computer's searched moves to one board. Both end in move,
 * which plays the move, drops the selection and hands over to finishMove; the step rules for
 * clicks are checked before that.
 */
#include "games/board/kestrin/kestrin_rules.h"

#include <cstdlib>

#include "games/board/kestrin/kestrin_search.h"

namespace kestrin {

KestrinGame::KestrinGame(shell::RandomSource& random) : BoardGame(random, 0) { layOut(); }

void KestrinGame::layOut() {
  board_ = StartBoard();
  selected_ = -1;
  marked_ = false;
}

Effects KestrinGame::userClick(int box) {
  const int x = box % kSize, y = box / kSize;
  // Box -1 gives x = -1 and y = 0, so x needs its own test; it can't exceed 7.
  if (x < 0 || y < 0 || y >= kSize) return {};
  const int side = sideToMove();
  // Only the mark goes here; selected_ stays, so after a refused target the next click can still
  // move that piece.
  marked_ = false;
  const int first = side == 0 ? 0 : 1, last = side == 0 ? 0 : kPieces - 1;
  for (int k = first; k <= last; ++k)
    if (board_.pieces[k] == Square{x, y}) {
      selected_ = k;
      marked_ = true;
      return {};
    }
  const Effects refused{shell::WaitingSoundEffect(shell::SND_O_NO)};
  if (board_.CellAt(x, y) != hunt::kEmpty) return refused;
  // White has a single piece, so it moves without being selected first.
  if (side == 0) {
    const Square w = board_.pieces[0];
    if (std::abs(x - w.x) != 1 || std::abs(y - w.y) != 1) return refused;
    return move(side, {0, {x, y}});
  }
  if (selected_ < 1) return refused;
  const Square p = board_.pieces[selected_];
  if (std::abs(x - p.x) != 1 || y != p.y - 1) return refused;
  return move(side, {selected_, {x, y}});
}

bool KestrinGame::computerTurn(Effects& effects) {
  const int side = sideToMove();
  const Choice choice = SearchMove(board_, side, kSearchDepth, searchNoise());
  // Without a move, effects and the board stay untouched.
  if (!choice.move) return false;
  effects = move(side, *choice.move);
  return true;
}

Effects KestrinGame::move(int side, const Move& m) {
  board_.play(m);
  selected_ = -1;
  marked_ = false;
  return finishMove(side);
}

}  // namespace kestrin
