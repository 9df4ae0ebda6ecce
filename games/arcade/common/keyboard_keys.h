#pragma once
// The keys of the keyboard arcade games (Ulmarsk, Bekkaro and their kin): W up, S down, K left
// and L right set held flags, Esc pauses. A flag is refused towards an edge the player already
// stands at, so that a key held against a wall does not carry on once the player turns away.
#include "games/arcade/common/held_keys.h"

namespace arcade {

inline constexpr int kKeyK = 75;
inline constexpr int kKeyL = 76;
inline constexpr int kKeyS = 83;
inline constexpr int kKeyW = 87;

// Where the player stands against the field's edges.
struct AtEdges {
  bool left = false;
  bool right = false;
  bool top = false;
  bool bottom = false;
};

// Sets (down) or clears the flag of one of W, S, K, L; other keys change nothing. True when the
// key is one of the four.
inline bool SetMoveFlag(HeldKeys& keys, int key, bool down, const AtEdges& at) {
  struct Binding {
    int key;
    HeldAxis HeldKeys::*axis;
    int way;
    bool AtEdges::*edge;
  };
  static constexpr Binding kBindings[] = {
      {kKeyW, &HeldKeys::vertical, -1, &AtEdges::top},
      {kKeyS, &HeldKeys::vertical, 1, &AtEdges::bottom},
      {kKeyK, &HeldKeys::horizontal, -1, &AtEdges::left},
      {kKeyL, &HeldKeys::horizontal, 1, &AtEdges::right},
  };
  for (const Binding& b : kBindings) {
    if (b.key != key) continue;
    if (!down) (keys.*b.axis).release(b.way);
    else if (!(at.*b.edge)) (keys.*b.axis).hold(b.way);
    return true;
  }
  return false;
}

}  // namespace arcade
