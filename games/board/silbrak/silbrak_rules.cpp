/*
 * Turns a user's click or a search result into a move on the Silbrak board, both ending in move(),
 * which plays it, drops the selection and leaves the rest of the turn to finishMove().
 */
#include "games/board/silbrak/silbrak_rules.h"

#include <algorithm>

#include "shell/core/hunt_moves.h"
#include "games/board/silbrak/silbrak_search.h"

namespace silbrak {

using hunt::kEmpty;
using hunt::kWhite;

SilbrakGame::SilbrakGame(shell::RandomSource& random) : BoardGame(random, 0) { layOut(); }

void SilbrakGame::layOut() {
  board_ = StartBoard();
  selected_ = -1;
}

// The clamp keeps levels outside 1 to 4 within the search's range of depths, 3 to 6.
int SilbrakGame::searchDepth() const { return DepthOfLevel(std::clamp(level(), 1, kDeepestLevel)); }

int SilbrakGame::winnerAfter(int mover) const { return WinnerAfter(board_, mover, moveCount()); }

std::string SilbrakGame::endText(int winner) const {
  return "M " + std::to_string(moveCount()) + " - " + HuntGame::endText(winner);
}

std::string SilbrakGame::turnExtra() const {
  return moveCount() == 0 ? std::string() : "M " + std::to_string(moveCount());
}

Effects SilbrakGame::userClick(int point) {
  if (point < 0 || point >= kPoints) return {};
  const int side = sideToMove(), code = board_.points[point];
  if (code == 1 - side) return {};
  if (code == side) {
    // A second click on the selected piece lets go of it.
    selected_ = point == selected_ ? -1 : point;
    return {};
  }
  // An empty point: the selected piece's target; the single white piece needs no selection.
  int from = selected_;
  if (from < 0 && side == kWhite) from = board_.whitePoint();
  // An illegal target leaves the selection as it was, so the user can try another point.
  if (from < 0 || !hunt::IsLegal(board_, side, Move{from, point})) return {};
  return move(side, {from, point});
}

bool SilbrakGame::computerTurn(Effects& effects) {
  const int side = sideToMove();
  const Choice choice = SearchMove(board_, side, searchDepth(), searchNoise());
  // Without a move to play, effects is left untouched and the board stays as it is.
  if (!choice.move) return false;
  effects = move(side, *choice.move);
  return true;
}

Effects SilbrakGame::move(int side, const Move& m) {
  board_.play(m);
  selected_ = -1;
  return finishMove(side);
}

}  // namespace silbrak
