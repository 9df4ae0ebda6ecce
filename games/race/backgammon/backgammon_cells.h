#pragma once
// The 174 cells laid over the Backgammon board, in the board picture's pixels: five a point
// from its edge inwards, five a side on the middle bar, fifteen a side in the bear-off tray and
// the four die slots of each side. What a click on a cell means is its kind.
namespace backgammon {

inline constexpr int kCellCount = 174;

enum CellKind { kNoClick = -1, kPointCell = 0, kDieCell = 1, kBarCell = 2 };
enum class CellShows { Nothing, Stack, Bar, Tray, Die };

struct CellInfo {
  int x = 0, y = 0, w = 0, h = 0;  // w 0: the cell is not placed
  int kind = kNoClick;
  int point = 0;  // kind 0: the point; kinds 1 and 2: the side
  CellShows shows = CellShows::Nothing;
  int side = 0;   // of the bar, tray or die slot
  int depth = 0;  // from the edge: a stack's cell 0 to 4, a tray's slot 0 to 14
  int slot = 0;   // a die cell's slot
};

CellInfo Cell(int index);
// The cell a click at (x, y) falls on, -1 for none.
int CellAt(int x, int y);

}  // namespace backgammon
