/*
 * Decides what each press and click does to a Yamb game, and answers with the effects for the
 * window to carry out. PressRoll starts the game if needed and throws; NextThrow carries on for
 * the computer while KeepsRolling allows it, and both end in Throw. People hold dice and write
 * through ClickDie and ClickCell, whereas the computer's decision is applied inside Throw. All of
 * them share the game object and the flags that NewGame resets. Players count from 1 in the game,
 * but seats and slots count from 0.
 */
#include "games/yamb/yamb/yamb_turns.h"

namespace yamb {

namespace {

shell::Effects Beep() { return {shell::BeepEffect()}; }

YambTurns::Step Refused() {
  YambTurns::Step step;
  step.effects = Beep();
  return step;
}

}  // namespace

YambTurns::YambTurns() {
  for (int slot = 0; slot < kMaxPlayers; ++slot) names[std::size_t(slot)] = DefaultPlayerName(slot, false);
  ApplyDiceOptions();
}

shell::Effects YambTurns::NewGame() {
  started = false;
  rolledSinceReset = false;
  stopped = false;
  showingStoredGame = false;
  stopAutoRoll = true;
  tableDefinable = !networkPlay;
  // Drops effects still waiting from the old game, so the result holds only those of the new
  // setup.
  game.TakeEffects();
  game.PrepareNewGame();
  ApplyDiceOptions();
  return game.TakeEffects();
}

void YambTurns::brig(int index) { game.gYambPlayers = std::clamp(index, 0, kMaxPlayers - 1) + 1; }

void YambTurns::gata(int item) {
  diceItem = std::clamp(item, 0, 3);
  ApplyDiceOptions();
}

// Does not check column; ClickColumnHeader does so before calling.
void YambTurns::ToggleColumn(int column) {
  game.columnChoice[std::size_t(column)] = !game.columnChoice[std::size_t(column)];
  game.ApplyTableOptions();
}

shell::Effects YambTurns::ClickColumnHeader(int column) {
  if (!tableDefinable || networkPlay || column < 0 || column >= kColumns) return Beep();
  ToggleColumn(column);
  return game.TakeEffects();
}

shell::Effects YambTurns::ClickRowHeader(int header) {
  // Once player 1's first cell is written the table is fixed, and the sums cannot be left out.
  if (game.gYambWritten[0][0] || started || networkPlay || header < 0 || header >= kRows) return Beep();
  game.rowInPlay[std::size_t(header)] = !game.rowInPlay[std::size_t(header)];
  game.ApplyTableOptions();
  return game.TakeEffects();
}

shell::Effects YambTurns::ClickType(int slot) {
  if (started || slot < 0 || slot >= kMaxPlayers) return Beep();
  char& type = game.playerType[std::size_t(slot)];
  type = type == 'H' ? 'C' : 'H';
  return {shell::WaitingSoundEffect(shell::SND_WOOSH)};
}

shell::Effects YambTurns::ClickOwnType() {
  ownType = ownType == 'H' ? 'C' : 'H';
  return {shell::WaitingSoundEffect(shell::SND_WOOSH)};
}

int YambTurns::NextThrower() const {
  const int players = std::clamp(game.gYambPlayers, 1, kMaxPlayers);
  if (game.gYambThrow == 0) return 1;
  // The remainder wraps the turn: with 3 players, player 2 gives 2 % 3 + 1 = 3 and player 3 gives
  // 3 % 3 + 1 = 1.
  if (game.wroteThisTurn || game.gYambThrow >= game.throwsPerTurn) return game.gYambCurPlayer % players + 1;
  return game.gYambCurPlayer;
}

bool YambTurns::RollShown() const {
  if (game.gameOver || stopped || showingStoredGame) return false;
  if (!networkPlay || connected == 1) return true;
  // A person at the last throw must still write; the turn stays with that player's program.
  const bool mustWrite = game.gYambThrow > 0 && !game.wroteThisTurn && game.gYambThrow >= game.throwsPerTurn;
  const int next = mustWrite ? game.gYambCurPlayer : NextThrower();
  return PlaysSeat(next - 1);
}

bool YambTurns::PlaysSeat(int seat) const {
  return seat == myPlayer || (seat >= 0 && seat < kMaxPlayers && hostedSeats[std::size_t(seat)]);
}

void YambTurns::ShowSeatLeft(int seat) {
  char& type = game.playerType[std::size_t(seat)];
  // Saved only the first time; a second call would otherwise store the 'C' set below and lose the
  // player's own type.
  if (!leftSeats[std::size_t(seat)]) typeBeforeHosting[std::size_t(seat)] = type;
  leftSeats[std::size_t(seat)] = true;
  type = 'C';
}

// Returns what ApplyDecision gives when a turn had to be finished, and kNoCell when there was
// nothing to decide or the seat cannot be taken over.
int YambTurns::TakeOverSeat(int seat) {
  if (seat < 0 || seat >= kMaxPlayers || seat == myPlayer) return kNoCell;
  ShowSeatLeft(seat);
  hostedSeats[std::size_t(seat)] = true;
  // A turn the player left after rolling goes on from the dice as they lie: at its last
  // throw it must write now, since a further roll would pass the turn unwritten.
  const bool turnUnderWay = game.gYambCurPlayer == seat + 1 && game.gYambThrow > 0 && !game.wroteThisTurn;
  if (!started || game.gameOver || stopped || !turnUnderWay) return kNoCell;
  return game.ApplyDecision(computer.DecideAfterRoll(game));
}

// Goes by leftSeats, not hostedSeats, because a seat marked by ShowSeatLeft alone has a changed
// type to restore too.
void YambTurns::ReleaseHostedSeats() {
  for (int seat = 0; seat < kMaxPlayers; ++seat) {
    if (leftSeats[std::size_t(seat)]) game.playerType[std::size_t(seat)] = typeBeforeHosting[std::size_t(seat)];
  }
  leftSeats = {};
  hostedSeats = {};
}

void YambTurns::StartGame() {
  started = true;
  tableDefinable = false;
  game.PrepareNewGame();
  game.gYambCurPlayer = game.gYambPlayers;  // the first throw passes the turn to player 1
}

YambTurns::Step YambTurns::PressRoll(shell::RandomSource& random, const std::function<std::int64_t()>& timerMicros) {
  rolledSinceReset = true;
  game.CountRowsInPlay();
  if (game.CellsInPlay() == 0 || stopped || showingStoredGame || game.gameOver) return Refused();
  // Set only after the refusals above, so a refused press does not set automatic rolling going
  // again.
  stopAutoRoll = false;
  if (!started) {
    StartGame();
    return Throw(random, timerMicros);
  }
  // A person who has used the last throw must write before the dice roll again; a computer player
  // is exempt.
  if (!game.CurrentIsComputer() && !game.wroteThisTurn && game.gYambThrow == game.throwsPerTurn) return Refused();
  return Throw(random, timerMicros);
}

YambTurns::Step YambTurns::NextThrow(shell::RandomSource& random, const std::function<std::int64_t()>& timerMicros) {
  if (!KeepsRolling()) return {};
  return Throw(random, timerMicros);
}

YambTurns::Step YambTurns::Throw(shell::RandomSource& random, const std::function<std::int64_t()>& timerMicros) {
  game.Throw(random, timerMicros);
  Step step;
  step.thrown = true;
  // Copied before the computer decides, so the step shows the holds and the announcement as they
  // stood at the throw.
  step.roll = {game.gYambThrow, game.CurrentSlot(), game.dice, {}, game.announcedCell};
  for (int i = 0; i < kMaxDice; ++i) step.roll.held[std::size_t(i)] = game.held[std::size_t(i)];
  if (game.CurrentIsComputer()) step.written = game.ApplyDecision(computer.DecideAfterRoll(game));
  step.effects = game.TakeEffects();
  // Asked last, because the decision may have written a cell or ended the game.
  step.again = KeepsRolling();
  return step;
}

bool YambTurns::KeepsRolling() const {
  if (stopAutoRoll || game.gameOver || stopped || !game.CurrentIsComputer()) return false;
  // autoNext alone keeps the computer rolling, within a turn and into the next; autoThrow only
  // uses up the current turn. With 3 throws and just autoThrow on, it goes on after throw 2 if
  // nothing is written, and stops after throw 3.
  const bool nextTurnToo = autoNext && !(networkPlay && connected != 1);
  const bool throwsLeft = !game.wroteThisTurn && game.gYambThrow < game.throwsPerTurn;
  return nextTurnToo || (throwsLeft && autoThrow);
}

shell::Effects YambTurns::ClickDie(int die) {
  if (!started || game.gameOver || stopped || game.gYambThrow == 0 || game.CurrentIsComputer() ||
      game.wroteThisTurn || die < 0 || die >= game.DiceInPlay() || !RollShown())
    return Beep();
  auto& held = game.held[std::size_t(die)];
  held = held ? 0 : 1;
  return {shell::WaitingSoundEffect(shell::SND_WOOSH), YambEffect(YambShow::Dice)};
}

shell::Effects YambTurns::ClickCell(int cell, int button, bool ctrl) {
  if (!rolledSinceReset || !started || game.gYambThrow == 0 || game.gameOver || stopped || cell < 0 ||
      cell >= kCells || game.CurrentIsComputer())
    return Beep();
  // Writing goes to the current player's table, so a click on another player's table gets a
  // message instead.
  if (game.shownPlayer != game.gYambCurPlayer) {
    return {shell::MessageEffect(croatian ? kOtherTableTextHr : kOtherTableText)};
  }
  if (game.wroteThisTurn || !game.Writable(cell) || game.Written(cell)) return Beep();
  const bool announcedColumn = ColumnOf(cell) == kAnnounced;
  if (button == 2) {
    if (!announcedColumn || game.gYambThrow != 1) return Beep();
    // The first right click announces and a second on the same cell takes it back; one on another
    // cell only clicks and leaves the announcement alone.
    if (game.announcedCell == kNoCell) {
      game.announcedCell = cell;
      return {YambEffect(YambShow::AnnouncedCell, cell), shell::WaitingSoundEffect(shell::SND_CLICK)};
    }
    if (game.announcedCell == cell) {
      game.announcedCell = kNoCell;
      return {YambEffect(YambShow::Table), shell::WaitingSoundEffect(shell::SND_CLICK)};
    }
    return {shell::WaitingSoundEffect(shell::SND_CLICK)};
  }
  if (ctrl) {
    // Once a cell is announced, even a forced 0 may go nowhere else.
    if (game.announcedCell != kNoCell && game.announcedCell != cell) return Beep();
    game.evalValue = 0;
    game.evalWriteFlag = true;
  } else {
    game.EvaluateCell(cell);
    if (!game.evalWriteFlag && game.evalValue == 0) return Beep();
    const int row = RowOf(cell);
    const int value = game.evalValue;
    // Poor results need Ctrl: a Max of 15, a Min of 16 or a single 1 is refused here. The
    // announced column is exempt from these limits.
    if (!announcedColumn &&
        ((row == kMax && value < 16) || (row == kMin && value > 15) || (row == kOnes && value < 2)))
      return Beep();
    if (value == 0 && row == kOnes) return Beep();
  }
  // Clears effects raised before the write, so the caller gets only those of WriteCell.
  game.TakeEffects();
  game.WriteCell(cell, true);
  return game.TakeEffects();
}

// Returns slots, best total first. Totals of 50, 80 and 70 give 1, 2, 0, and slots beyond the
// player count keep their places at the end.
std::array<int, kMaxPlayers> YambTurns::Ranking() const {
  std::array<int, kMaxPlayers> order{0, 1, 2, 3, 4};
  const int players = std::clamp(game.gYambPlayers, 1, kMaxPlayers);
  const auto total = [&](int slot) { return game.TotalOf(slot + 1); };
  for (int i = 0; i + 1 < players; ++i)
    for (int j = i + 1; j < players; ++j)
      if (total(order[std::size_t(j)]) > total(order[std::size_t(i)])) std::swap(order[std::size_t(i)], order[std::size_t(j)]);
  return order;
}

}  // namespace yamb
