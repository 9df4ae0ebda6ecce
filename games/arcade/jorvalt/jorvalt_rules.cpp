#include "games/arcade/jorvalt/jorvalt_rules.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "games/arcade/common/held_keys.h"
#include "shell/core/random.h"
#include "shell/core/rounding.h"

namespace jorvalt {
namespace {

// Each type's column and row offsets, one digit a block.
struct Shape {
  const char* columns;
  const char* rows;
};
constexpr std::array<Shape, kTypes> kShapes{{
    {"0112", "1011"},
    {"0111", "1012"},
    {"1111", "0123"},
    {"0112", "0010"},
    {"0011", "0100"},  // two blocks share a cell: three cells covered
    {"0011", "1201"},
    {"1122", "0112"},
    {"0111", "2012"},
    {"1112", "0122"},
}};

constexpr Cell kAppearance{6, 1};

bool ValidType(int type) { return type >= 0 && type < kTypes; }

}  // namespace

Blocks PieceOffsets(int type) {
  Blocks offsets{};
  if (!ValidType(type)) return offsets;
  const Shape& shape = kShapes[static_cast<std::size_t>(type)];
  for (std::size_t i = 0; i < offsets.size(); ++i) offsets[i] = {shape.columns[i] - '0', shape.rows[i] - '0'};
  return offsets;
}

Blocks AppearanceCells(int type) {
  Blocks cells = PieceOffsets(type);
  for (Cell& c : cells) c = {c.column + kAppearance.column, c.row + kAppearance.row};
  return cells;
}

JorvaltGame::JorvaltGame(Draw draw) : draw_(std::move(draw)) {
  if (!draw_) draw_ = [](int n) { return shell::RandomBelow(n); };
}

int JorvaltGame::cellAt(int column, int row) const {
  if (column < 0 || column >= kColumns || row < 0 || row >= ColumnHeight(column)) return kOccupied;
  return board_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

void JorvaltGame::setCell(int column, int row, int colour) {
  if (cellAt(column, row) == kOccupied) return;
  board_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = static_cast<std::int8_t>(colour);
}

void JorvaltGame::setPiece(int type, const Blocks& cells) {
  type_ = type;
  piece_ = cells;
  falling_ = true;
}

void JorvaltGame::setRows(int rows) {
  rows_ = rows;
  updateLevel();
}

// A sideways step lands in the next column's cell that lies half a cell lower: in an odd
// column that is one row further down.
Blocks JorvaltGame::targets(int dColumn, int dRow) const {
  Blocks moved = piece_;
  for (Cell& c : moved) {
    c.column += dColumn;
    c.row += dRow;
    if (dColumn != 0) c.row += std::abs(c.column) % 2;
  }
  return moved;
}

bool JorvaltGame::roomFor(int dColumn, int dRow) const {
  const Blocks moved = targets(dColumn, dRow);
  return std::all_of(moved.begin(), moved.end(), [this](Cell c) { return cellAt(c.column, c.row) == 0; });
}

void JorvaltGame::sideStep(int way) {
  if (falling_ && roomFor(way, 0)) piece_ = targets(way, 0);
}

void JorvaltGame::drop() {
  if (!falling_) return;
  int d = 0;
  while (roomFor(0, d + 1)) ++d;
  piece_ = targets(0, d);
}

// A turn by sixty degrees about a pivot cell, worked out in real numbers on the staggered grid
// (an odd column's rows count half a cell higher) and rounded back onto it.
void JorvaltGame::rotate() {
  if (!falling_) return;
  double sx = 0, sy = 0;
  for (Cell c : piece_) {
    sx += c.column;
    sy += c.row - (c.column % 2) / 2.0;
  }
  const int cx = shell::Round(sx / 4);
  const int cy = shell::Round((cx % 2) / 2.0 + sy / 4);
  const bool oddPivot = cx % 2 != 0;
  Blocks turned;
  for (std::size_t i = 0; i < piece_.size(); ++i) {
    const Cell c = piece_[i];
    const int dx = c.column - cx;
    const double half = (std::abs(dx) % 2) / 2.0;
    const double e = (c.row - cy) + (oddPivot ? half : -half);
    const int column = shell::Round(cx + e + 0.5 * dx);
    const double stagger = (std::abs(column - cx) % 2) / 2.0;
    const int row = shell::Round(cy + (oddPivot ? -stagger : stagger) + 0.5 * e - 0.75 * dx);
    turned[i] = {column, row};
  }
  if (std::all_of(turned.begin(), turned.end(), [this](Cell c) { return cellAt(c.column, c.row) == 0; }))
    piece_ = turned;
}

Effects JorvaltGame::keyDown(int key) {
  if (phase_ != Phase::Playing || paused_) return {};
  switch (key) {
    case arcade::kKeyLeft: moveLeft(); break;
    case arcade::kKeyRight: moveRight(); break;
    case arcade::kKeyDown: drop(); break;
    case arcade::kKeyUp: rotate(); break;
    default: break;
  }
  return {};
}

void JorvaltGame::updateLevel() { levelIndex_ = std::min(rows_ / kRowsPerLevel, kLevels - 1); }

void JorvaltGame::clearBoard() {
  board_ = {};
  falling_ = shownOver_ = false;
  rows_ = 0;
  updateLevel();
  next_ = draw_(100) % kTypes;
  hasNext_ = true;
}

Effects JorvaltGame::reset() {
  phase_ = Phase::Waiting;
  hasNext_ = false;
  paused_ = false;
  return {shell::CaptionEffect({})};
}

Effects JorvaltGame::start() {
  if (phase_ != Phase::Waiting) return {};
  clearBoard();
  paused_ = false;
  phase_ = Phase::Playing;
  clockMs_ = dueMs_ = 0;
  Effects effects;
  advance(effects);
  return effects;
}

void JorvaltGame::exit() {
  phase_ = Phase::Over;
  falling_ = false;
}

void JorvaltGame::setPaused(bool paused) {
  // The loop goes on with a step at once, as it starts with one.
  if (paused_ && !paused && playing()) dueMs_ = clockMs_;
  paused_ = paused;
}

Effects JorvaltGame::step(int ms) {
  Effects effects;
  if (!playing() || paused_ || ms <= 0) return effects;
  const long long until = clockMs_ + ms;
  while (playing() && dueMs_ <= until) {
    clockMs_ = std::max(clockMs_, dueMs_);
    advance(effects);
  }
  clockMs_ = until;
  return effects;
}

// One step of the loop: a new piece, a row of fall, or a lock (the next piece comes a step later).
void JorvaltGame::advance(Effects& effects) {
  if (!falling_) appear(effects);
  else if (roomFor(0, 1)) piece_ = targets(0, 1);
  else lock(effects);
  dueMs_ = clockMs_ + stepMs();
}

void JorvaltGame::appear(Effects& effects) {
  type_ = next_;
  next_ = draw_(100) % kTypes;
  piece_ = AppearanceCells(type_);
  if (std::all_of(piece_.begin(), piece_.end(), [this](Cell c) { return cellAt(c.column, c.row) == 0; })) {
    falling_ = true;
    return;
  }
  // Shown over the stack when it would fit a row higher; else only the preview tells of it.
  shownOver_ = roomFor(0, -1);
  phase_ = Phase::Over;
  effects.push_back(shell::CaptionEffect("Game Over"));
  effects.push_back(shell::WaitingSoundEffect(shell::SND_OVER));
}

void JorvaltGame::lock(Effects& effects) {
  for (Cell c : piece_) setCell(c.column, c.row, PieceColour(type_));
  falling_ = false;
  const int removed = removeFullRows();
  rows_ += removed;
  updateLevel();
  if (removed > 0) effects.push_back(shell::WaitingSoundEffect(shell::SND_BOTTLE));
}

// From the bottom up: a full row empties, and every other row moves down by the full rows found
// below it. Row 28 of the odd columns is never part of a row and never moves.
int JorvaltGame::removeFullRows() {
  int count = 0;
  for (int row = kFullRows - 1; row >= 0; --row) {
    bool full = true;
    for (int column = 0; column < kColumns && full; ++column) full = cellAt(column, row) > 0;
    for (int column = 0; column < kColumns; ++column) {
      auto& cells = board_[static_cast<std::size_t>(column)];
      const std::int8_t value = cells[static_cast<std::size_t>(row)];
      if (!full && count == 0) continue;
      cells[static_cast<std::size_t>(row)] = 0;
      if (!full) cells[static_cast<std::size_t>(row + count)] = value;
    }
    if (full) ++count;
  }
  return count;
}

}  // namespace jorvalt
