/*
 * Holds the position and plays the moves of both sides. ClosedBoxes reads the sticks without
 * changing them, and ClickStick, ComputerStep, Take and LeastGiveaway all build on its answer.
 * NewGame lays out the field and waits for Continue; after that ClickStick moves for a person and
 * ComputerStep for the computer, with computerBusy_ keeping the two from mixing.
 */
#include "games/lineup/mondrav/mondrav_rules.h"

#include <vector>

namespace mondrav {
namespace {

constexpr int kLineOffsets[kLines] = {3, 2, 1, 0, 0, 0, 0, 0, 1, 2, 3};
constexpr int kBoxOffsets[10] = {3, 2, 1, 0, 0, 0, 0, 1, 2, 3};

// The red Last stick does not count as drawn, so it has to be turned black before boxes are
// judged.
bool IsDrawn(const Sticks& sticks, int stick) { return sticks[std::size_t(stick)] == Stick::Drawn; }

}  // namespace

int LineOffset(int i) { return kLineOffsets[i]; }
int BoxOffset(int r) { return kBoxOffsets[r]; }
// The range of r is tested first because BoxOffset indexes a table with it. Row 0 has offset 3 and
// so holds columns 3 to 6.
bool BoxExists(int r, int c) { return r >= 0 && r < 10 && c >= BoxOffset(r) && c <= 9 - BoxOffset(r); }

Sticks StartSticks() {
  Sticks sticks;
  sticks.fill(Stick::Absent);
  for (int i = 0; i < kLines; ++i) {
    const int a = LineOffset(i);
    for (int j = a; j <= 9 - a; ++j) {
      const bool inner = i != 0 && i != 10 && ((j != a && j != 9 - a) || (i > 3 && i < 7));
      sticks[std::size_t(HorizontalStick(i, j))] = inner ? Stick::Free : Stick::Drawn;
      sticks[std::size_t(VerticalStick(i, j))] = inner ? Stick::Free : Stick::Drawn;
    }
  }
  return sticks;
}

// Looks only at the other three sides of the box on each side of the stick, never at the stick
// itself, so the answer is the same before and after it is marked. Stick 34 is h(3, 4), between
// boxes (2, 4) and (3, 4). Absent sticks are not drawn, so no box outside the octagon can close.
Closed ClosedBoxes(const Sticks& s, int stick) {
  Closed closed;
  const auto add = [&](int r, int c) { closed.boxes[std::size_t(closed.count++)] = {r, c}; };
  if (stick < 110) {
    const int i = stick / 10, j = stick % 10;
    if (i > 0 && IsDrawn(s, HorizontalStick(i - 1, j)) && IsDrawn(s, VerticalStick(j, i - 1)) &&
        IsDrawn(s, VerticalStick(j + 1, i - 1)))
      add(i - 1, j);
    if (i < 10 && IsDrawn(s, HorizontalStick(i + 1, j)) && IsDrawn(s, VerticalStick(j, i)) &&
        IsDrawn(s, VerticalStick(j + 1, i)))
      add(i, j);
  } else {
    const int i = (stick - 110) / 10, j = (stick - 110) % 10;
    if (i > 0 && IsDrawn(s, VerticalStick(i - 1, j)) && IsDrawn(s, HorizontalStick(j, i - 1)) &&
        IsDrawn(s, HorizontalStick(j + 1, i - 1)))
      add(j, i - 1);
    if (i < 10 && IsDrawn(s, VerticalStick(i + 1, j)) && IsDrawn(s, HorizontalStick(j, i)) &&
        IsDrawn(s, HorizontalStick(j + 1, i)))
      add(j, i);
  }
  return closed;
}

int LeastGiveaway(const Sticks& sticks, shell::RandomSource& random) {
  std::vector<int> least;
  int fewest = 0;
  for (int j = 0; j < kSticks; ++j) {
    if (sticks[std::size_t(j)] != Stick::Free) continue;
    Sticks copy = sticks;
    copy[std::size_t(j)] = Stick::Drawn;
    int given = 0;
    // Plays out the other player's greedy reply on the copy. Passes repeat until one closes
    // nothing, because a stick drawn late in a pass can make a lower-numbered one close a box.
    for (bool closing = true; closing;) {
      closing = false;
      for (int k = 0; k < kSticks; ++k) {
        if (copy[std::size_t(k)] != Stick::Free) continue;
        const int n = ClosedBoxes(copy, k).count;
        if (n == 0) continue;
        copy[std::size_t(k)] = Stick::Drawn;
        given += n;
        closing = true;
      }
    }
    // A smaller count throws away the earlier candidates: counts of 2, 1, 1 leave the last two
    // sticks to draw between.
    if (least.empty() || given < fewest) {
      least.clear();
      fewest = given;
    }
    if (given == fewest) least.push_back(j);
  }
  if (least.empty()) return -1;
  return least[std::size_t(random.below(double(least.size())))];
}

void MondravGame::BuildField() {
  sticks_ = StartSticks();
  for (auto& row : boxes_) row.fill(kNobody);
  scores_ = {0, 0};
  highlighted_ = -1;
  turnShown_ = false;
  // This also ends a computer turn in progress, since ComputerStep does nothing while it is false.
  computerBusy_ = false;
}

Effects MondravGame::NewGame() {
  BuildField();
  inputAllowed_ = false;
  continueShown_ = true;
  return {shell::CaptionEffect({})};
}

Effects MondravGame::Continue(shell::RandomSource& random) {
  if (!continueShown_) return {};
  continueShown_ = false;
  toMove_ = first == FirstPlayer::Blue ? kBlue : first == FirstPlayer::Yellow ? kYellow : random.below(2);
  turnShown_ = true;
  inputAllowed_ = true;
  if (toMove_ == kYellow && opponent == Opponent::Computer) {
    computerBusy_ = true;
    scan_ = 0;
    tookThisPass_ = tookAny_ = false;
  }
  return {};
}

void MondravGame::StartFrom(int player, int blueScore, int yellowScore) {
  continueShown_ = false;
  inputAllowed_ = true;
  turnShown_ = true;
  toMove_ = player;
  scores_ = {blueScore, yellowScore};
  computerBusy_ = player == kYellow && opponent == Opponent::Computer;
  scan_ = 0;
  tookThisPass_ = tookAny_ = false;
}

int MondravGame::Take(int stick, int player) {
  const Closed closed = ClosedBoxes(sticks_, stick);
  for (int b = 0; b < closed.count; ++b) boxes_[std::size_t(closed.boxes[std::size_t(b)][0])][std::size_t(closed.boxes[std::size_t(b)][1])] = player;
  scores_[std::size_t(player)] += closed.count;
  return closed.count;
}

Effects MondravGame::ClickStick(int stick) {
  if (!inputAllowed_ || computerBusy_ || stick < 0 || stick >= kSticks) return {};
  if (sticks_[std::size_t(stick)] != Stick::Free) return {shell::BeepEffect()};
  // Must come before ClosedBoxes, or a box with the red stick as a side would be missed.
  if (highlighted_ >= 0) sticks_[std::size_t(highlighted_)] = Stick::Drawn;
  highlighted_ = -1;
  const int n = ClosedBoxes(sticks_, stick).count;
  sticks_[std::size_t(stick)] = Stick::Drawn;
  Effects effects;
  if (n == 0) effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  if (opponent == Opponent::Human) {
    sticks_[std::size_t(stick)] = Stick::Last;
    highlighted_ = stick;
  }
  Take(stick, toMove_);
  if (n > 0) {
    effects.push_back(shell::WaitingSoundEffect(shell::SND_BOTTLE));
    const Effects end = CheckGameEnd();
    effects.insert(effects.end(), end.begin(), end.end());
  } else {
    toMove_ = 1 - toMove_;
  }
  // Only a stick that closed nothing hands the turn to Yellow; one that took a box leaves Blue to
  // move.
  if (toMove_ == kYellow && opponent == Opponent::Computer && turnShown_) {
    computerBusy_ = true;
    scan_ = 0;
    tookThisPass_ = tookAny_ = false;
  }
  return effects;
}

Effects MondravGame::ComputerStep(shell::RandomSource& random) {
  if (!computerBusy_) return {};
  while (true) {
    for (; scan_ < kSticks; ++scan_) {
      if (sticks_[std::size_t(scan_)] != Stick::Free || ClosedBoxes(sticks_, scan_).count == 0) continue;
      Take(scan_, kYellow);
      sticks_[std::size_t(scan_)] = Stick::Drawn;
      ++scan_;
      tookThisPass_ = tookAny_ = true;
      return {shell::WaitingSoundEffect(shell::SND_BOTTLE)};
    }
    // A pass that took something is followed by another from stick 0, as a take at 150 may have
    // opened a box for stick 40, already passed over.
    if (!tookThisPass_) break;
    scan_ = 0;
    tookThisPass_ = false;
  }
  Effects effects;
  const int given = LeastGiveaway(sticks_, random);
  if (given >= 0) {
    sticks_[std::size_t(given)] = Stick::Last;
    highlighted_ = given;
    effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  }
  // The score changed only if something was taken, and the end is checked once here, after the
  // last box.
  if (tookAny_) {
    const Effects end = CheckGameEnd();
    effects.insert(effects.end(), end.begin(), end.end());
  }
  toMove_ = kBlue;
  computerBusy_ = false;
  return effects;
}

Effects MondravGame::CheckGameEnd() {
  const int blue = scores_[kBlue], yellow = scores_[kYellow];
  if (blue + yellow < kBoxes) return {};
  turnShown_ = false;
  return {shell::CaptionEffect(yellow < blue ? "Blue won" : blue < yellow ? "Yellow won" : "Draw"),
          shell::WaitingSoundEffect(shell::SND_OVER)};
}

}  // namespace mondrav
