#pragma once
// Gimbrel's own pictures: the board of two brown wheels with its ten holes and the four
// curved arrows in its corners, and the 22 x 22 pieces.
#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>

namespace gimbrel {

inline constexpr QSize kBoardSize{164, 120};
inline constexpr int kPieceSide = 22;
// The top-left corner of each place's piece.
inline constexpr std::array<QPoint, 10> kPlaceCorner{
    {{27, 13}, {71, 13}, {115, 13}, {5, 49}, {49, 49}, {93, 49}, {137, 49}, {27, 85}, {71, 85}, {115, 85}}};
// The arrows' click areas, by turn: bottom left, top left, top right, bottom right.
inline constexpr std::array<QRect, 4> kArrowPlace{
    {QRect(0, 72, 27, 49), QRect(0, 0, 27, 49), QRect(136, 0, 27, 49), QRect(136, 72, 27, 49)}};

// The board with the arrows painted in.
QImage BoardPicture();
// The piece of a code (0 to 9 digits, 10 to 12 red, yellow and green) on transparent ground.
const QImage& PiecePicture(int code);

}  // namespace gimbrel
