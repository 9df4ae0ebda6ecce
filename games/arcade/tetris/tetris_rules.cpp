/*
 * Runs the game as a set of phases on a game clock. step moves the clock from one due event to the
 * next and hands each to advance, which lowers the piece, ends a flash or greys a row, depending
 * on the phase; keys act at the current clock between steps. A piece that cannot fall goes to
 * lock, which either spawns the next one at once or starts a flash whose end removes the rows and
 * spawns. spawn also detects the end of the game and starts the fill.
 */
#include "games/arcade/tetris/tetris_rules.h"

#include <algorithm>
#include <utility>

#include "games/arcade/common/held_keys.h"
#include "shell/core/random.h"

namespace tetris {
namespace {

constexpr std::array<Blocks, kTypes> kSpawn{{
    {{{3, 0}, {4, 0}, {5, 0}, {6, 0}}},  // I
    {{{3, 0}, {4, 0}, {4, 1}, {5, 1}}},  // Z
    {{{3, 1}, {4, 0}, {4, 1}, {5, 0}}},  // S
    {{{3, 1}, {4, 0}, {4, 1}, {5, 1}}},  // T
    {{{3, 0}, {3, 1}, {4, 1}, {5, 1}}},  // J
    {{{3, 1}, {4, 1}, {5, 0}, {5, 1}}},  // L
    {{{3, 0}, {3, 1}, {4, 0}, {4, 1}}},  // O
}};

// One turn: the block the new cells are measured from, and the new cells as offsets from it,
// in block order (later turns take their reference block by that order).
struct Turn {
  int reference;
  Blocks offsets;
};

struct TypeTurns {
  int states;
  std::array<Turn, 4> turns;  // by the state turned from
};

constexpr std::array<TypeTurns, kTypes> kTurns{{
    {2, {{{0, {{{2, -1}, {2, 0}, {2, 1}, {2, 2}}}}, {0, {{{-2, 1}, {-1, 1}, {0, 1}, {1, 1}}}}}}},
    {2, {{{0, {{{2, 0}, {2, 1}, {1, 1}, {1, 2}}}}, {0, {{{-2, 0}, {-1, 0}, {-1, 1}, {0, 1}}}}}}},
    {2, {{{0, {{{1, -1}, {1, 0}, {2, 0}, {2, 1}}}}, {0, {{{-1, 1}, {0, 1}, {0, 0}, {1, 0}}}}}}},
    {4,
     {{{2, {{{0, -1}, {1, 0}, {0, 0}, {0, 1}}}},
       {2, {{{1, 0}, {0, 1}, {0, 0}, {-1, 0}}}},
       {2, {{{0, -1}, {-1, 0}, {0, 0}, {0, 1}}}},
       {2, {{{1, 0}, {0, -1}, {0, 0}, {-1, 0}}}}}}},
    {4,
     {{{0, {{{1, 0}, {2, 0}, {1, 1}, {1, 2}}}},
       {0, {{{-1, 1}, {0, 1}, {1, 1}, {1, 2}}}},
       {0, {{{0, 1}, {1, 1}, {1, 0}, {1, -1}}}},
       {0, {{{0, -2}, {0, -1}, {1, -1}, {2, -1}}}}}}},
    {4,
     {{{1, {{{0, -1}, {0, 0}, {0, 1}, {1, 1}}}},
       {1, {{{1, 0}, {0, 0}, {-1, 0}, {-1, 1}}}},
       {1, {{{0, 1}, {0, 0}, {0, -1}, {-1, -1}}}},
       {1, {{{-1, 0}, {0, 0}, {1, 0}, {1, -1}}}}}}},
    {1, {}},
}};

bool ValidType(int type) { return type >= 0 && type < kTypes; }

}  // namespace

Blocks SpawnCells(int type) { return ValidType(type) ? kSpawn[static_cast<std::size_t>(type)] : Blocks{}; }

// An unknown type counts as having one state, so RotatedCells returns its cells unturned before it
// indexes the table.
int RotationStates(int type) { return ValidType(type) ? kTurns[static_cast<std::size_t>(type)].states : 1; }

Blocks RotatedCells(int type, int fromState, const Blocks& cells) {
  const int states = RotationStates(type);
  if (states == 1) return cells;
  const Turn& turn = kTurns[static_cast<std::size_t>(type)].turns[static_cast<std::size_t>(fromState % states)];
  const Cell ref = cells[static_cast<std::size_t>(turn.reference)];
  Blocks turned;
  for (std::size_t i = 0; i < turned.size(); ++i)
    turned[i] = {ref.column + turn.offsets[i].column, ref.row + turn.offsets[i].row};
  return turned;
}

TetrisGame::TetrisGame(Draw draw) : draw_(std::move(draw)) {
  // Calling an empty std::function throws, so a missing draw is replaced here, before clearBoard
  // or spawn can use it.
  if (!draw_) draw_ = [](int n) { return shell::RandomBelow(n); };
}

const TetrisGame::Square* TetrisGame::find(int column, int row) const {
  if (column < 0 || column >= kColumns || row < kTopHiddenRow || row > kBottomRow) return nullptr;
  // Row -2 is stored at index 0 and row 20 at index 22.
  return &board_[static_cast<std::size_t>(row - kTopHiddenRow)][static_cast<std::size_t>(column)];
}

// There is no check here: the cell must lie on the board, since find answers null outside it.
TetrisGame::Square& TetrisGame::at(int column, int row) { return const_cast<Square&>(*find(column, row)); }

bool TetrisGame::occupied(int column, int row) const {
  const Square* square = find(column, row);
  return !square || square->occupied;
}

int TetrisGame::colour(int column, int row) const {
  const Square* square = find(column, row);
  return square ? square->colour : 0;
}

void TetrisGame::setCell(int column, int row, bool occupied, int colour) {
  if (!find(column, row)) return;
  at(column, row) = {occupied, static_cast<std::int16_t>(colour)};
}

void TetrisGame::setPiece(int type, int rotation, const Blocks& cells) {
  type_ = type;
  rotation_ = rotation;
  piece_ = cells;
}

void TetrisGame::setRows(int rows) {
  rows_ = rows;
  updateLevel();
}

// Outside columns 0..9, below the floor or above the hidden rows a cell is a wall.
bool TetrisGame::fits(const Blocks& cells) const {
  return std::none_of(cells.begin(), cells.end(), [this](Cell c) { return occupied(c.column, c.row); });
}

void TetrisGame::clearBoard() {
  board_ = {};
  rows_ = 0;
  updateLevel();
  fullRows_.clear();
  // start relies on this draw, because spawn takes its piece from next_.
  next_ = draw_(kTypes);
  hasNext_ = true;
}

// Row 10 gives index 1; from 200 rows on the index stays at 20, the last entry of the delay table.
void TetrisGame::updateLevel() { levelIndex_ = std::min(rows_ / kRowsPerLevel, kLevels - 1); }

Effects TetrisGame::reset() {
  phase_ = Phase::Waiting;
  hasNext_ = false;
  paused_ = false;
  return {shell::CaptionEffect({})};
}

Effects TetrisGame::start() {
  if (phase_ != Phase::Waiting) return {};
  clearBoard();
  paused_ = false;
  clockMs_ = 0;
  Effects effects;
  spawn(effects);
  dueMs_ = clockMs_ + delayMs();
  return effects;
}

void TetrisGame::exit() {
  board_ = {};
  phase_ = Phase::Over;
}

void TetrisGame::setPaused(bool paused) {
  // Only a falling piece gets a new deadline. A flash or fill keeps its remaining time, as the
  // clock stands still during a pause.
  if (paused_ && !paused && phase_ == Phase::Falling) dueMs_ = clockMs_ + delayMs();
  paused_ = paused;
}

// The piece takes the next one's cells, unless the top row's middle is taken: then the game
// ends and the fill starts at once.
void TetrisGame::spawn(Effects& effects) {
  for (int column = 3; column <= 6; ++column) {
    if (!occupied(column, 0)) continue;
    phase_ = Phase::Filling;
    fillRow_ = kBottomRow;
    // Already due, so the loop in step greys the bottom row in the same pass.
    dueMs_ = clockMs_;
    effects.push_back(shell::CaptionEffect("Game Over"));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVER));
    return;
  }
  // dueMs_ is left to the caller: after a lock by Down without full rows, the new piece inherits
  // the running gravity deadline.
  setPiece(next_, 0, SpawnCells(next_));
  next_ = draw_(kTypes);
  phase_ = Phase::Falling;
}

bool TetrisGame::tryMove(int dColumn, int dRow) {
  // Works on a copy, so a refused move changes nothing. The falling piece is not on the board and
  // cannot collide with itself.
  Blocks moved = piece_;
  for (Cell& c : moved) c = {c.column + dColumn, c.row + dRow};
  if (!fits(moved)) return false;
  piece_ = moved;
  return true;
}

void TetrisGame::moveDown(Effects& effects, bool byGravity) {
  if (!tryMove(0, 1)) lock(effects, byGravity);
}

void TetrisGame::lock(Effects& effects, bool byGravity) {
  for (Cell c : piece_) at(c.column, c.row) = {true, static_cast<std::int16_t>(type_)};
  fullRows_.clear();
  for (int row = 0; row <= kBottomRow; ++row) {
    bool full = true;
    for (int column = 0; column < kColumns && full; ++column) full = occupied(column, row);
    if (full) fullRows_.push_back(row);
  }
  // Rows count at the lock, not after the flash, so the level is already updated when the next
  // delay is set.
  rows_ += static_cast<int>(fullRows_.size());
  updateLevel();
  if (fullRows_.empty()) {
    spawn(effects);
    return;
  }
  for (int row : fullRows_)
    for (int column = 0; column < kColumns; ++column) at(column, row).colour = kFlashWhite;
  phase_ = Phase::Flashing;
  flashFromGravity_ = byGravity;
  flashEndMs_ = clockMs_ + kFlashMs;
  effects.push_back(shell::SoundEffect(shell::SND_BOTTLE));
}

// Each full row, top to bottom, goes: the rows above it (down to row 0) move down one, and row
// 0 empties. The hidden rows stay as they are.
void TetrisGame::removeFullRows() {
  // Going from top to bottom keeps the recorded numbers right: with 18 and 20 full, removing 18
  // shifts only rows 0..17, and 20 is still where it was.
  for (int full : fullRows_) {
    for (int row = full; row >= 1; --row)
      for (int column = 0; column < kColumns; ++column) at(column, row) = at(column, row - 1);
    for (int column = 0; column < kColumns; ++column) at(column, 0) = {};
  }
  fullRows_.clear();
}

Effects TetrisGame::keyDown(int key) {
  Effects effects;
  if (phase_ != Phase::Falling || paused_) return effects;
  switch (key) {
    case arcade::kKeyLeft: tryMove(-1, 0); break;
    case arcade::kKeyRight: tryMove(1, 0); break;
    case arcade::kKeyDown: moveDown(effects, false); break;
    case arcade::kKeyUp: {
      const Blocks turned = RotatedCells(type_, rotation_, piece_);
      // A turn that does not fit is dropped without trying a shifted place. Cells and state change
      // together, because the next turn picks its offsets by rotation_.
      if (RotationStates(type_) > 1 && fits(turned)) {
        piece_ = turned;
        rotation_ = (rotation_ + 1) % RotationStates(type_);
      }
      break;
    }
    default: break;
  }
  return effects;
}

Effects TetrisGame::step(int ms) {
  Effects effects;
  if (!playing() || paused_ || ms <= 0) return effects;
  const long long until = clockMs_ + ms;
  for (;;) {
    // Read anew on each pass, since the last event may have changed the phase. From clock 0 at
    // level index 0, step(2500) lowers the piece at 1000 and 2000 and leaves 3000 as the next
    // deadline.
    const long long due = phase_ == Phase::Flashing ? flashEndMs_ : dueMs_;
    if (!playing() || due > until) break;
    // A deadline may already have passed: Down locks at 900 with gravity due at 1000, the flash
    // ends at 1400, and the new piece then falls a row at 1400. The clock must not run back.
    clockMs_ = std::max(clockMs_, due);
    advance(effects);
  }
  clockMs_ = until;
  return effects;
}

// One event at the current game time.
void TetrisGame::advance(Effects& effects) {
  switch (phase_) {
    case Phase::Falling:
      moveDown(effects, true);
      // If the lock began a flash or the fill, that phase has set its own deadline.
      if (phase_ == Phase::Falling) dueMs_ = clockMs_ + delayMs();
      break;
    case Phase::Flashing:
      removeFullRows();
      spawn(effects);
      if (phase_ == Phase::Falling && flashFromGravity_) dueMs_ = clockMs_ + delayMs();
      break;
    case Phase::Filling:
      // Row 20 turns grey at once and row 0 after 1000 ms; the phase becomes Over 50 ms later.
      if (fillRow_ < 0) {
        phase_ = Phase::Over;
        break;
      }
      // Empty squares get the colour too but stay unoccupied.
      for (int column = 0; column < kColumns; ++column) at(column, fillRow_).colour = kOverGrey;
      --fillRow_;
      dueMs_ = clockMs_ + kFillRowMs;
      break;
    default: break;
  }
}

}  // namespace tetris
