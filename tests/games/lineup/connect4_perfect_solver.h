#pragma once
// A Connect Four solver that plays perfectly, to measure the computer player against: an exact
// negamax over bitboards with alpha-beta, a transposition table, forced replies and moves
// that make most threats tried first, narrowed to the exact score by null-window searches.
// Header-only, so that the tests and the bench share it.
#include "games/lineup/connect4/connect4_board.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace connect4_test {

// One bit in the bottom cell of every column.
constexpr std::uint64_t BottomRow() {
  std::uint64_t b = 0;
  for (int c = 0; c < 7; ++c) b |= std::uint64_t{1} << (c * 7);
  return b;
}

// A position for the side to move: 7 bits a column (the top one always empty), bit 0 the
// bottom cell. `mine` holds the side to move's discs, `mask` every disc.
struct BitPosition {
  static constexpr int kWidth = 7, kHeight = 6, kStride = 7;

  std::uint64_t mine = 0;
  std::uint64_t mask = 0;
  int moves = 0;

  static constexpr std::uint64_t kBottom = BottomRow();
  static constexpr std::uint64_t kBoardMask = kBottom * ((std::uint64_t{1} << kHeight) - 1);
  static constexpr std::uint64_t ColumnMask(int c) { return ((std::uint64_t{1} << kHeight) - 1) << (c * kStride); }
  static constexpr std::uint64_t TopCell(int c) { return std::uint64_t{1} << (kHeight - 1 + c * kStride); }

  // From the game's board, for the side board.SearchSide().
  static BitPosition From(const connect4::Connect4Board& board) {
    BitPosition p;
    for (int c = 1; c <= connect4::kColumns; ++c)
      for (int r = 1; r <= board.ColumnHeight(c); ++r) {
        const std::uint64_t bit = std::uint64_t{1} << ((c - 1) * kStride + (r - 1));
        p.mask |= bit;
        if (board.At(c, r) == board.SearchSide()) p.mine |= bit;
      }
    p.moves = board.PieceCount();
    return p;
  }

  std::uint64_t Key() const { return mine + mask; }
  std::uint64_t Possible() const { return (mask + kBottom) & kBoardMask; }
  bool CanPlay(int c) const { return (mask & TopCell(c)) == 0; }
  void Play(std::uint64_t move) {
    mine ^= mask;
    mask |= move;
    ++moves;
  }
  void PlayColumn(int c) { Play((mask + (std::uint64_t{1} << (c * kStride))) & ColumnMask(c)); }
  bool WinsAt(int c) const { return WinningCells(mine, mask) & Possible() & ColumnMask(c); }
  bool CanWinNext() const { return WinningCells(mine, mask) & Possible(); }

  // The empty cells where a disc of `discs` would complete a line.
  static std::uint64_t WinningCells(std::uint64_t discs, std::uint64_t mask) {
    std::uint64_t r = (discs << 1) & (discs << 2) & (discs << 3);
    for (int shift : {kStride, kStride - 1, kStride + 1}) {
      std::uint64_t p = (discs << shift) & (discs << 2 * shift);
      r |= p & (discs << 3 * shift);
      r |= p & (discs >> shift);
      p = (discs >> shift) & (discs >> 2 * shift);
      r |= p & (discs << shift);
      r |= p & (discs >> 3 * shift);
    }
    return r & (kBoardMask ^ mask);
  }

  // The moves that do not lose at once: a forced reply when the opponent threatens a line, and
  // never a cell right below one of the opponent's winning cells.
  std::uint64_t NonLosingMoves() const {
    std::uint64_t possible = Possible();
    const std::uint64_t theirs = WinningCells(mine ^ mask, mask);
    const std::uint64_t forced = possible & theirs;
    if (forced) {
      if (forced & (forced - 1)) return 0;
      possible = forced;
    }
    return possible & ~(theirs >> 1);
  }
  int MoveScore(std::uint64_t move) const { return std::popcount(WinningCells(mine | move, mask | move)); }
};

class PerfectSolver {
 public:
  static constexpr int kCells = 42;

  PerfectSolver() : table_(kTableSize, 0) {}

  // The exact score for the side to move: positive when it wins, the more the sooner
  // ((43 - discs at the winning move) / 2), negative when it loses, 0 for a draw.
  int Solve(const BitPosition& p) {
    if (p.CanWinNext()) return (kCells + 1 - p.moves) / 2;
    int min = -(kCells - p.moves) / 2;
    int max = (kCells + 1 - p.moves) / 2;
    while (min < max) {
      int med = min + (max - min) / 2;
      if (med <= 0 && min / 2 < med) med = min / 2;
      else if (med >= 0 && max / 2 > med) med = max / 2;
      const int r = Negamax(p, med, med + 1);
      if (r <= med) max = r;
      else min = r;
    }
    return min;
  }

  // Only whether the side to move wins (1), draws (0) or loses (-1): far quicker than the score.
  int Outcome(const BitPosition& p) {
    if (p.CanWinNext()) return 1;
    if (p.moves >= kCells - 1) return 0;
    const int r = Negamax(p, 0, 1);
    if (r >= 1) return 1;
    return Negamax(p, -1, 0) <= -1 ? -1 : 0;
  }

  // The score of every column for the side to move (index 1..7); kFull for a full column.
  static constexpr int kFull = -1000;
  std::array<int, 8> ColumnScores(const BitPosition& p) {
    std::array<int, 8> scores{};
    scores.fill(kFull);
    for (int c = 0; c < BitPosition::kWidth; ++c) {
      if (!p.CanPlay(c)) continue;
      if (p.WinsAt(c)) {
        scores[c + 1] = (kCells + 1 - p.moves) / 2;
        continue;
      }
      BitPosition next = p;
      next.PlayColumn(c);
      scores[c + 1] = next.moves == kCells ? 0 : -Solve(next);
    }
    return scores;
  }

  // A best column (1..7): the one nearest the centre among the best scored.
  int BestColumn(const BitPosition& p) {
    const std::array<int, 8> scores = ColumnScores(p);
    int best = 0;
    for (int c : kOrder)
      if (scores[c + 1] != kFull && (best == 0 || scores[c + 1] > scores[best])) best = c + 1;
    return best;
  }

  // A column (1..7) that keeps the game's outcome: a winning one while the side to move wins,
  // a drawing one while it draws; once lost, the one that loses latest when the board is full
  // enough to say so quickly, else the one nearest the centre. Quick enough to play whole
  // games from the empty board, thanks to two long-known results too costly to prove here:
  // the middle column is the only first disc that wins, and every reply to it loses.
  int PerfectColumn(const BitPosition& p) {
    if (p.moves == 0) return 4;
    const bool middleOpening = p.moves == 1 && p.mask == (std::uint64_t{1} << (3 * BitPosition::kStride));
    const int target = middleOpening ? -1 : Outcome(p);
    if (target < 0) return p.moves >= kExactFrom ? BestColumn(p) : NearestCentre(p);
    for (int c : kOrder) {
      if (!p.CanPlay(c)) continue;
      if (p.WinsAt(c)) return c + 1;
      BitPosition next = p;
      next.PlayColumn(c);
      if (next.moves == kCells) return c + 1;
      if (-Outcome(next) == target) return c + 1;
    }
    return NearestCentre(p);
  }

 private:
  static constexpr int kOrder[7] = {3, 2, 4, 1, 5, 0, 6};
  static constexpr int kExactFrom = 12;  // discs from which exact scores come quickly

  // The free column nearest the centre, one that does not lose at once where there is one.
  static int NearestCentre(const BitPosition& p) {
    const std::uint64_t safe = p.NonLosingMoves();
    for (int c : kOrder)
      if (safe & BitPosition::ColumnMask(c)) return c + 1;
    for (int c : kOrder)
      if (p.CanPlay(c)) return c + 1;
    return 0;
  }
  static constexpr std::size_t kTableSize = (1u << 23) + 9;  // odd, for an even spread
  static constexpr int kScoreBias = 64;
  // An entry: the key's 49 bits, the bound's kind (1 upper, 2 lower) and the biased score.
  static std::uint64_t Pack(std::uint64_t key, int kind, int score) {
    return key | (std::uint64_t(kind) << 49) | (std::uint64_t(score + kScoreBias) << 51);
  }

  bool Find(std::uint64_t key, int& kind, int& score) const {
    const std::uint64_t e = table_[key % kTableSize];
    if ((e & ((std::uint64_t{1} << 49) - 1)) != key || e == 0) return false;
    kind = int((e >> 49) & 3);
    score = int(e >> 51) - kScoreBias;
    return true;
  }
  void Store(std::uint64_t key, int kind, int score) { table_[key % kTableSize] = Pack(key, kind, score); }

  int Negamax(const BitPosition& p, int alpha, int beta) {
    const std::uint64_t next = p.NonLosingMoves();
    if (next == 0) return -(kCells - p.moves) / 2;
    if (p.moves >= kCells - 2) return 0;
    const int low = -(kCells - 2 - p.moves) / 2;
    if (alpha < low) {
      alpha = low;
      if (alpha >= beta) return alpha;
    }
    int high = (kCells - 1 - p.moves) / 2;
    int kind = 0, stored = 0;
    if (Find(p.Key(), kind, stored)) {
      if (kind == 1 && stored < high) high = stored;
      if (kind == 2 && stored > alpha) {
        alpha = stored;
        if (alpha >= beta) return alpha;
      }
    }
    if (beta > high) {
      beta = high;
      if (alpha >= beta) return beta;
    }
    std::uint64_t moves[7];
    int scores[7];
    int count = 0;
    for (int c : kOrder) {
      const std::uint64_t move = next & BitPosition::ColumnMask(c);
      if (!move) continue;
      const int s = p.MoveScore(move);
      int at = count++;
      for (; at > 0 && scores[at - 1] < s; --at) {
        moves[at] = moves[at - 1];
        scores[at] = scores[at - 1];
      }
      moves[at] = move;
      scores[at] = s;
    }
    for (int i = 0; i < count; ++i) {
      BitPosition child = p;
      child.Play(moves[i]);
      const int score = -Negamax(child, -beta, -alpha);
      if (score >= beta) {
        Store(p.Key(), 2, score);
        return score;
      }
      if (score > alpha) alpha = score;
    }
    Store(p.Key(), 1, alpha);
    return alpha;
  }

  std::vector<std::uint64_t> table_;
};

}  // namespace connect4_test
