#pragma once
// Cambrosk's pictures, drawn by code: the 539 x 260 window background (tools/cambrosk_picture
// writes it into data/cambrosk as the game embeds it), the 20 x 20 balls and empty cell, the
// covers of the kept grids that are not active and the four arrows. Only Qt's painting is used
// here, so that the tool can draw the background without the program.
#include <QImage>
#include <QRect>

namespace cambrosk {

inline constexpr int kBackWidth = 539;
inline constexpr int kBackHeight = 260;

// The controls' places in the window.
inline constexpr QRect kTableFramePlace{20, 20, 500, 80};
inline constexpr QRect kDropFramePlace{200, 120, 140, 120};
inline constexpr QRect kKeptPlaces[4] = {{140, 120, 40, 40}, {140, 200, 40, 40}, {360, 120, 40, 40}, {360, 200, 40, 40}};
inline constexpr QRect kLeftArrowPlace{0, 0, 21, 101};
inline constexpr QRect kRightArrowPlace{520, 0, 21, 101};
inline constexpr QRect kDropLeftPlace{180, 120, 21, 121};
inline constexpr QRect kDropRightPlace{340, 120, 21, 121};

QImage DrawBackground();
// Cell code 1 the empty cell, 2..6 the five colours.
const QImage& BallPicture(int code);
const QImage& CoverPicture();
// An arrow button of the given size pointing left or right.
QImage ArrowPicture(QSize size, bool pointsLeft);

}  // namespace cambrosk
