#pragma once
// Quennick: an n x n board (n = 4 to 9) of tiles in n colours and n letters, every colour-letter
// pair on one tile. The player swaps tiles two at a time until no two touching tiles, in all
// eight directions, share a letter or a colour. Positions are 1-based, row-major.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace quennick {

using shell::Effects;

inline constexpr int kMinSize = 4;
inline constexpr int kMaxSize = 9;
inline constexpr int kColourCount = 9;
inline constexpr int kNone = 255;  // no position selected

struct Rgb {
  int red, green, blue;
};
// Colour 1 to 9 of the tile colours, read from its 0x00BBGGRR number.
Rgb TileColour(int index);

// The arrangement "Solution" lays out for size n: digit d at a position means the d-th colour
// group (the row a tile was dealt in) and the d-th letter group (its column).
std::string ColourPattern(int n);
std::string LetterPattern(int n);

class QuennickGame {
 public:
  explicit QuennickGame(shell::RandomSource& random = shell::SharedRandom()) : random_(random) {}

  // "New Game" at size n (the size items pass theirs; the menu item keeps the current one).
  Effects newGame(int n);
  Effects newGame() { return newGame(n_); }
  // A press on position p: the first selects it, the second swaps the two.
  Effects selectTile(int p);
  Effects showSolution();

  // Puts the tile dealt at (colour group, letter group) at each position, as a test lays out.
  void layOut(const std::vector<std::array<int, 2>>& groups);

  bool FindConflict() const;

  int size() const { return n_; }
  int colourGroup(int p) const { return (tileAt_[p] - 1) / n_ + 1; }
  int letterGroup(int p) const { return (tileAt_[p] - 1) % n_ + 1; }
  // The colour (1 to 9) and capital letter shown at position p.
  int colourAt(int p) const { return rowColour_[colourGroup(p)]; }
  char letterAt(int p) const { return static_cast<char>('A' + letterOrder_[letterGroup(p)] - 1); }
  int selected() const { return selected_; }
  bool solved() const { return solved_; }
  bool solutionMode() const { return solutionMode_; }

 private:
  void dealLetters();
  void dealColours();
  void swapTiles(int a, int b) { std::swap(tileAt_[a], tileAt_[b]); }

  shell::RandomSource& random_;
  int n_ = kMinSize;
  std::array<int, kMaxSize * kMaxSize + 1> tileAt_{};
  std::array<int, kColourCount + 1> letterOrder_{};  // letter group -> letter 1 (A) to 9 (I)
  std::array<int, kColourCount + 1> rowColour_{};    // colour group -> colour 1 to 9
  int selected_ = kNone;
  bool solved_ = false;
  bool solutionMode_ = false;
};

}  // namespace quennick
