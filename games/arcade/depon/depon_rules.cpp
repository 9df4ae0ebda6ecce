/*
 * Keeps the field and plays its rules: swaps, falls, matches, chains and the cursor. Columns count
 * from 1, and row 0 under the field holds the row that comes up next. Input changes the grid at
 * once and leaves pixel offsets behind; DecrementOffsets then wears these down, and when a slide,
 * fall or hang ends, CheckTile drops the tile or marks a match, whose tiles count down, vanish and
 * let the column above fall. InitPanelDePon must run first, then InitGrid, which starts the game.
 * What happens is queued as events until TakeEvents collects them.
 */
#include "games/arcade/depon/depon_rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "games/arcade/common/held_keys.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"
#include "shell/core/rounding.h"

namespace depon {

using shell::Round;

namespace {

// Describe indexes this list with the numeric value of EventKind, so the names must stand in the
// order of the enumerators.
constexpr const char* kEventNames[] = {
    "PDPGameOver", "PDPGameWon", "newRow", "GridCleared", "ActionPerformed", "MapLoaded",
    "OffsetIncreased", "OffsetsDecremented", "RaiseLevel", "KillTiles", "TopChanged", "TopRaised",
    "ComboMade", "ChainInProgress", "ScoreChanged", "GarbageCreated", "GarbageSubstituted",
    "MovesChainged", "LinesChainged", "Sound",
};

// Stops at 0 instead of crossing it: 1 less 2 pixels gives 0, and -5 gives -3.
int Towards0(int value, int pixels) {
  if (value > 0) return std::max(0, value - pixels);
  if (value < 0) return std::min(0, value + pixels);
  return 0;
}

}  // namespace

std::string Describe(const Event& event) {
  std::string text = kEventNames[static_cast<int>(event.kind)];
  for (std::size_t i = 0; i < event.args.size(); ++i) text += (i ? "," : " ") + std::to_string(event.args[i]);
  if (!event.text.empty()) text += " " + event.text;
  return text;
}

// Three tiles give 1 point, six give 5, ten give 10 and eleven give 14. Callers skip a count of 0,
// and a match marks at least three.
int ComboScore(int tiles) {
  if (tiles >= 3 && tiles <= 5) return tiles - 2;
  if (tiles >= 6 && tiles <= 9) return tiles - 1;
  if (tiles == 10) return 10;
  return 3 * tiles - 19;
}

// Two hits give 5, five give 10 * 5 - 20 = 30, eight give 70, and thirteen or more give 180. A
// single hit is no chain and gives 0.
int ChainScore(int hits) {
  struct Band { int from, to, times, plus; };
  static constexpr Band kBands[] = {{2, 2, 0, 5}, {3, 3, 0, 8}, {4, 4, 0, 15}, {5, 7, 10, -20}, {8, 12, 2, 54}};
  for (const Band& band : kBands)
    if (hits >= band.from && hits <= band.to) return band.times * hits + band.plus;
  return hits >= 13 ? 180 : 0;
}

cDePon::cDePon(Rnd rnd) : rnd_(std::move(rnd)) {
  if (!rnd_) rnd_ = [] { return static_cast<double>(shell::Rnd()); };
}

// ---- set-up ------------------------------------------------------------------------------

void cDePon::InitPanelDePon(int sourceWidth, int sourceHeight, int width, int height, int Size, int tiles,
                            int Remains, int MaxMoves, int GameSpeed, int GarbageColors) {
  // A size of -1 is taken from the sheet, which has three rows of cells: 96 / 3 = 32. A tile count
  // of -1 fills 5/12 of the field.
  if (Size == -1) Size = Round(sourceHeight / 3.0);
  if (tiles == -1) tiles = Round(width * height * 0.4166666666666667);
  // A field needs two columns for the cursor and a tile edge to divide by.
  if (Size < 1 || width < 2 || height < 1) return;
  // Kept so that reset can restore the flat field after a 3D game.
  setup_ = Setup{sourceWidth, sourceHeight, width, height, Size, tiles, Remains, MaxMoves, GameSpeed, GarbageColors};
  TileSize = Size;
  Colors = Round(static_cast<double>(sourceWidth) / TileSize);
  GColors = GarbageColors;
  doBG = true;
  GridWidth = width;
  GridHeight = height;
  BoardHeight = height * Size;
  boardWidth_ = width * Size;
  TileCount = tiles;
  Ghost = Remains;
  // The speed must divide the tile edge, so that Offset reaches exactly one tile when the row
  // shifts. With 32-pixel tiles 4 is kept and 5 becomes 1.
  Speed = GameSpeed != 0 && TileSize % GameSpeed == 0 ? GameSpeed : 1;
  Moves = MaxMoves;
  PixelSpeed = 2;
  // One row more than the field is high, for the waiting row 0.
  grid_.assign(static_cast<std::size_t>(GridWidth * (GridHeight + 1)), PdpTile{});
  seed3D();
  reset();
}

// Puts the counters and modes back and leaves gameover set, so nothing moves until InitGrid clears
// it. On a flat field the cells keep their contents here; ClearGrid empties them.
void cDePon::reset() {
  if (is3D_ && setup_) {
    // Cleared before InitPanelDePon, which calls reset again and would otherwise recurse without
    // end.
    is3D_ = false;
    turnShift_ = 0;
    const Setup s = *setup_;
    InitPanelDePon(s.sourceWidth, s.sourceHeight, s.width, s.height, s.size, s.tiles, s.remains, s.maxMoves,
                   s.gameSpeed, s.garbageColors);
    return;
  }
  CursorX = 1;
  CursorY = 1;
  Offset = score = Currtime = Level = Lines = 0;
  LevelLabel = "0";
  IncreaseSpeed = false;
  Mode = kMarathon;
  doGarbage = 0;
  gameover = true;
  GameWon = false;
  Clean = false;
  mouseAnchor_.reset();
  emit(EventKind::GridCleared);
  ResetCombos();
  TimerBigInterval = 500;
  emit(EventKind::ScoreChanged, {0});
  emit(EventKind::MovesChainged, {0});
  emit(EventKind::LinesChainged, {0});
}

// Sized from GridWidth, so it has to run again whenever the width changes.
void cDePon::ResetCombos() { combos_.assign(static_cast<std::size_t>(std::max(GridWidth, 0)), ComboCol{}); }

void cDePon::clearCells() { std::fill(grid_.begin(), grid_.end(), PdpTile{}); }

void cDePon::ClearGrid() {
  clearCells();
  emit(EventKind::GridCleared);
}

// Pass false to keep settings made since the last reset, such as the 3D field.
void cDePon::InitGrid(bool doReset) {
  if (doReset) reset();
  gameover = false;
  ClearGrid();
  mostPlacementDraws_ = 0;
  // A layout that cannot place a tile within its draws is laid again; the last one stands as
  // far as it got, so that a starting field never hangs the game.
  for (layoutsLaid_ = 1; !layField() && layoutsLaid_ < kMostLayouts; ++layoutsLaid_) clearCells();
  emit(EventKind::MapLoaded);
}

bool cDePon::layField() {
  for (int x = 1; x <= GridWidth; ++x) newIncomingCell(x, 0);
  for (int i = 0; i < TileCount; ++i)
    if (!placeRandomTile()) return false;
  return true;
}

// Drops a tile of random colour into a random column. A draw is refused if the tile would land
// above half the height, row 5 of 10, or complete a match. After kMostDraws refusals it gives up
// and layField fails.
bool cDePon::placeRandomTile() {
  for (int draw = 1; draw <= kMostDraws; ++draw) {
    mostPlacementDraws_ = std::max(mostPlacementDraws_, draw);
    const int x = Round(rnd() * (GridWidth - 1) + 1);
    const int y = Bottom(x, 0);
    const int color = RandomTile();
    PdpTile* target = cell(x, y);
    if (y > GridHeight / 2.0 || !target) continue;
    target->Color = color;
    if (IsAScore(x, y, color)) {
      target->Color = 0;
      continue;
    }
    *target = PdpTile{};
    target->Color = color;
    return true;
  }
  return false;
}

// With six sheet columns this gives 2 to 5, the live colours; 2 and 5 come up half as often as 3
// and 4. Color 0 is an empty cell, 1 a dying tile and a negative value a garbage anchor.
int cDePon::RandomTile() { return Round(rnd() * (Colors - 3) + 2); }

// Redraws until no neighbour in the row has the same colour, with hanging tiles counted too. If
// kMostDraws runs out, the last colour stands.
void cDePon::newIncomingCell(int x, int y) {
  PdpTile* target = cell(x, y);
  if (!target) return;
  *target = PdpTile{};
  for (int draw = 0; draw < kMostDraws; ++draw) {
    target->Color = RandomTile();
    if (rowRun(x, y, target->Color, true).length() < 2) return;
  }
}

// Fills a table with one height per pixel column of the board. At width 192 and tile size 32 it
// climbs from 0 at the left edge to 16 near column 78; the sine would sink back to 15 by the
// middle, but the maximum holds it at 16.
void cDePon::seed3D() {
  wave3D_.assign(static_cast<std::size_t>(std::max(boardWidth_, 0)), 0);
  const int half = Round(boardWidth_ / 2.0);
  for (int i = 0; i <= half && i < boardWidth_; ++i) {
    const double degree = 99 + i * boardWidth_ / 160.0;
    int value = Round(-std::sin((90 + degree) / 60) * TileSize / 2);
    // The wave never falls towards the middle.
    if (i > 0) value = std::max(value, wave3D_[static_cast<std::size_t>(i - 1)]);
    wave3D_[static_cast<std::size_t>(i)] = value;
  }
  // The right half mirrors the left: column 97 takes the value of 96, and column 191 that of 2.
  for (int j = boardWidth_ / 2 + 1; j < boardWidth_; ++j) wave3D_[static_cast<std::size_t>(j)] = Wave3D(boardWidth_ - j + 1);
}

// ---- input -------------------------------------------------------------------------------

void cDePon::KeyDown(int KeyCode) {
  static constexpr struct { int key, action; } kKeys[] = {
      {arcade::kKeySpace, 4}, {arcade::kKeyLeft, 2}, {arcade::kKeyUp, 0}, {arcade::kKeyRight, 3}, {arcade::kKeyDown, 1}};
  for (const auto& entry : kKeys)
    if (entry.key == KeyCode) Action(entry.action);
}

// Indices 0 to 3 move the cursor up, down, left and right, 4 swaps and 5 pushes up a new row at
// once. The event is raised even if the move or swap then changes nothing.
void cDePon::Action(int index) {
  if (gameover || index < 0 || index > 5) return;
  emit(EventKind::ActionPerformed, {index});
  switch (index) {
    case 0: MoveCursor(CursorX, CursorY + 1); break;
    case 1: MoveCursor(CursorX, CursorY - 1); break;
    case 2: MoveCursor(CursorX - 1, CursorY); break;
    case 3: MoveCursor(CursorX + 1, CursorY); break;
    case 4: SwitchTiles(CursorX, CursorY); break;
    case 5: ShiftUp(); break;
  }
}

// The cursor covers column x and the one to its right, so on a flat field of six columns x stays
// within 1 to 5.
void cDePon::MoveCursor(int x, int y) {
  y = std::clamp(y, 1, std::max(GridHeight, 1));
  if (!is3D_) {
    moveCursorTo(std::clamp(x, 1, std::max(GridWidth - 1, 1)), y);
    return;
  }
  // The front of the cylinder runs from right to left, so a move is mirrored about the cursor.
  const int to = GetCol(x - CursorX);
  // The cursor's column changes at once; turnShift_ starts one tile off and DecrementOffsets
  // brings it back to 0.
  if (to == CursorX + 1 || (CursorX == GridWidth && to == 1)) turnShift_ = -TileSize;
  else if (to == CursorX - 1 || (CursorX == 1 && to == GridWidth && turnShift_ == 0)) turnShift_ = TileSize;
  moveCursorTo(to, y);
}

void cDePon::moveCursorTo(int x, int y) {
  if (x == CursorX && y == CursorY) return;
  // Both tiles under the old cursor position are flagged, not just the one at CursorX.
  for (int column : {CursorX, rightOf(CursorX)})
    if (PdpTile* old = cell(column, CursorY)) old->Drawn = false;
  CursorX = x;
  CursorY = y;
}

void cDePon::MouseMove(double x, double y) {
  if (gameover || TileSize < 1) return;
  if (x < 0 || x >= boardWidth_ || y < 0 || y >= BoardHeight) return;
  // Pixels count downwards and rows upwards. With ten rows and Offset 0, y 0 is row 10 and y 319
  // is row 1; with Offset 10, y 319 gives 0, which MoveCursor clamps to 1.
  const int row = GridHeight - Round(y + Offset) / TileSize;
  if (!is3D_) {
    MoveCursor(Round(x) / TileSize + 1, row);
    return;
  }
  // On the cylinder the pointer turns the field by dragging: the first move only sets the anchor,
  // and each move of more than half a tile from it turns one column and sets it anew.
  if (!mouseAnchor_) mouseAnchor_ = x;
  int column = CursorX;
  if (x > *mouseAnchor_ + TileSize / 2.0) column = CursorX + 1;
  else if (x < *mouseAnchor_ - TileSize / 2.0) column = CursorX - 1;
  if (column != CursorX) mouseAnchor_ = x;
  MoveCursor(column, row);
}

int cDePon::GetCol(int RelativeToCursor) const {
  if (GridWidth < 1) return 0;
  // The remainder of a negative number is negative in C++, hence the second one. With the cursor
  // in column 1 of 12, a step of +1 gives -1, then 11, and so column 12.
  const int zeroBased = ((CursorX - RelativeToCursor - 1) % GridWidth + GridWidth) % GridWidth;
  return zeroBased + 1;
}

// ---- swapping ----------------------------------------------------------------------------

void cDePon::SwitchTiles(int x, int y) {
  const int partner = rightOf(x);
  PdpTile* left = cell(x, y);
  PdpTile* right = cell(partner, y);
  if (!left || !right) return;
  // A tile that is sliding, falling or dying cannot be swapped. One empty side is allowed, which
  // pushes a tile over a gap.
  for (const PdpTile* tile : {left, right})
    if (tile->OffsetX != 0 || tile->OffsetY != 0 || tile->Color == 1) return;
  if (left->Color == 0 && right->Color == 0) return;
  if (blockCovering(x, y) || blockCovering(partner, y)) return;
  ++Moves;
  emit(EventKind::MovesChainged, {Moves});
  std::swap(*left, *right);
  // The tiles have already changed cells; the offsets place each where it came from, and matching
  // waits until the slide ends in tickCell.
  left->OffsetX = TileSize;
  right->OffsetX = -TileSize;
  left->Drawn = right->Drawn = false;
  emit(EventKind::Sound, {shell::SND_CLICK});
}

// Returns 0 where there is no column to the right; cell gives null for it. On the cylinder the
// last column's neighbour is column 1.
int cDePon::rightOf(int x) const {
  if (is3D_ && x == GridWidth) return 1;
  return x + 1 <= GridWidth ? x + 1 : 0;
}

// ---- the animation tick ------------------------------------------------------------------

bool cDePon::DecrementOffsets(int pixels) {
  if (gameover) return false;
  if (pixels == -1) pixels = PixelSpeed;
  if (pixels == 0) pixels = 2;
  // Active and locked are worked out afresh in each tick: tickCell sets them again for cells still
  // falling, dying or hanging.
  for (ComboCol& column : combos_) column.Active = false;
  locked = false;
  int largestChain = 0;
  turnShift_ = Towards0(turnShift_, pixels);
  bool moving = false;
  bool vanished = false;
  int tiles = 0;
  // Rows go from the bottom up, so a tile dropped into a row already passed waits for the next
  // tick.
  for (int j = 1; j <= GridWidth; ++j) {
    for (int i = 1; i <= GridHeight; ++i) {
      const PdpTile* tile = cell(j, i);
      if (tile->OffsetX == 0 && tile->OffsetY == 0 && tile->Countdown == 0) continue;
      moving = true;
      tiles += tickCell(j, i, pixels, vanished);
    }
    // Operation -1 changes nothing and only asks whether the group is active. If not, its chain is
    // over and is paid once, since operation 3 clears all columns of the group before the loop
    // reaches them.
    if (!AddCombo(j, -1)) {
      const int chain = combo(j)->Chain;
      if (chain >= 2) {
        score += ChainScore(chain);
        emit(EventKind::ComboMade, {chain});
        emit(EventKind::ScoreChanged, {score});
      }
      AddCombo(j, 3);
    }
    largestChain = std::max(largestChain, combo(j)->Chain);
  }
  if (vanished) {
    CheckLineWon();
    emit(EventKind::TopChanged, {top()});
  }
  emit(EventKind::OffsetsDecremented);
  // Matches of the same tick are scored together: two groups of three count as six tiles and give
  // 5 points, not 1 + 1.
  if (tiles > 0) {
    score += ComboScore(tiles);
    emit(EventKind::Sound, {shell::SND_BOTTLE});
    emit(EventKind::KillTiles, {tiles});
    emit(EventKind::ScoreChanged, {score});
  }
  if (largestChain > 1) emit(EventKind::ChainInProgress, {largestChain});
  return moving;
}

int cDePon::tickCell(int x, int y, int pixels, bool& vanished) {
  PdpTile* tile = cell(x, y);
  int tiles = 0;
  tile->Drawn = false;
  if (tile->Color == 0) {
    // Left behind by a swap: what stood above it falls into the gap.
    DropColumn(x, y + 1);
    tile = cell(x, y);
    tile->OffsetX = Towards0(tile->OffsetX, pixels);
    tile->OffsetY = Towards0(tile->OffsetY, pixels);
    return 0;
  }
  // A sideways offset rules out a fall, because slide uses OffsetY for its swing. A fall of
  // several rows is a series of one-row falls, each ended by CheckTile.
  if (tile->OffsetY > 0 && tile->OffsetX == 0) {
    AddCombo(x, 1);
    tile->OffsetY -= pixels;
    if (tile->OffsetY < 1) {
      tile->OffsetY = 0;
      tiles += CheckTile(x, y);
    }
  } else if (tile->OffsetX != 0) {
    slide(x, y, *tile, pixels);
    if (tile->OffsetX == 0) tiles += CheckTile(x, y);
  }
  tile = cell(x, y);
  // Holds back the rise in IncreaseOffset while tiles die or hang.
  if (tile->Countdown != 0) locked = true;
  if (tile->Countdown > 0) {
    --tile->Countdown;
    if (tile->HeightOrBlink > 0) --tile->HeightOrBlink;
    if (tile->Countdown == 0) {
      *tile = PdpTile{};
      vanished = true;
      DropColumn(x, y + 1);
    }
    // Flags the column as active, also in the tick in which the tile vanishes, so the chain can
    // last until the tiles above are falling.
    AddCombo(x, 1);
  } else if (tile->Countdown < 0) {
    // Tiles made from garbage count up to 0, then fall or match.
    if (++tile->Countdown == 0) tiles += CheckTile(x, y);
  }
  return tiles;
}

void cDePon::slide(int x, int y, PdpTile& tile, int pixels) {
  tile.OffsetX = Towards0(tile.OffsetX, pixels);
  tile.OffsetY = 0;
  if (tile.OffsetX == 0) return;
  // The two swapped tiles swing past each other, one above and one below the row.
  const int partner = tile.OffsetX < 0 ? (is3D_ && x == 1 ? GridWidth : x - 1) : rightOf(x);
  const PdpTile* other = cell(partner, y);
  if (!other || other->Color <= 1) return;
  const int radius = Round(TileSize / 3.0);
  const double theta = tile.OffsetX < 0 ? 360.0 * -tile.OffsetX / TileSize : 360.0 - 360.0 * tile.OffsetX / TileSize;
  // The radius is 11 for 32-pixel tiles. Halfway, the tile at OffsetX -16 gets OffsetY -11 and its
  // partner at 16 gets 11.
  const int swing = Round(std::sin((90 + theta) / 60) * radius);
  tile.OffsetY = tile.OffsetX < 0 ? swing : -swing;
}

// ---- gravity -----------------------------------------------------------------------------

int cDePon::Bottom(int x, int y) const {
  if (y == 0) y = GridHeight;
  if (!inField(x, y)) return 0;
  // From anywhere inside a block the search starts below the block's lowest row.
  if (const auto block = blockCovering(x, y)) y = block->y - cell(block->x, block->y)->HeightOrBlink + 1;
  for (int row = y - 1; row >= 0; --row)
    if (row == 0 || cell(x, row)->Color > 1 || blockCovering(x, row)) return row + 1;
  return 0;
}

// Looks for an anchor to the left of the cell or above it, its own column and row included, as the
// anchor is a block's top left cell. An anchor at column 1, row 10 with width 4 and height 2
// covers column 4, row 9.
std::optional<cDePon::Place> cDePon::blockCovering(int x, int y) const {
  if (!inField(x, y)) return std::nullopt;
  for (int left = 1; left <= x; ++left)
    for (int row = GridHeight; row >= y; --row) {
      const PdpTile* anchor = cell(left, row);
      if (anchor->Color < 0 && x <= left + anchor->WidthOrColor - 1 && y >= row - anchor->HeightOrBlink + 1)
        return Place{left, row};
    }
  return std::nullopt;
}

// Lowers a tile or a whole block by one row if nothing holds it. Row 1 counts as resting, so
// nothing falls into the waiting row.
void cDePon::DropTile(int x, int y) {
  PdpTile* tile = cell(x, y);
  PdpTile* below = cell(x, y - 1);
  if (!tile || !below || Bottom(x, y) >= y) return;
  const bool anchor = tile->Color < 0;
  // A sliding tile is left alone; CheckTile drops it when the slide is over.
  if ((tile->Color <= 1 && !anchor) || tile->OffsetX != 0) return;
  if (anchor && !CanDropGarbage(x, y)) return;
  if (below->Color != 0 || tile->Countdown != 0) return;
  if (!anchor && blockCovering(x, y - 1) && !blockCovering(x, y)) return;
  *below = *tile;
  *tile = PdpTile{};
  // The grid changes at once, and the offset shows the tile in its old row until the fall has
  // played out. For a block, moving the anchor moves all of it.
  below->OffsetY = TileSize;
}

void cDePon::DropColumn(int x, int y) {
  // The walk up meets a tall block on several rows; it moves once a call, as a tile does.
  std::optional<Place> handled;
  // From the bottom up, so each tile can move into the cell the one below has just left.
  for (int row = std::max(y, 0); row <= GridHeight; ++row) {
    if (cell(x, row)->Color > 1) {
      DropTile(x, row);
      continue;
    }
    const auto block = blockCovering(x, row);
    if (!block || (handled && *block == *handled)) continue;
    DropTile(block->x, block->y);
    // If the anchor has left its cell, the block now sits one row lower, and that place is
    // remembered so the rows above skip it.
    const bool moved = cell(block->x, block->y)->Color >= 0;
    handled = moved ? Place{block->x, block->y - 1} : *block;
  }
}

// ---- matching ----------------------------------------------------------------------------

bool cDePon::matchable(int x, int y, int color, bool hangingToo) const {
  const PdpTile* tile = cell(x, y);
  // A tile made from garbage joins no match while it hangs.
  return tile && tile->Color == color && (hangingToo || tile->Countdown >= 0);
}

// The cell at x itself is not tested, so a colour can be tried before it is placed. The run stops
// at the edges of the row; markRow joins runs across the seam.
cDePon::Run cDePon::rowRun(int x, int y, int color, bool hangingToo) const {
  Run run{x, x};
  while (matchable(run.from - 1, y, color, hangingToo)) --run.from;
  while (matchable(run.to + 1, y, color, hangingToo)) ++run.to;
  return run;
}

// Stops at row 1, so the waiting row takes no part in a match.
cDePon::Run cDePon::columnRun(int x, int y, int color) const {
  Run run{y, y};
  while (run.from > 1 && matchable(x, run.from - 1, color)) --run.from;
  while (matchable(x, run.to + 1, color)) ++run.to;
  return run;
}

bool cDePon::IsAScore(int x, int y, int color) const {
  if (color <= 0 || !cell(x, y)) return false;
  return rowRun(x, y, color).length() > 2 || columnRun(x, y, color).length() > 2;
}

// Drops the column if the cell is empty or has nothing under it; otherwise marks the matches
// through a live tile. Returns how many tiles were marked, 0 or at least 3.
int cDePon::CheckTile(int x, int y) {
  const PdpTile* tile = cell(x, y);
  if (!tile) return 0;
  int marked = 0;
  if (tile->Color == 0 || Bottom(x, y) < y) {
    DropColumn(x, y);
  } else if (tile->Color > 1) {
    const int color = tile->Color;
    // Measured before markRow, which turns this tile into a dying one and would break the column
    // run.
    const Run column = columnRun(x, y, color);
    marked += markRow(x, y, color);
    if (column.length() > 2) {
      AddCombo(x, 0);
      // The delays grow by Ghost, so the tiles vanish one after another from the bottom: after 8,
      // 16 and 24 ticks.
      for (int row = column.from, delay = Ghost; row <= column.to; ++row, delay += Ghost) mark(x, row, delay);
      marked += column.length();
    }
  }
  if (Mode == kLineClear) GameWon = CountTiles() == 0 && Lines == 0;
  return marked;
}

int cDePon::markRow(int x, int y, int color) {
  const Run run = rowRun(x, y, color);
  std::vector<int> columns;
  if (is3D_ && (run.from == 1 || run.to == GridWidth)) {
    // Across the seam: the run at the start of the row and the one at its end are one run.
    const int fromLeft = matchable(1, y, color) ? rowRun(1, y, color).length() : 0;
    // If the whole row has one colour, the left run already holds every column; the 0 keeps them
    // from being listed twice. Otherwise, with twelve columns, a run in 11 and 12 joins one in 1
    // and is marked in the order 11, 12, 1.
    const int fromRight = fromLeft == GridWidth ? 0 : matchable(GridWidth, y, color) ? rowRun(GridWidth, y, color).length() : 0;
    if (fromLeft + fromRight <= 2) return 0;
    for (int c = GridWidth - fromRight + 1; c <= GridWidth; ++c) columns.push_back(c);
    for (int c = 1; c <= fromLeft; ++c) columns.push_back(c);
  } else {
    if (run.length() <= 2) return 0;
    for (int c = run.from; c <= run.to; ++c) columns.push_back(c);
  }
  int delay = Ghost;
  for (int c : columns) {
    AddCombo(c, 0);
    mark(c, y, delay);
    delay += Ghost;
  }
  return static_cast<int>(columns.size());
}

void cDePon::mark(int x, int y, int delay) {
  PdpTile* tile = cell(x, y);
  if (!tile) return;
  // A tile where a row and a column cross is marked twice; the test keeps its old colour from
  // being replaced by 1.
  if (tile->Color > 1) tile->WidthOrColor = tile->Color;
  tile->HeightOrBlink = Round(Ghost / 2.0);
  tile->Color = 1;
  tile->Countdown = delay;
  tile->Drawn = false;
  static constexpr int kNeighbours[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  // Garbage touching a dying tile turns into hanging tiles as a whole. Blocks that touch only that
  // garbage stay.
  for (const auto& step : kNeighbours) IsGarbage(x + step[0], y + step[1], 1);
}

// The highest row still supporting something, 0 for an empty field. Dying tiles do not count.
int cDePon::top() const {
  int highest = 0;
  for (int x = 1; x <= GridWidth; ++x) highest = std::max(highest, Bottom(x, 0) - 1);
  return highest;
}

int cDePon::CountTiles() const {
  int count = 0;
  for (int x = 1; x <= GridWidth; ++x)
    for (int y = 1; y <= GridHeight; ++y) count += cell(x, y)->Color > 1;
  return count;
}

// ---- combos and chains -------------------------------------------------------------------

int cDePon::StartCombo(int x) const {
  // A chain group is a stretch of adjacent columns with the same Chain above 0; a column at 0
  // stands alone.
  const ComboCol* own = combo(x);
  if (!own || own->Chain == 0) return x;
  while (x > 1 && combos_[static_cast<std::size_t>(x - 2)].Chain == own->Chain) --x;
  return x;
}

int cDePon::EndCombo(int x) const {
  const ComboCol* own = combo(x);
  if (!own || own->Chain == 0) return x;
  while (x < GridWidth && combos_[static_cast<std::size_t>(x)].Chain == own->Chain) ++x;
  return x;
}

// Operation 0 adds a hit, 1 and 2 set and clear Active, 3 ends the chain, and other values only
// ask. After a row match in columns 2 to 4 each has Chain 1; a column match in 3 then lifts all
// three to 2.
bool cDePon::AddCombo(int x, int Operation) {
  if (!combo(x)) return false;
  // Both ends are found before the loop, since changing Chain would change the group.
  const int first = StartCombo(x);
  const int last = EndCombo(x);
  bool active = false;
  for (int c = first; c <= last; ++c) {
    ComboCol& column = *combo(c);
    switch (Operation) {
      case 0: ++column.Chain; break;
      case 1: column.Active = true; break;
      case 2: column.Active = false; break;
      case 3: column.Chain = 0; break;
      default: break;
    }
    active = active || column.Active;
  }
  return active;
}

// ---- small answers -----------------------------------------------------------------------

int cDePon::GetLine() const { return BoardHeight - Lines * TileSize - Offset; }

// Level 0 needs 1 line, level 3 needs 8. Levels past 30 give 0, as the shift would leave the range
// of int.
int cDePon::Getlevel(int level) { return level < 0 || level > 30 ? 0 : 1 << level; }

PdpTile* cDePon::cell(int x, int y) {
  if (!inField(x, y) || grid_.empty()) return nullptr;
  // Stored column by column, each with its waiting cell first: with ten rows, column 2 begins at
  // index 11. Pointers hold only until grid_ is assigned anew.
  return &grid_[static_cast<std::size_t>((x - 1) * (GridHeight + 1) + y)];
}

const PdpTile* cDePon::cell(int x, int y) const { return const_cast<cDePon*>(this)->cell(x, y); }

const ComboCol* cDePon::combo(int x) const {
  if (x < 1 || x > static_cast<int>(combos_.size())) return nullptr;
  return &combos_[static_cast<std::size_t>(x - 1)];
}

ComboCol* cDePon::combo(int x) { return const_cast<ComboCol*>(std::as_const(*this).combo(x)); }

PdpTile cDePon::Tile(int x, int y) const {
  const PdpTile* tile = cell(x, y);
  return tile ? *tile : PdpTile{};
}

ComboCol cDePon::Combo(int x) const {
  const ComboCol* column = combo(x);
  return column ? *column : ComboCol{};
}

int cDePon::Wave3D(int pixelColumn) const {
  if (pixelColumn < 0 || pixelColumn >= static_cast<int>(wave3D_.size())) return 0;
  return wave3D_[static_cast<std::size_t>(pixelColumn)];
}

// Writes the cell as it is, with no fall or match check; a place outside the field is ignored.
void cDePon::SetTile(int x, int y, const PdpTile& tile) {
  if (PdpTile* target = cell(x, y)) *target = tile;
}

void cDePon::emit(EventKind kind, std::vector<int> args, std::string text) {
  events_.push_back({kind, std::move(args), std::move(text)});
}

// Empties the queue as it hands it over, so an event is delivered once.
std::vector<Event> cDePon::TakeEvents() { return std::exchange(events_, {}); }

}  // namespace depon
