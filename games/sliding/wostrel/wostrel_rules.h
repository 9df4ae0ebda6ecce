#pragma once
// Wostrel: numbered balls on a track of places, one of them empty. A click on a ball moves the
// empty place towards it along the track, so that every ball between them shifts one place.
// "8 balls": a ring of eight places around a centre joined only to the places above and below
// it. "9 balls": a ring of nine places open at the bottom, two centre places in a channel from
// the top of the ring down to the gap, nine numbered balls and a white one.
#include <array>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace wostrel {

using shell::Effects;

enum Variant { kEightBalls = 0, kNineBalls = 1 };

inline constexpr int kEmpty = 0;
inline constexpr int kWhiteBall = 10;
inline constexpr int kMostPlaces = 11;
inline constexpr int kNoStep = -1;
inline constexpr int kNoPlace = -1;

int PlaceCount(Variant variant);  // 9 or 11
// The next place the empty place h steps to on its way to t; kNoStep where the track gives
// none (or h is t).
int NextPlace(Variant variant, int h, int t);

// The place the "8 balls" board shows in each cell of its 3 x 3 grid, in reading order.
inline constexpr std::array<int, 9> gridPlace{1, 2, 3, 8, 0, 4, 7, 6, 5};
// The top-left corners of the 45 x 45 balls on the "9 balls" board.
inline constexpr std::array<int, kMostPlaces> placeX{105, 68, 28, 24, 57, 105, 153, 187, 183, 140, 105};
inline constexpr std::array<int, kMostPlaces> placeY{119, 160, 123, 75, 34, 20, 34, 75, 123, 160, 70};
inline constexpr int kBallSide = 45;

// What a press on a board hits: the grid cell of the "8 balls" board, the place of the
// "9 balls" board; kNoPlace for neither.
int EightCellAt(int x, int y);
int NinePlaceAt(int x, int y);

using Places = std::array<int, kMostPlaces>;

class WostrelGame {
 public:
  explicit WostrelGame(shell::RandomSource& random = shell::SharedRandom());

  Variant variant() const { return variant_; }
  const Places& places() const { return places_; }
  int holePlace() const { return holePlace_; }
  bool playing() const { return playing_; }
  bool solved() const { return solved_; }
  bool continueShown() const { return continueShown_; }
  // Whether the balls stand where the checked variant wants them (IsEightSolved, IsNineSolved).
  bool arranged() const;

  Effects newGame();                // the solved arrangement, Continue shown
  Effects chooseVariant(Variant v);  // then a new game of it
  Effects pressContinue();          // mixes and plays
  Effects clickPlace(int place);    // SlideEight or SlideNine, then the solved test

  // Lays out balls by hand (place by place, 0 the empty one) and plays them, as after a mix.
  void setPlaces(const Places& places);

 private:
  void reset();
  void mixEight();
  void mixNine();
  bool slide(int target);  // whether a ball moved
  Effects show();

  shell::RandomSource* random_;
  Variant variant_ = kEightBalls;
  Places places_{};
  int holePlace_ = 0;
  bool playing_ = false;
  bool solved_ = false;
  bool continueShown_ = true;
};

}  // namespace wostrel
