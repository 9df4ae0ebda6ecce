#pragma once
// A game of Pindrel or Medwyn as their windows play it. Blue is always a person; Red a person
// or the computer. New Game, or a change of the board size, sets up a board with Continue
// shown; Continue reads the options and starts play. A person clicks one of his pieces, then
// an empty cell within two steps; the computer marks the piece it chose in one step of its
// turn and moves it in the next. The game ends as soon as the player to move has no move.
#include "games/lineup/common/spread_board.h"
#include "games/lineup/common/spread_player.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>

namespace lineup {

using shell::Effects;

// The items of "Dimensions to solve" and "Who goes first".
enum class SpreadSize { Big, Small };
enum class SpreadFirst { Blue, Red, Random };
// "Your opponent, red player": Pindrel offers Human and Computer (searching two plies),
// Medwyn Human and the computer at level 1 or 2.
enum class SpreadOpponent { Human, Computer, ComputerLevel1, ComputerLevel2 };

// What a cell shows.
struct SpreadLook {
  int owner = -1;       // -1 empty, else the player whose piece is there
  bool shown = false;   // false for a blocked cell or one beyond the chosen size
  bool marked = false;  // the selected piece
};

class SpreadGame {
 public:
  explicit SpreadGame(SpreadGrid grid);

  // --- the options, read at Continue
  SpreadOpponent opponent;
  SpreadFirst first = SpreadFirst::Random;

  const SpreadBoard& board() const { return board_; }
  SpreadBoard& boardForTests() { return board_; }
  SpreadGrid grid() const { return board_.grid(); }
  SpreadSize size() const { return size_; }

  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return continueShown_; }
  bool over() const { return spOver; }
  bool inPlay() const { return !continueShown_ && !spOver; }
  int toMove() const;
  bool human(int p) const { return spHuman[std::size_t(p)]; }
  bool computerToMove() const { return inPlay() && !human(toMove()); }
  int level(int p) const { return spLevel[std::size_t(p)]; }
  int movesMade() const { return spMoveCount; }
  SpreadCell selection() const { return spSel; }
  SpreadCell pending() const { return spPending; }
  SpreadLook Look(SpreadCell c) const;

  // A new board of the same size with Continue shown and the caption cleared.
  Effects NewGame(shell::RandomSource& random);
  // The board size of the item, and a new board at once.
  Effects SetSpreadBoardSize(SpreadSize size, shell::RandomSource& random);
  // Hides Continue, sets Red's player and the first player, and starts play.
  Effects Continue(shell::RandomSource& random);

  // A person's click: selects a piece of the player to move, clears the selection, or moves
  // the selected piece to an empty cell within reach. Nothing otherwise.
  Effects SpreadCellClick(SpreadCell c);
  // One step of the computer's turn: with no move pending it chooses one and marks its
  // piece; with one pending it plays it. Nothing unless the computer is to move.
  Effects SpreadComputerTurn(const SpreadPlayer& player, shell::RandomSource& random);

  // Plays the selected piece to t for p, then ends the game or hands the turn over.
  Effects ApplySpreadMove(SpreadCell t, int p);

 private:
  bool CheckSpreadEnd(int p, Effects& effects);
  bool WithinReach(SpreadCell from, SpreadCell to) const;

  SpreadBoard board_;
  SpreadSize size_;
  SpreadCell spSel;
  SpreadCell spPending;
  bool spOver = false;
  bool continueShown_ = true;
  int spFirst = kSpreadBlue;
  int spToMove = kSpreadBlue;  // Pindrel
  int spMoveCount = 0;         // Medwyn's turn; both count the moves made
  std::array<bool, 2> spHuman{true, false};
  std::array<int, 2> spLevel{1, 2};
};

}  // namespace lineup
