#pragma once
// A game of Kimbrel as the window plays it: "You" against "Oppo", a second person or the
// computer at one of three levels. New Game shuffles the pile, which draws the first Next
// piece, and waits for Continue. The side to move places the Next piece, then gives the
// opponent a piece from the pile; a line of four sharing a property wins, a full board
// without one is a draw.
#include "games/lineup/kimbrel/kimbrel_board.h"
#include "games/lineup/kimbrel/kimbrel_player.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>
#include <string>

namespace kimbrel {

enum class FirstSide { You, Opponent, Random };
// The opponent items of the menu: a person, or the computer at levels 1 to 3.
inline constexpr int kHumanOpponent = 0;

class KimbrelGame {
 public:
  // --- options, read when play continues
  int OpponentChoice = 2;
  FirstSide first = FirstSide::Random;

  const KimbrelBoard& board() const { return board_; }
  KimbrelBoard& boardForSetUp() { return board_; }
  void setCountsForSetUp(int actions, int turns) { ActionCount = actions; TurnCount = turns; }
  int actionCount() const { return ActionCount; }
  int turnCount() const { return TurnCount; }
  int sideToMove() const { return TurnCount % 2; }
  bool gameOver() const { return GameOver; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return continueShown_; }
  // The turn label: "Play", whose turn, or the result.
  const std::string& turnText() const { return turn_; }
  // What the computer plays for the side to move: the field for the Next piece (-1 when it
  // was placed already) and the slot it gives (-1 for none).
  KimbrelChoice KimbrelComputerTurn(shell::RandomSource& random) const;

  // New Game: the board emptied, the pile shuffled by 108 swaps of random slots, which leaves
  // a random Next piece in its last slot; Continue shown.
  void ResetKimbrel(shell::RandomSource& random);
  // Hides Continue and picks the side that begins (Random draws from random).
  void Continue(shell::RandomSource& random);

  // Whether the computer is to move now.
  bool ComputerToMove() const { return !GameOver && !continueShown_ && !IsHuman[sideToMove()]; }
  // The Next piece onto the field; refused (nothing happens, no effects) when the game is over,
  // the side to move is not of that kind, no Next piece waits or the field is taken.
  shell::Effects PlaceNext(int column, int row, bool byPerson);
  // The piece of that pile slot becomes the opponent's Next piece; refused like PlaceNext, and
  // when a Next piece still waits or the slot is empty.
  shell::Effects GivePiece(int slot, bool byPerson);
  // Whether a line through the field wins; the real test also ends the game (a win, or a draw
  // once the sixteenth piece is placed).
  bool KimbrelWinTest(int column, int row, bool real, shell::Effects* effects = nullptr);

 private:
  bool movesNow(bool byPerson) const { return !GameOver && !continueShown_ && byPerson == IsHuman[sideToMove()]; }
  void showTurn();

  KimbrelBoard board_;
  int ActionCount = 0;
  int TurnCount = 0;
  std::array<bool, 2> IsHuman{true, false};
  std::array<int, 2> SideLevel{1, 2};
  bool GameOver = true;
  bool continueShown_ = true;
  std::string turn_ = "Play";
};

}  // namespace kimbrel
