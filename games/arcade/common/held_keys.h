#pragma once
// Keys held down in a real-time game, per axis a flag for each way. A game moves along an axis
// only while exactly one of its two keys is held, so that holding both stops the move instead
// of letting the last press win. The window sets and clears the flags from key-downs and
// key-ups; a game may refuse a flag (a key towards an edge the player already stands at).

namespace arcade {

class HeldAxis {
 public:
  // way: -1 (left or up) or +1 (right or down); any other way is ignored.
  void hold(int way) { set(way, true); }
  void release(int way) { set(way, false); }
  void releaseAll() { back_ = forth_ = false; }

  bool held(int way) const { return way < 0 ? back_ : way > 0 ? forth_ : false; }
  // -1 or +1 while exactly one way is held, else 0.
  int direction() const { return back_ == forth_ ? 0 : (back_ ? -1 : 1); }

 private:
  void set(int way, bool on) {
    if (way == -1) back_ = on;
    if (way == 1) forth_ = on;
  }

  bool back_ = false;
  bool forth_ = false;
};

struct HeldKeys {
  HeldAxis horizontal;
  HeldAxis vertical;

  void releaseAll() {
    horizontal.releaseAll();
    vertical.releaseAll();
  }
};

// The key codes the games' rules take, as the keyboard numbers them.
enum KeyCode : int {
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
};

}  // namespace arcade
