#pragma once
// A place of the peg games: a square box with a single dark border, the stock disc (a stone,
// felt or a hollow) stretched to 33 pixels inside it, and the selection ring over a chosen peg.
#include <QColor>
#include <QPoint>

namespace shell {
class PictureSurface;
}

namespace rotation {

inline constexpr int kPegDiscSide = 33;

// The stock discs a peg game shows.
enum PegDisc { kPegStone = 1, kPegFelt = 2, kPegHollow = 3 };

// corner: the box's top-left pixel; side: its size with the border. The surface is not refreshed.
void DrawPegBox(shell::PictureSurface& board, QPoint corner, int side, PegDisc disc, bool ringed = false,
                QColor back = QColor(128, 128, 128));

}  // namespace rotation
