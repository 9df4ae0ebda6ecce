#pragma once
// Tangram's target pictures, drawn from the levels' stored arrangements: each shape's outline
// as one dark silhouette, the seams between its pieces hidden, scaled into its 60 x 60 cell.
#include <QImage>

namespace tangram {

// The 40 targets, 5 cells across and 8 down, each at the cell TargetCell gives its level.
const QImage& picPuz();

// One level's target, cut from picPuz.
QImage TargetPicture(int level);

}  // namespace tangram
