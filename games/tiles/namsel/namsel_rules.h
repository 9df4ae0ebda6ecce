#pragma once
// Namsel: the purse game played by turning rings. Every image lies k times on the board and
// there are no empty cells; a press on an inner cell turns the ring of its eight neighbours
// one step, to the left with the left button and to the right with the right button, while
// the pressed cell stays. A turn costs 1$, and more round a white (vanished) centre, as the
// skill sets.
#include <array>

#include "games/tiles/common/purse_game.h"

namespace namsel {

using tiles::CellFlags;
using tiles::Effects;
using tiles::PressButton;
using tiles::PurseBoard;

// "Continue" fills 1000$ whatever the images to collect.
inline constexpr tiles::PurseTable kPurses{1000, 1000, 1000, 1000, 1000, 1000, 1000};
inline constexpr int kDefaultOption = 1;  // k = 4

enum class Skill { Easy, Medium, Hard };
inline constexpr int kTurnCost = 1;

// A turn's price: 1$, and round a white centre 1$, 2$ or 3$ more by the skill.
int TurnCost(Skill skill, bool whiteCentre);

// Cells off the board's edge rows and columns, which have a whole ring round them.
bool InnerCell(int cell);
// The eight cells round an inner cell, clockwise from the top left.
std::array<int, 8> RingCells(int centre);

class NamselGame : public tiles::PurseGame {
 public:
  explicit NamselGame(shell::RandomSource& random = shell::SharedRandom());

  Effects newGame() override { return dealBoard(); }
  // A press on a cell: a press off the inner cells beeps.
  Effects press(int cell, PressButton button);

  // The skill applies from the next turn; the board stays.
  void setSkill(Skill skill) { skill_ = skill; }
  Skill skill() const { return skill_; }

 private:
  Skill skill_ = Skill::Medium;
};

}  // namespace namsel
