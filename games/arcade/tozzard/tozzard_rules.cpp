/*
 * Plays the game in frames: step() hands the elapsed time to the frame clock, which calls back
 * into frame(). A frame marks the falling square's cell, moves the player, cleans or collects what
 * lies there, and then tests for a catch and lets the square fall; the later parts rely on this
 * order. The grid holds the items and the trail, while the player and the falling square are kept
 * as separate positions. Sounds and captions go back to the caller as effects.
 */
#include "games/arcade/tozzard/tozzard_rules.h"

#include <utility>

#include "games/arcade/common/keyboard_keys.h"
#include "shell/core/random.h"

namespace tozzard {
namespace {

bool OnGrid(Cell c) { return c.row >= 0 && c.row < kCells && c.column >= 0 && c.column < kCells; }

// The way a move of (dr, dc) faces; the facing stays when the player stands.
int FacingOf(int dr, int dc, int facing) {
  if (dr < 0) return kUp;
  if (dr > 0) return kDown;
  if (dc > 0) return kRight;
  if (dc < 0) return kLeft;
  return facing;
}

}  // namespace

std::string GameOverText(int score) { return "S " + std::to_string(score) + " - Game Over"; }

TozzardGame::TozzardGame(Draw draw) : draw_(std::move(draw)) {
  // Has to be set before reset(), which already draws.
  if (!draw_) draw_ = [](int n) { return shell::RandomBelow(n); };
  reset();
}

void TozzardGame::chooseSkill(int skill) {
  // Other numbers are ignored, because reset() uses skill_ as an index into kSkills.
  if (skill >= 0 && skill < static_cast<int>(kSkills.size())) skill_ = skill;
}

Effects TozzardGame::reset() {
  phase_ = Phase::Waiting;
  params_ = kSkills[static_cast<std::size_t>(skill_)];
  player_ = periodStart_ = {kStartRow, kStartColumn};
  score_ = 0;
  // Column 0 is provisional: the first frame finds row 0 and phase 0 and draws the real column.
  falling_ = {0, 0};
  grid_ = {};
  fallPhase_ = 0;
  sprite_ = draw_(2) + arcade::kFacingLeft;
  facing_ = sprite_ == arcade::kFacingRight ? kRight : kLeft;
  keys_.releaseAll();
  return {shell::CaptionEffect({})};
}

Effects TozzardGame::start() {
  if (phase_ != Phase::Waiting) return {};
  phase_ = Phase::Running;
  clock_.restart(params_.frameMs);
  return {};
}

Effects TozzardGame::step(int ms) {
  Effects effects;
  clock_.advance(ms, [this] { return playing(); }, [this, &effects] { frame(effects); });
  return effects;
}

void TozzardGame::pause() {
  if (playing()) phase_ = Phase::Paused;
}

void TozzardGame::resume() {
  if (!paused()) return;
  phase_ = Phase::Running;
  clock_.resume();
}

void TozzardGame::keyDown(int key) {
  arcade::SetMoveFlag(keys_, key, true,
                      {player_.column <= 0, player_.column >= kLast, player_.row <= 0, player_.row >= kLast});
}

void TozzardGame::keyUp(int key) { arcade::SetMoveFlag(keys_, key, false, {}); }

void TozzardGame::frame(Effects& effects) {
  if (falling_.row == 0 && fallPhase_ == 0) falling_.column = draw_(kCells);
  at(falling_) = kSquare;  // the cells it leaves keep theirs: the trail
  // Remembers where the player stood when the square began its stay in this row, for the catch
  // test below.
  if (fallPhase_ == 0) periodStart_ = player_;
  movePlayer();
  collect(effects);
  fallPhase_ = (fallPhase_ + 1) % params_.framesPerRow;
  // The second test catches a square that came down on the player even if the player walks off in
  // that same frame: with both at row 5, column 10, a move to column 11 still counts.
  if (player_ == falling_ || periodStart_ == falling_) {
    fallPhase_ = 0;
    at(falling_) = draw_(2) == 0 ? kFlower : kPresent;
    effects.push_back(shell::SoundEffect(shell::SND_KLOP));
    ++score_;
    // One row above the grid, so that the fall below brings the next square in at the top,
    // where it takes a new column.
    falling_.row = -1;
  }
  // At three frames a row the phase runs 0, 1, 2 and wraps, so the square drops on the third
  // frame. A catch sets the phase to 0 and drops at once, from row -1 to row 0.
  if (fallPhase_ == 0) ++falling_.row;
  // The row is now 21, outside the grid, so no frame may run before the next reset: at(falling_)
  // would index past the array.
  if (falling_.row > kLast) {
    phase_ = Phase::Over;
    effects.push_back(shell::CaptionEffect(GameOverText(score_)));
    effects.push_back(shell::SoundEffect(shell::SND_BOMB));
  }
}

void TozzardGame::movePlayer() {
  int dc = keys_.horizontal.direction();
  int dr = keys_.vertical.direction();
  if ((dc < 0 && player_.column <= 0) || (dc > 0 && player_.column >= kLast)) dc = 0;
  if ((dr < 0 && player_.row <= 0) || (dr > 0 && player_.row >= kLast)) dr = 0;
  // Done after the edge checks, so that a player holding up in the top row can still walk
  // sideways.
  if (dr != 0) dc = 0;  // no diagonal moves
  player_.row += dr;
  player_.column += dc;
  facing_ = FacingOf(dr, dc, facing_);
  const int entered = at(player_);
  if (entered != kFlower && entered != kPresent) return;
  // When the player stands still on an item just caught, this is its own cell. A flower there is
  // no valid target for a push, and the step back below is by zero, so nothing changes.
  const Cell beyond{player_.row + dr, player_.column + dc};
  const bool pushed = OnGrid(beyond) && entered == kFlower &&
                      (at(beyond) == kEmpty || at(beyond) == kSquare || at(beyond) == kPresent);
  if (pushed) {
    at(beyond) = at(beyond) == kPresent ? kBag : kFlower;
    at(player_) = kEmpty;
  } else {
    player_.row -= dr;
    player_.column -= dc;
  }
}

void TozzardGame::collect(Effects& effects) {
  if (at(player_) == kBag) {
    at(player_) = kEmpty;
    effects.push_back(shell::SoundEffect(shell::SND_TRUMPET));
    ++score_;
  } else if (at(player_) == kSquare) {
    at(player_) = kEmpty;
  }
  if (at(periodStart_) == kSquare) at(periodStart_) = kEmpty;
  // Facing up or down leaves the sprite as it was.
  if (facing_ == kRight) sprite_ = arcade::kFacingRight;
  if (facing_ == kLeft) sprite_ = arcade::kFacingLeft;
}

}  // namespace tozzard
