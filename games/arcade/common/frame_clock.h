#pragma once
// Game time for a model stepped by fixed frames: step(ms) adds the milliseconds and runs each
// frame whose time has passed, so that any step size plays the same game. A frame is shown
// once its time has passed; after a pause the next frame is a whole frame away.
namespace arcade {

class FrameClock {
 public:
  void restart(int frameMs) {
    frameMs_ = frameMs;
    gameMs_ = 0;
    dueMs_ = frameMs;
  }
  void resume() { dueMs_ = gameMs_ + frameMs_; }

  // Runs frame() for every frame due, while going() holds.
  template <typename Going, typename Frame>
  void advance(int ms, Going going, Frame frame) {
    if (ms <= 0) return;
    gameMs_ += ms;
    while (going() && gameMs_ >= dueMs_) {
      frame();
      dueMs_ += frameMs_;
    }
  }

 private:
  int frameMs_ = 1;
  long long gameMs_ = 0;
  long long dueMs_ = 0;
};

}  // namespace arcade
