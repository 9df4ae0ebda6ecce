/*
 * Runs one game from options to win. NewGame opens the option phase, Continue closes it and fixes
 * who begins, and from then on the turn follows from blueFirst_ and moves_ alone. HumanMove and
 * TakeComputerTurn check whose turn it is and both end in PlaceStone, which alone detects the win;
 * a refused call returns no effects.
 */
#include "games/lineup/quorrin/quorrin_rules.h"

#include "shell/core/turn_text.h"

namespace quorrin {

void QuorrinGame::SetSide(int side) {
  if (!optionsEnabled()) return;
  board_.Clear(side);
  ResetGame();
}

void QuorrinGame::ResetGame() {
  board_.Clear(board_.side());
  moves_ = 0;
  gameOver_ = false;
}

Effects QuorrinGame::NewGame() {
  if (continueShown_) return {};
  continueShown_ = true;
  ResetGame();
  return {shell::CaptionEffect({})};
}

Effects QuorrinGame::Continue(shell::RandomSource& random) {
  if (!continueShown_) return {};
  continueShown_ = false;
  blueFirst_ = first == FirstPlayer::Blue || (first == FirstPlayer::Random && random.below(2) == 1);
  ResetGame();
  return {shell::CaptionEffect(shell::BlueRedTurnText(playerToMove()))};
}

void QuorrinGame::StartFrom(int moves, bool blueFirst) {
  continueShown_ = false;
  gameOver_ = false;
  moves_ = moves;
  blueFirst_ = blueFirst;
}

Effects QuorrinGame::HumanMove(int x, int y) {
  if (!boardEnabled() || gameOver_ || computerToMove() || !board_.OnBoard(x, y) || board_.at(x, y) != kEmpty)
    return {};
  return PlaceStone(x, y, sideToMove() == kBlue ? kBlueChainMark : kRedChainMark);
}

Effects QuorrinGame::TakeComputerTurn(const QuorrinPlayer& player, shell::RandomSource& random) {
  if (!computerToMove()) return {};
  // The tables are rebuilt for each computer turn, at the same level the player scores with.
  tables_.Build(board_, sideToMove(), redLevel);
  const Cell cell = player.ChooseCell(board_, tables_, moves_, redLevel, random);
  if (cell.first < 0) return {};
  return PlaceStone(cell.first, cell.second, kComputerChainMark);
}

Effects QuorrinGame::PlaceStone(int x, int y, int chainMark) {
  // The colour has to be read before moves_ goes up, because that passes the turn.
  const int colour = sideToMove();
  board_.set(x, y, colour);
  ++moves_;
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect(shell::BlueRedTurnText(playerToMove()))};
  const std::vector<Cell> chain = board_.WinningChain(colour);
  if (chain.empty()) return effects;
  // The marks replace the stones' -1 or 1, so WinningChain would no longer find this chain;
  // gameOver_ keeps the result.
  for (const auto& [cx, cy] : chain) board_.set(cx, cy, chainMark);
  gameOver_ = true;
  effects.push_back(shell::CaptionEffect(colour == kBlue ? "Blue won" : "Red won"));
  effects.push_back(shell::WaitingSoundEffect(shell::SND_OVER));
  return effects;
}

}  // namespace quorrin
