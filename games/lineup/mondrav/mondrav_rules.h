#pragma once
// Mondrav, sticks and boxes on an octagon of 76 boxes for Blue against Yellow. A move draws
// one free stick; the player who draws the fourth stick round a box takes it and moves
// again. Yellow is a second person or the computer, which takes every box it can and then
// draws the stick that gives the fewest boxes away.
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>

namespace mondrav {

using shell::Effects;

inline constexpr int kSticks = 220;  // h(i, j) = 10 i + j, v(i, j) = 110 + 10 i + j
inline constexpr int kLines = 11;
inline constexpr int kBoxes = 76;
inline constexpr int kBlue = 0;
inline constexpr int kYellow = 1;
inline constexpr int kNobody = -1;

enum class Stick { Absent, Free, Drawn, Last };  // green, black, red (the last move)
enum class Opponent { Human, Computer };
enum class FirstPlayer { Blue, Yellow, Random };

inline constexpr int HorizontalStick(int i, int j) { return 10 * i + j; }
inline constexpr int VerticalStick(int i, int j) { return 110 + 10 * i + j; }
// How far line i (0..10) is cut in at each end, and row r (0..9) of boxes.
int LineOffset(int i);
int BoxOffset(int r);
bool BoxExists(int r, int c);

using Sticks = std::array<Stick, kSticks>;
// The octagon at the start: the outline drawn, every inner stick free.
Sticks StartSticks();

// The boxes (r, c) that drawing `stick` would close, with drawn meaning black; up to two.
struct Closed {
  int count = 0;
  std::array<std::array<int, 2>, 2> boxes{};
};
Closed ClosedBoxes(const Sticks& sticks, int stick);

// The computer's choice of a stick to give away: the fewest boxes the other player can then
// take in a row, ties drawn at random; -1 when no stick is free.
int LeastGiveaway(const Sticks& sticks, shell::RandomSource& random);

class MondravGame {
 public:
  MondravGame() { BuildField(); }

  // --- the options, read when play continues
  Opponent opponent = Opponent::Computer;
  FirstPlayer first = FirstPlayer::Random;

  const Sticks& sticks() const { return sticks_; }
  Sticks& sticksForTests() { return sticks_; }
  int box(int r, int c) const { return boxes_[std::size_t(r)][std::size_t(c)]; }
  int score(int player) const { return scores_[std::size_t(player)]; }
  int toMove() const { return toMove_; }
  bool inputAllowed() const { return inputAllowed_; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return continueShown_; }
  bool turnShown() const { return turnShown_; }
  bool computerBusy() const { return computerBusy_; }
  int highlighted() const { return highlighted_; }

  // The field laid out again, Continue shown.
  Effects NewGame();
  // Starts play with the chosen first player; when Yellow begins against the computer its
  // turn follows through ComputerStep.
  Effects Continue(shell::RandomSource& random);
  // Sets up a position for tests: the sticks as they stand, `player` to move, play on.
  void StartFrom(int player, int blueScore, int yellowScore);
  // A person's stick; the beep for a drawn stick.
  Effects ClickStick(int stick);
  // One step of the computer's turn: one box-taking stick, or at the end its stick given away.
  Effects ComputerStep(shell::RandomSource& random);

 private:
  void BuildField();
  // The boxes closed by drawing the stick for the player, added to the score.
  int Take(int stick, int player);
  Effects CheckGameEnd();

  Sticks sticks_{};
  std::array<std::array<int, 10>, 10> boxes_{};
  std::array<int, 2> scores_{};
  int toMove_ = kBlue;
  int highlighted_ = -1;
  bool inputAllowed_ = false;
  bool continueShown_ = true;
  bool turnShown_ = false;
  bool computerBusy_ = false;
  int scan_ = 0;             // where the computer's taking pass has come to
  bool tookThisPass_ = false;
  bool tookAny_ = false;
};

}  // namespace mondrav
