/*
 * Runs a game from throw to throw: it passes the turn, draws the dice, writes cells, keeps the
 * sums and notices the end. Throw starts a turn when one is due, ApplyDecision carries out a
 * computer's choice through AnnounceCell, HoldFor and WriteCell, and ApplyTableOptions rebuilds
 * what follows from the written cells and the switches. Steps that the window must show are queued
 * by Emit in order, until TakeEffects hands them over. A new game needs PrepareNewGame first,
 * since the counters and marks carry on from call to call.
 */
#include "games/yamb/yamb/yamb_rules.h"

#include "games/yamb/yamb/yamb_holds.h"

namespace yamb {

namespace {

constexpr int kEffectCellSpan = 256;  // an own effect carries kind x 256 + cell

}  // namespace

// TargetCell (4) with cell 10 travels as 4 x 256 + 10 = 1034; dividing by 256 gives the 4 back and
// the remainder the 10. This holds for cells 0 to 255.
shell::Effect YambEffect(YambShow what, int cell) { return shell::OwnEffect(int(what) * kEffectCellSpan + cell); }
YambShow ShownThing(const shell::Effect& effect) { return YambShow(effect.value / kEffectCellSpan); }
int ShownCell(const shell::Effect& effect) { return effect.value % kEffectCellSpan; }

YambGame::YambGame() {
  rowInPlay.fill(true);
  BuildPlayableCells();
}

void YambGame::Emit(shell::Effect effect) {
  if (!gYambTesting) effects_.push_back(std::move(effect));
}

shell::Effects YambGame::TakeEffects() {
  // The swap leaves the queue empty, so each effect is handed over once.
  shell::Effects taken;
  taken.swap(effects_);
  return taken;
}

// Any count but 6 means five dice. Six dice with the extra throw give lastDie 5 and 3 throws,
// which VariantIndex reads back as 3.
void YambGame::SetDice(int diceCount, bool extraThrow) {
  const bool six = diceCount == 6;
  lastDie = six ? 5 : 4;
  throwsPerTurn = (six ? 2 : 3) + (extraThrow ? 1 : 0);
}

int YambGame::VariantIndex() const {
  if (DiceInPlay() == kMaxDice) return throwsPerTurn == 3 ? 3 : 2;
  return throwsPerTurn == 4 ? 1 : 0;
}

void YambGame::CountRowsInPlay() {
  rowsInPlay = 0;
  for (bool on : rowInPlay) rowsInPlay += on ? 1 : 0;
}

int YambGame::CellsInPlay() const {
  int columns = 0;
  for (bool on : gYambColumnOn) columns += on ? 1 : 0;
  // Uses the stored row count, so CountRowsInPlay must run after a change to rowInPlay.
  return columns * rowsInPlay;
}

void YambGame::BuildPlayableCells() {
  for (int p = 0; p < kMaxPlayers; ++p)
    gYambWritable[std::size_t(p)] = PlayableCells(gYambWritten[std::size_t(p)], gYambColumnOn, rowInPlay);
}

void YambGame::ApplyTableOptions() {
  gYambColumnOn = columnChoice;
  if (!(columnChoice[0] || columnChoice[1] || columnChoice[2] || columnChoice[3])) {
    columnChoice.fill(true);  // the last column switched off brings all four back
    gYambColumnOn.fill(true);
  }
  CountRowsInPlay();
  BuildPlayableCells();
  RefreshSums(gYambCurPlayer);
  Emit(YambEffect(YambShow::Table));
}

void YambGame::PrepareNewGame() {
  targetCell = kNoCell;
  gameOver = false;
  for (auto& cells : gYambWritten) cells.fill(false);
  for (auto& cells : gYambValue) cells.fill(0);
  columnSums.fill(0);
  held.fill(0);
  playerTotal.fill(0);
  announcedCell = kNoCell;
  gYambCellsWritten = 0;
  gYambCurPlayer = 1;
  // The dice, options and player types stay as they were; only the table and the turn are cleared.
  wroteThisTurn = false;
  gYambThrow = 0;
  lastWrittenCell = kNoCell;
  peerWriteTaken = false;
  CountRowsInPlay();
  ApplyTableOptions();
}

void YambGame::BeginTurn(int player) {
  wroteThisTurn = false;
  gYambThrow = 1;
  announcedCell = kNoCell;
  targetCell = kNoCell;
  gYambCurPlayer = player;
}

void YambGame::Throw(shell::RandomSource& random, const std::function<std::int64_t()>& timerMicros) {
  // The counts come from the options, the configuration file or the host: a count out of its
  // range never divides here, so the turn stays with a player of the game.
  const int throws = std::max(throwsPerTurn, 1);
  const int players = std::clamp(gYambPlayers, 1, kMaxPlayers);
  gYambThrow = gYambThrow % throws + 1;
  // With 3 throws, 3 % 3 + 1 = 1 passes the turn; a write passes it early, and BeginTurn then sets
  // the throw back to 1. With 2 players, player 2 is followed by 2 % 2 + 1 = 1.
  if (wroteThisTurn || gYambThrow == 1) BeginTurn(std::clamp(gYambCurPlayer, 1, players) % players + 1);
  if (gYambThrow == 1) ApplyTableOptions();
  // BeginTurn has cleared the announcement at throw 1, so this shows only on later throws.
  if (announcedCell != kNoCell) Emit(YambEffect(YambShow::AnnouncedCell, announcedCell));
  for (int i = 0; i < DiceInPlay(); ++i) {
    if (gYambThrow == 1) held[std::size_t(i)] = 0;
    if (held[std::size_t(i)]) continue;
    // Skips 0 to 4 draws; without a timer, 0 or 1.
    const int skip = random.below(2) + int((timerMicros ? timerMicros() : 0) & 3);
    for (int k = 0; k < skip; ++k) random.rnd();
    dice[std::size_t(i)] = random.below(6) + 1;
  }
  Emit(YambEffect(YambShow::Dice));
  Emit(shell::WaitingSoundEffect(shell::SND_ROLL));
  // At throw 1 ApplyTableOptions has already set shownPlayer, so this matters when another
  // player's table was shown between two throws.
  if (shownPlayer != gYambCurPlayer) {
    RefreshSums(gYambCurPlayer);
    Emit(YambEffect(YambShow::Table));
  }
}

void YambGame::HoldFor(int cell, const std::array<std::uint8_t, kMaxDice>& kept) {
  held = kept;
  RefreshSums(gYambCurPlayer);
  Emit(YambEffect(YambShow::Table));
  Emit(YambEffect(YambShow::TargetCell, cell));
  Emit(YambEffect(YambShow::Dice));
}

bool YambGame::WriteCell(int cell, bool evaluate) {
  const int p = CurrentSlot();
  // The range tests come first because Writable and Written index the tables unchecked.
  if (cell < 0 || cell >= kCells || p < 0 || p >= kMaxPlayers || !Writable(cell) || Written(cell)) return false;
  if (evaluate) EvaluateCell(cell);
  gYambWritten[std::size_t(p)][std::size_t(cell)] = true;
  gYambWritable[std::size_t(p)][std::size_t(cell)] = false;
  gYambValue[std::size_t(p)][std::size_t(cell)] = evalValue;
  lastWrittenCell = cell;
  // The written mark and the value must be stored before this, as the writable cells and the sums
  // are rebuilt from them.
  ApplyTableOptions();
  Emit(YambEffect(YambShow::WrittenCell, cell));
  Emit(shell::WaitingSoundEffect(shell::SND_BOTTLE));
  wroteThisTurn = true;
  ++gYambCellsWritten;
  if (CurrentIsComputer()) {
    // The dice that made the value show as held.
    if (evalValue != 0) {
      HoldFor(cell, ChooseDiceToHold(*this, cell));
      // Min and Max show all dice in play as held, whatever HoldFor kept.
      if (RowOf(cell) == kMin || RowOf(cell) == kMax)
        for (int i = 0; i < DiceInPlay(); ++i) held[std::size_t(i)] = 1;
    } else {
      held.fill(0);
    }
    Emit(YambEffect(YambShow::Dice));
  }
  // With all 52 cells in play and 2 players, the game ends at write 104.
  if (gYambCellsWritten == CellsInPlay() * gYambPlayers) {
    gameOver = true;
    Emit(YambEffect(YambShow::GameOver));
    Emit(shell::WaitingSoundEffect(shell::SND_OVER));
  }
  return true;
}

void YambGame::AnnounceCell(int cell) {
  if (gYambThrow != 1 || cell < CellOf(kAnnounced, 0) || cell >= kCells) return;
  announcedCell = cell;
  Emit(YambEffect(YambShow::AnnouncingCell, cell));
  Emit(shell::WaitingSoundEffect(shell::SND_CLICK));
}

int YambGame::ApplyDecision(const YambDecision& decision) {
  wroteThisTurn = false;
  targetCell = decision.target;
  // The announcement comes before the write, so that the evaluation in WriteCell already finds it.
  if (decision.announce != kNoCell) AnnounceCell(decision.announce);
  if (decision.holds) HoldFor(decision.target, decision.held);
  if (decision.write == kNoCell || !WriteCell(decision.write, true)) return kNoCell;
  return decision.write;
}

ColumnSums YambGame::SumsOf(int slot, int column) const {
  // The cells of a column lie side by side, so a pointer to its first cell is enough for
  // SumColumn.
  const std::size_t first = std::size_t(CellOf(column, 0));
  return SumColumn(&gYambValue[std::size_t(slot)][first], &gYambWritten[std::size_t(slot)][first]);
}

void YambGame::RefreshSums(int player) {
  if (player < 1 || player > kMaxPlayers) return;
  shownPlayer = player;
  for (int column = 0; column < kColumns; ++column) {
    const ColumnSums s = SumsOf(player - 1, column);
    // Four sums per column: column 2 fills places 8 to 11.
    const std::size_t at = std::size_t(4 * column);
    columnSums[at] = s.sum1;
    columnSums[at + 1] = s.sum2;
    columnSums[at + 2] = s.sum3;
    columnSums[at + 3] = s.sum4;
  }
  playerTotal[std::size_t(player - 1)] = TotalOf(player);
}

// Adds up all columns, switched off or not. The player is not checked here and must be 1 to
// kMaxPlayers.
int YambGame::TotalOf(int player) const {
  int total = 0;
  for (int column = 0; column < kColumns; ++column) total += SumsOf(player - 1, column).sum4;
  return total;
}

}  // namespace yamb
