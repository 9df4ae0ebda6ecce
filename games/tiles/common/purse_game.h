#pragma once
// What the purse games share (Mirrat, Quillan, Valdrum, Namsel): a 10 x 10 board dealt with k
// copies of each image, rearranged for a dollar or more a move from a purse that "Continue"
// fills. When all k copies of an image touch (left, right, above or below, in any shape) they
// vanish: the red cross shows on them for a second, then they stay on the board as white
// cells, which still move like images but never group. The game is won when the last image
// has vanished and lost when the purse is empty.
//
// A move and "Continue" end in the group check, which runs as steps after the move's own
// effects: the window calls step() stepMs() after the last effects played, while busy().
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "games/tiles/common/copies_deal.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace tiles {

using shell::Effects;

inline constexpr int kPurseSide = 10;
inline constexpr int kPurseCells = 100;
using PurseBoard = std::array<std::int16_t, kPurseCells>;
using CellFlags = std::array<bool, kPurseCells>;

// k for each item of the "Images to collect" menu.
inline constexpr std::array<int, 7> kGroupSizes{2, 4, 5, 10, 20, 25, 50};
using PurseTable = std::array<int, kGroupSizes.size()>;

inline constexpr int kVanishPauseMs = 1000;  // the red cross shows this long, its sound played

// The mouse button a turning game's board was pressed with.
enum class PressButton { Left, Right, Other };

// The caption status of a purse game: "Cash 1200$".
std::string CashText(int purse);

class PurseGame {
 public:
  struct Setup {
    PurseTable purses;        // the purse "Continue" fills, per "Images to collect" item
    int defaultOption;        // the item checked at load
    bool emptyCells;          // value 0 is an empty cell: k of them are dealt and the game is won at 100 - k
    std::int16_t firstValue;  // the first value dealt (the empty cells' 0 where there are empty cells)
    std::int16_t emptyValue;  // the value the group check passes over
  };

  virtual ~PurseGame() = default;

  // A new board: dealt, the caption cleared, "Continue" showing and the options open.
  virtual Effects newGame() = 0;
  // "Continue": the purse is filled and images whose copies touch in the deal vanish free.
  Effects pressContinue();

  // The next deal collects kGroupSizes[item].
  void setOption(int item);
  int option() const { return option_; }
  int k() const { return kGroupSizes[static_cast<std::size_t>(option_)]; }
  const PurseTable& purses() const { return setup_.purses; }
  int startPurse() const { return setup_.purses[static_cast<std::size_t>(option_)]; }

  bool busy() const { return phase_ != Phase::Idle; }
  int stepMs() const { return phase_ == Phase::Vanishing ? kVanishPauseMs : 0; }
  Effects step();
  Effects settle();  // runs the group check to its end at once; its effects in order

  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return continueShown_; }
  bool gameOver() const { return gameOver_; }
  bool won() const { return removedCount_ >= winAt(); }
  // The board takes moves: after "Continue", until the game ends, and not while a check runs.
  bool playing() const { return !continueShown_ && !gameOver_ && !busy(); }

  const PurseBoard& board() const { return board_; }
  bool empty(int cell) const { return setup_.emptyCells && board_[cell] == 0; }
  bool removed(int cell) const { return removed_[cell]; }
  // Vanishing now: the cell shows its picture under the red cross.
  bool crossShown(int cell) const { return crossed_[cell]; }
  // The image a cell shows, 0 .. 49 of the line images (tiles::LineImageName);
  // -1 for an empty cell. A vanished cell keeps its image, shown only under the cross.
  int imageOf(int cell) const;
  int purse() const { return purse_; }
  int removedCount() const { return removedCount_; }
  int winAt() const { return setup_.emptyCells ? kPurseCells - k() : kPurseCells; }

  // Lays out a game in play by hand: the values, the vanished cells and the purse.
  void setPosition(const PurseBoard& board, const CellFlags& removed, int purse);

 protected:
  PurseGame(const Setup& setup, shell::RandomSource& random);

  // The shared part of a new board: the state cleared, k copies of each image dealt (and of
  // the empty value), "Continue" shown. Returns the cleared caption.
  Effects dealBoard();
  // A move's end: the group check follows as steps.
  void checkAfterMove() { phase_ = Phase::Checking; }
  // Takes dollars from the purse while it holds any; it never goes below 0.
  void spend(int dollars);
  // Turns the cells of a ring, listed clockwise, one step: clockwise each cell takes what the
  // cell before it held, else what the cell after it held. Vanished cells turn with the images.
  void turnRing(std::span<const int> ring, bool clockwise);
  shell::RandomSource& random() { return *random_; }

  PurseBoard board_{};
  CellFlags removed_{};

 private:
  enum class Phase { Idle, Checking, Vanishing };
  Effects checkGroups();
  Effects decideEnd();

  Setup setup_;
  shell::RandomSource* random_;
  int option_;
  CellFlags crossed_{};
  int purse_ = 0;
  int removedCount_ = 0;
  bool gameOver_ = false;
  bool continueShown_ = true;
  Phase phase_ = Phase::Idle;
};

}  // namespace tiles
