/*
 * Turns clicks and computer searches into moves on one board. Both userClick and computerTurn end
 * in move, which plays the move, records the piece for the mark and lets the base class finish the
 * turn. Pieces are tracked by slot, and markedPoint looks up the slot's current point.
 */
#include "games/lineup/shisima/shisima_rules.h"

#include "games/lineup/shisima/shisima_search.h"

namespace shisima {

// Levels outside 1 to 3 are clamped, so 0 gives depth 2 and 7 gives depth 6.
int LevelDepth(int level) { return kLevelDepths[level < 1 ? 0 : level > 3 ? 2 : level - 1]; }

ShisimaGame::ShisimaGame(shell::RandomSource& random) : BoardGame(random, 0) { layOut(); }

void ShisimaGame::layOut() {
  board_ = StartBoard();
  selected_ = -1;
  lastMovedSlot_ = -1;
}

int ShisimaGame::markedPoint() const {
  const int slot = selected_ >= 0 ? selected_ : lastMovedSlot_;
  return slot >= 0 ? board_.SlotPoint[slot] : -1;
}

Effects ShisimaGame::userClick(int point) {
  if (point < 0 || point >= kPoints) return {};
  // A click on a valid point clears the mark, even when it then does nothing else.
  lastMovedSlot_ = -1;
  const int slot = board_.SlotAtPoint(point);
  if (IsEmptySlot(slot)) {
    if (selected_ < 0) return {};
    const Move m{selected_, slot};
    selected_ = -1;
    return board_.IsLegal(m) ? move(sideToMove(), m) : Effects{};
  }
  if (SideOfSlot(slot) == sideToMove()) selected_ = slot;
  return {};
}

bool ShisimaGame::computerTurn(Effects& effects) {
  const int side = sideToMove();
  // Side 1 opens after no turns when it starts (1 - 1 = 0) and after one when side 0 starts (1 - 0
  // = 1).
  const bool firstMove = moveCount() + passes() == 1 - firstSide();
  const Choice choice = SearchMove(board_, side, LevelDepth(level()), searchNoise(), hooks_, firstMove);
  // A stopped search plays nothing: the window is closing.
  if (choice.stopped) return true;
  if (!choice.move) return false;
  effects = move(side, *choice.move);
  return true;
}

Effects ShisimaGame::move(int side, const Move& m) {
  board_.play(m);
  selected_ = -1;
  lastMovedSlot_ = m.piece;
  // The click and the end sound play on; the window's pause paces the moves.
  Effects effects = finishMove(side);
  for (shell::Effect& e : effects)
    if (e.kind == shell::Effect::Kind::SoundAndWait) e.kind = shell::Effect::Kind::Sound;
  return effects;
}

}  // namespace shisima
