#pragma once
// Dravolin: four circles in a 2 x 2 square, each of four lens parts (top, left, bottom, right);
// neighbouring circles share the part between them, so twelve parts, three of each colour.
// A click turns one circle a quarter, left button counterclockwise, right clockwise. Two
// arrangements gather every colour in its circle, and either wins. The quarter turns make every
// arrangement, so every deal can be solved.
#include <array>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace dravolin {

using shell::Effects;

inline constexpr int kParts = 12;
inline constexpr int kCircles = 4;
inline constexpr int kCircleRadius = 44;

enum Colour { kBlue = 0, kRed = 1, kGreen = 2, kYellow = 3 };
using Parts = std::array<int, kParts>;

// Circle 0 top left, 1 top right, 2 bottom right, 3 bottom left; each's parts clockwise.
inline constexpr std::array<std::array<int, 4>, kCircles> kCircleParts{
    {{0, 1, 2, 3}, {3, 4, 5, 6}, {6, 7, 8, 9}, {9, 10, 11, 0}}};
struct Centre {
  double x, y;
};
inline constexpr std::array<Centre, kCircles> kCircleCentre{{{66.5, 52.5}, {129.5, 52.5}, {129.5, 115.5}, {66.5, 115.5}}};
inline constexpr Centre kBoardCentre{98, 84};

inline constexpr Parts goalOne{0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
inline constexpr Parts goalTwo{3, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3};

// Turn 2k turns circle k counterclockwise, 2k + 1 clockwise.
void TurnCircle(Parts& parts, int turn);
// The turn a click at the board point makes with that button (1 left, 2 right); -1 for none.
int CircleAt(double x, double y, int button);
// 1 or 2 for the goal the parts show, 0 for neither.
int WhichGoal(const Parts& parts);

class DravolinGame {
 public:
  explicit DravolinGame(shell::RandomSource& random = shell::SharedRandom());

  // The other goal than the board shows (a random one when it shows neither) and "Continue".
  Effects newGame();
  Effects pressContinue();  // deals the parts at random; a deal that is a goal wins at once
  Effects click(double x, double y, int button);

  const Parts& partColor() const { return partColor_; }
  bool inPlay() const { return inPlay_; }
  bool solved() const { return solvedFlag_; }
  bool continueShown() const { return continueShown_; }
  void setParts(const Parts& parts) { partColor_ = parts; }

 private:
  Effects winTest();

  shell::RandomSource* random_;
  Parts partColor_ = goalOne;
  bool inPlay_ = false;
  bool solvedFlag_ = false;
  bool continueShown_ = true;
};

}  // namespace dravolin
