#pragma once
// Safrane: N x N square blocks (N from 2 to 6), each with a digit on every side, are shuffled
// over an N x N grid. The player drags blocks onto one another, swapping them, until every
// pair of touching sides shows the same digit; the digits on the outer margin never matter.
#include <array>
#include <functional>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace safrane {

using shell::Effects;

inline constexpr int kMinSide = 2;
inline constexpr int kMaxSide = 6;
inline constexpr int kMaxBlocks = kMaxSide * kMaxSide;
inline constexpr int kMinDigits = 6;
inline constexpr int kMaxDigits = 10;
inline constexpr int kDealAttempts = 100;   // deals before play starts even on a solved board
inline constexpr int kShuffleDraws = 1000;  // draws for a square before its lowest free block

struct Block {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// The block on each square, numbered from 0 in reading order; block k belongs on square k.
using Arrangement = std::vector<int>;

class SafraneGame {
 public:
  explicit SafraneGame(shell::RandomSource& random = shell::SharedRandom()) : random_(random) {}

  // "New Game": a shuffle and new digits, dealt again while they give a solved board.
  Effects newGame();
  // A "Digits" item (6 to 10) or a "Dimensions to solve" item (2 to 6): a new game.
  Effects setDigits(int digits);
  Effects setSide(int n);
  // "Solution": every block fixed on its own square, and play stops.
  Effects showSolution();
  // The block picked up from square `from` dropped on square `to`, the two swapping; a drop
  // outside every square (to = -1) puts it back and counts nothing.
  Effects DropBlock(int from, int to);

  // Every pair of neighbouring squares shows equal digits on its touching sides.
  bool CheckSafraneSolved() const;

  int side() const { return n_; }
  int digits() const { return digits_; }
  int squares() const { return n_ * n_; }
  int blockOn(int square) const { return on_[square]; }
  const Block& block(int k) const { return blocks_[k]; }
  int moves() const { return moves_; }
  bool inPlay() const { return inPlay_; }
  bool fixedLook() const { return fixedLook_; }
  int deals() const { return deals_; }  // how many deals the last new game took

  // The tests' own shuffle in place of the random one (null for the random one again).
  using Shuffler = std::function<Arrangement(int squares)>;
  void setShuffler(Shuffler shuffler) { shuffler_ = std::move(shuffler); }
  // The digits of a board of the tests' own, with its arrangement, put into play.
  void layOut(const std::vector<Block>& blocks, const Arrangement& on);

 private:
  int draw(int n) { return static_cast<int>(random_.rnd() * n); }
  Arrangement ShuffleBlocks();
  void GenerateDigits();
  void deal();
  Effects win();

  shell::RandomSource& random_;
  Shuffler shuffler_;
  int n_ = 3;
  int digits_ = 9;
  std::array<Block, kMaxBlocks> blocks_{};
  Arrangement on_;
  int moves_ = 0;
  bool inPlay_ = false;
  bool fixedLook_ = false;
  int deals_ = 0;
};

}  // namespace safrane
