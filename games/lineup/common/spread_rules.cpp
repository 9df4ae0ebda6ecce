/*
 * Carries a game from set-up through Continue and the alternating turns to its end, returning
 * captions and sounds as effects for the caller to play. Clicks and the computer's steps both end
 * in ApplySpreadMove, which checks the move, changes the board, tests for the end and passes the
 * turn. The selection and the pending target live between calls, so a computer move takes two
 * calls of SpreadComputerTurn.
 */
#include "games/lineup/common/spread_rules.h"

#include "shell/core/turn_text.h"

#include <algorithm>
#include <cstdlib>

namespace lineup {

using shell::CaptionEffect;
using shell::WaitingSoundEffect;

SpreadGame::SpreadGame(SpreadGrid grid)
    : opponent(grid == SpreadGrid::Hex ? SpreadOpponent::Computer : SpreadOpponent::ComputerLevel2),
      board_(grid),
      size_(grid == SpreadGrid::Hex ? SpreadSize::Small : SpreadSize::Big) {
  board_.spRadius = 3;
  board_.spSize = 7;
  // Its own generator: the program's one is seeded when the window loads, which deals again.
  shell::RandomSource deal;
  NewGame(deal);
}

// The square grid derives the player from the move count: if Red (1) began and three moves are
// made, (1 + 3) % 2 = 0, Blue. The hexagonal grid keeps the player in a field that each move
// flips.
int SpreadGame::toMove() const { return grid() == SpreadGrid::Hex ? spToMove : (spFirst + spMoveCount) % 2; }

SpreadLook SpreadGame::Look(SpreadCell c) const {
  if (!board_.Playable(c)) return {};
  return {board_.OwnerAt(c), true, c == spSel};
}

Effects SpreadGame::NewGame(shell::RandomSource& random) {
  board_.NewSpreadBoard(random);
  spSel = spPending = kNoSpreadCell;
  spOver = false;
  spToMove = spFirst;
  spMoveCount = 0;
  continueShown_ = true;
  return {CaptionEffect({})};
}

Effects SpreadGame::SetSpreadBoardSize(SpreadSize size, shell::RandomSource& random) {
  if (!optionsEnabled()) return {};
  size_ = size;
  const int item = size == SpreadSize::Big ? 0 : 1;
  // Big is item 0 and gives radius 4 and side 7; Small is item 1 and gives 3 and 5. Both are set,
  // though a grid uses only its own.
  board_.spRadius = 4 - item;
  board_.spSize = 7 - 2 * item;
  return NewGame(random);
}

Effects SpreadGame::Continue(shell::RandomSource& random) {
  if (!continueShown_) return {};
  continueShown_ = false;
  spHuman[kSpreadRed] = opponent == SpreadOpponent::Human;
  // Any computer choice other than level 1 is stored as level 2.
  if (!spHuman[kSpreadRed]) spLevel[kSpreadRed] = opponent == SpreadOpponent::ComputerLevel1 ? 1 : 2;
  spSel = spPending = kNoSpreadCell;
  switch (first) {
    case SpreadFirst::Blue: spFirst = kSpreadBlue; break;
    case SpreadFirst::Red: spFirst = kSpreadRed; break;
    case SpreadFirst::Random: spFirst = random.below(2); break;
  }
  spToMove = spFirst;
  spMoveCount = 0;
  spOver = false;
  return {CaptionEffect(shell::BlueRedTurnText(spFirst))};
}

bool SpreadGame::WithinReach(SpreadCell from, SpreadCell to) const {
  const int da = to.a - from.a, db = to.b - from.b;
  if (grid() == SpreadGrid::Hex) return HexDistance(da, db) <= 2;
  return std::abs(da) <= 2 && std::abs(db) <= 2;
}

Effects SpreadGame::SpreadCellClick(SpreadCell c) {
  if (!inPlay() || !human(toMove())) return {};
  const int p = toMove();
  // With a piece selected, a click on another of the player's pieces changes nothing, as that cell
  // is not empty; the selection must first be cleared by clicking it again.
  if (!spSel.isSet()) {
    if (board_.OwnerAt(c) == p) spSel = c;
    return {};
  }
  if (c == spSel) {
    spSel = kNoSpreadCell;
    return {};
  }
  if (!board_.EmptyAt(c) || !WithinReach(spSel, c)) return {};
  return ApplySpreadMove(c, p);
}

Effects SpreadGame::SpreadComputerTurn(const SpreadPlayer& player, shell::RandomSource& random) {
  if (!computerToMove()) return {};
  const int p = toMove();
  if (!spPending.isSet()) {
    const int depth = grid() == SpreadGrid::Hex ? 2 : spLevel[std::size_t(p)];
    const std::optional<SpreadMove> move = player.ChooseSpreadMove(board_, p, depth, random);
    // The game ends before a player without a move is to move; nothing to choose otherwise.
    if (!move) return {};
    // The board stays unchanged in this step; only the mark on the source shows, and the next call
    // plays spPending.
    spSel = move->from;
    spPending = move->to();
    return {};
  }
  return ApplySpreadMove(spPending, p);
}

Effects SpreadGame::ApplySpreadMove(SpreadCell t, int p) {
  Effects effects;
  if (!spSel.isSet()) return effects;
  const SpreadMove move{spSel, t.a - spSel.a, t.b - spSel.b};
  if (!board_.IsMoveOffset(move.da, move.db) || !board_.EmptyAt(t) || board_.OwnerAt(spSel) != p) return effects;
  board_.Play(move, p);
  spSel = spPending = kNoSpreadCell;
  // This must follow the move, since the pieces it turned can leave the opponent stuck, and it
  // takes p because the turn has not passed yet.
  const bool ended = CheckSpreadEnd(p, effects);
  spToMove = 1 - spToMove;
  ++spMoveCount;
  if (!ended) {
    effects.push_back(WaitingSoundEffect(shell::SND_CLICK));
    effects.push_back(CaptionEffect(shell::BlueRedTurnText(toMove())));
  }
  return effects;
}

bool SpreadGame::CheckSpreadEnd(int p, Effects& effects) {
  const int o = 1 - p;
  if (board_.CanMove(o)) return false;
  spOver = true;
  const int n = board_.Count(o), total = board_.spPlayable;
  // Every playable cell not held by the stuck side o counts for p, empty ones included. With 37
  // playable cells, 18 for o means 36 < 37 and p wins, while 19 means 38 > 37 and o wins; a draw
  // needs an even total.
  const int winner = 2 * n < total ? p : 2 * n > total ? o : -1;
  effects.push_back(CaptionEffect(winner < 0 ? "Draw" : winner == kSpreadBlue ? "Blue won" : "Red won"));
  effects.push_back(WaitingSoundEffect(shell::SND_OVER));
  return true;
}

}  // namespace lineup
