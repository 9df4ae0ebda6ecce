#pragma once
// Ludo: two to four players bring four seeds each out of prison with a 6, run them once round
// a ring of 52 fields and up a home run of five fields of their own. Two dice per roll, each
// moving one seed; two 6s give another roll; a seed that ends its move on another player's
// seeds sends them back to their prison. The players are ranked in the order they bring all
// four seeds home, and the game ends when one player is left.
//
// Every control of the window is a command here; the window's timers are phases that Tick()
// steps every 100 ms: a seed's move one field a tick, the turn pass 2600 ms after it is
// started, and the pause of 1000 ms before a computer player plays its roll. The status line
// and the line for refusals are the game's texts, read after every command.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace ludo {

using shell::Effects;

inline constexpr int kFields = 72;
inline constexpr int kRingFields = 52;
inline constexpr int kSeeds = 4;
inline constexpr int kMostPlayers = 4;
inline constexpr int kNoField = 111;  // the computer's "no move" field click
inline constexpr int kNobody = 0;     // the owner of an empty field

inline constexpr int kPerson = 1;
inline constexpr int kComputer = 11;

inline constexpr int kTickMs = 100;
inline constexpr int kPassTicks = 26;           // 2600 ms
inline constexpr int kComputerPauseTicks = 10;  // 1000 ms

struct PlayerRow {
  const char* tag;
  int startField;
  int entryField;  // never stood on: the step onto it goes to the first home-run field
  int firstHomeField;
  int homeNumber;  // the last home-run field + 1: a seed stepping onto it is home
};
// Players 1 to 4 at indexes 1 to 4.
inline constexpr std::array<PlayerRow, kMostPlayers + 1> kPlayerTable{{
    {"", -1, -1, -1, -1},
    {"P1", 0, 51, 52, 57},
    {"P2", 13, 12, 57, 62},
    {"P3", 26, 25, 62, 67},
    {"P4", 39, 38, 67, 72},
}};

// The field a seed of player reaches from field by one step, or the player's home number.
int NextField(int player, int field);

struct Field {
  int owner = kNobody;  // player 1 to 4
  int seeds = 0;        // 0 to 4
};

enum class Phase { Idle, Moving, Passing, ComputerPause };

// A click the computer player makes for the current player: a die picture (1 the first die,
// 0 the second), a prison image of its own, a field; or its turn given up when it can play
// nothing more.
struct ComputerClick {
  enum class Kind { Die, Prison, Field, Pass };
  Kind kind;
  int index = 0;
  bool operator==(const ComputerClick&) const = default;
};

class LudoGame {
 public:
  explicit LudoGame(shell::RandomSource& random = shell::SharedRandom());

  // "Start the Game": players 1 to count with their names and types (kPerson, kComputer).
  Effects StartGame(int count, const std::array<std::string, kMostPlayers + 1>& names,
                    const std::array<int, kMostPlayers + 1>& types);
  // "New Game": everything cleared, no game running until the next start.
  void ResetGame();

  // The roll button.
  Effects Roll();
  // A click on a die picture: 1 the first die (dieA), 0 the second (dieB).
  Effects ChooseDie(int picture);
  // A click on prison image index (0 to 3) of player (1 to 4).
  Effects ClickPrison(int player, int index);
  // A click on field 0 to 71; kNoField and anything else outside the board do nothing.
  Effects ClickField(int field);
  // "Forced pass when stuck".
  Effects ForcedPass();
  // One 100 ms tick of the running phase.
  Effects Tick();
  bool ticking() const { return phase_ != Phase::Idle; }

  // The computer player, called after the pause that follows its roll, with computerActing
  // set so that its clicks on its own seeds are taken. Without one, its roll waits.
  void setComputerPlayer(std::function<Effects(LudoGame&)> player) { computerPlayer_ = std::move(player); }
  // Plays the computer player's clicks through the operations a person's clicks use.
  Effects PlayComputerClicks(const std::vector<ComputerClick>& clicks);

  // --- the state the window draws and the tests read
  const Field& field(int i) const { return fields_[i]; }
  bool inPrison(int player, int index) const { return inPrison_[player][index]; }
  int prisonCount(int player) const;
  int onBoard(int player) const;
  int homeCount(int player) const { return homeCount_[player]; }
  int numPlayers() const { return numPlayers_; }
  const std::string& playerName(int player) const { return names_[player]; }
  int playerType(int player) const { return types_[player]; }
  int curPlayer() const { return curPlayer_; }
  int dieA() const { return dieA_; }
  int dieB() const { return dieB_; }
  int moveDie() const { return moveDie_; }
  int nextDie() const { return nextDie_; }
  int diceUsed() const { return diceUsed_; }
  // Whether the cross over die picture 1 (dieA) or 0 (dieB) shows.
  bool crossed(int picture) const { return crossed_[picture]; }
  bool rolled() const { return rolled_; }
  bool moving() const { return phase_ == Phase::Moving; }
  bool passing() const { return phase_ == Phase::Passing; }
  bool freeRoll() const { return freeRoll_; }
  bool gameOver() const { return gameOver_; }
  bool started() const { return started_; }
  bool rollEnabled() const { return rollEnabled_; }
  bool forcedPassEnabled() const { return phase_ != Phase::Moving; }
  bool computerActing() const { return computerActing_; }
  int finishedCount() const { return finishedCount_; }
  const std::string& hotList(int place) const { return hotList_[place]; }
  const std::string& label2() const { return label2_; }
  const std::string& label3() const { return label3_; }
  // The field the moving seed stands on, and its owner, while a move is shown.
  int movingField() const { return movingField_; }
  int mover() const { return mover_; }
  // Seeds that the check at a turn's start had to put right: the rules never leave it any.
  int turnStartRepairs() const { return turnStartRepairs_; }

  // Test set-up: a position of the current player's turn and the dice of its roll.
  void setField(int i, int owner, int seeds) { fields_[i] = {owner, seeds}; }
  void setPrison(int player, int index, bool in) { inPrison_[player][index] = in; }
  void setHomeCount(int player, int count) { homeCount_[player] = count; }
  void setTurn(int player);
  void setDice(int a, int b);  // as a roll that gave them, the turn evaluated

  // Puts the seeds of player right at four; the rounds it needed (0 when they were right).
  int CheckSeedCount(int player);

 private:
  void EvaluateRoll();
  void StartPass();
  void PassWhenStuck();
  Effects PassTurn();
  void BeginTurn();
  void StartMove(int field);
  Effects StepSeed();
  void LandSeed(Effects& effects);
  void SeedHome(Effects& effects);
  void ShowHotList(Effects& effects);
  void ReportCapture(int victim, Effects& effects);
  void EndMove(Effects& effects);
  void UseRoll();
  bool refusedForComputer();
  int fieldsHeld(int player) const;
  // Whether the current player can use a die of its roll: a seed to move, or a 6 to bring
  // one out.
  bool canPlay() const;

  shell::RandomSource* random_;
  std::array<Field, kFields> fields_{};
  std::array<std::array<bool, kSeeds>, kMostPlayers + 1> inPrison_{};
  std::array<int, kMostPlayers + 1> homeCount_{};
  std::array<std::string, kMostPlayers + 1> names_{};
  std::array<int, kMostPlayers + 1> types_{};
  std::array<std::string, kMostPlayers> hotList_{};
  std::array<bool, 2> crossed_{};
  std::function<Effects(LudoGame&)> computerPlayer_;
  std::string label2_;
  std::string label3_ = "Your turn to roll the dice";
  Phase phase_ = Phase::Idle;
  int phaseTicks_ = 0;
  int numPlayers_ = 2;
  int finishedCount_ = 0;
  int curPlayer_ = 1;
  int dieA_ = 0;
  int dieB_ = 0;
  int moveDie_ = 0;
  int nextDie_ = 0;
  int diceUsed_ = 0;
  int movingField_ = -1;
  int mover_ = kNobody;
  int stepsLeft_ = 0;
  int turnStartRepairs_ = 0;
  bool rolled_ = false;
  bool freeRoll_ = false;
  bool gameOver_ = true;
  bool started_ = false;
  bool rollEnabled_ = false;
  bool computerToPlay_ = false;
  bool computerActing_ = false;
  bool forcedPass_ = false;
  bool messageShown_ = false;
};

}  // namespace ludo
