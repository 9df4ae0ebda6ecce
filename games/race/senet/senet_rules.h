#pragma once
// Senet: white and black race their pieces over 30 squares by throws of the sticks (1, 2, 3,
// 4 or 6). A piece landing on an unprotected opponent sends it back to enter again; one
// landing on the water goes to square 14, or off the board when that square is taken. The
// first side to bear off all its pieces wins. White is a person; black a person or the
// computer, whose turn is paced one step a tick (pause, throw, pause, choose, move).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace senet {

using shell::Effects;

inline constexpr int kSquares = 30;
inline constexpr int kWater = 26;
inline constexpr int kRebirth = 14;  // where a piece from the water goes back to
inline constexpr int kEmpty = -1;
inline constexpr int kWhite = 0;
inline constexpr int kBlack = 1;
inline constexpr int kEnter = -1;  // the move that enters a waiting piece
inline constexpr int kPass = -2;
inline constexpr int kMostPieces = 7;
inline constexpr int kVariants = 5;  // 3 to 7 pieces per side
inline constexpr std::array<int, 5> kThrows{1, 2, 3, 4, 6};

bool IsProtected(int square);
// Where square i is shown: the middle row runs right to left.
int DisplayPosition(int square);

class SenetGame;

// The computer's choice: every listed move scored by what it reaches, risks and threatens,
// plus noise below 1 so that equal moves vary. It reads a copy of the game and changes nothing.
class SenetPlayer {
 public:
  explicit SenetPlayer(shell::RandomSource& random);
  // noise() gives a number from 0 to below 1 (tests script it).
  explicit SenetPlayer(std::function<double()> noise);

  // The move to play for the listed moves of the throw, or kPass for none.
  int ChooseSenetMove(const SenetGame& game) const;
  double Score(const SenetGame& game, int from) const;

 private:
  std::function<double()> noise_;
};

class SenetGame {
 public:
  explicit SenetGame(shell::RandomSource& random = shell::SharedRandom());

  // The options, read at "Continue" except the variant, which lays the board out at once.
  int opponentChoice = 1;  // 0 a person, 1 the computer
  int firstChoice = 2;     // 0 white, 1 black, 2 random
  void chooseVariant(int index);
  int variant() const { return piecesPerSide_ - 3; }

  // "New Game": the board laid out, "Ready", waiting for "Continue".
  Effects NewGame();
  Effects Continue();
  // The "Throw" button: refused while the computer is to move or a throw is pending.
  Effects Throw();
  // A click on square (0 to 29) or on the side to move's waiting tray (kEnter). Refused while
  // the computer is to move, so that a person never moves its pieces.
  Effects Click(int square);
  // One tick of the computer player; nothing while a person is to move.
  Effects Step(const SenetPlayer& player);

  // The rules' own routines, as the computer and the tests drive them.
  void NewSenetGame(int pieces);
  Effects ThrowSticks();
  Effects MovePiece(int from);
  void ListMoves();

  bool continueShown() const { return continueShown_; }
  bool throwShown() const { return !continueShown_ && !gameStopped_ && sideType_[curSide_] == 1 && throwValue_ < 0; }
  bool computerToMove() const { return !continueShown_ && !gameStopped_ && sideType_[curSide_] == 0; }
  bool gameStopped() const { return gameStopped_; }
  const std::string& status() const { return status_; }
  int at(int square) const { return board_[square]; }
  int waiting(int side) const { return waitingCount_[side]; }
  int off(int side) const { return offCount_[side]; }
  int curSide() const { return curSide_; }
  int firstSide() const { return firstSide_; }
  int piecesPerSide() const { return piecesPerSide_; }
  int throwValue() const { return throwValue_; }
  int movePhase() const { return movePhase_; }
  const std::vector<int>& moveList() const { return moveList_; }

  // Test set-up: a position and the throw of the turn.
  void setPosition(const std::array<int, kSquares>& board, std::array<int, 2> waiting, std::array<int, 2> off,
                   int side);
  void setThrow(int value) { throwValue_ = value; ListMoves(); }
  void setSideType(int side, int type) { sideType_[side] = type; }

 private:
  void PromptThrow();
  Effects FinishTurn(int sound);
  static const char* SideName(int side) { return side == kWhite ? "White" : "Black"; }

  shell::RandomSource* random_;
  std::array<int, kSquares> board_{};
  std::array<int, 2> waitingCount_{};
  std::array<int, 2> offCount_{};
  std::array<int, 2> sideType_{1, 0};
  int curSide_ = kWhite;
  int firstSide_ = kWhite;
  int piecesPerSide_ = 3;
  int throwValue_ = -1;
  int movePhase_ = -3;
  std::vector<int> moveList_;
  bool gameStopped_ = false;
  bool continueShown_ = true;
  std::string status_;
};

}  // namespace senet
