/*
 * Runs the turns of a two-sided board game and reports what to show and play as effects. New Game
 * leaves the game waiting; Continue reads the options, picks the first side and opens play, after
 * which clicks and computer steps go to the derived game. That game ends each move through
 * finishMove, which tests for a win, a draw and a stuck side. Whose turn it is follows from the
 * first side plus the moves and passes made, so these counters must stay in step with the board.
 */
#include "shell/core/hunt_game.h"

#include "shell/core/turn_text.h"

namespace hunt {

using shell::CaptionEffect;
using shell::WaitingSoundEffect;

const char* SideName(int side) { return side == kWhite ? "White" : "Black"; }

HuntGame::HuntGame(shell::RandomSource& random, int drawLimit) : random_(random), drawLimit_(drawLimit) {}

void HuntGame::applyOptions(const HuntOptions& options) {
  options_ = options;
  level_ = options.level;
  computerSide_ = options.level > 0 ? 1 - options.userSide : kNobody;
}

void HuntGame::reset(bool layOutAgain) {
  // The serial goes up even when the board is kept, so choices made before Continue are outdated
  // too.
  ++layoutSerial_;
  gameOver_ = false;
  moveCount_ = 0;
  passes_ = 0;
  if (layOutAgain) layOut();
}

Effects HuntGame::newGame(const HuntOptions& options) {
  applyOptions(options);
  // Until Continue nobody moves, the computer neither.
  computerSide_ = kNobody;
  reset();
  continueShown_ = true;
  return {CaptionEffect({})};
}

Effects HuntGame::pressContinue(const HuntOptions& options) {
  if (!continueShown_) return {};
  continueShown_ = false;
  applyOptions(options);
  // The first side has to be settled before settleStuckTurn, which works out the side to move from
  // it.
  switch (options.whoFirst) {
    case kYouFirst: firstSide_ = options.userSide; break;
    case kOpponentFirst: firstSide_ = 1 - options.userSide; break;
    default: firstSide_ = random_.below(2); break;
  }
  reset(layOutAtContinue());
  Effects effects;
  const std::string passed = settleStuckTurn(effects);
  if (!gameOver_) effects.push_back(CaptionEffect(passed + turnText()));
  return effects;
}

Effects HuntGame::clickBox(int box) {
  if (!inPlay() || sideToMove() == computerSide_) return {};
  return userClick(box);
}

Effects HuntGame::computerStep() {
  if (!computerToMove()) return {};
  Effects effects;
  if (computerTurn(effects)) return effects;
  // The search found no move: the turn passes rather than waiting for ever.
  const std::string stuck = std::string(SideName(sideToMove())) + " has no move - ";
  // Counting the pass first hands the turn over, so settleStuckTurn then looks at the other side.
  ++passes_;
  const std::string passed = settleStuckTurn(effects);
  if (!gameOver_) effects.push_back(CaptionEffect(stuck + passed + turnText()));
  return effects;
}

std::string HuntGame::endText(int winner) const { return std::string(SideName(winner)) + " won"; }

std::string HuntGame::turnText() const {
  return shell::WhiteBlackTurnText(firstSide_ + moveCount_ + passes_, turnExtra());
}

std::string HuntGame::settleStuckTurn(Effects& effects) {
  const int side = sideToMove();
  if (hasMove(side)) return {};
  if (!hasMove(1 - side)) {
    gameOver_ = true;
    effects.push_back(CaptionEffect("Draw"));
    effects.push_back(WaitingSoundEffect(shell::SND_OVER));
    return {};
  }
  // A pass flips the turn without counting as a move, so it does not bring the draw limit nearer.
  // With White first, 3 moves and no passes, Black is to move; one pass makes the sum 4, White's
  // turn.
  ++passes_;
  return std::string(SideName(side)) + " has no move - ";
}

Effects HuntGame::finishMove(int mover) {
  // The move is counted before the win test because winnerAfter expects it included.
  ++moveCount_;
  Effects effects;
  const int winner = winnerAfter(mover);
  if (winner != kNobody) {
    gameOver_ = true;
    if (clicksOnEnd()) effects.push_back(WaitingSoundEffect(shell::SND_CLICK));
    effects.push_back(CaptionEffect(endText(winner)));
    effects.push_back(WaitingSoundEffect(shell::SND_OVER));
    return effects;
  }
  effects.push_back(WaitingSoundEffect(shell::SND_CLICK));
  // The win was tested above, so a winning move that also reaches the limit counts as a win.
  if (drawLimit_ > 0 && moveCount_ >= drawLimit_) {
    gameOver_ = true;
    effects.push_back(CaptionEffect("Draw"));
    effects.push_back(WaitingSoundEffect(shell::SND_OVER));
    return effects;
  }
  const std::string passed = settleStuckTurn(effects);
  if (!gameOver_) effects.push_back(CaptionEffect(passed + turnText()));
  return effects;
}

}  // namespace hunt
