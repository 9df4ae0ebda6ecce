/*
 * Plays a field of boxes and one ball. A key first moves the ball, which may push sliders, pass a
 * zapper or leave by the exit; then RunPushers drives the pushers until none can move, and steps_
 * keeps the grid after each of their moves. Ball and pushers share PushBox, which moves a whole
 * chain or nothing. Columns and rows count from 1, so row 0 lies above the field.
 */
#include "games/levels/tomsvell/tomsvell_rules.h"

#include "shell/core/arrow_keys.h"

namespace tomsvell {
namespace {

// Whether a chain moving by (dx, dy) carries the code along: sliders along their arrows, the
// selectors any way.
bool SlidesWith(int code, int dx) {
  // One of dx and dy is 0 in each step, so dx alone tells the axis. Pushers, zappers and blockers
  // stop a chain.
  switch (code) {
    case kSliderVertical: return dx == 0;
    case kSliderHorizontal: return dx != 0;
    case kSliderFree:
    case kSelectorOpen:
    case kSelectorCrossed: return true;
    default: return false;
  }
}

// What the ball pushes: the sliders along their arrows, never a selector.
bool BallPushes(int code, int dx) { return code != kSelectorOpen && code != kSelectorCrossed && SlidesWith(code, dx); }

}  // namespace

Step PointOf(int code) {
  switch (code) {
    case kPusherUp: case kZapperUp: return {0, -1};
    case kPusherDown: case kZapperDown: return {0, 1};
    case kPusherLeft: case kZapperLeft: return {-1, 0};
    case kPusherRight: case kZapperRight: return {1, 0};
    default: return {0, 0};
  }
}
bool IsPusher(int code) { return code >= kPusherUp && code <= kPusherRight; }
bool IsZapper(int code) { return code >= kZapperUp && code <= kZapperRight; }

Grid GridOf(const std::string& text) {
  Grid grid{};
  for (std::size_t k = 0; k < grid.size() && k < text.size(); ++k) {
    const int code = text[k] - 'A';
    // Unknown letters become empty cells silently, so CheckLevel has to test the text itself
    // before it builds a Field.
    grid[k] = static_cast<std::uint8_t>(code >= 0 && code < kCodeCount ? code : kEmpty);
  }
  return grid;
}

std::string TextOf(const Grid& grid) {
  std::string text;
  for (std::uint8_t code : grid) text += static_cast<char>('A' + code);
  return text;
}

std::string CheckLevel(const std::string& text) {
  if (text.size() != static_cast<std::size_t>(kCells)) return "not 150 letters";
  for (char letter : text)
    if (letter < 'A' || letter >= 'A' + kCodeCount) return std::string("the letter ") + letter;
  Field field{GridOf(text)};
  if (field.at(kStartColumn, kStartRow) != kEmpty) return "the start cell is taken";
  for (int column = 1; column <= kColumns; ++column)
    for (int row = 1; row <= kRows; ++row) {
      const int code = field.at(column, row);
      const Step point = PointOf(code);
      if (IsZapper(code) && !OnField(column + point.dx, row + point.dy))
        return "a zapper points off the field at " + std::to_string(column) + "," + std::to_string(row);
    }
  return {};
}

// The caller must know that the first box may move, since only those ahead of it are tested with
// SlidesWith; that is how a pusher moves itself. With a pusher in column 3, a free slider in 4 and
// 5 empty, a push to the right puts the slider into 5 and the pusher into 4, and empties 3.
bool Field::PushBox(int column, int row, int dx, int dy) {
  // Test the chain to its end before anything moves.
  int c = column, r = row;
  for (;;) {
    if (ballAt(c, r)) return false;  // an open selector carrying the ball
    const int nc = c + dx, nr = r + dy;
    if (!OnField(nc, nr) || ballAt(nc, nr)) return false;
    const int ahead = at(nc, nr);
    c = nc, r = nr;
    if (ahead == kEmpty) break;
    if (!SlidesWith(ahead, dx)) return false;
  }
  // (c, r) is the empty cell the chain moves into: shift every box one cell, from the front.
  while (c != column || r != row) {
    put(c, r, at(c - dx, r - dy));
    c -= dx, r -= dy;
  }
  put(column, row, kEmpty);
  return true;
}

Field::Move Field::MoveBall(int dx, int dy) {
  const int tc = ballColumn + dx, tr = ballRow + dy;
  // Only row 0 above the exit column leads out; the ball's own place stays unchanged on Exit.
  if (!OnField(tc, tr)) return tc == kExitColumn && tr == 0 ? Move::Exit : Move::Nothing;
  const int code = at(tc, tr);
  const auto enter = [this](int c, int r) {
    ballColumn = c, ballRow = r;
    return Move::Moved;
  };
  if (code == kEmpty || code == kSelectorOpen) return enter(tc, tr);
  if (BallPushes(code, dx)) return PushBox(tc, tr, dx, dy) ? enter(tc, tr) : Move::Nothing;
  const Step point = PointOf(code);
  if (IsZapper(code) && point.dx == dx && point.dy == dy) {
    // The zapper stays put and the ball passes over it: moving right from column 4 over one in 5,
    // it lands in 6. That cell must be empty; an open selector there stops the move.
    const int bc = tc + dx, br = tr + dy;
    if (OnField(bc, br) && at(bc, br) == kEmpty) return enter(bc, br);
  }
  return Move::Nothing;
}

void Field::RunPushers(std::vector<Grid>* steps) {
  // Passes repeat because a move can free a pusher already tried in the same pass. They come to an
  // end, since no chain carries a pusher along: each moves only its own way, at most to the
  // field's edge.
  for (bool moved = true; moved;) {
    moved = false;
    for (int column = 1; column <= kColumns; ++column)
      for (int row = 1; row <= kRows; ++row) {
        const int code = at(column, row);
        if (!IsPusher(code)) continue;
        const Step point = PointOf(code);
        // The pusher runs cell by cell until it is blocked.
        for (int c = column, r = row; PushBox(c, r, point.dx, point.dy); c += point.dx, r += point.dy) {
          moved = true;
          if (steps) steps->push_back(grid);
        }
      }
  }
}

int KeyCodeOf(char letter) {
  switch (letter) {
    case 'L': return shell::kKeyLeft;
    case 'U': return shell::kKeyUp;
    case 'R': return shell::kKeyRight;
    case 'D': return shell::kKeyDown;
    default: return 0;
  }
}

const shell::LevelVariant& TomsvellLevelVariant() { return shell::LevelVariantOf(shell::LevelPuzzle::Tomsvell); }

TomsvellGame::TomsvellGame(shell::RandomSource& random, const std::vector<std::string>& levels)
    : LevelGame(TomsvellLevelVariant(), random), levels_(levels) {
  levels_.resize(kLevelCount);
}

void TomsvellGame::layOut(int level) {
  field_ = Field{GridOf(levels_[static_cast<std::size_t>(level - 1)])};
  steps_.clear();
}

Effects TomsvellGame::key(int keyCode) {
  // Cleared before the test, so an ignored key leaves no steps of an earlier one behind.
  steps_.clear();
  if (solved() || !playing_) return {};
  struct Arrow {
    int code, dx, dy;
  };
  static constexpr Arrow kArrows[] = {
      {shell::kKeyLeft, -1, 0}, {shell::kKeyRight, 1, 0}, {shell::kKeyUp, 0, -1}, {shell::kKeyDown, 0, 1}};
  Effects effects;
  for (const Arrow& arrow : kArrows)
    if (arrow.code == keyCode && field_.MoveBall(arrow.dx, arrow.dy) == Field::Move::Exit) effects = solvedEnd();
  // Runs whatever the ball did, even after a blocked move; a ball that moved may have opened a
  // pusher's way.
  field_.RunPushers(&steps_);
  return effects;
}

}  // namespace tomsvell
