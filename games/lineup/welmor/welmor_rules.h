#pragma once
// Welmor, a two-player colour flood on 14 x 14 coloured squares. White's area starts in the
// top-left corner and Black's in the bottom-right (with "Double positions", each also owns one
// more corner). A move names a colour: every square of it touching the mover's area, and
// every one of it touching those, joins the area. When every square is owned the larger area
// wins. Black is a second person or the computer, which takes a colour that gains (level 1)
// or the colour that gains most (level 2).
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>
#include <string>

namespace welmor {

using shell::Effects;

inline constexpr int kSide = 14;
inline constexpr int kSquares = kSide * kSide;
inline constexpr int kPaletteColours = 6;  // orange, blue, cyan, green, yellow, red
inline constexpr int kDealtColours = 4;    // yellow and red are never dealt
inline constexpr int kWhite = 0;
inline constexpr int kBlack = 1;
// The tag of a square owned by a player: 6 White, 7 Black; below 6 its palette colour.
inline constexpr int OwnedTag(int player) { return 6 + player; }

// Square index = row + 14 x column.
inline constexpr int SquareAt(int row, int column) { return row + kSide * column; }
using Tags = std::array<int, kSquares>;

// The flood of `colour` into player's area, in passes over the columns and, within each,
// the rows until a pass adds nothing; each square reached joins at once, so the flood runs
// on within a pass. Returns the squares the player owns after it.
int FloodArea(Tags& tags, int player, int colour);
int CountOwned(const Tags& tags, int player);

enum class Opponent { Human, ComputerLevel1, ComputerLevel2 };
enum class FirstPlayer { White, Black, Random };

// The computer's choice of a colour for Black, over a copy of the squares.
class WelmorPlayer {
 public:
  int ComputerColor(const Tags& tags, Opponent level, shell::RandomSource& random) const;
};

class WelmorGame {
 public:
  WelmorGame();

  // --- the options
  Opponent opponent = Opponent::ComputerLevel2;
  FirstPlayer first = FirstPlayer::Random;
  bool doublePositions() const { return doublePositions_; }

  const Tags& tags() const { return tags_; }
  Tags& tagsForTests() { return tags_; }
  int toMove() const { return toMove_; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return continueShown_; }
  bool boardEnabled() const { return boardEnabled_; }
  bool computerToMove() const { return boardEnabled_ && toMove_ == kBlack && opponent != Opponent::Human; }
  // lblStatus: "", "White's turn", "Black's turn", "White won", "Black won" or "Draw".
  const std::string& status() const { return status_; }
  int score(int player) const { return CountOwned(tags_, player); }

  // Deals the squares again, Continue shown, the board shut.
  Effects NewGame(shell::RandomSource& random);
  // Turns "Double positions" over and lays out the corners again (between games only).
  void ToggleDoublePositions();
  // Starts play; when Black begins and is the computer, its move follows (computerToMove).
  Effects Continue(shell::RandomSource& random);
  // A click on the square: the beep while Continue shows; a move for an unowned square.
  Effects ClickSquare(int square);
  // The player to move takes the colour; the turn passes even when nothing was gained.
  Effects FloodColor(int colour);
  // The computer's move for Black.
  Effects ComputerMove(const WelmorPlayer& player, shell::RandomSource& random);
  // Deals every square again and lays out the start corners, the status cleared.
  void ResetBoard(shell::RandomSource& random);

 private:
  void PlaceStartCorners();
  Effects CountAreas();

  Tags tags_{};
  std::array<int, 2> dealtCorners_{};  // the dealt colours of squares 13 and 182
  bool doublePositions_ = false;
  bool continueShown_ = true;
  bool boardEnabled_ = false;
  int toMove_ = kWhite;
  std::string status_;
};

}  // namespace welmor
