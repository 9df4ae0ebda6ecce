#pragma once
// Kinnoa: images on a 10 x 10 board with empty cells. An arrow shows the direction (down, up,
// left or right) and a word the action ("move" or "swap"). A click on an image moves it one
// cell that way, round the board's edges: with "move" only into an empty cell, with "swap"
// also by trading places with the image there. When k or more equal images touch left, right,
// above or below, in any shape, they vanish and pay 1$ and a point each. Moves bring no new
// images: a click on the arrow brings n new blinking images and draws a new direction and
// action. Cash buys the four helpers. The game has no end of its own.
#include <array>
#include <cstdint>

#include "games/tiles/common/helper_board_game.h"
#include "games/tiles/common/purse_game.h"

namespace kinnoa {

using namespace tiles::helper_names;

inline constexpr const std::array<int, 7>& kCollectOptions = tiles::kGroupSizes;
inline constexpr int kDefaultOption = 1;  // 4

enum class Direction { Down = 0, Up = 1, Left = 2, Right = 3 };
enum class Action { Move = 0, Swap = 1 };
inline constexpr int kDirections = 4;

// The cell one step from a cell in a direction, round the board's edges.
int WrapTarget(int cell, Direction d);

class KinnoaGame : public tiles::HelperBoardGame {
 public:
  explicit KinnoaGame(shell::RandomSource& random = shell::SharedRandom());

  // A new board; a direction and an action are drawn, and the action shows as "none" until
  // "Continue".
  Effects newGame() override;
  // A new direction and action, then the first n images.
  Effects pressContinue() override;
  // The arrow: n new images (none on a full board), a new direction and a new action; the
  // beep while "Continue" shows.
  Effects pressArrow();
  // A click on a cell: the armed helper acts there, or the image there moves or swaps.
  Effects click(int cell);

  Direction direction() const { return direction_; }
  Action action() const { return action_; }
  bool actionShown() const { return !continueShown(); }  // else the word is "none"
  void setDirection(Direction d) { direction_ = d; }
  void setAction(Action a) { action_ = a; }

 private:
  int newValueKinds() const override { return kCells / k(); }
  void drawDirection();
  void drawAction();

  Direction direction_ = Direction::Down;
  Action action_ = Action::Move;
};

}  // namespace kinnoa
