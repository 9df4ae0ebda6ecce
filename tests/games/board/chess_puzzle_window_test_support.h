#pragma once
// The window fixture of the chess-piece puzzles' tests: drags from cell to cell as the mouse
// makes them, and the colour a cell shows at a point of it.
#include "games/board/board_windows.h"
#include "games/board/chesspuzzle/chess_puzzle_window.h"
#include "shell/art/picture_surface.h"
#include "support/window_test.h"

#include <QColor>
#include <gtest/gtest.h>

#include <vector>

namespace chesspuzzle::test {

class PuzzleWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { board::RegisterBoardWindows(); }

  static void drag(ChessPuzzleWindow* w, int from, int to) {
    shell_test::Drag(w->picBoard(), w->cellCentre(from), w->cellCentre(to));
  }
  // The pixel at an offset from a cell's middle.
  static QColor shown(ChessPuzzleWindow* w, int cell, QPoint offset = {}) {
    const QPoint at = w->cellCentre(cell) + offset;
    return QColor::fromRgb(w->picBoard()->pixelAt(at.x(), at.y()));
  }
  // The cell's own colour, in its top-left corner beside the piece.
  static QColor ground(ChessPuzzleWindow* w, int cell) {
    return shown(w, cell, QPoint(-w->pitch() / 2 + 4, -w->pitch() / 2 + 4));
  }
  std::vector<int>& played = sounds->played;
};

}  // namespace chesspuzzle::test
