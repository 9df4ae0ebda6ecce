#pragma once
// Teshu: a 10 x 10 board always full of images. The player selects an image with the right
// button and swaps it with a neighbour with the left one, for 1$ a swap. When k or more equal
// images touch (left, right, above, below, in any shape) they vanish, paying 2$ and a point
// each; the emptied cells get new random images, which blink, and new blocking kinds are
// drawn. Blocking kinds (shown as brown squares) are never selected, swapped with only while
// a modifier key is held, and never form groups. Below 1$ every press is refused.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/tiles/common/new_image_blink.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace teshu {

using shell::Effects;

inline constexpr int kSide = 10;
inline constexpr int kCells = 100;
inline constexpr std::int16_t kEmpty = 0;
using Board = std::array<std::int16_t, kCells>;

// The "Images to collect" items: index 0..2.
struct CollectOption {
  int k;         // images that vanish together
  int kinds;     // 100 / k
  int blockers;  // kinds blocking at a time
  int cash;      // cash at a new game
};
inline constexpr std::array<CollectOption, 3> kOptions{{{4, 25, 4, 20}, {5, 20, 3, 30}, {10, 10, 1, 50}}};
inline constexpr int kDefaultOption = 1;  // k = 5
inline constexpr int kMostKinds = 25;

inline constexpr int kGroupPauseMs = 1000;  // after each vanishing group, its sound played

enum class Button { Left, Right, Other };

// The groups of k or more equal, non-blocking images that touch, each listed from its first
// cell in board order, in the order of those first cells.
using BlockingKinds = std::array<bool, kMostKinds + 1>;
std::vector<std::vector<int>> FindGroups(const Board& board, const BlockingKinds& blocking, int k);

class TeshuGame {
 public:
  explicit TeshuGame(shell::RandomSource& random = shell::SharedRandom());

  // The next new game collects the option's k.
  void setOption(int index);
  int option() const { return option_; }
  const CollectOption& rules() const { return kOptions[option_]; }

  // A fresh deal without blinking, new blocking kinds; "Continue" shows and the options may
  // change until it is pressed.
  Effects newGame();
  // "Continue": groups that lie together in the deal vanish and pay like played ones.
  Effects pressContinue();
  // A press on a cell, with the button and whether Shift, Ctrl or Alt is held.
  Effects press(int cell, Button button, bool modifier);

  // A move in progress: groups vanishing one by one, then the new images blinking. The window
  // calls step() stepMs() after the last step ended, until busy() turns false.
  bool busy() const { return phase_ != Phase::Idle; }
  int stepMs() const;
  Effects step();
  void settle();  // runs the move to its end at once

  const Board& board() const { return board_; }
  // Cells emptied by the groups now vanishing; they show the removal picture.
  bool collectedMark(int cell) const { return marks_[cell]; }
  bool blocking(std::int16_t kind) const { return kind > 0 && kind <= kMostKinds && blocking_[kind]; }
  bool blockingCell(int cell) const { return blocking(board_[cell]); }
  const BlockingKinds& blockingKinds() const { return blocking_; }
  std::optional<int> selected() const { return selected_; }
  int cash() const { return cash_; }
  int score() const { return score_; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return continueShown_; }
  const tiles::NewImageBlink& blink() const { return blink_; }

  // Lays out a position by hand: the board, the blocking kinds and the cash.
  void setPosition(const Board& board, const std::vector<int>& blockingKinds, int cash);

 private:
  enum class Phase { Idle, Collecting, Blinking };
  void pickBlockers();
  void startCollecting();
  Effects collectNextGroup();

  shell::RandomSource* random_;
  int option_ = kDefaultOption;
  Board board_{};
  std::array<bool, kCells> marks_{};
  BlockingKinds blocking_{};
  std::optional<int> selected_;
  int cash_ = 0;
  int score_ = 0;
  bool continueShown_ = true;
  Phase phase_ = Phase::Idle;
  std::vector<std::vector<int>> groups_;
  std::size_t groupsShown_ = 0;
  tiles::NewImageBlink blink_;
};

}  // namespace teshu
