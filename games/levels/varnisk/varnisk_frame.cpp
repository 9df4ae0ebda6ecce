/*
 * Runs the game one frame at a time. Each frame first judges and animates every cell against the
 * beam map, counting the lit coins as it goes, then tests those counts for a win, moves the mines,
 * steps the pulse and the countdown, and draws. Level commands are carried out last, so the board
 * is replaced only between frames. The beam map is not recomputed per frame: dropping a piece
 * here, or lifting or turning one with the mouse, retraces it. A null canvas skips the drawing but
 * not the rules.
 */
#include "games/levels/varnisk/varnisk_frame.h"

#include <algorithm>
#include <cmath>

namespace varnisk {
namespace {

constexpr int kCountdownSeconds = 5;
constexpr std::int64_t kCountdownStepMs = 1000;
constexpr std::int64_t kPulseMs = 50;
constexpr int kBeamWidth = 3, kCursorWidth = 2;
constexpr int kSoundBarrel = 2, kSoundSolved = 8, kSoundDrop = 9;

bool AnySideLit(const BeamCell& beams) {
  return std::any_of(beams.colour.begin() + 1, beams.colour.end(), [](Colour c) { return c > 0; });
}

// The nearest whole number, an exact half to the even one (the default rounding mode).
int Nearest(double value) { return int(std::nearbyint(value)); }

}  // namespace

// Works in whole numbers: twice the remainder against the frame count tells whether to round up.
// Frame 1 of 8 is 12.5 and stays at the even 12; frame 3 of 8 is 37.5 and goes from the odd 37 up
// to 38. With no frames the progress is 0.
std::uint8_t AnimationProgress(int f, int frames) {
  if (frames <= 0) return 0;
  const int scaled = 100 * f;
  int q = scaled / frames;
  const int twiceRest = 2 * (scaled % frames);
  if (twiceRest > frames || (twiceRest == frames && q % 2 == 1)) ++q;
  return std::uint8_t(q);
}

// Opposite sides share one full line, so only the halves tell them apart. Cell (2, 1), side 3,
// half: the cell starts at (64, 32) and the line runs from (80, 48) to (96, 48). A side outside
// 1..8 gives a line of zeros.
Line BeamSegment(int column, int row, int side, bool half) {
  const int x = column * kCellPixels, y = row * kCellPixels;
  const int m = kCellPixels / 2, e = kCellPixels;
  struct Ends {
    Line full, half;
  };
  // By side 1..8: the line across the cell and the half from its centre to that side.
  static constexpr Ends kEnds[kDirections + 1] = {
      {},
      {{m, 0, m, e}, {m, 0, m, m}},  // up
      {{0, e, e, 0}, {m, m, e, 0}},  // up-right
      {{0, m, e, m}, {m, m, e, m}},  // right
      {{0, 0, e, e}, {m, m, e, e}},  // down-right
      {{m, 0, m, e}, {m, m, m, e}},  // down
      {{0, e, e, 0}, {0, e, m, m}},  // down-left
      {{0, m, e, m}, {0, m, m, m}},  // left
      {{0, 0, e, e}, {0, 0, m, m}},  // up-left
  };
  if (side < 1 || side > kDirections) return {};
  const Line& l = half ? kEnds[side].half : kEnds[side].full;
  return {x + l.x1, y + l.y1, x + l.x2, y + l.y2};
}

// Keeps a view of the levels and references to the rest, so all of them must outlive the game. No
// board is built until loadLevel.
VarniskGame::VarniskGame(std::span<const LevelText> levels, shell::RandomSource& random,
                         FrameHost& host, const SpriteAtlas& atlas, const RuleBook& rules)
    : levels_(levels), random_(random), host_(host), atlas_(atlas), rules_(rules) {}

void VarniskGame::setStatus(const std::string& tail) {
  host_.setCaptionStatus("L " + std::to_string(levelNumber) + tail);
}

// A level number outside the list skips the build, but the flags are still reset. Coins are
// counted after the build, because solvedTest compares each frame's lit coins with that total.
void VarniskGame::loadLevel(FrameCanvas* canvas) {
  failPending = failShown = false;
  litCoins = litBlackCoins = 0;
  draggedCode.clear();
  waitingForMines = false;
  setStatus("");
  board.boardLeft = 1, board.boardTop = 1, board.boardRight = kTrayColumn, board.boardBottom = 16;
  if (levelNumber > 0 && std::size_t(levelNumber) <= levels_.size())
    BuildLevel(board, levels_[std::size_t(levelNumber - 1)], random_, atlas_, rules_);
  pulseLevel = kPulseLow, pulseStep = 1, pulseTime = 0;
  frozen = false;
  cursorColumn = board.boardLeft, cursorRow = board.boardTop;
  countdown = -1;
  solved = false;
  coinCount = board.countCoins();
  if (canvas) canvas->clear();
}

void VarniskGame::requestLevel(int number) {
  levelNumber = number;
  reloadRequested = true;
}

void VarniskGame::runFrame(std::int64_t now, FrameCanvas* canvas) {
  // A call that arrives while a frame is still running, for instance from inside a host or canvas
  // callback, returns at once instead of stepping the game twice.
  if (frameBusy) return;
  frameBusy = true;
  litCoins = litBlackCoins = 0;
  frameStart = now;
  cellPass(canvas);
  solvedTest();
  moveMines(canvas);
  stepPulse();
  drawBeams(canvas);
  stepCountdown();
  drawCursor(canvas);
  // Drawn after beams and cursor so the lifted piece lies on top, centred on the mouse.
  if (canvas && !draggedCode.empty()) {
    const SpriteRecord& record = atlas_.lookup(draggedCode);
    canvas->drawSprite(record.column * kCellPixels, record.row * kCellPixels, mouseX - kCellPixels / 2,
                       mouseY - kCellPixels / 2);
  }
  if (canvas) canvas->present();
  carryOutCommands(canvas);
  frameBusy = false;
}

// Judges every piece on every frame, but advances a picture only when its frame time has passed.
void VarniskGame::cellPass(FrameCanvas* canvas) {
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      VarniskCell& here = cell(column, row);
      const int x = column * kCellPixels, y = row * kCellPixels;
      if (here.code.empty()) {
        const SpriteRecord& empty = atlas_.lookup("");
        if (canvas) canvas->copyCell(empty.column * kCellPixels, empty.row * kCellPixels, x, y);
        continue;
      }
      const SpriteRecord& record = atlas_.lookup(here.code);
      const PieceCode code = ParseCode(here.code);
      // Taken before judgeCell, which may turn this barrel into an explosion. The record and this
      // flag still describe the barrel for the rest of the pass, so the explosion's own steps
      // begin on a later frame.
      const bool exploding = code.head == "EX";
      // The frame's top edge piece sits one pixel further left on the sheet.
      const int sheetShift = here.code == "BD_HR2" ? -1 : 0;
      // Must come before the time test below: judging counts the lit coins, and a coin skipped
      // because its picture is not due would be missing from the total.
      const bool animate = judgeCell(column, row, code);
      if (record.frames > 1 && !TimePassed(here.frameTime, record.frameTime, frameStart)) continue;

      const int f = here.frame;
      if (canvas)
        canvas->copyCell((record.column + f) * kCellPixels + sheetShift, record.row * kCellPixels, x, y);
      // Stays 0 unless the picture advances. An explosion of 8 frames reaches 25, 38 and 50, each
      // of which sets off the pending barrels around it, and at 100 the cell becomes empty.
      std::uint8_t progress = 0;
      if (record.frames >= 2 && animate) {
        const int next = f + 1;
        progress = AnimationProgress(next, record.frames);
        here.frame = std::uint8_t(next >= record.frames ? 0 : next);
      }
      if (exploding) {
        if (progress > 24 && progress <= 50) triggerChain(column, row);
        if (progress == 100) here.code.clear(), here.fuse = 0;
      }
      here.frameTime = frameStart;
    }
}

// Returns whether the picture may advance, and has side effects: it adds to the coin counters and
// can start an explosion. The failure text is set in the same call as the first explosion, so
// solvedTest already sees failShown in that frame.
bool VarniskGame::judgeCell(int column, int row, const PieceCode& code) {
  VarniskCell& here = cell(column, row);
  const BeamCell& beams = board.beams[std::size_t(row)][std::size_t(column)];
  if (code.head == "MN") return false;
  if (code.head == "BA") {
    if (AnySideLit(beams) || here.fuse == 1) explode(column, row);
    if (failPending && !failShown) {
      failPending = false;
      failShown = true;
      setStatus(" :-(");
    }
    return true;
  }
  bool animate = true;
  if (code.head == "CO") {
    const Colour own = PaletteColour(code.number);
    // Each lit side of the coin's colour adds 1 and each side of another colour takes 1 away. One
    // matching beam straight through gives 2; a second matching beam makes 4, and a foreign beam
    // across the first makes 0, so neither spins the coin.
    int score = 0;
    for (int side = 1; side <= kDirections; ++side)
      if (const Colour c = beams.colour[std::size_t(side)]; c >= 1) score += c == own ? 1 : -1;
    // Exactly one beam of the coin's own colour, passing or turned straight back.
    animate = score == 2;
    if (animate) ++litCoins;
  } else if (code.head == "CB") {
    if (AnySideLit(beams)) animate = false, ++litBlackCoins;
  } else {
    return true;
  }
  // A coin that stops spinning turns on until it shows its resting frame.
  return animate || here.frame != 1;
}

// A piece in the air is dropped first, because once the level is frozen mouseUp ignores the
// release. Clearing the mines is possible here because explosions start from cellPass, never from
// the loop in moveMines.
void VarniskGame::explode(int column, int row) {
  if (!draggedCode.empty()) dropDragged(mouseX, mouseY);
  frozen = true;
  waitingForMines = false;
  countdown = -1;
  failPending = true;
  host_.playSound(kSoundBarrel);
  board.mines.clear();
  for (int r = row - 1; r <= row + 1; ++r)
    for (int c = column - 1; c <= column + 1; ++c) {
      if (!board.isInside(c, r, false)) continue;
      VarniskCell& hit = cell(c, r);
      // The centre and its neighbours, empty cells included, become explosions. A neighbouring
      // barrel is only marked pending and goes off once triggerChain reaches it, which makes a row
      // of barrels explode one after another.
      if ((r == row && c == column) || !hit.code.starts_with("BA")) {
        hit.code = "EX_*";
        hit.movable = hit.rotatable = false;
      } else {
        hit.fuse = 2;
      }
      hit.frame = 0;
    }
}

// Turns pending barrels (2) into set-off ones (1), which judgeCell explodes when it next visits
// them. Repeated calls during one explosion find nothing left to change.
void VarniskGame::triggerChain(int column, int row) {
  for (int r = std::max(row - 1, 0); r <= std::min(row + 1, kRows - 1); ++r)
    for (int c = std::max(column - 1, 0); c <= std::min(column + 1, kColumns - 1); ++c)
      if (VarniskCell& near = cell(c, r); near.fuse == 2) near.fuse = 1, near.frame = 0;
}

// Without mines the level is solved at once. With mines the first success starts the countdown,
// and the win comes on the frame after it reaches 0, unless an explosion has set failShown
// meanwhile. A held left button postpones the test.
void VarniskGame::solvedTest() {
  if (litCoins != coinCount || litBlackCoins != 0 || leftHeld || failShown) return;
  if (!board.mines.empty() && countdown == -1) {
    if (!frozen) {
      countdownTime = frameStart;
      countdown = kCountdownSeconds;
      waitingForMines = true;
    }
  } else if (countdown < 1 && !solved) {
    board.mines.clear();
    host_.playSound(kSoundSolved);
    waitingForMines = false;
    solved = true;
    setStatus(" :-)");
  }
  // From the moment every coin spins nothing can be moved any more.
  frozen = true;
}

// Only marks a barrel; cellPass has already run in this frame, so the explosion comes with the
// next one. An empty cell turns the mine if a beam crosses it.
bool VarniskGame::probe(int column, int row) {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return true;
  VarniskCell& hit = cell(column, row);
  if (hit.code.starts_with("BA")) {
    hit.fuse = 1;  // the mine sets it off and goes on
    return false;
  }
  if (!hit.code.empty()) return true;
  return AnySideLit(board.beams[std::size_t(row)][std::size_t(column)]);
}

void VarniskGame::moveMines(FrameCanvas* canvas) {
  const SpriteRecord& record = atlas_.lookup("MN_*");
  // At least 1, so the remainder below never divides by zero.
  const int frames = std::max<int>(record.frames, 1);
  for (Mine& mine : board.mines) {
    mine.x += mine.dx;
    mine.y += mine.dy;
    const double cx = double(mine.x) / kCellPixels, cy = double(mine.y) / kCellPixels;
    // Tests the cell under the leading edge. Moving right, x = 64 gives 2.49 and stays in column
    // 2, while x = 65 gives 2.52 and probes column 3. Both axes are tested, so a corner can
    // reverse both.
    if (probe(Nearest(mine.dx > 0 ? cx + 0.49 : cx - 0.49), Nearest(cy))) mine.dx = -mine.dx;
    if (probe(Nearest(cx), Nearest(mine.dy > 0 ? cy + 0.49 : cy - 0.49))) mine.dy = -mine.dy;
    if (canvas) canvas->drawMine(mine.frame, mine.x, mine.y);
    if (TimePassed(mine.frameTime, record.frameTime, frameStart)) {
      mine.frame = std::uint8_t((mine.frame + 1) % frames);
      mine.frameTime = frameStart;
    }
  }
}

void VarniskGame::stepPulse() {
  if (!TimePassed(pulseTime, kPulseMs, frameStart)) return;
  // Signed, since the step may be negative. Eight steps lead from 0x7F7F7F exactly to 0xFFFFFF;
  // the ninth would overshoot, so the level holds there for one step and turns round.
  const std::int64_t next = std::int64_t(pulseLevel) + pulseStep * std::int64_t(kPulseStep);
  if (next < kPulseLow) {
    pulseLevel = kPulseLow;
    pulseStep = -pulseStep;
  } else if (next > kPulseHigh) {
    pulseLevel = kPulseHigh;
    pulseStep = -pulseStep;
  } else {
    pulseLevel = Colour(next);
  }
  pulseTime = frameStart;
}

void VarniskGame::drawBeams(FrameCanvas* canvas) {
  if (!canvas) return;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const BeamCell& beams = board.beams[std::size_t(row)][std::size_t(column)];
      // A side with an end mark gets only its half line. Masking dims each colour byte: yellow
      // 0x00FFFF at level 0x9F9F9F is drawn as 0x009F9F.
      for (int side = 1; side <= kDirections; ++side)
        if (const Colour c = beams.colour[std::size_t(side)]; c >= 1)
          canvas->drawLine(BeamSegment(column, row, side, beams.endMark[std::size_t(side)]), c & pulseLevel,
                           kBeamWidth);
    }
}

// A step is due after 1006 ms, so with frames exactly 100 ms apart each counted second lasts 1100
// ms. At 0 the text is written once, and solvedTest takes over on the next frame.
void VarniskGame::stepCountdown() {
  if (countdown <= 0) return;
  if (TimePassed(countdownTime, kCountdownStepMs, frameStart)) {
    --countdown;
    countdownTime = frameStart;
  }
  setStatus(" - waiting for mines " + std::to_string(countdown) + " seconds");
}

void VarniskGame::drawCursor(FrameCanvas* canvas) {
  if (!canvas || frozen || !board.isInside(cursorColumn, cursorRow, true)) return;
  const VarniskCell& here = cell(cursorColumn, cursorRow);
  // An empty cell is outlined only while a piece is in the air, which marks where it was lifted.
  if (!(here.movable || here.rotatable) || (here.code.empty() && draggedCode.empty())) return;
  const int x = cursorColumn * kCellPixels, y = cursorRow * kCellPixels, e = kCellPixels;
  const Line sides[] = {{x, y, x, y + e}, {x, y + e, x + e, y + e}, {x + e, y + e, x + e, y}, {x + e, y, x, y}};
  for (const Line& side : sides) canvas->drawLine(side, kCursorColour, kCursorWidth);
}

// The cursor cell is the origin, as set by mouseDown. It is empty during the drag, so a drop on it
// takes the same path as any empty cell. Pixels outside the grid are clamped to its border cells.
// The beams are retraced even when the piece goes back, since lifting it had changed them.
void VarniskGame::dropDragged(int x, int y) {
  if (draggedCode.empty()) return;
  const int column = std::clamp(CellIndex(x), 0, kColumns - 1);
  const int row = std::clamp(CellIndex(y), 0, kRows - 1);
  VarniskCell& origin = cell(cursorColumn, cursorRow);
  VarniskCell& target = cell(column, row);
  if (!target.code.empty()) {
    origin.code = draggedCode;
  } else {
    host_.playSound(kSoundDrop);
    target.code = draggedCode;
    target.movable = true;
    target.rotatable = origin.rotatable;
    if (&target != &origin) origin.fuse = 0, origin.frame = 0, origin.frameTime = 0;
    cursorColumn = column, cursorRow = row;
  }
  board.traceBeams(atlas_, rules_);
  draggedCode.clear();
}

// Clearing nextPending here is what lets the next "next" command through. When closing, the board
// is emptied and no level is built.
void VarniskGame::carryOutCommands(FrameCanvas* canvas) {
  if (!reloadRequested && !closing && !nextPending) return;
  board.clear(true, true);
  reloadRequested = false;
  if (!closing) loadLevel(canvas);
  nextPending = false;
}

}  // namespace varnisk
