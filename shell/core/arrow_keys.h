#pragma once
// The arrow keys' codes as the keyboard numbers them, which the keyboard games' rules take.

namespace shell {

inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

}  // namespace shell
