/*
 * Reads a Falvrin level from comma-separated lines and plays it by keys. The lines before the
 * first arrow line form the board, and arrow lines give kind, row, column and heading. A step
 * moves the guide, followers and rebels together, or not at all when the guide cannot move; a turn
 * is made in two halves, begun by keyDown and completed by finishTurn. Goals are tested after a
 * successful step, as turning moves no arrow to another cell.
 */
#include "games/levels/falvrin/falvrin_rules.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace falvrin {
namespace {

// The sprites' keys in picture order; within each kind the headings run 1, 0, 3, 2, 5, 4, 7, 6.
const std::array<const char*, kSpriteCount> kSpriteKeys = {
    "empty",      "follower-1", "follower-0", "follower-3", "follower-2", "follower-5",   "follower-4", "follower-7",
    "follower-6", "follower-goal", "guide-1", "guide-0",    "guide-3",    "guide-2",      "guide-5",    "guide-4",
    "guide-7",    "guide-6",    "guide-goal", "rebel-1",    "rebel-0",    "rebel-3",      "rebel-2",    "rebel-5",
    "rebel-4",    "rebel-7",    "rebel-6",    "rebel-goal", "square"};

// The kind whose arrows fill a goal of that code.
const std::array<const char*, 5> kGoalKind = {"", "", "guide", "follower", "rebel"};

// An empty line gives no pieces, and a trailing comma adds none: "1,2," gives two. An empty piece
// between two commas is kept, so later columns hold their places.
std::vector<std::string> Pieces(const std::string& line) {
  std::vector<std::string> pieces;
  std::stringstream in(line);
  for (std::string piece; std::getline(in, piece, ',');) pieces.push_back(piece);
  return pieces;
}

// A number with leading blanks ignored, rounded to the nearest integer; 0 when none can be read.
int ReadNumber(const std::string& piece) {
  const char* start = piece.c_str();
  char* end = nullptr;
  const double value = std::strtod(start, &end);
  // The limit keeps rows and columns within the 16-bit fields that store them.
  if (end == start || !std::isfinite(value) || std::abs(value) > 32767) return 0;
  return static_cast<int>(std::lround(value));
}

int Piece(const std::vector<std::string>& pieces, std::size_t k) {
  return k < pieces.size() ? ReadNumber(pieces[k]) : 0;
}

// Looks at the first letter only, so a misspelt kind still ends the board and uses up a number.
bool IsArrowLine(const std::string& line) {
  return !line.empty() && (line[0] == 'g' || line[0] == 'f' || line[0] == 'r');
}

// The index found is also the number of board rows.
std::size_t FirstArrowLine(const LevelText& level) {
  for (std::size_t k = 0; k < level.size(); ++k)
    if (IsArrowLine(level[k])) return k;
  return 0;  // a level without arrows counts as one without a board
}

bool SamePlace(const mMover& a, const mMover& b) { return a.row == b.row && a.col == b.col; }

// The cell one ahead: heading 0 left, 2 up, 4 right, any other down.
void StepAhead(const mMover& arrow, int& row, int& col) {
  row = arrow.row, col = arrow.col;
  switch (arrow.direction) {
    case 0: --col; break;
    case 2: --row; break;
    case 4: ++col; break;
    default: ++row; break;
  }
}

// There is at most one guide, so its type identifies it; the others are matched by ind. The
// pointer refers into the arrows' own storage and holds only while the lists are not resized.
mMover* ArrowOf(FalvrinArrows& arrows, const mMover& record) {
  if (record.mType == "guide") return arrows.guideArrow ? &*arrows.guideArrow : nullptr;
  auto& list = record.mType == "follower" ? arrows.followers : arrows.rebels;
  for (mMover& arrow : list)
    if (arrow.ind == record.ind) return &arrow;
  return nullptr;
}

}  // namespace

// An unknown key gives 0, the same index as "empty".
int spriteIndex(const std::string& key) {
  for (int k = 0; k < kSpriteCount; ++k)
    if (key == kSpriteKeys[static_cast<std::size_t>(k)]) return k;
  return 0;
}

int cellCode(const LevelText& level, int row, int col) {
  if (row < 0 || static_cast<std::size_t>(row) >= level.size() || col < 0) return 0;
  return Piece(Pieces(level[static_cast<std::size_t>(row)]), static_cast<std::size_t>(col));
}

FalvrinBoard BuildBoard(const LevelText& level) {
  FalvrinBoard board;
  board.boardRows = static_cast<int>(FirstArrowLine(level));
  // The first line sets the width for the whole board: longer rows are cut off, and missing cells
  // in shorter ones read as code 0.
  board.boardCols = level.empty() ? 0 : static_cast<int>(Pieces(level[0]).size());
  for (int row = 0; row < board.boardRows; ++row)
    for (int col = 0; col < board.boardCols; ++col) {
      int code = cellCode(level, row, col);
      // Must come before the lookup in kGoalKind, which is indexed by the code.
      if (code < kWall || code > kRebelGoal) code = kWall;
      board.cells.push_back(code);
      if (code >= kGuideGoal)
        board.goals.push_back({.mType = kGoalKind[static_cast<std::size_t>(code)],
                               .direction = -1,
                               .row = static_cast<std::int16_t>(row),
                               .col = static_cast<std::int16_t>(col)});
    }
  return board;
}

// Numbers run across the kinds in text order: a guide, a follower and a rebel listed in that order
// get 0, 1 and 2. The text gives headings in quarter turns, doubled here to eighths, so 1 becomes
// 2, up. Lines of other sorts after the first arrow line are skipped.
FalvrinArrows CreateArrows(const LevelText& level) {
  FalvrinArrows arrows;
  const std::size_t first = FirstArrowLine(level);
  for (std::size_t k = first; k < level.size(); ++k) {
    if (!IsArrowLine(level[k])) continue;
    const std::vector<std::string> pieces = Pieces(level[k]);
    mMover arrow{.mType = pieces[0],
                 .ind = static_cast<std::int16_t>(arrows.arrowCount++),
                 .direction = static_cast<std::int16_t>(2 * Piece(pieces, 3)),
                 .row = static_cast<std::int16_t>(Piece(pieces, 1)),
                 .col = static_cast<std::int16_t>(Piece(pieces, 2))};
    if (arrow.mType == "guide") {
      // A later guide line replaces an earlier one.
      arrows.guideArrow = arrow;
    } else if (arrow.mType == "follower") {
      arrows.followers.push_back(arrow);
    } else if (arrow.mType == "rebel") {
      arrows.rebels.push_back(arrow);
    }  // a misspelt kind takes a number and makes no arrow
  }
  return arrows;
}

// Makes half of a quarter turn. Guide and followers turn by delta, rebels the opposite way.
void TurnHalf(FalvrinArrows& arrows, int delta) {
  // Kept within 0 to 7 also for a heading a level text left outside them.
  const auto turn = [](mMover& arrow, int by) {
    // The remainder of a negative number is negative in C++, hence the added 8: heading 0 turned
    // by -1 gives -1, then 7.
    arrow.direction = static_cast<std::int16_t>(((arrow.direction + by) % 8 + 8) % 8);
  };
  if (arrows.guideArrow) turn(*arrows.guideArrow, delta);
  for (mMover& arrow : arrows.followers) turn(arrow, delta);
  for (mMover& arrow : arrows.rebels) turn(arrow, -delta);
}

// Works on copies and writes back only once the guide is known to advance, so a false result
// leaves the arrows untouched. Each copy is either advancing, with its target as its place, or
// staying, with its present place. Two arrows facing each other on adjoining cells can swap, since
// neither target is a kept cell.
bool StepArrows(const FalvrinBoard& board, FalvrinArrows& arrows) {
  if (!arrows.guideArrow) return false;
  std::vector<std::optional<mMover>> advancing;  // a withdrawn record leaves an empty place
  std::vector<mMover> staying;
  const auto withdraw = [&](std::optional<mMover>& record) {
    record->row = record->oldrow, record->col = record->oldcol;
    staying.push_back(*record);
    record.reset();
  };

  // Each arrow heads for the cell ahead when the board lets it; other arrows are not looked at yet.
  const auto tentative = [&](const mMover& arrow) {
    mMover record = arrow;
    int row = 0, col = 0;
    StepAhead(arrow, row, col);
    if (board.isFree(row, col)) {
      record.oldrow = arrow.row, record.oldcol = arrow.col;
      record.row = static_cast<std::int16_t>(row), record.col = static_cast<std::int16_t>(col);
      advancing.emplace_back(record);
    } else {
      staying.push_back(record);
    }
  };
  tentative(*arrows.guideArrow);
  for (const mMover& arrow : arrows.followers) tentative(arrow);
  for (const mMover& arrow : arrows.rebels) tentative(arrow);

  // Arrows heading for one cell all stay.
  for (std::size_t a = 0; a + 1 < advancing.size(); ++a) {
    if (!advancing[a]) continue;
    bool shared = false;
    for (std::size_t b = a + 1; b < advancing.size(); ++b)
      if (advancing[b] && SamePlace(*advancing[b], *advancing[a])) withdraw(advancing[b]), shared = true;
    // Withdrawn last, because its target is what the later records are compared with.
    if (shared) withdraw(advancing[a]);
  }

  // An arrow heading into a cell that an arrow keeps stays too, and so on down the line.
  for (bool withdrew = true; withdrew;) {
    withdrew = false;
    for (std::optional<mMover>& record : advancing) {
      if (!record) continue;
      for (const mMover& kept : staying)
        if (SamePlace(*record, kept)) {
          withdraw(record);
          withdrew = true;
          // Needed at once: withdraw has emptied the record and appended to staying, which may
          // invalidate the iterators of this loop.
          break;
        }
    }
  }

  for (const mMover& kept : staying)
    if (kept.mType == "guide") return false;
  for (const std::optional<mMover>& record : advancing) {
    if (!record) continue;
    if (mMover* arrow = ArrowOf(arrows, *record)) arrow->row = record->row, arrow->col = record->col;
  }
  return true;
}

// A goal counts only with an arrow of its own kind on it. A board without goals passes.
bool AllGoalsFilled(const FalvrinBoard& board, const FalvrinArrows& arrows) {
  for (const mMover& goal : board.goals) {
    bool filled = false;
    if (goal.mType == "guide") {
      filled = arrows.guideArrow && SamePlace(*arrows.guideArrow, goal);
    } else {
      for (const mMover& arrow : goal.mType == "follower" ? arrows.followers : arrows.rebels)
        filled = filled || SamePlace(arrow, goal);
    }
    if (!filled) return false;
  }
  return true;
}

const shell::LevelVariant& FalvrinLevelVariant() { return shell::LevelVariantOf(shell::LevelPuzzle::Falvrin); }

FalvrinGame::FalvrinGame(shell::RandomSource& random, const LevelTable& levels)
    : LevelGame(FalvrinLevelVariant(), random), levels_(levels) {
  // The board and arrows are thus laid out before any level is started. The level table must not
  // be empty.
  layOut(1);
}

void FalvrinGame::layOut(int level) {
  const LevelText& text = levels_[static_cast<std::size_t>(level - 1)];
  board_ = BuildBoard(text);
  arrows_ = CreateArrows(text);
  // Drops a half-made turn, so that it is not completed on the new level's arrows.
  halfTurnDelta_ = 0;
  ++changes_;
}

Effects FalvrinGame::keyDown(int key, KeyModifiers modifiers, bool autoRepeat) {
  // keyHeld_ allows one action per press: another key does nothing until an arrow key is released.
  if (autoRepeat || busy() || keyHeld_ || modifiers.any() || ended() || !arrows_.guideArrow) return {};
  switch (key) {
    case kKeyLeft:
    case kKeyRight:
      keyHeld_ = true;
      halfTurnDelta_ = key == kKeyLeft ? -1 : 1;
      // The first half only. Left from heading 0 shows 7 here, and finishTurn brings it to 6.
      TurnHalf(arrows_, halfTurnDelta_);
      ++changes_;
      return {};
    case kKeyUp:
      // Set before the step, so a blocked step uses up the press too.
      keyHeld_ = true;
      if (!StepArrows(board_, arrows_)) return {};
      ++changes_;
      return AllGoalsFilled(board_, arrows_) ? solvedEnd() : Effects{};
    default:
      return {};
  }
}

void FalvrinGame::keyUp(int key, bool autoRepeat) {
  if (!autoRepeat && (key == kKeyLeft || key == kKeyUp || key == kKeyRight)) keyHeld_ = false;
}

void FalvrinGame::finishTurn() {
  if (!turning()) return;
  TurnHalf(arrows_, halfTurnDelta_);
  halfTurnDelta_ = 0;
  ++changes_;
}

}  // namespace falvrin
