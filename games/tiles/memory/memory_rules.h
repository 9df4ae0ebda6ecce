#pragma once
// Memory: the classic memory game on a square table of 4 x 4 to 10 x 10 covered cards. Each
// attempt turns two, three or four cards; equal images are removed. Played alone, the score is
// the number of attempts; played by two, by two people or against a computer player of three
// levels that remembers the cards it has seen, each removed group scores for the player who
// turned it.
#include <array>
#include <string>

#include "games/tiles/memory/memory_player.h"
#include "games/tiles/memory/memory_table.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace memory {

using shell::Effects;

inline constexpr int kSmallestSide = 4, kLargestSide = 10, kDefaultSide = 6;
inline constexpr int kSmallestGroup = 2, kLargestGroup = 4;
inline constexpr int kPauseMs = 1000;  // turned cards stay up, and the computer waits, this long

// "Your opponent, Oppo player", by the item's index less one.
enum class Opponent { None = -1, Human = 0, Level1 = 1, Level2 = 2, Level3 = 3 };
enum class FirstPlayer { You = 0, Opponent = 1, Random = 2 };
inline constexpr int kYou = 0, kOpponent = 1;

class MemoryGame {
 public:
  explicit MemoryGame(shell::RandomSource& random = shell::SharedRandom());

  // The options, open while "Continue" shows. Group size, side and visible numbers deal anew
  // from the window; the others take effect at "Continue".
  void setGroupSize(int g);
  void setSide(int side);
  void setOpponent(Opponent o) { opponent_ = o; }
  void setFirstPlayer(FirstPlayer f) { first_ = f; }
  void setSkipOnHit(bool on) { skipOnHit_ = on; }
  void setVisibleNumbers(bool on) { visibleNumbers_ = on; }
  int groupSize() const { return table_.groupSize; }
  int side() const { return table_.side; }
  Opponent opponent() const { return opponent_; }
  FirstPlayer firstPlayer() const { return first_; }
  bool skipOnHit() const { return skipOnHit_; }
  bool visibleNumbers() const { return visibleNumbers_; }
  bool twoPlayers() const { return opponent_ != Opponent::None; }
  bool computerOpponent() const { return opponent_ >= Opponent::Level1; }

  // "New Game": no attempts, every card covered, a new deal, "Continue" showing.
  Effects newGame();
  // A new deal on the table as the options now say, keeping the attempts.
  Effects deal();
  // "Continue": play begins; with two players the first is chosen and the turn shown, and a
  // computer that goes first plays at once.
  Effects pressContinue();
  // A click on a cell.
  Effects press(int cell);

  // The pauses and the computer's turn: the window calls step() stepMs() after the last step
  // ended while busy() holds.
  bool busy() const { return phase_ != Phase::Idle; }
  int stepMs() const { return phase_ == Phase::ComputerTurning ? 0 : kPauseMs; }
  Effects step();
  void settle();  // runs the pauses and the computer's turns to their end at once
  // The computer's turn runs (the pointer shows the hourglass).
  bool computerThinking() const { return busy() && computerAttempt_; }

  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return continueShown_; }
  bool gameOver() const { return over_; }
  int moves() const { return moves_; }
  int score(int player) const { return scores_[player]; }
  int toMove() const { return toMove_; }

  const Table& table() const { return table_; }
  bool faceUp(int cell) const { return table_.inPlay(cell) && !table_.cards[cell].covered; }
  // A covered card shows its number only with "Visible helping numbers".
  bool numberShown(int cell) const { return visibleNumbers_ && table_.inPlay(cell) && table_.cards[cell].covered; }

  // Lays the cards' images by hand (kNoCard for none), all covered, none remembered, and play
  // under way with the given player to move.
  void setCards(const std::array<std::int16_t, kMostCells>& values, int toMove = kYou);
  // The computer remembers the card, as if it had seen it.
  void remember(int cell) { table_.cards[cell].known = true; }

 private:
  enum class Phase { Idle, Pausing, ComputerThinking, ComputerTurning };
  Effects turnCard(int cell);
  Effects endOfAttempt();
  Effects computerStep();
  std::string scores() const;
  Effects turnCaption() const;
  void afterAttempt();

  shell::RandomSource* random_;
  MemoryPlayer player_;
  Table table_;
  Opponent opponent_ = Opponent::None;
  FirstPlayer first_ = FirstPlayer::Random;
  bool skipOnHit_ = true;
  bool visibleNumbers_ = false;
  int moves_ = 0;
  std::array<int, 2> scores_{};
  int toMove_ = kYou;
  bool over_ = false;
  bool continueShown_ = true;
  bool computerAttempt_ = false;
  Phase phase_ = Phase::Idle;
};

}  // namespace memory
