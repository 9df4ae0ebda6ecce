/*
 * Runs a sliding puzzle in three dimensions, with two-by-two-by-two and three-by-three-by-three
 * cubes and one hole. cubeAt_ gives the label at each place and a label equals its home place;
 * hole_ follows the empty place and must change together with cubeAt_. A game starts in solved
 * order with gameState_ 0, pressContinue shuffles it and sets the state to 1, and only then do
 * clicks and turns act. Moves end in LayoutAndDraw, which tests for the solution, while sprites
 * and PickPlace translate between places and pixels for two opposite views.
 */
#include "games/sliding/varikon/varikon_rules.h"

#include <cmath>
#include <numeric>
#include <string>

namespace varikon {
namespace {

// Int of a whole-number quotient, rounding down.
int Div(int a, int b) { return static_cast<int>(std::floor(static_cast<double>(a) / b)); }

// The places the deal mixes; the hole stays at place 0.
const std::vector<int>& MixedPlaces(int variant) {
  static const std::vector<int> two = {1, 2, 3, 4, 5, 6, 7};
  static const std::vector<int> one = [] {
    std::vector<int> places;
    // Place 13 is the centre of the big cube, which the deal leaves at home.
    for (int p = 1; p <= 26; ++p)
      if (p != 13) places.push_back(p);
    return places;
  }();
  // The places on the cube's edges, without the hole's corner at 0. The missing numbers 4, 10, 12,
  // 13, 14, 16 and 22 are the face centres and the middle, which lie on no edge line.
  static const std::vector<int> edges = {1, 2, 3, 5, 6, 7, 8, 9, 11, 15, 17, 18, 19, 20, 21, 23, 24, 25, 26};
  return variant == kTwoByTwo ? two : (variant == kOneMoving ? one : edges);
}

// Whether a coordinate lies on the outer layer of its axis, for the two-cube edge lines.
bool Outer(int v) { return v == 0 || v == 2; }

}  // namespace

VarikonGame::VarikonGame(shell::RandomSource& random) : random_(&random) {
  SetupVariant();
  std::iota(cubeAt_.begin(), cubeAt_.end(), 0);
  startCubes_ = cubeAt_;
}

VarikonGame::Coord VarikonGame::CoordOf(int place) const {
  const int s = side();
  // The order is layer, row, column. With side 3, place 14 is layer 1, row 1, column 2.
  return {place / (s * s), (place / s) % s, place % s};
}

bool VarikonGame::IsSolved() const {
  for (int p = 0; p <= lastPlace_; ++p)
    if (cubeAt(p) != p) return false;
  return true;
}

void VarikonGame::SetupVariant() {
  gameState_ = 0;
  moves_ = 0;
  if (gameVariant_ == kTwoByTwo) {
    lastPlace_ = 7;
    lastCoord_ = 1;
    leftX_ = 77, rightX_ = 187, topY_ = 55;
  } else {
    lastPlace_ = 26;
    lastCoord_ = 2;
    leftX_ = 55, rightX_ = 205, topY_ = 55;
  }
}

int VarikonGame::TurnTable(int table, int place) const {
  const Coord c = CoordOf(place);
  const int k = lastCoord_;
  // A quarter turn within each layer; the two tables undo each other. In the small cube, table 0
  // takes place 0 to 1, 1 to 3, 3 to 2 and 2 back to 0.
  return table == 0 ? PlaceOf({c.layer, c.column, k - c.row}) : PlaceOf({c.layer, k - c.column, c.row});
}

int VarikonGame::lineValue(int axis, int place) const {
  const Coord c = CoordOf(place);
  if (gameVariant_ == kOneMoving) {
    // The tens name the line and the units the position along it, 0 to 2. Places 13 and 14 give 51
    // and 52 on axis 0. Values on different lines are at least 8 apart, so a difference of 1
    // always means neighbours.
    if (axis == 0) return 10 * (3 * c.layer + c.row + 1) + c.column;
    if (axis == 1) return 10 * (3 * c.layer + c.column + 1) + c.row;
    return 10 * (3 * c.row + c.column + 1) + c.layer;
  }
  // The four edge lines along each axis, numbered 1 to 4; 0 off them.
  const int a = axis == 0 ? c.row : c.column;
  const int b = axis == 2 ? c.row : c.layer;
  if (!Outer(a) || !Outer(b)) return 0;
  // For place 20 (layer 2, row 0, column 2) axis 0 gives 1 + 0 + 2 = 3, the same as for places 18
  // and 19 on that edge.
  return 1 + (a == 2) + 2 * (b == 2);
}

Effects VarikonGame::newGame() {
  optionsEnabled_ = true;
  SetupVariant();
  std::iota(cubeAt_.begin(), cubeAt_.end(), 0);
  hole_ = 0;
  gameState_ = 0;
  continueShown_ = true;
  Effects effects{shell::CaptionEffect("")};
  const Effects drawn = LayoutAndDraw();
  effects.insert(effects.end(), drawn.begin(), drawn.end());
  return effects;
}

Effects VarikonGame::pressContinue() {
  if (!continueShown_) return {};
  continueShown_ = false;
  optionsEnabled_ = false;
  ShuffleCube();
  return LayoutAndDraw();
}

void VarikonGame::ShuffleCube() {
  std::iota(cubeAt_.begin(), cubeAt_.end(), 0);
  const std::vector<int>& mixed = MixedPlaces(gameVariant_);
  const auto at = [&](int i) -> int& { return cubeAt_[static_cast<std::size_t>(mixed[static_cast<std::size_t>(i)])]; };
  // Every exchange comes with one of the first two mixed places, so the arrangement stays even.
  for (int i = static_cast<int>(mixed.size()) - 1; i >= 2; --i) {
    const int j = static_cast<int>(std::floor((i + 1) * random_->rnd()));
    // An exchange with itself changes nothing, so the balancing exchange must be left out too.
    if (j == i) continue;
    std::swap(at(i), at(j));
    std::swap(at(0), at(1));
  }
  hole_ = 0;
  startCubes_ = cubeAt_;
  gameState_ = 1;
}

Effects VarikonGame::retry() {
  // Before the shuffle there is no dealt position to go back to.
  if (continueShown_) return {};
  moves_ = 0;
  cubeAt_ = startCubes_;
  hole_ = 0;
  gameState_ = 1;
  Effects effects = LayoutAndDraw();
  effects.push_back(shell::CaptionEffect(""));
  return effects;
}

Effects VarikonGame::setVariant(int variant) {
  if (variant < kTwoByTwo || variant > kTwoMoving) return {};
  // The variant is stored first because newGame takes its sizes from it.
  gameVariant_ = variant;
  return newGame();
}

Effects VarikonGame::rotate(int direction) {
  if (gameState_ == 0 || continueShown_) return {};
  const int table = direction == 0 ? 0 : 1;
  // Labels are turned as well as places, so homes rotate with the cube: a cube at home stays at
  // home, and a turn neither solves nor spoils the puzzle. A second array is needed because
  // writing in place would overwrite labels still to be read.
  std::array<int, kMostPlaces> turned{};
  for (int q = 0; q <= lastPlace_; ++q)
    turned[static_cast<std::size_t>(TurnTable(table, q))] = TurnTable(table, cubeAt(q));
  cubeAt_ = turned;
  hole_ = TurnTable(table, hole_);
  return LayoutAndDraw();
}

Effects VarikonGame::click(int x, int y) {
  if (gameState_ == 0 || continueShown_) return {};
  const int p = PickPlace(x, y);
  if (p < 0 || p == hole_) return {};
  if (gameVariant_ == kTwoByTwo) {
    // Neighbours differ in exactly one bit of the place number: column, row or layer.
    for (int bit : {1, 2, 4})
      if (hole_ == (p ^ bit)) return SlideOne(p);
    return {};
  }
  if (gameVariant_ == kOneMoving) {
    for (int axis = 0; axis < 3; ++axis)
      if (std::abs(lineValue(axis, hole_) - lineValue(axis, p)) == 1) return SlideOne(p);
    return {};
  }
  // Any place on the hole's edge will do, middle or far, and both move the same two cubes. The
  // test for 0 keeps places off the edges from matching one another.
  for (int axis = 0; axis < 3; ++axis)
    if (lineValue(axis, p) != 0 && lineValue(axis, p) == lineValue(axis, hole_)) return MoveAlongAxis(axis);
  return {};
}

Effects VarikonGame::MoveAlongAxis(int axis) {
  // Works on a copy of the hole's coordinates, changing only the one along the axis. With the hole
  // at 0 and axis 0, the middle is place 1 and the far corner place 2.
  Coord corner = CoordOf(hole_);
  if (!Outer(corner.layer) || !Outer(corner.row) || !Outer(corner.column)) return {};
  int* coordinate = axis == 0 ? &corner.column : (axis == 1 ? &corner.row : &corner.layer);
  const int value = *coordinate;
  *coordinate = 1;
  const int middle = PlaceOf(corner);
  *coordinate = 2 - value;
  return SlideTwo(middle, PlaceOf(corner));
}

Effects VarikonGame::SlideOne(int place) {
  std::swap(cubeAt_[static_cast<std::size_t>(hole_)], cubeAt_[static_cast<std::size_t>(place)]);
  hole_ = place;
  return AfterMove();
}

Effects VarikonGame::SlideTwo(int middle, int far) {
  // The hole's own label travels with it, so IsSolved also requires the hole to be back home. The
  // order below reads each label before its place is overwritten.
  const int holeLabel = cubeAt(hole_);
  cubeAt_[static_cast<std::size_t>(hole_)] = cubeAt(middle);
  cubeAt_[static_cast<std::size_t>(middle)] = cubeAt(far);
  cubeAt_[static_cast<std::size_t>(far)] = holeLabel;
  hole_ = far;
  return AfterMove();
}

Effects VarikonGame::AfterMove() {
  // Counted before the solution test so that the caption includes the last move. If that move
  // solves the puzzle, gameState_ drops to 0 and the click sound gives way to the ovation.
  ++moves_;
  Effects effects = LayoutAndDraw();
  if (gameState_ == 1) effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  return effects;
}

Effects VarikonGame::LayoutAndDraw() {
  if (gameState_ != 1 || !IsSolved()) return {};
  gameState_ = 0;
  return {shell::CaptionEffect("M " + std::to_string(moves_) + " :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

std::vector<Sprite> VarikonGame::sprites() const {
  const int n = lastPlace_, k = lastCoord_;
  // A cube's pictures follow its home: white spots on the faces that are outside there.
  const auto leftPicture = [&](int label) {
    const Coord c = CoordOf(label);
    return (c.column != 0) + 2 * (c.row != 0) + 4 * (c.layer != 0);
  };
  const auto rightPicture = [&](int label) {
    const Coord c = CoordOf(label);
    return 8 + (c.column != k) + 2 * (c.row != k) + 4 * (c.layer != k);
  };
  const auto y = [&](Coord c) { return topY_ + 27 * c.layer - 11 * (c.row + c.column); };
  std::vector<Sprite> painted;
  // One loop paints both views from back to front: the left one from the last place down to 0, the
  // right one from 0 up, so nearer cubes cover those behind. In the small cube place 5 (layer 1,
  // row 0, column 1) lands at (99, 71) on the left.
  for (int i = 0; i <= n; ++i) {
    if (n - i != hole_) {
      const Coord c = CoordOf(n - i);
      painted.push_back({leftX_ + 22 * (c.column - c.row), y(c), leftPicture(cubeAt(n - i))});
    }
    if (i != hole_) {
      const Coord c = CoordOf(i);
      painted.push_back({rightX_ + 22 * (c.row - c.column), y(c), rightPicture(cubeAt(i))});
    }
  }
  return painted;
}

int VarikonGame::PickPlace(int x, int y) const {
  const int s = side(), k = lastCoord_;
  // The left view: (0, 0) is the front corner of the top face.
  int u = x - (leftX_ + 22), v = y - (topY_ + 22);
  // Each test covers one visible face and turns slanted pixel distances into two coordinates, the
  // third being fixed by the face. In the small cube a click at (90, 100) has u = -9 and v = 23;
  // 55 / 54 gives layer 1 and 9 / 22 row 0, hence place 4.
  if (-22 * s < u && u <= 0 && 0 <= 2 * v - u && 2 * v - u < 54 * s)
    return PlaceOf({Div(2 * v - u, 54), Div(-u, 22), 0});
  // Where a range excludes 0 and includes its upper end, 1 is subtracted before dividing: with
  // side 2, u = 44 gives 43 / 22 = 1 and not 2.
  if (0 < u && u <= 22 * s && 0 < u + 2 * v && u + 2 * v <= 54 * s)
    return PlaceOf({Div(u + 2 * v - 1, 54), 0, Div(u - 1, 22)});
  if (0 < u - 2 * v && u - 2 * v <= 44 * s && -44 * s < u + 2 * v && u + 2 * v <= 0)
    return PlaceOf({0, Div(-u - 2 * v, 44), Div(u - 2 * v - 1, 44)});
  // The right view: (0, 0) is the near corner of the bottom face.
  u = x - (rightX_ + 22);
  // The last cube is drawn at topY_ + 27k - 22k, which is where the 5 * k comes from. This view
  // shows the opposite faces, so coordinates are counted back from k.
  v = y - (topY_ + 27 + 5 * k);
  if (-22 * s < u && u <= 0 && -54 * s < u + 2 * v && u + 2 * v <= 0)
    return PlaceOf({k - Div(-u - 2 * v, 54), k - Div(-u, 22), k});
  if (0 < u && u <= 22 * s && 0 < u - 2 * v && u - 2 * v <= 54 * s)
    return PlaceOf({k - Div(u - 2 * v - 1, 54), k, k - Div(u - 1, 22)});
  if (0 <= 2 * v - u && 2 * v - u < 44 * s && 0 < u + 2 * v && u + 2 * v <= 44 * s)
    return PlaceOf({k, k - Div(2 * v - u, 44), k - Div(u + 2 * v - 1, 44)});
  return -1;
}

void VarikonGame::setCubes(const std::vector<int>& labels, int hole) {
  std::iota(cubeAt_.begin(), cubeAt_.end(), 0);
  // Surplus labels are ignored and places without one keep their home label. The game is left as
  // if the shuffle had just been done, with no solution test until the next move.
  for (std::size_t p = 0; p < labels.size() && p < cubeAt_.size(); ++p) cubeAt_[p] = labels[p];
  hole_ = hole;
  startCubes_ = cubeAt_;
  continueShown_ = false;
  optionsEnabled_ = false;
  gameState_ = 1;
  moves_ = 0;
}

}  // namespace varikon
