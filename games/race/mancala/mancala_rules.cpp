/*
 * Plays Mancala in two forms over shared sowing helpers: whole sowings at once on the search's
 * board copies, and one small step a tick on the live board. A person's pick or the search's
 * choice only marks a pit as pending; later MancalaStep calls lift the beans, drop them one by one
 * and close the move. The side to move is worked out from the first side and turnCount_, so a move
 * that earns another leaves that count alone. NewGame closes the game to picks and ticks, and
 * Continue opens it.
 */
#include "games/race/mancala/mancala_rules.h"

#include <algorithm>

#include "games/rotation/common/first_side.h"

namespace mancala {
namespace {

using shell::SoundEffect;

int Other(int side) { return 1 - side; }

// After the last bean fell at `last`: a lone bean in an empty own pit takes itself and the
// beans across into the store, also when the pit across is empty. True when it took.
bool Capture(Board& board, int s, Pit last) {
  // The count must be 1 after the drop, since a pit that held beans before now has at least 2.
  // Pits face each other at 7 - p: a lone bean in pit 2 with 4 beans in the other side's pit 5
  // adds 5 to the store.
  if (last.side != s || last.pit == kStore || board[s][last.pit] != 1) return false;
  int& across = board[Other(s)][kPits + 1 - last.pit];
  board[s][kStore] += 1 + across;
  across = 0;
  board[s][last.pit] = 0;
  return true;
}

}  // namespace

Pit NextPit(Pit at, int s) {
  --at.pit;
  // A store is number 0, so passing the other side's store takes a second step to -1; from there,
  // as from the own store, the path crosses to pit 6 of the facing side.
  if (at.pit == kStore && at.side != s) --at.pit;
  if (at.pit < 0) return {Other(at.side), kPits};
  return at;
}

bool SowAll(Board& board, int s, int pit) {
  int hand = board[s][pit];
  // Emptying the pit first matters on a full lap: the path has 13 places, so 13 beans end in the
  // starting pit, which then holds 1 and captures.
  board[s][pit] = 0;
  Pit at{s, pit};
  while (hand > 0) {
    at = NextPit(at, s);
    ++board[at.side][at.pit];
    --hand;
  }
  if (at.side == s && at.pit == kStore) return true;
  Capture(board, s, at);
  return false;
}

bool SidePitsEmpty(const Board& board, int side) {
  for (int p = 1; p <= kPits; ++p)
    if (board[side][p] > 0) return false;
  return true;
}

MancalaSearch::MancalaSearch(shell::RandomSource& random) : noise_([&random] { return double(random.rnd()); }) {}

MancalaSearch::MancalaSearch(std::function<double()> noise) : noise_(std::move(noise)) {}

int MancalaSearch::SearchMove(const Board& board, int s, int level) {
  copies_[0] = board;
  bestPit_ = 0;
  leaves_ = 0;
  // The limit is one above the level because leaves sit one depth below the last sowing: level 5
  // gives limit 6, whose leaves read copies_[5], the last copy.
  Search(s, 1, std::clamp(level, 1, kMostLevel) + 1);
  return bestPit_;
}

double MancalaSearch::Leaf(int s, int depth) {
  ++leaves_;
  const Board& b = copies_[depth - 1];
  return b[s][kStore] - b[Other(s)][kStore] - noise_();
}

double MancalaSearch::Search(int s, int depth, int limit) {
  if (depth == limit) return Leaf(s, depth);
  double best = -1000;
  int bestPit = 0;
  for (int pit = 1; pit <= kPits; ++pit) {
    if (copies_[depth - 1][s][pit] == 0) continue;
    // An extra move keeps the side and so the sign; otherwise the value belongs to the other side
    // and is negated.
    const double v = SowOnCopy(s, depth, pit) ? Search(s, depth + 1, limit) : -Search(Other(s), depth + 1, limit);
    if (v >= best) {
      best = v;
      bestPit = pit;
    }
  }
  if (depth == 1) bestPit_ = bestPit;
  // No pit could be sown, so the position is scored as it stands instead of returning -1000.
  if (bestPit == 0) return Leaf(s, depth);
  return best;
}

bool MancalaSearch::SowOnCopy(int s, int depth, int pit) {
  Board& b = copies_[depth];
  b = copies_[depth - 1];
  const bool again = SowAll(b, s, pit);
  // A side left without beans ends the game: the other side's pit beans count in its store.
  for (int side = 0; side < 2; ++side) {
    if (!SidePitsEmpty(b, side)) continue;
    for (int p = 1; p <= kPits; ++p) b[Other(side)][kStore] += b[Other(side)][p];
  }
  return again;
}

MancalaGame::MancalaGame(shell::RandomSource& random) : random_(&random) {
  NewMancalaGame();
  gameOver_ = true;
}

void MancalaGame::chooseVariant(int index) {
  beansPerPit_ = index + 3;
  NewMancalaGame();
  // While "Continue" is showing the new board waits; otherwise play starts on it at once, even
  // after a finished game.
  gameOver_ = continueShown_;
}

void MancalaGame::NewMancalaGame() {
  for (auto& side : board_) {
    side.fill(beansPerPit_);
    side[kStore] = 0;
  }
  turnCount_ = 0;
  moveSide_ = movePit_ = -1;
  beansInHand_ = -1;
  movePending_ = false;
  gameOver_ = false;
}

Effects MancalaGame::NewGame() {
  NewMancalaGame();
  gameOver_ = true;  // until "Continue"
  continueShown_ = true;
  return {shell::CaptionEffect({})};
}

Effects MancalaGame::Continue() {
  if (!continueShown_) return {};
  continueShown_ = false;
  const int first = rotation::ResolveFirstSide(firstChoice, *random_);
  firstTurnSide_ = first == 0 ? kYou : kOppo;
  oppoLevel_ = opponentChoice;
  gameOver_ = false;
  return {};
}

void MancalaGame::PickPit(int side, int pit) {
  if (gameOver_ || movePending_ || side != sideToMove() || level(side) > 0) return;
  if (pit < 1 || pit > kPits || board_[side][pit] == 0) return;
  moveSide_ = side;
  movePit_ = pit;
  beansInHand_ = -1;
  movePending_ = true;
}

Effects MancalaGame::MancalaStep(MancalaSearch& search) {
  if (gameOver_) return {};
  const int s = sideToMove();
  if (!movePending_) {
    if (level(s) == 0) return {};
    movePit_ = search.SearchMove(board_, s, level(s));
    if (movePit_ == 0) return CheckGameEnd();  // no bean to sow: the game is over already
    moveSide_ = s;
    beansInHand_ = -1;
    movePending_ = true;
    return {};
  }
  if (beansInHand_ == -1) {
    beansInHand_ = board_[moveSide_][movePit_];
    board_[moveSide_][movePit_] = 0;
    return {};
  }
  if (beansInHand_ > 0) {
    // s still names the mover while moveSide_ and movePit_ travel with the hand, because
    // turnCount_ does not change until the move closes.
    const Pit at = NextPit({moveSide_, movePit_}, s);
    moveSide_ = at.side;
    movePit_ = at.pit;
    ++board_[at.side][at.pit];
    --beansInHand_;
    return {};
  }
  if (moveSide_ == s && movePit_ == kStore) {
    movePending_ = false;
    Effects effects{SoundEffect(shell::SND_CLICK)};
    for (const auto& e : CheckGameEnd()) effects.push_back(e);
    return effects;
  }
  // A capture empties the last pit, so at the next tick this call fails and the move closes below.
  if (Capture(board_, s, {moveSide_, movePit_})) return {};  // the move ends at the next tick
  ++turnCount_;
  movePending_ = false;
  Effects effects{SoundEffect(shell::SND_CLICK)};
  for (const auto& e : CheckGameEnd()) effects.push_back(e);
  return effects;
}

Effects MancalaGame::CheckGameEnd() {
  if (!SidePitsEmpty(board_, kOppo) && !SidePitsEmpty(board_, kYou)) return {};
  gameOver_ = true;
  for (auto& side : board_)
    for (int p = 1; p <= kPits; ++p) {
      side[kStore] += side[p];
      side[p] = 0;
    }
  const int oppo = board_[kOppo][kStore];
  const int you = board_[kYou][kStore];
  return {SoundEffect(shell::SND_OVER), shell::CaptionEffect(oppo == you ? "Draw" : oppo > you ? "Oppo won" : "You won")};
}

void MancalaGame::setBoard(const Board& board, int side) {
  board_ = board;
  continueShown_ = false;
  gameOver_ = false;
  movePending_ = false;
  beansInHand_ = -1;
  firstTurnSide_ = side;
  turnCount_ = 0;
}

}  // namespace mancala
