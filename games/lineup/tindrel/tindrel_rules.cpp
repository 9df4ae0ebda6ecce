/*
 * Plays Tindrel on a lattice whose path tables decide both wins and the computer's choice.
 * Continue opens play; HumanMove and TakeComputerTurn check the turn and pass a link to ClaimLink,
 * which sets the cell, rebuilds the tables and asks JoinedPlayer for a winner. EvaluateLink and
 * JoinedPlayer read the tables as they stand, so BuildPathTables must run after cells change.
 */
#include "games/lineup/tindrel/tindrel_rules.h"

#include <algorithm>

namespace tindrel {

void TindrelBoard::Lay(int side) {
  // An even size goes up to the next odd one before the clamp: 8 gives 9, and 20 gives 21, then
  // 15.
  side_ = std::clamp(side | 1, kMinSide, kMaxSide);
  for (int x = 0; x < kMaxSide; ++x)
    for (int y = 0; y < kMaxSide; ++y)
      set(x, y, (x + y) % 2 == 0 ? kLink : x % 2 == 0 ? kBlue : kYellow);
  BuildPathTables();
}

bool TindrelBoard::Claimable(int x, int y) const {
  // The bounds come first so that at() is not read outside the lattice.
  return x > 0 && y > 0 && x < side_ - 1 && y < side_ - 1 && at(x, y) == kLink;
}

int TindrelBoard::RelaxLink(int x, int y) {
  int changes = 0;
  // Lowers `to` to `from` + cost.
  const auto relax = [&](int& to, int from, int cost) {
    if (to > from + cost) {
      to = from + cost;
      ++changes;
    }
  };
  const int owner = at(x, y);
  // Crossing an empty link costs 1 either way. All four k can be tried, because an entry still at
  // kUnreached cannot lower another: 1000 is not above 1000 + 1.
  if (owner == kLink) {
    for (int k = 0; k < 4; ++k) {
      relax(entry(x - 1, y, k), T(x + 1, y, k), 1);
      relax(entry(x + 1, y, k), T(x - 1, y, k), 1);
      relax(entry(x, y - 1, k), T(x, y + 1, k), 1);
      relax(entry(x, y + 1, k), T(x, y - 1, k), 1);
    }
    return changes;
  }
  if (owner != kBlue && owner != kYellow) return 0;
  // Blue's link at (3, 5) joins (2, 5) and (4, 5), its link at (2, 4) joins (2, 3) and (2, 5);
  // Yellow's run the other way. Only the owner's two distances pass, so the link cuts the other
  // colour.
  const bool upright = (x + owner) % 2 == 1;
  const int x1 = upright ? x - 1 : x, y1 = upright ? y : y - 1;
  const int x2 = upright ? x + 1 : x, y2 = upright ? y : y + 1;
  for (int k : {owner, owner + 2}) {
    relax(entry(x1, y1, k), T(x2, y2, k), 0);
    relax(entry(x2, y2, k), T(x1, y1, k), 0);
  }
  return changes;
}

void TindrelBoard::BuildPathTables() {
  // A claim can lengthen the other colour's paths while relaxing only lowers values, so the tables
  // restart from kUnreached.
  for (auto& row : t_)
    for (auto& cell : row) cell.fill(kUnreached);
  const int n = side_;
  for (int i = 1; i <= n - 2; i += 2) {
    entry(0, i, 0) = 0;
    entry(i, 0, 1) = 0;
    entry(n - 1, i, 2) = 0;
    entry(i, n - 1, 3) = 0;
  }
  const auto sweep = [&](int y) {
    int changes = 0;
    // Links have x and y of equal parity, so odd columns start at 1 and even ones at 2.
    for (int x = y % 2 == 1 ? 1 : 2; x <= n - 2; x += 2) changes += RelaxLink(x, y);
    return changes;
  };
  // Values only fall, in whole steps and never below 0, so the passes end.
  for (int changes = 1; changes > 0;) {
    changes = 0;
    for (int y = 1; y <= n - 2; ++y) changes += sweep(y);
    for (int y = n - 2; y >= 1; --y) changes += sweep(y);
  }
}

int TindrelBoard::JoinedPlayer() const {
  for (int x = 0; x < side_; ++x)
    for (int y = 0; y < side_; ++y) {
      // Distances are never negative, so a sum of 0 means this piece is joined to both margins.
      if (T(x, y, 0) + T(x, y, 2) == 0) return kBlue;
      if (T(x, y, 1) + T(x, y, 3) == 0) return kYellow;
    }
  return -1;
}

// Takes each distance from the nearest of the four neighbours, then adds half the longer total to
// the shorter: 4 for Blue and 6 for Yellow give 4 + 3 = 7. The link must be off the margins, as
// the neighbours are read unchecked.
double TindrelBoard::EvaluateLink(int x, int y) const {
  int m[4];
  for (int k = 0; k < 4; ++k) m[k] = std::min({T(x - 1, y, k), T(x + 1, y, k), T(x, y - 1, k), T(x, y + 1, k)});
  const double a = m[0] + m[2], c = m[1] + m[3];
  return a < c ? a + c / 2 : c + a / 2;
}

Link TindrelPlayer::ChooseLink(const TindrelBoard& board, int level, shell::RandomSource& random) const {
  const int n = board.side();
  // Above any possible score: four distances of 1000 give 2000 + 1000 plus a little noise, so the
  // first empty link always replaces it.
  double best = 10000;
  Link chosen;
  for (int y = 1; y <= n - 2; ++y)
    for (int x = y % 2 == 1 ? 1 : 2; x <= n - 2; x += 2) {
      if (board.at(x, y) != kLink) continue;
      double s = board.EvaluateLink(x, y) + random.rnd() / 10.0;
      // Link values differ in steps of 0.5. With the noise above, the additions here stay near 0.3
      // at most, so they only order equal links; the other branch can reach about 0.6 and overturn
      // a small difference.
      if (level == 2) {
        if (x == 1 || y == 1 || x == n - 2 || y == n - 2) s += 0.1;
        if (x % 2 == 0) s += 0.1;
        s += random.rnd() / 1000.0;
      } else {
        s += random.rnd() / 2.0;
      }
      if (s < best) {
        best = s;
        chosen = {x, y};
      }
    }
  return chosen;
}

void TindrelGame::SetSide(int side) {
  if (!optionsEnabled()) return;
  board_.Lay(side);
  ResetGame();
}

void TindrelGame::ResetGame() {
  board_.Lay(board_.side());
  gameOver_ = false;
  moves_ = 0;
}

Effects TindrelGame::NewGame() {
  if (continueShown_) return {};
  continueShown_ = true;
  ResetGame();
  return {shell::CaptionEffect({})};
}

Effects TindrelGame::Continue(shell::RandomSource& random) {
  if (!continueShown_) return {};
  continueShown_ = false;
  firstPlayer_ = first == FirstPlayer::Yellow ? kYellow : first == FirstPlayer::Blue ? kBlue : random.below(2);
  ResetGame();
  return {shell::CaptionEffect(firstPlayer_ == kYellow ? "Yellow's turn" : "Blue's turn")};
}

void TindrelGame::StartFrom(int moves, int firstPlayer) {
  continueShown_ = false;
  gameOver_ = false;
  moves_ = moves;
  firstPlayer_ = firstPlayer;
  // Cells may have been set directly through boardForTests, so the tables are rebuilt.
  board_.BuildPathTables();
}

Effects TindrelGame::HumanMove(int x, int y) {
  if (continueShown_ || gameOver_ || computerToMove() || !board_.Claimable(x, y)) return {};
  return ClaimLink(x, y);
}

Effects TindrelGame::TakeComputerTurn(const TindrelPlayer& player, shell::RandomSource& random) {
  if (!computerToMove()) return {};
  const Link link = player.ChooseLink(board_, yellowLevel, random);
  if (link.x >= 0) return ClaimLink(link.x, link.y);
  // Every link is taken and nobody joined: nothing is left to play for.
  gameOver_ = true;
  return {shell::CaptionEffect("Draw"), shell::WaitingSoundEffect(shell::SND_OVER)};
}

Effects TindrelGame::ClaimLink(int x, int y) {
  // Read before moves_ goes up, since that hands the turn over.
  const int mover = playerToMove();
  board_.set(x, y, mover);
  ++moves_;
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK),
                  shell::CaptionEffect(mover == kBlue ? "Yellow's turn" : "Blue's turn")};
  board_.BuildPathTables();
  gameOver_ = board_.JoinedPlayer() >= 0;
  if (!gameOver_) return effects;
  effects.push_back(shell::CaptionEffect(mover == kYellow ? "Yellow won" : "Blue won"));
  const int mark = mover == kBlue ? kBlueChainMark : kYellowChainMark;
  // Marking changes the cells and not the tables, so the test stays valid throughout. Link cells
  // keep kUnreached, so just pieces are marked.
  for (int cx = 0; cx < board_.side(); ++cx)
    for (int cy = 0; cy < board_.side(); ++cy)
      if (board_.T(cx, cy, 0) + board_.T(cx, cy, 2) == 0 || board_.T(cx, cy, 1) + board_.T(cx, cy, 3) == 0)
        board_.set(cx, cy, mark);
  effects.push_back(shell::WaitingSoundEffect(shell::SND_OVER));
  return effects;
}

}  // namespace tindrel
