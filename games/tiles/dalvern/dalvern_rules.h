#pragma once
// Dalvern: a memory game on a 10 x 10 board of covered cards with ten arrows among them. The
// player turns two (or three) cards and removes them when they show the same image. A one-way
// arrow shifts its row or column by one cell, cyclically, cards and their numbers with it; a
// two-way arrow uncovers its row or column for three seconds; after every miss the red arrow
// shifts its line on its own and another arrow turns red.
#include <array>
#include <cstdint>
#include <vector>

#include "games/tiles/common/shift_board.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace dalvern {

using shell::Effects;

inline constexpr int kSide = 10;
inline constexpr int kCells = kSide * kSide;
// Cell values: 0..44 an image; the arrows below; -1 only while dealing.
inline constexpr std::int16_t kArrowLeft = 45, kArrowRight = 46, kArrowUp = 47, kArrowDown = 48;
inline constexpr std::int16_t kRowReveal = 49, kColumnReveal = 50;
inline constexpr std::int16_t kHiddenArrow = 51;  // every arrow, when arrows are invisible
inline constexpr std::int16_t kFree = -1;
inline constexpr int kOneWayArrows = 8;

inline constexpr int kPairImages = 45, kTripleImages = 30;
inline constexpr int kTurnPauseMs = 1000;    // the turned cards stay up this long
inline constexpr int kRevealPauseMs = 3000;  // a two-way arrow shows its line this long

constexpr bool IsImage(std::int16_t v) { return v >= 0 && v < kArrowLeft; }
constexpr bool IsOneWayArrow(std::int16_t v) { return v >= kArrowLeft && v <= kArrowDown; }
constexpr bool IsArrow(std::int16_t v) { return v >= kArrowLeft && v <= kHiddenArrow; }
tiles::ShiftDirection OneWayDirection(std::int16_t arrow);

enum class Variant { Pairs = 0, Triples = 1 };

// The board: each cell's value, whether it lies open (arrows always; images once their group
// is gone), and the number it was dealt with, which travels with it.
struct Board {
  std::array<std::int16_t, kCells> values{};
  std::array<std::int16_t, kCells> open{};    // 1 open, 0 covered
  std::array<std::int16_t, kCells> labels{};  // 0..99
};

class DalvernGame {
 public:
  explicit DalvernGame(shell::RandomSource& random = shell::SharedRandom());

  // The options; a variant or invisible arrows deal anew from the window, disabled arrows
  // only change what an arrow click does.
  void setVariant(Variant v) { variant_ = v; }
  Variant variant() const { return variant_; }
  void setInvisibleArrows(bool on) { invisibleArrows_ = on; }
  bool invisibleArrows() const { return invisibleArrows_; }
  void setDisabledArrows(bool on) { disabledArrows_ = on; }
  bool disabledArrows() const { return disabledArrows_; }

  // A new deal: the ten arrows, then every image twice (or three times), on random cells.
  Effects newGame();
  // A click on a cell (or on its number).
  Effects press(int cell);

  // A miss's or a two-way arrow's pause: the window calls step() stepMs() after the last step
  // ended while busy() holds.
  bool busy() const { return phase_ != Phase::Idle; }
  int stepMs() const { return phase_ == Phase::Revealing ? kRevealPauseMs : kTurnPauseMs; }
  Effects step();
  void settle();  // runs the pause to its end at once

  // Cards a group holds, and groups on a board.
  int groupSize() const { return variant_ == Variant::Pairs ? 2 : 3; }
  int groupCount() const { return variant_ == Variant::Pairs ? kPairImages : kTripleImages; }

  const Board& board() const { return board_; }
  // The cell shows its image face up: turned in this attempt, or in a line being uncovered.
  bool faceUp(int cell) const;
  // The covered card shows its number (covered, not turned, not uncovered).
  bool labelShown(int cell) const;
  bool turned(int cell) const;
  const std::vector<int>& turnedCards() const { return turned_; }
  int redArrow() const { return red_; }  // the red one-way arrow's cell, or -1
  int groupsFound() const { return found_; }
  bool gameOver() const { return over_; }
  // Options and the variant are open until the first click of a game.
  bool optionsEnabled() const { return !started_; }

  // Lays out a board by hand: no card turned, the red arrow as given.
  void setBoard(const Board& board, int redArrow);

 private:
  enum class Phase { Idle, Turned, Revealing };
  void place(std::int16_t value);
  void chooseRedArrow();
  void shift(int cell);
  Effects pressArrow(int cell);
  Effects endOfAttempt();

  shell::RandomSource* random_;
  Variant variant_ = Variant::Pairs;
  bool invisibleArrows_ = false;
  bool disabledArrows_ = false;
  Board board_{};
  std::vector<int> turned_;
  int red_ = -1;
  int found_ = 0;
  bool over_ = false;
  bool started_ = false;
  Phase phase_ = Phase::Idle;
  int revealed_ = -1;  // the two-way arrow whose line lies open
};

}  // namespace dalvern
