/*
 * Picks and plays the moves of a computer side. ComputerStep does one thing per call: it rolls and
 * asks PlanTurn for a plan, then carries that plan out until finishTurn clears it. PlanTurn
 * searches for yellow only; a green turn is mirrored first and the chosen points are turned back
 * afterwards. Candidates are played out on a copy and rated by PositionScore, while plan_, next_
 * and step_ carry the progress from call to call.
 */
#include "games/race/backgammon/backgammon_computer.h"

#include <algorithm>

namespace backgammon {
namespace {

// A piece far from the middle of the board costs a little more than its pips.
double OffCentre(int point) { return (point - 12.5) * (point - 12.5) / 50; }
constexpr int kBarCost = 32;
constexpr double kPointHeld = 3;
constexpr double kPieceOff = 3;
constexpr double kNoiseScale = 100;

}  // namespace

double PositionScore(const BackgammonGame& game) {
  const Board& b = game.board;
  double yellow = 0, green = 0;
  int lowestYellow = 25, highestGreen = 0;
  for (int v = 1; v <= 24; ++v) {
    if (b[v] < 0) {
      // A yellow piece on point 5 costs 20 pips plus 56.25 / 50, in all 21.125.
      yellow += -b[v] * (25 - v + OffCentre(v));
      lowestYellow = std::min(lowestYellow, v);
    } else if (b[v] > 0) {
      green += b[v] * (v + OffCentre(v));
      highestGreen = v;
    }
  }
  // Contact is read off the board alone: a yellow piece waiting on the bar leaves a race a race.
  const bool contact = highestGreen > lowestYellow;
  if (game.barCount[kGreen] > 0) {
    green += kBarCost * game.barCount[kGreen];
    // A green piece on the bar stands behind every point, so each yellow blot now counts as
    // exposed; one on point 18 costs 6.
    highestGreen = 25;
  }
  yellow += kBarCost * game.barCount[kYellow];
  double score = green - yellow;
  if (contact || game.barCount[kGreen] > 0) {
    for (int v = 1; v <= 24; ++v) {
      if (b[v] == -1 && highestGreen > v) score -= v / 3.0;  // what a hit would cost
      if (b[v] <= -2) score += kPointHeld;
    }
  } else {
    for (int v = 19; v <= 24; ++v)
      if (b[v] < 0) score += kPointHeld;
  }
  return score + kPieceOff * -b[25];
}

BackgammonGame Mirrored(const BackgammonGame& game) {
  BackgammonGame m = game;
  // Places 0 and 25 change over as well, so the borne-off counts arrive with the sign their new
  // place requires.
  for (int p = 0; p <= 25; ++p) m.board[p] = -game.board[25 - p];
  std::swap(m.barCount[kGreen], m.barCount[kYellow]);
  std::swap(m.dice[kGreen], m.dice[kYellow]);
  std::swap(m.isHuman[kGreen], m.isHuman[kYellow]);
  if (game.sideToMove >= 0) m.sideToMove = 1 - game.sideToMove;
  return m;
}

TurnPlan BackgammonComputer::PlanTurn(const BackgammonGame& game) {
  if (game.sideToMove == kYellow) {
    BackgammonGame copy = game;
    return planForYellow(copy);
  }
  if (game.sideToMove != kGreen) return {};
  BackgammonGame mirrored = Mirrored(game);
  TurnPlan plan = planForYellow(mirrored);
  // Bar entries stay 0 and unused places stay -1; only real points are turned back, so 20 becomes
  // 5.
  for (int i = 0; i < plan.length; ++i)
    if (plan.moves[i] > 0) plan.moves[i] = 25 - plan.moves[i];
  return plan;
}

TurnPlan BackgammonComputer::planForYellow(BackgammonGame& game) {
  TurnPlan best;
  bool trialSwapped = false;
  const auto evaluate = [&](int pips, const Sequence& moves, int made) {
    // A turn that moves nothing is never chosen, so no plan stays a pass.
    if (pips < best.pips || pips == 0) return;
    const double score = PositionScore(game) + random_->rnd() / kNoiseScale;
    // trialSwapped is read at this moment, so a plan found by the second search remembers that the
    // dice must change places first.
    if (pips > best.pips || score > best.score) best = {moves, made, trialSwapped, pips, score};
  };
  const Dice& dice = game.dice[kYellow];
  if (dice[0] != 0) {
    game.SearchMoves(4, evaluate);
  } else {
    game.SearchMoves(2, evaluate);
    game.SwapDice(kYellow, kTrial);
    trialSwapped = true;
    game.SearchMoves(2, evaluate);
    game.SwapDice(kYellow, kTrial);
  }
  return best;
}

bool BackgammonComputer::Plays(const BackgammonGame& game) {
  // The side is tested first because -1 would index outside isHuman.
  return (game.sideToMove == kGreen || game.sideToMove == kYellow) && !game.isHuman[game.sideToMove];
}

Effects BackgammonComputer::ComputerStep(BackgammonGame& game) {
  const int s = game.sideToMove;
  if (s == -1) return {};
  if (step_ > 0) {
    if (plan_.swapped) {
      game.msg = "Switching dice";
      game.SwapDice(s, kShown);
      // step_ does not change here, so this flag alone keeps the next call from swapping again.
      plan_.swapped = false;
      return {};
    }
    if (next_ < plan_.length) {
      const int from = plan_.moves[next_];
      plan_.moves[next_++] = -1;
      const int moved = from == 0 ? game.EnterFromBar(s, kShown) : game.MoveFromPoint(from, kShown);
      if (moved == 0) {
        refusedMove_ = true;
        return finishTurn(game);
      }
      game.msg = "Moving";
      ++step_;
      return {};
    }
    // step_ is still 1 here only if no move was planned, since each move raises it. Raising it now
    // sends the next call on to finishTurn.
    if (step_ == 1) {
      game.msg = "I must pass";
      ++step_;
      return {};
    }
    return finishTurn(game);
  }
  if (game.isHuman[s]) return {};
  Effects effects;
  if (game.rollReadsNewGame) {
    // The opening dice, accepted: nothing to roll.
    game.UndoMoves(true);
  } else {
    game.msg = "Rolling dice";
    effects = game.RollDice();
  }
  plan_ = PlanTurn(game);
  game.maxPips = plan_.pips;
  next_ = 0;
  step_ = 1;
  return effects;
}

Effects BackgammonComputer::finishTurn(BackgammonGame& game) {
  game.msg.clear();
  step_ = 0;
  next_ = 0;
  plan_ = {};
  return game.FinishTurn();
}

}  // namespace backgammon
