#pragma once
// A game of Tangram as the window plays it: the four pieces where they stand, the selected one,
// the level and which levels this load has solved, and the mouse's press, drag and release.
// A left press grabs a piece, a right press mirrors it; a left drag that began on empty space
// turns the selected piece about its reference point in whole steps. The pieces keep their
// places from level to level.
#include <array>
#include <string>
#include <vector>

#include "games/logic/tangram/tangram_rules.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace tangram {

enum class Button { Left, Right };

inline constexpr int kStepDegrees = 5, kShiftStepDegrees = 45;

// Whether the middle of pixel p lies inside the polygon, filled by the winding rule.
bool InsidePolygon(const std::vector<Point>& polygon, Point p);

class TangramGame {
 public:
  // The pointer is held inside width x height, the part of the play area the player sees.
  explicit TangramGame(int width = kPlayWidth, int height = kPlayHeight,
                       shell::RandomSource& random = shell::SharedRandom());

  // The window's load: a random level.
  shell::Effects load() { return loadLevel(random_->below(kLevelCount)); }
  shell::Effects loadLevel(int level);  // 0 to 39
  shell::Effects nextLevel() { return loadLevel((level_ + 1) % kLevelCount); }
  shell::Effects randomLevel() { return loadLevel(random_->below(kLevelCount)); }

  shell::Effects press(Button button, Point at);
  // The pointer moved with the left button held, Shift held or not.
  void move(Point to, bool shift);
  shell::Effects release(Button button, Point at);

  int level() const { return level_; }
  const std::array<Piece, kPieceCount>& pieces() const { return pieces_; }
  const Outlines& outlines() const { return outlines_; }
  int selected() const { return selected_; }  // -1 when none
  bool held() const { return held_; }
  bool solved(int level) const { return solved_[level]; }
  const std::vector<std::string>& signatures(int level) const { return signatures_[level]; }
  // The first piece whose outline holds the point, in the order they are tested; -1 for none.
  int PieceAt(Point p) const;
  // The pointer's angle from a piece: 0 below it, growing as the pointer goes round through
  // its right, above and left.
  static float PointerAngle(const Piece& piece, Point pointer);

 private:
  Point clamped(Point p) const;
  void redrawOutlines() { outlines_ = ScreenOutlines(pieces_); }
  bool accepted(const Outlines& outlines) const;

  shell::RandomSource* random_;
  int width_, height_;
  std::array<Piece, kPieceCount> pieces_;
  // Where the player let each piece go, before the snap moved it: the shape as it was laid.
  struct Spot {
    float x, y;
  };
  std::array<Spot, kPieceCount> laid_;
  Outlines outlines_;
  std::array<std::vector<std::string>, kLevelCount> signatures_;
  std::array<bool, kLevelCount> solved_{};
  int level_ = 0;

  int selected_ = -1;
  bool grabbed_ = false;  // the selected piece follows the pointer
  bool hit_ = false;      // the last press hit a piece
  bool held_ = false;
  Button heldButton_ = Button::Left;
  Point pressedAt_;
  float pressedAngle_ = 0;
  struct Saved {
    float x, y, rotation;
  };
  std::array<Saved, kPieceCount> saved_{};
};

}  // namespace tangram
