/*
 * Holds the order of the apples, turns a group of four on a click and plays the move frame by
 * frame. A click sends showMove to all the pieces, which changes each loc at once while the drawn
 * corner only glides after it; AnimStep then advances the pieces and writes their corners into the
 * shared Layers. The order is tested only when the last piece has settled, and clicks, shuffles
 * and new games are held off until then.
 */
#include "games/rotation/trannic/trannic_rules.h"

namespace trannic {

void Layers::placelayer(int lay, double x, double y) {
  layerX[static_cast<std::size_t>(lay)] = x;
  layerY[static_cast<std::size_t>(lay)] = y;
}

void piece::PieceCon(int num) {
  lay_ = num;
  x_ = y_ = targetX_ = targetY_ = 0;
  moving_ = false;
  steps_ = kAnimSteps;
  step_ = 0;
  loc = 0;
}

void piece::reset(int loc2) {
  loc = loc2;
  resetCoord();
}

void piece::resetCoord() {
  x_ = kPlacePitch * loc + kRowLeft;
  y_ = kRowTop;
}

// A turn is a cycle of four places: m = 0 takes 0, 1, 2, 3 to 1, 2, 3, 0, and any other m takes 6,
// 5, 4, 3 to 5, 4, 3, 6. Pieces outside the group keep their place.
void piece::doMove(int m) {
  if (m == 0) {
    if (loc == 3) loc = 0;
    else if (loc <= 2) ++loc;
  } else {
    if (loc == 3) loc = 6;
    else if (loc >= 4) --loc;
  }
}

void piece::showMove(int m, Layers& layers) {
  doMove(m);
  // The tests read the place after the move. After a left turn only the piece that left place 3
  // can be at 0, so it travels -225 pixels on level 2, above its neighbours on level 1.
  if (m == 0) {
    if (loc == 0) {
      startAnim(-3 * kPlacePitch, 0);
      layers.setZindex(lay_, 2);
    } else if (loc <= 3) {
      startAnim(kPlacePitch, 0);
      layers.setZindex(lay_, 1);
    }
  } else {
    if (loc == 6) {
      startAnim(3 * kPlacePitch, 0);
      layers.setZindex(lay_, 2);
    } else if (loc >= 3) {
      startAnim(-kPlacePitch, 0);
      layers.setZindex(lay_, 1);
    }
  }
}

void piece::startAnim(double dx, double dy) {
  targetX_ = x_ + dx;
  targetY_ = y_ + dy;
  moving_ = true;
  step_ = 0;
}

bool piece::doStep() {
  if (!moving_) return false;
  ++step_;
  // x_ and y_ keep the starting corner until this last step, since display interpolates from them.
  if (step_ >= steps_) {
    x_ = targetX_;
    y_ = targetY_;
    moving_ = false;
    return false;
  }
  return true;
}

void piece::display(Layers& layers) const {
  if (!moving_) {
    layers.placelayer(lay_, x_, y_);
    return;
  }
  // A one-place move advances 75 / 15 = 5 pixels a frame, the jump 15.
  layers.placelayer(lay_, x_ + (targetX_ - x_) * step_ / steps_, y_ + (targetY_ - y_) * step_ / steps_);
}

TrannicGame::TrannicGame(shell::RandomSource& random) : random_(&random) {
  for (int k = 0; k < kApples; ++k) apples_[static_cast<std::size_t>(k)].PieceCon(k);
  resetApples();
}

void TrannicGame::resetApples() {
  for (int k = 0; k < kApples; ++k) {
    apples_[static_cast<std::size_t>(k)].reset(k);
    apples_[static_cast<std::size_t>(k)].display(layers_);
  }
  gameState_ = 0;
}

Effects TrannicGame::newGame() {
  if (animating_) return {shell::BeepEffect()};
  resetApples();
  continueShown_ = true;
  return {shell::CaptionEffect("")};
}

bool TrannicGame::ordered() const {
  for (int k = 0; k < kApples; ++k)
    if (apples_[static_cast<std::size_t>(k)].loc != k) return false;
  return true;
}

Effects TrannicGame::pressContinue() {
  if (animating_ || !continueShown_) return {};
  continueShown_ = false;
  // A shuffle that comes out in order is drawn again, so that play never starts solved.
  constexpr int kTries = 50;
  std::array<int, kApples> places{};
  for (int attempt = 0; attempt < kTries; ++attempt) {
    // Each attempt starts again from the solved row.
    for (int k = 0; k < kApples; ++k) places[static_cast<std::size_t>(k)] = k;
    shell::ShuffleEntries(places.begin(), kApples, *random_);
    setPlaces(places);
    if (!ordered()) break;
  }
  // If all tries came out solved, one left turn without animation gives 1, 2, 3, 0 for the first
  // four apples, which is out of order.
  if (ordered()) {
    for (piece& apple : apples_) {
      apple.doMove(0);
      apple.resetCoord();
      apple.display(layers_);
    }
  }
  gameState_ = 1;
  return {};
}

void TrannicGame::setPlaces(const std::array<int, kApples>& places) {
  for (int k = 0; k < kApples; ++k) {
    apples_[static_cast<std::size_t>(k)].reset(places[static_cast<std::size_t>(k)]);
    apples_[static_cast<std::size_t>(k)].display(layers_);
  }
}

Effects TrannicGame::click(double x, double y) {
  if (gameState_ == 0 || animating_) return {};
  const double across = x - kRowLeft;
  const double down = y - kRowTop;
  // 524 is 6 * 75 + 74, the right edge of the last card.
  if (down < 0 || down > 86 || across < 0 || across >= 524) return {};
  Effects effects{shell::SoundEffect(shell::SND_CLICK)};
  // The split runs through the middle of the shared place 3: 3 * 75 + 37.5 = 262.5.
  turnGroup(across <= 262.5 ? 0 : 1);
  // Takes the first of the 15 frames at once, leaving 14 to the timer.
  AnimStep(effects);
  return effects;
}

void TrannicGame::turnGroup(int m) {
  for (piece& apple : apples_) apple.showMove(m, layers_);
  animating_ = true;
}

bool TrannicGame::AnimStep(Effects& effects) {
  if (!animating_) return false;
  bool stillMoving = false;
  for (piece& apple : apples_) {
    apple.doStep();
    apple.display(layers_);
    stillMoving = stillMoving || apple.moving();
  }
  if (stillMoving) return true;
  animating_ = false;
  if (gameState_ == 1 && ordered()) {
    // Back to idle, so clicks on the solved row do nothing.
    gameState_ = 0;
    effects.push_back(shell::CaptionEffect(":-)"));
    effects.push_back(shell::SoundEffect(shell::SND_OVATION));
  }
  return false;
}

}  // namespace trannic
