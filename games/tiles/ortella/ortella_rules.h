#pragma once
// Ortella: 46 pairs of images and 8 arrow cells on a 10 x 10 board framed by 40 arrows. An
// arrow shifts its whole row or column one cell, cyclically; equal images that come to lie
// side by side (left, right, above, below; rows and columns do not wrap) vanish. Every arrow,
// the 40 around the board and the 8 on it, wears: with a limit of L uses it turns black after
// L - 1 and goes after the L-th. All 46 pairs gone wins; a player out of arrows deals anew.
#include <array>
#include <cstdint>

#include "games/tiles/common/shift_board.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace ortella {

using shell::Effects;
using tiles::ShiftDirection;

inline constexpr int kSide = 10;
inline constexpr int kCells = kSide * kSide;
inline constexpr int kImages = 46;      // picture numbers 0..45
inline constexpr int kToWin = 2 * kImages;
// Picture numbers 46..49: arrows on the board shifting their column down, their row left,
// their column up and their row right; 50..53 the same arrows worn black.
inline constexpr std::int16_t kArrowDown = 46, kArrowLeft = 47, kArrowUp = 48, kArrowRight = 49;
inline constexpr std::int16_t kWornStep = 4;
inline constexpr int kPictureKinds = 50;  // 46 images and 4 arrows, two of each on a board
inline constexpr std::int16_t kFree = -1;  // a cell not yet dealt

inline constexpr int kFewestUses = 5, kMostUses = 9, kDefaultUses = 6;
inline constexpr int kPairPauseMs = 1000;  // the vanishing pairs show their marker this long

// Picture numbers per cell, and beside them each cell's wear: for an image 0 present and 1
// matched, for an arrow how often it was used. Shifts move the two together.
using Board = std::array<std::int16_t, kCells>;

constexpr bool IsImage(std::int16_t picture) { return picture >= 0 && picture < kImages; }
constexpr bool IsBoardArrow(std::int16_t picture) { return picture >= kArrowDown && picture <= kArrowRight + kWornStep; }
// The direction a board arrow (worn or not) shifts its line in.
ShiftDirection BoardArrowDirection(std::int16_t picture);

class OrtellaGame {
 public:
  explicit OrtellaGame(shell::RandomSource& random = shell::SharedRandom());

  // "Skill: arrows disappear after": 5..9 uses; the board on show keeps its arrows' wear.
  void setUseLimit(int uses);
  int useLimit() const { return limit_; }

  // A new deal: every picture number 0..49 twice at random places, all wear and arrow
  // counters 0, "Continue" showing, the skill open to change, the caption the title alone.
  Effects newGame();
  // "Continue": pairs that lie together in the deal vanish, counted as matched, not as moves.
  Effects pressContinue();
  // A click on one of the 40 arrows around the board (index: its column or row).
  Effects pressArrow(ShiftDirection side, int index);
  // A click on a cell: a move when it holds an arrow not yet worn out, else nothing.
  Effects pressCell(int cell);

  // After a move the pairs are checked, their marker shown and the pause waited through: the
  // window calls step() stepMs() after the last step ended while busy() holds.
  bool busy() const { return phase_ != Phase::Idle; }
  int stepMs() const { return phase_ == Phase::Pausing ? kPairPauseMs : 0; }
  Effects step();
  void settle();  // runs the move to its end at once

  // Moves are taken between moves only: after "Continue", not while one runs, not once won.
  bool acceptsMoves() const { return !continueShown_ && !busy() && !won_; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return continueShown_; }
  bool won() const { return won_; }
  int matched() const { return matched_; }
  int moves() const { return moves_; }

  const Board& pictures() const { return pictures_; }
  const Board& wear() const { return wear_; }
  // An image cell still on the board, an arrow cell not worn out.
  bool cellShown(int cell) const;
  // Cells matched by the check now running, which show the match marker over their picture.
  bool marked(int cell) const { return marks_[cell]; }
  // The uses of an arrow around the board; it shows worn from L - 1 uses and is gone at L.
  int arrowUses(ShiftDirection side, int index) const;
  bool arrowWorn(ShiftDirection side, int index) const { return arrowUses(side, index) >= limit_ - 1; }
  bool arrowGone(ShiftDirection side, int index) const { return arrowUses(side, index) >= limit_; }

  // Lays out a position by hand: the images already worn count as matched, the arrows around
  // the board are new, no move is counted, and "Continue" stays as it was.
  void setPosition(const Board& pictures, const Board& wear);

 private:
  enum class Phase { Idle, Checking, Pausing };
  Effects shift(ShiftDirection direction, int line);
  Effects checkPairs();
  Effects endOfCheck();

  shell::RandomSource* random_;
  int limit_ = kDefaultUses;
  Board pictures_{};
  Board wear_{};
  std::array<bool, kCells> marks_{};
  std::array<std::array<int, kSide>, tiles::kShiftDirections> uses_{};
  int matched_ = 0;
  int moves_ = 0;
  bool won_ = false;
  bool continueShown_ = true;
  Phase phase_ = Phase::Idle;
};

}  // namespace ortella
