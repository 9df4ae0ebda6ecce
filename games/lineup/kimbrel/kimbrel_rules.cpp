/*
 * Keeps the order of a Kimbrel game with two counters: ActionCount counts placements and gifts,
 * and TurnCount, whose parity names the side to move, advances only with a gift. PlaceNext and
 * GivePiece therefore alternate, one emptying the Next slot and the other filling it.
 * KimbrelComputerTurn only proposes a choice, which still has to be played through those two.
 */
#include "games/lineup/kimbrel/kimbrel_rules.h"

#include <utility>

namespace kimbrel {

KimbrelChoice KimbrelGame::KimbrelComputerTurn(shell::RandomSource& random) const {
  if (!ComputerToMove()) return {};
  KimbrelPlayer player(random);
  const int depth = SearchDepth(SideLevel[sideToMove()], TurnCount);
  // An even count means a Next piece waits to be placed; an odd one means it was placed and only
  // the gift remains.
  return ActionCount % 2 == 0 ? player.PlaceAndGive(board_, depth) : player.GiftOnly(board_, depth);
}

void KimbrelGame::ResetKimbrel(shell::RandomSource& random) {
  board_ = KimbrelBoard();
  // Swapping only reorders the pile, so each piece stays in it exactly once, even when both slots
  // are the same.
  for (int i = 0; i < 108; ++i) {
    const int a = random.below(1000) % kPieces, b = random.below(1000) % kPieces;
    std::swap(board_.Pile[a], board_.Pile[b]);
  }
  ActionCount = TurnCount = 0;
  turn_ = "Play";
  GameOver = true;  // until Continue
  continueShown_ = true;
}

void KimbrelGame::Continue(shell::RandomSource& random) {
  if (!continueShown_) return;
  continueShown_ = false;
  GameOver = false;
  const bool opponentBegins = first == FirstSide::Opponent || (first == FirstSide::Random && random.below(2) == 1);
  IsHuman[1] = OpponentChoice == kHumanOpponent;
  SideLevel[1] = OpponentChoice >= 1 && OpponentChoice <= 3 ? OpponentChoice : 2;
  // Starting at 1 makes the opponent the side to move, while ActionCount stays 0 because nothing
  // has been placed.
  TurnCount = opponentBegins ? 1 : 0;
  showTurn();
}

void KimbrelGame::showTurn() { turn_ = TurnCount % 2 == 0 ? "Your turn" : "Oppo's turn"; }

shell::Effects KimbrelGame::PlaceNext(int column, int row, bool byPerson) {
  if (!movesNow(byPerson) || board_.Next() == kEmpty || column < 0 || column >= kSide || row < 0 || row >= kSide ||
      board_.At(column, row) != kEmpty)
    return {};
  board_.Board[FieldOf(column, row)] = board_.Next();
  board_.Pile[kNextSlot] = kEmpty;
  ++ActionCount;
  shell::Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  // The action must be counted before this test, which recognises a draw by the count.
  KimbrelWinTest(column, row, true, &effects);
  return effects;
}

shell::Effects KimbrelGame::GivePiece(int slot, bool byPerson) {
  if (!movesNow(byPerson) || board_.Next() != kEmpty || slot < 0 || slot >= kPileSlots || board_.Pile[slot] == kEmpty)
    return {};
  board_.Pile[kNextSlot] = board_.Pile[slot];
  board_.Pile[slot] = kEmpty;
  ++ActionCount;
  ++TurnCount;
  showTurn();
  return {shell::WaitingSoundEffect(shell::SND_WOOSH)};
}

bool KimbrelGame::KimbrelWinTest(int column, int row, bool real, shell::Effects* effects) {
  const bool won = board_.LineThrough(column, row);
  if (!real) return won;
  if (won) {
    // Placing does not advance TurnCount, so its parity still names the side that completed the
    // line.
    turn_ = TurnCount % 2 == 0 ? "You won" : "Oppo won";
  } else if (ActionCount >= 2 * kPieces - 1) {
    turn_ = "Draw";
  } else {
    return false;
  }
  GameOver = true;
  if (effects) effects->push_back(shell::WaitingSoundEffect(shell::SND_OVER));
  return won;
}

}  // namespace kimbrel
