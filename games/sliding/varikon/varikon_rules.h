#pragma once
// Varikon: a 2 x 2 x 2 or 3 x 3 x 3 cube of small cubes with one place empty. Each small cube
// carries the number of its home place (its label) and shows white spots on the faces that
// are outside there, blue on the others; the player slides cubes into the empty place in
// straight lines (two at once in the third variant) until every cube is home, and may turn
// the whole cube a quarter turn about the vertical axis. The cube is seen twice in isometric
// view: from above the front corner on the left, from below the opposite corner on the right.
#include <array>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace varikon {

using shell::Effects;

enum Variant { kTwoByTwo = 0, kOneMoving = 1, kTwoMoving = 2 };
inline constexpr int kMostPlaces = 27;
inline constexpr int kCubePictures = 16;  // 0 to 7 seen from above, 8 to 15 from below
inline constexpr int kSpriteWidth = 46;
inline constexpr int kSpriteHeight = 50;

// One cube picture on the window: its top-left corner and picture number.
struct Sprite {
  int x, y, picture;
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

class VarikonGame {
 public:
  explicit VarikonGame(shell::RandomSource& random = shell::SharedRandom());

  int gameVariant() const { return gameVariant_; }
  int side() const { return lastCoord_ + 1; }
  int lastPlace() const { return lastPlace_; }
  int cubeAt(int place) const { return cubeAt_[static_cast<std::size_t>(place)]; }
  int hole() const { return hole_; }
  int gameState() const { return gameState_; }
  int moves() const { return moves_; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return optionsEnabled_; }
  bool IsSolved() const;

  Effects newGame();
  Effects pressContinue();  // the deal
  Effects retry();          // "Retry the same Game"
  Effects setVariant(int variant);
  Effects rotate(int direction);  // 0 left, 1 right
  Effects click(int x, int y);    // a press on the window, in pixels

  // The place under a pixel of the window (outer places only); -1 for none.
  int PickPlace(int x, int y) const;
  // Every cube picture in the order it is painted, the nearer cubes of each view last.
  std::vector<Sprite> sprites() const;

  // The turn tables: where a quarter turn to the left (0) or right (1) sends a place.
  int TurnTable(int table, int place) const;
  // Lays out cubes by hand (labels by place, the hole at hole) and plays them.
  void setCubes(const std::vector<int>& labels, int hole);

 private:
  struct Coord {
    int layer, row, column;
  };
  Coord CoordOf(int place) const;
  int PlaceOf(Coord c) const { return side() * side() * c.layer + side() * c.row + c.column; }
  void SetupVariant();
  void ShuffleCube();
  Effects SlideOne(int place);
  Effects SlideTwo(int middle, int far);
  Effects MoveAlongAxis(int axis);  // the two-cube move along column (0), row (1) or layer (2)
  Effects AfterMove();
  Effects LayoutAndDraw();
  int lineValue(int axis, int place) const;

  shell::RandomSource* random_;
  int gameVariant_ = kOneMoving;
  int lastPlace_ = 26;
  int lastCoord_ = 2;
  std::array<int, kMostPlaces> cubeAt_{};
  std::array<int, kMostPlaces> startCubes_{};
  int hole_ = 0;
  int gameState_ = 0;  // 0 idle, 1 playing
  int moves_ = 0;
  bool continueShown_ = true;
  bool optionsEnabled_ = true;
  int leftX_ = 55, rightX_ = 205, topY_ = 55;
};

}  // namespace varikon
