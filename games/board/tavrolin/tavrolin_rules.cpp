/*
 * Runs a game as a state machine around a pending move, a move number and a record of past moves.
 * Clicks, computer steps and replays each fill in the pending squares, and ApplyTavrolinMove alone
 * plays them out, records them and tests for the end. The side to move follows from the parity of
 * the move number, so stepping that number back or forward also switches the turn. No move can be
 * clicked or computed until Continue has been pressed.
 */
#include "games/board/tavrolin/tavrolin_rules.h"

#include <algorithm>

#include "games/board/tavrolin/tavrolin_computer.h"
#include "shell/core/turn_text.h"

namespace tavrolin {

using shell::CaptionEffect;
using shell::WaitingSoundEffect;

// Only a reference to the generator is kept, so it must outlive the game.
TavrolinGame::TavrolinGame(shell::RandomSource& random) : random_(random) { board_ = StartBoard(9, 1); }

Effects TavrolinGame::NewTavrolinBoard(int n) {
  firstSide_ = blackFirst_ ? kBlack : kWhite;
  layout_ = 1 - layout_;
  moveNumber_ = 0;
  redoLimit_ = 0;
  board_ = StartBoard(n == 11 ? 11 : 9, layout_);
  clearPending();
  gameOver_ = false;
  history_.clear();
  continueShown_ = true;
  return {CaptionEffect({})};
}

Effects TavrolinGame::pressContinue(const TavrolinOptions& options) {
  if (!continueShown_) return {};
  continueShown_ = false;
  // Up to the flip below, the flag is worked out as if the user had White. With "you first" it
  // starts false, and a user playing Black turns it to true, so Black begins.
  bool blackFirst = options.whoFirst != hunt::kYouFirst;
  if (options.whoFirst == hunt::kRandomFirst) blackFirst = random_.below(2) == 0;
  if (options.userSide == kBlack) blackFirst = !blackFirst;
  blackFirst_ = blackFirst;
  firstSide_ = blackFirst ? kBlack : kWhite;
  const int user = options.userSide == kWhite ? kWhite : kBlack;
  human_[static_cast<std::size_t>(user)] = true;
  human_[static_cast<std::size_t>(1 - user)] = options.opponentHuman;
  return ShowTurn();
}

Effects TavrolinGame::ShowTurn() const {
  if (gameOver_) return {};
  return {CaptionEffect(shell::WhiteBlackTurnText(1 + sideToMove()))};
}

Effects TavrolinGame::ClickCell(int column, int row) {
  if (!inPlay() || !human(sideToMove()) || pendingTo_) return {};
  // A 9 x 9 board is centred in the 11 x 11 grid with offset 1, so a click on column 1 means x = 0
  // and column 0 falls off the board.
  const int offset = (kGrid - board_.n) / 2;
  const Square at{column - offset, row - offset};
  const int code = board_.CellAt(at.x, at.y);
  if (code == kOffBoard) return {};
  if (!pendingFrom_) {
    if (code >= 0 && SignOf(code) == sideToMove()) pendingFrom_ = at;
    return {};
  }
  if (at == *pendingFrom_) {
    pendingFrom_.reset();
    return {};
  }
  // An illegal target keeps the selection, even when it is another piece of the same side.
  if (!IsLegalMove(board_, sideToMove(), {*pendingFrom_, at})) return {};
  pendingTo_ = at;
  return ApplyTavrolinMove();
}

Effects TavrolinGame::computerStep() {
  if (!computerToMove()) return {};
  // The choice made by the previous step is carried out here, before any new search.
  if (pendingTo_) return ApplyTavrolinMove();
  const std::optional<Move> best = PickBestMove(board_, sideToMove(), history_, moveNumber_, noise_);
  if (!best) return end("Stalemate");
  pendingFrom_ = best->from;
  pendingTo_ = best->to;
  return {};
}

Effects TavrolinGame::end(const char* text) {
  gameOver_ = true;
  return {CaptionEffect(text), WaitingSoundEffect(shell::SND_OVER)};
}

Effects TavrolinGame::ApplyTavrolinMove() {
  if (!pendingFrom_ || !pendingTo_) return {};
  const Move move{*pendingFrom_, *pendingTo_};
  const MoveResult result = PlayMove(board_, move);
  // The whole record is compared, captures and all, so that a move over the same squares that
  // takes other pieces never leaves the old captures behind for "Back up one move".
  const MoveRecord record = RecordOf(move, result);
  // Replaying the recorded move leaves redoLimit_ alone, so later moves stay replayable; a
  // different move cuts the limit to just past itself.
  if (!history_.holds(moveNumber_, record)) {
    history_.store(moveNumber_, record);
    redoLimit_ = moveNumber_ + 1;
  }
  clearPending();
  ++moveNumber_;
  // Later records of an abandoned line stay in the table, and playing one again matches without
  // moving the limit, which must not fall behind moveNumber_.
  redoLimit_ = std::max(redoLimit_, moveNumber_);
  if (result.kingCaptured) return end("Black won");
  if (result.kingEscaped) return end("White won");
  Effects effects{WaitingSoundEffect(shell::SND_CLICK)};
  Effects ending;
  if (moveNumber_ >= kMoveLimit) ending = end("Stalemate, max moves");
  else if (repeated()) ending = end("Stalemate");
  // A side that cannot move would wait for ever: the game is drawn as the computer's would be.
  else if (LegalMoves(board_, sideToMove()).empty()) ending = end("Stalemate");
  else ending = ShowTurn();
  effects.insert(effects.end(), ending.begin(), ending.end());
  return effects;
}

bool TavrolinGame::repeated() const {
  if (moveNumber_ < 12) return false;
  // Compares the squares of each of the last eight moves with those four earlier. At moveNumber_
  // 12, move 11 is checked against 7, and so on down to 4 against 0.
  for (int i = 1; i <= 8; ++i)
    for (int k = 0; k < 4; ++k)
      if (history_.HistoryItem(moveNumber_ - i, k) != history_.HistoryItem(moveNumber_ - i - 4, k)) return false;
  return true;
}

void TavrolinGame::UndoMove() {
  if (moveNumber_ == 0 || pendingTo_) return;
  clearPending();
  gameOver_ = false;
  // The record itself and redoLimit_ stay untouched, which is what lets RedoMove replay this move.
  --moveNumber_;
  const MoveRecord record = history_.record(moveNumber_);
  const Move move = record.move();
  const int code = board_.CellAt(move.to.x, move.to.y);
  board_.set(move.from.x, move.from.y, code);
  board_.set(move.to.x, move.to.y, kEmpty);
  if (code == kKing) board_.king = move.from;
  // Captures follow the four coordinates in threes; with 7 items the loop runs once, for items 4
  // to 6.
  for (int k = 4; k + 2 < record.count; k += 3)
    board_.set(record.items[static_cast<std::size_t>(k)], record.items[static_cast<std::size_t>(k + 1)],
               record.items[static_cast<std::size_t>(k + 2)]);
}

Effects TavrolinGame::backUpOneMove() {
  if (continueShown_) return {};
  UndoMove();
  gameOver_ = false;
  return ShowTurn();
}

Effects TavrolinGame::RedoMove() {
  if (pendingTo_ || moveNumber_ >= redoLimit_) return {};
  const Move move = history_.record(moveNumber_).move();
  pendingFrom_ = move.from;
  pendingTo_ = move.to;
  // Captures are worked out afresh from the board rather than read from the record.
  return ApplyTavrolinMove();
}

Effects TavrolinGame::forwardOneMove() {
  if (continueShown_) return {};
  Effects effects = RedoMove();
  // An applied move returns at least one effect, so an empty result means nothing was replayed.
  return effects.empty() ? ShowTurn() : effects;
}

}  // namespace tavrolin
