#pragma once
// Trannic: seven apple cards in a row, two groups of four places sharing place 3. A left turn
// moves the apples of places 0 to 2 one place right and jumps the apple of place 3 back to 0;
// a right turn moves places 4 to 6 one place left and jumps place 3 to 6. "Continue"
// shuffles the row; the two turns make every order, so every shuffle can be solved. Each move
// is shown in 15 frames, one per step of the window's timer.
#include <array>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace trannic {

using shell::Effects;

inline constexpr int kApples = 7;
inline constexpr int kAnimSteps = 15;
inline constexpr int kPlacePitch = 75;
inline constexpr int kRowLeft = 14;
inline constexpr int kRowTop = 11;

// Where the apples are drawn and at which level; the apples tell it as they move.
struct Layers {
  std::array<double, kApples> layerX{};
  std::array<double, kApples> layerY{};
  std::array<int, kApples> layerZ{};
  void placelayer(int lay, double x, double y);
  void setZindex(int lay, int z) { layerZ[static_cast<std::size_t>(lay)] = z; }
};

// One apple: its layer (the card it shows), its place, and its corner while it moves.
class piece {
 public:
  void PieceCon(int num);
  void reset(int loc2);
  void resetCoord();
  void doMove(int m);
  void showMove(int m, Layers& layers);
  void startAnim(double dx, double dy);
  bool doStep();
  void display(Layers& layers) const;

  int loc = 0;
  bool moving() const { return moving_; }

 private:
  int lay_ = 0;
  double x_ = 0, y_ = 0, targetX_ = 0, targetY_ = 0;
  bool moving_ = false;
  int steps_ = kAnimSteps;
  int step_ = 0;
};

class TrannicGame {
 public:
  explicit TrannicGame(shell::RandomSource& random = shell::SharedRandom());

  Effects newGame();        // only the beep while a move is shown
  Effects pressContinue();  // shuffles into an order that is not the solved one
  // A click at a window point: a turn of the half it falls in, shown from its first frame.
  Effects click(double x, double y);
  // The next frame of the move shown; true while more frames follow.
  bool AnimStep(Effects& effects);

  int gameState() const { return gameState_; }
  bool animating() const { return animating_; }
  bool continueShown() const { return continueShown_; }
  const Layers& layers() const { return layers_; }
  const std::array<piece, kApples>& apples() const { return apples_; }
  // Puts apple k at places[k] during play.
  void setPlaces(const std::array<int, kApples>& places);

 private:
  void resetApples();
  void turnGroup(int m);
  bool ordered() const;

  shell::RandomSource* random_;
  std::array<piece, kApples> apples_;
  Layers layers_;
  int gameState_ = 0;  // 0 idle, 1 playing
  bool animating_ = false;
  bool continueShown_ = true;
};

}  // namespace trannic
