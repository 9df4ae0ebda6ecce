#pragma once
// Tindrel, a crossing-chain game on a square lattice: Blue's pieces (rows even, columns odd)
// and Yellow's (rows odd, columns even) stand from the start, and a move claims one empty
// link between them, joining the mover's two pieces it lies between and cutting the other
// colour's pair it crosses. Blue joins the top row to the bottom row, Yellow the left column
// to the right. Blue is a person; Yellow a second person or the computer.
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>

namespace tindrel {

using shell::Effects;

inline constexpr int kMaxSide = 15;
inline constexpr int kMinSide = 7;
inline constexpr int kLink = -1;  // an empty link
inline constexpr int kBlue = 0;
inline constexpr int kYellow = 1;
inline constexpr int kBlueChainMark = 11;
inline constexpr int kYellowChainMark = 9;
inline constexpr int kUnreached = 1000;
inline constexpr int kComputerLevels = 2;

enum class FirstPlayer { Blue, Yellow, Random };

// The lattice and its path tables: T(x, y, k) on the pieces, k 0 and 2 Blue's distance from
// the top and bottom rows, 1 and 3 Yellow's from the left and right columns, counted in empty
// links; 0 when joined to that margin by owned links.
class TindrelBoard {
 public:
  explicit TindrelBoard(int side = 11) { Lay(side); }

  // The pieces in their places and every link empty.
  void Lay(int side);
  int side() const { return side_; }
  int at(int x, int y) const { return cells_[std::size_t(x)][std::size_t(y)]; }
  void set(int x, int y, int value) { cells_[std::size_t(x)][std::size_t(y)] = static_cast<signed char>(value); }
  bool OnMargin(int x, int y) const { return x == 0 || y == 0 || x == side_ - 1 || y == side_ - 1; }
  // An empty link a move may claim.
  bool Claimable(int x, int y) const;

  void BuildPathTables();
  int T(int x, int y, int k) const { return t_[std::size_t(x)][std::size_t(y)][std::size_t(k)]; }
  // Blue (0) or Yellow (1) joined by the tables; -1 for neither.
  int JoinedPlayer() const;
  // How urgent the empty link is for either colour; smaller first.
  double EvaluateLink(int x, int y) const;

 private:
  int RelaxLink(int x, int y);
  int& entry(int x, int y, int k) { return t_[std::size_t(x)][std::size_t(y)][std::size_t(k)]; }

  int side_ = 11;
  std::array<std::array<signed char, kMaxSide>, kMaxSide> cells_{};
  std::array<std::array<std::array<int, 4>, kMaxSide>, kMaxSide> t_{};
};

struct Link {
  int x = -1;
  int y = -1;
};

class TindrelPlayer {
 public:
  // The link the computer claims, from tables built for the board; x -1 when none is empty.
  Link ChooseLink(const TindrelBoard& board, int level, shell::RandomSource& random) const;
};

class TindrelGame {
 public:
  TindrelGame() { ResetGame(); }

  // --- the options, read when play continues
  int yellowLevel = 2;  // 0 a person, else the computer's level
  FirstPlayer first = FirstPlayer::Random;
  // Between games: a new size lays out its lattice at once.
  void SetSide(int side);

  const TindrelBoard& board() const { return board_; }
  TindrelBoard& boardForTests() { return board_; }
  int side() const { return board_.side(); }
  int moves() const { return moves_; }
  int playerToMove() const { return (firstPlayer_ + moves_) % 2; }
  bool gameOver() const { return gameOver_; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return continueShown_; }
  bool computerToMove() const { return !continueShown_ && !gameOver_ && playerToMove() == kYellow && yellowLevel > 0; }

  // Lays out the lattice again, Continue shown; ignored while Continue shows.
  Effects NewGame();
  Effects Continue(shell::RandomSource& random);
  // Sets up a position for tests: the board as it stands, `moves` made from `firstPlayer`.
  void StartFrom(int moves, int firstPlayer);
  // A person's link; refused on a piece, a claimed link, a margin and on the computer's turn.
  Effects HumanMove(int x, int y);
  // The computer's link for Yellow; with no empty link left the game ends as a draw.
  Effects TakeComputerTurn(const TindrelPlayer& player, shell::RandomSource& random);

 private:
  void ResetGame();
  Effects ClaimLink(int x, int y);

  TindrelBoard board_;
  int moves_ = 0;
  int firstPlayer_ = kBlue;
  bool gameOver_ = false;
  bool continueShown_ = true;
};

}  // namespace tindrel
