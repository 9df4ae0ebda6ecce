/*
 * Keeps the state of a game and applies rolls, moves, undo and the change of turn to it. A turn
 * runs from RollDice, which also finds maxPips by trial search, through MoveFromPoint and
 * EnterFromBar to FinishTurn. Both kinds of move end in placeMove, which records per die slot what
 * UndoMoves needs to restore the board. The search relies on that same pair, so a change to one
 * must be matched in the other. The button flags and msg are set along the way for a window to
 * read.
 */
#include "games/race/backgammon/backgammon_rules.h"

#include <algorithm>

namespace backgammon {
namespace {

// Each side has fifteen pieces, and the two set-ups mirror each other: place p holds the negative
// of place 25 - p. Both sides start with 167 pips to go.
constexpr Board kStart{0, -2, 0, 0, 0, 0, 5, 0, 3, 0, 0, 0, -5, 5, 0, 0, 0, -3, 0, -5, 0, 0, 0, 0, 2, 0};
// The opening draws again while both dice are equal; past this many draws yellow's die comes
// from the five other values, so that no generator can hold the window.
constexpr int kOpeningDraws = 1000;

int Sign(int side) { return side == kGreen ? 1 : -1; }
// The place a move from the side's bar starts from.
int BarPlace(int side) { return side == kGreen ? 25 : 0; }
// Positive for either side when the move goes forward.
int Distance(int side, int from, int target) { return side == kGreen ? from - target : target - from; }
bool ValidSide(int side) { return side == kGreen || side == kYellow; }
// Slot 0 is filled only by doubles. It stays non-zero once played, because the die is negated and
// not cleared.
bool IsDouble(const Dice& d) { return d[0] != 0; }

}  // namespace

std::array<int, 5> StackCells(int pieces) {
  std::array<int, 5> cells{};
  int left = pieces;
  for (int i = 0; i < 5 && left > 0; ++i) {
    // A cell takes a higher number only when the cells after it could not hold the rest at the
    // lower one. Seven pieces give 2, 2, 1, 1, 1; twelve give 3, 3, 2, 2, 2; fifteen fill all five
    // with 3.
    const int k = left > 2 * (5 - i) ? 3 : left > 5 - i ? 2 : 1;
    cells[i] = k;
    left -= k;
  }
  return cells;
}

// isHuman is left alone, so the choice of opponent carries over into the next game.
Effects BackgammonGame::NewBackgammonGame() {
  board = kStart;
  barCount = {};
  dice = {};
  sideToMove = -1;
  winner_ = -1;
  undoFrom.fill(-1);
  undoTarget.fill(-1);
  pipsPlayed = 0;
  maxPips = 0;
  msg = "Roll the dice";
  rollReadsNewGame = false;
  rollDisabled = false;
  okReadsPass = false;
  setOk(false);
  cancelDisabled = true;
  optionsEnabled = true;
  return {};
}

Effects BackgammonGame::RollButton() {
  if (rollReadsNewGame || rollDisabled) return {};
  if (sideToMove == kYellow && !isHuman[kYellow]) return {};
  optionsEnabled = false;
  const bool opening = sideToMove == -1;
  Effects effects = RollDice();
  // From here until the turn ends a second roll is refused. ComputerStep also reads this flag to
  // tell dice already on the table from a turn that still needs a roll.
  rollReadsNewGame = true;
  if (opening)
    setOk(true);
  else
    afterRoll();
  return effects;
}

Effects BackgammonGame::RollDice() {
  auto roll = [this] { return random_->below(6) + 1; };
  if (sideToMove == -1) {
    dice = {};
    int green = roll(), yellow = roll();
    for (int draws = 1; green == yellow && draws < kOpeningDraws; ++draws) {
      green = roll();
      yellow = roll();
    }
    if (green == yellow) {
      yellow = random_->below(5) + 1;
      // The draw gives 1 to 5, and values from green's die upwards move up by one. With green at
      // 3, the draws 1 to 5 become 1, 2, 4, 5 and 6.
      if (yellow >= green) ++yellow;
    }
    dice[kGreen][1] = green;
    dice[kYellow][2] = yellow;
    pipsPlayed = 0;
    maxPips = green + yellow;
    msg = green > yellow ? "Green begins" : "Yellow begins";
  } else {
    Dice& d = dice[sideToMove];
    d[1] = roll();
    d[2] = roll();
    d[0] = d[3] = d[1] == d[2] ? d[1] : 0;
    pipsPlayed = 0;
    // The search plays the real dice, so all four slots must be filled before this call.
    maxPips = CountMaxPips();
    if (isHuman[sideToMove]) msg = "Click a point or dice";
  }
  return {shell::WaitingSoundEffect(shell::SND_ROLL)};
}

void BackgammonGame::afterRoll() {
  // With no pips playable the turn can be confirmed at once; otherwise the button waits until
  // placeMove sees pipsPlayed reach maxPips.
  okReadsPass = maxPips == 0;
  setOk(okReadsPass);
  cancelDisabled = true;
  if (okReadsPass) msg = "You must pass";
}

int BackgammonGame::firstDieSlot(int side) const {
  for (int slot = 0; slot < 4; ++slot)
    if (dice[side][slot] > 0) return slot;
  return -1;
}

int BackgammonGame::MoveFromPoint(int point, Mode mode) {
  const int s = sideToMove;
  if (!ValidSide(s) || point < 1 || point > 24) return 0;
  if (mode == kPerson && !isHuman[s]) return 0;
  const int sign = Sign(s);
  // The point must hold a piece of the side to move, and pieces on the bar go first.
  if (board[point] * sign <= 0 || barCount[s] > 0) return 0;
  const int slot = firstDieSlot(s);
  if (slot < 0) return 0;
  int target = point - sign * dice[s][slot];
  if (target <= 0 || target >= 25) {
    // Bearing off: only once every piece of the side stands in its home board.
    const int outsideFirst = s == kGreen ? 7 : 1;
    // Green's outside points are 7 to 24, yellow's 1 to 18.
    for (int p = outsideFirst; p < outsideFirst + 18; ++p)
      if (board[p] * sign > 0) return 0;
    // The target is held at the tray, so only the pips really travelled count. Yellow bearing off
    // from 20 with a 6 plays 5 pips.
    target = s == kGreen ? 0 : 25;
  } else if (board[target] * sign <= -2) {
    return 0;
  }
  board[point] -= sign;
  return placeMove(s, slot, point, target, mode);
}

int BackgammonGame::EnterFromBar(int side, Mode mode) {
  if (!ValidSide(side) || side != sideToMove) return 0;
  if (mode == kPerson && !isHuman[side]) return 0;
  if (barCount[side] == 0) return 0;
  const int slot = firstDieSlot(side);
  if (slot < 0) return 0;
  const int die = dice[side][slot];
  // With a 3, green enters on 22 and yellow on 3.
  const int target = side == kGreen ? 25 - die : die;
  if (board[target] * Sign(side) <= -2) return 0;
  --barCount[side];
  return placeMove(side, slot, BarPlace(side), target, mode);
}

// The piece has left `from`; it lands on target, hitting a lone opposing piece to its bar.
int BackgammonGame::placeMove(int side, int slot, int from, int target, Mode mode) {
  const int sign = Sign(side);
  // Both values are saved before the landing changes the target; the saved count is what later
  // tells UndoMoves that a piece was hit.
  undoFrom[slot] = from;
  undoTarget[slot] = board[target];
  if (board[target] == -sign) {
    ++barCount[1 - side];
    board[target] = sign;
  } else {
    board[target] += sign;
  }
  const int distance = Distance(side, from, target);
  pipsPlayed += distance;
  // The sign marks the die as played but keeps its value, from which UndoMoves works out where the
  // piece landed.
  dice[side][slot] = -dice[side][slot];
  if (mode == kPerson) {
    if (pipsPlayed == maxPips) setOk(true);
    cancelDisabled = false;
  }
  if (mode != kTrial) msg.clear();
  return distance;
}

void BackgammonGame::SwapDice(int side, Mode mode) {
  if (!ValidSide(side) || side != sideToMove) return;
  // cancelDisabled still being true means that the person has made no move this turn. A swap after
  // a move would part the dice from the undo records kept by slot.
  if (mode == kPerson && (!isHuman[side] || !cancelDisabled)) return;
  std::swap(dice[side][1], dice[side][2]);
}

void BackgammonGame::UndoMoves(bool all) {
  const int s = sideToMove;
  if (!ValidSide(s)) return;
  const int sign = Sign(s);
  // Dice are played in rising slot order, so going down takes back the newest move first. This
  // matters when one piece moves twice or two pieces land on the same point, as the later record
  // holds the earlier move's result.
  for (int slot = 3; slot >= 0; --slot) {
    if (dice[s][slot] >= 0) continue;
    const int die = -dice[s][slot];
    dice[s][slot] = die;
    const int from = undoFrom[slot];
    // The same limit at the tray as in MoveFromPoint, so that the distance subtracted equals the
    // one added.
    const int target = s == kGreen ? std::max(from - die, 0) : std::min(from + die, 25);
    // A trial keeps the count of the moves still made, so that a search may go on from here.
    pipsPlayed -= Distance(s, from, target);
    board[target] = undoTarget[slot];
    if (undoTarget[slot] == -sign) --barCount[1 - s];
    if (from == BarPlace(s))
      ++barCount[s];
    else
      board[from] += sign;
    if (!all) return;
  }
  pipsPlayed = 0;
  setOk(false);
  cancelDisabled = true;
}

Effects BackgammonGame::EndTurn() {
  if (okDisabled) return {};
  return FinishTurn();
}

Effects BackgammonGame::FinishTurn() {
  if (sideToMove == -1) {
    // sideToMove is -1 both before the opening is accepted and after a win; winner_ tells the two
    // apart.
    if (winner_ >= 0) return {};
    const int green = dice[kGreen][1], yellow = dice[kYellow][2];
    const int begins = green > yellow ? kGreen : kYellow;
    dice = {};
    // The beginner plays both opening dice, its own first. They always differ, so slots 0 and 3
    // stay empty.
    dice[begins] = begins == kGreen ? Dice{0, green, yellow, 0} : Dice{0, yellow, green, 0};
    sideToMove = begins;
    pipsPlayed = 0;
    maxPips = CountMaxPips();
    if (isHuman[begins]) msg = "Click a point or dice";
    setOk(false);
    cancelDisabled = true;
    rollDisabled = !isHuman[begins];
    return {};
  }
  const int next = 1 - sideToMove;
  dice[sideToMove] = {};
  sideToMove = next;
  rollDisabled = !isHuman[next];
  msg = isHuman[next] ? "Roll the dice" : "";
  rollReadsNewGame = false;
  okReadsPass = false;
  setOk(false);
  cancelDisabled = true;
  pipsPlayed = 0;
  maxPips = 0;
  // The turn has already passed on by now, so a win overrides the side, caption and button set
  // above. Without that, the loser could go on playing.
  for (int side : {kGreen, kYellow}) {
    if (RemainingPips(side) != 0) continue;
    winner_ = side;
    sideToMove = -1;
    rollDisabled = false;
    rollReadsNewGame = true;
    msg = side == kGreen ? "Green won" : "Yellow won";
    return {shell::SoundEffect(shell::SND_OVER)};
  }
  return {};
}

// Zero means that all pieces are off, since any piece on the board or bar adds at least 1.
// FinishTurn finds the winner this way.
int BackgammonGame::RemainingPips(int side) const {
  int pips = 25 * barCount[side];
  for (int p = 1; p <= 24; ++p) {
    const int n = board[p] * Sign(side);
    if (n > 0) pips += n * (side == kGreen ? p : 25 - p);
  }
  return pips;
}

int BackgammonGame::CountMaxPips() {
  if (!ValidSide(sideToMove)) return 0;
  Dice& d = dice[sideToMove];
  int most = 0;
  const auto count = [&most](int pips, const Sequence&, int) { most = std::max(most, pips); };
  if (IsDouble(d)) {
    SearchMoves(4, count);
  } else {
    SearchMoves(2, count);
    // Nothing can beat both dice played in full, so the other order is tried only when the first
    // falls short, as when a 6 and a 3 give less than 9.
    if (most < d[1] + d[2]) {
      SwapDice(sideToMove, kTrial);
      SearchMoves(2, count);
      SwapDice(sideToMove, kTrial);
    }
  }
  return most;
}

// side must be kGreen or kYellow, as it indexes dice. Old undo records may stay, because UndoMoves
// reads only the slots of played dice and these are fresh.
void BackgammonGame::SetPosition(const Board& position, std::array<int, 2> bar, int side, int die1, int die2) {
  board = position;
  barCount = bar;
  sideToMove = side;
  winner_ = -1;
  dice = {};
  dice[side] = die1 == die2 ? Dice{die1, die1, die1, die1} : Dice{0, die1, die2, 0};
  pipsPlayed = 0;
  maxPips = CountMaxPips();
  rollReadsNewGame = true;
  rollDisabled = false;
  optionsEnabled = false;
  msg = isHuman[side] ? "Click a point or dice" : "";
  afterRoll();
}

}  // namespace backgammon
