/*
 * Turns level texts into boards and plays them. key picks a push or a pull, which tests the cells
 * on the man's line, moves him and at most one box, and ends in finish, where the solved test is
 * made. The board never holds the man, whose place is kept in play_.man. Box positions stand both
 * in the board and in play_.cells, so the two have to change together; an undo restores the board
 * and builds the records anew from it.
 */
#include "games/levels/sokoban/sokoban_rules.h"

#include <algorithm>

namespace sokoban {
namespace {

std::int16_t CodeOf(char c) {
  switch (c) {
    case '#': return kWall;
    case ' ': return kFloor;
    case '$': return kBox;
    case '*': return kBoxOnGoal;
    case '.': return kGoal;
    case '@': return kMan;
    default: return kOutside;
  }
}

// The rows of a level text: "& " closes it and each row ends in "!".
std::vector<std::string> LevelRows(std::string text) {
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "& ") == 0) text.resize(text.size() - 2);
  std::vector<std::string> rows;
  std::size_t from = 0;
  for (std::size_t bang; (bang = text.find('!', from)) != std::string::npos; from = bang + 1)
    rows.push_back(text.substr(from, bang - from));
  if (from < text.size()) rows.push_back(text.substr(from));
  return rows;
}

// Rounds down for negative numbers too, where plain division rounds towards zero: -1 gives -1 and
// -3 gives -2.
int FloorHalf(int n) { return n >= 0 ? n / 2 : -((1 - n) / 2); }

CellRecord RecordAt(int column, int row, std::int16_t code) {
  return {static_cast<std::int16_t>(column), static_cast<std::int16_t>(row), static_cast<std::int16_t>(column * kCellPx),
          static_cast<std::int16_t>(row * kCellPx), code};
}

void PlaceRecord(CellRecord& record, int column, int row) {
  record = RecordAt(column, row, record.code);
}

// Record i for the cell of row i / 20 and column i % 20, as the board holds it.
void RecordCells(Play& play) {
  for (int i = 0; i < kCellCount; ++i) {
    const int column = i % kColumns, row = i / kColumns;
    play.cells[static_cast<std::size_t>(i)] =
        RecordAt(column, row, play.board[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
  }
}

// kOffBoard does not count as blocked: a step over the edge goes on to walk, which clamps it, and
// box moves test for the edge themselves.
bool Blocked(std::int16_t code) { return code == kOutside || code == kWall; }
bool IsBox(std::int16_t code) { return code == kBox || code == kBoxOnGoal; }

struct Arrow {
  int keyCode, dc, dr, facing;
};
constexpr Arrow kArrows[] = {
    {kKeyLeft, -1, 0, kFacingLeft}, {kKeyUp, 0, -1, kFacingUp}, {kKeyRight, 1, 0, kFacingRight}, {kKeyDown, 0, 1, kFacingDown}};

}  // namespace

Layout LayOutLevel(const std::string& text) {
  Layout layout;
  const std::vector<std::string> rows = LevelRows(text);
  std::size_t width = 0;
  for (const std::string& row : rows) width = std::max(width, row.size());
  // A width of 10 gives shift 4 and left 5, so 5 columns stay free on both sides; a width of 11
  // also gives left 5, with 4 free on the right. At width 18 the shift is 0 and the text starts in
  // column 0.
  const int shift = FloorHalf(19 - static_cast<int>(width));
  const int left = shift <= 0 ? 0 : shift + 1;
  const int top = std::max(0, FloorHalf(kRows - static_cast<int>(rows.size())));
  for (int r = 0; r < static_cast<int>(rows.size()) && r + top < kRows; ++r) {
    const std::string& row = rows[static_cast<std::size_t>(r)];
    const std::size_t first = row.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const std::size_t last = row.find_last_not_of(' ');
    for (std::size_t c = first; c <= last && static_cast<int>(c) + left < kColumns; ++c)
      layout.board[static_cast<std::size_t>(r + top)][c + static_cast<std::size_t>(left)] = CodeOf(row[c]);
  }
  // The man is lifted off the board here, so no later test of a cell meets kMan. With several men
  // in a text the last one found is kept, and the others leave floor.
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      std::int16_t& code = layout.board[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      if (code == kMan) {
        layout.man = RecordAt(column, row, kMan);
        layout.playable = true;
        code = kFloor;
      }
      if (code == kBoxOnGoal || code == kGoal)
        layout.goals.push_back({static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)});
    }
  return layout;
}

SokobanGame::SokobanGame(std::vector<std::string> levels, shell::RandomSource& random)
    : LevelGame(SokobanLevelVariant(), random), levels_(std::move(levels)) {
  // Pads a short list with empty texts, which lay out as a board without a man, and cuts a long
  // one, so that levels 1 to kLevelCount have an entry.
  levels_.resize(kLevelCount);
}

void SokobanGame::layOut(int level) {
  Layout layout = LayOutLevel(levels_[static_cast<std::size_t>(level - 1)]);
  const int facing = play_.facing;  // a level load keeps the facing; the next step sets it
  // A fresh Play also empties the undo store, so an undo cannot bring back the board of the level
  // before.
  play_ = Play{};
  play_.facing = facing;
  play_.board = layout.board;
  RecordCells(play_);
  if (layout.playable) play_.cells[static_cast<std::size_t>(layout.man.row * kColumns + layout.man.column)].code = kMan;
  play_.man = layout.man;
  goals_ = std::move(layout.goals);
  playable_ = layout.playable;
}

std::int16_t SokobanGame::CellAt(int column, int row) const {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return kOffBoard;
  return play_.board[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

bool SokobanGame::IsLevelSolved() const {
  std::size_t onGoal = 0;
  // Without goals the loop never runs, and the level does not count as solved.
  for (const GoalCell& goal : goals_)
    if (CellAt(goal.column, goal.row) == kBoxOnGoal && ++onGoal == goals_.size()) return true;
  return false;
}

Effects SokobanGame::key(int keyCode, bool pull) {
  if (solved() || !playable_) return {};
  for (const Arrow& arrow : kArrows)
    if (arrow.keyCode == keyCode)
      return pull ? PullStep(arrow.dc, arrow.dr, arrow.facing) : PushStep(arrow.dc, arrow.dr, arrow.facing);
  return {};
}

// A refused step leaves everything as it was, the facing included.
Effects SokobanGame::PushStep(int dc, int dr, int facing) {
  const int column = play_.man.column, row = play_.man.row;
  const std::int16_t ahead = CellAt(column + dc, row + dr);
  if (Blocked(ahead)) return {};
  if (!IsBox(ahead)) {
    play_.facing = facing;
    walk(dc, dr);
    return finish(false);
  }
  // The box's way: a wall, an outside cell, another box or the board's edge stops it.
  const std::int16_t beyond = CellAt(column + 2 * dc, row + 2 * dr);
  if (Blocked(beyond) || IsBox(beyond) || beyond == kOffBoard) return {};
  play_.facing = facing;
  // The undo store must be filled before the box and the man move, or it would hold the step's
  // result.
  SaveUndoStep();
  moveBox(column + dc, row + dr, column + 2 * dc, row + 2 * dr);
  PlaceRecord(play_.man, column + dc, row + dr);
  return finish(true);
}

Effects SokobanGame::PullStep(int dc, int dr, int facing) {
  const int column = play_.man.column, row = play_.man.row;
  const std::int16_t behind = CellAt(column - dc, row - dr);
  // A wall or an outside cell behind him refuses the step even when the way ahead is free and
  // there is no box to pull.
  if (Blocked(behind)) return {};
  const std::int16_t ahead = CellAt(column + dc, row + dr);
  if (Blocked(ahead) || IsBox(ahead)) return {};
  if (!IsBox(behind)) {
    play_.facing = facing;
    walk(dc, dr);
    return finish(false);
  }
  // At the board's edge the man cannot step away, and the box would come onto his cell.
  if (ahead == kOffBoard) return {};
  play_.facing = facing;
  SaveUndoStep();
  // The box lands on the man's own cell: a pull to the right from column 5 takes the box from 4 to
  // 5 and the man to 6.
  moveBox(column - dc, row - dr, column, row);
  PlaceRecord(play_.man, column + dc, row + dr);
  return finish(true);
}

void SokobanGame::walk(int dc, int dr) {
  PlaceRecord(play_.man, std::clamp(play_.man.column + dc, 0, kColumns - 1), std::clamp(play_.man.row + dr, 0, kRows - 1));
}

// The box leaves a goal or floor behind and turns red on a goal.
void SokobanGame::moveBox(int fromColumn, int fromRow, int toColumn, int toRow) {
  std::int16_t& from = play_.board[static_cast<std::size_t>(fromRow)][static_cast<std::size_t>(fromColumn)];
  std::int16_t& to = play_.board[static_cast<std::size_t>(toRow)][static_cast<std::size_t>(toColumn)];
  from = from == kBoxOnGoal ? kGoal : kFloor;
  to = to == kGoal ? kBoxOnGoal : kBox;
  // The record is searched for, since it keeps its index when its box moves: a box pushed from
  // column 5 to 6 in row 2 stays record 45, while record 46 still names column 6 as well. The
  // IsBox test passes over such a floor record.
  for (CellRecord& record : play_.cells)
    if (IsBox(record.code) && record.column == fromColumn && record.row == fromRow) {
      record.code = to;
      PlaceRecord(record, toColumn, toRow);
      break;
    }
}

void SokobanGame::SaveUndoStep() {
  play_.undoCount = 1;
  play_.undoBoard = play_.board;
  play_.undoMan = play_.man;
}

Effects SokobanGame::finish(bool boxMoved) {
  play_.manFrame = play_.facing;
  Effects effects;
  if (boxMoved) effects.push_back(shell::SoundEffect(shell::SND_CLICK));
  if (IsLevelSolved()) {
    // An empty store keeps undo from reopening a solved board.
    play_.undoCount = 0;
    for (const shell::Effect& e : solvedEnd()) effects.push_back(e);
  }
  return effects;
}

Effects SokobanGame::undo() {
  if (play_.undoCount == 0) return {};
  play_.board = play_.undoBoard;
  // The records are derived from the board, so the board must be back first; this also returns
  // them to cell order.
  RecordCells(play_);
  play_.man = play_.undoMan;
  // Only the drawn frame turns down; play_.facing keeps its value until the next accepted step.
  play_.manFrame = kFacingDown;
  play_.outsideDrawn = true;
  play_.undoCount = 0;
  return {};
}

const shell::LevelVariant& SokobanLevelVariant() { return shell::LevelVariantOf(shell::LevelPuzzle::Sokoban); }

}  // namespace sokoban
