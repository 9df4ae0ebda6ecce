#pragma once
// Ludo's computer player. It does not roll: the roll button is pressed for it as for a person.
// After its roll, and again after a move that leaves one die, it decides what to click, on a
// copy of the game so that deciding changes nothing: captures first, then bringing seeds
// out, then moves judged by the seeds around them. There is no search and no skill level.
#include <vector>

#include "games/race/ludo/ludo_rules.h"
#include "shell/core/random.h"

namespace ludo {

class LudoComputer {
 public:
  // random draws the prison seed that some bring-outs take.
  explicit LudoComputer(shell::RandomSource& random = shell::SharedRandom());

  // The clicks for the current player of game: for its roll when no die is used yet, else
  // for the die its last move left. A Pass closes the list when nothing more can be played.
  std::vector<ComputerClick> Decide(const LudoGame& game);
  // Lets this computer play the computer players of game.
  void PlayFor(LudoGame& game);

 private:
  void PlayComputerRoll();
  void ContinueAfterMove();
  bool BringOutToCapture();
  bool BringOutCapturing();
  bool CaptureWithSix();
  bool BringOutThenCapture();
  bool BringOutThenMove();
  void PlayComputerDice();
  void ChooseComputerMove();

  // The clicks, made on the copy and noted.
  void clickPrison(int index);
  void clickField(int field);
  void swapDice();

  bool own(int field) const;
  bool opponent(int field) const;
  bool opponentBehind(int field) const;
  bool playedNothing() const;
  int firstPrisonSeed() const;
  int randomPrisonSeed();
  int otherDie() const;  // the die beside a 6 of the roll

  shell::RandomSource* random_;
  LudoGame board_;
  std::vector<ComputerClick> clicks_;
  int me_ = 1;
  bool choseNothing_ = false;  // the last choice of a move found no candidate
  // Carried from one decision to the next within a roll.
  int firstCaptureSeed_ = kNoField;
  int secondCaptureSeed_ = kNoField;
  int chooseAgain_ = 0;
  bool secondCapturePending_ = false;
  bool playRemainingDie_ = false;
  bool broughtOut_ = false;
  bool sixPlayed_ = false;
};

}  // namespace ludo
