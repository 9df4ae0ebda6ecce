/*
 * Plays the game on its own clock and returns sounds and captions as effects. step() takes turn
 * frames and ticks in the order they fall due, and tick() spends the requests that the ask methods
 * left as flags. A drop moves a column from table_ into the active grid, and a grid filled with
 * one colour leads through testFullGrid() to raiseLevel(), which may end the game. tableLeft_
 * alone decides which column lies under the fixed pointer, so code that changes the table must
 * keep the two in step.
 */
#include "games/arcade/cambrosk/cambrosk_rules.h"

#include <algorithm>
#include <utility>

#include "shell/core/random.h"

namespace cambrosk {
namespace {

constexpr int kFirstColumns = 7;

}  // namespace

Grid EmptyGrid() {
  Grid grid;
  for (auto& row : grid) row.fill(kEmptyCell);
  return grid;
}

// With last = 3, an anticlockwise turn takes the top right cell (0, 3) to (0, 0), and a clockwise
// turn takes (0, 0) to (0, 3).
Grid Turned(const Grid& grid, Turn turn) {
  Grid out;
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) {
      const int last = kSide - 1;
      const int toRow = turn == Turn::Anticlockwise ? last - c : c;
      const int toColumn = turn == Turn::Anticlockwise ? r : last - r;
      out[static_cast<std::size_t>(toRow)][static_cast<std::size_t>(toColumn)] =
          grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
  return out;
}

CambroskGame::CambroskGame(Draw draw) : draw_(std::move(draw)) {
  if (!draw_) draw_ = [](int n) { return shell::RandomBelow(n); };
  reset(kMedium);
}

// The empty table, its place and the colour count must be set before the first columns are drawn,
// because addColumn() and drawColumn() read them. Seven columns stay under the limit of 25, so no
// effect is lost with the local list. A skill outside 0..2 leaves the former one in force.
void CambroskGame::reset(int skill) {
  phase_ = Phase::Playing;
  paused_ = false;
  setSkill(skill);
  table_.clear();
  tableLeft_ = kPointerX;
  kept_.fill(EmptyGrid());
  active_ = 0;
  gridColumn_ = 0;
  colours_ = kFirstColour;
  level_ = gridsDone_ = points_ = tickCount_ = 0;
  wantLeft_ = wantRight_ = wantDrop_ = false;
  turns_.clear();
  turnStep_ = 0;
  nowMs_ = 0;
  tickDueMs_ = kTickMs;
  Effects none;
  for (int i = 0; i < kFirstColumns; ++i) addColumn(none);
}

void CambroskGame::setSkill(int skill) {
  if (skill >= kEasy && skill <= kHard) skill_ = skill;
}

Effects CambroskGame::step(int ms) {
  Effects effects;
  if (!running() || ms <= 0) return effects;
  const long long until = nowMs_ + ms;
  while (playing()) {
    if (turning()) {
      const long long due = turnStartMs_ + static_cast<long long>(turnStep_ + 1) * kTurnFrameMs;
      if (due > until) break;
      nowMs_ = due;
      turnFrame(effects);
      continue;
    }
    // A tick that fell due while a turn was shown runs as the turn ends.
    if (tickDueMs_ > until) break;
    // The clock must not step back: a turn begun at 480 ends at 570, so the tick due at 500 runs
    // at 570, while the following one stays due at 1000.
    nowMs_ = std::max(nowMs_, tickDueMs_);
    tickDueMs_ += kTickMs;
    tick(effects);
  }
  // A game that ended inside the loop keeps the time of the event that ended it.
  if (playing()) nowMs_ = until;
  return effects;
}

void CambroskGame::tick(Effects& effects) {
  ++tickCount_;
  // Reading a request also clears it, so several clicks between two ticks count as one.
  if (std::exchange(wantLeft_, false)) scrollLeft(effects);
  if (std::exchange(wantRight_, false)) scrollRight(effects);
  if (std::exchange(wantDrop_, false)) drop(effects);
  // The skill can change in mid-count, hence >=: 20 ticks counted at Easy already exceed Hard's 8,
  // and the next tick adds a column.
  if (playing() && tickCount_ >= ticksPerColumn()) {
    tickCount_ = 0;
    addColumn(effects);
  }
}

// The column's colour is 2..colours_ + 1, but a cell only reaches colours_. At level 0 colours_ is
// 2, so a column of colour 3 comes out empty and is drawn again, and colour 2 alone appears; each
// level then lets in the next one.
Column CambroskGame::drawColumn() {
  for (columnDraws_ = 1; columnDraws_ <= kMostColumnDraws; ++columnDraws_) {
    const int colour = draw_(colours_) + kFirstColour;
    Column column;
    for (int& cell : column) {
      do cell = draw_(colours_) + kEmptyCell;
      while (cell != kEmptyCell && cell != colour);
    }
    if (std::any_of(column.begin(), column.end(), [](int cell) { return cell != kEmptyCell; })) return column;
  }
  // The loop leaves the counter one past the limit, at 1001.
  columnDraws_ = kMostColumnDraws;
  return Column{kFirstColour, kEmptyCell, kEmptyCell, kEmptyCell};
}

void CambroskGame::addColumn(Effects& effects) {
  if (waiting() >= kMostWaiting) {
    phase_ = Phase::Lost;
    effects.push_back(shell::CaptionEffect(":-("));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVER));
    return;
  }
  // The newest column stays in sight: at the frame's right edge the table moves on.
  if (tableLeft_ + kCell * waiting() == kFrameWidth) tableLeft_ -= kCell;
  table_.push_back(drawColumn());
}

// The table stays inside its frame and the pointer on one of its columns.
void CambroskGame::scrollLeft(Effects& effects) {
  if (tableLeft_ == 0 || pointerColumn() + 1 >= waiting() || pointerColumn() >= kMostWaiting - 1) return;
  tableLeft_ -= kCell;
  effects.push_back(shell::SoundEffect(shell::SND_WOOSH));
}

// Moving the table right puts the pointer on the column before, so column 0 is the limit.
void CambroskGame::scrollRight(Effects& effects) {
  if (tableLeft_ + kCell * waiting() == kFrameWidth || pointerColumn() <= 0) return;
  tableLeft_ += kCell;
  effects.push_back(shell::SoundEffect(shell::SND_WOOSH));
}

void CambroskGame::drop(Effects& effects) {
  const int at = pointerColumn();
  if (at >= waiting()) return;
  const Column& column = table_[static_cast<std::size_t>(at)];
  Grid& grid = activeGrid();
  // All four rows are tested before any is written, so a refused drop changes neither grid nor
  // table.
  for (int row = 0; row < kSide; ++row)
    if (column[static_cast<std::size_t>(row)] != kEmptyCell &&
        grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(gridColumn_)] != kEmptyCell) {
      effects.push_back(shell::SoundEffect(shell::SND_O_NO));
      return;
    }
  effects.push_back(shell::SoundEffect(shell::SND_CLICK));
  for (int row = 0; row < kSide; ++row)
    if (column[static_cast<std::size_t>(row)] != kEmptyCell)
      grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(gridColumn_)] = column[static_cast<std::size_t>(row)];
  const bool wasLast = at == waiting() - 1;
  // The erase ends the life of the reference column, so the cells must be copied first.
  table_.erase(table_.begin() + at);
  // Without its last column the table would end left of the pointer. With three columns at 200 the
  // pointer is on column 2; after the drop the table moves to 220 and the pointer is on column 1.
  if (wasLast && at > 0) tableLeft_ += kCell;
  testFullGrid(effects);
  ++points_;
}

void CambroskGame::testFullGrid(Effects& effects) {
  const Grid& grid = activeGrid();
  // Comparing with the first cell is enough for one colour; an empty first cell fails at once.
  const int code = grid[0][0];
  for (const auto& row : grid)
    for (int cell : row)
      if (cell != code || cell == kEmptyCell) return;
  effects.push_back(shell::SoundEffect(shell::SND_BOTTLE));
  ++gridsDone_;
  // The drop that fills a level's third grid earns 10 here, 30 in raiseLevel() and 1 in drop(), 41
  // in all.
  points_ += 10;
  if (gridsDone_ >= kGridsPerLevel) {
    raiseLevel(effects);
    gridsDone_ = 0;
  }
  activeGrid() = EmptyGrid();
}

void CambroskGame::raiseLevel(Effects& effects) {
  points_ += 30;
  ++level_;
  if (level_ >= kWinningLevel) {
    phase_ = Phase::Won;
    effects.push_back(shell::CaptionEffect(":-)"));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
  }
  if (colours_ <= kLastColour) ++colours_;
}

void CambroskGame::askScrollLeft() {
  if (running()) wantLeft_ = true;
}
void CambroskGame::askScrollRight() {
  if (running()) wantRight_ = true;
}
void CambroskGame::askDrop() {
  if (running()) wantDrop_ = true;
}

Effects CambroskGame::slideLeft() {
  if (!running() || gridColumn_ >= kSide - 1) return {};
  ++gridColumn_;
  return {shell::SoundEffect(shell::SND_WOOSH)};
}

Effects CambroskGame::slideRight() {
  if (!running() || gridColumn_ <= 0) return {};
  --gridColumn_;
  return {shell::SoundEffect(shell::SND_WOOSH)};
}

Effects CambroskGame::turn(Turn turn) {
  Effects effects;
  if (!running()) return effects;
  turns_.push_back(turn);
  // Only the first turn in the queue starts here; turnFrame() starts each later one when its
  // predecessor is done.
  if (turns_.size() == 1) startTurn(effects);
  return effects;
}

void CambroskGame::startTurn(Effects& effects) {
  turnStep_ = 0;
  turnStartMs_ = nowMs_;
  effects.push_back(shell::SoundEffect(shell::SND_ROTATE));
}

void CambroskGame::turnFrame(Effects& effects) {
  if (++turnStep_ < kTurnSteps) return;
  // The cells change only at the third step, 90 ms after the start; until then the grid keeps its
  // old layout for the window to draw at an angle.
  activeGrid() = Turned(activeGrid(), turns_.front());
  turns_.pop_front();
  turnStep_ = 0;
  if (!turns_.empty()) startTurn(effects);
}

Effects CambroskGame::chooseKept(int index) {
  if (!running() || index < 0 || index >= static_cast<int>(kept_.size())) return {};
  active_ = index;
  return {};
}

Effects CambroskGame::clearGrid() {
  Effects effects;
  if (!running()) return effects;
  effects.push_back(shell::SoundEffect(shell::SND_YAHOO));
  activeGrid() = EmptyGrid();
  // The added column is the price of clearing, and with 25 waiting it loses the game.
  addColumn(effects);
  return effects;
}

void CambroskGame::setTable(const std::vector<Column>& table, int pointer) {
  // Pointer 3 gives 240 - 60 = 180, from which pointerColumn() reads 3 again. The caller must name
  // a column that exists.
  table_ = table;
  tableLeft_ = kPointerX - kCell * pointer;
}

void CambroskGame::setProgress(int level, int gridsDone) {
  level_ = level;
  gridsDone_ = gridsDone;
  colours_ = kFirstColour + level;
}

}  // namespace cambrosk
