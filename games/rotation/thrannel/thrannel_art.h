#pragma once
// Thrannel's own picture: the 40 x 40 arrow pair shown under a movable pair of balls, two dark
// arrows pointing up to the left and up to the right on a transparent ground.
#include <QImage>

namespace thrannel {

const QImage& PairArrows();

}  // namespace thrannel
