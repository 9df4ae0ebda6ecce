#pragma once
// The shifting games' pictures. Ortella's arrows, which Belvrin, Dreffik and the Nordavel
// games borrow: "ortella/ikona/<n>" for n = 46..49 the arrows on the board (32 x 32, down,
// left, up, right), 50..53 the same worn black, 55..58 the worn arrows around the board (up,
// right, down, left) and 59..62 the fresh ones; up and down 23 x 26, left and right 26 x 23,
// on a transparent ground. Dreffik's cells, of which later games borrow the black disc:
// "dreffik/ikona/<n>", 32 x 32, 0 a black piece, 1 a piece on a place, 2 an empty cell and
// 3 an empty place, a place marked by the drop games' cross. Dalvern's arrows, which lie
// among its cards and which Mallovik borrows: "dalvern/pom/<n>", 32 x 32, white and grey
// chequered arrows outlined in dark blue on olive, 0..3 the one-way arrows left, right, up
// and down, 4 the two-headed arrow left-right and 5 up-down (its card back, 6, is among the
// tile markers).
#include "shell/art/art_adder.h"

#include <QString>

namespace shell {

QString OrtellaArrowName(int picture);
// The arrow around the board on side 0..3 (top, right, bottom, left), fresh or worn.
QString OrtellaSideArrowName(int side, bool worn);
inline constexpr int kOrtellaBoardArrowFirst = 46;
inline constexpr int kOrtellaWornSideFirst = 55;
inline constexpr int kOrtellaSideFirst = 59;

QString DreffikCellName(int picture);

QString DalvernArrowName(int picture);
inline constexpr int kDalvernArrows = 6;

namespace art {
void AddShiftArrowArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
