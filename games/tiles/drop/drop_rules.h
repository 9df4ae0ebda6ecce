#pragma once
// The drop games window's rules: one model for Tandry, Pasqua, Gallendo and Vossel. The window
// draws the state, turns clicks into the calls below, plays the events it takes, and while the
// model is busy calls step() every 50 ms, redrawing after each call.
// No member is named emit or slots: the window includes this beside Qt, whose keywords they are.
#include <vector>

#include "games/tiles/drop/drop_gravity.h"
#include "games/tiles/drop/drop_money.h"
#include "games/tiles/drop/drop_types.h"
#include "games/tiles/drop/vossel_rules.h"
#include "shell/core/random.h"

namespace drop {

class DropGame {
 public:
  // What the model is doing between two calls of step().
  enum class Phase {
    Idle,      // waiting for the player
    Removing,  // removed cells show their overlay picture; the fall comes next
    Falling,
    Closing,   // empty columns close up to the left
    Turning,   // the turn is paid; the window animates the board as it stands, then steps
  };

  // storedImageSet is the "ImageSet" setting; only Tandry uses it. Starts a new game, drawing
  // from random (the program's one generator unless a copy is given its own).
  explicit DropGame(Title title, int storedImageSet = -1, shell::RandomSource& random = shell::SharedRandom());

  // --- state the window draws
  Title title() const { return title_; }
  const Cells& cells() const { return cells_; }
  // The picture shown over a removed cell until the fall, or kNoOverlay.
  std::int16_t overlay(int cell) const { return overlay_[cell]; }
  const Marks& removalMarks() const { return marks_; }
  int cash() const { return purse_.cash; }
  int level() const { return purse_.level; }
  int price(Helper h) const { return purse_.price(h); }
  static int upperHelperPrice(Skill s) { return Purse::upperHelperPrice(s); }
  Skill skill() const { return skill_; }
  Helper armedHelper() const { return armed_; }
  int bestLevel() const { return best_; }
  bool skillMenuEnabled() const { return skillMenuEnabled_; }
  Phase phase() const { return phase_; }
  bool busy() const { return phase_ != Phase::Idle; }
  int imageSet() const { return imageSet_; }  // Tandry: 0..9
  bool cyclical() const { return cyclical_; }
  PasquaWay way() const { return way_; }
  const VosselSelection& selection() const { return selection_; }
  Combination combination() const { return EvaluateSlots(selection_.values); }

  // --- the player's commands; while busy the board and the helpers ignore them
  void newGame();                // beeps while busy
  void clickCell(int cell);
  void buyHelper(Helper h);
  void turnBoard(Turn t);
  void randomImage();
  void levelDown();              // beeps while busy, at level 1 or without a dollar
  // True when the window must store the level as the new best; beeps when it is not better.
  bool saveBest();
  void setSkill(Skill s);        // the window then reads that skill's best and hands it over
  void setStoredBest(int level) { best_ = level; }
  void chooseImageSet(int set);  // Tandry: 0..9, shown at once
  void chooseCyclical();         // Tandry: the next board takes the next set
  void chooseWay(PasquaWay w);   // Pasqua
  void cashIn();                 // Vossel's "OK"
  void undoSelection();          // Vossel's "Undo"

  // --- animation: one frame per call; false when the move has ended
  bool step();
  void settle() { while (step()) {} }

  std::vector<DropEvent> takeEvents();

  // Replaces the board, e.g. to replay a position; marks, overlays and selection are cleared.
  void setCells(const Cells& cells);

 private:
  void newBoard();
  void startRemoval(const std::vector<int>& cells, std::int16_t picture, bool fall);
  void useHelper(int cell);
  void selectBall(int cell);
  void applyTurn();
  void levelCleared();
  void beep() { events_.push_back(shell::BeepEffect()); }
  void sound(int n) { events_.push_back(shell::WaitingSoundEffect(n)); }
  void clearMarks();

  Title title_;
  shell::RandomSource* random_;
  Cells cells_{};
  Marks marks_{};
  std::array<std::int16_t, 100> overlay_{};
  VosselSelection selection_;
  Purse purse_;
  Skill skill_ = Skill::Medium;
  Helper armed_ = Helper::None;
  int best_ = 1;
  int imageSet_ = 0;
  bool cyclical_ = false;
  PasquaWay way_ = PasquaWay::Horizontal;
  bool skillMenuEnabled_ = true;
  Phase phase_ = Phase::Idle;
  bool fallAfterRemoval_ = true;
  Turn pendingTurn_ = Turn::Right;
  Fall fall_;
  ColumnClose close_;
  std::vector<DropEvent> events_;
};

}  // namespace drop
