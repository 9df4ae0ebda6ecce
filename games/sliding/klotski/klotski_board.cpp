/*
 * Holds a Klotski position and the rules for sliding groups of cells, opening barriers and
 * winning. The same position is kept in two forms that must change together: bricks_ knows where
 * each brick cell stands, and cells_ knows which brick, if any, covers each square; brickGroups_
 * ties brick indices to group numbers. A caller asks CanStep, then calls MoveGroup, which unlocks
 * the barrier cells that a master cell touches and returns their groups. BarrierOpen and
 * RemoveBarrier then deal with those groups, and IsSolved compares the grid with the list of
 * destinations.
 */
#include "games/sliding/klotski/klotski_board.h"

#include <algorithm>

namespace klotski {
namespace {

constexpr std::pair<int, int> Offset(Direction direction) {
  switch (direction) {
    case kLeft: return {-1, 0};
    case kRight: return {1, 0};
    case kUp: return {0, -1};
    default: return {0, 1};
  }
}

// Lets groupIndices return a reference even for a group number out of range.
const std::vector<int> kNoCells;

}  // namespace

KlotskiBoard::KlotskiBoard(const LevelLayout& layout)
    : cols_(layout.cols), rows_(layout.rows), cells_(static_cast<std::size_t>(layout.cols * layout.rows)),
      brickGroups_(static_cast<std::size_t>(layout.groupCount + 1)) {
  for (const LevelRecord& r : layout.records) {
    BoardCell& cell = cells_[Index(r.x, r.y)];
    // Only barrier cells start out locked.
    const CBrick made{r.x, r.y, r.kind, r.group, r.kind == kBarrier};
    if (r.kind == kDestination) {
      // A destination under a brick shows once the brick moves off it.
      if (cell.kind == kEmpty) cell = {-1, r.group, kDestination, r.group};
      else cell.targetGroup = r.group;
      // Destinations go into a list of their own and never into bricks_ or a group, so they cannot
      // be moved and do not block. The cell's targetGroup remembers the mark, whichever of brick
      // and destination is recorded first.
      targetBricks_.push_back(made);
      continue;
    }
    // A later record for the same cell takes it over; the earlier brick cell leaves its group.
    if (cell.brick >= 0) {
      std::vector<int>& before = brickGroups_[static_cast<std::size_t>(bricks_[static_cast<std::size_t>(cell.brick)].GroupID)];
      // Only the group's list forgets the earlier brick. It stays in bricks_, because erasing it
      // there would shift the indices that the cells and groups hold.
      before.erase(std::remove(before.begin(), before.end(), cell.brick), before.end());
    }
    bricks_.push_back(made);
    cell.brick = static_cast<int>(bricks_.size()) - 1;
    cell.group = r.group;
    cell.kind = r.kind;
    brickGroups_[static_cast<std::size_t>(r.group)].push_back(cell.brick);
  }
}

std::pair<std::int16_t, std::int16_t> KlotskiBoard::GetCell(int column, int row) const {
  // The group -1 matches no real group, so a square off the board is never taken for part of the
  // moving group.
  if (!Inside(column, row)) return {-1, -1};
  const BoardCell& c = cells_[Index(column, row)];
  return {c.kind, c.group};
}

const CBrick* KlotskiBoard::BrickAt(int column, int row) const {
  if (!Inside(column, row)) return nullptr;
  const int index = cells_[Index(column, row)].brick;
  return index < 0 ? nullptr : &bricks_[static_cast<std::size_t>(index)];
}

const std::vector<int>& KlotskiBoard::groupIndices(int number) const {
  if (number < 1 || number > groupCount()) return kNoCells;
  return brickGroups_[static_cast<std::size_t>(number)];
}

std::vector<const CBrick*> KlotskiBoard::group(int number) const {
  std::vector<const CBrick*> cells;
  for (int index : groupIndices(number)) cells.push_back(&bricks_[static_cast<std::size_t>(index)]);
  return cells;
}

std::int16_t KlotskiBoard::groupKind(int number) const {
  const std::vector<int>& cells = groupIndices(number);
  // The first cell's kind stands for the whole group. A group that has no cells, such as a removed
  // barrier, reads as empty.
  return cells.empty() ? std::int16_t{kEmpty} : bricks_[static_cast<std::size_t>(cells.front())].BrickType;
}

bool KlotskiBoard::CanStep(int number, Direction direction) const {
  const std::vector<int>& cells = groupIndices(number);
  // all_of is true for an empty list, so without this test a removed group would seem free to
  // move.
  if (cells.empty()) return false;
  const auto [dx, dy] = Offset(direction);
  return std::all_of(cells.begin(), cells.end(), [&](int index) {
    const CBrick& b = bricks_[static_cast<std::size_t>(index)];
    const auto [kind, g] = GetCell(b.XCoord + dx, b.YCoord + dy);
    // A square held by the same group is no obstacle, because its cell moves away in the same
    // step. For cells at (1, 1) and (2, 1) going right, only (3, 1) has to be free.
    return g == number || kind == kDestination || kind == kEmpty;
  });
}

std::vector<int> KlotskiBoard::MoveGroup(int number, Direction direction) {
  std::vector<int> lit;
  const std::vector<int>& cells = groupIndices(number);
  const auto [dx, dy] = Offset(direction);
  // Every cell is lifted before any is set down. In one pass, a group at (1, 1) and (2, 1) going
  // right would write its first cell to (2, 1) and then wipe that square while lifting the second.
  // Nothing is checked here, so CanStep must have agreed first.
  for (int index : cells) {
    const CBrick& b = bricks_[static_cast<std::size_t>(index)];
    BoardCell& from = cells_[Index(b.XCoord, b.YCoord)];
    from = {-1, -1, from.targetGroup >= 1 ? std::int16_t{kDestination} : std::int16_t{kEmpty}, from.targetGroup};
  }
  for (int index : cells) {
    CBrick& b = bricks_[static_cast<std::size_t>(index)];
    b.XCoord = static_cast<std::int16_t>(b.XCoord + dx);
    b.YCoord = static_cast<std::int16_t>(b.YCoord + dy);
    BoardCell& to = cells_[Index(b.XCoord, b.YCoord)];
    to.brick = index;
    to.group = b.GroupID;
    to.kind = b.BrickType;
  }
  for (int index : cells) {
    const CBrick& b = bricks_[static_cast<std::size_t>(index)];
    if (b.BrickType == kMaster) LightAround(b, lit);
  }
  return lit;
}

void KlotskiBoard::LightAround(const CBrick& master, std::vector<int>& lit) {
  const int c = master.XCoord, r = master.YCoord;
  auto barrierAt = [this](int column, int row) -> const CBrick* {
    const CBrick* b = BrickAt(column, row);
    return b && b->BrickType == kBarrier ? b : nullptr;
  };
  for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    if (const CBrick* b = barrierAt(c + dx, r + dy)) {
      // The lookup hands out a const brick, so the lock is changed through the cell's index.
      // MoveGroup never sets a lock again, so touches add up over several moves.
      bricks_[static_cast<std::size_t>(cells_[Index(c + dx, r + dy)].brick)].locked = false;
      Light(b->GroupID, lit);
    }
  }
  // A diagonal barrier cell lights only when the master sits in the barrier's inner corner.
  for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
    const CBrick* b = barrierAt(c + dx, r + dy);
    if (!b) continue;
    const CBrick* side1 = BrickAt(c + dx, r);
    const CBrick* side2 = BrickAt(c, r + dy);
    // With the master at (2, 2), the barrier cell at (1, 1) unlocks only if (1, 2) and (2, 1)
    // belong to the same barrier group.
    if (side1 && side2 && side1->GroupID == b->GroupID && side2->GroupID == b->GroupID) {
      bricks_[static_cast<std::size_t>(cells_[Index(c + dx, r + dy)].brick)].locked = false;
      Light(b->GroupID, lit);
    }
  }
}

void KlotskiBoard::Light(int number, std::vector<int>& lit) {
  // Each group is listed once, however many of its cells are touched. Being listed does not mean
  // that it is open; BarrierOpen decides that.
  if (std::find(lit.begin(), lit.end(), number) == lit.end()) lit.push_back(number);
}

bool KlotskiBoard::BarrierOpen(int number) const {
  const std::vector<int>& cells = groupIndices(number);
  // A barrier is open once each of its cells has been unlocked. The test for an empty list matters
  // because none_of would accept a barrier that is already gone.
  return !cells.empty() && groupKind(number) == kBarrier &&
         std::none_of(cells.begin(), cells.end(),
                      [this](int index) { return bricks_[static_cast<std::size_t>(index)].locked; });
}

bool KlotskiBoard::RemoveBarrier(int number) {
  if (!BarrierOpen(number)) return false;
  // BarrierOpen has shown that the number is in range, so the list can be indexed directly.
  // Clearing it below makes a second removal return false, while the bricks stay in bricks_ to
  // keep the indices valid.
  std::vector<int>& cells = brickGroups_[static_cast<std::size_t>(number)];
  for (int index : cells) {
    const CBrick& b = bricks_[static_cast<std::size_t>(index)];
    BoardCell& cell = cells_[Index(b.XCoord, b.YCoord)];
    // A destination cell under the barrier stays a destination, so that its mark shows again.
    cell = {-1, cell.targetGroup, cell.targetGroup >= 1 ? std::int16_t{kDestination} : std::int16_t{kEmpty},
            cell.targetGroup};
  }
  cells.clear();
  return true;
}

bool KlotskiBoard::IsSolved() const {
  // Every destination must be covered by a master cell; other bricks on it do not count. A board
  // without destinations is never solved, though all_of alone would say so.
  return !targetBricks_.empty() && std::all_of(targetBricks_.begin(), targetBricks_.end(), [this](const CBrick& t) {
    return GetCell(t.XCoord, t.YCoord).first == kMaster;
  });
}

// One flag for each entry of bricks_, in its order, so the list suits only a board built from the
// same layout. Positions and removed barriers are not part of it.
std::vector<bool> KlotskiBoard::lockState() const {
  std::vector<bool> locks;
  for (const CBrick& b : bricks_) locks.push_back(b.locked);
  return locks;
}

void KlotskiBoard::setLockState(const std::vector<bool>& locks) {
  // A list of another length sets only the bricks that both have; the rest keep their locks.
  for (std::size_t i = 0; i < bricks_.size() && i < locks.size(); ++i) bricks_[i].locked = locks[i];
}

}  // namespace klotski
