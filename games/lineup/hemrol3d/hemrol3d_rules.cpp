/*
 * Holds the state of one game and moves it on coin by coin. ResetCube() leaves the game waiting,
 * Continue() picks the side to move, and then ClickCell() and ComputerStep() play as SideToMove_
 * and computerBrown decide. Both put the coin in cube_, note in marks_ the pictures to show over
 * the plain coins, and return the sounds as effects. Once EndWith() sets over_, neither places a
 * coin until the next reset and Continue.
 */
#include "games/lineup/hemrol3d/hemrol3d_rules.h"

namespace hemrol3d {

// Reads VariantIndex, so a new variant has to be set before the call. SideToMove_ keeps its old
// value until Continue() sets it.
void HemrolGame::ResetCube() {
  cube_ = HemrolCube(VariantIndex == 0 ? 3 : 4);
  CoinCount = 0;
  points_ = {0, 0};
  status_.clear();
  marks_.clear();
  computerTurnRuns_ = false;
  continueShown_ = true;
  over_ = false;
}

void HemrolGame::Continue(shell::RandomSource& random) {
  if (!continueShown_) return;
  continueShown_ = false;
  SideToMove_ = first == FirstSide::Green   ? kGreen
                : first == FirstSide::Brown ? kBrown
                                            : random.below(2);
  ShowCubeTurn();
}

void HemrolGame::EndWith(const char* result, shell::Effects& effects) {
  status_ = result;
  over_ = true;
  effects.push_back(shell::WaitingSoundEffect(shell::SND_OVER));
}

// kFourScore lies between what threes can add up to and the 1e10 of a four, so a score beyond it
// in either direction means a four.
void HemrolGame::EndTest4(const Verdict4& verdict, shell::Effects& effects) {
  if (verdict.lowest < -kFourScore) {
    points_[kGreen] = 1;
    EndWith(" Green won", effects);
  } else if (verdict.best > kFourScore) {
    points_[kBrown] = 1;
    EndWith(" Brown won", effects);
  } else if (CoinCount >= kMaxCells || !AnyLineOpen(cube_)) {
    EndWith(" Draw", effects);
  }
}

shell::Effects HemrolGame::ClickCell(int cell) {
  if (!boardEnabled() || cell < 0 || cell >= kMaxCells) return {};
  const Cell at = CellOf(cell);
  // Indexes are spaced for the large cube, so one below 64 may miss the small cube: 3 means column
  // 3, which a side of 3 lacks.
  if (at.layer >= side() || at.row >= side() || at.column >= side()) return {};
  marks_.clear();
  computerTurnRuns_ = false;
  if (!cube_.free(cell)) return {shell::BeepEffect()};
  const int mover = SideToMove_;
  cube_.cells[cell] = mover;
  shell::Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  if (VariantIndex == 1) {
    marks_[cell] = mover + kPlacedPicture;
    ++CoinCount;
    SideToMove_ = 1 - mover;
    ShowCubeTurn();
    // Against the computer the test after Green's coin is left to ComputerStep4(), which makes it
    // before placing Brown's.
    if (!computerBrown) EndTest4(StandingVerdict4(cube_), effects);
    return effects;
  }
  std::vector<int> whitened;
  const int lines = CountLines3(cube_, mover, &whitened);
  for (const int white : whitened) marks_[white] = kWhitePicture;
  // Has to follow the loop: a scoring coin is among the whitened ones, and this replaces its white
  // mark. For Brown the picture is then 1 + 5 = 6.
  marks_[cell] = mover + (lines > 0 ? kScoringPicture : kPlacedPicture);
  points_[mover] += lines;
  if (lines == 0) SideToMove_ = 1 - mover;
  ShowCubeTurn();
  if (points_[mover] >= kPointLimit) EndWith(mover == kGreen ? " Green won" : " Brown won", effects);
  return effects;
}

shell::Effects HemrolGame::ComputerStep(shell::RandomSource& random) {
  shell::Effects effects;
  if (!ComputerToMove()) return effects;
  // The computer's turn begins on a redrawn cube: the marks of Green's coin go.
  if (!computerTurnRuns_) marks_.clear();
  // Stays set through a scoring run, so the marks of all its coins remain together; ClickCell()
  // and ResetCube() clear it.
  computerTurnRuns_ = true;
  if (VariantIndex == 1) ComputerStep4(random, effects);
  else ComputerStep3(random, effects);
  return effects;
}

void HemrolGame::ComputerStep3(shell::RandomSource& random, shell::Effects& effects) {
  const int cell = ComputerCell3(cube_, random);
  if (cell < 0) {
    // With no free cell the turn passes to Green, which ends the computer's steps.
    SideToMove_ = kGreen;
    ShowCubeTurn();
    return;
  }
  cube_.cells[cell] = kBrown;
  std::vector<int> whitened;
  const int lines = CountLines3(cube_, kBrown, &whitened);
  for (const int white : whitened) marks_[white] = kWhitePicture;
  marks_[cell] = kBrown + (lines > 0 ? kScoringPicture : kPlacedPicture);
  effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  points_[kBrown] += lines;
  if (lines == 0) SideToMove_ = kGreen;
  ShowCubeTurn();
  if (points_[kBrown] >= kPointLimit) EndWith(" Brown won", effects);
}

void HemrolGame::ComputerStep4(shell::RandomSource& random, shell::Effects& effects) {
  Verdict4 verdict = ComputerMove4(cube_, true, random);
  // A Brown trial coin cannot make a Green four, so a score this low means that one already
  // stands.
  if (verdict.lowest < -kFourScore) return EndTest4(verdict, effects);
  if (verdict.best <= kFourScore && (CoinCount >= kMaxCells || !AnyLineOpen(cube_))) return EndWith(" Draw", effects);
  int cell = verdict.choice;
  // The first coin on an empty cube ignores the search and takes a random corner, each coordinate
  // being 0 or 3: layer 3, row 0, column 3 is cell 51.
  if (CoinCount == 0) {
    const auto corner = [&] { return random.rnd() > 0.5f ? side() - 1 : 0; };
    const int row = corner(), column = corner(), layer = corner();
    cell = IndexOf({layer, row, column});
  }
  if (cell < 0) return;
  cube_.cells[cell] = kBrown;
  marks_[cell] = kBrown + kPlacedPicture;
  effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  SideToMove_ = kGreen;
  ++CoinCount;
  ShowCubeTurn();
  // Also after the computer's coin, so that its sixty-fourth coin ends the game.
  EndTest4(StandingVerdict4(cube_), effects);
}

}  // namespace hemrol3d
