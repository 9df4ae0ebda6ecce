#pragma once
// What the helper games share (Vintora, Trembik, Kinnoa, Selvik): a 10 x 10 board with empty
// cells on which the player's moves bring k or more touching equal values together (left, right,
// above or below, in any shape); such a group vanishes, one group after another with a pause, and
// pays 1$ and a point a cell. (A game may find and pay its groups its own way.) New values come n at a time and blink. Cash buys the four
// cumulative helpers (bomb, horizontal ladder, vertical ladder, heart), which act on the next
// cell the player aims at and grow dearer with use. The game has no end of its own.
//
// A game derives this, says which values group and how many kinds new values take, and turns
// its own input into moves that end in collectAfterMove().
#include <array>
#include <cstdint>
#include <vector>

#include "games/tiles/common/new_image_blink.h"
#include "games/tiles/drop/drop_money.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace tiles {

using shell::Effects;
using drop::Helper;

inline constexpr int kHelperSide = 10;
inline constexpr int kHelperCells = 100;
using HelperBoard = std::array<std::int16_t, kHelperCells>;
inline constexpr std::int16_t kNoValue = 0;  // an empty cell

inline constexpr int kSkills = 3;
inline constexpr int kDefaultSkill = 1;
inline constexpr int kGroupPauseMs = 1000;  // after each vanishing group, its sound played

// The names each helper game's rules share, taken into its namespace by one using-directive.
namespace helper_names {
using shell::Effects;
using drop::Helper;
inline constexpr int kSide = kHelperSide;
inline constexpr int kCells = kHelperCells;
using Board = HelperBoard;
inline constexpr std::int16_t kEmpty = kNoValue;
using tiles::kDefaultSkill;
using tiles::kGroupPauseMs;
using tiles::kSkills;
}  // namespace helper_names

// The groups of k or more touching cells of one value (0 is empty and never groups), each in
// board order, in the order of their first cells.
std::vector<std::vector<int>> FindValueGroups(const HelperBoard& values, int k);

class HelperBoardGame {
 public:
  // The "Images to collect" items (k of each) and the skills' new values per move.
  struct Setup {
    std::array<int, 7> collectOptions;
    int defaultOption;
    int newValuesOfEasy;  // n of the easy skill; each harder skill one more
  };

  virtual ~HelperBoardGame() = default;

  // Both take effect with the new game the caller starts next.
  void setOption(int index);
  void setSkill(int index);
  int option() const { return option_; }
  int skill() const { return skill_; }
  int k() const { return setup_.collectOptions[static_cast<std::size_t>(option_)]; }
  int newValues() const { return setup_.newValuesOfEasy + skill_; }

  // An empty board with "Continue" showing; cash, score and prices start again.
  virtual Effects newGame();
  // "Continue": the first n values appear and blink.
  virtual Effects pressContinue();

  // Buys a helper when the cash covers its price; it acts on the next cell aimed at. Buying
  // another first replaces it, and both are paid.
  virtual Effects buyHelper(Helper h);
  Helper armedHelper() const { return armed_; }
  int price(Helper h) const { return purse_.price(h); }

  // A move in progress: groups vanishing one by one, a helper's blast, new values blinking.
  // The window calls step() stepMs() after the last step ended, until busy() turns false.
  bool busy() const { return phase_ != Phase::Idle; }
  int stepMs() const;
  Effects step();
  void settle();  // runs the move to its end at once

  const HelperBoard& board() const { return board_; }
  // Cells of the group now vanishing (they show the removal picture) and cells a helper hits
  // (they show its effect picture).
  bool removing(int cell) const { return removing_[static_cast<std::size_t>(cell)]; }
  bool blasted(int cell) const { return blasted_[static_cast<std::size_t>(cell)]; }
  int blastPicture() const { return blastPicture_; }  // the effect picture's number (shell::BlastEffectOf)
  int cash() const { return purse_.cash; }
  int score() const { return score_; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return continueShown_; }
  bool helpersEnabled() const { return !continueShown_; }
  const NewImageBlink& blink() const { return blink_; }

  // Lays out a position by hand, with the cash to spend; the game is played as after "Continue".
  virtual void setPosition(const HelperBoard& board, int cash);

 protected:
  HelperBoardGame(const Setup& setup, shell::RandomSource& random);

  // What follows a move's group pass: nothing, n new values, or the game's own moveEnded().
  enum class AfterPass { Rest, NewValues, MoveEnd };
  // The groups of the board as it stands now vanish, one after another, then `then` follows.
  void collectAfterMove(AfterPass then);
  // The armed helper acts on the cell: its cells are cleared (they pay nothing) and n new
  // values follow. Returns the helper's sound.
  Effects useArmedHelper(int cell);
  // n new values (fewer when fewer cells are empty) blink, and groups they make vanish.
  void addNewValues();
  // The same as the move's next step, once the effects of this one have played.
  void addNewValuesNext() { phase_ = Phase::NewValuesDue; }
  // The end of a move whose pass was told AfterPass::MoveEnd; it may call addNewValues().
  virtual Effects moveEnded() { return {}; }
  // The values that group: the board itself unless a game groups values by a kind of its own.
  virtual HelperBoard groupingValues() const { return board_; }
  // The groups a pass takes away: those of groupingValues() unless a game finds its own.
  virtual std::vector<std::vector<int>> groupsToCollect() { return FindValueGroups(groupingValues(), k()); }
  // What a vanishing group pays in cash and in score: a point a cell unless a game pays its own.
  virtual int payForGroup(const std::vector<int>& group) { return static_cast<int>(group.size()); }
  // New values are 1 .. newValueKinds().
  virtual int newValueKinds() const = 0;

  shell::RandomSource& random() { return *random_; }

  HelperBoard board_{};

 private:
  enum class Phase { Idle, Collecting, Blasting, NewValuesDue, Blinking };
  Effects collectNextGroup();
  void clearMoveState();

  Setup setup_;
  shell::RandomSource* random_;
  int option_;
  int skill_ = kDefaultSkill;
  std::array<bool, kHelperCells> removing_{};
  std::array<bool, kHelperCells> blasted_{};
  int blastPicture_ = 0;
  Helper armed_ = Helper::None;
  drop::Purse purse_;  // the cash and the helpers' prices; the bomb and ladders grow by n
  int score_ = 0;
  bool continueShown_ = true;
  Phase phase_ = Phase::Idle;
  AfterPass then_ = AfterPass::Rest;
  std::vector<std::vector<int>> groups_;
  std::size_t groupsShown_ = 0;
  NewImageBlink blink_;
};

}  // namespace tiles
