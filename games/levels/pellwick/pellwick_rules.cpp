/*
 * Holds the rules of Pellwick: where a click on the grid leads, what the magnets do to the board,
 * and when a level ends. click sorts a grid cell into a region and calls the top or side magnet.
 * Top magnet clicks take full effect at once, while a side magnet only sets up a pull, which the
 * caller must then drive with sixteen calls of pullStep. idle_ is false during a pull and after a
 * win or a bomb, and both magnets ignore clicks then.
 */
#include "games/levels/pellwick/pellwick_rules.h"

#include <cstring>

namespace pellwick {
namespace {

constexpr int kIndicatorRow = 1;

bool OnBoard(int gridRow, int gridColumn) {
  return gridRow >= kBoardTop && gridRow < kBoardTop + kSide && gridColumn >= 3 && gridColumn < 3 + kSide;
}

}  // namespace

int CodeOf(char c) {
  // strchr also finds the string's closing zero, so '\0' is turned away first; it would otherwise
  // read as code 25, the trail.
  const char* found = c == '\0' ? nullptr : std::strchr(kAlphabet, c);
  return found ? static_cast<int>(found - kAlphabet) + 1 : kEmpty;
}

// The order of the tests matters. The two indicator cells lie in the side columns and must be
// caught before the frame, and the frame takes the top and bottom rows before the tracks are
// tested by column alone.
Region RegionOf(int gridRow, int gridColumn) {
  if (gridRow < 0 || gridRow >= kGridRows || gridColumn < 0 || gridColumn >= kGridColumns) return Region::Outside;
  const bool side = gridColumn == 0 || gridColumn == kGridColumns - 1;
  if (gridRow == kIndicatorRow && side) return Region::Indicator;
  if (gridRow == 0 || gridRow == kGridRows - 1 || side) return Region::Frame;
  if (gridRow == kRailRow) return Region::Rail;
  if (gridRow == kHangRow) return Region::Hang;
  if (gridRow == kBoardTop - 1) return gridColumn >= 3 && gridColumn <= 10 ? Region::Strip : Region::Frame;
  if (gridColumn == kLeftTrack) return Region::LeftTrack;
  if (gridColumn == kRightTrack) return Region::RightTrack;
  return OnBoard(gridRow, gridColumn) ? Region::Board : Region::Frame;
}

const shell::LevelVariant& PellwickLevelVariant() { return shell::LevelVariantOf(shell::LevelPuzzle::Pellwick); }

PellwickGame::PellwickGame(shell::RandomSource& random, const LevelTable& levels)
    : LevelGame(PellwickLevelVariant(), random), levels_(levels) {}

void PellwickGame::layOut(int level) {
  const std::size_t index = static_cast<std::size_t>(level - 1);
  const std::string text = index < levels_.size() ? levels_[index] : std::string();
  for (int j = 0; j < kSide * kSide; ++j) {
    // Past the end of a short text the cells read as "A"; a level not made yet stays empty.
    const std::size_t at = static_cast<std::size_t>(j);
    const int code = text.empty() ? kEmpty : at < text.size() ? CodeOf(text[at]) : 1;
    // The text runs row by row: j = 10 is column 3, row 2.
    cell(j % kSide + 1, j / kSide + 1) = code;
  }
  idle_ = true;
  pulling_ = false;
  pull_ = {};
  carried_ = kEmpty;
  topColumn_ = kStartColumn;
  sideRow_ = kStartRow;
  // nextWanted steps forward before it counts, so 0 makes letter 1 the first candidate. The board
  // must be filled by now, since it counts the pieces there.
  wanted_ = 0;
  nextWanted();
}

// Any pull under way is dropped, not finished, so the position should come from between pulls:
// trail cells saved in the middle of one would have no step left to clear them.
void PellwickGame::resume(const Position& p) {
  board_ = p.board;
  carried_ = p.carried;
  wanted_ = p.wanted;
  wantedLeft_ = p.wantedLeft;
  idle_ = true;
  pulling_ = false;
  pull_ = {};
  clearEnd();
}

int PellwickGame::topRow(int column) const {
  for (int row = 1; row <= kSide; ++row)
    if (at(column, row) != kEmpty) return row;
  return kSide + 1;
}

// Letters with no piece on the board are passed over: with only codes 1 and 4 present, 1 is
// followed by 4. Reaching kBox means no letter is left. The carried piece is not counted, so the
// magnet must be empty when this is called.
void PellwickGame::nextWanted() {
  do {
    ++wanted_;
    wantedLeft_ = 0;
    for (int column = 1; column <= kSide; ++column)
      for (int row = 1; row <= kSide; ++row) wantedLeft_ += at(column, row) == wanted_;
  } while (wantedLeft_ == 0 && wanted_ != kBox);
}

Effects PellwickGame::click(int gridRow, int gridColumn) {
  switch (RegionOf(gridRow, gridColumn)) {
    case Region::Rail: return topMagnetClick(gridColumn);
    case Region::LeftTrack: return sideMagnetClick(gridRow - 3, true);
    case Region::RightTrack: return sideMagnetClick(gridRow - 3, false);
    default: return {};
  }
}

// Every change of a click is made before its sounds are asked for, so that nothing the
// player does while they play can meet a click half done.
Effects PellwickGame::topMagnetClick(int column) {
  if (!idle_ || column < kLeftTrack || column > kRightTrack) return {};
  if (column == topColumn_) return useTopMagnet();
  topColumn_ = column;
  // A delivery happens only on arrival at an end of the rail.
  if ((column != kLeftTrack && column != kRightTrack) || carried_ != wanted_) return {};
  // The piece left the board when it was picked up, so emptying the magnet removes it for good.
  carried_ = kEmpty;
  Effects effects{shell::WaitingSoundEffect(shell::SND_BOTTLE)};
  if (--wantedLeft_ > 0) return effects;
  nextWanted();
  if (wanted_ != kBox) return effects;
  // With no letter left the level is won, and further magnet clicks are shut out until a level is
  // laid out or a position resumed.
  idle_ = false;
  pulling_ = false;
  const Effects end = solvedEnd();
  effects.insert(effects.end(), end.begin(), end.end());
  return effects;
}

Effects PellwickGame::useTopMagnet() {
  if (topColumn_ < 3 || topColumn_ > 10) return {};
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  const int column = topColumn_ - 2;
  if (carried_ != kEmpty) {
    dropCarried(column);
    return effects;
  }
  const Effects picked = pickUp(column);
  effects.insert(effects.end(), picked.begin(), picked.end());
  return effects;
}

Effects PellwickGame::pickUp(int column) {
  const int row = topRow(column);
  // An empty column gives row 9, so there is nothing to lift.
  if (row > kSide) return {};
  const int code = at(column, row);
  if (code != wanted_ && code != kBox && code != kBomb) return {};
  carried_ = code;
  cell(column, row) = kEmpty;
  // A bomb stays in carried_, which bombPicked relies on. Its own effect comes before those of the
  // failed end, so it is first in the list.
  if (code != kBomb) return {};
  idle_ = false;
  pulling_ = false;
  Effects effects{shell::OwnEffect(kBomb)};
  const Effects end = failedEnd();
  effects.insert(effects.end(), end.begin(), end.end());
  return effects;
}

void PellwickGame::dropCarried(int column) {
  const int top = topRow(column);
  if (top < 2) return;  // full up to row 1: the magnet keeps its piece
  // The piece lands directly on the column's top piece; an empty column has top 9, so it lands in
  // row 8.
  cell(column, top - 1) = carried_;
  carried_ = kEmpty;
}

Effects PellwickGame::sideMagnetClick(int row, bool left) {
  if (!idle_ || row < 1 || row > kSide) return {};
  if (row != sideRow_) {
    sideRow_ = row;
    return {};
  }
  idle_ = false;
  pulling_ = true;
  // The scan starts at the clicked magnet's side and moves away from it, so nearer pieces make
  // room before farther ones are reached.
  const int start = left ? 1 : kSide;
  pull_ = {row, left ? 1 : -1, start, start, 0};
  return {};
}

void PellwickGame::pullStep() {
  if (!pulling_) return;
  if (pull_.steps < kPullSteps) {
    pullAcrossStep();
  } else {
    settleStep();
  }
  // After eight steps from the left the scan stands at column 9, one past the row; stepping back
  // puts it on 8, where settling begins. From the right it goes from 0 back to 1.
  if (++pull_.steps == kPullSteps) pull_.scan -= pull_.direction;  // back to the row's far end
  if (pull_.steps == 2 * kPullSteps) {
    pulling_ = false;
    idle_ = true;
  }
}

// Free pieces close up towards the magnet; a piece with another on top of it is pinned and
// stops the run behind it.
void PellwickGame::pullAcrossStep() {
  // destination is the next cell a free piece may take, and it never runs ahead of scan. With a
  // left pull and free pieces in columns 3 and 5, they move to 1 and 2. If column 4 held a pinned
  // piece, destination would become 5 and the piece there would stay.
  Pull& p = pull_;
  int& here = cell(p.scan, p.row);
  if (here == kEmpty) {
    here = kTrail;
  } else if (p.row > 1 && at(p.scan, p.row - 1) != kEmpty) {
    p.destination = p.scan + p.direction;
  } else {
    if (p.destination != p.scan) {
      cell(p.destination, p.row) = here;
      here = kTrail;
    }
    p.destination += p.direction;
  }
  p.scan += p.direction;
}

// Walking back, the trail clears and each piece of the row falls to the lowest free cell.
void PellwickGame::settleStep() {
  Pull& p = pull_;
  int& here = cell(p.scan, p.row);
  if (here == kTrail) {
    here = kEmpty;
  } else if (here != kEmpty) {
    // Stops at the first taken cell or at row 9, below the board. From row 5 with 6 and 7 free and
    // 8 taken, below ends at 8 and the piece lands in row 7.
    int below = p.row + 1;
    while (below <= kSide && at(p.scan, below) == kEmpty) ++below;
    if (below - 1 != p.row) {
      cell(p.scan, below - 1) = here;
      here = kEmpty;
    }
  }
  p.scan -= p.direction;
}

int PellwickGame::shownAt(int gridRow, int gridColumn) const {
  switch (RegionOf(gridRow, gridColumn)) {
    case Region::Frame: return kWall;
    case Region::Indicator: return solved() ? kWall : wanted_ == kBox ? kBox : wanted_;
    case Region::Rail: return gridColumn == topColumn_ ? kTopMagnet : kEmpty;
    case Region::Hang: return gridColumn == topColumn_ ? carried_ : kEmpty;
    // Board codes pass through unchanged, kTrail included, so a pull shows its trail without
    // further state.
    case Region::Board: return at(gridColumn - 2, gridRow - 3);
    case Region::LeftTrack: return gridRow - 3 == sideRow_ ? kLeftMagnet : kEmpty;
    case Region::RightTrack: return gridRow - 3 == sideRow_ ? kRightMagnet : kEmpty;
    default: return kEmpty;
  }
}

}  // namespace pellwick
