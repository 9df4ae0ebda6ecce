#pragma once
// What the hunt games' rules tests share: a game started through its Continue, the sounds of
// a move, and what every computer player must do at each of its levels, checked on positions
// reached by random play from the start: take a move that wins at once when it has one, and
// otherwise never choose a move after which the opponent wins at once, when another move
// avoids that.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "shell/core/hunt_game.h"
#include "shell/core/random.h"

namespace hunt_test {

inline const shell::Effect kClick = shell::WaitingSoundEffect(shell::SND_CLICK);
inline const shell::Effect kRefused = shell::WaitingSoundEffect(shell::SND_O_NO);
inline const shell::Effect kOver = shell::WaitingSoundEffect(shell::SND_OVER);

// A game of its own generator, started by New Game and Continue with the options given.
template <class Game>
class GameTest : public ::testing::Test {
 protected:
  void start(int userSide, int level, int whoFirst = hunt::kYouFirst) {
    game.newGame({userSide, level, whoFirst});
    game.pressContinue({userSide, level, whoFirst});
  }
  shell::RandomSource random{5};
  Game game{random};
};

template <class Board, class Move>
struct Rules {
  std::function<std::vector<Move>(const Board&, int side)> moves;
  std::function<Board(Board, int side, const Move&)> after;
  std::function<bool(const Board&, int mover)> won;
};

template <class Board, class Move>
bool WinsAtOnce(const Rules<Board, Move>& rules, const Board& board, int side, const Move& move) {
  return rules.won(rules.after(board, side, move), side);
}

template <class Board, class Move>
bool LosesAtOnce(const Rules<Board, Move>& rules, const Board& board, int side, const Move& move) {
  const Board next = rules.after(board, side, move);
  for (const Move& reply : rules.moves(next, 1 - side))
    if (WinsAtOnce(rules, next, 1 - side, reply)) return true;
  return false;
}

struct Tally {
  int wins = 0;    // positions with a win at once, where the computer took one
  int blocks = 0;  // positions with a loss to avoid, where the computer avoided it
};

// Plays random games from start and asks choose(board, side) wherever the side to move can
// win at once or can avoid a loss at once, until `wanted` such positions were seen.
template <class Board, class Move>
Tally CheckWinsAndBlocks(const Rules<Board, Move>& rules, const Board& start, int wanted, int maxPlies,
                         const std::function<Move(const Board&, int side)>& choose, unsigned seed = 11) {
  shell::RandomSource random(seed);
  Tally tally;
  int seen = 0;
  for (int game = 0; game < 400 && seen < wanted; ++game) {
    Board board = start;
    int side = random.below(2);
    for (int ply = 0; ply < maxPlies && seen < wanted; ++ply) {
      const std::vector<Move> moves = rules.moves(board, side);
      if (moves.empty()) {
        side = 1 - side;
        continue;
      }
      std::vector<Move> winning, losing;
      for (const Move& m : moves) {
        if (WinsAtOnce(rules, board, side, m)) winning.push_back(m);
        else if (LosesAtOnce(rules, board, side, m)) losing.push_back(m);
      }
      const bool avoidable = !losing.empty() && losing.size() < moves.size();
      if (!winning.empty() || avoidable) {
        ++seen;
        const Move chosen = choose(board, side);
        const auto in = [&](const std::vector<Move>& v) { return std::find(v.begin(), v.end(), chosen) != v.end(); };
        if (!winning.empty()) {
          EXPECT_TRUE(in(winning)) << "a win at once was left, game " << game << " ply " << ply;
          ++tally.wins;
        } else {
          EXPECT_FALSE(in(losing)) << "a loss at once was not blocked, game " << game << " ply " << ply;
          ++tally.blocks;
        }
      }
      const Move next = moves[static_cast<std::size_t>(random.below(static_cast<double>(moves.size())))];
      board = rules.after(board, side, next);
      if (rules.won(board, side)) break;
      side = 1 - side;
    }
  }
  return tally;
}

// The rules of a board type from its LegalMoves, HasWon and play(move) (Kono: play(side, move)).
template <class Board, class Move>
Rules<Board, Move> RulesOf() {
  return {[](const Board& b, int side) { return LegalMoves(b, side); },
          [](Board b, int side, const Move& m) {
            if constexpr (requires { b.play(side, m); })
              b.play(side, m);
            else
              b.play(m);
            return b;
          },
          [](const Board& b, int mover) { return HasWon(b, mover); }};
}

// The check above for the search of a board type, SearchMove(board, side, depth, noise) in its
// own namespace, which must also leave the board as it was.
template <class Board, class Move>
void ExpectSearchTakesWinsAndBlocksLosses(const Board& start, int depth, int wanted, int maxPlies,
                                          unsigned seed = 11) {
  const Rules<Board, Move> rules = RulesOf<Board, Move>();
  shell::RandomSource noise(seed);
  const std::function<Move(const Board&, int)> choose = [&](const Board& board, int side) {
    const Board before = board;
    const auto choice = SearchMove(board, side, depth, noise);
    EXPECT_EQ(board, before);
    EXPECT_TRUE(choice.move.has_value());
    return choice.move.value_or(Move{});
  };
  const Tally tally = CheckWinsAndBlocks<Board, Move>(rules, start, wanted, maxPlies, choose, seed);
  EXPECT_GT(tally.wins, 5) << "positions with a win at once";
  EXPECT_GT(tally.blocks, 5) << "positions with a loss at once to avoid";
}

}  // namespace hunt_test
