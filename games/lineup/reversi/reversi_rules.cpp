/*
 * Tracks a game's progress with a few flags beside the board, each step refusing or changing state
 * according to them. After ResetReversi, Continue stores the side that does not begin, and
 * HandOverTurn then switches to the one that does. Each PlayReversiMove must likewise be followed
 * by HandOverTurn, and a pending pass by EndPass, before play goes on.
 */
#include "games/lineup/reversi/reversi_rules.h"

#include "games/lineup/reversi/reversi_player.h"

namespace reversi {

std::string TurnTextOf(int side) { return side == kBlack ? "Black's turn" : "White's turn"; }

ReversiGame::ReversiGame() { board_.SetStart(true); }

int ReversiGame::LevelDepth() const {
  // Choices 3 to 6 become indices 0 to 3; the human choice, 0, gives -3 and falls back to the
  // first depth.
  const int level = OpponentChoice - kFirstLevelChoice;
  return level >= 0 && level < 4 ? kLevelDepths[level] : kLevelDepths[0];
}

void ReversiGame::ResetReversi(shell::RandomSource& random) {
  accepting_ = false;
  optionsEnabled_ = true;
  continueShown_ = true;
  gameOver_ = false;
  passPending_ = false;
  blinkPhase_ = kBlinkPhases;
  board_.SetStart(random.below(2) == 0);
  status_.clear();
}

void ReversiGame::Continue(shell::RandomSource& random) {
  if (!continueShown_) return;
  optionsEnabled_ = false;
  continueShown_ = false;
  accepting_ = false;
  // The turn is handed over at once, so TurnText names the side that does not begin.
  const bool whiteBegins = first == FirstSide::White || (first == FirstSide::Random && random.below(2) != 0);
  turnSide_ = whiteBegins ? kBlack : kWhite;
}

bool ReversiGame::CanPlay(int square) const {
  if (!accepting_ || square < 0 || square >= kSquares) return false;
  const Square at = SquareOfNumber(square + 1);
  return board_.IsLegalMove(turnSide_, at.column, at.row);
}

// Ask this only after HandOverTurn: right after Continue turnSide_ can be Black although White
// begins.
bool ReversiGame::ComputerToMove() const {
  return !humanOpponent() && !continueShown_ && !gameOver_ && !passPending_ && !accepting_ && !blinking() &&
         turnSide_ == kBlack && board_.HasLegalMove(kBlack);
}

// Does not test accepting_, since the computer's own moves arrive here while it is false; clicks
// are screened by CanPlay first.
bool ReversiGame::PlayReversiMove(int square) {
  if (continueShown_ || gameOver_ || passPending_ || square < 0 || square >= kSquares) return false;
  const Square at = SquareOfNumber(square + 1);
  if (!board_.IsLegalMove(turnSide_, at.column, at.row)) return false;
  // Saved before the discs turn, because shownBoard returns this copy while the new disc blinks.
  beforeMove_ = board_;
  board_.ApplyReversiMove(turnSide_, at.column, at.row);
  accepting_ = false;
  if (!humanOpponent() && turnSide_ == kBlack) blinkPhase_ = 0;
  return true;
}

void ReversiGame::BlinkStep() {
  if (blinking()) ++blinkPhase_;
}

shell::Effects ReversiGame::HandOverTurn() {
  const int next = Opponent(turnSide_);
  if (board_.HasLegalMove(next)) {
    turnSide_ = next;
  } else if (board_.HasLegalMove(turnSide_)) {
    // turnSide_ stays as it is, so the same side is on turn again when EndPass runs.
    status_ = next == kWhite ? "White passes" : "Black passes";
    accepting_ = false;
    passPending_ = true;
    return {shell::WaitingSoundEffect(shell::SND_ROTATE)};
  } else {
    return EndReversi();
  }
  status_ = TurnText();
  DispatchTurn();
  return {};
}

shell::Effects ReversiGame::EndPass() {
  if (!passPending_) return {};
  passPending_ = false;
  // Replacing the pass message also lets marksShown return true again, as it looks for "pass" in
  // the status.
  status_ = TurnText();
  DispatchTurn();
  return {};
}

void ReversiGame::DispatchTurn() { accepting_ = turnSide_ != kBlack || humanOpponent(); }

shell::Effects ReversiGame::EndReversi() {
  gameOver_ = true;
  accepting_ = false;
  if (board_.BlackCount() > board_.WhiteCount()) status_ = "Black won";
  else if (board_.WhiteCount() > board_.BlackCount()) status_ = "White won";
  else status_ = "Draw";
  return {shell::WaitingSoundEffect(shell::SND_OVER)};
}

}  // namespace reversi
