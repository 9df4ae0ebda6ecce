#pragma once
// The ground of the pair games' windows (Ostravel, Dalvern): a four-cornered gradient with the
// board sunk into a rounded well, a faint glint along the well's lower edge.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

namespace tiles {

struct WellLook {
  QColor topLeft, topRight, bottomLeft, bottomRight;  // the ground's corners
  QColor edge, floor, glint;                         // the well's outline, inside and lit lower edge
  double margin;                                     // how far the well reaches round the board
};

QImage WellBackdrop(QSize size, QRect board, const WellLook& look);

}  // namespace tiles
