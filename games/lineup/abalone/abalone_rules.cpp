/*
 * Turns clicks, menu commands and computer steps into changes of the board, and returns the sounds
 * and captions that go with them. A person's move and the computer's take the same path: a
 * selection is set on board_, MoveSelection applies it, AfterMove tests for a win and hands the
 * turn over, and SettleStuckTurn passes or draws when the next player is stuck. Nothing moves
 * until Continue has cleared continueShown_, and abOver closes play again.
 */
#include "games/lineup/abalone/abalone_rules.h"

#include "shell/core/turn_text.h"

#include <algorithm>
#include <cstdlib>

namespace abalone {

using shell::BeepEffect;
using shell::CaptionEffect;
using shell::SoundEffect;

const char* PlayerName(int player) { return player == kRed ? "Red" : "Blue"; }

AbaloneGame::AbaloneGame() { board_.NewAbaloneGame(abFirstPlayer); }

// Counts the marbles the opponent lacks, so no separate score is kept. The clamp holds the result
// within the tray even for a position set up with fewer marbles than play can leave.
int AbaloneGame::trayCount(int player) const {
  return std::clamp(kStartMarbles - board_.MarbleCount(OpponentOf(player)), 0, kEjectionsToWin);
}

Effects AbaloneGame::NewGame() {
  if (computerToMove()) return {BeepEffect()};
  board_.NewAbaloneGame(abFirstPlayer);
  abOver = false;
  abComputerStep = -1;
  continueShown_ = true;
  return {CaptionEffect({})};
}

Effects AbaloneGame::Continue(shell::RandomSource& random) {
  if (!continueShown_) return {};
  continueShown_ = false;
  switch (first) {
    case FirstPlayer::Blue: abFirstPlayer = kBlue; break;
    case FirstPlayer::Red: abFirstPlayer = kRed; break;
    case FirstPlayer::Random: abFirstPlayer = random.below(2); break;
  }
  board_.abToMove = abFirstPlayer;
  // Indexed by player code, Red first. The option is copied here, so changing it later has no
  // effect on a running game.
  abHuman = {opponent == Opponent::Human, true};
  board_.ClearSelection();
  board_.ComputeMoveTargets();
  abOver = false;
  abComputerStep = -1;
  Effects effects;
  // This can pass the opening turn or end the game at once; after a draw the turn text must not
  // follow the "Draw" caption.
  const std::string passed = SettleStuckTurn(effects);
  if (!abOver) effects.push_back(CaptionEffect(passed + TurnText()));
  return effects;
}

std::string AbaloneGame::TurnText() const { return shell::BlueRedTurnText(toMove() + 1); }

Effects AbaloneGame::AbaloneCellClick(int x, int y) {
  if (!inPlay()) return {};
  if (computerToMove()) return {BeepEffect()};
  const Cell c{x, y};
  if (!IsBoardCell(c)) return {};
  const int p = toMove();
  const int code = board_.At(c);
  Cell& first = board_.abSelFirst;
  Cell& last = board_.abSelLast;
  // A click that cannot join the selection starts a new one, handled as if nothing were selected.
  for (;;) {
    if (!first.isSet()) {
      if (code == p) {
        first = c;
        board_.ComputeMoveTargets();
      }
      return {};
    }
    if (!last.isSet()) {
      const int dx = x - first.x, dy = y - first.y;
      // A lone marble moves straight to a free neighbour; DirectionOf is negative for a cell
      // farther off, and that click leaves the selection as it was.
      if (code == kEmpty) return DirectionOf(dx, dy) >= 0 ? MoveSelection(dx, dy) : Effects{};
      if (code != p) return {};
      if (c == first) {
        first = kNoCell;
        board_.ComputeMoveTargets();
        return {};
      }
      // The three axes of the hexagonal grid in its slanted coordinates, up to two cells away, so
      // a group has at most three marbles. From (4,4) a click on (6,2) gives dx 2, dy -2 and fits
      // the third axis; the marble between, at (5,3), must then be the player's own too.
      const bool inLine = (dx == 0 && std::abs(dy) <= 2) || (dy == 0 && std::abs(dx) <= 2) ||
                          (dx == -dy && std::abs(dx) <= 2);
      const bool neighbour = DirectionOf(dx, dy) >= 0;
      if (inLine && (neighbour || board_.AbaloneCellAt(first.x + dx / 2, first.y + dy / 2) == p)) {
        last = c;
        board_.ComputeMoveTargets();
        return {};
      }
      // The next pass finds nothing selected and takes the clicked marble as the new first one, so
      // the loop repeats at most once.
      first = kNoCell;
      continue;
    }
    if (code == p) {
      board_.ClearSelection();
      continue;
    }
    if (board_.TargetDirection(c) < 0) return {};
    // The move runs from the end nearer to the target cell, the last marble on a tie.
    const auto nearness = [&](Cell e) { return 2 * std::abs(y - e.y) + std::abs(2 * (x - e.x) + (y - e.y)); };
    // The difference to the nearer end is the one-cell step of the whole group. With ends (2,4)
    // and (4,4) and target (5,4), the measures are 6 and 2, so the step is (1,0) from the last
    // marble.
    const Cell from = nearness(first) < nearness(last) ? first : last;
    return MoveSelection(x - from.x, y - from.y);
  }
}

Effects AbaloneGame::MoveSelection(int dx, int dy) {
  // An empty result means the board refused the move and the turn stays; AbaloneComputerStep
  // relies on this, since a move made returns at least the click sound.
  if (!board_.ApplyAbaloneMove(dx, dy)) return {};
  Effects effects{SoundEffect(shell::SND_CLICK)};
  // The turn has not changed hands yet, so toMove() still names the player who moved.
  const Effects after = AfterMove(toMove());
  effects.insert(effects.end(), after.begin(), after.end());
  return effects;
}

Effects AbaloneGame::AfterMove(int p) {
  Effects effects;
  if (board_.MarbleCount(OpponentOf(p)) < kLostBelow) {
    abOver = true;
    effects.push_back(SoundEffect(shell::SND_OVER));
    effects.push_back(CaptionEffect(std::string(PlayerName(p)) + " won"));
  }
  board_.ClearSelection();
  board_.abToMove = OpponentOf(board_.abToMove);
  abComputerStep = -1;
  if (!abOver) {
    const std::string passed = SettleStuckTurn(effects);
    // Tested again because SettleStuckTurn may just have declared a draw.
    if (!abOver) effects.push_back(CaptionEffect(passed + TurnText()));
  }
  board_.ComputeMoveTargets();
  return effects;
}

// If Red is stuck and Blue is not, Blue gets the turn and the text "Red has no move - " is
// returned to go before the turn text. A draw also returns an empty text, so callers must look at
// abOver.
std::string AbaloneGame::SettleStuckTurn(Effects& effects) {
  const int p = toMove();
  if (board_.HasMove(p)) return {};
  if (!board_.HasMove(OpponentOf(p))) {
    abOver = true;
    effects.push_back(SoundEffect(shell::SND_OVER));
    effects.push_back(CaptionEffect("Draw"));
    return {};
  }
  effects.push_back(SoundEffect(shell::SND_ROTATE));
  board_.abToMove = OpponentOf(p);
  return std::string(PlayerName(p)) + " has no move - ";
}

Effects AbaloneGame::AbaloneComputerStep(const AbalonePlayer& player, shell::RandomSource& random,
                                         const lineup::SearchHooks& hooks) {
  if (!computerToMove()) return {};
  if (board_.abSelFirst.isSet() && abComputerStep >= 0) {
    const Step step = kSteps[abComputerStep];
    Effects moved = MoveSelection(step.dx, step.dy);
    if (!moved.empty()) return moved;
    // The board changed under the group shown: it is chosen afresh rather than tried again.
    board_.ClearSelection();
    abComputerStep = -1;
  }
  const std::optional<Move> move = player.ChooseAbaloneMove(board_, toMove(), random, hooks);
  if (move) {
    board_.Select(move->first, move->last);
    abComputerStep = move->direction;
    return {};
  }
  // A stopped search also yields no move, but says nothing about the position, so the turn is
  // kept.
  if (hooks.Stopped()) return {};
  // Nothing to move: the turn passes rather than the choice coming round again and again.
  Effects effects;
  const std::string stuck = std::string(PlayerName(toMove())) + " has no move - ";
  effects.push_back(SoundEffect(shell::SND_ROTATE));
  board_.abToMove = OpponentOf(toMove());
  const std::string passed = SettleStuckTurn(effects);
  if (!abOver) effects.push_back(CaptionEffect(stuck + passed + TurnText()));
  return effects;
}

int AbaloneGame::ArrowDirection(Cell hover) const {
  if (!personToMove() || !board_.abSelFirst.isSet()) return -1;
  return board_.TargetDirection(hover);
}

CellLook AbaloneGame::Look(Cell c, Cell hover) const {
  CellLook look;
  look.code = board_.At(c);
  if (look.code != kRed && look.code != kBlue) {
    look.code = kEmpty;
    return look;
  }
  if (!board_.IsSelected(c)) return look;
  look.marked = true;
  look.arrow = ArrowDirection(hover);
  return look;
}

}  // namespace abalone
