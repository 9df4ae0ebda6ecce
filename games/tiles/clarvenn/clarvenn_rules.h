#pragma once
// Clarvenn: a full 10 x 10 board of pictures. The player selects a picture and swaps it with a
// neighbour. The swap stays when the moved picture then touches an equal one or the other
// picture forms a group; otherwise it is swapped back, like a boomerang, and both pictures
// are checked again where they came from. Every group of at least the chosen number of
// connected equal pictures is removed, a point a picture; the pictures above fall and new ones
// fill the gaps. The board turns for free while nothing moves. There is no end; the score may
// be kept as the best of its option pair.
// No member is named emit or slots: the window includes this beside Qt, whose keywords they are.
#include <array>
#include <cstdint>
#include <string>

#include "games/tiles/drop/drop_gravity.h"
#include "games/tiles/drop/drop_types.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace clarvenn {

using drop::Turn;
using shell::Effects;

inline constexpr int kSide = 10;
inline constexpr int kCells = 100;
using Cells = drop::Cells;  // index = row x 10 + column

// Cell values: 1..50 a picture, 0 empty, 255 removed (showing the money bag until it falls away).
inline constexpr std::int16_t kEmpty = 0;
inline constexpr std::int16_t kRemoved = 255;
inline constexpr int kPictureKinds = 50;
inline constexpr int kNoSelection = 255;

// "Images to collect": 2..5, 3 at load. Skill: 0 Easy, 1 Medium (at load), 2 Hard.
inline constexpr int kFewestToCollect = 2;
inline constexpr int kMostToCollect = 5;
inline constexpr int kStartCollect = 3;
inline constexpr int kStartSkill = 1;
inline constexpr int kSkills = 3;

inline constexpr int kSwapPauseMs = 500;
inline constexpr int kFallStepMs = 50;

// The kinds of picture a board is dealt from: fewer the more must be collected, two more a skill.
int KindCount(int collect, int skill);
// The best score's key of an option pair: "Hisc" and c - 2 + 4 x s, "Hisc0" to "Hisc11".
std::string BestScoreKey(int collect, int skill);
// Whether two cells share an edge (the end of a row does not touch the start of the next).
bool Neighbours(int a, int b);

class ClarvennGame {
 public:
  enum class Phase {
    Idle,
    Swapped,      // the pause after a swap, then the groups are checked
    SwappedBack,  // the pause after a swap was taken back, then both places are checked again
    Falling,      // a step every 50 ms, then the fill
    Turning,      // the window animates the board as it stands, then the next step turns it
  };

  // Starts a new game with 3 to collect on Medium, drawing from random (the program's one
  // generator unless a copy is given its own).
  explicit ClarvennGame(shell::RandomSource& random = shell::SharedRandom());

  // Score 0, a full new board and the options enabled; beeps while a move runs.
  Effects newGame();
  // The options empty the board and fill it anew; the score stays. Only while the options are
  // enabled (until the first press of a game) and nothing moves.
  void setCollect(int collect);
  void setSkill(int skill);
  // A press of the left button on a cell: selects, deselects, or swaps with the selected cell.
  Effects press(int cell);
  // Turning is free; ignored while a move runs.
  Effects turn(Turn t);

  bool busy() const { return phase_ != Phase::Idle; }
  int stepMs() const;
  Effects step();
  void settle() {
    while (busy()) step();
  }

  const Cells& cells() const { return cells_; }
  int selected() const { return selected_; }
  int score() const { return score_; }
  int collect() const { return collect_; }
  int skill() const { return skill_; }
  int kinds() const { return KindCount(collect_, skill_); }
  bool optionsEnabled() const { return optionsEnabled_; }
  Phase phase() const { return phase_; }

  // Lays out a board by hand (for tests and replays), nothing selected; gaps are filled at once.
  void setCells(const Cells& cells);

 private:
  void fill();
  // The size of the group at cell; a group of at least collect_ pictures is removed and scored.
  int checkGroup(int cell);
  void swapCells() { std::swap(cells_[from_], cells_[to_]); }
  Effects afterChecks(bool removed, bool touched);

  shell::RandomSource* random_;
  Cells cells_{};
  drop::Marks marks_{};
  int selected_ = kNoSelection;
  int score_ = 0;
  int collect_ = kStartCollect;
  int skill_ = kStartSkill;
  bool optionsEnabled_ = true;
  Phase phase_ = Phase::Idle;
  // The swap in progress: the selected picture moved from from_ to to_.
  int from_ = 0;
  int to_ = 0;
  bool touched_ = false;  // the moved picture touched an equal one (f of 2 or more)
  Turn pendingTurn_ = Turn::Right;
  drop::Fall fall_{kEmpty};
};

}  // namespace clarvenn
