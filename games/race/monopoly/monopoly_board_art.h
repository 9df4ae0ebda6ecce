#pragma once
// The pictures of Monopoly INT's board drawn by code: the frame of 40 fields with their labels,
// prices and symbols in either language, the flags over the fields for sale, the players'
// tokens and the strips of houses and hotels.
#include <QImage>
#include <QRect>

namespace monopoly {

inline constexpr int kBoardSide = 682;
inline constexpr int kCornerSide = 65;
inline constexpr int kFieldWidth = 61;
inline constexpr int kTokenSide = 16;
inline constexpr QSize kFlagSize{41, 28};

// The field's place on the board, in the window's pixels.
QRect FieldPlace(int f);
// Where the flag of a field for sale lies, and its click area.
QRect FlagPlace(int f);
// The frame of the board in the language (kEnglish, kCroatian); the centre is left transparent.
QImage BoardFrame(int language);
// The flag of a country, or the sign of a facility or a utility.
QImage FlagPicture(int f);
// The smiley of player 1 to 4.
QImage TokenPicture(int player);
// n buildings (1 to 4 houses, 5 the hotel) on a strip running across (38 x 8) or up and down.
QImage BuildingStrip(int n, bool across);

}  // namespace monopoly
