#pragma once
// The board picture both crossing-chain windows draw: the shell's four-sided gradient, Blue's
// borders as blue lines above the top row and below the bottom row, the game's own red side
// borders and then its cells.
#include <QColor>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <functional>

namespace shell {
class PictureSurface;
}

namespace lineup {

inline const QColor kBlueBorder{0, 0, 255};
inline const QColor kRedBorder{255, 0, 0};

// The places of the four corner cells: the first, the last of the top row, the first of the
// bottom row and the last.
struct CornerCells {
  QRect first, topLast, bottomFirst, last;
};

void DrawBorderLine(QPainter& p, QColor colour, QPointF from, QPointF to);

void DrawCrossingBoard(shell::PictureSurface& surface, QSize size, const CornerCells& corners,
                       const std::function<void(QPainter&)>& redBordersThenCells);

}  // namespace lineup
