/*
 * Runs the turns of a game: seats the players, carries out moves and decides when a seat has won
 * and when the game ends. A move reaches the board at once in begin, while moveTick then walks the
 * shown marble along its landings and, on the last tick, judges the win and hands on the turn.
 * After a successful begin the caller therefore has to keep calling moveTick until the move is
 * done.
 */
#include "games/board/chinese/chinese_rules.h"

#include <algorithm>
#include <limits>

#include "games/board/chinese/chinese_computer.h"

namespace chinese {

const char* StatusText(SeatStatus status) {
  switch (status) {
    case SeatStatus::Playing:
      return "Playing";
    case SeatStatus::Won:
      return "Won";
    case SeatStatus::None:
      break;
  }
  return "None";
}

// Two players face each other, three take every second seat so that their target points start
// empty, and four form two opposite pairs. Counts above six are cut to six.
std::vector<int> SeatsForPlayers(int count) {
  switch (count) {
    case 2:
      return {1, 4};
    case 3:
      return {1, 3, 5};
    case 4:
      return {1, 2, 4, 5};
    default:
      break;
  }
  std::vector<int> seats;
  for (int s = 1; s <= std::clamp(count, 0, kSeats); ++s) seats.push_back(s);
  return seats;
}

void ChineseGame::start(const std::vector<PlayerRow>& rows) {
  board_ = Board();
  players_ = {};
  move_.reset();
  hop_ = 0;
  passesInRow_ = 0;
  // A set-up board may be laid in afterwards: every seat's first move counts as progress.
  nearest_.fill(std::numeric_limits<int>::max());
  movesWithoutProgress_ = 0;
  stuck_ = false;
  const std::vector<int> seats = SeatsForPlayers(static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < seats.size(); ++i) {
    const int seat = seats[i];
    players_[std::size_t(seat)] = {rows[i].name, rows[i].computer, SeatStatus::Playing, rows[i].colour, false};
    for (int m = (seat - 1) * kMarblesPerSeat + 1; m <= seat * kMarblesPerSeat; ++m)
      board_.placeMarble(m, StartCell(m));
  }
  running_ = !seats.empty();
  // Every non-empty seating includes seat 1.
  current_ = 1;
}

Cell ChineseGame::shownCell(int marble) const {
  if (!move_ || move_->marble != marble) return board_.marbleCell(marble);
  // With via {B, C} the marble shows at from_, B, then C; once the move is cleared, the board's
  // own cell, its end, is shown.
  return hop_ == 0 ? from_ : move_->via[hop_ - 1];
}

bool ChineseGame::beginMove(int marble, Cell to) {
  if (!personToMove() || SeatOfMarble(marble) != current_) return false;
  std::optional<MarbleMove> move = board_.LegalMove(marble, to);
  if (!move) return false;
  begin(std::move(*move));
  return true;
}

bool ChineseGame::beginComputerMove() {
  if (!computerToMove()) return false;
  // May find nothing although HasAnyMove let the seat have its turn, because the computer also
  // keeps to MayStopAt; the seat then passes.
  std::optional<MarbleMove> move = ComputerMarbleMove(board_, current_, *random_);
  if (!move) {
    passTurn();
    return false;
  }
  begin(std::move(*move));
  return true;
}

void ChineseGame::begin(MarbleMove move) {
  from_ = board_.marbleCell(move.marble);
  board_.moveMarble(move.marble, move.to);
  players_[std::size_t(current_)].passed = false;
  passesInRow_ = 0;
  const int distance = board_.DistanceToTarget(current_);
  // Compared with the seat's best distance so far, not its last one, so shuffling back and forth
  // counts as no progress. The counter is shared: progress by one seat resets it for all.
  if (distance < nearest_[std::size_t(current_)]) {
    nearest_[std::size_t(current_)] = distance;
    movesWithoutProgress_ = 0;
  } else {
    ++movesWithoutProgress_;
  }
  move_ = std::move(move);
  hop_ = 0;
}

Effects ChineseGame::moveTick() {
  if (!move_) return {};
  if (hop_ < move_->via.size()) {
    ++hop_;
    return {shell::WaitingSoundEffect(shell::SND_CLICK)};
  }
  move_.reset();
  hop_ = 0;
  Player& mover = players_[std::size_t(current_)];
  // Has to precede advanceTurn, which changes current_ and counts the seats still playing.
  if (board_.HasFilledTarget(current_)) mover.status = SeatStatus::Won;
  advanceTurn();
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

void ChineseGame::passTurn() {
  players_[std::size_t(current_)].passed = true;
  ++passesInRow_;
  advanceTurn();
}

int ChineseGame::seatsPlaying() const {
  int n = 0;
  for (int s = 1; s <= kSeats; ++s) n += player(s).status == SeatStatus::Playing ? 1 : 0;
  return n;
}

// The next seat still playing takes the turn; one without any legal move passes at once.
void ChineseGame::advanceTurn() {
  if (movesWithoutProgress_ >= kMovesWithoutProgress) {
    stuck_ = true;
    running_ = false;
    return;
  }
  // Six rounds let the turn come back to the same seat when it plays on alone. If the last seat
  // has just won, 0 >= 0 breaks at once and the game ends, as it does when every seat still
  // playing has passed in a row.
  for (int i = 0; i < kSeats && running_; ++i) {
    if (passesInRow_ >= seatsPlaying()) break;
    current_ = current_ % kSeats + 1;
    if (player(current_).status != SeatStatus::Playing) continue;
    if (board_.HasAnyMove(current_)) return;
    players_[std::size_t(current_)].passed = true;
    ++passesInRow_;
  }
  running_ = false;
}

}  // namespace chinese
