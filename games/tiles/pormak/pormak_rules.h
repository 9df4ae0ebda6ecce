#pragma once
// Pormak: a full 10 x 10 board of images. A click turns an image upside down (or back). While
// a chain is being built every click must stay in the row or the column of the last one, which
// the two portholes in the margins show. Clicking an image of another kind ends the chain: two
// or more turned images of its kind (jokers count as any kind) vanish, paying 1$ and a point
// each, and the clicked image starts the next chain. Nothing falls into the holes. "Next" ends
// a chain for k dollars and frees the next click; the lifebelt clears the whole board for a
// price that grows with the images left, and a cleared board is followed by a new full one.
// No member is named emit or slots: the window includes this beside Qt, whose keywords they are.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "games/tiles/drop/drop_types.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace pormak {

using drop::Skill;
using shell::Effects;

inline constexpr int kSide = 10;
inline constexpr int kCells = 100;
using Cells = std::array<std::int16_t, kCells>;  // index = row x 10 + column

// Cell values: 0..4 the first image set's pictures, 5 the joker, 15..19 the fourth set's
// pictures (a board deals 15..18 only), 6 empty.
inline constexpr std::int16_t kEmpty = 6;
inline constexpr std::int16_t kJoker = 5;
inline constexpr std::int16_t kNoKind = 6;  // the current kind while no chain is being built

// What a vanishing cell shows until it is emptied.
inline constexpr std::int16_t kNoOverlay = -1;
inline constexpr std::int16_t kMoneyBag = 8;   // a chain paid for
inline constexpr std::int16_t kRedFlower = 9;  // the lifebelt's work

inline constexpr Skill kStartSkill = Skill::Medium;

// The lifebelt's label before its price: "100 x 7$=" on a full board, " 57 x 7$=" after removals.
std::string LifebeltSumText(int imagesLeft, int unit);

class PormakGame {
 public:
  explicit PormakGame(shell::RandomSource& random = shell::SharedRandom());

  // A new game: no chain, the markers hidden, the board count, cash and score 0, a full board.
  Effects newGame();
  // Only while the Skill menu is enabled (until the first click of a game).
  void setSkill(Skill s);
  Effects click(int cell);
  // "Next": ends the chain for k dollars; beeps without a chain or without the money.
  Effects next();
  // Clears the board for its price; beeps when that is above the cash.
  Effects lifebelt();

  // A removal being shown: the vanishing cells show their overlay while its sound plays, then
  // the window calls step() (stepMs() after the sound), which empties them and lays a new board
  // when none is left.
  bool busy() const { return removing_; }
  static constexpr int stepMs() { return 0; }
  Effects step();

  // --- what the window draws
  const Cells& cells() const { return cells_; }
  bool turned(int cell) const { return turned_[cell]; }
  std::int16_t overlay(int cell) const { return overlay_[cell]; }
  std::int16_t currentKind() const { return currentKind_; }
  bool chain() const { return currentKind_ != kNoKind; }
  int lastRow() const { return lastRow_; }
  int lastColumn() const { return lastColumn_; }
  bool markersShown() const { return markersShown_; }
  // With a chain, the top porthole of the last column and the right porthole of the last row.
  std::optional<int> openTopPorthole() const;
  std::optional<int> openRightPorthole() const;
  int cash() const { return cash_; }
  int score() const { return score_; }
  Skill skill() const { return skill_; }
  int skillStep() const { return drop::SkillStep(skill_); }  // k: the price of "Next"
  int boardCount() const { return boardCount_; }             // n: grows by k with every cleared board
  int lifebeltUnit() const { return boardCount_ + 1 + 3 * skillStep(); }
  int imagesLeft() const;
  int lifebeltPrice() const { return lifebeltUnit() * imagesLeft(); }
  bool skillMenuEnabled() const { return skillMenuEnabled_; }

  // Lays out a board by hand with no chain and the given cash (for tests and replays).
  void setPosition(const Cells& cells, int cash);

 private:
  void newBoard();
  // Ends or grows the chain after a click on `clicked`, or ends it for "Next" (no cell).
  void resolve(std::optional<int> clicked, Effects& effects);
  void startRemoval(int cell, std::int16_t picture);

  shell::RandomSource* random_;
  Cells cells_{};
  std::array<bool, kCells> turned_{};
  std::array<std::int16_t, kCells> overlay_{};
  std::int16_t currentKind_ = kNoKind;
  int lastRow_ = -1;
  int lastColumn_ = -1;
  bool markersShown_ = false;
  Skill skill_ = kStartSkill;
  int boardCount_ = 0;
  int cash_ = 0;
  int score_ = 0;
  bool skillMenuEnabled_ = true;
  bool removing_ = false;
};

}  // namespace pormak
