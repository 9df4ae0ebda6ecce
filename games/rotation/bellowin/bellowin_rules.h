#pragma once
// Bellowin: 19 coloured pieces laid as a hexagon (rows of 3, 4, 5, 4, 3). Each of the seven
// inner pieces is the centre of a ring of six; a turn moves the ring's colours one place, the
// left button counterclockwise, the right button clockwise, any other button not at all. The
// board is solved when it shows the goal pattern, which level L draws from L + 1 colours. The
// board is mixed from the goal by the player's own turns, so it can always be solved.
#include <array>
#include <cstdint>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace bellowin {

using shell::Effects;

inline constexpr int kCells = 19;
inline constexpr int kLevels = 8;
inline constexpr int kDefaultLevel = 2;
inline constexpr int kRingSize = 6;
inline constexpr std::array<int, 7> kCentres{4, 5, 8, 9, 10, 13, 14};

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// The game's own effect: the ring of the pending turn is animated before the turn lands.
inline constexpr int kAnimateTurn = 1;

struct Place {
  std::int16_t column;  // 1..9
  std::int16_t row;     // 1..5
};
inline constexpr std::array<Place, kCells> cellPlace{{{3, 1}, {5, 1}, {7, 1},
                                                      {2, 2}, {4, 2}, {6, 2}, {8, 2},
                                                      {1, 3}, {3, 3}, {5, 3}, {7, 3}, {9, 3},
                                                      {2, 4}, {4, 4}, {6, 4}, {8, 4},
                                                      {3, 5}, {5, 5}, {7, 5}}};

// Colour codes 1..9 per cell.
using Colours = std::array<std::int16_t, kCells>;

// The six neighbours of a centre clockwise from the upper left; empty for any other cell.
const std::array<int, kRingSize>* RingOf(int centre);
// Moves the ring's colours one place; a button other than left or right leaves them.
void RotateRing(Colours& colours, int button, int centre);
// Whether every cell has one colour, which no turn can change.
bool OneColour(const Colours& colours);

class BellowinGame {
 public:
  explicit BellowinGame(shell::RandomSource& random = shell::SharedRandom());

  // "Level n": a fresh pattern of n + 1 colours, mixed at once; the caption status cleared.
  Effects chooseLevel(int level);
  Effects newGame() { return chooseLevel(level_); }

  // A click on a centre (0 for none): refused while solved or a turn is pending; else the
  // click sound and the animation, and the turn lands in finishTurn.
  Effects turn(int button, int centre);
  // Lands the pending turn and tests for the win.
  Effects finishTurn();

  struct PendingTurn {
    int button = 0;
    int centre = 0;
  };
  const PendingTurn& pending() const { return pending_; }
  bool turning() const { return pending_.centre != 0; }

  int level() const { return level_; }
  const Colours& boardColor() const { return boardColor_; }
  const Colours& goalColor() const { return goalColor_; }
  bool solved() const { return solvedFlag_; }

  // A given pattern, mixed as a new game's is; a board laid by hand against the goal.
  void setPattern(const Colours& pattern);
  void setBoard(const Colours& board) { boardColor_ = board; }

 private:
  void NewPattern(int level);
  void MixBoard();
  void turnRandomly(int count);

  shell::RandomSource* random_;
  int level_ = kDefaultLevel;
  Colours boardColor_{};
  Colours goalColor_{};
  bool solvedFlag_ = false;
  PendingTurn pending_;
};

}  // namespace bellowin
