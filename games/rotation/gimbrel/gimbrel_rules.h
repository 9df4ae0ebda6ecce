#pragma once
// Gimbrel: ten round pieces in rows of 3, 4 and 3 under two overlapping wheels of six places,
// each wheel's centre hole one of the other wheel's places. Four arrows turn the left or the
// right wheel one place either way. "3 colors" asks for red on top and green at the bottom,
// "10 digits" for the digits in reading order. "Continue" shuffles the places; the two wheels
// make every arrangement, so every shuffle can be solved.
#include <array>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace gimbrel {

using shell::Effects;

inline constexpr int kPlaces = 10;
inline constexpr int kTurns = 4;

// Codes 0 to 9 are the digit discs (code k shows k + 1, code 9 shows 0), then the colours.
enum Code { kRed = 10, kYellow = 11, kGreen = 12 };
enum Variant { kThreeColours = 0, kTenDigits = 1 };
using Pieces = std::array<int, kPlaces>;

// Each wheel clockwise on the screen.
inline constexpr std::array<int, 6> kLeftWheel{0, 1, 5, 8, 7, 3};
inline constexpr std::array<int, 6> kRightWheel{1, 2, 6, 9, 8, 4};

// Turn 0 the left wheel counterclockwise, 1 clockwise; 2 the right wheel counterclockwise,
// 3 clockwise (the arrows' indices).
void TurnWheel(Pieces& pieces, int turn);
Pieces StartPosition(int variant);
bool IsSolved(const Pieces& pieces, int variant);

class GimbrelGame {
 public:
  explicit GimbrelGame(shell::RandomSource& random = shell::SharedRandom());

  Effects newGame();        // the variant's start position and "Continue"
  Effects pressContinue();  // shuffles and plays; the shuffle itself is not tested
  Effects chooseVariant(int variant);
  // A click on an arrow: ignored before "Continue" and after a win.
  Effects turn(int arrow);

  const Pieces& slotPiece() const { return slotPiece_; }
  int variant() const { return gameVariant_; }
  bool idle() const { return idleFlag_; }
  bool continueShown() const { return continueShown_; }
  void setPieces(const Pieces& pieces) { slotPiece_ = pieces; }

 private:
  shell::RandomSource* random_;
  Pieces slotPiece_ = StartPosition(kThreeColours);
  int gameVariant_ = kThreeColours;
  bool idleFlag_ = true;
  bool continueShown_ = true;
};

}  // namespace gimbrel
