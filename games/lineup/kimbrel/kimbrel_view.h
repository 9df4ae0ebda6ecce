#pragma once
// Drawing Kimbrel: the board's 16 fields and the pile's 15 slots, each 40 pixels at a pitch of
// 41 (the pile five rows of three), the pieces from the art module, and the Next box.
#include "games/lineup/kimbrel/kimbrel_rules.h"

#include <QImage>
#include <QRect>

namespace shell {
class PictureSurface;
}

namespace kimbrel {

inline constexpr int kFieldPixels = 40;
inline constexpr int kFieldPitch = 41;
inline constexpr int kPileColumns = 3;
inline constexpr QSize kBoardSize{kFieldPitch * kSide + 1, kFieldPitch * kSide + 1};
inline constexpr QSize kPileSize{kFieldPitch * kPileColumns + 1, kFieldPitch * kPileSlots / kPileColumns + 1};

// Where field or slot `index` lies in a grid of `columns`, and the index under a pixel (-1 for
// a gap or outside).
QRect CellPlace(int index, int columns);
int CellAt(QPoint pixel, int columns, int cells);

// The grounds of the board and the pile: wooden plates with a recess for each cell.
QImage CellGround(QSize size, int columns, int cells);

void ShowKimbrelBoard(shell::PictureSurface& board, const KimbrelBoard& state);
void ShowKimbrelPile(shell::PictureSurface& pile, const KimbrelBoard& state);
// The Next box shows the Next piece over the panel's blue; once it is placed and the game goes
// on, Pormak's blue question mark covers it.
void ShowNextBox(shell::PictureSurface& next, const KimbrelGame& game);

}  // namespace kimbrel
