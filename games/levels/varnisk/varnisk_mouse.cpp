// The player's side of Varnisk's model: the mouse handlers and the level commands.
#include <algorithm>

#include "games/levels/varnisk/varnisk_frame.h"

namespace varnisk {
namespace {

constexpr int kSoundPickUp = 7;

}  // namespace

// Wraps from the last level to 1. requestLevel changes levelNumber at once, so without the pending
// flag a second call before the frame would skip a level.
void VarniskGame::nextLevel() {
  if (nextPending) return;
  nextPending = true;
  requestLevel(levelNumber % kLevelCount + 1);
}

void VarniskGame::randomLevel() { requestLevel(random_.below(kLevelCount) + 1); }

// Only the left button sets leftHeld, so a right press never starts a drag. The pressed cell
// becomes the cursor and thereby the origin of a drag.
void VarniskGame::mouseDown(int button, int x, int y) {
  if (frozen || waitingForMines || leftHeld) return;
  if (button == kLeftButton) leftHeld = true;
  const int column = CellIndex(x), row = CellIndex(y);
  pressOutside = !board.isInside(column, row, true);
  if (!pressOutside) cursorColumn = column, cursorRow = row;
}

void VarniskGame::mouseMove(int x, int y) {
  // Recorded even when the rest is ignored, because an explosion drops the lifted piece at this
  // position.
  mouseX = x, mouseY = y;
  if (frozen || waitingForMines || !leftHeld || pressOutside || !board.isInside(cursorColumn, cursorRow, true))
    return;
  // Until the mouse leaves the pressed cell the press still counts as a click, which turns the
  // piece.
  if (CellIndex(x) == cursorColumn && CellIndex(y) == cursorRow) return;
  VarniskCell& origin = cell(cursorColumn, cursorRow);
  if (!draggedCode.empty() || origin.code.empty() || !origin.movable || dragStarted) return;
  dragStarted = true;
  host_.playSound(kSoundPickUp);
  // The cell keeps its flags, so a drop back on it restores the piece as it was.
  draggedCode = origin.code;
  origin.code.clear();
  board.traceBeams(atlas_, rules_);
}

void VarniskGame::mouseUp(int button, int x, int y) {
  // Cleared before the early returns: a flag left set would hold back solvedTest and block later
  // presses.
  leftHeld = false;
  if (waitingForMines) return;
  const int column = std::clamp(CellIndex(x), 0, kColumns - 1), row = std::clamp(CellIndex(y), 0, kRows - 1);
  if (frozen) return;
  if (!draggedCode.empty()) {
    dropDragged(x, y);
  } else if (VarniskCell& target = cell(column, row); !target.code.empty()) {
    if (target.rotatable) turn(target, button);
    cursorColumn = column, cursorRow = row;
  }
  dragStarted = false;
  draggedCode.clear();
}

// Wraps at both ends: with 8 orientations, left from 1 gives 8 and right from 8 gives 1. Any other
// button keeps the number. The colour suffix is put back only when there was one.
void VarniskGame::turn(VarniskCell& piece, int button) {
  const PieceCode code = ParseCode(piece.code);
  const int count = OrientationCount(code.head);
  int k = code.number;
  if (button == kLeftButton) k = k - 1 < 1 ? count : k - 1;
  if (button == kRightButton) k = k + 1 > count ? 1 : k + 1;
  piece.code = code.head + "_" + std::to_string(k);
  if (code.colourIndex != 0) piece.code += ":" + std::to_string(code.colourIndex);
  board.traceBeams(atlas_, rules_);
}

}  // namespace varnisk
