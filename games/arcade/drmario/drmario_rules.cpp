/*
 * Keeps the board, the pill in play and the virus counts, and moves them on by two ticks.
 * DecrementOffsets() runs the falls and the dying cells and holds moving_ set while something is
 * still going on; DecrementCurrentTile() lowers and lands the pill, and pulls the next one only
 * when moving_ is clear. Landed halves pass through checkLines() and mark(), which start the kill
 * timers and free partners to fall. stopped_ halts both ticks after a win or a loss, and
 * RandomizeBoard() clears it.
 */
#include "games/arcade/drmario/drmario_rules.h"

#include <algorithm>
#include <utility>

#include "games/arcade/common/held_keys.h"
#include "shell/core/rounding.h"

namespace drmario {
namespace {

// cell() returns a reference to this for places outside the bottle, so it has to outlive the call.
const PillCell kEmptyCell{};

}  // namespace

DrMarioCLS::DrMarioCLS(Rnd rnd) : rnd_(std::move(rnd)) { InitDrMario(kTile, kColumns, kRows, kColours, kKillDelay); }

void DrMarioCLS::InitDrMario(int tileWidth, int columns, int rows, int colourCount, int killDelay) {
  tileWidth_ = tileWidth;
  columns_ = columns;
  rows_ = rows;
  colourCount_ = colourCount;
  killDelay_ = killDelay;
  board_.assign(static_cast<std::size_t>(columns * rows), PillCell{});
  // One slot more than there are colours, so that a colour 1..3 is its own index.
  virusByColor_.assign(static_cast<std::size_t>(colourCount + 1), 0);
}

const PillCell& DrMarioCLS::cell(int x, int y) const {
  if (!inside(x, y)) return kEmptyCell;
  // Rows lie one after another from the bottom: cell (3, 2) is at (2 - 1) * 8 + 2 = 10.
  return board_[static_cast<std::size_t>((y - 1) * columns_ + (x - 1))];
}

// Unlike cell() this does not check the place, so the caller must give one inside the bottle.
PillCell& DrMarioCLS::at(int x, int y) { return board_[static_cast<std::size_t>((y - 1) * columns_ + (x - 1))]; }

void DrMarioCLS::recount() {
  std::fill(virusByColor_.begin(), virusByColor_.end(), 0);
  virusesLeft_ = 0;
  for (const PillCell& c : board_)
    if (c.IsVirus) {
      ++virusesLeft_;
      ++virusByColor_[static_cast<std::size_t>(c.Color)];
    }
}

std::vector<Event> DrMarioCLS::takeEvents() { return std::exchange(events_, {}); }

int DrMarioCLS::ViralCount(int color) const {
  if (color < 1 || color > colourCount_) return 0;
  return virusByColor_[static_cast<std::size_t>(color)];
}

// Rounding spreads [0, 1) over 1..3: 0.1 gives 1.2 and so 1, 0.5 gives 2, 0.9 gives 2.8 and so 3.
int DrMarioCLS::RandomTile() { return shell::Round(rnd_() * (colourCount_ - 1) + 1); }

long long DrMarioCLS::score(int speed, int number) {
  if (number <= 0) return 0;
  const long long base = 100LL * (speed + 1);
  if (number <= 2) return number * base;
  // Three viruses at speed 1 give 8 * 200 = 1600, two only 400. The cap of 40 keeps the shift and
  // the product within 64 bits.
  return (1LL << std::min(number, 40)) * base;
}

void DrMarioCLS::KeyDown(int keyCode) {
  switch (keyCode) {
    case arcade::kKeyLeft: DoAction(1); break;
    case arcade::kKeyRight: DoAction(2); break;
    case arcade::kKeyDown: DoAction(0); break;
    case arcade::kKeyUp: DoAction(3); break;
    default: break;
  }
}

// ---- A new bottle ----

void DrMarioCLS::newNextPill() {
  next_.Color1 = RandomTile();
  next_.Color2 = RandomTile();
}

void DrMarioCLS::emptyCells() {
  std::fill(board_.begin(), board_.end(), PillCell{});
  std::fill(virusByColor_.begin(), virusByColor_.end(), 0);
  virusesLeft_ = 0;
}

// Leaves stopped_ and moving_ as they are: after a win the engine has to stay stopped through this
// call.
void DrMarioCLS::ClearBoard() {
  virusesLeft_ = 0;
  current_ = PillRec{};
  newNextPill();
  emptyCells();
  raise(Event::VirusChanged, 0);
}

void DrMarioCLS::RandomizeBoard(int count, int rows) {
  ClearBoard();
  if (rows <= 0 || rows > rows_) rows = rows_;
  count = std::clamp(count, 0, rows * columns_);
  mostDraws_ = 0;
  restarts_ = 0;
  for (int placed = 0; placed < count; ++placed) {
    if (placeVirus(rows)) {
      raise(Event::VirusChanged, virusesLeft_);
      continue;
    }
    // The viruses so far leave no cell a colour may take: lay the level anew, or keep what
    // stands once the tries are spent.
    if (++restarts_ >= kLayoutTries) break;
    emptyCells();
    raise(Event::VirusChanged, 0);
    // The loop's ++placed turns this into 0, so the count starts over.
    placed = -1;
  }
  newNextPill();
  // With both flags clear and no pill in play, the next DecrementCurrentTile() pulls the first
  // one.
  stopped_ = false;
  moving_ = false;
}

// Counts the place itself without looking at it, so placeVirus() can ask what a virus would make
// of an empty cell. With the colour at x = 2, 3 and 5, asking at 4 gives 4. Dying and falling
// cells count by their colour too.
int DrMarioCLS::runThrough(int x, int y, int dx, int dy, int color) const {
  int length = 1;
  for (int s : {-1, 1})
    for (int cx = x + s * dx, cy = y + s * dy; inside(cx, cy) && cell(cx, cy).Color == color; cx += s * dx, cy += s * dy)
      ++length;
  return length;
}

bool DrMarioCLS::placeVirus(int rows) {
  for (int draws = 1; draws <= kPlacementDraws; ++draws) {
    const int x = shell::Round(rnd_() * (columns_ - 1) + 1);
    const int y = shell::Round(rnd_() * (rows - 1) + 1);
    const int color = RandomTile();
    if (!inside(x, y) || !empty(x, y)) continue;
    // A refused place costs a draw as well. Runs of three may stand; only a fourth in line is
    // refused.
    if (runThrough(x, y, 1, 0, color) > 3 || runThrough(x, y, 0, 1, color) > 3) continue;
    PillCell& c = at(x, y);
    c = PillCell{};
    c.Color = color;
    c.IsVirus = true;
    ++virusesLeft_;
    ++virusByColor_[static_cast<std::size_t>(color)];
    mostDraws_ = std::max(mostDraws_, draws);
    return true;
  }
  mostDraws_ = kPlacementDraws;
  return false;
}

// Colour 0 asks for a random one. The new cell is a loose half, and lines through it are not
// checked here.
void DrMarioCLS::CreateTile(int x, int y, int color) {
  if (!inside(x, y)) return;
  PillCell& c = at(x, y);
  c = PillCell{};
  c.Color = color == 0 ? RandomTile() : color;
  tryFall(x, y);
}

// ---- The falling pill ----

void DrMarioCLS::PullTile() {
  if (virusesLeft_ == 0) return;
  current_.Color1 = next_.Color1;
  current_.Color2 = next_.Color2;
  newNextPill();
  current_.State = kHorizontal;
  // Columns 4 and 5 of 8. The full offset below puts the pill one row above the bottle, from where
  // it slides into the top row.
  current_.X = shell::Round(columns_ / 2.0);
  current_.Y = rows_;
  current_.Offset = tileWidth_;
  if (!empty(current_.X, rows_) || !empty(current_.X + 1, rows_)) {
    stopped_ = true;
    raise(Event::LostGame);
  }
  moving_ = false;
  raise(Event::PulledTile);
  // The base for counting kills: DecrementOffsets() subtracts virusesLeft_ from it.
  virusesAtPull_ = virusesLeft_;
}

void DrMarioCLS::DecrementCurrentTile(int pixels) {
  if (stopped_) return;
  PillRec& p = current_;
  if (pillFalling()) {
    p.Offset -= pixels;
    if (p.Offset <= 0) {
      p.Offset = 0;
      // An upright pill needs only the cell below its lower half, a flat one the cells below both.
      const bool canDrop = p.Y >= 2 && empty(p.X, p.Y - 1) && (p.State == kVertical || empty(p.X + 1, p.Y - 1));
      if (canDrop) {
        --p.Y;
        p.Offset = tileWidth_;
      } else {
        // True after a line: the next pill then waits until DecrementOffsets() finds nothing
        // moving. Without a line the code below pulls it in this same call.
        moving_ = landPill();
      }
    }
  }
  if (moving_ || stopped_) return;
  if (!pillFalling()) p.Offset = 0;
  if (p.Offset == 0) PullTile();
}

void DrMarioCLS::DoAction(int index) {
  if (stopped_ || !pillFalling()) return;
  PillRec& p = current_;
  const bool horizontal = p.State == kHorizontal;
  switch (index) {
    case 1:
      if (p.X >= 2 && empty(p.X - 1, p.Y) && (horizontal || empty(p.X - 1, p.Y + 1))) --p.X;
      break;
    case 2:
      // X is the left half, so a flat pill goes no further than column 7 and looks at X + 2; an
      // upright one needs both cells to its right.
      if (horizontal ? p.X < columns_ - 1 && empty(p.X + 2, p.Y)
                     : p.X < columns_ && empty(p.X + 1, p.Y) && empty(p.X + 1, p.Y + 1))
        ++p.X;
      break;
    case 0:
      p.Offset = 1;
      DecrementCurrentTile(1);
      break;
    case 3:
      if (horizontal) {
        if (p.Y == rows_ || empty(p.X, p.Y + 1)) p.State = kVertical;
        break;
      }
      // An upright pill lies down over X and X + 1, so at the right wall or beside a filled cell
      // it first steps left: from column 8 it comes to cover 7 and 8.
      if (p.X == columns_ && empty(p.X - 1, p.Y)) --p.X;
      if (p.Y == rows_) break;
      if (p.X > 1 && empty(p.X - 1, p.Y) && !empty(p.X + 1, p.Y)) --p.X;
      if (empty(p.X, p.Y + 1) && p.X < columns_ && empty(p.X + 1, p.Y)) {
        // The upper half goes left and the lower one right, so turns run counter-clockwise and
        // four of them bring back the first order.
        std::swap(p.Color1, p.Color2);
        p.State = kHorizontal;
      }
      break;
    default: break;
  }
}

// ---- Landing, lines and gravity ----

// The halves go in one after the other, the lines through each checked as it lands. The two are
// joined only while neither is dying, so that a half never keeps a partner that is about to go;
// a half above the top row is lost and leaves the other single.
bool DrMarioCLS::landPill() {
  PillRec& p = current_;
  const bool horizontal = p.State == kHorizontal;
  PillCell& first = at(p.X, p.Y);
  first = PillCell{};
  first.Color = p.Color1;
  bool lines = checkLines(p.X, p.Y);
  const int sx = horizontal ? p.X + 1 : p.X;
  const int sy = horizontal ? p.Y : p.Y + 1;
  if (inside(sx, sy)) {
    PillCell& second = at(sx, sy);
    second = PillCell{};
    second.Color = p.Color2;
    if (at(p.X, p.Y).KillTimer == 0) {
      PillCell& firstNow = at(p.X, p.Y);
      firstNow.Linked = second.Linked = true;
      // The values agree: kHorizontal equals kRight (1) and kVertical equals kAbove (3), Color1
      // being the left or the lower half.
      firstNow.LinkDir = p.State;
      second.LinkDir = horizontal ? kLeft : kBelow;
      firstNow.PartnerX = sx;
      firstNow.PartnerY = sy;
      second.PartnerX = p.X;
      second.PartnerY = p.Y;
    }
    // The call stands first so that || cannot skip it when the first half has already made a line.
    lines = checkLines(sx, sy) || lines;
  }
  p.Color1 = p.Color2 = 0;
  return lines;
}

// Both directions are tried and the centre is marked last, once: four across and four down through
// it give 3 + 3 + 1 = 7.
bool DrMarioCLS::checkLines(int x, int y) {
  const int color = cell(x, y).Color;
  if (color == 0) return false;
  int marked = 0;
  bool centreMarked = false;
  for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
    if (runThrough(x, y, dx, dy, color) <= 3) continue;
    for (int s : {-1, 1})
      for (int cx = x + s * dx, cy = y + s * dy; inside(cx, cy) && cell(cx, cy).Color == color;
           cx += s * dx, cy += s * dy) {
        mark(cx, cy);
        ++marked;
      }
    centreMarked = true;
  }
  if (!centreMarked) return false;
  mark(x, y);
  ++marked;
  if (marked > 3) raise(Event::TilesCleared, marked);
  return true;
}

// Starts the countdown and frees the partner, which becomes a single half and may fall at once,
// with what lies above it.
void DrMarioCLS::mark(int x, int y) {
  PillCell& c = at(x, y);
  c.KillTimer = killDelay_;
  if (!c.Linked) return;
  c.Linked = false;
  c.LinkDir = kNoLink;
  if (inside(c.PartnerX, c.PartnerY)) {
    PillCell& partner = at(c.PartnerX, c.PartnerY);
    partner.Linked = false;
    partner.LinkDir = kNoLink;
    settleColumn(c.PartnerX, c.PartnerY);
  }
}

void DrMarioCLS::settleColumn(int x, int fromRow) {
  // From the bottom up, a cell that leaves its row makes room for the one above, so a whole stack
  // of loose halves starts to fall in one pass.
  for (int y = std::max(fromRow, 1); y <= rows_; ++y)
    if (tryFall(x, y)) moving_ = true;
}

// The board changes at once and FallOffset only delays the picture: the cell sits in its new row
// but is shown 16 pixels higher. The partner's link is updated here, so that the second moveDown()
// of a pair finds the first half in its new place.
void DrMarioCLS::moveDown(int x, int y) {
  PillCell moved = cell(x, y);
  at(x, y) = PillCell{};
  moved.FallOffset = tileWidth_;
  at(x, y - 1) = moved;
  if (moved.Linked && inside(moved.PartnerX, moved.PartnerY)) {
    PillCell& partner = at(moved.PartnerX, moved.PartnerY);
    partner.PartnerY = y - 1;
  }
}

// Viruses, dying cells and cells still on their way stay put. A pair moves as one: flat, it needs
// both cells below free; upright, the lower half takes the upper along, and the upper one does not
// start a fall itself.
bool DrMarioCLS::tryFall(int x, int y) {
  const PillCell& c = cell(x, y);
  if (y < 2 || c.Color == 0 || c.KillTimer > 0 || c.IsVirus || c.FallOffset > 0) return false;
  if (!c.Linked) {
    if (!empty(x, y - 1)) return false;
    moveDown(x, y);
    return true;
  }
  // Copied now, because moveDown() empties the cell that c refers to.
  const int px = c.PartnerX, py = c.PartnerY;
  switch (c.LinkDir) {
    case kRight:
    case kLeft:
      if (!empty(x, y - 1) || !empty(px, py - 1)) return false;
      moveDown(x, y);
      moveDown(px, py);
      return true;
    case kAbove:
      if (!empty(x, y - 1)) return false;
      moveDown(x, y);
      moveDown(px, py);
      return false;  // the lines are then checked here, where the upper half now is
    default: return false;
  }
}

bool DrMarioCLS::DecrementOffsets(int pixels) {
  if (stopped_) return false;
  const bool wasMoving = moving_;
  moving_ = false;
  bool result = false;
  // Row by row from the bottom, so that the halves of a falling pair, moved together, stay in step.
  for (int y = 1; y <= rows_; ++y)
    for (int x = 1; x <= columns_; ++x) {
      PillCell& c = at(x, y);
      if (c.FallOffset <= 0 && c.KillTimer <= 0) continue;
      result = moving_ = true;
      if (c.FallOffset > 0) {
        c.FallOffset = std::max(0, c.FallOffset - pixels);
        // At 4 pixels a tick a row takes 4 ticks. A cell that can fall on does so in the same
        // tick; otherwise lines through it are checked.
        if (c.FallOffset == 0 && !tryFall(x, y)) checkLines(x, y);
        continue;
      }
      if (--c.KillTimer > 0) continue;
      if (c.IsVirus) {
        --virusByColor_[static_cast<std::size_t>(c.Color)];
        raise(Event::Sound, 1);
        --virusesLeft_;
        raise(Event::VirusChanged, virusesLeft_);
        c.IsVirus = false;
        if (virusesLeft_ == 0) {
          raise(Event::VirusKilled, virusesAtPull_);
          stopped_ = true;
          raise(Event::WonGame);
          // This empties the cell c refers to, so the pass ends here. Returning also keeps the
          // count at the end from raising the same kills again.
          ClearBoard();
          return true;
        }
      }
      c = PillCell{};
    }
  for (int x = 1; x <= columns_; ++x) settleColumn(x, 1);
  // The first quiet tick after a chain: viruses killed since the last count go out as one group,
  // so three in a chain raise one event with 3, not three with 1.
  if (wasMoving && !moving_ && virusesLeft_ != virusesAtPull_) {
    raise(Event::VirusKilled, virusesAtPull_ - virusesLeft_);
    virusesAtPull_ = virusesLeft_;
  }
  return result;
}

}  // namespace drmario
