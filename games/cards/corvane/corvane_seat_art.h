#pragma once
// The four-player seat compass's pictures, drawn by code: the empty seat, the information
// picture in the middle, each seat's green picture (taken) and yellow picture (it threw the
// last card), and the slim red mark of the seat that plays next.
#include <QImage>

namespace corvane {

inline constexpr int kSeatPictureSize = 25;
inline constexpr int kSeatInfoSize = 41;
inline constexpr int kSeatMarkLength = 15;
inline constexpr int kSeatMarkThickness = 5;

enum class SeatShade { Empty, Green, Yellow };

// stolica(0..3) (Empty), zelenistol(seat) (Green) and zutistol(seat) (Yellow); a taken seat
// shows its number (seat + 1).
QImage SeatPicture(SeatShade shade, int seat);
// stolica(4), the information picture.
QImage SeatInfoPicture();
// Koga(position): lying across the top and bottom seats' side, standing beside the others.
QImage SeatMarkPicture(int position);

}  // namespace corvane
