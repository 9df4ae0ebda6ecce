#pragma once
// Tomsvell's pictures, drawn by code: one 31 x 31 picture for each box code, the 29 x 29 ball,
// and the help screen of the window's size (a frame with the exit gap above column 8 and each
// family's boxes beside its rule).
#include <QImage>

namespace tomsvell {

inline constexpr int kBoxPx = 31, kPitchPx = 35, kBallPx = 29;

// code 0 to 14.
const QImage& BoxPicture(int code);
const QImage& BallPicture();
QImage HelpScreen(QSize size);

}  // namespace tomsvell
