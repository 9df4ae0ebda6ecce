#pragma once
// The places in the keyboard arcade games' sprite strip (the pictures "ulmarsk/bp/0..12"),
// which Ulmarsk, Bekkaro and Tozzard draw from: flames, the player facing either way, and ten
// foods.
namespace arcade {

inline constexpr int kFlameSprite = 0;
inline constexpr int kFacingLeft = 1;
inline constexpr int kFacingRight = 2;
inline constexpr int kFirstFoodSprite = 3;
inline constexpr int kFoodKinds = 10;

}  // namespace arcade
