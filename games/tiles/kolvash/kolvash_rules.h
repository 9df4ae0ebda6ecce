#pragma once
// Kolvash: a 10 x 10 board that starts empty. A few portholes are open above the columns and
// right of the rows; a throw through one sends the next image down its column, or left along
// its row, until it meets a piece or the far edge. An image that lands touching equal images
// (or jokers) so that two or more connect makes the group vanish, 1$ and a point per image;
// nothing falls into the holes. Cash buys the drop games' helpers, which are then thrown in
// place of the next image and work on the piece they meet, and pays for turning or mirroring
// the board.
// No member is named emit or slots: the window includes this beside Qt, whose keywords they are.
#include <array>
#include <cstdint>

#include "games/tiles/drop/drop_money.h"
#include "games/tiles/drop/drop_types.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace kolvash {

using drop::Helper;
using drop::Skill;
using shell::Effects;

inline constexpr int kSide = 10;
inline constexpr int kCells = 100;
using Cells = std::array<std::int16_t, kCells>;  // index = row x 10 + column, row 0 at the top

// Cell values: 0..4 the first image set's pictures, 5 the joker, 15..19 the fourth set's,
// 11..14 a thrown helper (bomb, horizontal ladder, vertical ladder, heart), 6 empty.
inline constexpr std::int16_t kEmpty = 6;
inline constexpr std::int16_t kJoker = 5;
inline constexpr std::int16_t kHelperPiece = 10;  // + the helper's number
inline constexpr std::int16_t kNoOverlay = -1;
inline constexpr std::int16_t kMoneyBag = 8;

inline constexpr Skill kStartSkill = Skill::Medium;
inline constexpr int kTravelStepMs = 50;
inline constexpr int kLostHelperMs = 1000;

// Open portholes per side: 5 on Easy, 4 on Medium, 3 on Hard (a porthole drawn twice counts once).
constexpr int PortholeDraws(Skill s) { return 5 - static_cast<int>(s) / 2; }

enum class Side { Top, Right };  // a throw down a column, or left along a row
enum class Flip { RotateRight, RotateLeft, Horizontal, Vertical };

using Portholes = std::array<bool, kSide>;

class KolvashGame {
 public:
  explicit KolvashGame(shell::RandomSource& random = shell::SharedRandom());

  // A new next image and portholes, then an empty board, no helper, cash, score and prices anew.
  Effects newGame();
  // While the Skill menu is enabled (until the first image lands): the skill, and a new next
  // image and portholes.
  void setSkill(Skill s);
  // A throw through the porthole of that column (Side::Top) or row (Side::Right); nothing
  // happens when it is closed or its entry cell is taken.
  Effects throwPiece(Side side, int line);
  Effects buyHelper(Helper h);
  // Pays k and turns or mirrors the board; nothing without k dollars.
  Effects flipBoard(Flip f);

  // A throw in progress: the window calls step() stepMs() after the last step ended until
  // busy() turns false.
  bool busy() const { return phase_ != Phase::Idle; }
  int stepMs() const { return phase_ == Phase::Lost ? kLostHelperMs : kTravelStepMs; }
  Effects step();
  void settle();  // runs the throw to its end at once

  // --- what the window draws
  const Cells& cells() const { return cells_; }
  std::int16_t overlay(int cell) const { return overlay_[cell]; }
  std::int16_t nextImage() const { return next_; }
  const Portholes& topPortholes() const { return top_; }
  const Portholes& rightPortholes() const { return right_; }
  Helper armedHelper() const { return armed_; }
  int cash() const { return purse_.cash; }
  int score() const { return score_; }
  int price(Helper h) const { return purse_.price(h); }
  Skill skill() const { return skill_; }
  int skillStep() const { return drop::SkillStep(skill_); }
  bool skillMenuEnabled() const { return skillMenuEnabled_; }

  // Lays out a board by hand, with the cash (for tests and replays).
  void setPosition(const Cells& cells, int cash);
  void setNextImage(std::int16_t image) { next_ = image; }
  void setPortholes(const Portholes& top, const Portholes& right);

 private:
  enum class Phase {
    Idle,
    Travelling,  // the piece moves one cell a step
    Removing,    // the cells a landing or a helper hit show their overlay
    Lost,        // a helper that met nothing waits at the far edge, then vanishes
  };
  void newNextAndPortholes();
  Effects land();
  Effects landImage();
  Effects hitWithHelper(int target);

  shell::RandomSource* random_;
  Cells cells_{};
  std::array<std::int16_t, kCells> overlay_{};
  std::int16_t next_ = 0;
  Portholes top_{};
  Portholes right_{};
  Helper armed_ = Helper::None;
  drop::Purse purse_;
  int score_ = 0;
  Skill skill_ = kStartSkill;
  bool skillMenuEnabled_ = true;
  Phase phase_ = Phase::Idle;
  Side side_ = Side::Top;
  int piece_ = -1;          // the travelling piece's cell
  bool newNextAfter_ = false;  // an image was thrown: a new next image and portholes follow
};

}  // namespace kolvash
