#pragma once
// Mancala, sown by Kalah-like rules: six pits and a store a side; the beans of one own pit are
// dropped one by one towards the own store and on round the board, never into the other
// side's store. A last bean in the own store earns another move; one in an empty own pit takes
// it and the beans across into the store. The game ends when either side's pits are empty, and
// each side then takes what is left on its own side. Side 0 (Oppo) is a person or the computer,
// side 1 (You) a person. Each sowing is shown one bean a tick.
#include <array>
#include <functional>
#include <string>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace mancala {

using shell::Effects;

inline constexpr int kOppo = 0;
inline constexpr int kYou = 1;
inline constexpr int kStore = 0;
inline constexpr int kPits = 6;  // pits 1 to 6; pit p faces pit 7 - p across the board
inline constexpr int kMostLevel = 5;
inline constexpr int kMostBeansPerPit = 6;

// Bean counts by side and pit (pit 0 the store).
using Board = std::array<std::array<int, kPits + 1>, 2>;

// A place a bean is dropped into.
struct Pit {
  int side;
  int pit;
  friend bool operator==(const Pit&, const Pit&) = default;
};

// Where the sowing of side s goes after `at`: to the next lower pit, from pit 1 into the store,
// past the other side's store, and from a store on to pit 6 of the other side.
Pit NextPit(Pit at, int s);
// Sows s's pit on the board at once: the last bean's capture included. True when the last
// bean fell into s's store (s moves again).
bool SowAll(Board& board, int s, int pit);
bool SidePitsEmpty(const Board& board, int side);

// The computer: a negamax over search copies of the board, each sowing (an extra move
// included) one level deep, level L looking L sowings ahead, with noise below 1 at the leaves.
// Equal values go to the higher pit. The game's board is only read.
class MancalaSearch {
 public:
  explicit MancalaSearch(shell::RandomSource& random);
  explicit MancalaSearch(std::function<double()> noise);  // 0 to below 1; tests script it

  // The pit (1 to 6) side s sows at the level (1 to 5); 0 when it has no bean to sow.
  int SearchMove(const Board& board, int s, int level);
  long leaves() const { return leaves_; }  // scored by the last search

 private:
  double Search(int s, int depth, int limit);
  double Leaf(int s, int depth);
  bool SowOnCopy(int s, int depth, int pit);

  std::function<double()> noise_;
  std::array<Board, kMostLevel + 1> copies_{};  // copy 0 the game's board, 1 to 5 the search's
  int bestPit_ = 0;
  long leaves_ = 0;
};

class MancalaGame {
 public:
  explicit MancalaGame(shell::RandomSource& random = shell::SharedRandom());

  // The options: the variant refills the board at once, the others are read at "Continue".
  int opponentChoice = 3;  // 0 a person, else the computer's level
  int firstChoice = 2;     // 0 You, 1 Oppo, 2 random
  int youLevel = 0;        // always a person in the window; the model lets tests play both sides
  void chooseVariant(int index);
  int beansPerPit() const { return beansPerPit_; }

  Effects NewGame();  // "New Game": a full board, waiting for "Continue"
  Effects Continue();
  void NewMancalaGame();
  // A click on a pit of a side: nothing unless it starts a legal move of a person.
  void PickPit(int side, int pit);
  // One tick: the computer's choice, lifting the beans, one bean dropped, or the move's end.
  Effects MancalaStep(MancalaSearch& search);

  int sideToMove() const { return (firstTurnSide_ + turnCount_) % 2; }
  int level(int side) const { return side == kOppo ? oppoLevel_ : youLevel; }
  bool continueShown() const { return continueShown_; }
  bool gameOver() const { return gameOver_; }
  bool movePending() const { return movePending_; }
  // Whether ticks have work: a sowing under way, or the computer to move.
  bool stepsDue() const { return !gameOver_ && (movePending_ || level(sideToMove()) > 0); }
  int beans(int side, int pit) const { return board_[side][pit]; }
  const Board& board() const { return board_; }
  int beansInHand() const { return beansInHand_; }
  Pit cursor() const { return {moveSide_, movePit_}; }

  void setBoard(const Board& board, int side);  // test set-up: a position, play under way

 private:
  Effects CheckGameEnd();

  shell::RandomSource* random_;
  Board board_{};
  int beansPerPit_ = 4;
  int oppoLevel_ = 3;
  int firstTurnSide_ = kYou;
  int turnCount_ = 0;
  int moveSide_ = -1;
  int movePit_ = -1;
  int beansInHand_ = -1;
  bool movePending_ = false;
  bool gameOver_ = true;
  bool continueShown_ = true;
};

}  // namespace mancala
