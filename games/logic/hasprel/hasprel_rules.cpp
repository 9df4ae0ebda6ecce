#include "games/logic/hasprel/hasprel_rules.h"

namespace hasprel {

void ApplyMove(Board& board, const Move& move) {
  for (int x = move.x, y = move.y; OnBoard(x, y); x += move.dx, y += move.dy) board[y][x] = 1 - board[y][x];
}

// Parallel or opposite directions are one direction up to sign; the starting cells then lie on
// one line when their offset is a multiple of it.
bool OnOneLine(const Move& a, const Move& b) {
  const bool same = a.dx == b.dx && a.dy == b.dy;
  const bool opposite = a.dx == -b.dx && a.dy == -b.dy;
  return (same || opposite) && (b.y - a.y) * b.dx == (b.x - a.x) * b.dy;
}

const HotSquare* PadSquareAt(int x, int y) {
  for (const HotSquare& square : kPadSquares)
    if (x >= square.xFrom && x <= square.xTo && y >= square.yFrom && y <= square.yTo) return &square;
  return nullptr;
}

Effects HasprelGame::newGame() {
  drawScramble();
  return start();
}

Effects HasprelGame::retry() { return start(); }

// Each move turns at least two pieces and shares no line with an earlier one. A run of
// rejections past the bound starts the scramble over; none has come near it.
void HasprelGame::drawScramble() {
  const int count = 7 + random_.below(3);
  for (;;) {
    scramble_.clear();
    lastDraws_ = 0;
    while (static_cast<int>(scramble_.size()) < count && lastDraws_ < kMaxDraws) {
      ++lastDraws_;
      Move m{};
      m.x = random_.below(kSide);
      m.y = random_.below(kSide);
      m.dx = random_.below(3) - 1;
      m.dy = random_.below(3) - 1;
      if ((m.dx == 0 && m.dy == 0) || !OnBoard(m.x + m.dx, m.y + m.dy)) continue;
      bool clash = false;
      for (const Move& earlier : scramble_) clash = clash || OnOneLine(earlier, m);
      if (!clash) scramble_.push_back(m);
    }
    if (static_cast<int>(scramble_.size()) == count) return;
  }
}

Effects HasprelGame::start() {
  board_ = {};
  for (const Move& m : scramble_) ApplyMove(board_, m);
  moves_ = 0;
  selX_ = selY_ = -1;
  gameOver_ = false;
  return {shell::CaptionEffect("")};
}

Effects HasprelGame::selectPiece(int x, int y) {
  if (gameOver_ || !OnBoard(x, y)) return {};
  selX_ = x;
  selY_ = y;
  return {};
}

Effects HasprelGame::applyDirection(int dx, int dy) {
  if (gameOver_ || selX_ < 0 || (dx == 0 && dy == 0)) return {};
  ApplyMove(board_, {selX_, selY_, dx, dy});
  selX_ = selY_ = -1;
  ++moves_;
  bool white = true;
  for (const auto& row : board_)
    for (int piece : row) white = white && piece == kWhite;
  if (!white) return {shell::WaitingSoundEffect(shell::SND_CLICK)};
  gameOver_ = true;
  return {shell::CaptionEffect(":-)"), shell::SoundEffect(shell::SND_OVATION)};
}

std::string HasprelGame::counter() const {
  return std::to_string(moves_) + "/" + std::to_string(scramble_.size());
}

}  // namespace hasprel
