#pragma once
// A game of Hemrol 3D as the window plays it: Green against Brown, a second person or the
// computer. In the 3 x 3 x 3 cube each line of three scores a point, its coins leave the board
// and the scorer moves again, up to 10 points; in the 4 x 4 x 4 cube the first line of four
// wins. New Game (and a change of variant) empties the cube and waits for Continue.
#include "games/lineup/hemrol3d/hemrol3d_cube.h"
#include "games/lineup/hemrol3d/hemrol3d_player.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>
#include <map>
#include <string>

namespace hemrol3d {

enum class FirstSide { Green, Brown, Random };
inline constexpr int kPointLimit = 10;

// The coin pictures: 0 Green and 1 Brown as redrawn, 2 white, 3 Green and 4 Brown just
// placed, 5 Green and 6 Brown when the coin completed a line.
inline constexpr int kWhitePicture = 2;
inline constexpr int kPlacedPicture = 3;
inline constexpr int kScoringPicture = 5;

class HemrolGame {
 public:
  HemrolGame() { ResetCube(); }

  // --- options
  int VariantIndex = 1;  // 0 the 3 x 3 x 3 cube, 1 the 4 x 4 x 4 one
  bool computerBrown = true;
  FirstSide first = FirstSide::Random;

  const HemrolCube& cube() const { return cube_; }
  HemrolCube& cubeForSetUp() { return cube_; }
  void setCoinCountForSetUp(int coins) { CoinCount = coins; }
  void setPointsForSetUp(int green, int brown) { points_ = {green, brown}; }
  int side() const { return cube_.side; }
  int SideToMove() const { return SideToMove_; }
  int points(int side) const { return points_[side]; }
  int coinCount() const { return CoinCount; }
  // lblStatus1: whose turn, or " Green won", " Brown won", " Draw".
  const std::string& status() const { return status_; }
  std::string limitText() const { return VariantIndex == 0 ? "Up to 10" : "Up to 1"; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return continueShown_; }
  bool over() const { return over_; }
  // Whether a click on the board plays now (the board is enabled).
  bool boardEnabled() const { return !continueShown_ && !over_ && !ComputerToMove(); }
  bool ComputerToMove() const { return !continueShown_ && !over_ && computerBrown && SideToMove_ == kBrown; }
  // The pictures painted over the plain coins since the last redraw, by cell.
  const std::map<int, int>& marks() const { return marks_; }

  // New Game and a change of variant.
  void ResetCube();
  void Continue(shell::RandomSource& random);
  // The player to move clicks the cell: a taken cell only beeps; else the mover's coin goes
  // there, with the small cube's lines scored, and the results checked.
  shell::Effects ClickCell(int cell);
  // One coin of the computer's turn (the small cube may take several while Brown scores).
  shell::Effects ComputerStep(shell::RandomSource& random);

 private:
  void ShowCubeTurn() { status_ = SideToMove_ == kGreen ? "Green's turn" : "Brown's turn"; }
  void EndWith(const char* result, shell::Effects& effects);
  // The large cube's end test for the board as it stands: a four of either colour wins, a
  // full cube or one whose every line holds both colours is a draw.
  void EndTest4(const Verdict4& verdict, shell::Effects& effects);
  void ComputerStep3(shell::RandomSource& random, shell::Effects& effects);
  void ComputerStep4(shell::RandomSource& random, shell::Effects& effects);

  HemrolCube cube_;
  int SideToMove_ = kGreen;
  int CoinCount = 0;
  std::array<int, 2> points_{};
  std::string status_;
  bool continueShown_ = true;
  bool over_ = false;
  std::map<int, int> marks_;
  bool computerTurnRuns_ = false;
};

}  // namespace hemrol3d
