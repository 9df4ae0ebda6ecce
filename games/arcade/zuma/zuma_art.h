#pragma once
// Zuma Twisted's pictures, drawn by code: a background for each track with the groove the
// chain rolls in and the hole it falls into, the gun, and the balls cut round.
#include <QImage>

namespace zuma {

QImage TrackBackground(int track);  // 480 x 480
QImage GunPicture(int side);        // side x side
// A ball picture drawn 30 x 30 inside a round outline of diameter 27.
QImage BallPicture(int colour);

}  // namespace zuma
