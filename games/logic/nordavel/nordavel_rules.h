#pragma once
// Nordavel: a square cut into eight connected pieces, each scrambled (shifted and turned) in its
// own frame around an empty centre frame; the player selects a frame, shifts and turns its piece
// and moves it into the centre until the square is whole again.
// Two cuts share the model: Cells cuts the 36 cells of a 6 x 6 square; Sticks cuts the 84 unit
// edges of that square's lattice, laid out in 13 x 13 frames where the positions with r + c odd
// are the sticks (r odd a vertical stick, r even a horizontal one), so a lattice step is two
// positions.
#include <array>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace nordavel {

using shell::Effects;

enum class Cut { Cells, Sticks };

inline constexpr int kPieces = 8;
inline constexpr int kSlotSide = 3;
inline constexpr int kCentre = 1;  // the centre slot's row and column
inline constexpr int kMaxSide = 13;
inline constexpr int kStickLimit = 10;  // of each direction, in one piece of sticks
inline constexpr int kGrowthPasses = 1000;
inline constexpr int kCutAttempts = 1000;

// The arrows' order, as the window numbers them.
enum class Shift { Left, Right, Down, Up };

struct Slot {
  int row = kCentre;
  int column = kCentre;
  bool centre() const { return row == kCentre && column == kCentre; }
  friend bool operator==(const Slot&, const Slot&) = default;
};

// A frame's positions, row first; 0 is empty, else a piece number 1 to 8.
class Frame {
 public:
  explicit Frame(int side = 6) : side_(side), at_(side * side, 0) {}
  int side() const { return side_; }
  int& at(int r, int c) { return at_[r * side_ + c]; }
  int at(int r, int c) const { return at_[r * side_ + c]; }
  bool empty() const;
  void clear();
  bool shift(Shift way, int step);
  void turn(bool clockwise);
  friend bool operator==(const Frame&, const Frame&) = default;

 private:
  int side_;
  std::vector<int> at_;
};

// One step of a deal's scramble, kept so that a deal can be proved solvable.
struct ScrambleStep {
  Slot slot;
  enum class Op { Shift, TurnClockwise, TurnCounterClockwise } op;
  Shift way = Shift::Left;
};

struct StickCounts {
  int vertical = 0, horizontal = 0;
};
// The sticks of one direction that piece k has in a frame of the stick cut.
StickCounts CountSticks(const Frame& frame, int piece);

// The stick cut dealt when every one of the deal's attempts grew a piece over the limit.
Frame FallbackStickCut();

class NordavelGame {
 public:
  explicit NordavelGame(Cut cut, shell::RandomSource& random = shell::SharedRandom());

  // "New Game": the caption status cleared and a new deal.
  Effects newGame();
  // "Solution": every piece shown in place in the centre, and the puzzle locked.
  Effects showSolution();
  // "Skill easy" of the stick cut: every piece shown in the slot of its corner or arm of the
  // square; toggling it deals anew.
  Effects setEasySkill(bool easy);
  bool easySkill() const { return easy_; }

  Effects selectSlot(Slot slot);
  Effects shift(Shift way);
  // The turn pictures; with control held the left one puts the selected piece into the centre
  // and the right one takes it out.
  Effects turn(bool clockwise);
  Effects putIntoCentre();
  Effects takeOutOfCentre();

  Cut cut() const { return cut_; }
  int side() const { return side_; }
  const Frame& solution() const { return solution_; }
  const Frame& shape(Slot slot) const { return shapes_[Index(slot)]; }
  // The piece that belongs to a slot: negative while it lies in its own frame, positive while in
  // the centre; 0 for the centre itself.
  int entry(Slot slot) const { return table_[Index(slot)]; }
  Slot selected() const { return selected_; }
  bool locked() const { return locked_; }
  const std::vector<ScrambleStep>& scramble() const { return scramble_; }

 private:
  static int Index(Slot s) { return s.row * kSlotSide + s.column; }
  int step() const { return cut_ == Cut::Cells ? 1 : 2; }
  void generate();
  void seatCells();
  void seatSticks();
  void grow(const int (&steps)[4][2], int places);
  bool growSticks();
  void runScramble();
  int slotIndexDraw();
  Slot slotDraw();
  int pick(int n);
  bool put();
  bool take();
  Effects moved(bool done);

  Cut cut_;
  int side_;
  shell::RandomSource& random_;
  bool easy_ = false;
  Frame solution_;
  std::array<Frame, kSlotSide * kSlotSide> shapes_;
  std::array<int, kSlotSide * kSlotSide> table_{};
  Slot selected_;
  bool locked_ = false;
  std::vector<ScrambleStep> scramble_;
};

}  // namespace nordavel
