/*
 * Holds the towers, the disc positions and the state of one drag, and turns mouse input into
 * returned effects. A move runs press, moveTo as often as needed, release, fallStep until it gives
 * false, then landDisc. lifted_ is set from press until the disc lies on a tower again, and
 * falling_ is added once release accepts the drop; drag calls that come in the wrong state change
 * nothing. A lifted disc is taken out of towerStack_, and release enters it again before it is
 * seen to fall.
 */
#include "games/rotation/hanoi/hanoi_rules.h"

#include <string>

namespace hanoi {

// Towers stand 152 pixels apart, so the bias of 76 puts the borders halfway: x 155 gives tower 1,
// 156 gives tower 2, 308 gives tower 3.
int TowerUnder(int x) {
  if (x < towerX[1] + kTowerBias) return 1;
  if (x < towerX[2] + kTowerBias) return 2;
  return 3;
}

HanoiGame::HanoiGame() { NewTowers(); }

Effects HanoiGame::NewTowers() {
  towerHeight_.fill(0);
  for (auto& tower : towerStack_) tower.fill(0);
  discTower_.fill(0);
  solved_ = lifted_ = falling_ = false;
  dragDisc_ = dragTower_ = fromTower_ = 0;
  for (int k = 1; k <= kMaxDiscs; ++k) {
    line_[std::size_t(k)] = {};
    centreOn(k, 1);
  }
  for (int k = 1; k <= discCount_; ++k) {
    discTower_[std::size_t(k)] = 1;
    // Level 1 gets the biggest disc: with 5 discs, disc 5 lies on level 1 at y 120 and disc 1 on
    // level 5 at y 56.
    towerStack_[1][std::size_t(k)] = discCount_ - k + 1;
    DiscLine& disc = line_[std::size_t(k)];
    disc.y = DesignY(k - discCount_ + kMaxDiscs);
    disc.visible = true;
  }
  towerHeight_[1] = discCount_;
  moveCount_ = 0;
  return {shell::CaptionEffect("")};
}

Effects HanoiGame::setDiscCount(int count) {
  // A count outside 3 to 7 keeps the old one, yet the game still restarts.
  if (count >= kMinDiscs && count <= kMaxDiscs) discCount_ = count;
  return NewTowers();
}

int HanoiGame::discUnder(int x, int y) const {
  for (int k = 1; k <= discCount_; ++k) {
    const DiscLine& disc = line_[std::size_t(k)];
    if (x > disc.x1 && x < disc.x2 && y > disc.y - 8 && y < disc.y + 8) return k;
  }
  return 0;
}

Effects HanoiGame::press(int x, int y) {
  if (lifted_ || solved_) return {};
  const int disc = discUnder(x, y);
  if (disc == 0) return {};
  const int tower = discTower_[std::size_t(disc)];
  int& height = towerHeight_[std::size_t(tower)];
  if (towerStack_[std::size_t(tower)][std::size_t(height)] != disc) return {};
  line_[std::size_t(disc)].y = kLiftedY;
  towerStack_[std::size_t(tower)][std::size_t(height)] = 0;
  --height;
  dragDisc_ = disc;
  dragTower_ = fromTower_ = tower;
  lifted_ = true;
  return {shell::SoundEffect(shell::SND_WOOSH)};
}

void HanoiGame::moveTo(int x) {
  if (!lifted_ || falling_) return;
  const int tower = TowerUnder(x);
  if (tower == dragTower_) return;
  dragTower_ = tower;
  centreOn(dragDisc_, tower);
}

Effects HanoiGame::release() {
  if (!lifted_ || falling_) return {};
  const int height = towerHeight_[std::size_t(dragTower_)];
  // Level 0 is never written and stays 0, so an empty tower needs no check before this read.
  const int top = towerStack_[std::size_t(dragTower_)][std::size_t(height)];
  if (height == 0 || top > dragDisc_) {
    // Stacked before the fall, because fallStep and landDisc take the landing level from the
    // tower's new height.
    stack(dragDisc_, dragTower_);
    falling_ = true;
    return {shell::OwnEffect(kAnimateFall)};
  }
  stack(dragDisc_, fromTower_);
  centreOn(dragDisc_, fromTower_);
  line_[std::size_t(dragDisc_)].y = LevelY(towerHeight_[std::size_t(fromTower_)]);
  dragDisc_ = 0;
  lifted_ = false;
  return {shell::SoundEffect(shell::SND_O_NO)};
}

bool HanoiGame::fallStep() {
  if (!falling()) return false;
  DiscLine& disc = line_[std::size_t(dragDisc_)];
  const int landing = LevelY(towerHeight_[std::size_t(dragTower_)]);
  if (disc.y < landing) ++disc.y;
  return disc.y < landing;
}

Effects HanoiGame::landDisc() {
  if (!falling()) return {};
  line_[std::size_t(dragDisc_)].y = LevelY(towerHeight_[std::size_t(dragTower_)]);
  dragDisc_ = 0;
  lifted_ = falling_ = false;
  // Dropping the disc back on the tower it came from is legal but is no move.
  if (dragTower_ != fromTower_) ++moveCount_;
  Effects effects{shell::SoundEffect(shell::SND_CLICK)};
  if (dragTower_ != 1 && towerHeight_[std::size_t(dragTower_)] == discCount_) {
    solved_ = true;
    effects.push_back(shell::CaptionEffect("M " + std::to_string(moveCount_) + " :-)"));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
  }
  return effects;
}

void HanoiGame::centreOn(int disc, int tower) {
  DiscLine& line = line_[std::size_t(disc)];
  line.x1 = towerX[std::size_t(tower)] - DiscWidth(disc) / 2;
  line.x2 = line.x1 + DiscWidth(disc);
}

void HanoiGame::stack(int disc, int tower) {
  int& height = towerHeight_[std::size_t(tower)];
  ++height;
  towerStack_[std::size_t(tower)][std::size_t(height)] = disc;
  discTower_[std::size_t(disc)] = tower;
}

}  // namespace hanoi
