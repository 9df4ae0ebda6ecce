// Quorrin: the win by a chain of stones between the mover's borders (a winding one too), the
// potential tables' seeds and steps, the refused moves, and the computer for Red: it
// completes its own chain, blocks a one-cell Blue win at level 3 and always fills an empty cell.
#include "games/lineup/quorrin/quorrin_player.h"
#include "games/lineup/quorrin/quorrin_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorrin {

namespace {

using Rows = std::vector<std::string>;

// Rows from the top: '.' empty, 'B' Blue, 'R' Red; a square board of that many rows.
void Load(QuorrinBoard& board, const Rows& rows) {
  board.Clear(int(rows.size()));
  for (std::size_t x = 0; x < rows.size(); ++x)
    for (std::size_t y = 0; y < rows[x].size(); ++y)
      board.set(int(x), int(y), rows[x][y] == 'B' ? kBlue : rows[x][y] == 'R' ? kRed : kEmpty);
}

// The board back as rows, the chain marks as 'b' (Blue's) and 'r' (Red's).
Rows Show(const QuorrinBoard& board) {
  Rows rows;
  for (int x = 0; x < board.side(); ++x) {
    std::string row;
    for (int y = 0; y < board.side(); ++y) {
      const int v = board.at(x, y);
      row += v == kBlue ? 'B' : v == kRed ? 'R' : v == kBlueChainMark ? 'b'
             : (v == kRedChainMark || v == kComputerChainMark) ? 'r' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

// A game in play on that position, Blue having begun, with `moves` made.
QuorrinGame Playing(const Rows& rows, int moves, int redLevel) {
  QuorrinGame game;
  game.redLevel = redLevel;
  game.first = FirstPlayer::Blue;
  shell::RandomSource random;
  game.Continue(random);
  Load(game.boardForTests(), rows);
  game.StartFrom(moves, true);
  return game;
}

bool Says(const Effects& effects, const std::string& caption) {
  for (const auto& e : effects)
    if (e.kind == shell::Effect::Kind::Caption && e.text == caption) return true;
  return false;
}

TEST(QuorrinRules, AWindingChainWinsAndOnlyItsStonesAreMarked) {
  QuorrinGame game = Playing({"B....",  //
                              "BBBB.",  //
                              ".....",  //
                              "BBB..",  //
                              "B...B"},
                             10, 0);
  const Effects effects = game.HumanMove(2, 3);
  EXPECT_TRUE(Says(effects, "Blue won"));
  EXPECT_EQ(effects.back(), shell::WaitingSoundEffect(shell::SND_OVER));
  EXPECT_TRUE(game.gameOver());
  EXPECT_EQ(Show(game.board()), (Rows{"b....", "bbbb.", "...b.", "bbb..", "b...B"}));
  EXPECT_TRUE(game.HumanMove(2, 0).empty()) << "no move after the win";
}

TEST(QuorrinRules, AStoneThatJoinsNothingPassesTheTurn) {
  QuorrinGame game = Playing({"B...", "B...", "....", "...."}, 2, 0);
  const Effects effects = game.HumanMove(3, 3);
  EXPECT_EQ(effects, (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("Red's turn ")}));
  EXPECT_FALSE(game.gameOver());
  EXPECT_TRUE(game.HumanMove(3, 3).empty()) << "a filled cell";
  EXPECT_TRUE(Says(game.HumanMove(1, 3), "Blue's turn ")) << "Red, a second person";
  game.HumanMove(2, 0);
  game.HumanMove(1, 2);
  EXPECT_TRUE(Says(game.HumanMove(3, 0), "Blue won")) << "the straight column (0..3, 0)";
}

TEST(QuorrinRules, TheComputersTurnRefusesAPersonsClick) {
  QuorrinGame game = Playing({"B...", "....", "....", "...."}, 1, 2);
  EXPECT_TRUE(game.computerToMove());
  EXPECT_TRUE(game.HumanMove(1, 1).empty());
  EXPECT_EQ(game.board().at(1, 1), kEmpty);
}

TEST(QuorrinPotentials, BordersSeedAt128AndEachEmptyCellAdds140) {
  QuorrinBoard board;
  Load(board, {".B..", "....", ".B..", "...."});
  PotentialTables tables;
  tables.Build(board, kBlue, 0);
  EXPECT_EQ(tables.T(0, 0, 2), 128) << "an empty top cell";
  EXPECT_EQ(tables.T(0, 1, 2), 0) << "a blue stone on the top row";
  EXPECT_EQ(tables.T(1, 1, 2), 140);
  EXPECT_EQ(tables.T(2, 1, 2), 140) << "the stone one empty cell further";
  EXPECT_EQ(tables.T(3, 3, 3), 128) << "an empty bottom cell";
  EXPECT_EQ(tables.T(0, 1, 0), kUnreached) << "Red never passes a blue stone";
}

TEST(QuorrinComputer, RedCompletesItsChainAtEveryLevel) {
  for (int level = 1; level <= kComputerLevels; ++level) {
    SCOPED_TRACE(level);
    QuorrinGame game = Playing({"B....",  //
                                "B....",  //
                                "RR.RR",  //
                                ".....",  //
                                "...B."},
                               7, level);
    QuorrinPlayer player;
    shell::RandomSource random(7u + unsigned(level));
    const Effects effects = game.TakeComputerTurn(player, random);
    EXPECT_TRUE(Says(effects, "Red won"));
    EXPECT_EQ(Show(game.board())[2], "rrrrr");
  }
}

TEST(QuorrinComputer, Level3BlocksAOneCellBlueWin) {
  QuorrinGame game = Playing({"R..B..R",  //
                              "...B...",  //
                              "...B...",  //
                              ".......",  //
                              "...B...",  //
                              "R..B...",  //
                              "RR.B..R"},
                             11, 3);
  QuorrinPlayer player;
  shell::RandomSource random(3);
  game.TakeComputerTurn(player, random);
  EXPECT_EQ(game.board().at(3, 3), kRed);
  EXPECT_FALSE(game.gameOver());
}

// Whole games on small boards against a person who takes the first empty cell: every
// computer stone lands on an empty cell, and each game ends with one winner.
TEST(QuorrinComputer, AlwaysFillsAnEmptyCellUntilSomeoneWins) {
  for (int side = kMinSide; side <= 6; ++side)
    for (int level = 1; level <= kComputerLevels; ++level) {
      SCOPED_TRACE(testing::Message() << side << "x" << side << " level " << level);
      QuorrinGame game;
      game.SetSide(side);
      game.redLevel = level;
      game.first = FirstPlayer::Red;
      shell::RandomSource random(unsigned(side * 10 + level));
      QuorrinPlayer player;
      game.Continue(random);
      for (int turn = 0; turn < side * side && !game.gameOver(); ++turn) {
        if (game.computerToMove()) {
          const int before = game.moves();
          game.TakeComputerTurn(player, random);
          ASSERT_EQ(game.moves(), before + 1);
          continue;
        }
        bool placed = false;
        for (int x = 0; x < side && !placed; ++x)
          for (int y = 0; y < side && !placed; ++y)
            if (game.board().at(x, y) == kEmpty) placed = !game.HumanMove(x, y).empty();
        ASSERT_TRUE(placed);
      }
      EXPECT_TRUE(game.gameOver());
    }
}

}  // namespace

}  // namespace quorrin
