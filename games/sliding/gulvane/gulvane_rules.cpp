/*
 * Plays the sliding-piece levels and can also search one for a shortest solution. setLayout()
 * copies a level and builds its WallGrid; key() then walks the cells SlidePath() returns and
 * collects pieces through takePiecesAt() until the path or the pieces run out. ShortestSolution()
 * works on a level alone, without a game, and repeats the same sliding rules in its own loop, so a
 * change to how key() moves or collects must be made there too.
 */
#include "games/sliding/gulvane/gulvane_rules.h"

#include "games/sliding/common/arrow_levels.h"

#include <cstdint>
#include <deque>

namespace gulvane {
namespace {

using sliding::kWallDown;
using sliding::kWallLeft;
using sliding::kWallRight;
using sliding::kWallUp;

constexpr int kDirections[] = {kWallLeft, kWallUp, kWallRight, kWallDown};
// Ten one bits, 1023: the mask with no piece left on the board.
constexpr int kAllTaken = (1 << kPieceCount) - 1;

// Levels 1 and 10 as the game has always had them; 2 to 9 are made by tools/gulvane_levels.
const std::array<GulvaneLevel, kLevelCount> kLevels = {{
    {{9, 18}, 8,
     {{{3, 5}, {18, 17}, {0, 13}, {9, 0}, {16, 18}, {6, 10}, {7, 6}, {4, 14}}},
     {{{16, 9}, {15, 6}, {0, 12}, {17, 16}, {18, 1}, {13, 18}, {4, 6}, {0, 14}, {6, 8}, {3, 13}}}},
#include "data/gulvane/levels.inc"
    {{7, 18}, 24,
     {{{8, 18}, {6, 12}, {6, 9}, {11, 9}, {4, 14}, {8, 6}, {12, 11}, {12, 1}, {0, 14}, {18, 12}, {6, 0}, {0, 10},
       {14, 0}, {0, 1}, {5, 11}, {5, 18}, {7, 10}, {7, 15}, {8, 13}, {15, 2}, {14, 18}, {13, 2}, {5, 16}, {9, 16}}},
     {{{17, 7}, {4, 18}, {15, 3}, {7, 0}, {15, 18}, {0, 13}, {0, 9}, {10, 2}, {13, 18}, {0, 0}}}},
}};

// Each cell's pieces as bits of the piece numbers.
std::array<int, kSide * kSide> PieceMasks(const GulvaneLevel& level) {
  // Pieces on the same cell share one entry. A piece off the board is left out, so its bit can
  // never be set and ShortestSolution() then finds nothing.
  std::array<int, kSide * kSide> masks{};
  for (int i = 0; i < kPieceCount; ++i) {
    const MazeCell cell = level.pieces[static_cast<std::size_t>(i)];
    if (OnBoard(cell)) masks[WallGrid::Index(cell)] |= 1 << i;
  }
  return masks;
}

}  // namespace

const std::array<GulvaneLevel, kLevelCount>& Levels() { return kLevels; }

WallGrid::WallGrid(const GulvaneLevel& level) {
  for (int i = 0; i < level.wallCount && i < kMostWalls; ++i) {
    const MazeCell cell = level.walls[static_cast<std::size_t>(i)];
    // Index() is meaningful only for cells on the board: {19, 0} would give 19, which is the cell
    // {0, 1}.
    if (OnBoard(cell)) walls_[Index(cell)] = true;
  }
}

std::vector<MazeCell> SlidePath(const WallGrid& walls, MazeCell from, int direction) {
  // The path holds `from` even when the first step is blocked, so it is never empty. In level 1,
  // going up from {9, 18} towards the wall at {9, 0} gives 18 cells, the last {9, 1}.
  std::vector<MazeCell> path{from};
  for (MazeCell next = sliding::StepFrom(from, direction); OnBoard(next) && !walls.wall(next);
       next = sliding::StepFrom(next, direction))
    path.push_back(next);
  return path;
}

std::vector<int> ShortestSolution(const GulvaneLevel& level) {
  const WallGrid walls(level);
  const std::array<int, kSide * kSide> pieces = PieceMasks(level);
  // 361 cells times 1024 masks, 369,664 states; the cell index sits above the ten mask bits.
  constexpr int kStates = kSide * kSide << kPieceCount;
  // For each state reached, the state it came from and the key that led there.
  std::vector<std::int32_t> cameFrom(kStates, -1);
  std::vector<std::int8_t> keyTo(kStates, 0);
  const auto stateOf = [](MazeCell cell, int mask) {
    return static_cast<std::int32_t>(WallGrid::Index(cell)) << kPieceCount | mask;
  };
  const std::int32_t first = stateOf(level.start, 0);
  // The first state is its own origin. That marks it as reached, since -1 means unreached.
  cameFrom[static_cast<std::size_t>(first)] = first;
  std::deque<std::int32_t> queue{first};
  while (!queue.empty()) {
    const std::int32_t state = queue.front();
    queue.pop_front();
    const MazeCell at{(state >> kPieceCount) % kSide, (state >> kPieceCount) / kSide};
    for (int direction : kDirections) {
      // Pieces on the cell being left count too. This matters on the first press, because the
      // search starts with an empty mask even if the start cell holds a piece.
      int mask = (state & kAllTaken) | pieces[WallGrid::Index(at)];
      MazeCell rest = at;
      for (MazeCell next = sliding::StepFrom(at, direction);
           mask != kAllTaken && OnBoard(next) && !walls.wall(next); next = sliding::StepFrom(next, direction)) {
        mask |= pieces[WallGrid::Index(next)];
        rest = next;
      }
      const std::int32_t next = stateOf(rest, mask);
      if (cameFrom[static_cast<std::size_t>(next)] >= 0) continue;
      cameFrom[static_cast<std::size_t>(next)] = state;
      keyTo[static_cast<std::size_t>(next)] = static_cast<std::int8_t>(direction);
      // States are found in order of the number of presses, so the first full mask met already
      // ends a shortest list; the keys are then read backwards from it to the start.
      if (mask == kAllTaken) {
        std::vector<int> keys;
        for (std::int32_t s = next; s != first; s = cameFrom[static_cast<std::size_t>(s)])
          keys.insert(keys.begin(), keyTo[static_cast<std::size_t>(s)]);
        return keys;
      }
      queue.push_back(next);
    }
  }
  return {};
}

const shell::LevelVariant& GulvaneLevelVariant() {
  static const shell::LevelVariant variant =
      sliding::ArrowLevelVariant("frmGulvane", kLevelCount, {{"", "", "mi", 0, kLevelCount, 1, 1}});
  return variant;
}

// Called from this body and not left to the base constructor, from which the virtual layOut()
// would not reach this class.
GulvaneGame::GulvaneGame(shell::RandomSource& random) : LevelGame(GulvaneLevelVariant(), random) { startLevel(1); }

void GulvaneGame::setLayout(const GulvaneLevel& layout) {
  layout_ = layout;
  walls_.emplace(layout_);
  piece_ = layout_.start;
  // piecesTaken_ is the number of true entries in taken_, so both are reset together. Pieces on
  // the start cell stay until the first arrow.
  taken_ = {};
  piecesTaken_ = 0;
  clearEnd();
}

Effects GulvaneGame::key(int direction) {
  if (ended() || !sliding::IsArrow(direction)) return {};
  // The path is complete before piece_ changes. An arrow against a wall still yields the current
  // cell, so pieces there are taken and the click is returned.
  for (MazeCell cell : SlidePath(*walls_, piece_, direction)) {
    piece_ = cell;
    if (takePiecesAt(cell)) return solvedEnd();
  }
  return {shell::SoundEffect(shell::SND_CLICK)};
}

bool GulvaneGame::takePiecesAt(MazeCell cell) {
  // The loop does not stop at a match, so pieces sharing a cell are taken together.
  for (int i = 0; i < kPieceCount; ++i) {
    auto& taken = taken_[static_cast<std::size_t>(i)];
    if (!taken && layout_.pieces[static_cast<std::size_t>(i)] == cell) {
      taken = true;
      ++piecesTaken_;
    }
  }
  return piecesTaken_ == kPieceCount;
}

}  // namespace gulvane
