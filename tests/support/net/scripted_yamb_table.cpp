/*
 * Keeps one Yamb table per program and changes it both by its own turns and by messages. Roll and
 * WriteFirstFree change the state first and then send; rollFromPeer and writeFromPeer make the
 * matching changes from what arrives, so tables can be compared through their State.
 * ShowRollForNext runs after each write and reset to decide whose turn it is. The current player
 * counts from 1, while seats and array indexes count from 0. Rolling and writing need a port.
 */
#include "support/net/scripted_yamb_table.h"

#include "net/peer_texts.h"

#include <numeric>

namespace net_test {

void ScriptedYambTable::StartAsHost(int players) {
  // This also makes the last player current, so the turn passes to seat 0.
  brig_Click(players - 1);
  state.seat = 0;
  ShowRollForNext();
}

QString ScriptedYambTable::OptionsMessage() const {
  QString text = ":sys1SP70";
  // The dice and throw digits are inverted, 0 for on, while columns and rows use 1 for on. The
  // default options give 20 ones.
  text += state.sixDice ? "0" : "1";
  text += state.fourThrows ? "0" : "1";
  for (const bool on : state.columns) text += on ? "1" : "0";
  for (const bool on : state.rows) text += on ? "1" : "0";
  return text + "|";
}

void ScriptedYambTable::Roll(shell::RandomSource& random) {
  // A new turn starts with no dice held, so all of them are thrown.
  if (state.throwNumber == 0 || state.writeDone) {
    state.throwNumber = 1;
    state.writeDone = false;
    state.held = {};
  } else {
    ++state.throwNumber;
  }
  state.current = state.seat + 1;
  // The old hold mark decides whether a die is thrown before the new mark replaces it. All six
  // dice are drawn even with five in play; DiceInPlay limits only the sums.
  for (int die = 0; die < 6; ++die) {
    if (!state.held[std::size_t(die)]) state.faces[std::size_t(die)] = 1 + random.below(6);
    state.held[std::size_t(die)] = random.below(3) == 0 ? 1 : 0;
  }
  port->BroadcastMessage(net::YambRollMessage(currentThrow(), state.announced));
}

// Sends nothing when the current player has no free cell left.
void ScriptedYambTable::WriteFirstFree() {
  for (int cell = 0; cell < kCells; ++cell) {
    if (!InPlay(cell) || state.filled[std::size_t(state.current - 1)][std::size_t(cell)]) continue;
    // The port is given only the cell, so the value goes into the table first, where writtenValue
    // can read it.
    WriteCell(cell, ValueOf(cell));
    port->SendWriteMessage(cell);
    ShowRollForNext();
    return;
  }
}

// Cells of columns or rows that are switched off don't count, so a game can end with them empty.
bool ScriptedYambTable::Over() const {
  for (int p = 0; p < state.players; ++p) {
    for (int cell = 0; cell < kCells; ++cell) {
      if (InPlay(cell) && !state.filled[std::size_t(p)][std::size_t(cell)]) return false;
    }
  }
  return true;
}

int ScriptedYambTable::Total(int player) const {
  const auto& values = state.values[std::size_t(player - 1)];
  return std::accumulate(values.begin(), values.end(), 0);
}

// Only a strictly higher total takes the lead, so on a tie the lower player number wins.
int ScriptedYambTable::Winner() const {
  int best = 1;
  for (int p = 2; p <= state.players; ++p) {
    if (Total(p) > Total(best)) best = p;
  }
  return best;
}

net::YambThrowState ScriptedYambTable::currentThrow() const {
  return {state.throwNumber, state.current, state.faces, state.held};
}

int ScriptedYambTable::writtenValue(int cell) const {
  return state.values[std::size_t(state.current - 1)][std::size_t(cell)];
}

void ScriptedYambTable::ResetForNewGame() {
  steps.append("ResetForNewGame");
  // The copy carries the players, seat, options, names and lobby over the clearing; the throw, the
  // cells and the menu flags start afresh.
  const State kept = state;
  state = {};
  state.players = kept.players;
  state.seat = kept.seat;
  // With the last player current, player 1 is next.
  state.current = kept.players;
  state.sixDice = kept.sixDice;
  state.fourThrows = kept.fourThrows;
  state.columns = kept.columns;
  state.rows = kept.rows;
  state.names = kept.names;
  state.types = kept.types;
  state.lobby = kept.lobby;
  ShowRollForNext();
}

// Sets the current player first, as the callers then use it to find that player's cells.
void ScriptedYambTable::TakeTurn(const net::YambThrowMessage& m) {
  state.throwNumber = m.throwNumber;
  state.current = m.playerIndex + 1;
  state.viewMenus = true;
  if (m.throwNumber == 1) {
    state.target = kNoCell;
    steps.append("ApplyTableOptions");
  }
  state.faces = m.faces;
  state.held = m.held;
  steps.append("RedrawDice");
}

void ScriptedYambTable::rollFromPeer(const net::YambThrowMessage& roll) {
  TakeTurn(roll);
  if (roll.throwNumber == 1) state.writeDone = false;
  state.announced = roll.announcedCell;
  if (roll.announcedCell != kNoCell) {
    // An announced cell that this player has already filled is painted green, a free one pink.
    const bool filled = state.filled[std::size_t(state.current - 1)][std::size_t(roll.announcedCell)];
    state.cellColours[roll.announcedCell] = filled ? kLightGreen : kPink;
  }
  steps.append("sound 13");
}

void ScriptedYambTable::writeFromPeer(const net::YambThrowMessage& write) {
  TakeTurn(write);
  // A repeated write leaves writeDone as it was.
  if (WriteCell(write.cell, write.value)) state.writeDone = true;
  ShowRollForNext();
}

// A filled cell is never written again: a repeated write changes nothing.
bool ScriptedYambTable::WriteCell(int cell, int value) {
  auto& filled = state.filled[std::size_t(state.current - 1)][std::size_t(cell)];
  if (filled) return false;
  filled = true;
  state.values[std::size_t(state.current - 1)][std::size_t(cell)] = value;
  state.announced = kNoCell;
  steps.append("WriteCell(" + QString::number(cell) + ")");
  return true;
}

void ScriptedYambTable::optionsFromPeer(const net::YambOptionsMessage& options) {
  // Only 1 switches these two off, and only 1 switches a column or row on, matching
  // OptionsMessage.
  state.sixDice = options.firstDiceFlag != 1;
  state.fourThrows = options.firstThrowFlag != 1;
  steps.append("ApplyDiceOptions");
  for (std::size_t k = 0; k < state.columns.size(); ++k) state.columns[k] = options.columns[k] == 1;
  for (std::size_t r = 0; r < state.rows.size(); ++r) state.rows[r] = options.rows[r] == 1;
  steps.append("ApplyTableOptions");
  state.menusLocked = true;
}

void ScriptedYambTable::lobbyEntryFromPeer(int seat, int index, int count, const QString& entry) {
  // Without a seat in the message the own seat and the Roll button stay as they are.
  if (seat != net::kNoSeat) {
    state.seat = seat;
    state.rollShown = !Over() && (seat == 0 || !WithOthers());
  }
  state.lobby[std::size_t(index)] = entry;
  steps.append(QString("lobbyEntry(%1,%2,%3,%4)").arg(seat).arg(index).arg(count).arg(entry));
}

void ScriptedYambTable::brig_Click(int index) {
  // Index 3 means four players.
  state.players = index + 1;
  state.current = state.players;
  steps.append("brig_Click(" + QString::number(index) + ")");
}

void ScriptedYambTable::ApplyLobbyPlayers() {
  for (int slot = 0; slot < state.players; ++slot) {
    const QString& entry = state.lobby[std::size_t(slot)];
    const qsizetype blank = entry.indexOf(u' ');
    // An entry is split at its first blank: "1 HMaria" gives type H and name Maria. An entry with
    // nothing after the blank is skipped, and the slot keeps its old name and type.
    if (blank < 0 || blank + 1 >= entry.size()) continue;
    state.types[std::size_t(slot)] = entry[blank + 1];
    state.names[std::size_t(slot)] = entry.mid(blank + 2);
  }
  steps.append("ApplyLobbyPlayers");
}

bool ScriptedYambTable::InPlay(int cell) const {
  // Cell 29 is column 2, row 3. Rows here run from 0 to 12, so the fourteenth row option affects
  // no cell.
  const int column = cell / kRows;
  const int row = cell % kRows;
  return state.columns[std::size_t(column)] && state.rows[std::size_t(row)];
}

// Rows 0 to 5 count their face; the others are the dice's sum less a row's price, which can
// leave less than nothing.
int ScriptedYambTable::ValueOf(int cell) const {
  const int row = cell % kRows;
  int sum = 0, counted = 0;
  for (int die = 0; die < DiceInPlay(); ++die) {
    const int face = state.faces[std::size_t(die)];
    sum += face;
    counted += face == row + 1 ? face : 0;
  }
  // Dice 6 6 3 2 1 give 12 in row 5 and 18 - 40 = -22 in row 10.
  return row < 6 ? counted : sum - 4 * row;
}

bool ScriptedYambTable::WithOthers() const {
  if (!port) return false;
  return port->connection().netMode == 2 || (networkPlay && port->kolikospojen() > 1);
}

void ScriptedYambTable::ShowRollForNext() {
  // The 1-based current player is also the next player's 0-based seat: of four, current 3 gives
  // seat 3 and current 4 wraps to seat 0. Playing alone, the button always shows.
  const int next = state.current % state.players;
  state.rollShown = !(WithOthers() && (Over() || next != state.seat));
}

}  // namespace net_test
