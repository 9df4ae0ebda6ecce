/*
 * Keeps the state of one Senet match, applies its rules and picks the computer's moves. A turn
 * runs from ThrowSticks, which sets throwValue_ and has ListMoves fill moveList_, through
 * MovePiece to FinishTurn, which declares a win or hands over to the other side. A person arrives
 * by Throw and Click, the computer by repeated calls of Step. Both paths share throwValue_, where
 * any negative value means that no throw is pending.
 */
#include "games/race/senet/senet_rules.h"

#include "games/rotation/common/first_side.h"

namespace senet {
namespace {

using shell::SoundEffect;
using shell::WaitingSoundEffect;

int Other(int side) { return 1 - side; }

}  // namespace

bool IsProtected(int square) { return square == kRebirth || square == 25 || square > kWater; }

// Squares 10 to 19 are mirrored: 10 is shown at 19 and 19 at 10. The mapping is its own inverse.
int DisplayPosition(int square) { return square >= 10 && square <= 19 ? 29 - square : square; }

// Only the address of the random source is kept, so it must outlive the game.
SenetGame::SenetGame(shell::RandomSource& random) : random_(&random) { NewSenetGame(3); }

void SenetGame::chooseVariant(int index) { NewSenetGame(index + 3); }

// A count of 0 keeps the present number of pieces. The sides alternate from square 0, the first
// side on the even squares: 3 pieces each fill squares 0 to 5.
void SenetGame::NewSenetGame(int pieces) {
  if (pieces > 0) piecesPerSide_ = pieces;
  waitingCount_ = {0, 0};
  offCount_ = {0, 0};
  board_.fill(kEmpty);
  for (int i = 0; i < piecesPerSide_; ++i) {
    board_[2 * i] = firstSide_;
    board_[2 * i + 1] = Other(firstSide_);
  }
  gameStopped_ = false;
  curSide_ = firstSide_;
  throwValue_ = -1;
  movePhase_ = -3;
  moveList_.clear();
}

Effects SenetGame::NewGame() {
  NewSenetGame(0);
  status_ = "Ready";
  continueShown_ = true;
  return {};
}

Effects SenetGame::Continue() {
  if (!continueShown_) return {};
  continueShown_ = false;
  firstSide_ = rotation::ResolveFirstSide(firstChoice, *random_);
  // Laid out again because the first side may just have changed, and it decides who stands on the
  // even squares.
  NewSenetGame(0);
  sideType_[kBlack] = opponentChoice == 0 ? 1 : 0;
  gameStopped_ = false;
  PromptThrow();
  return {};
}

void SenetGame::PromptThrow() {
  status_ = sideType_[curSide_] == 1 ? "Throw the sticks" : "Throwing the sticks";
}

Effects SenetGame::Throw() {
  if (!throwShown()) return {};
  return ThrowSticks();
}

Effects SenetGame::Click(int square) {
  if (continueShown_ || gameStopped_ || sideType_[curSide_] == 0) return {};
  return MovePiece(square);
}

Effects SenetGame::ThrowSticks() {
  if (throwValue_ >= 0) return {};
  throwValue_ = random_->below(5);
  // The draw is 0 to 4, and 0 stands for 6, so a 5 never comes up.
  if (throwValue_ == 0) throwValue_ = 6;
  ListMoves();
  movePhase_ = -3;
  // The name is copied before MovePiece, which switches curSide_ and overwrites status_.
  if (moveList_.empty()) {
    // The side passes at once; its pass stays readable beside the next side's prompt.
    const std::string passed = std::string(SideName(curSide_)) + " passed";
    MovePiece(kPass);
    status_ = passed + ". " + status_;
    return {};
  }
  status_ = std::string(SideName(curSide_)) + " is moving " + std::to_string(throwValue_) + " fields forward";
  return {};
}

void SenetGame::ListMoves() {
  moveList_.clear();
  const int t = throwValue_;
  const int s = curSide_;
  if (t <= 0) return;
  if (waitingCount_[s] > 0 && board_[t - 1] != s) moveList_.push_back(kEnter);
  for (int i = 0; i < kSquares; ++i) {
    if (board_[i] != s) continue;
    const int p = i + t;
    // The range test comes first, so board_ is not read past its end. Overshooting is allowed:
    // from 28 a throw of 6 bears the piece off.
    if (p >= kSquares || (board_[p] != s && !(board_[p] == Other(s) && IsProtected(p)))) moveList_.push_back(i);
  }
}

Effects SenetGame::MovePiece(int from) {
  if (throwValue_ < 0) return {};
  if (from == kPass) {
    curSide_ = Other(curSide_);
    throwValue_ = -1;
    PromptThrow();
    return {};
  }
  const int s = curSide_;
  // A refused move leaves the throw pending and the turn unchanged, so another can be tried.
  if (from == kEnter ? waitingCount_[s] == 0 : (from < 0 || from >= kSquares || board_[from] != s)) return {};
  if (from >= 0 && from + throwValue_ >= kSquares) {
    ++offCount_[s];
    board_[from] = kEmpty;
    return FinishTurn(shell::SND_BOTTLE);
  }
  const int p = from + throwValue_;  // entering (-1) lands on throw - 1
  if (board_[p] == s || (board_[p] == Other(s) && IsProtected(p))) return {WaitingSoundEffect(shell::SND_O_NO)};
  const bool capture = board_[p] == Other(s);
  if (capture) ++waitingCount_[Other(s)];
  if (from == kEnter)
    --waitingCount_[s];
  else
    board_[from] = kEmpty;
  // The piece does not stay on the water. If square 14 is held by either side, it joins its own
  // side's waiting pieces and must enter again.
  if (p == kWater) {
    if (board_[kRebirth] == kEmpty)
      board_[kRebirth] = s;
    else
      ++waitingCount_[s];
  } else {
    board_[p] = s;
  }
  return FinishTurn(capture ? shell::SND_BOTTLE : shell::SND_CLICK);
}

Effects SenetGame::FinishTurn(int sound) {
  Effects effects{WaitingSoundEffect(sound)};
  // Waiting pieces count as still in play, so a side wins only with none waiting and none on the
  // board.
  bool onBoard = waitingCount_[curSide_] > 0;
  for (int square : board_) onBoard = onBoard || square == curSide_;
  if (!onBoard) {
    gameStopped_ = true;
    status_ = std::string(SideName(curSide_)) + " won";
    effects.push_back(WaitingSoundEffect(shell::SND_OVER));
    return effects;
  }
  throwValue_ = -1;
  curSide_ = Other(curSide_);
  moveList_.clear();
  PromptThrow();
  return effects;
}

Effects SenetGame::Step(const SenetPlayer& player) {
  if (!computerToMove()) return {};
  if (throwValue_ == -1) {
    throwValue_ = -2;  // a pause before the throw
    return {};
  }
  if (throwValue_ < 0) return ThrowSticks();
  if (movePhase_ == -3) {
    movePhase_ = -4;  // a pause before the move
    return {};
  }
  if (movePhase_ == -4) {
    // The choice is a square, kEnter (-1) or kPass (-2), which is why the pauses use -3 and -4.
    movePhase_ = player.ChooseSenetMove(*this);
    return {};
  }
  return MovePiece(movePhase_);
}

void SenetGame::setPosition(const std::array<int, kSquares>& board, std::array<int, 2> waiting,
                            std::array<int, 2> off, int side) {
  board_ = board;
  waitingCount_ = waiting;
  offCount_ = off;
  curSide_ = side;
  continueShown_ = false;
  gameStopped_ = false;
  throwValue_ = -1;
  movePhase_ = -3;
  moveList_.clear();
  PromptThrow();
}

SenetPlayer::SenetPlayer(shell::RandomSource& random) : noise_([&random] { return double(random.rnd()); }) {}

SenetPlayer::SenetPlayer(std::function<double()> noise) : noise_(std::move(noise)) {}

// Weights grow with the square number: capturing on 12 adds 96, while leaving protected square 14
// costs 112. For an entering piece c is -1, and an opponent's waiting piece also counts as
// standing at -1, able to hit the first squares.
double SenetPlayer::Score(const SenetGame& game, int c) const {
  const int t = game.throwValue();
  const int p = c + t;
  const int opponent = Other(game.curSide());
  const auto opponentAt = [&](int x) {
    return (x == -1 && game.waiting(opponent) > 0) || (x >= 0 && x < kWater && game.at(x) == opponent);
  };
  double s = 0;
  if (p == kWater) s -= 200;
  if (p < kSquares) {
    if (game.at(p) == opponent) s += 8 * p;
    if (IsProtected(p)) s += 6 * p;
  } else {
    s += 170;
  }
  if (IsProtected(c)) s -= 8 * c;
  for (int d : kThrows) {
    if (!IsProtected(c) && opponentAt(c - d)) s += 2 * c;
    if (p < kSquares && !IsProtected(p) && opponentAt(p - d)) s -= 2 * p;
    if (opponentAt(p + d) && !IsProtected(p + d)) s += p;
  }
  return s + noise_();
}

int SenetPlayer::ChooseSenetMove(const SenetGame& game) const {
  if (game.moveList().empty()) return kPass;
  double best = -1000;
  int move = game.moveList().front();
  for (int c : game.moveList()) {
    const double s = Score(game, c);
    if (s > best) {
      best = s;
      move = c;
    }
  }
  return move;
}

}  // namespace senet
