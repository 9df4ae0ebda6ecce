// The field rising into a new row, the modes' goals and ends, the 3D cylinder and the garbage
// blocks of cDePon.
#include <cmath>

#include "games/arcade/depon/depon_rules.h"
#include "shell/core/effects.h"
#include "shell/core/rounding.h"

namespace depon {

using shell::Round;

// One rising tick. While dying or hanging tiles keep locked set, neither the field nor the Time
// Clear countdown moves. At 1 pixel a tick and 32-pixel tiles, a new row comes up every 32 ticks.
void cDePon::IncreaseOffset(int pixels) {
  if (gameover || locked) return;
  queue(EventKind::OffsetIncreased);
  if (Mode == kTimeClear && Currtime-- == 1) {
    gameover = true;
    queue(EventKind::PDPGameOver);
    return;
  }
  // Stopper is worked off first, and the field stands still meanwhile.
  if (Stopper > 0) {
    Stopper -= pixels;
    return;
  }
  Offset += pixels;
  if (Offset >= TileSize) {
    ShiftUp();
    // The cursor goes up with the row, so it stays on the same tiles until the top row stops it.
    MoveCursor(CursorX, CursorY + 1);
    Offset = 0;
  }
}

void cDePon::ShiftUp() {
  int tiles = 0;
  std::string row;
  for (int x = 1; x <= GridWidth; ++x) {
    // With ten rows, a tile in row 9 makes Bottom return 10; the game ends instead of pushing that
    // tile up further.
    if (Bottom(x, 0) == GridHeight) {
      gameover = true;
      queue(EventKind::PDPGameOver);
      return;
    }
    // Copied from the top down, so no cell is overwritten before it has moved. Row 0, the waiting
    // row, becomes row 1 and can now match.
    for (int y = GridHeight - 1; y >= 0; --y) *cell(x, y + 1) = *cell(x, y);
    tiles += CheckTile(x, 1);
    newIncomingCell(x, 0);
    row += (x > 1 ? "," : "") + std::to_string(cell(x, 0)->Color);
  }
  queue(EventKind::TopChanged, {top()});
  queue(EventKind::TopRaised);
  queue(EventKind::newRow, {}, row);
  ++Lines;
  queue(EventKind::LinesChainged, {Lines});
  if (Mode == kLineClear) {
    CheckLineWon();
  } else {
    // The thresholds double: levels rise at 1, 2, 4, 8 and 16 lines. Line Clear skips this and
    // keeps its speed.
    IncreaseSpeed = Lines >= Getlevel(Level);
    if (IncreaseSpeed) {
      queue(EventKind::RaiseLevel);
      ++Level;
      LevelLabel = std::to_string(Level);
    }
  }
  if (doGarbage > 0) CreateRandomGarbage(0, 0);
  Offset = 0;
  if (tiles > 0) {
    queue(EventKind::KillTiles, {tiles});
    score += ComboScore(tiles);
    if (tiles > 2) queue(EventKind::Sound, {shell::SND_BOTTLE});
    queue(EventKind::ScoreChanged, {score});
  }
}

void cDePon::CheckLineWon() {
  if (Mode != kLineClear || Lines < 0 || Lines < top()) return;
  GameWon = true;
  gameover = true;
  settleAtRoundClear();
  queue(EventKind::PDPGameWon);
}

// Nothing moves once the round is won: the tiles still dying vanish at once and whatever was
// falling, sliding or hanging comes to rest, so that the last picture is the cleared field.
void cDePon::settleAtRoundClear() {
  for (PdpTile& tile : grid_) {
    if (tile.Color == 1) tile = PdpTile{};
    tile.OffsetX = tile.OffsetY = 0;
    if (tile.Countdown < 0) tile.Countdown = 0;
  }
  // DropColumn lowers a tile by one row at most, so GridHeight passes are enough for the longest
  // fall.
  for (int pass = 0; pass < GridHeight; ++pass) {
    const std::vector<PdpTile> before = grid_;
    for (int x = 1; x <= GridWidth; ++x) DropColumn(x, 1);
    for (PdpTile& tile : grid_) tile.OffsetY = 0;
    if (grid_ == before) break;
  }
}

void cDePon::Init3DMode() {
  if (is3D_ || GridWidth < 1) return;
  is3D_ = true;
  // Six columns become twelve, while TileCount and the board's pixel width stay as they were. The
  // new grid is empty, so InitGrid(false) has to follow.
  GridWidth *= 2;
  grid_.assign(static_cast<std::size_t>(GridWidth * (GridHeight + 1)), PdpTile{});
  CursorX = Round(GridWidth / 2.0);
  mouseAnchor_.reset();
  ResetCombos();
}

// ---- garbage -----------------------------------------------------------------------------

void cDePon::CreateRandomGarbage(int width, int height) {
  const int color = -Round(rnd() * (GColors - 1) + 1);
  if (doGarbage <= 0 && height <= 0) return;
  if (height <= 0) {
    if (doGarbage <= 0 || Lines % doGarbage != 0) return;
    // On a field 6 wide this gives a width of 3 to 5; the height below is 1 to 3.
    width = static_cast<int>(std::floor(rnd() * (GridWidth / 2.0) + GridWidth / 2.0));
    height = static_cast<int>(std::floor(rnd() * 3)) + 1;
  }
  CreateGarbage(Round((GridWidth - width) / 2.0), GridHeight, width, height, color);
}

void cDePon::CreateGarbage(int x, int y, int width, int height, int color) {
  if (x < 1) x = 1;
  PdpTile* anchor = cell(x, y);
  if (!anchor || color >= 0 || width < 1 || height < 1) return;
  *anchor = PdpTile{};
  // Only this top left cell stores the block. A negative Color marks it, and the two shared fields
  // hold its size; blockCovering works out the other cells.
  anchor->Color = color;
  anchor->WidthOrColor = width;
  anchor->HeightOrBlink = height;
  queue(EventKind::GarbageCreated, {x, y, width, height});
  DropTile(x, y);
}

bool cDePon::IsGarbage(int x, int y, int action) {
  const auto block = blockCovering(x, y);
  if (!block) return false;
  if (action == 1) DestroyGarbage(block->x, block->y);
  if (action == 2) DropTile(block->x, block->y);
  return true;
}

void cDePon::DestroyGarbage(int x, int y) {
  const PdpTile* anchor = cell(x, y);
  if (!anchor || anchor->Color >= 0) return;
  // The size is read first, because newIncomingCell overwrites the anchor.
  const int width = anchor->WidthOrColor;
  const int height = anchor->HeightOrBlink;
  for (int column = x; column < x + width; ++column)
    for (int row = y - height + 1; row <= y; ++row) {
      PdpTile* target = cell(column, row);
      if (!target) continue;
      newIncomingCell(column, row);
      // At Ghost 8 the new tiles hang for 24 animation ticks before CheckTile lets them fall or
      // match.
      target->Countdown = -3 * Ghost;
      queue(EventKind::GarbageSubstituted, {column, row, target->Color});
    }
}

bool cDePon::CanDropGarbage(int x, int y) const {
  const PdpTile* anchor = cell(x, y);
  if (!anchor || anchor->Color >= 0) return false;
  // The row just under the block, which must be empty across the block's whole width.
  const int below = y - anchor->HeightOrBlink;
  if (below < 1) return false;
  for (int column = x; column < x + anchor->WidthOrColor; ++column) {
    const PdpTile* under = cell(column, below);
    if (!under || under->Color != 0 || blockCovering(column, below)) return false;
  }
  return true;
}

}  // namespace depon
